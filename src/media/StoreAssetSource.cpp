/*
 * Passes a load to the platform store with the mutex held for the whole read, so a concurrent load
 * waits.
 */
#include "media/StoreAssetSource.h"

namespace qipan {

std::shared_ptr<const void> StoreAssetSource::LoadKind(platform::AssetKind kind,
                                                       const std::string& path) {
    std::lock_guard lock(mutex_);
    return store_->Load(kind, path);
}

std::shared_ptr<const AnimationClip> StoreAssetSource::LoadAnimationClip(const std::string&) {
    return nullptr;
}

}  // namespace qipan
