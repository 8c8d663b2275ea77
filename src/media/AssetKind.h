// AssetKind<T>: picks the AssetSource call that loads an asset of type T.
#pragma once

#include <memory>
#include <string>

#include "media/AssetSource.h"

namespace qipan {

// Turns an asset type into a loader call at compile time, so generic code can write
// AssetKind<T>::Load(source, path) without a switch on the kind. The primary template is declared
// but has no body, so asking for a type without a specialization stops the build instead of
// failing at run time. The specializations hold no state: each hands the path on unchanged and
// returns the source's result as it is, null included.
template <class T>
struct AssetKind;

// An object asset is a template tree, so this type goes to LoadTemplate; the other kinds use the
// call named after their type.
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
struct AssetKind<platform::FontAsset> {
    static std::shared_ptr<const platform::FontAsset> Load(AssetSource& s, const std::string& p) {
        return s.LoadFont(p);
    }
};
template <>
struct AssetKind<platform::Bytes> {
    static std::shared_ptr<const platform::Bytes> Load(AssetSource& s, const std::string& p) {
        return s.LoadBytes(p);
    }
};
template <>
struct AssetKind<platform::SpriteSet> {
    static std::shared_ptr<const platform::SpriteSet> Load(AssetSource& s, const std::string& p) {
        return s.LoadSpriteSet(p);
    }
};
template <>
struct AssetKind<AnimationClip> {
    static std::shared_ptr<const AnimationClip> Load(AssetSource& s, const std::string& p) {
        return s.LoadAnimationClip(p);
    }
};

}  // namespace qipan
