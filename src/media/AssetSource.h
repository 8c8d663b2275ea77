// AssetSource: where ResourceManager takes packaged assets from, one call
// per kind of asset. Each call loads the asset at that full path ("Image/a")
// or returns null when there is none. Templates are object trees outside any
// scene. Implementations decide how assets are stored and decoded.
// Called on the main thread, and from a worker thread for ResourceManager's
// asynchronous loads: implementations must allow that.
#pragma once

#include <memory>
#include <string>

#include "media/AnimationClip.h"
#include "platform/assets/AssetStore.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/graphics/FontAsset.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteSet.h"
#include "platform/graphics/Texture.h"

namespace qipan {

class AssetSource {
public:
    virtual ~AssetSource() = default;

    virtual std::shared_ptr<const platform::Object> LoadTemplate(const std::string& path) = 0;
    virtual std::shared_ptr<const platform::Sprite> LoadSprite(const std::string& path) = 0;
    virtual std::shared_ptr<const platform::Texture> LoadTexture(const std::string& path) = 0;
    virtual std::shared_ptr<const platform::AudioClip> LoadAudioClip(const std::string& path) = 0;
    virtual std::shared_ptr<const platform::FontAsset> LoadFont(const std::string& path) = 0;
    virtual std::shared_ptr<const platform::Bytes> LoadBytes(const std::string& path) = 0;
    virtual std::shared_ptr<const platform::SpriteSet> LoadSpriteSet(const std::string& path) = 0;
    virtual std::shared_ptr<const AnimationClip> LoadAnimationClip(const std::string& path) = 0;
};

}  // namespace qipan
