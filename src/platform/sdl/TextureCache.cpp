/*
 * Turns PNG buffers into SDL textures, at full size or resized, and keeps them while their buffer
 * lives. Find is the way in: it decodes a picture once, or takes what the decoder made ahead, and
 * files it under the buffer's address. PrepareScaled queues a resize in pending_, and GetScaled
 * later collects it, or resizes on the spot, and keeps the texture in scaled_. Addresses can be
 * reused, so lookups also check that the entry's source has not expired. Prune closes a period: it
 * drops what belongs to dead buffers and trims scaled_ to its budget.
 */
#include "platform/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/sdl/PictureDecoder.h"
#include "platform/sdl/SurfaceScale.h"

#include "platform/log/Logger.h"

namespace qipan::platform {

// The renderer is borrowed and must outlive the cache, whose textures are made from it.
TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
TextureCache::~TextureCache() = default;

void TextureCache::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

// Moves a surface into shared ownership, with the same deleter, so that an entry and a
// ResizeSource can hold the same pixels.
std::shared_ptr<SDL_Surface> TextureCache::Shared(PictureDecoder::Surface surface) {
    SDL_Surface* raw = surface.release();
    if (raw == nullptr) {
        return nullptr;
    }
    return std::shared_ptr<SDL_Surface>(raw, PictureDecoder::SurfaceDeleter{});
}

// Null only for a null buffer. A picture that cannot be decoded still gets an entry, without
// pixels, so that it is not decoded and logged again on each draw; callers must check pixels.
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
    // With no decoder, or nothing usable from it, the picture is decoded below on the calling
    // thread. Such an entry has no half-size copy, so its resizes read the full picture.
    std::optional<PictureDecoder::Decoded> ahead =
        decoder_ != nullptr ? decoder_->Take(png) : std::nullopt;
    if (ahead && ahead->pixels) {
        entry.opaque = ahead->opaque;
        entry.pixels = Shared(std::move(ahead->pixels));
        entry.half = Shared(std::move(ahead->half));
    } else if (!png->empty()) {
        SDL_RWops* stream = SDL_RWFromConstMem(png->data(), static_cast<int>(png->size()));
        // The 1 makes SDL_image close the stream, also when loading fails.
        SDL_Surface* decoded = IMG_Load_RW(stream, 1);
        if (decoded != nullptr) {
            // ScaleSurface and SurfaceIsOpaque accept ARGB8888 only.
            entry.pixels = Shared(PictureDecoder::Surface(
                SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0)));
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
    // The texture is made on the first draw that wants it at full size. A failure is remembered,
    // so later calls return null without trying or logging again.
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

// Picks the pixels to resize from. For a 200 x 100 picture with a 100 x 50 half copy, a
// whole-picture request for 60 x 30 reads the half copy, one for 100 x 50 uses it as is, and one
// for 100 x 60 goes back to the full picture, since the half copy would have to grow.
TextureCache::ResizeSource TextureCache::SourceOf(const Entry& entry, const int src[4], int w,
                                                  int h) {
    ResizeSource source{entry.pixels, {src[0], src[1], src[2], src[3]}, false};
    // The whole picture at half size or smaller: from the copy decoded ahead
    // (as is at half size; a quarter of the pixels to read below it).
    const SDL_Surface* full = entry.pixels.get();
    const SDL_Surface* half = entry.half.get();
    const bool whole = src[0] == 0 && src[1] == 0 && src[2] == full->w && src[3] == full->h;
    if (whole && half != nullptr && w <= half->w && h <= half->h) {
        source.from = entry.half;
        source.area[2] = half->w;
        source.area[3] = half->h;
        source.asIs = w == half->w && h == half->h;
    }
    return source;
}

// Tells whether Find would return without decoding on this thread. A failed decode counts too,
// which is why PrepareScaled still checks pixels afterwards.
bool TextureCache::Decoded(const std::shared_ptr<const std::vector<std::uint8_t>>& png) const {
    if (!png) {
        return false;
    }
    auto found = entries_.find(png.get());
    if (found != entries_.end() && !found->second.source.expired()) {
        return true;
    }
    return decoder_ != nullptr && decoder_->Ready(png);
}

void TextureCache::PrepareScaled(const std::shared_ptr<const std::vector<std::uint8_t>>& png,
                                 const int src[4], int w, int h) {
    if (decoder_ == nullptr || !png || w <= 0 || h <= 0) {
        return;
    }
    const ScaledKey key{png.get(), src[0], src[1], src[2], src[3], w, h};
    if (auto it = scaled_.find(key); it != scaled_.end() && !it->second.source.expired()) {
        return;
    }
    if (auto it = pending_.find(key); it != pending_.end() && !it->second.source.expired()) {
        return;
    }
    // Only a picture decoded already: this thread does not decode one that
    // is not to be drawn yet.
    if (!Decoded(png)) {
        return;
    }
    const Entry* entry = Find(png);
    if (entry == nullptr || !entry->pixels) {
        return;
    }
    const ResizeSource source = SourceOf(*entry, src, w, h);
    // Nothing to compute: GetScaled makes its texture straight from the half copy.
    if (source.asIs) {
        return;
    }
    // One copy under way per part of a picture: a size that changes while
    // hidden (a tween) replaces the one asked for before.
    for (auto it = pending_.begin(); it != pending_.end();) {
        const ScaledKey& other = it->first;
        // The first five parts of the key are the buffer and the source rectangle; width and
        // height are left out. A request for 81 x 81 thus cancels a pending 80 x 80 of the same
        // part.
        if (std::get<0>(other) == png.get() && std::get<1>(other) == src[0] &&
            std::get<2>(other) == src[1] && std::get<3>(other) == src[2] &&
            std::get<4>(other) == src[3]) {
            if (decoder_ != nullptr) {
                decoder_->Cancel(it->second.job);
            }
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Without a job nothing is noted, and GetScaled does the resize itself.
    if (auto job = decoder_->Resize(source.from, source.area, w, h)) {
        pending_[key] = Pending{png, std::move(job)};
    }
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
        // Marks the texture as used in this period, which keeps Prune from evicting it.
        it->second.lastUsed = period_;
        return it->second.texture.get();
    }
    PictureDecoder::Surface resized;
    if (auto ahead = pending_.find(key); ahead != pending_.end()) {
        // Resized on a worker ahead of this draw (same pixels, same result).
        if (!ahead->second.source.expired()) {
            resized = decoder_->Finish(ahead->second.job);
        }
        // Removed whether or not it was used: an expired one was made from an earlier buffer at
        // this address.
        pending_.erase(ahead);
    }
    const ResizeSource source = SourceOf(*entry, src, w, h);
    SDL_Surface* from = source.from.get();
    if (!source.asIs) {
        // Nothing was prepared, or the job gave no surface.
        if (!resized) {
            const SDL_Rect area{source.area[0], source.area[1], source.area[2], source.area[3]};
            resized.reset(ScaleSurface(from, area, w, h));
        }
        if (!resized) {
            return nullptr;
        }
        from = resized.get();
    }
    Scaled scaled;
    scaled.source = png;
    scaled.texture.reset(SDL_CreateTextureFromSurface(renderer_, from));
    if (!scaled.texture) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(scaled.texture.get(), SDL_BLENDMODE_BLEND);
    scaled.bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4U;
    scaled.lastUsed = period_;
    SDL_Texture* texture = scaled.texture.get();
    // Replaces an expired texture that may still stand under the same key.
    scaled_[key] = std::move(scaled);
    return texture;
}

void TextureCache::Prune() {
    for (auto it = pending_.begin(); it != pending_.end();) {
        // Kept until taken while the picture lives: a hidden sprite may stay
        // out of the frame (under a screen that covers everything) for a
        // while before it shows.
        if (it->second.source.expired()) {
            if (decoder_ != nullptr) {
                decoder_->Cancel(it->second.job);
            }
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    std::size_t held = 0;
    // Erasing from a std::map leaves its other iterators valid, so these can be kept and erased
    // one by one below.
    std::vector<std::map<ScaledKey, Scaled>::iterator> idle;
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (it->second.source.expired()) {
            it = scaled_.erase(it);
            continue;
        }
        held += it->second.bytes;
        // Textures used in this period count towards the total but are not offered for eviction,
        // so the cache can stay over budget when one period needs that much.
        if (it->second.lastUsed != period_) {
            idle.push_back(it);
        }
        ++it;
    }
    if (held > scaledBudget_) {
        // Longest unused first. With a budget of 100, 130 held and idle textures of 20 and 25,
        // both go (110, then 85) and the loop stops.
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
    // Advanced last, as the idle test above compares with the period now ending.
    ++period_;
}

}  // namespace qipan::platform
