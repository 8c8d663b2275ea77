// FrameCache: the pixels of the leading draw items a frame shares with the
// frame before it, kept in a render-target texture of the output's size.
// A game screen redraws the same board, pieces and panels frame after frame
// while only a few late items change (a clock's text, a moving piece): with
// the cache, those shared items are one opaque copy instead of hundreds of
// blended ones. The texture has the frame's pixel format and is copied 1:1
// without blending, so a frame drawn through the cache has exactly the
// pixels of the same frame drawn from scratch.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace qipan::platform {

class FrameCache {
public:
    explicit FrameCache(SDL_Renderer* renderer);
    ~FrameCache();
    FrameCache(const FrameCache&) = delete;
    FrameCache& operator=(const FrameCache&) = delete;

    // How many leading items of `list` equal those of the remembered frame
    // (none when the background or the output size differ).
    std::size_t SharedPrefix(const DrawList& list, int outputW, int outputH) const;
    // Keeps the frame's items, to compare the next frame with.
    void Remember(const DrawList& list, int outputW, int outputH);

    // The texture (made at the output size when missing or of another
    // size, which empties the cache); null when the renderer cannot draw
    // into textures.
    SDL_Texture* Target(int outputW, int outputH);
    // How many leading items of the remembered frame the texture holds.
    std::size_t Held() const { return held_; }
    void SetHeld(std::size_t count) { held_ = count; }
    void Invalidate() { held_ = 0; }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0;
    int textureH_ = 0;
    bool failed_ = false;
    std::size_t held_ = 0;
    std::vector<DrawItem> items_;
    DrawColor background_;
    int outputW_ = 0;
    int outputH_ = 0;
};

}  // namespace qipan::platform
