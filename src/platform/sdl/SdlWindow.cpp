/*
 * Opens the window and its renderer as a pair, owns both until destruction and supplies the
 * mapping from window positions to the canvas. Open either returns a complete pair or releases
 * what it made and reports the error.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

namespace qipan::platform {

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, std::string& error) {
    SDL_Rect usable{0, 0, DesignWidth, DesignHeight + 48};
    // The usable area leaves out taskbars and the like; the full display bounds are second best.
    // The starting values give a size to fit if both queries fail.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        SDL_GetDisplayBounds(0, &usable);
    }
    const PixelRect size = FitWindowToBounds(usable.w, usable.h);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w,
                         size.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    // For a 720 x 1280 design this is 180 x 320.
    SDL_SetWindowMinimumSize(window, DesignWidth / 4, DesignHeight / 4);
    // Let SDL choose (accelerated when it can); fall back to software.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        error = SDL_GetError();
        // No SdlWindow owns the window yet, so it must be destroyed here.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::make_unique<SdlWindow>(Key{}, window, renderer);
}

SdlWindow::SdlWindow(Key, SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer) {}

SdlWindow::~SdlWindow() {
    // The renderer draws into the window, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

unsigned SdlWindow::Id() const {
    return SDL_GetWindowID(window_);
}

// On high-DPI displays a 360 x 640 window can have 720 x 1280 pixels, so the map needs both sizes.
// If the pixel size is unknown, the two are taken as equal.
WindowPointerMap SdlWindow::PointerMap() const {
    int windowW = 0;
    int windowH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    int pixelW = 0;
    int pixelH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &pixelW, &pixelH) != 0) {
        pixelW = windowW;
        pixelH = windowH;
    }
    return WindowPointerMap(windowW, windowH, pixelW, pixelH);
}

}  // namespace qipan::platform
