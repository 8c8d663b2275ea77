// Textures decoded with SDL_image from PNG bytes, one per byte buffer and
// renderer. A picture's pixels are decoded at its first use; its full-size
// texture is uploaded only when it is drawn at its own size (Get). Both are
// dropped when the buffer is no longer alive.
// It also keeps resized copies of parts of textures, made once with an
// area average: for the software renderer, which scales nearest-neighbour
// and slowly, so a sprite drawn at the same size every frame is a plain
// copy; for a hardware one, so that a picture shown smaller is uploaded at
// the size it shows. The copies outlive the screen that made them, within
// a budget of pixel bytes: a board drawn on a menu and again on the game
// screen is resized once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/sdl/PictureDecoder.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace qipan::platform {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The full-size texture of these PNG bytes (uploaded at the first ask);
    // null (logged once) when they do not decode.
    SDL_Texture* Get(const std::shared_ptr<const std::vector<std::uint8_t>>& png);
    // The picture's pixel size, without uploading it; false when the bytes
    // do not decode.
    bool Size(const std::shared_ptr<const std::vector<std::uint8_t>>& png, int& w, int& h);

    // Every pixel of the texture is opaque (it may be copied without blending).
    bool IsOpaque(const std::shared_ptr<const std::vector<std::uint8_t>>& png);
    // The part `src` (x, y, w, h) of the texture resized to w x h, or null
    // when it cannot be made. The whole picture at half its size is the
    // half-size copy decoded ahead; at a size below that it is resized from
    // that copy.
    SDL_Texture* GetScaled(const std::shared_ptr<const std::vector<std::uint8_t>>& png,
                           const int src[4], int w, int h);
    // The picture's pixels are at hand: decoded here, or decoded ahead and
    // finished (the first ask then does not decode on this thread).
    bool Decoded(const std::shared_ptr<const std::vector<std::uint8_t>>& png) const;
    // Queues the copy GetScaled would make on the decoder's workers, for a
    // sprite laid out but not shown yet: its later GetScaled takes the copy
    // (waiting for it if still under way) instead of making it. Nothing for
    // a picture not decoded yet (it is not decoded here), or without a
    // decoder.
    void PrepareScaled(const std::shared_ptr<const std::vector<std::uint8_t>>& png,
                       const int src[4], int w, int h);
    // Drops the textures, resized copies and copies under way whose byte
    // buffers have gone;
    // then, while the copies hold more pixel bytes than the budget, the
    // copies asked for longest ago (those asked for since the previous
    // Prune stay, whatever they hold).
    void Prune();
    // The pixel bytes the resized copies may hold past a Prune.
    void SetScaledBudget(std::size_t bytes) { scaledBudget_ = bytes; }
    static constexpr std::size_t DefaultScaledBudget = std::size_t{64} << 20U;
    // Resized copies kept, and queued by PrepareScaled and not yet taken
    // (for tests).
    std::size_t ScaledCopies() const { return scaled_.size(); }
    std::size_t CopiesUnderWay() const { return pending_.size(); }

    std::size_t Size() const { return entries_.size(); }
    // Pictures whose full-size texture has been uploaded (for tests).
    std::size_t FullTextures() const;

    // Pictures decoded ahead on worker threads: a texture first asked for
    // takes its pixels (and half-size copy) from there instead of decoding
    // them on the calling thread.
    void SetDecoder(PictureDecoder* decoder) { decoder_ = decoder; }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    struct Entry {
        std::weak_ptr<const std::vector<std::uint8_t>> source;
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;  // made by Get
        // Shared with the resizes under way on the workers, which read them.
        std::shared_ptr<SDL_Surface> pixels;  // ARGB8888, for resizing
        std::shared_ptr<SDL_Surface> half;    // decoded ahead, or none
        bool opaque = false;
        bool failed = false;  // the texture could not be made (logged once)
    };
    struct Scaled {
        std::weak_ptr<const std::vector<std::uint8_t>> source;
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;  // the Prune period it was last asked for in
    };
    using ScaledKey = std::tuple<const std::vector<std::uint8_t>*, int, int, int, int, int, int>;
    struct Pending {
        std::weak_ptr<const std::vector<std::uint8_t>> source;
        std::shared_ptr<PictureDecoder::Resizing> job;
    };
    // What a copy of the part `src` at w x h is resized from: the full
    // pixels, or the half-size copy (asIs: that copy is it).
    struct ResizeSource {
        std::shared_ptr<SDL_Surface> from;
        int area[4];  // x, y, w, h
        bool asIs = false;
    };

    Entry* Find(const std::shared_ptr<const std::vector<std::uint8_t>>& png);
    static ResizeSource SourceOf(const Entry& entry, const int src[4], int w, int h);
    static std::shared_ptr<SDL_Surface> Shared(PictureDecoder::Surface surface);

    SDL_Renderer* renderer_;
    PictureDecoder* decoder_ = nullptr;
    std::map<const std::vector<std::uint8_t>*, Entry> entries_;
    std::map<ScaledKey, Scaled> scaled_;
    std::map<ScaledKey, Pending> pending_;  // copies under way on the workers
    std::size_t scaledBudget_ = DefaultScaledBudget;
    std::uint64_t period_ = 1;  // counts Prunes
};

}  // namespace qipan::platform
