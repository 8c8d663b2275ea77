/*
 * Each pass of Run drains the SDL events, steps the application, builds a draw list, presents it
 * if anything changed and sleeps off the rest of the frame time. TranslateEvent turns each event
 * into a signal, which is handled here, or into pointer and key input, which is passed on. Impl
 * remembers what the window shows and at which output size, which is how an unchanged frame is
 * recognised. While suspended the step still runs, but drawing and input stop.
 */
#include "platform/sdl/SdlFrameLoop.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SurfaceIo.h"

namespace qipan::platform {

class SdlFrameLoop::Impl {
public:
    explicit Impl(SDL_Renderer* renderer) : drawer(renderer) {}
    DrawListRenderer drawer;
    // Kept after the frame, since CaptureLastFrame draws it again.
    DrawList list;
    DrawList shown;     // what the window shows now
    bool stale = true;  // the window must be drawn again
    // Output size at the last present; another size forces a redraw even of an equal list.
    int outputW = 0;
    int outputH = 0;
};

SdlFrameLoop::SdlFrameLoop(SdlWindow& window, PointerInput& pointers)
    : window_(window), pointers_(pointers), impl_(std::make_unique<Impl>(window.Renderer())) {}

SdlFrameLoop::~SdlFrameLoop() = default;

std::uint64_t SdlFrameLoop::Run(const FrameHooks& hooks, std::optional<std::uint64_t> maxFrames) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // Taken just before the loop, so the first step gets a delta near zero.
    Uint64 last = SDL_GetPerformanceCounter();
    std::uint64_t frames = 0;
    bool running = true;
    while (running && (!maxFrames || frames < *maxFrames)) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        WindowPointerMap map = window_.PointerMap();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            const TranslatedEvent translated = TranslateEvent(event, map);
            switch (translated.signal) {
                case AppSignal::Quit:
                    running = false;
                    break;
                case AppSignal::Suspend:
                case AppSignal::Resume: {
                    const bool suspend = translated.signal == AppSignal::Suspend;
                    // One minimise can arrive as several events (minimised, then hidden), so the
                    // hook is called only when the state really changes.
                    if (suspend != suspended_) {
                        suspended_ = suspend;
                        impl_->stale = true;
                        if (hooks.suspend) {
                            hooks.suspend(suspend);
                        }
                    }
                    break;
                }
                case AppSignal::ToggleFullScreen:
                    window_.ToggleFullScreen();
                    // Events later in this same queue must be mapped with the new window layout,
                    // so the map is read again at once.
                    map = window_.PointerMap();
                    impl_->stale = true;
                    break;
                case AppSignal::Resized:
                    map = window_.PointerMap();
                    impl_->stale = true;
                    break;
                case AppSignal::None:
                    break;
            }
            // Tested after the signal was handled, so input queued behind a suspend event is
            // dropped and input behind a resume gets through.
            if (translated.pointer && !suspended_) {
                pointers_.Push(*translated.pointer);
            }
            if (translated.key && !suspended_ && hooks.key) {
                hooks.key(*translated.key);
            }
        }
        // Closing the window skips the step, and this pass is not counted in the result.
        if (!running) {
            break;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double realDelta = static_cast<double>(now - last) / frequency;
        // Measured from step to step, so the delta includes the time spent drawing and sleeping.
        last = now;
        if (hooks.step) {
            hooks.step(realDelta);
        }
        if (hooks.quit && hooks.quit()) {
            break;
        }
        if (!suspended_) {
            // Starts from an empty list each frame, so nothing from the last one is left when
            // hooks.draw fills it.
            impl_->list = DrawList{};
            if (hooks.draw) {
                hooks.draw(impl_->list);
            }
            // An unchanged frame is not drawn again: the window keeps it.
            int outputW = 0;
            int outputH = 0;
            SDL_GetRendererOutputSize(window_.Renderer(), &outputW, &outputH);
            if (impl_->stale || outputW != impl_->outputW || outputH != impl_->outputH ||
                !(impl_->list == impl_->shown)) {
                impl_->drawer.Render(impl_->list);
                SDL_RenderPresent(window_.Renderer());
                impl_->shown = impl_->list;
                impl_->outputW = outputW;
                impl_->outputH = outputH;
                impl_->stale = false;
            }
        }
        ++frames;
        int rate = hooks.targetFrameRate ? hooks.targetFrameRate() : 60;
        if (rate <= 0) {
            rate = 60;
        }
        // A minimised window needs few frames: the clock is paused anyway.
        const double frameSeconds = suspended_ ? 0.1 : 1.0 / static_cast<double>(rate);
        const double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
        const double wait = frameSeconds - spent;
        if (wait > 0.0) {
            // The cast drops the fraction: at 60 frames a second with 4 ms spent, 12.67 ms are
            // left and the delay is 12 ms.
            SDL_Delay(static_cast<Uint32>(std::max(wait * 1000.0, 0.0)));
        }
    }
    return frames;
}

DrawListRenderer& SdlFrameLoop::Drawer() {
    return impl_->drawer;
}

std::vector<std::uint8_t> SdlFrameLoop::CaptureLastFrame() {
    SDL_Renderer* renderer = window_.Renderer();
    // Drawn again because the back buffer's content is not defined after a present. The pixels
    // must be read before the next present.
    impl_->drawer.Render(impl_->list);
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        return {};
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return {};
    }
    std::vector<std::uint8_t> png;
    // The surface's own pitch is passed, since its rows may be padded.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                             surface->pitch) == 0) {
        png = SurfaceToPng(surface);
    }
    SDL_FreeSurface(surface);
    return png;
}

}  // namespace qipan::platform
