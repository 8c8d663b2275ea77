// AssetKind: the one list of what the asset store loads. Each kind names the
// type it loads as and the file extensions the store tries after the path as
// given. A new kind is an enumerator, its traits below and its loader in
// AssetStore::Load(AssetKind, path) (the compiler points at a missing case).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/graphics/FontAsset.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteSet.h"
#include "platform/graphics/Texture.h"

namespace qipan::platform {

using Bytes = std::vector<std::uint8_t>;

enum class AssetKind { Template, Texture, Sprite, SpriteSet, AudioClip, Font, Bytes };
inline constexpr std::size_t kAssetKindCount = static_cast<std::size_t>(AssetKind::Bytes) + 1;

template <AssetKind K>
struct AssetKindTraits;

template <>
struct AssetKindTraits<AssetKind::Template> {
    using Type = Object;  // a tree outside any scene (TemplateReader.h)
    static constexpr std::array<std::string_view, 1> kExtensions{".json"};
};
template <>
struct AssetKindTraits<AssetKind::Texture> {
    using Type = Texture;
    static constexpr std::array<std::string_view, 1> kExtensions{".png"};
};
template <>
struct AssetKindTraits<AssetKind::Sprite> {
    using Type = Sprite;
    static constexpr std::array<std::string_view, 1> kExtensions{".png"};
};
template <>
struct AssetKindTraits<AssetKind::SpriteSet> {
    using Type = SpriteSet;
    static constexpr std::array<std::string_view, 1> kExtensions{".json"};
};
template <>
struct AssetKindTraits<AssetKind::AudioClip> {
    using Type = AudioClip;
    static constexpr std::array<std::string_view, 1> kExtensions{".wav"};
};
template <>
struct AssetKindTraits<AssetKind::Font> {
    using Type = FontAsset;
    static constexpr std::array<std::string_view, 1> kExtensions{".json"};
};
template <>
struct AssetKindTraits<AssetKind::Bytes> {
    using Type = Bytes;
    static constexpr std::array<std::string_view, 3> kExtensions{".bytes", ".json", ".txt"};
};

template <AssetKind K>
using AssetType = typename AssetKindTraits<K>::Type;

// Calls f.template operator()<K>() for every kind, in enumeration order.
template <class F>
constexpr void ForEachAssetKind(F&& f) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (f.template operator()<static_cast<AssetKind>(I)>(), ...);
    }
    (std::make_index_sequence<kAssetKindCount>{});
}

// Whether T is the type of one of the kinds.
template <class T>
inline constexpr bool kIsAssetType = [] {
    bool found = false;
    ForEachAssetKind([&]<AssetKind K>() { found = found || std::is_same_v<AssetType<K>, T>; });
    return found;
}();

// The kind that loads as T.
template <class T>
requires kIsAssetType<T>
constexpr AssetKind AssetKindOf() {
    AssetKind kind{};
    ForEachAssetKind([&]<AssetKind K>() {
        if (std::is_same_v<AssetType<K>, T>) {
            kind = K;
        }
    });
    return kind;
}

// The extensions of a kind known only at run time.
inline std::vector<std::string_view> AssetExtensions(AssetKind kind) {
    std::vector<std::string_view> out;
    ForEachAssetKind([&]<AssetKind K>() {
        if (K == kind) {
            out.assign(AssetKindTraits<K>::kExtensions.begin(),
                       AssetKindTraits<K>::kExtensions.end());
        }
    });
    return out;
}

}  // namespace qipan::platform
