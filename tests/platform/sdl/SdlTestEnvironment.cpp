/*
 * Runs one SDL runtime for a whole test suite, held in a function-local static, and sets the
 * driver variables before the start because SDL reads them as it starts.
 */
#include "SdlTestEnvironment.h"

#include <cstdlib>
#include <string>

namespace qipan::platform::testing {

void UseHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

std::unique_ptr<SdlRuntime>& SdlSuite::Runtime() {
    static std::unique_ptr<SdlRuntime> runtime;
    return runtime;
}

void SdlSuite::SetUpTestSuite() {
    UseHeadlessDrivers();
    std::string error;
    Runtime() = SdlRuntime::Start(SdlFeatures{true, false}, error);
    ASSERT_NE(Runtime(), nullptr) << error;
}

void SdlSuite::TearDownTestSuite() {
    Runtime().reset();
}

}  // namespace qipan::platform::testing
