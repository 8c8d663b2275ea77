/*
 * Finds engine entry points in a registry and logs a failed lookup before passing its exception
 * on.
 */
#include "engines/EngineBinding.h"

#include "platform/log/Logger.h"

namespace qipan {

EngineBinding::EngineBinding() : libraries_(&platform::NativeLibraries::Process()) {}

void* EngineBinding::Resolve(const std::string& library, const std::string& entry) const {
    try {
        return libraries_->Get(library).Entry(entry);
    } catch (const platform::NativeBindingError& error) {
        platform::Log::Error(error.what());
        // A bare throw keeps the original exception and its type.
        throw;
    }
}

}  // namespace qipan
