/*
 * Draws lists through a software renderer into a memory surface and turns that surface into PNG
 * bytes. Surface, renderer and drawer are built in this order, each on the one before; after a
 * failure the later ones stay null and Render does nothing.
 */
#include "platform/sdl/OffscreenFrame.h"

#include <SDL.h>

#include "platform/headless/ScreenshotFile.h"
#include "platform/log/Logger.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/SurfaceIo.h"

namespace qipan::platform {

OffscreenFrame::OffscreenFrame(int width, int height) {
    // A zero or negative size becomes one pixel.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface_ == nullptr) {
        Log::Error(std::string("Cannot make an off-screen surface: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        Log::Error(std::string("Cannot make a software renderer: ") + SDL_GetError());
        return;
    }
    drawer_ = std::make_unique<DrawListRenderer>(renderer_);
}

OffscreenFrame::~OffscreenFrame() {
    // Textures and fonts go before their renderer.
    drawer_.reset();
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    // Freed last, because the renderer draws into it.
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
}

void OffscreenFrame::Render(const DrawList& list) {
    if (!drawer_) {
        return;
    }
    drawer_->Render(list);
    // SDL may queue draw commands; presenting carries them out, so Png reads the finished pixels.
    SDL_RenderPresent(renderer_);
}

std::vector<std::uint8_t> OffscreenFrame::Png() const {
    if (surface_ == nullptr) {
        return {};
    }
    return SurfaceToPng(surface_);
}

bool OffscreenFrame::SavePng(const std::filesystem::path& file) const {
    return WriteScreenshotFile(file, Png());
}

}  // namespace qipan::platform
