/*
 * Hangs two hooks on SDL_mixer, both handed this object: PostMix appends each mixed block to
 * samples_, and ChannelPlays notes at which frame the first playing channel's block will land. The
 * mixer runs them as it makes sound, so samples_ is only touched under mutex_, while armed_ and
 * startFrame_ are atomics the hooks test before locking. Arm has to come before the voice that is
 * to be timed; WaitFor then polls Frames until enough has arrived.
 */
#include "platform/sdl/MixerCapture.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

namespace qipan::platform {

MixerCapture::MixerCapture() {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS) {
        // channels_ stays 0 here, which keeps Ready() false and turns Arm and the destructor into
        // no-ops.
        return;
    }
    rate_ = rate;
    channels_ = channels;
    Mix_SetPostMix(&MixerCapture::PostMix, this);
}

MixerCapture::~MixerCapture() {
    // The mixer holds a raw pointer to this object, so both hooks must go before the members do.
    if (Ready()) {
        Mix_SetPostMix(nullptr, nullptr);
        // Passing -1 asks for the number of channels without changing it.
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
            Mix_UnregisterEffect(channel, &MixerCapture::ChannelPlays);
        }
    }
}

void MixerCapture::Arm() {
    if (!Ready()) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        samples_.clear();
        startFrame_ = -1;
    }
    // A channel's effects are dropped when its sound ends: set them again on
    // every channel, idle ones included, before the voice starts.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        // Removed first, so that arming twice does not stack the effect on an idle channel.
        Mix_UnregisterEffect(channel, &MixerCapture::ChannelPlays);
        Mix_RegisterEffect(channel, &MixerCapture::ChannelPlays, nullptr, this);
    }
    armed_ = true;
}

void MixerCapture::Disarm() {
    armed_ = false;
}

std::size_t MixerCapture::Frames() const {
    std::lock_guard lock(mutex_);
    // A frame is one sample per channel: 9600 samples in stereo are 4800 frames.
    return channels_ > 0 ? samples_.size() / static_cast<std::size_t>(channels_) : 0;
}

bool MixerCapture::WaitFor(std::size_t frames, double timeoutSeconds) const {
    const Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(timeoutSeconds * 1000.0);
    while (Frames() < frames) {
        if (SDL_GetTicks64() > until) {
            return false;
        }
        SDL_Delay(1);
    }
    return true;
}

std::vector<std::int16_t> MixerCapture::Samples() const {
    std::lock_guard lock(mutex_);
    return samples_;
}

void MixerCapture::PostMix(void* self, std::uint8_t* stream, int len) {
    auto* capture = static_cast<MixerCapture*>(self);
    if (!capture->armed_ || len <= 0) {
        return;
    }
    // len is in bytes: 4096 bytes are 2048 samples, or 1024 stereo frames.
    const std::size_t count = static_cast<std::size_t>(len) / sizeof(std::int16_t);
    std::lock_guard lock(capture->mutex_);
    const std::size_t at = capture->samples_.size();
    capture->samples_.resize(at + count);
    std::memcpy(capture->samples_.data() + at, stream, count * sizeof(std::int16_t));
}

void MixerCapture::ChannelPlays(int, void*, int, void* self) {
    auto* capture = static_cast<MixerCapture*>(self);
    // Only the first block counts; later ones leave startFrame_ alone until the next Arm.
    if (!capture->armed_ || capture->startFrame_ >= 0) {
        return;
    }
    // Channel effects run before this block reaches the post-mix hook: the
    // voice starts at the first frame of the block about to be recorded.
    std::lock_guard lock(capture->mutex_);
    capture->startFrame_ = static_cast<std::int64_t>(capture->samples_.size() /
                                                     static_cast<std::size_t>(capture->channels_));
}

}  // namespace qipan::platform
