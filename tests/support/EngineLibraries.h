// The engine libraries of this build (build/lib), for tests and benchmarks
// whose programs live in folders the process registry does not search.
#pragma once

#include <filesystem>

#include "engines/EngineBinding.h"
#include "platform/system/NativeLibrary.h"

namespace qipan::test {

inline platform::NativeLibraries& BuildEngineLibraries() {
    static platform::NativeLibraries libraries(
        {std::filesystem::path(QIPAN_TEST_BUILD_DIR) / "lib"});
    return libraries;
}

inline EngineBinding BuildEngineBinding() {
    return EngineBinding(BuildEngineLibraries());
}

}  // namespace qipan::test
