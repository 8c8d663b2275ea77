/*
 * Checks that making an SdlTextInputHost turns SDL's text input off and that its start and stop
 * calls then switch it.
 */
#include "platform/sdl/SdlTextInputHost.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "SdlTestEnvironment.h"
#include "platform/sdl/SdlWindow.h"

namespace qipan::platform {
namespace {

class SdlTextInputHostTest : public testing::SdlSuite {};

TEST_F(SdlTextInputHostTest, SdlTakesTextOnlyBetweenStartAndStop) {
    std::string error;
    const auto window = SdlWindow::Open("test", error);
    ASSERT_NE(window, nullptr) << error;
    // Text input is turned on by hand so that the next check fails unless making the host turns it
    // off.
    SDL_StartTextInput();  // as SDL's video start leaves it on desktops
    SdlTextInputHost host;
    EXPECT_FALSE(SDL_IsTextInputActive()) << "made: no field is focused yet";
    host.StartTextInput();
    EXPECT_TRUE(SDL_IsTextInputActive());
    host.StopTextInput();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
}  // namespace qipan::platform
