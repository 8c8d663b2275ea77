/*
 * Chooses the data folder from an override or the environment and creates it on request. Path
 * feeds the process environment and the stored override into Resolve, which touches no shared
 * state itself, and Ensure builds on Path. The override lives in one process-wide slot behind a
 * mutex.
 */
#include "platform/system/DataFolder.h"

#include <mutex>
#include <system_error>

#include "platform/log/Logger.h"

namespace qipan::platform {

namespace {

struct OverrideSlot {
    std::mutex mutex;
    std::optional<std::filesystem::path> folder;
};

// A function-local static is built on first use, and C++ makes that thread-safe.
OverrideSlot& Slot() {
    static OverrideSlot slot;
    return slot;
}

// A variable set to an empty string counts as unset, and so does each variable when there is no
// lookup function.
std::optional<std::string> NonEmpty(const EnvironmentLookup& environment, const char* name) {
    auto value = environment ? environment(name) : std::nullopt;
    if (value && value->empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::filesystem::path DataFolder::Resolve(const EnvironmentLookup& environment,
                                          const std::optional<std::filesystem::path>& override) {
    if (override && !override->empty()) {
        return *override;
    }
    if (auto dir = NonEmpty(environment, "QIPAN_DATA_DIR")) {
        return std::filesystem::path(*dir);
    }
    if (auto xdg = NonEmpty(environment, "XDG_DATA_HOME")) {
        const std::filesystem::path base(*xdg);
        // A relative XDG_DATA_HOME is ignored, and the search goes on to HOME.
        if (base.is_absolute()) {
            return base / "qipan";
        }
    }
    if (auto home = NonEmpty(environment, "HOME")) {
        return std::filesystem::path(*home) / ".local" / "share" / "qipan";
    }
    // An empty path means that no folder is known; Ensure tests for it.
    return {};
}

void DataFolder::SetOverride(std::optional<std::filesystem::path> folder) {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    slot.folder = std::move(folder);
}

std::optional<std::filesystem::path> DataFolder::Override() {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    // The copy is made while the lock is held.
    return slot.folder;
}

std::filesystem::path DataFolder::Path() {
    return Resolve(ProcessEnvironment(), Override());
}

std::optional<std::filesystem::path> DataFolder::Ensure() {
    const auto folder = Path();
    if (folder.empty()) {
        Log::Error("No data folder: neither QIPAN_DATA_DIR, XDG_DATA_HOME nor HOME is set");
        return std::nullopt;
    }
    std::error_code error;
    // A folder that already exists is not an error, so Ensure can be called repeatedly.
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        Log::Error("Cannot create the data folder '" + folder.string() + "': " + error.message());
        return std::nullopt;
    }
    return folder;
}

}  // namespace qipan::platform
