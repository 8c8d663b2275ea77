/*
 * Loads shared libraries with dlopen and hands out their symbols, caching at two levels.
 * NativeLibraries maps names to loaded libraries and calls NativeLibrary::Load on a miss; each
 * NativeLibrary then maps entry names to addresses. Each level has its own mutex, and the registry
 * holds its lock during a load, so two threads cannot load one name twice. Failures surface as
 * NativeBindingError, except in Prepare, which swallows them.
 */
#include "platform/system/NativeLibrary.h"

#include <dlfcn.h>

#include <system_error>

#include "platform/system/InstallFolders.h"

namespace qipan::platform {

namespace {

std::string LastDlError() {
    const char* message = dlerror();
    // dlerror returns null when no error is pending, and a std::string must not be built from
    // null.
    return message != nullptr ? std::string(message) : std::string("unknown error");
}

}  // namespace

NativeLibrary::NativeLibrary(Key /*key*/, std::string name, std::filesystem::path loadedFrom,
                             void* handle)
    : name_(std::move(name)), loadedFrom_(std::move(loadedFrom)), handle_(handle) {}

// The object owns the handle, so addresses obtained from Entry must not be used once it is
// destroyed.
NativeLibrary::~NativeLibrary() {
    if (handle_ != nullptr) {
        dlclose(handle_);
    }
}

std::vector<std::filesystem::path> NativeLibrary::DefaultSearchFolders() {
    return InstallFolders::Engines(InstallFolders::Program());
}

std::unique_ptr<NativeLibrary> NativeLibrary::Load(
    const std::string& name, const std::vector<std::filesystem::path>& searchFolders) {
    // A slash would make dlopen treat the text as a path instead of searching for it.
    const bool plainName = !name.empty() && name.find('/') == std::string::npos;
    if (!plainName) {
        throw NativeBindingError("Unable to load native library '" + name +
                                 "': not a library name");
    }
    const std::string fileName = "lib" + name + ".so";
    for (const auto& folder : searchFolders) {
        const auto candidate = folder / fileName;
        std::error_code error;
        if (!std::filesystem::is_regular_file(candidate, error)) {
            continue;
        }
        // The first folder holding the file decides: if that file fails to load, the error is
        // thrown and later folders are not tried.
        if (void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            return std::make_unique<NativeLibrary>(Key{}, name, candidate, handle);
        }
        throw NativeBindingError("Unable to load native library '" + name + "' from " +
                                 candidate.string() + ": " + LastDlError());
    }
    // A bare file name makes the dynamic loader use its own search path, so LoadedFrom then holds
    // just that name, not a full path.
    if (void* handle = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        return std::make_unique<NativeLibrary>(Key{}, name, fileName, handle);
    }
    throw NativeBindingError("Unable to load native library '" + name + "' (" + fileName +
                             "): " + LastDlError());
}

void* NativeLibrary::Entry(const std::string& entry) {
    std::lock_guard lock(mutex_);
    if (auto it = entries_.find(entry); it != entries_.end()) {
        return it->second;
    }
    ++lookups_;
    dlerror();
    void* address = dlsym(handle_, entry.c_str());
    // Throwing before the emplace means a missing entry is not remembered; asking again repeats
    // the lookup and counts it again.
    if (address == nullptr) {
        throw NativeBindingError("Unable to find method for p/invoke: '" + entry + "'");
    }
    entries_.emplace(entry, address);
    return address;
}

NativeLibraries::NativeLibraries(std::vector<std::filesystem::path> searchFolders)
    : searchFolders_(std::move(searchFolders)) {}

NativeLibrary& NativeLibraries::Get(const std::string& name) {
    std::lock_guard lock(mutex_);
    // operator[] inserts an empty slot on a miss. Returned references survive later insertions,
    // because the map holds pointers and a rehash does not move the libraries.
    auto& slot = libraries_[name];
    if (!slot) {
        try {
            slot = NativeLibrary::Load(name, searchFolders_);
        } catch (...) {
            // The empty slot must go, or Prepare would count the name as already loaded.
            libraries_.erase(name);
            throw;
        }
    }
    return *slot;
}

bool NativeLibraries::Prepare(const std::string& name,
                              const std::function<void(NativeLibrary&)>& first) {
    std::lock_guard lock(mutex_);
    if (libraries_.count(name) != 0) {
        return false;
    }
    // Loaded into a local first, so a failure leaves no slot in the map.
    std::unique_ptr<NativeLibrary> library;
    try {
        library = NativeLibrary::Load(name, searchFolders_);
    } catch (const NativeBindingError&) {
        return false;
    }
    // Stored before `first` runs, so the library stays registered even when `first` throws. The
    // mutex is not recursive, so a call back into the registry from `first` would deadlock.
    NativeLibrary& loaded = *(libraries_[name] = std::move(library));
    try {
        first(loaded);
    } catch (const NativeBindingError&) {
    }
    return true;
}

NativeLibraries& NativeLibraries::Process() {
    // Built on the first call, which C++ makes thread-safe for a local static; the search folders
    // are fixed from then on.
    static NativeLibraries registry(NativeLibrary::DefaultSearchFolders());
    return registry;
}

}  // namespace qipan::platform
