/*
 * Loads assets from the store under the lock and remembers, per path, why the last load failed,
 * for DescribeFailure to report.
 */
#include "media/StoreAssetSource.h"

namespace qipan {

std::shared_ptr<const void> StoreAssetSource::LoadKind(platform::AssetKind kind,
                                                       const std::string& path) {
    std::lock_guard lock(mutex_);
    store_->ClearLastError();
    std::shared_ptr<const void> asset = store_->Load(kind, path);
    if (asset == nullptr) {
        failures_[path] = store_->DescribeMissing(path, kind);
    } else {
        // A success clears the old fault, so DescribeFailure returns an empty string for a path
        // that loaded last time.
        failures_.erase(path);
    }
    return asset;
}

std::string StoreAssetSource::DescribeFailure(platform::AssetKind, const std::string& path) {
    std::lock_guard lock(mutex_);
    const auto it = failures_.find(path);
    return it != failures_.end() ? it->second : std::string();
}

std::shared_ptr<const AnimationClip> StoreAssetSource::LoadAnimationClip(const std::string&) {
    return nullptr;
}

}  // namespace qipan
