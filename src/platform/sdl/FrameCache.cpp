/*
 * Compares a frame's draw list with the one last remembered and owns the texture meant to hold
 * their common leading items. SharedPrefix reads what Remember stored, so it has to run before
 * Remember replaces that list. Target may reset the held count, so read Held only after calling
 * Target for the current output size.
 */
#include "platform/sdl/FrameCache.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/log/Logger.h"

namespace qipan::platform {

FrameCache::FrameCache(SDL_Renderer* renderer) : renderer_(renderer) {}

FrameCache::~FrameCache() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
}

std::size_t FrameCache::SharedPrefix(const DrawList& list, int outputW, int outputH) const {
    if (outputW != outputW_ || outputH != outputH_ || !(list.background == background_)) {
        return 0;
    }
    // Stops at the first difference: with A B C remembered and A X C given, the result is 1,
    // because later items are drawn over earlier ones.
    const std::size_t n = std::min(list.items.size(), items_.size());
    std::size_t i = 0;
    while (i < n && list.items[i] == items_[i]) {
        ++i;
    }
    return i;
}

void FrameCache::Remember(const DrawList& list, int outputW, int outputH) {
    // Element-wise assignment reuses the strings' storage of the last frame.
    items_.resize(list.items.size());
    std::copy(list.items.begin(), list.items.end(), items_.begin());
    background_ = list.background;
    outputW_ = outputW;
    outputH_ = outputH;
}

SDL_Texture* FrameCache::Target(int outputW, int outputH) {
    if (texture_ != nullptr && textureW_ == outputW && textureH_ == outputH) {
        return texture_;
    }
    // The pixels are lost with the old texture, so the count drops to zero before either early
    // return below.
    held_ = 0;
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    if (failed_ || SDL_RenderTargetSupported(renderer_) == SDL_FALSE) {
        return nullptr;
    }
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 outputW, outputH);
    if (texture_ == nullptr) {
        // Drawn without the cache from now on; said once.
        failed_ = true;
        Log::Warning(std::string("Frames are drawn without a cache: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    textureW_ = outputW;
    textureH_ = outputH;
    return texture_;
}

}  // namespace qipan::platform
