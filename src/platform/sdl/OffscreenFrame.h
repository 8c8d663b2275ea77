// Renders draw lists without a window: an SDL software renderer drawing into
// a memory surface, saved as PNG. Needs no display (SDL video may be off).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Letterbox.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace qipan::platform {

class DrawListRenderer;

class OffscreenFrame {
public:
    // A frame of `width` x `height` pixels (the design size by default).
    explicit OffscreenFrame(int width = DesignWidth, int height = DesignHeight);
    ~OffscreenFrame();
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    // False when the surface or renderer could not be made.
    bool Valid() const { return renderer_ != nullptr; }

    void Render(const DrawList& list);

    // Null when not Valid().
    DrawListRenderer* Drawer() { return drawer_.get(); }

    // The last rendered frame as PNG bytes; empty on failure.
    std::vector<std::uint8_t> Png() const;
    // Writes Png() to `file`; false (logged) on failure.
    bool SavePng(const std::filesystem::path& file) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<DrawListRenderer> drawer_;
};

}  // namespace qipan::platform
