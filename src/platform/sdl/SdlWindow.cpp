/*
 * Opens the game's SDL window with its renderer and keeps track of where the window stands. Open
 * builds both parts and hands them to an SdlWindow, which destroys them at its end. Placement and
 * Restore are a pair: the place one reports is what the other takes, fitted to the displays
 * present. Both share windowed_ with ToggleFullScreen, which fills it before entering full screen
 * and reads it when leaving.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

namespace qipan::platform {

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, std::string& error) {
    // If both display queries fail, this first value stays and the window is sized from it.
    SDL_Rect usable{0, 0, DesignWidth, DesignHeight + 48};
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
    SDL_SetWindowMinimumSize(window, DesignWidth / 4, DesignHeight / 4);
    // Let SDL choose (accelerated when it can); fall back to software.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        // The message is read before SDL_DestroyWindow can replace it. No SdlWindow owns the
        // window yet, so it is destroyed here.
        error = SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::make_unique<SdlWindow>(Key{}, window, renderer);
}

SdlWindow::SdlWindow(Key, SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer) {
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
}

SdlWindow::~SdlWindow() {
    // The renderer draws into the window, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

unsigned SdlWindow::Id() const {
    return SDL_GetWindowID(window_);
}

WindowPointerMap SdlWindow::PointerMap() const {
    int windowW = 0;
    int windowH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    int pixelW = 0;
    int pixelH = 0;
    // On a high-DPI display the output has more pixels than the window has units, such as 800 x
    // 1600 for a 400 x 800 window. If the output size cannot be read, one pixel per unit is
    // assumed.
    if (SDL_GetRendererOutputSize(renderer_, &pixelW, &pixelH) != 0) {
        pixelW = windowW;
        pixelH = windowH;
    }
    return WindowPointerMap(windowW, windowH, pixelW, pixelH);
}

bool SdlWindow::SetIcon(const std::filesystem::path& png, std::string& error) {
    SDL_Surface* icon = IMG_Load(png.c_str());
    if (icon == nullptr) {
        error = "cannot read the window icon " + png.string() + ": " + IMG_GetError();
        return false;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
    return true;
}

bool SdlWindow::FullScreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

WindowPlacement SdlWindow::Placement() const {
    WindowPlacement placement{windowed_, FullScreen()};
    if (!placement.fullScreen) {
        SDL_GetWindowPosition(window_, &placement.rect.x, &placement.rect.y);
        SDL_GetWindowSize(window_, &placement.rect.w, &placement.rect.h);
        // SDL reports where the window's contents are; a place given to it
        // is where the window manager puts the frame. Without this the
        // window would creep by its title bar on every run.
        int top = 0;
        int left = 0;
        // Contents at y = 130 under a 30 pixel title bar give y = 100. Where the borders are
        // unknown, the contents' position stands.
        if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
            placement.rect.x -= left;
            placement.rect.y -= top;
        }
    }
    return placement;
}

void SdlWindow::Restore(const WindowPlacement& placement) {
    windowed_ = WindowPlacement::FitToDisplays(placement.rect, DisplayBounds());
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    // windowed_ is set by now, as leaving full screen puts the window back to it.
    if (placement.fullScreen != FullScreen()) {
        ToggleFullScreen();
    }
}

void SdlWindow::ToggleFullScreen() {
    if (FullScreen()) {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        return;
    }
    // Read before the switch: once in full screen, Placement only hands back windowed_ itself.
    windowed_ = Placement().rect;
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::vector<PixelRect> SdlWindow::DisplayBounds() {
    std::vector<PixelRect> bounds;
    const int displays = SDL_GetNumVideoDisplays();
    for (int i = 0; i < displays; ++i) {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(i, &usable) == 0 || SDL_GetDisplayBounds(i, &usable) == 0) {
            bounds.push_back(PixelRect{usable.x, usable.y, usable.w, usable.h});
        }
    }
    return bounds;
}

}  // namespace qipan::platform
