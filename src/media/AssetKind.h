// AssetKind<T>: picks the AssetSource call that loads an asset of type T.
#pragma once

#include <memory>
#include <string>

#include "media/AssetSource.h"

namespace qipan {

template <class T>
struct AssetKind;

template <>
struct AssetKind<platform::Object> {
    static std::shared_ptr<const platform::Object> Load(AssetSource& s, const std::string& p) {
        return s.LoadTemplate(p);
    }
};
template <>
struct AssetKind<platform::Sprite> {
    static std::shared_ptr<const platform::Sprite> Load(AssetSource& s, const std::string& p) {
        return s.LoadSprite(p);
    }
};
template <>
struct AssetKind<platform::Texture> {
    static std::shared_ptr<const platform::Texture> Load(AssetSource& s, const std::string& p) {
        return s.LoadTexture(p);
    }
};
template <>
struct AssetKind<platform::AudioClip> {
    static std::shared_ptr<const platform::AudioClip> Load(AssetSource& s, const std::string& p) {
        return s.LoadAudioClip(p);
    }
};
template <>
struct AssetKind<FontAsset> {
    static std::shared_ptr<const FontAsset> Load(AssetSource& s, const std::string& p) {
        return s.LoadFont(p);
    }
};
template <>
struct AssetKind<TextAsset> {
    static std::shared_ptr<const TextAsset> Load(AssetSource& s, const std::string& p) {
        return s.LoadBytes(p);
    }
};
template <>
struct AssetKind<SpriteAtlas> {
    static std::shared_ptr<const SpriteAtlas> Load(AssetSource& s, const std::string& p) {
        return s.LoadSpriteAtlas(p);
    }
};
template <>
struct AssetKind<AnimationClip> {
    static std::shared_ptr<const AnimationClip> Load(AssetSource& s, const std::string& p) {
        return s.LoadAnimationClip(p);
    }
};

}  // namespace qipan
