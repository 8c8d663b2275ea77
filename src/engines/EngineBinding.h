// EngineBinding: how an engine wrapper reaches the C entry points of an
// engine library. Each entry is looked up by library and entry name on its
// first call and kept for the life of the process (the registry keeps the
// libraries and their entries). A library that cannot be loaded, or an entry
// it does not export, writes the failure to the platform log as an error and
// throws NativeBindingError with the same text, e.g. "Unable to find method
// for p/invoke: 'Init'".
#pragma once

#include <string>

#include "platform/system/NativeLibrary.h"

namespace qipan {

class EngineBinding {
public:
    // The process registry (the program's ../lib, then the library path).
    EngineBinding();
    // Another registry, for tests and tools that keep the libraries elsewhere.
    explicit EngineBinding(platform::NativeLibraries& libraries) : libraries_(&libraries) {}

    template <typename Signature>
    Signature* Entry(const std::string& library, const std::string& entry) const {
        return reinterpret_cast<Signature*>(Resolve(library, entry));  // NOLINT
    }

    platform::NativeLibraries& Libraries() const { return *libraries_; }

private:
    void* Resolve(const std::string& library, const std::string& entry) const;

    platform::NativeLibraries* libraries_;
};

}  // namespace qipan
