/*
 * Translates one SDL event into a signal for the frame loop, a pointer event or a key event. It
 * keeps no state: the result depends only on the event and on the map, which turns window or touch
 * positions into the program's coordinates. Mouse and touch share one form of pointer event and
 * are told apart by pointer id. Events with no meaning here give back an untouched
 * TranslatedEvent.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

namespace qipan::platform {
namespace {

// The point must already be converted by the map; nothing is scaled here.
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
    // Just the one clashing id is moved, to the number below it; the others pass through
    // unchanged.
    return value == MousePointerId ? MousePointerId - 1 : value;
}

}  // namespace

TranslatedEvent TranslateEvent(const SDL_Event& event, const WindowPointerMap& map) {
    TranslatedEvent out;
    switch (event.type) {
        case SDL_QUIT:
            out.signal = AppSignal::Quit;
            break;
        // Both steps of going to the background give Suspend; the frame loop ignores the second.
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
                // An exposed window may have lost its pixels. Reporting it as Resized makes the
                // loop draw again, where it would otherwise skip an unchanged frame.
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
            // SDL also makes mouse events out of touches. Those are left out, or each tap would
            // press twice: once as the mouse and once as a finger.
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
                // Moves are reported with the button up too; pressed tells a drag from a hover.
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
            // SDL gives finger positions as fractions of the window, 0 to 1, not in pixels, hence
            // FromTouch. A finger that moves is always touching, so pressed is false only on
            // release.
            out.pointer = MakePointer(phase, FingerId(event.tfinger.fingerId),
                                      map.FromTouch(event.tfinger.x, event.tfinger.y),
                                      event.type != SDL_FINGERUP);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.keysym.sym == SDLK_F11) {
                // Repeats are ignored, or holding F11 would flip the window back and forth. Its
                // release is swallowed as well, so F11 never reaches the key hook.
                if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
                    out.signal = AppSignal::ToggleFullScreen;
                }
                break;
            }
            // Stays empty for keys not listed below, and then no key event is made.
            std::optional<KeyCode> key;
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                    key = KeyCode::Escape;
                    break;
                case SDLK_AC_BACK:
                    key = KeyCode::Back;
                    break;
                case SDLK_BACKSPACE:
                    key = KeyCode::Backspace;
                    break;
                case SDLK_DELETE:
                    key = KeyCode::Delete;
                    break;
                case SDLK_LEFT:
                    key = KeyCode::Left;
                    break;
                case SDLK_RIGHT:
                    key = KeyCode::Right;
                    break;
                case SDLK_UP:
                    key = KeyCode::Up;
                    break;
                case SDLK_DOWN:
                    key = KeyCode::Down;
                    break;
                case SDLK_HOME:
                    key = KeyCode::Home;
                    break;
                case SDLK_END:
                    key = KeyCode::End;
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    key = KeyCode::Enter;
                    break;
                case SDLK_F1:
                    key = KeyCode::F1;
                    break;
                case SDLK_QUESTION:
                    key = KeyCode::Question;
                    break;
                case SDLK_SLASH:
                    // "?" on layouts that put it over the slash.
                    if ((event.key.keysym.mod & KMOD_SHIFT) != 0) {
                        key = KeyCode::Question;
                    }
                    break;
                case SDLK_h:
                    key = KeyCode::H;
                    break;
                case SDLK_n:
                    key = KeyCode::N;
                    break;
                case SDLK_z:
                    key = KeyCode::Z;
                    break;
                default:
                    break;
            }
            // Held editing keys repeat; the others do not.
            if (key && (event.key.repeat == 0 || IsEditingKey(*key))) {
                out.key = KeyEvent{event.type == SDL_KEYDOWN ? KeyPhase::Press : KeyPhase::Release,
                                   *key,
                                   {},
                                   (event.key.keysym.mod & KMOD_CTRL) != 0};
            }
            break;
        }
        case SDL_TEXTINPUT:
            // Escape only fills the key field here. The phase is Text and the typed string is the
            // third field, so whoever reads the event has to check the phase before the key.
            out.key = KeyEvent{KeyPhase::Text, KeyCode::Escape, event.text.text};
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                // Scrolling carries the mouse position, so that it can go to what lies under the
                // pointer; no button is implied, so pressed is false.
                PointerEvent wheel =
                    MakePointer(PointerPhase::Scroll, MousePointerId,
                                map.FromWindowPoint(static_cast<float>(event.wheel.mouseX),
                                                    static_cast<float>(event.wheel.mouseY)),
                                false);
                // With flipped ("natural") scrolling SDL reports the opposite sign. Turning it
                // back gives one meaning for both settings: a flipped preciseY of 1.5 becomes
                // -1.5.
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0F : 1.0F;
                wheel.scrollX = event.wheel.preciseX * flip;
                wheel.scrollY = event.wheel.preciseY * flip;
                out.pointer = wheel;
            }
            break;
        default:
            break;
    }
    return out;
}

}  // namespace qipan::platform
