// ResourceManager: loads packaged assets by path and keeps every one it
// loaded for the rest of the process, keyed by its full path.
//
// A missing asset logs "<path> asset == null pls check the path" (a typed
// loader logs it a second time) and yields null. A cached path asked for as
// another kind yields null. Preloaded sprite sets are kept in load order,
// without duplicates, and searched by sprite name. Main thread only, except
// the background half of LoadAsync.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "app/frame/GlobalConst.h"
#include "app/frame/Loom.h"
#include "app/frame/MonoSingleton.h"
#include "media/AssetSource.h"
#include "platform/core/WeakRef.h"
#include "platform/log/Logger.h"

namespace qipan {

class ResourceManager : public MonoSingleton<ResourceManager> {
public:
    ResourceManager() = default;
    // A copy starts with an empty cache on the same source.
    ResourceManager(const ResourceManager& other)
        : MonoSingleton<ResourceManager>(other), source_(other.source_) {}

    // Becoming the instance, it sets the resource source of the tables and
    // puzzle layouts (ConfigManager): the bytes of the resource manager of
    // the time.
    void Init() override;

    void SetAssetSource(std::shared_ptr<AssetSource> source) { source_ = std::move(source); }
    const std::shared_ptr<AssetSource>& GetAssetSource() const { return source_; }

    template <class T>
    std::shared_ptr<const T> Load(const std::string& path);

    std::shared_ptr<const platform::Object> LoadUI(std::string_view name);
    std::shared_ptr<const platform::Sprite> LoadSprite(std::string_view name);
    std::shared_ptr<const platform::Texture> LoadTexture(std::string_view name);
    std::shared_ptr<const platform::AudioClip> LoadAudioClip(std::string_view name);
    std::shared_ptr<const platform::FontAsset> LoadFont(std::string_view name);
    std::shared_ptr<const platform::Bytes> LoadBytes(std::string_view name);
    std::shared_ptr<const platform::Object> LoadEffectObj(std::string_view name);
    std::shared_ptr<const AnimationClip> LoadAnimationClip(std::string_view name);
    std::shared_ptr<const platform::SpriteSet> LoadAtlas(std::string_view name);

    // LoadAtlas for each name in order; a set that loaded and is not kept yet
    // is appended to the preloaded sets.
    void PreloadAtlas(std::string_view name);
    void PreloadAtlas(const std::vector<std::string>& names);
    // The pages of these sets handed to the picture preloader (each once),
    // ahead of the screen that preloads them: the sets are not searched by
    // sprite name until PreloadAtlas.
    void DecodeAtlasPagesAhead(const std::vector<std::string>& names);
    // Pictures ("Image/" + name) a screen about to open draws: loaded, and
    // handed to the picture preloader.
    void PreloadPictures(const std::vector<std::string>& names);
    // A picture a screen has loaded to draw later (a page not shown yet),
    // handed to the picture preloader.
    void PreloadTexture(const std::shared_ptr<const platform::Texture>& texture) const {
        if (texture != nullptr && preloader_) {
            preloader_(texture);
        }
    }
    // What the drawing back end does with a preloaded set's or picture's
    // texture (decode it ahead on its workers); none by default.
    using PicturePreloader = std::function<void(const std::shared_ptr<const platform::Texture>&)>;
    void SetPicturePreloader(PicturePreloader preloader) { preloader_ = std::move(preloader); }
    // The sprite of that name from the first preloaded set that has it;
    // null (silently) when none has it.
    std::shared_ptr<const platform::Sprite> LoadSpriteForAtlas(std::string_view spriteName) const;

    // Cached: `callback` at once with the asset (null when of another kind).
    // Already loading: nothing (this callback is never called). Otherwise the
    // asset is loaded on a worker and, on the main thread, cached and handed
    // to `callback` (null and the error line when missing).
    template <class T>
    void LoadAsync(const std::string& path, std::function<void(std::shared_ptr<const T>)> callback);

    // Drops a cached asset (it is freed once nobody else holds it).
    void UnloadAsset(const std::string& path);

    bool IsCached(const std::string& path) const { return _loadeds.count(path) != 0; }
    bool IsLoading(const std::string& path) const;
    const std::vector<std::shared_ptr<const platform::SpriteSet>>& Atlases() const {
        return _atlas;
    }

    // Called (main thread) with one line naming the file and the fault when
    // a screen or board template or a sprite set cannot be loaded: the
    // application cannot draw its screens without them. Unset: the line is
    // only logged.
    void SetRequiredAssetFailure(std::function<void(const std::string& message)> handler) {
        requiredFailure_ = std::move(handler);
    }

    static void LogMissing(const std::string& path) {
        platform::Log::Error(path + " asset == null pls check the path");
    }

private:
    struct Cached {
        std::type_index kind;
        std::shared_ptr<const void> asset;
    };

    template <class T>
    std::shared_ptr<const T> LoadTyped(const char* prefix, std::string_view name);
    template <class T>
    void FinishAsync(const std::string& path, std::shared_ptr<const T> asset,
                     const std::function<void(std::shared_ptr<const T>)>& callback);
    void StopLoading(const std::string& path);
    // Each page of the set once to the picture preloader.
    void PreloadPages(const platform::SpriteSet& atlas) const;

    std::map<std::string, Cached> _loadeds;
    std::vector<std::string> _loadings;
    std::vector<std::shared_ptr<const platform::SpriteSet>> _atlas;
    // Reports a required asset that did not load (templates, sprite sets).
    template <class T>
    void CheckRequired(const std::string& path);

    PicturePreloader preloader_;
    std::shared_ptr<AssetSource> source_;
    std::function<void(const std::string& message)> requiredFailure_;
};

template <class T>
std::shared_ptr<const T> ResourceManager::Load(const std::string& path) {
    if (auto it = _loadeds.find(path); it != _loadeds.end()) {
        if (it->second.kind != std::type_index(typeid(T))) {
            return nullptr;
        }
        return std::static_pointer_cast<const T>(it->second.asset);
    }
    std::shared_ptr<const T> asset = source_ != nullptr ? source_->Load<T>(path) : nullptr;
    if (asset != nullptr) {
        _loadeds.emplace(path, Cached{std::type_index(typeid(T)), asset});
    } else {
        LogMissing(path);
        CheckRequired<T>(path);
    }
    return asset;
}

template <class T>
void ResourceManager::CheckRequired(const std::string& path) {
    if constexpr (std::is_same_v<T, platform::Object> || std::is_same_v<T, platform::SpriteSet>) {
        if (!requiredFailure_) {
            return;
        }
        std::string reason =
            source_ != nullptr ? source_->DescribeFailure(platform::AssetKindOf<T>(), path) : "";
        const std::string message =
            "Cannot load " + path + ": " + (reason.empty() ? "no such asset" : reason);
        platform::Log::Error(message);
        requiredFailure_(message);
    }
}

template <class T>
std::shared_ptr<const T> ResourceManager::LoadTyped(const char* prefix, std::string_view name) {
    const std::string path = std::string(prefix) + std::string(name);
    std::shared_ptr<const T> asset = Load<T>(path);
    if (asset == nullptr) {
        LogMissing(path);
    }
    return asset;
}

template <class T>
void ResourceManager::LoadAsync(const std::string& path,
                                std::function<void(std::shared_ptr<const T>)> callback) {
    if (auto it = _loadeds.find(path); it != _loadeds.end()) {
        if (callback) {
            callback(it->second.kind == std::type_index(typeid(T))
                         ? std::static_pointer_cast<const T>(it->second.asset)
                         : nullptr);
        }
        return;
    }
    if (IsLoading(path)) {
        return;
    }
    _loadings.push_back(path);
    std::shared_ptr<AssetSource> source = source_;
    if (Loom::Current() == nullptr) {
        // No dispatcher to come back through: load here and finish at once.
        FinishAsync<T>(path, source != nullptr ? source->Load<T>(path) : nullptr, callback);
        return;
    }
    platform::WeakRef<ResourceManager> self(this);
    Loom::RunAsync([self, source, path, callback] {
        std::shared_ptr<const T> asset = source != nullptr ? source->Load<T>(path) : nullptr;
        Loom::QueueOnMainThread([self, path, asset, callback] {
            if (ResourceManager* manager = self.Get()) {
                manager->FinishAsync<T>(path, asset, callback);
            }
        });
    });
}

template <class T>
void ResourceManager::FinishAsync(const std::string& path, std::shared_ptr<const T> asset,
                                  const std::function<void(std::shared_ptr<const T>)>& callback) {
    StopLoading(path);
    if (asset == nullptr) {
        if (callback) {
            callback(nullptr);
        }
        LogMissing(path);
        return;
    }
    if (callback) {
        callback(asset);
    }
    _loadeds.insert_or_assign(path, Cached{std::type_index(typeid(T)), asset});
}

}  // namespace qipan
