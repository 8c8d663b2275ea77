// Textures decoded with SDL_image from PNG bytes, one per byte buffer and
// renderer. A texture is dropped when its buffer is no longer alive.
// For renderers that scale badly (the software one, nearest-neighbour and
// slow) it also keeps resized copies of parts of textures, made once with
// an area average, so a sprite drawn at the same size every frame is a
// plain copy.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace qipan::platform {

class PictureDecoder;

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of these PNG bytes; null (logged once) when they do not
    // decode.
    SDL_Texture* Get(const std::shared_ptr<const std::vector<std::uint8_t>>& png);

    // Every pixel of the texture is opaque (it may be copied without blending).
    bool IsOpaque(const std::shared_ptr<const std::vector<std::uint8_t>>& png);
    // The part `src` (x, y, w, h) of the texture resized to w x h, or null
    // when it cannot be made. Copies unused for a while are dropped by
    // Prune.
    SDL_Texture* GetScaled(const std::shared_ptr<const std::vector<std::uint8_t>>& png,
                           const int src[4], int w, int h);
    // Drops the textures whose byte buffers have gone, and resized copies
    // not asked for since the previous Prune.
    void Prune();

    std::size_t Size() const { return entries_.size(); }

    // Pictures decoded ahead on worker threads: a texture first asked for
    // takes its pixels (and half-size copy) from there instead of decoding
    // them on the calling thread.
    void SetDecoder(PictureDecoder* decoder) { decoder_ = decoder; }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const;
    };
    struct Entry {
        std::weak_ptr<const std::vector<std::uint8_t>> source;
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
        std::unique_ptr<SDL_Surface, SurfaceDeleter> pixels;  // ARGB8888, for resizing
        bool opaque = false;
    };
    struct Scaled {
        std::weak_ptr<const std::vector<std::uint8_t>> source;
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
        bool used = true;
    };
    using ScaledKey = std::tuple<const std::vector<std::uint8_t>*, int, int, int, int, int, int>;

    Entry* Find(const std::shared_ptr<const std::vector<std::uint8_t>>& png);

    // The half-size copy of a whole picture decoded ahead, as GetScaled
    // would make it.
    void KeepHalf(const std::shared_ptr<const std::vector<std::uint8_t>>& png, SDL_Surface* half,
                  int w, int h);

    SDL_Renderer* renderer_;
    PictureDecoder* decoder_ = nullptr;
    std::map<const std::vector<std::uint8_t>*, Entry> entries_;
    std::map<ScaledKey, Scaled> scaled_;
};

}  // namespace qipan::platform
