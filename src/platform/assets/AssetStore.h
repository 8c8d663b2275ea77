// AssetStore: loads assets by path and kind from the runtime assets folder
// (a root directory given at construction; the build writes build/assets).
//
// Paths are relative and extension-less as the app names them
// ("Prefabs/UI/GameUI", "Image/bg", "Atlas/Common", "Sound/GameBgm",
// "Font/Kai", "Config/GameConfig"); the store tries the path as given, then
// the kind's extensions:
//   Template   .json  (TemplateReader.h: JSON object tree -> Object tree)
//   Texture    .png   (bytes + size from the PNG header)
//   Sprite     .png   (whole texture; optional "<path>.sprite.json" sidecar
//                      { "rect": [x, y, w, h], "border": [l, b, r, t] })
//   SpriteSet  .json  (manifest, see SpriteSet.h)
//   AudioClip  .wav   (bytes + length from the WAV header)
//   Font       .json  ({ "family": "...", "file": "...", "style": "..." })
//   Bytes      as given, .bytes, .json, .txt
// A missing asset yields null quietly (the caller decides what to report).
// A malformed one logs an error naming the path and the fault's position
// and yields null. Paths that are absolute or climb out of the root ("..")
// are refused with an error. The store does not cache: ResourceManager does.
//
// Ownership: loaded assets are shared (std::shared_ptr<const T>); templates
// come back as trees outside any scene, to be cloned into one
// (Scene::Instantiate). Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/ComponentFactory.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/graphics/FontAsset.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteSet.h"
#include "platform/graphics/Texture.h"

namespace qipan::platform {

enum class AssetKind { Template, Texture, Sprite, SpriteSet, AudioClip, Font, Bytes };

using Bytes = std::vector<std::uint8_t>;

class AssetStore {
public:
    explicit AssetStore(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }
    // Component types templates may use; register more here.
    ComponentFactory& Factory() { return factory_; }

    std::shared_ptr<const Object> LoadTemplate(std::string_view path);
    std::shared_ptr<const Texture> LoadTexture(std::string_view path);
    std::shared_ptr<const Sprite> LoadSprite(std::string_view path);
    std::shared_ptr<const SpriteSet> LoadSpriteSet(std::string_view path);
    std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path);
    std::shared_ptr<const FontAsset> LoadFont(std::string_view path);
    std::shared_ptr<const Bytes> LoadBytes(std::string_view path);

    // Generic form: T is Object (template), Texture, Sprite, SpriteSet,
    // AudioClip, FontAsset or Bytes.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view path);

    // The file an asset path names for a kind, if one exists.
    std::optional<std::filesystem::path> Resolve(std::string_view path, AssetKind kind) const;
    // Whether an asset exists without loading it.
    bool Exists(std::string_view path, AssetKind kind) const {
        return Resolve(path, kind).has_value();
    }

    // Files read so far (for cache checks in tests).
    std::size_t FileReads() const { return fileReads_; }
    // The last error logged by this store ("" when none).
    const std::string& LastError() const { return lastError_; }

private:
    std::optional<std::filesystem::path> Locate(std::string_view path, AssetKind kind);
    // Locate + ReadFile; `file` receives the file read.
    std::optional<Bytes> ReadAsset(std::string_view path, AssetKind kind,
                                   std::filesystem::path& file);
    std::optional<Bytes> ReadFile(const std::filesystem::path& file);
    std::shared_ptr<const Texture> TextureFromFile(const std::filesystem::path& file,
                                                   std::string_view path);
    void Fail(std::string message);

    std::filesystem::path root_;
    ComponentFactory factory_;
    std::size_t fileReads_ = 0;
    std::string lastError_;
};

template <class T>
std::shared_ptr<const T> AssetStore::Load(std::string_view path) {
    if constexpr (std::is_same_v<T, Object>) {
        return LoadTemplate(path);
    } else if constexpr (std::is_same_v<T, Texture>) {
        return LoadTexture(path);
    } else if constexpr (std::is_same_v<T, Sprite>) {
        return LoadSprite(path);
    } else if constexpr (std::is_same_v<T, SpriteSet>) {
        return LoadSpriteSet(path);
    } else if constexpr (std::is_same_v<T, AudioClip>) {
        return LoadAudioClip(path);
    } else if constexpr (std::is_same_v<T, FontAsset>) {
        return LoadFont(path);
    } else {
        static_assert(std::is_same_v<T, Bytes>, "not an asset kind of the store");
        return LoadBytes(path);
    }
}

}  // namespace qipan::platform
