// Executes a DrawList on an SDL renderer: the canvas is letterboxed into
// the renderer's output, bars black, items drawn in list order with their
// tint and alpha. Keeps the textures of sprites and texts between frames.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/sdl/DrawList.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/TextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace qipan::platform {

class DrawListRenderer {
public:
    explicit DrawListRenderer(SDL_Renderer* renderer);
    ~DrawListRenderer();
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;

    // Draws the list into the current render target (does not present).
    void Render(const DrawList& list);

    // The mapping the last Render used.
    const Letterbox& LastLetterbox() const { return letterbox_; }

    FontCache& Fonts() { return fonts_; }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    using TextKey = std::tuple<std::string, std::string, int, int, int>;
    struct TextEntry {
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
        int width = 0;
        int height = 0;
        std::uint64_t lastFrame = 0;
    };

    void DrawFill(const DrawItem& item);
    void DrawImage(const DrawItem& item);
    void DrawTextItem(const DrawItem& item);
    TextEntry* TextTexture(const DrawItem& item, int pixelSize, int wrapWidth);

    SDL_Renderer* renderer_;
    Letterbox letterbox_{0, 0};
    FontCache fonts_;
    TextureCache textures_;
    std::map<TextKey, TextEntry> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace qipan::platform
