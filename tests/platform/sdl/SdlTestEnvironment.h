// Starts SDL (no display: dummy drivers) once for a test suite.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/sdl/SdlRuntime.h"

namespace qipan::platform::testing {

// Selects the dummy video and audio drivers unless the caller chose others.
void UseHeadlessDrivers();

class SdlSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    static std::unique_ptr<SdlRuntime>& Runtime();
};

}  // namespace qipan::platform::testing
