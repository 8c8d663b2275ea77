// StoreAssetSource: the packaged assets of the runtime assets folder, read
// through the platform's asset store. Calls are serialised by one lock, so
// the background half of ResourceManager::LoadAsync may use it from a
// worker. The store has no animation kind: animation clips read as missing.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "media/AssetSource.h"
#include "platform/assets/AssetStore.h"

namespace qipan {

class StoreAssetSource : public AssetSource {
public:
    explicit StoreAssetSource(std::shared_ptr<platform::AssetStore> store)
        : store_(std::move(store)) {}
    explicit StoreAssetSource(const std::filesystem::path& root)
        : store_(std::make_shared<platform::AssetStore>(root)) {}

    platform::AssetStore& Store() const { return *store_; }

    std::shared_ptr<const void> LoadKind(platform::AssetKind kind,
                                         const std::string& path) override;
    std::shared_ptr<const AnimationClip> LoadAnimationClip(const std::string& path) override;
    std::string DescribeFailure(platform::AssetKind kind, const std::string& path) override;

private:
    std::shared_ptr<platform::AssetStore> store_;
    std::mutex mutex_;
    // The fault of the last failed load of each path (guarded by mutex_).
    std::map<std::string, std::string> failures_;
};

}  // namespace qipan
