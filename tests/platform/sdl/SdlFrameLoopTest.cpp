/*
 * Drives SdlFrameLoop with SDL events on the dummy video driver and checks what reaches its hooks.
 * The fixture opens a window, builds a loop on it and a PointerInput, and installs hooks that
 * count or record their calls. A test pushes its events onto SDL's queue first and then calls Run,
 * which turns them into suspend changes, pointer events, key events or the end of the loop. That
 * queue is shared by the whole process, so the fixture empties it before each test.
 */
#include "platform/sdl/SdlFrameLoop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "SdlTestEnvironment.h"
#include "platform/sdl/PngImage.h"
#include "platform/sdl/SdlWindow.h"

namespace qipan::platform {
namespace {

// A window on SDL's dummy video driver: no display needed.
class SdlFrameLoopTest : public testing::SdlSuite {
protected:
    void SetUp() override {
        std::string error;
        window_ = SdlWindow::Open("test", error);
        ASSERT_NE(window_, nullptr) << error;
        loop_ = std::make_unique<SdlFrameLoop>(*window_, pointers_);
        pointers_.AddListener([this](const PointerEvent& e) { events_.push_back(e); });
        // Pointer input is handed on from within the step, so events_ fills while Run is going and
        // the click test needs no Dispatch of its own.
        hooks_.step = [this](double) {
            ++steps_;
            pointers_.Dispatch();
        };
        hooks_.draw = [this](DrawList& list) {
            ++draws_;
            // Nothing else is drawn, so this opaque green fills the frame and the first test reads
            // it back as {0, 255, 0, 255}.
            list.background = {0.0F, 1.0F, 0.0F, 1.0F};
        };
        hooks_.suspend = [this](bool suspended) { suspends_.push_back(suspended); };
        hooks_.targetFrameRate = [] { return 1000; };
        // Opening a window makes SDL queue events of its own; dropping them leaves each test only
        // the events it pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        // The loop was built on a reference to the window, so it has to go first.
        loop_.reset();
        window_.reset();
    }

    void PushWindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = window_->Id();
        SDL_PushEvent(&e);
    }

    std::unique_ptr<SdlWindow> window_;
    PointerInput pointers_;
    std::unique_ptr<SdlFrameLoop> loop_;
    FrameHooks hooks_;
    std::vector<PointerEvent> events_;
    std::vector<bool> suspends_;
    int steps_ = 0;
    int draws_ = 0;
};

TEST_F(SdlFrameLoopTest, RunsTheGivenNumberOfFramesAndDrawsEach) {
    EXPECT_EQ(loop_->Run(hooks_, 3), 3U);
    EXPECT_EQ(steps_, 3);
    EXPECT_EQ(draws_, 3);
    const std::optional<PngImage> shot = DecodePng(loop_->CaptureLastFrame());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->At(shot->width / 2, shot->height / 2), (Rgba{0, 255, 0, 255}));
}

TEST_F(SdlFrameLoopTest, MinimisingSuspendsAndRestoringResumes) {
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    loop_->Run(hooks_, 2);
    EXPECT_TRUE(loop_->Suspended());
    // The hook hears of a change once, not once per frame: two suspended frames leave a single
    // true.
    EXPECT_EQ(suspends_, (std::vector<bool>{true}));
    EXPECT_EQ(steps_, 2);  // frames go on (the clock pauses game time)
    EXPECT_EQ(draws_, 0);  // nothing is drawn while minimised
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    loop_->Run(hooks_, 1);
    EXPECT_FALSE(loop_->Suspended());
    EXPECT_EQ(suspends_, (std::vector<bool>{true, false}));
    EXPECT_EQ(draws_, 1);
}

TEST_F(SdlFrameLoopTest, MouseClicksReachThePointerListenersInCanvasCoordinates) {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_->Window(), &w, &h);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = window_->Id();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = w / 2;
    e.button.y = h / 4;
    SDL_PushEvent(&e);
    // The same event is sent again with a new type, so press and release share one position and
    // both fall in a single frame.
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    loop_->Run(hooks_, 1);
    ASSERT_EQ(events_.size(), 2U);
    EXPECT_EQ(events_[0].phase, PointerPhase::Press);
    EXPECT_EQ(events_[1].phase, PointerPhase::Release);
    const FloatPoint expected =
        window_->PointerMap().FromWindowPoint(static_cast<float>(w / 2), static_cast<float>(h / 4));
    EXPECT_FLOAT_EQ(events_[0].x, expected.x);
    EXPECT_FLOAT_EQ(events_[0].y, expected.y);
    // Half of the canvas width of 720 is 360. Canvas y counts up from the bottom, so a quarter of
    // the way down is 1280 - 320 = 960. The slack of 2 allows for the integer divisions of w and
    // h.
    EXPECT_NEAR(events_[0].x, 360.0F, 2.0F);
    EXPECT_NEAR(events_[0].y, 960.0F, 2.0F);
}

TEST_F(SdlFrameLoopTest, EscapeAndBackKeysReachTheKeyHookExceptWhileSuspended) {
    std::vector<KeyEvent> keys;
    hooks_.key = [&](const KeyEvent& event) { keys.push_back(event); };
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
    e.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&e);
    loop_->Run(hooks_, 1);
    EXPECT_EQ(keys, (std::vector<KeyEvent>{{KeyPhase::Release, KeyCode::Escape},
                                           {KeyPhase::Release, KeyCode::Back}}));
    // The minimise event is queued ahead of the key, so the loop is already suspended when it
    // meets Escape in the same frame.
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
    loop_->Run(hooks_, 1);
    EXPECT_EQ(keys.size(), 2U);
}

TEST_F(SdlFrameLoopTest, QuitEndsTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // No frame limit is given, so only the quit event ends this run. It is seen before the first
    // step, hence zero frames.
    EXPECT_EQ(loop_->Run(hooks_, std::nullopt), 0U);
    EXPECT_EQ(steps_, 0);
}

TEST_F(SdlFrameLoopTest, WindowIsPortraitAtTheDesignAspect) {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_->Window(), &w, &h);
    EXPECT_LE(h, 1280);
    EXPECT_NEAR(static_cast<double>(w) / h, 720.0 / 1280.0, 0.01);
}

}  // namespace
}  // namespace qipan::platform
