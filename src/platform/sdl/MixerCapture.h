// MixerCapture: records what the SDL mixer hands to the sound device, after
// every channel was mixed and clamped, so that sound can be measured as a
// player hears it. Arm() starts a recording and watches the mixer's channels
// for the first block in which one plays, which dates the start of a voice
// to the frame. With the "disk" audio driver and no delay the device asks
// for sound as fast as it is made, so a recording of a minute takes a
// moment. Only 16-bit output is recorded. Needs SdlRuntime started with
// audio; one capture at a time. Main thread, apart from the mixer's hooks.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace qipan::platform {

class MixerCapture {
public:
    MixerCapture();
    ~MixerCapture();
    MixerCapture(const MixerCapture&) = delete;
    MixerCapture& operator=(const MixerCapture&) = delete;

    // False when the mixer is not open or does not mix 16-bit samples.
    bool Ready() const { return channels_ > 0; }
    int Channels() const { return channels_; }
    int Rate() const { return rate_; }

    // Forgets the recording and starts a new one.
    void Arm();
    // Stops recording (the mixer keeps running).
    void Disarm();
    // Frames recorded since Arm.
    std::size_t Frames() const;
    // The first recorded frame of the first block in which a channel played
    // since Arm; -1 while none has.
    std::int64_t StartFrame() const { return startFrame_.load(); }
    // Sleeps in short steps until `frames` are recorded; false after
    // `timeoutSeconds` of real time.
    bool WaitFor(std::size_t frames, double timeoutSeconds) const;
    // The recording, interleaved by channel.
    std::vector<std::int16_t> Samples() const;

private:
    static void PostMix(void* self, std::uint8_t* stream, int len);
    static void ChannelPlays(int channel, void* stream, int len, void* self);

    int channels_ = 0;
    int rate_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::int16_t> samples_;
    std::atomic<bool> armed_{false};
    std::atomic<std::int64_t> startFrame_{-1};
};

}  // namespace qipan::platform
