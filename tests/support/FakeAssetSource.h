// An in-memory asset source for tests: assets are registered by full path
// and every load is counted per path. Table resources ("Config/...") that
// were not registered come from the build's assets folder, so that the
// start-up finds its tables; WithoutBuiltTables() turns that off.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "media/AssetSource.h"

namespace qipan::test {

// Hands out assets that a test has planted beforehand. Each Add method files a shared pointer in
// the map of its kind, and LoadKind picks the map by kind and looks the path up through Find,
// which counts the attempt and gives null on a miss. Only byte loads have a second chance, a read
// from disk in BuiltTable. One mutex guards the maps and the counts, so a test can read Loads
// while other threads load.
class FakeAssetSource : public AssetSource {
public:
    void AddSprite(const std::string& path, const std::string& name) {
        auto sprite = std::make_shared<platform::Sprite>();
        sprite->name = name;
        std::lock_guard lock(mutex_);
        // Adding again under the same path replaces the earlier sprite; holders of the old pointer
        // keep it alive.
        sprites_[path] = sprite;
    }
    // A sprite with a size (for native-size checks).
    void AddSizedSprite(const std::string& path, const std::string& name, int width, int height) {
        auto sprite = std::make_shared<platform::Sprite>();
        sprite->name = name;
        sprite->rect.width = width;
        sprite->rect.height = height;
        std::lock_guard lock(mutex_);
        sprites_[path] = sprite;
    }
    void AddFont(const std::string& path, const std::string& family) {
        auto font = std::make_shared<platform::FontAsset>();
        font->path = path;
        font->family = family;
        std::lock_guard lock(mutex_);
        fonts_[path] = font;
    }
    void AddAtlas(const std::string& path, std::shared_ptr<const platform::SpriteSet> atlas) {
        std::lock_guard lock(mutex_);
        atlases_[path] = std::move(atlas);
    }
    // A silent clip of `seconds` under `path` ("Sound/GameWin"), named after
    // the last part of the path.
    void AddAudioClip(const std::string& path, double seconds) {
        auto clip = std::make_shared<platform::AudioClip>();
        // For "Sound/GameWin" rfind gives 5, so the name starts at 6: "GameWin". Without a slash
        // rfind gives npos, npos + 1 wraps to 0, and the whole path becomes the name.
        clip->name = path.substr(path.rfind('/') + 1);
        clip->lengthSeconds = seconds;
        clip->channels = 1;
        clip->sampleRate = 44100;
        std::lock_guard lock(mutex_);
        clips_[path] = std::move(clip);
    }
    void AddBytes(const std::string& path, std::string text) {
        auto bytes = std::make_shared<platform::Bytes>(text.begin(), text.end());
        std::lock_guard lock(mutex_);
        bytes_[path] = bytes;
    }
    void AddTemplate(const std::string& path, const std::string& name) {
        std::lock_guard lock(mutex_);
        templates_[path] = std::shared_ptr<const platform::Object>(platform::Object::Create(name));
    }

    // A template tree built by the test.
    void AddTemplateTree(const std::string& path, std::unique_ptr<platform::Object> tree) {
        std::lock_guard lock(mutex_);
        // The map takes over the tree and shares it as const, so repeated loads of the path return
        // the same object, not a fresh copy.
        templates_[path] = std::shared_ptr<const platform::Object>(std::move(tree));
    }

    int Loads(const std::string& path) const {
        std::lock_guard lock(mutex_);
        // Looks up with find, not operator[], so that asking about a path never loaded gives 0
        // without adding an entry.
        auto it = loads_.find(path);
        return it == loads_.end() ? 0 : it->second;
    }

    std::shared_ptr<const void> LoadKind(platform::AssetKind kind,
                                         const std::string& path) override {
        switch (kind) {
            case platform::AssetKind::Template:
                return Find(templates_, path);
            case platform::AssetKind::Sprite:
                return Find(sprites_, path);
            case platform::AssetKind::SpriteSet:
                return Find(atlases_, path);
            case platform::AssetKind::Bytes:
                // Registered bytes win over a built table of the same path. Find has already
                // counted the load and released the mutex here, so the fallback adds no second
                // count.
                if (auto bytes = Find(bytes_, path)) {
                    return bytes;
                }
                return BuiltTable(path);
            case platform::AssetKind::Font:
                return Find(fonts_, path);
            case platform::AssetKind::AudioClip:
                return Find(clips_, path);
            default:
                // Kinds without a map still count, so a test can see that the load was tried.
                Count(path);
                return nullptr;
        }
    }
    std::shared_ptr<const AnimationClip> LoadAnimationClip(const std::string& path) override {
        Count(path);
        return nullptr;
    }
    void WithoutBuiltTables() { builtTables_ = false; }

private:
    std::shared_ptr<const platform::Bytes> BuiltTable(const std::string& path) const {
#ifdef QIPAN_TEST_BUILD_DIR
        // rfind with position 0 matches only at the start, making this a prefix test. Any ".."
        // refuses the path, so "Config/../x" cannot climb out of the assets folder, though a name
        // like "Config/a..b" is refused too.
        if (builtTables_ && path.rfind("Config/", 0) == 0 && path.find("..") == std::string::npos) {
            std::ifstream in(std::filesystem::path(QIPAN_TEST_BUILD_DIR) / "assets" / path,
                             std::ios::binary);
            // A table missing from the build gives null, just like an unregistered asset. Nothing
            // is cached: each load reads the file again.
            if (in) {
                return std::make_shared<platform::Bytes>(std::istreambuf_iterator<char>(in),
                                                         std::istreambuf_iterator<char>());
            }
        }
#endif
        (void)path;
        return nullptr;
    }

    void Count(const std::string& path) {
        std::lock_guard lock(mutex_);
        ++loads_[path];
    }
    // Counts before looking up, so misses count as well. It takes the mutex itself, which is not
    // recursive: callers must not hold it.
    template <class Map>
    typename Map::mapped_type Find(const Map& map, const std::string& path) {
        std::lock_guard lock(mutex_);
        ++loads_[path];
        auto it = map.find(path);
        return it == map.end() ? nullptr : it->second;
    }

    bool builtTables_ = true;
    // Mutable so that the const method Loads can lock it.
    mutable std::mutex mutex_;
    // Keyed by path alone: a sprite load and a byte load of one path add up to 2.
    std::map<std::string, int> loads_;
    std::map<std::string, std::shared_ptr<const platform::Sprite>> sprites_;
    std::map<std::string, std::shared_ptr<const platform::SpriteSet>> atlases_;
    std::map<std::string, std::shared_ptr<const platform::Bytes>> bytes_;
    std::map<std::string, std::shared_ptr<const platform::FontAsset>> fonts_;
    std::map<std::string, std::shared_ptr<const platform::AudioClip>> clips_;
    std::map<std::string, std::shared_ptr<const platform::Object>> templates_;
};

// The sprite set "Atlas/<name>" holding sprites with the given names.
inline std::shared_ptr<const platform::SpriteSet> MakeAtlas(
    const std::string& name, std::initializer_list<const char*> spriteNames) {
    // Keeps the order of the given names. The set is only built here; a test still has to register
    // it with AddAtlas for loads to find it.
    std::vector<std::shared_ptr<const platform::Sprite>> sprites;
    for (const char* spriteName : spriteNames) {
        auto sprite = std::make_shared<platform::Sprite>();
        sprite->name = spriteName;
        sprites.push_back(sprite);
    }
    return std::make_shared<platform::SpriteSet>("Atlas/" + name, std::move(sprites));
}

}  // namespace qipan::test
