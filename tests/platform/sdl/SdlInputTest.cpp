/*
 * Feeds hand-made SDL events straight to TranslateEvent, not through SDL's queue, and checks what
 * comes out: a pointer event, a key event or an app signal. Small helpers fill the fields a case
 * needs, and tables pair events with their expected results. The WindowPointerMap passed along
 * turns window positions, with y down, into positions on the 720 x 1280 canvas, with y up. Where a
 * test is about positions, the window size it picks decides the expected numbers.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace qipan::platform {
namespace {

// The which field names the mouse device: 0 passes for an ordinary mouse, while SDL_TOUCH_MOUSEID
// marks an event that SDL made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

TEST(SdlInput, EscapeAndBackBecomeKeyEventsAndOtherKeysAndRepeatsDoNot) {
    const WindowPointerMap map;
    struct Case {
        SDL_Event event;
        std::optional<KeyEvent> expected;
    };
    // Whether a held key counts again depends on the key: a repeated Escape gives nothing, so one
    // long press acts once, while repeats of Backspace and Down come through as further presses.
    const Case cases[] = {
        {Key(SDL_KEYUP, SDLK_ESCAPE), KeyEvent{KeyPhase::Release, KeyCode::Escape}},
        {Key(SDL_KEYDOWN, SDLK_ESCAPE), KeyEvent{KeyPhase::Press, KeyCode::Escape}},
        {Key(SDL_KEYUP, SDLK_AC_BACK), KeyEvent{KeyPhase::Release, KeyCode::Back}},
        {Key(SDL_KEYDOWN, SDLK_AC_BACK), KeyEvent{KeyPhase::Press, KeyCode::Back}},
        {Key(SDL_KEYDOWN, SDLK_ESCAPE, 1), std::nullopt},
        {Key(SDL_KEYUP, SDLK_a), std::nullopt},
        {Key(SDL_KEYUP, SDLK_RETURN), KeyEvent{KeyPhase::Release, KeyCode::Enter}},
        {Key(SDL_KEYDOWN, SDLK_BACKSPACE, 1), KeyEvent{KeyPhase::Press, KeyCode::Backspace}},
        {Key(SDL_KEYDOWN, SDLK_LEFT), KeyEvent{KeyPhase::Press, KeyCode::Left}},
        {Key(SDL_KEYDOWN, SDLK_DELETE), KeyEvent{KeyPhase::Press, KeyCode::Delete}},
        {Key(SDL_KEYDOWN, SDLK_UP), KeyEvent{KeyPhase::Press, KeyCode::Up}},
        {Key(SDL_KEYDOWN, SDLK_DOWN, 1), KeyEvent{KeyPhase::Press, KeyCode::Down}},
    };
    for (const Case& c : cases) {
        const TranslatedEvent out = TranslateEvent(c.event, map);
        EXPECT_EQ(out.key, c.expected) << "key " << c.event.key.keysym.sym;
        EXPECT_FALSE(out.pointer);
        EXPECT_EQ(out.signal, AppSignal::None);
    }
}

SDL_Event KeyWith(SDL_Keycode sym, Uint16 mod, Uint8 repeat = 0) {
    SDL_Event e = Key(SDL_KEYDOWN, sym, repeat);
    e.key.keysym.mod = mod;
    return e;
}

TEST(SdlInput, ShortcutKeysCarryTheControlKeyAndDoNotRepeat) {
    const WindowPointerMap map;
    struct Case {
        SDL_Event event;
        std::optional<KeyEvent> expected;
    };
    // The trailing true is the control flag, set by the left or the right key alike. Slash counts
    // as Question with Shift but gives nothing without it, while SDLK_QUESTION, which a keyboard
    // layout may send directly, needs no modifier. A repeated h is dropped, but a repeated Up
    // still passes.
    const Case cases[] = {
        {KeyWith(SDLK_z, KMOD_LCTRL), KeyEvent{KeyPhase::Press, KeyCode::Z, {}, true}},
        {KeyWith(SDLK_n, KMOD_RCTRL), KeyEvent{KeyPhase::Press, KeyCode::N, {}, true}},
        {KeyWith(SDLK_h, KMOD_NONE), KeyEvent{KeyPhase::Press, KeyCode::H}},
        {KeyWith(SDLK_h, KMOD_NONE, 1), std::nullopt},
        {KeyWith(SDLK_F1, KMOD_NONE), KeyEvent{KeyPhase::Press, KeyCode::F1}},
        {KeyWith(SDLK_SLASH, KMOD_LSHIFT), KeyEvent{KeyPhase::Press, KeyCode::Question}},
        {KeyWith(SDLK_SLASH, KMOD_NONE), std::nullopt},
        {KeyWith(SDLK_QUESTION, KMOD_NONE), KeyEvent{KeyPhase::Press, KeyCode::Question}},
        {KeyWith(SDLK_UP, KMOD_NONE, 1), KeyEvent{KeyPhase::Press, KeyCode::Up}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TranslateEvent(c.event, map).key, c.expected) << "key " << c.event.key.keysym.sym;
    }
}

TEST(SdlInput, F11PressAsksForFullScreenItsRepeatAndReleaseDoNot) {
    const WindowPointerMap map;
    struct Case {
        SDL_Event event;
        AppSignal expected;
    };
    // A held F11 sends repeats, and acting on them would flip the window in and out of full
    // screen, so just the first press counts.
    const Case cases[] = {
        {Key(SDL_KEYDOWN, SDLK_F11), AppSignal::ToggleFullScreen},
        {Key(SDL_KEYDOWN, SDLK_F11, 1), AppSignal::None},
        {Key(SDL_KEYUP, SDLK_F11), AppSignal::None},
    };
    for (const Case& c : cases) {
        const TranslatedEvent out = TranslateEvent(c.event, map);
        EXPECT_EQ(out.signal, c.expected) << "type " << c.event.type;
        EXPECT_FALSE(out.key);
    }
}

TEST(SdlInput, TypedTextBecomesATextEvent) {
    const WindowPointerMap map(360, 640, 360, 640);
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The text travels as UTF-8 in a fixed array inside the event: here 3 bytes for the character,
    // 1 for the digit and a closing zero. SDL_strlcpy keeps within the array and writes that zero.
    SDL_strlcpy(e.text.text, "棋1", sizeof(e.text.text));
    const TranslatedEvent out = TranslateEvent(e, map);
    ASSERT_TRUE(out.key);
    EXPECT_EQ(out.key->phase, KeyPhase::Text);
    EXPECT_EQ(out.key->text, "棋1");
}

TEST(SdlInput, TheWheelBecomesAScrollAtTheMouse) {
    const WindowPointerMap map(360, 640, 360, 640);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // scrollY is expected from preciseY, the float amount that can hold parts of a step; the
    // whole-number y field is not filled in here.
    e.wheel.preciseY = 2.0F;
    e.wheel.mouseX = 90;
    e.wheel.mouseY = 160;
    const TranslatedEvent out = TranslateEvent(e, map);
    ASSERT_TRUE(out.pointer);
    EXPECT_EQ(out.pointer->phase, PointerPhase::Scroll);
    EXPECT_FLOAT_EQ(out.pointer->scrollY, 2.0F);
    // The 360 x 640 window is half the canvas size, so x is 90 x 2 = 180, and y is flipped: (640 -
    // 160) x 2 = 960.
    EXPECT_FLOAT_EQ(out.pointer->x, 180.0F);
    EXPECT_FLOAT_EQ(out.pointer->y, 960.0F);
}

TEST(SdlInput, MouseButtonsBecomePressAndReleaseInCanvasCoordinates) {
    const WindowPointerMap map(360, 640, 360, 640);
    const TranslatedEvent down = TranslateEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 90, 160), map);
    ASSERT_TRUE(down.pointer);
    EXPECT_EQ(down.pointer->phase, PointerPhase::Press);
    EXPECT_EQ(down.pointer->pointerId, MousePointerId);
    EXPECT_FLOAT_EQ(down.pointer->x, 180.0F);
    EXPECT_FLOAT_EQ(down.pointer->y, 960.0F);
    EXPECT_TRUE(down.pointer->pressed);
    const TranslatedEvent up = TranslateEvent(MouseButton(SDL_MOUSEBUTTONUP, 90, 160), map);
    ASSERT_TRUE(up.pointer);
    EXPECT_EQ(up.pointer->phase, PointerPhase::Release);
    EXPECT_FALSE(up.pointer->pressed);
}

TEST(SdlInput, IgnoresOtherButtonsAndMouseEventsMadeFromTouches) {
    const WindowPointerMap map;
    EXPECT_FALSE(
        TranslateEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), map).pointer);
    // SDL can report one touch both as a finger event and as a made-up mouse event. Finger events
    // are translated themselves, so taking this one too would press twice.
    EXPECT_FALSE(
        TranslateEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                       map)
            .pointer);
}

TEST(SdlInput, MotionCarriesTheButtonState) {
    const WindowPointerMap map;
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 10;
    e.motion.y = 1270;
    // In a motion event, state is a bit mask of the buttons held; the left button's bit is what
    // makes this move count as pressed.
    e.motion.state = SDL_BUTTON_LMASK;
    const TranslatedEvent moved = TranslateEvent(e, map);
    ASSERT_TRUE(moved.pointer);
    EXPECT_EQ(moved.pointer->phase, PointerPhase::Move);
    EXPECT_TRUE(moved.pointer->pressed);
    EXPECT_FLOAT_EQ(moved.pointer->x, 10.0F);
    // The default map is one to one with the canvas, which leaves just the flip: 1280 - 1270 = 10.
    EXPECT_FLOAT_EQ(moved.pointer->y, 10.0F);
}

TEST(SdlInput, FingersMapFromWindowFractions) {
    // Square window: the canvas occupies the middle 720 of 1280 pixels.
    const WindowPointerMap map(1280, 1280, 1280, 1280);
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 7;
    // Finger positions are fractions of the window, not pixels. For x, 0.5 x 1280 = 640, less the
    // 280 pixels left of the canvas, is 360. For y, 0.25 x 1280 = 320 from the top is 1280 - 320 =
    // 960 from the bottom.
    e.tfinger.x = 0.5F;
    e.tfinger.y = 0.25F;
    const TranslatedEvent touched = TranslateEvent(e, map);
    ASSERT_TRUE(touched.pointer);
    EXPECT_EQ(touched.pointer->phase, PointerPhase::Press);
    EXPECT_EQ(touched.pointer->pointerId, 7);
    EXPECT_FLOAT_EQ(touched.pointer->x, 360.0F);
    EXPECT_FLOAT_EQ(touched.pointer->y, 960.0F);
    e.type = SDL_FINGERUP;
    EXPECT_EQ(TranslateEvent(e, map).pointer->phase, PointerPhase::Release);
}

TEST(SdlInput, WindowEventsBecomeSignals) {
    const WindowPointerMap map;
    const struct {
        Uint8 event;
        AppSignal signal;
    } cases[] = {
        {SDL_WINDOWEVENT_MINIMIZED, AppSignal::Suspend},
        {SDL_WINDOWEVENT_RESTORED, AppSignal::Resume},
        {SDL_WINDOWEVENT_SIZE_CHANGED, AppSignal::Resized},
        {SDL_WINDOWEVENT_CLOSE, AppSignal::Quit},
        {SDL_WINDOWEVENT_MOVED, AppSignal::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TranslateEvent(Window(c.event), map).signal, c.signal)
            << "window event " << static_cast<int>(c.event);
    }
    // Closing the window and SDL_QUIT lead to the same signal. SDL by default sends SDL_QUIT after
    // its last window is closed, so one close may bring Quit twice.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(TranslateEvent(quit, map).signal, AppSignal::Quit);
}

}  // namespace
}  // namespace qipan::platform
