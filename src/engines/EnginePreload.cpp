#include "engines/EnginePreload.h"

#include <cstdint>

#include "app/frame/Loom.h"
#include "engines/GomokuInterface.h"
#include "platform/system/NativeLibrary.h"

namespace qipan {

void EnginePreload::Start() {
    Loom::RunAsync([] { MakeGomokuEngine(platform::NativeLibraries::Process()); });
}

bool EnginePreload::MakeGomokuEngine(platform::NativeLibraries& libraries) {
    return libraries.Prepare(GomokuAIEngine::GomokuInterface::kLibrary,
                             [](platform::NativeLibrary& library) {
                                 // The library makes its engine at its first call. The
                                 // forbidden points of the empty board only fill a cache
                                 // that the engine renews at its next change.
                                 library.Function<std::int32_t()>("GetForbidenCount")();
                             });
}

}  // namespace qipan
