// AssetStore: loads assets by path and kind from the runtime assets folder
// (a root directory given at construction; the build writes build/assets).
//
// Paths are relative and extension-less as the app names them
// ("Prefabs/UI/GameUI", "Image/bg", "Atlas/Common", "Sound/GameBgm",
// "Font/Kai", "Config/GameConfig"); the store tries the path as given, then
// the kind's extensions (AssetKind.h holds the list of kinds):
//   Template   (TemplateReader.h: JSON object tree -> Object tree)
//   Texture    (bytes + size from the PNG header)
//   Sprite     (whole texture; optional "<path>.sprite.json" sidecar
//               { "rect": [x, y, w, h], "border": [l, b, r, t] })
//   SpriteSet  (manifest, see SpriteSet.h)
//   AudioClip  (bytes + length from the WAV header)
//   Font       ({ "family": "...", "file": "...", "style": "..." })
//   Bytes      (the file's bytes)
// A missing asset yields null quietly (the caller decides what to report).
// A malformed one logs an error naming the path and the fault's position
// and yields null. Paths that are absolute or climb out of the root ("..")
// are refused with an error. The store keeps no asset alive (ResourceManager
// caches); a picture file whose texture is still held elsewhere is shared
// instead of read again, so the sprites of one file (in every template and
// sprite set) draw from one texture that the back end decodes once.
//
// Ownership: loaded assets are shared (std::shared_ptr<const T>); templates
// come back as trees outside any scene, to be cloned into one
// (Scene::Instantiate). Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetKind.h"
#include "platform/assets/ComponentFactory.h"

namespace qipan::platform {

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

    // Generic forms: T is the type of a kind (AssetKind.h); the untyped one
    // holds an AssetType<kind>.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(Load(AssetKindOf<T>(), path));
    }
    std::shared_ptr<const void> Load(AssetKind kind, std::string_view path);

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
    // Why `path` could not be loaded as `kind` just now, naming the file:
    // the last error when the load logged one, else the file it looked for.
    std::string DescribeMissing(std::string_view path, AssetKind kind) const;
    void ClearLastError() { lastError_.clear(); }

private:
    std::optional<std::filesystem::path> Locate(std::string_view path, AssetKind kind);
    // Locate + ReadFile; `file` receives the file read.
    std::optional<Bytes> ReadAsset(std::string_view path, AssetKind kind,
                                   std::filesystem::path& file);
    std::optional<Bytes> ReadFile(const std::filesystem::path& file);
    std::shared_ptr<const Texture> TextureFromFile(const std::filesystem::path& file,
                                                   std::string_view path);
    void Fail(std::string message);

    // A texture read from a file, while someone holds it; the file's size
    // and time tell a rewritten file from the one read.
    struct LiveTexture {
        std::weak_ptr<const Texture> texture;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
    };

    std::filesystem::path root_;
    // By file and asset path.
    std::map<std::pair<std::string, std::string>, LiveTexture> liveTextures_;
    ComponentFactory factory_;
    std::size_t fileReads_ = 0;
    std::string lastError_;
};

}  // namespace qipan::platform
