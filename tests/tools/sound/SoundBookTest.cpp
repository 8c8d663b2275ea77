// The synthesised clips: each one sounds (neither silent nor clipped),
// short effects start at once and stay short, the background tune is long
// and loops without a seam, the WAV files read back, and every make gives
// the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SoundBook.h"
#include "platform/audio/AudioClip.h"

namespace qipan::sound {
namespace {

double Peak(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double p = 0.0;
    for (std::size_t i = from; i < to && i < s.size(); ++i) {
        p = std::max(p, static_cast<double>(std::fabs(s[i])));
    }
    return p;
}

double Rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        sum += static_cast<double>(s[i]) * s[i];
    }
    return std::sqrt(sum / static_cast<double>(to - from));
}

const Track& Clip(const std::string& name) {
    // A map keeps every clip where it is as more are made, so the
    // references handed out stay good.
    static std::map<std::string, Track> made;
    if (const auto found = made.find(name); found != made.end()) {
        return found->second;
    }
    for (const ClipRecipe& c : SoundBook::Clips()) {
        if (c.name == name) {
            return made.emplace(name, c.make()).first->second;
        }
    }
    throw std::runtime_error("no clip " + name);
}

TEST(SoundBook, EveryClipIsAudibleAndUnclipped) {
    for (const ClipRecipe& c : SoundBook::Clips()) {
        const Track& t = Clip(c.name);
        const double peak = Peak(t.Samples(), 0, t.Size());
        EXPECT_GT(peak, 0.3) << c.name;
        EXPECT_LE(peak, 0.95) << c.name;
        EXPECT_TRUE(std::all_of(t.Samples().begin(), t.Samples().end(), [](float v) {
            return std::isfinite(v);
        })) << c.name;
    }
}

// (name, longest length in seconds) of the effects that answer a touch.
class ShortEffect : public ::testing::TestWithParam<std::pair<const char*, double>> {};

TEST_P(ShortEffect, StartsAtOnceAndEndsSoon) {
    const auto [name, longest] = GetParam();
    const Track& t = Clip(name);
    EXPECT_LE(t.Seconds(), longest) << name;
    // Loud within the first 5 ms, and faded to near silence at the end.
    const double peak = Peak(t.Samples(), 0, t.Size());
    EXPECT_GT(Peak(t.Samples(), 0, Track::kRate / 200), 0.5 * peak) << name;
    EXPECT_LT(Peak(t.Samples(), t.Size() - Track::kRate / 200, t.Size()), 0.05) << name;
}

INSTANTIATE_TEST_SUITE_P(Clicks, ShortEffect,
                         ::testing::Values(std::pair{"GameTurnBlack", 0.3},
                                           std::pair{"GameTurnWhite", 0.3},
                                           std::pair{"GameTurn", 0.3},
                                           std::pair{"ClickNormalBtn", 0.15},
                                           std::pair{"CountDownInterval", 0.2}));

TEST(SoundBook, TheTwoSidesSoundDifferent) {
    const Track& black = Clip("GameTurnBlack");
    const Track& white = Clip("GameTurnWhite");
    ASSERT_EQ(black.Size(), white.Size());
    double diff = 0.0;
    for (std::size_t i = 0; i < black.Size(); ++i) {
        diff += std::fabs(black[i] - white[i]);
    }
    EXPECT_GT(diff / static_cast<double>(black.Size()), 0.01);
}

TEST(SoundBook, TheBackgroundTuneIsLongAndLoopsWithoutASeam) {
    const Track& t = Clip("GameBgm");
    EXPECT_GE(t.Seconds(), 30.0);
    const std::size_t quarter = Track::kRate / 4;
    // No fade to silence at either end: the loop point is as full as the rest.
    const double whole = Rms(t.Samples(), 0, t.Size());
    EXPECT_GT(Rms(t.Samples(), 0, quarter), 0.3 * whole);
    EXPECT_GT(Rms(t.Samples(), t.Size() - quarter, t.Size()), 0.3 * whole);
    // The jump from the last sample to the first is no bigger than the
    // largest step inside the tune.
    double step = 0.0;
    for (std::size_t i = 1; i < t.Size(); ++i) {
        step = std::max(step, static_cast<double>(std::fabs(t[i] - t[i - 1])));
    }
    EXPECT_LE(std::fabs(t[0] - t[t.Size() - 1]), step);
}

TEST(SoundBook, FilesReadBackAndAreTheSameEveryTime) {
    for (const ClipRecipe& c : SoundBook::Clips()) {
        const std::vector<std::uint8_t> wav = c.make().EncodeWav();
        EXPECT_EQ(wav, Clip(c.name).EncodeWav()) << c.name;
        std::string error;
        const auto clip = platform::AudioClip::FromWav(c.name, wav, &error);
        ASSERT_TRUE(clip.has_value()) << c.name << ": " << error;
        EXPECT_EQ(clip->sampleRate, Track::kRate);
        EXPECT_EQ(clip->channels, 1);
        EXPECT_NEAR(clip->lengthSeconds, Clip(c.name).Seconds(), 1e-3) << c.name;
    }
}

}  // namespace
}  // namespace qipan::sound
