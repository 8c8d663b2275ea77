/*
 * Gives each kind of asset its own path prefix and keeps the list of preloaded sprite sets. The
 * named loaders go through LoadTyped to the shared cache, so a repeated request returns the same
 * object. Preloading builds on them: a set is loaded, its textures go to the picture preloader if
 * one is plugged in, and the set joins the list that LoadSpriteForAtlas searches. The last
 * functions look after the cache and the marks of loads under way.
 */
#include "media/ResourceManager.h"

#include <algorithm>

#include "Config/ConfigManager.h"

namespace qipan {

void ResourceManager::Init() {
    ConfigManager::Instance().SetResourceSource(
        [](const std::string& path) -> std::shared_ptr<const platform::Bytes> {
            // The instance is looked up at each read instead of capturing `this`, so the source
            // held by ConfigManager never points to a destroyed manager. The path is used as
            // given, without the prefix LoadBytes adds.
            ResourceManager* resources = ResourceManager::Instance();
            return resources != nullptr ? resources->Load<platform::Bytes>(path) : nullptr;
        });
}

std::shared_ptr<const platform::Object> ResourceManager::LoadUI(std::string_view name) {
    return LoadTyped<platform::Object>(GlobalConst::PATH_UI, name);
}

std::shared_ptr<const platform::Sprite> ResourceManager::LoadSprite(std::string_view name) {
    return LoadTyped<platform::Sprite>(GlobalConst::PATH_IMAGE, name);
}

std::shared_ptr<const platform::Texture> ResourceManager::LoadTexture(std::string_view name) {
    return LoadTyped<platform::Texture>(GlobalConst::PATH_TEXTURE, name);
}

std::shared_ptr<const platform::AudioClip> ResourceManager::LoadAudioClip(std::string_view name) {
    return LoadTyped<platform::AudioClip>(GlobalConst::PATH_SOUND, name);
}

std::shared_ptr<const platform::FontAsset> ResourceManager::LoadFont(std::string_view name) {
    return LoadTyped<platform::FontAsset>(GlobalConst::PATH_FONT, name);
}

std::shared_ptr<const platform::Bytes> ResourceManager::LoadBytes(std::string_view name) {
    return LoadTyped<platform::Bytes>(GlobalConst::PATH_CONFIG, name);
}

std::shared_ptr<const platform::Object> ResourceManager::LoadEffectObj(std::string_view name) {
    return LoadTyped<platform::Object>(GlobalConst::PATH_EFFECT, name);
}

std::shared_ptr<const AnimationClip> ResourceManager::LoadAnimationClip(std::string_view name) {
    return LoadTyped<AnimationClip>(GlobalConst::PATH_ANIMATOR, name);
}

std::shared_ptr<const platform::SpriteSet> ResourceManager::LoadAtlas(std::string_view name) {
    // A set that is missing also reaches the required-asset handler, when one is set, because Load
    // treats sprite sets and object templates as required.
    return LoadTyped<platform::SpriteSet>(GlobalConst::PATH_ATLAS, name);
}

void ResourceManager::PreloadAtlas(std::string_view name) {
    std::shared_ptr<const platform::SpriteSet> atlas = LoadAtlas(name);
    // Sets are compared by pointer, which works because the cache hands out the same object for
    // the same path.
    if (atlas != nullptr && std::find(_atlas.begin(), _atlas.end(), atlas) == _atlas.end()) {
        PreloadPages(*atlas);
        _atlas.push_back(std::move(atlas));
    }
}

void ResourceManager::PreloadPages(const platform::SpriteSet& atlas) const {
    if (!preloader_) {
        return;
    }
    std::vector<const platform::Texture*> pages;
    for (const auto& sprite : atlas.Sprites()) {
        // Sprites often share a page: three sprites on pages A, A and B make two calls. The list
        // lasts for this call only, so a set decoded ahead and preloaded later hands its pages
        // over twice.
        if (sprite != nullptr && sprite->texture != nullptr &&
            std::find(pages.begin(), pages.end(), sprite->texture.get()) == pages.end()) {
            pages.push_back(sprite->texture.get());
            preloader_(sprite->texture);
        }
    }
}

void ResourceManager::DecodeAtlasPagesAhead(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (std::shared_ptr<const platform::SpriteSet> atlas = LoadAtlas(name)) {
            PreloadPages(*atlas);
        }
    }
}

void ResourceManager::PreloadPictures(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        std::shared_ptr<const platform::Sprite> sprite = LoadSprite(name);
        // The sprite is loaded and cached even when no preloader is set.
        if (sprite != nullptr && sprite->texture != nullptr && preloader_) {
            preloader_(sprite->texture);
        }
    }
}

void ResourceManager::PreloadAtlas(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        PreloadAtlas(std::string_view(name));
    }
}

std::shared_ptr<const platform::Sprite> ResourceManager::LoadSpriteForAtlas(
    std::string_view spriteName) const {
    // The order of preloading decides between sets that hold the same sprite name. Entries are
    // never null, since PreloadAtlas adds only sets that loaded.
    for (const auto& atlas : _atlas) {
        if (auto sprite = atlas->GetSprite(spriteName)) {
            return sprite;
        }
    }
    return nullptr;
}

void ResourceManager::UnloadAsset(const std::string& path) {
    // Only the cache entry goes: a preloaded set stays in `_atlas` and can still be searched.
    _loadeds.erase(path);
}

bool ResourceManager::IsLoading(const std::string& path) const {
    return std::find(_loadings.begin(), _loadings.end(), path) != _loadings.end();
}

void ResourceManager::StopLoading(const std::string& path) {
    auto it = std::find(_loadings.begin(), _loadings.end(), path);
    if (it != _loadings.end()) {
        // LoadAsync adds a path only when it is not listed yet, so removing one entry is enough.
        // This clears the mark and does not cancel the work.
        _loadings.erase(it);
    }
}

}  // namespace qipan
