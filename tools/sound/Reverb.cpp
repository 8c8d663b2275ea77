/*
 * Feeds each sample to four parallel combs and passes their sum through two all-passes in turn:
 * the combs make decaying echoes, the all-passes thicken them. The filters live inside one Wet
 * call, so their buffers carry over from sample to sample and across both rounds of a loop, but
 * start silent in the next call.
 */
#include "Reverb.h"

#include <cstddef>

namespace qipan::sound {

namespace {

class Comb {
public:
    Comb(std::size_t length, double feedback, double damping)
        : buffer_(length, 0.0F), feedback_(feedback), damping_(damping) {}
    // Reading a slot before overwriting it gives a delay of exactly the buffer length. The
    // low-pass in `store_` sits inside the feedback, so each echo returns duller as well as
    // quieter.
    float Process(float in) {
        const float out = buffer_[pos_];
        store_ = static_cast<float>(out * (1.0 - damping_) + store_ * damping_);
        buffer_[pos_] = static_cast<float>(in + store_ * feedback_);
        pos_ = (pos_ + 1) % buffer_.size();
        return out;
    }

private:
    std::vector<float> buffer_;
    double feedback_;
    double damping_;
    float store_ = 0.0F;
    std::size_t pos_ = 0;
};

class AllPass {
public:
    explicit AllPass(std::size_t length) : buffer_(length, 0.0F) {}
    float Process(float in) {
        const float delayed = buffer_[pos_];
        const float out = -in + delayed;
        buffer_[pos_] = in + delayed * 0.5F;
        pos_ = (pos_ + 1) % buffer_.size();
        return out;
    }

private:
    std::vector<float> buffer_;
    std::size_t pos_ = 0;
};

}  // namespace

std::vector<float> Reverb::Wet(const std::vector<float>& dry, double roomSize, double damping,
                               bool loop) {
    // A room size of 0.7 gives 0.896. Sizes up to 1 stay at or under 0.98; at a gain of 1 the
    // echoes would stop dying away.
    const double feedback = 0.7 + 0.28 * roomSize;
    Comb combs[] = {Comb(1557, feedback, damping), Comb(1617, feedback, damping),
                    Comb(1491, feedback, damping), Comb(1422, feedback, damping)};
    AllPass passes[] = {AllPass(556), AllPass(441)};
    std::vector<float> out(dry.size(), 0.0F);
    // For a loop, run over the input twice and keep the second pass, whose
    // start already carries the tail of the end.
    const int rounds = loop ? 2 : 1;
    for (int r = 0; r < rounds; ++r) {
        for (std::size_t i = 0; i < dry.size(); ++i) {
            float sum = 0.0F;
            for (Comb& c : combs) {
                sum += c.Process(dry[i]);
            }
            for (AllPass& a : passes) {
                sum = a.Process(sum);
            }
            out[i] = sum * 0.25F;
        }
    }
    return out;
}

}  // namespace qipan::sound
