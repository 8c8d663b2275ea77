// Textures decoded with SDL_image from PNG bytes, one per byte buffer and
// renderer. A texture is dropped when its buffer is no longer alive.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace qipan::platform {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of these PNG bytes; null (logged once) when they do not
    // decode.
    SDL_Texture* Get(const std::shared_ptr<const std::vector<std::uint8_t>>& png);

    // Drops the textures whose byte buffers have gone.
    void Prune();

    std::size_t Size() const { return entries_.size(); }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    struct Entry {
        std::weak_ptr<const std::vector<std::uint8_t>> source;
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
    };
    SDL_Renderer* renderer_;
    std::map<const std::vector<std::uint8_t>*, Entry> entries_;
};

}  // namespace qipan::platform
