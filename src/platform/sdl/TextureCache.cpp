#include "platform/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/sdl/PictureDecoder.h"
#include "platform/sdl/SurfaceScale.h"

#include "platform/log/Logger.h"

namespace qipan::platform {

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
TextureCache::~TextureCache() = default;

void TextureCache::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void TextureCache::SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

TextureCache::Entry* TextureCache::Find(
    const std::shared_ptr<const std::vector<std::uint8_t>>& png) {
    if (!png) {
        return nullptr;
    }
    auto it = entries_.find(png.get());
    if (it != entries_.end()) {
        // The same address may belong to a new buffer once the old one died.
        if (!it->second.source.expired()) {
            return &it->second;
        }
        entries_.erase(it);
    }
    Entry entry;
    entry.source = png;
    std::optional<PictureDecoder::Decoded> ahead =
        decoder_ != nullptr ? decoder_->Take(png) : std::nullopt;
    if (ahead && ahead->pixels) {
        entry.opaque = ahead->opaque;
        entry.pixels.reset(ahead->pixels.release());
        entry.half.reset(ahead->half.release());
    } else if (!png->empty()) {
        SDL_RWops* stream = SDL_RWFromConstMem(png->data(), static_cast<int>(png->size()));
        SDL_Surface* decoded = IMG_Load_RW(stream, 1);
        if (decoded != nullptr) {
            entry.pixels.reset(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0));
            SDL_FreeSurface(decoded);
        }
        if (entry.pixels) {
            entry.opaque = SurfaceIsOpaque(entry.pixels.get());
        }
    }
    if (!entry.pixels) {
        Log::Error(std::string("Cannot decode a sprite's PNG data: ") + IMG_GetError());
    }
    return &(entries_[png.get()] = std::move(entry));
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<const std::vector<std::uint8_t>>& png) {
    Entry* entry = Find(png);
    if (entry == nullptr || !entry->pixels) {
        return nullptr;
    }
    if (!entry->texture && !entry->failed) {
        entry->texture.reset(SDL_CreateTextureFromSurface(renderer_, entry->pixels.get()));
        if (entry->texture) {
            SDL_SetTextureBlendMode(entry->texture.get(), SDL_BLENDMODE_BLEND);
        } else {
            entry->failed = true;
            Log::Error(std::string("Cannot make a sprite's texture: ") + SDL_GetError());
        }
    }
    return entry->texture.get();
}

bool TextureCache::Size(const std::shared_ptr<const std::vector<std::uint8_t>>& png, int& w,
                        int& h) {
    const Entry* entry = Find(png);
    if (entry == nullptr || !entry->pixels) {
        return false;
    }
    w = entry->pixels->w;
    h = entry->pixels->h;
    return true;
}

std::size_t TextureCache::FullTextures() const {
    std::size_t count = 0;
    for (const auto& [key, entry] : entries_) {
        count += entry.texture ? 1U : 0U;
    }
    return count;
}

bool TextureCache::IsOpaque(const std::shared_ptr<const std::vector<std::uint8_t>>& png) {
    Entry* entry = Find(png);
    return entry != nullptr && entry->opaque;
}

SDL_Texture* TextureCache::GetScaled(const std::shared_ptr<const std::vector<std::uint8_t>>& png,
                                     const int src[4], int w, int h) {
    Entry* entry = Find(png);
    if (entry == nullptr || !entry->pixels || w <= 0 || h <= 0) {
        return nullptr;
    }
    const ScaledKey key{png.get(), src[0], src[1], src[2], src[3], w, h};
    auto it = scaled_.find(key);
    if (it != scaled_.end() && !it->second.source.expired()) {
        it->second.lastUsed = period_;
        return it->second.texture.get();
    }
    SDL_Surface* from = entry->pixels.get();
    SDL_Rect area{src[0], src[1], src[2], src[3]};
    SDL_Surface* resized = nullptr;
    // The whole picture at half size or smaller: from the copy decoded ahead
    // (as is at half size; a quarter of the pixels to read below it).
    const SDL_Surface* half = entry->half.get();
    const bool whole = area.x == 0 && area.y == 0 && area.w == from->w && area.h == from->h;
    if (whole && half != nullptr && w == half->w && h == half->h) {
        from = entry->half.get();
    } else {
        if (whole && half != nullptr && w <= half->w && h <= half->h) {
            from = entry->half.get();
            area = SDL_Rect{0, 0, half->w, half->h};
        }
        resized = ScaleSurface(from, area, w, h);
        if (resized == nullptr) {
            return nullptr;
        }
        from = resized;
    }
    Scaled scaled;
    scaled.source = png;
    scaled.texture.reset(SDL_CreateTextureFromSurface(renderer_, from));
    if (resized != nullptr) {
        SDL_FreeSurface(resized);
    }
    if (!scaled.texture) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(scaled.texture.get(), SDL_BLENDMODE_BLEND);
    scaled.bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4U;
    scaled.lastUsed = period_;
    SDL_Texture* texture = scaled.texture.get();
    scaled_[key] = std::move(scaled);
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
    std::size_t held = 0;
    std::vector<std::map<ScaledKey, Scaled>::iterator> idle;
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (it->second.source.expired()) {
            it = scaled_.erase(it);
            continue;
        }
        held += it->second.bytes;
        if (it->second.lastUsed != period_) {
            idle.push_back(it);
        }
        ++it;
    }
    if (held > scaledBudget_) {
        std::stable_sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) {
            return a->second.lastUsed < b->second.lastUsed;
        });
        for (const auto& it : idle) {
            if (held <= scaledBudget_) {
                break;
            }
            held -= it->second.bytes;
            scaled_.erase(it);
        }
    }
    ++period_;
}

}  // namespace qipan::platform
