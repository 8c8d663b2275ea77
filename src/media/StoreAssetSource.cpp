#include "media/StoreAssetSource.h"

namespace qipan {

std::shared_ptr<const platform::Object> StoreAssetSource::LoadTemplate(const std::string& path) {
    std::lock_guard lock(mutex_);
    return store_->LoadTemplate(path);
}

std::shared_ptr<const platform::Sprite> StoreAssetSource::LoadSprite(const std::string& path) {
    std::lock_guard lock(mutex_);
    return store_->LoadSprite(path);
}

std::shared_ptr<const platform::Texture> StoreAssetSource::LoadTexture(const std::string& path) {
    std::lock_guard lock(mutex_);
    return store_->LoadTexture(path);
}

std::shared_ptr<const platform::AudioClip> StoreAssetSource::LoadAudioClip(
    const std::string& path) {
    std::lock_guard lock(mutex_);
    return store_->LoadAudioClip(path);
}

std::shared_ptr<const platform::FontAsset> StoreAssetSource::LoadFont(const std::string& path) {
    std::lock_guard lock(mutex_);
    return store_->LoadFont(path);
}

std::shared_ptr<const platform::Bytes> StoreAssetSource::LoadBytes(const std::string& path) {
    std::lock_guard lock(mutex_);
    return store_->LoadBytes(path);
}

std::shared_ptr<const platform::SpriteSet> StoreAssetSource::LoadSpriteSet(
    const std::string& path) {
    std::lock_guard lock(mutex_);
    return store_->LoadSpriteSet(path);
}

std::shared_ptr<const AnimationClip> StoreAssetSource::LoadAnimationClip(const std::string&) {
    return nullptr;
}

}  // namespace qipan
