// PictureDecoder: PNG pictures decoded ahead of their first draw, on worker
// threads. Preload(png) queues the decode of one picture (once); the
// renderer's texture cache then Takes the decoded pixels (ARGB8888, with a
// half-size area-average copy: the art is drawn at twice the canvas, so a
// picture shown at its size in a 720 x 1280 window is drawn at half its
// pixels) and only uploads them on the main thread. Take waits for a decode
// still under way and yields none for a picture never preloaded. Resize
// queues the resize of decoded pixels to the size a picture will be drawn
// at (one laid out under another, not shown yet); Finish waits for it and
// yields the copy.
// Ownership: owns its threads and the decoded surfaces until taken. Preload
// and Take may be called from any thread.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/threads/WorkerPool.h"

struct SDL_Surface;

namespace qipan::platform {

class PictureDecoder {
public:
    using Png = std::shared_ptr<const std::vector<std::uint8_t>>;
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const;
    };
    using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
    struct Decoded {
        Surface pixels;  // ARGB8888
        Surface half;    // ARGB8888 at half the size, or none for tiny pictures
        bool opaque = false;
    };

    explicit PictureDecoder(std::size_t threads = 2);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    void Preload(const Png& png);
    std::optional<Decoded> Take(const Png& png);
    // The picture's decode was queued and has finished (Take does not wait).
    bool Ready(const Png& png) const;

    // A resize queued by Resize.
    struct Resizing {
        bool done = false;
        bool cancelled = false;
        Surface result;
    };
    // Queues the area (x, y, w, h) of `pixels` (ARGB8888, not changed
    // meanwhile) resized to w x h as ScaleSurface does; null when it cannot
    // be queued.
    std::shared_ptr<Resizing> Resize(const std::shared_ptr<SDL_Surface>& pixels, const int area[4],
                                     int w, int h);
    // Waits for the resize and takes its copy (null when it failed or was
    // cancelled).
    Surface Finish(const std::shared_ptr<Resizing>& job);
    // The resize is no longer wanted: it does not run if not started.
    void Cancel(const std::shared_ptr<Resizing>& job);
    // Pictures queued or decoded and not yet taken.
    std::size_t Held() const;

    // Decodes on the calling thread (what a worker runs); none when the bytes
    // are no PNG.
    static std::optional<Decoded> Decode(const std::vector<std::uint8_t>& bytes);

private:
    struct Slot {
        std::weak_ptr<const std::vector<std::uint8_t>> source;
        bool done = false;
        std::optional<Decoded> result;
    };

    mutable std::mutex mutex_;
    std::condition_variable finished_;
    std::map<const std::vector<std::uint8_t>*, std::shared_ptr<Slot>> slots_;
    WorkerPool pool_;
};

}  // namespace qipan::platform
