// Executes a DrawList on an SDL renderer: the canvas is letterboxed into
// the renderer's output, bars black, items drawn in list order with their
// tint, alpha, gradient and clip rectangle. Keeps the textures of sprites,
// the layouts of texts and the textures of their runs between frames; on
// the software renderer also the pixels of the leading items a frame shares
// with the one before (FrameCache).
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Letterbox.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/FrameCache.h"
#include "platform/sdl/PictureDecoder.h"
#include "platform/sdl/TextLayout.h"
#include "platform/sdl/TextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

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
    // Decodes pictures ahead of their first draw on worker threads.
    PictureDecoder& Decoder() { return decoder_; }
    // Pictures decoded for drawing so far (for tests).
    std::size_t PicturesDecoded() const { return textures_.Size(); }
    // Pictures uploaded whole at their full size so far (for tests).
    std::size_t FullSizeTextures() const { return textures_.FullTextures(); }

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

    struct LayoutEntry {
        TextLayoutResult layout;
        std::uint64_t lastFrame = 0;
    };
    // Pixel corners of a quad (top-left, top-right, bottom-right,
    // bottom-left) and the vertical range of the gradient.
    struct Quad {
        float x0, y0, x1, y1;
    };

    // Black bars and the background over the canvas's viewport, unless an
    // item covers them; the first item that can show.
    std::size_t ClearFrame(const DrawList& list, int outputW, int outputH);
    // The item paints every pixel of the viewport, whatever was there.
    bool CoversViewport(const DrawItem& item);
    // The frame's leading items that the cache holds (made up to date)
    // copied out; how many, or 0 when the frame must be drawn from scratch.
    std::size_t DrawCachedPrefix(const DrawList& list, int outputW, int outputH);
    // Draws items [from, to), leaving out those a later item of the range
    // hides (HiddenItems).
    void DrawItems(const DrawList& list, std::size_t from, std::size_t to);
    // For each item of [from, to): whether it cannot show because a later
    // item of that range paints every pixel it could paint, opaque. Such an
    // item is not drawn, and its picture is neither decoded nor resized.
    std::vector<bool> HiddenItems(const DrawList& list, std::size_t from, std::size_t to);
    // The pixels of the item's rectangle inside the viewport and its clip;
    // false when none are.
    bool InSight(const DrawItem& item, SDL_Rect& shown) const;
    // The output pixels an unturned picture or fill can paint (its rectangle
    // within its clip and the viewport); false for texts (which may run past
    // their box), turned items and items that paint nothing.
    bool PaintedArea(const DrawItem& item, SDL_Rect& area) const;
    // The item paints every pixel of PaintedArea opaque, whatever was there.
    bool PaintsOpaque(const DrawItem& item);
    // A hidden sprite is laid out where it will show once what hides it
    // goes: the copy at its size is made meanwhile on the decoder's workers
    // (for a picture decoded already).
    void PrepareHidden(const DrawItem& item);
    // Nothing of the item can show (outside the viewport or its clip): it
    // is not drawn, and its picture is neither decoded nor resized.
    bool OutOfSight(const DrawItem& item) const;
    void SetClip(const DrawItem& item);
    void DrawFill(const DrawItem& item);
    void DrawImage(const DrawItem& item);
    // A sprite's part `src` shown at w x h pixels is drawn from a copy at
    // that size (TextureCache::GetScaled) rather than from the full picture.
    bool DrawsResized(const SDL_Rect& src, int w, int h) const;
    void DrawSliced(const DrawItem& item, SDL_Texture* texture, const SDL_Rect& src,
                    const SDL_Rect& dst);
    void DrawSlicedFill(const DrawItem& item, SDL_Texture* texture, const SDL_Rect& src,
                        const SDL_Rect& dst);
    void DrawTiled(const DrawItem& item, SDL_Texture* texture, const SDL_Rect& src,
                   const SDL_Rect& dst);
    void DrawFilled(const DrawItem& item, SDL_Texture* texture, const SDL_Rect& src,
                    const SDL_Rect& dst, int texW, int texH);
    void DrawRadial(const DrawItem& item, SDL_Texture* texture, const SDL_Rect& src,
                    const SDL_Rect& dst, int texW, int texH);
    // Copies `src` of the texture into `dst` in `color`, shaded by the item's
    // gradient over the pixel rows gradTop..gradBottom. `sprite`: the
    // texture is the item's image (resized copies and opaque copies apply),
    // and null asks for the picture's full-size texture when no resized
    // copy serves.
    void Blit(const DrawItem& item, SDL_Texture* texture, const SDL_Rect& src, const Quad& dst,
              DrawColor color, float gradTop, float gradBottom, int texW, int texH, bool sprite);
    void DrawTextItem(const DrawItem& item);
    const TextLayoutResult& Layout(const DrawItem& item, int boxW, int boxH);
    TextEntry* RunTexture(const DrawItem& item, const TextRun& run, const std::string& text);

    SDL_Renderer* renderer_;
    Letterbox letterbox_{0, 0};
    FontCache fonts_;
    PictureDecoder decoder_;
    TextureCache textures_;
    std::map<TextKey, TextEntry> texts_;
    std::map<std::string, LayoutEntry> layouts_;
    PixelRect viewport_{0, 0, 0, 0};
    bool clipped_ = false;
    bool software_ = false;
    std::uint64_t frame_ = 0;
    std::unique_ptr<FrameCache> frameCache_;  // software renderer only
};

}  // namespace qipan::platform
