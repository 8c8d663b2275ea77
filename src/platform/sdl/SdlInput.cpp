#include "platform/sdl/SdlInput.h"

#include <SDL.h>

namespace qipan::platform {
namespace {

PointerEvent MakePointer(PointerPhase phase, std::int64_t id, FloatPoint at, bool pressed) {
    PointerEvent pointer;
    pointer.phase = phase;
    pointer.pointerId = id;
    pointer.x = at.x;
    pointer.y = at.y;
    pointer.pressed = pressed;
    return pointer;
}

// Finger ids are non-negative in practice; keep them off the mouse's id.
std::int64_t FingerId(SDL_FingerID id) {
    const auto value = static_cast<std::int64_t>(id);
    return value == MousePointerId ? MousePointerId - 1 : value;
}

}  // namespace

TranslatedEvent TranslateEvent(const SDL_Event& event, const WindowPointerMap& map) {
    TranslatedEvent out;
    switch (event.type) {
        case SDL_QUIT:
            out.signal = AppSignal::Quit;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            out.signal = AppSignal::Suspend;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            out.signal = AppSignal::Resume;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    out.signal = AppSignal::Suspend;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    out.signal = AppSignal::Resume;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_EXPOSED:
                    out.signal = AppSignal::Resized;
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    out.signal = AppSignal::Quit;
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                const bool down = event.type == SDL_MOUSEBUTTONDOWN;
                out.pointer =
                    MakePointer(down ? PointerPhase::Press : PointerPhase::Release, MousePointerId,
                                map.FromWindowPoint(static_cast<float>(event.button.x),
                                                    static_cast<float>(event.button.y)),
                                down);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                out.pointer = MakePointer(PointerPhase::Move, MousePointerId,
                                          map.FromWindowPoint(static_cast<float>(event.motion.x),
                                                              static_cast<float>(event.motion.y)),
                                          (event.motion.state & SDL_BUTTON_LMASK) != 0);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Press
                                       : event.type == SDL_FINGERUP ? PointerPhase::Release
                                                                    : PointerPhase::Move;
            out.pointer = MakePointer(phase, FingerId(event.tfinger.fingerId),
                                      map.FromTouch(event.tfinger.x, event.tfinger.y),
                                      event.type != SDL_FINGERUP);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat == 0) {
                std::optional<KeyCode> key;
                if (event.key.keysym.sym == SDLK_ESCAPE) {
                    key = KeyCode::Escape;
                } else if (event.key.keysym.sym == SDLK_AC_BACK) {
                    key = KeyCode::Back;
                }
                if (key) {
                    out.key = KeyEvent{
                        event.type == SDL_KEYDOWN ? KeyPhase::Press : KeyPhase::Release, *key};
                }
            }
            break;
        default:
            break;
    }
    return out;
}

}  // namespace qipan::platform
