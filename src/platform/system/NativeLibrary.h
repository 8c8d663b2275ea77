#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/system/NativeBindingError.h"

namespace qipan::platform {

// One loaded shared library, "lib<Name>.so", with its entry points looked up
// once each and kept. The library stays loaded for the life of the object
// (the registry keeps its libraries for the whole process).
class NativeLibrary {
public:
    // Loads lib<name>.so from the first of `searchFolders` that holds it, else
    // through the normal library path. Throws NativeBindingError naming the
    // library when it cannot be loaded.
    static std::unique_ptr<NativeLibrary> Load(
        const std::string& name, const std::vector<std::filesystem::path>& searchFolders);

    // The folders searched before the library path: the running program's
    // "../lib", "../lib/qipan" (installed) and its own folder.
    static std::vector<std::filesystem::path> DefaultSearchFolders();

    // Only Load makes libraries; the key keeps the constructor to it.
    class Key {
        friend class NativeLibrary;
        Key() = default;
    };
    NativeLibrary(Key, std::string name, std::filesystem::path loadedFrom, void* handle);
    ~NativeLibrary();
    NativeLibrary(const NativeLibrary&) = delete;
    NativeLibrary& operator=(const NativeLibrary&) = delete;

    // The address of an entry point, looked up on its first request only.
    // Throws NativeBindingError "Unable to find method for p/invoke: '<entry>'"
    // when the library has no such entry.
    void* Entry(const std::string& entry);

    // The entry as a typed function pointer, e.g. Function<int(int)>("GetBest").
    template <typename Signature>
    Signature* Function(const std::string& entry) {
        return reinterpret_cast<Signature*>(Entry(entry));  // NOLINT
    }

    const std::string& Name() const { return name_; }
    const std::filesystem::path& LoadedFrom() const { return loadedFrom_; }
    // How many symbol lookups were made (not cache hits).
    int LookupCount() const { return lookups_; }

private:
    std::string name_;
    std::filesystem::path loadedFrom_;
    void* handle_;
    std::mutex mutex_;
    std::unordered_map<std::string, void*> entries_;
    std::atomic<int> lookups_{0};
};

// The process's libraries by name, each loaded on first request and kept.
class NativeLibraries {
public:
    explicit NativeLibraries(std::vector<std::filesystem::path> searchFolders);

    // The library of this name, loading it on first request. Throws
    // NativeBindingError when it cannot be loaded (and tries again next time).
    NativeLibrary& Get(const std::string& name);

    // Loads the library ahead of its first request and runs `first` on it,
    // both on the calling thread, holding the registry meanwhile: a Get from
    // any thread waits until `first` has ended, so nothing else calls into the
    // library while it runs (`first` must not use the registry). Used to pay
    // for a library's one-off set-up on a worker thread. Does nothing and
    // answers false when the library is already loaded or cannot be loaded
    // (that failure is thrown by the next Get, as without this call). A
    // binding error inside `first` (an entry the library lacks) is dropped:
    // the program's own call to that entry meets it again.
    bool Prepare(const std::string& name, const std::function<void(NativeLibrary&)>& first);

    // Shorthand: the entry of a library.
    template <typename Signature>
    Signature* Function(const std::string& library, const std::string& entry) {
        return Get(library).Function<Signature>(entry);
    }

    // The registry over the default search folders, for the whole process.
    static NativeLibraries& Process();

private:
    std::vector<std::filesystem::path> searchFolders_;
    std::mutex mutex_;
    std::unordered_map<std::string, std::unique_ptr<NativeLibrary>> libraries_;
};

}  // namespace qipan::platform
