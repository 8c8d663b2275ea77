// The engine libraries of this build (build/lib), for tests and benchmarks
// whose programs live in folders the process registry does not search.
#pragma once

#include <dlfcn.h>

#include <filesystem>
#include <string>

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

// Loads this build's engine libraries by path, for tests of the whole
// application, which binds them by name: the loader then finds them loaded.
// (The program's own search path is not used under the sanitizers, whose
// dlopen calls in from their library.) They stay loaded, as in the program.
inline void PreloadBuildEngines() {
    static const bool loaded = [] {
        for (const char* name : {"Gomoku", "gomokudll", "XqEngine", "xqengine"}) {
            const std::filesystem::path file = std::filesystem::path(QIPAN_TEST_BUILD_DIR) / "lib" /
                                               (std::string("lib") + name + ".so");
            dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        }
        return true;
    }();
    (void)loaded;
}

}  // namespace qipan::test
