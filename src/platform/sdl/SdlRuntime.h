// Starts and stops the SDL libraries the back end uses (SDL itself, SDL_ttf,
// SDL_image and, when audio is asked for, SDL_mixer). One instance at a time.
#pragma once

#include <memory>
#include <string>

namespace qipan::platform {

struct SdlFeatures {
    bool video = true;   // window and events
    bool audio = false;  // mixer output
};

class SdlRuntime {
public:
    // None on failure, with the reason in `error`. Text and PNG support
    // never need a display: with video off, they work for off-screen frames.
    static std::unique_ptr<SdlRuntime> Start(SdlFeatures features, std::string& error);

    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    bool HasVideo() const { return features_.video; }
    bool HasAudio() const { return audioOpen_; }
    // Why the audio device could not be opened (empty when it was).
    const std::string& AudioError() const { return audioError_; }

    struct Key {
        explicit Key() = default;
    };
    // Use Start.
    SdlRuntime(Key, SdlFeatures features) : features_(features) {}

private:
    SdlFeatures features_;
    bool audioOpen_ = false;
    std::string audioError_;
};

}  // namespace qipan::platform
