#include "platform/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log/Logger.h"

namespace qipan::platform {

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
TextureCache::~TextureCache() = default;

void TextureCache::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<const std::vector<std::uint8_t>>& png) {
    if (!png) {
        return nullptr;
    }
    auto it = entries_.find(png.get());
    if (it != entries_.end()) {
        // The same address may belong to a new buffer once the old one died.
        if (!it->second.source.expired()) {
            return it->second.texture.get();
        }
        entries_.erase(it);
    }
    SDL_Texture* texture = nullptr;
    if (!png->empty()) {
        SDL_RWops* stream = SDL_RWFromConstMem(png->data(), static_cast<int>(png->size()));
        texture = IMG_LoadTexture_RW(renderer_, stream, 1);
    }
    if (texture == nullptr) {
        Log::Error(std::string("Cannot decode a sprite's PNG data: ") + IMG_GetError());
    } else {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    entries_[png.get()] = Entry{png, std::unique_ptr<SDL_Texture, TextureDeleter>(texture)};
    return texture;
}

void TextureCache::Prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace qipan::platform
