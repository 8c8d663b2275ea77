/*
 * Runs picture decodes and resizes as jobs on pool_ and hands the results over under one mutex. A
 * decode lives in a Slot found by the address of its PNG bytes, a resize in a Resizing shared with
 * the caller. Each job sets done under mutex_ and wakes finished_, on which Take and Finish wait.
 * The slow pixel work happens outside the lock, so other callers are not held up by it.
 */
#include "platform/sdl/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl/SurfaceScale.h"

namespace qipan::platform {

void PictureDecoder::SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

// SDL keeps an error buffer per thread (made at a failed decode's
// SDL_SetError, or at SDL_GetError); it frees it only for threads it
// started, so each worker frees its own as it ends.
PictureDecoder::PictureDecoder(std::size_t threads) : pool_(threads, [] { SDL_TLSCleanup(); }) {}

PictureDecoder::~PictureDecoder() {
    // Jobs use this object's mutex_ and finished_, so the pool is shut down while those still
    // exist.
    pool_.Shutdown();
}

std::optional<PictureDecoder::Decoded> PictureDecoder::Decode(
    const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream itself, on failure too.
    SDL_Surface* loaded = IMG_Load_RW(stream, 1);
    if (loaded == nullptr) {
        return std::nullopt;
    }
    Decoded decoded;
    decoded.pixels.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_FreeSurface(loaded);
    if (!decoded.pixels) {
        return std::nullopt;
    }
    decoded.opaque = SurfaceIsOpaque(decoded.pixels.get());
    const int w = decoded.pixels->w;
    const int h = decoded.pixels->h;
    // Below 2 pixels a side would halve to 0. A 5 x 3 picture gets a 2 x 1 copy, a 1 x 8 one gets
    // none.
    if (w >= 2 && h >= 2) {
        const SDL_Rect all{0, 0, w, h};
        decoded.half.reset(ScaleSurface(decoded.pixels.get(), all, w / 2, h / 2));
    }
    return decoded;
}

void PictureDecoder::Preload(const Png& png) {
    if (!png || png->empty()) {
        return;
    }
    std::shared_ptr<Slot> slot;
    {
        std::lock_guard lock(mutex_);
        auto it = slots_.find(png.get());
        // An expired source means the old bytes are gone and a new picture got their address, so
        // that slot is replaced instead of reused.
        if (it != slots_.end() && !it->second->source.expired()) {
            return;
        }
        slot = std::make_shared<Slot>();
        slot->source = png;
        slots_[png.get()] = slot;
    }
    // The job keeps the bytes alive while it decodes them.
    const bool queued = pool_.Submit([this, slot, png] {
        std::optional<Decoded> result = Decode(*png);
        std::lock_guard lock(mutex_);
        slot->result = std::move(result);
        slot->done = true;
        finished_.notify_all();
    });
    if (!queued) {
        std::lock_guard lock(mutex_);
        // Without a job nobody would ever set done, and Take would wait forever on this slot.
        slots_.erase(png.get());
    }
}

std::optional<PictureDecoder::Decoded> PictureDecoder::Take(const Png& png) {
    if (!png) {
        return std::nullopt;
    }
    std::unique_lock lock(mutex_);
    auto it = slots_.find(png.get());
    if (it == slots_.end()) {
        return std::nullopt;
    }
    // The wait below lets go of the mutex, so a reference of its own keeps the slot alive whatever
    // happens to the map.
    const std::shared_ptr<Slot> slot = it->second;
    if (slot->source.expired() || slot->source.lock() != png) {
        slots_.erase(it);
        return std::nullopt;
    }
    finished_.wait(lock, [&slot] { return slot->done; });
    // Erased by key, since the iterator may no longer be valid after the wait.
    slots_.erase(png.get());
    return std::move(slot->result);
}

bool PictureDecoder::Ready(const Png& png) const {
    if (!png) {
        return false;
    }
    std::lock_guard lock(mutex_);
    auto it = slots_.find(png.get());
    // A failed decode is done as well: Ready is true and Take then yields none.
    return it != slots_.end() && it->second->done && it->second->source.lock() == png;
}

std::shared_ptr<PictureDecoder::Resizing> PictureDecoder::Resize(
    const std::shared_ptr<SDL_Surface>& pixels, const int area[4], int w, int h) {
    if (!pixels || w <= 0 || h <= 0) {
        return nullptr;
    }
    auto job = std::make_shared<Resizing>();
    const SDL_Rect rect{area[0], area[1], area[2], area[3]};
    // The job keeps the pixels alive while it reads them.
    const bool queued = pool_.Submit([this, job, pixels, rect, w, h] {
        {
            std::lock_guard lock(mutex_);
            if (job->cancelled) {
                // A cancelled job is still marked done, so that a Finish waiting for it returns,
                // with a null surface.
                job->done = true;
                finished_.notify_all();
                return;
            }
        }
        Surface result(ScaleSurface(pixels.get(), rect, w, h));
        std::lock_guard lock(mutex_);
        job->result = std::move(result);
        job->done = true;
        finished_.notify_all();
    });
    return queued ? job : nullptr;
}

PictureDecoder::Surface PictureDecoder::Finish(const std::shared_ptr<Resizing>& job) {
    if (!job) {
        return nullptr;
    }
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&job] { return job->done; });
    return std::move(job->result);
}

void PictureDecoder::Cancel(const std::shared_ptr<Resizing>& job) {
    if (job) {
        std::lock_guard lock(mutex_);
        // Only read as the job starts: a resize already running completes and stores its copy.
        job->cancelled = true;
    }
}

std::size_t PictureDecoder::Held() const {
    std::lock_guard lock(mutex_);
    return slots_.size();
}

}  // namespace qipan::platform
