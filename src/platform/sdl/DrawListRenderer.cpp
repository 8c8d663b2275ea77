/*
 * Draws a DrawList through an SDL renderer, mapping canvas rectangles to window pixels with a
 * letterbox. Render sets up the frame counter, letterbox and viewport that the other methods read,
 * so it has to run first; it then reuses cached pixels or clears the frame, and passes the
 * remaining items to DrawItems. DrawItems drops what cannot be seen, sets the clip and hands each
 * item to the method for its kind. Upright pictures and text end in Blit, while turned copies,
 * radial fills and plain fills call SDL themselves. Text layouts and run textures are kept between
 * frames, stamped with the frame that last used them and dropped by age.
 */
#include "platform/sdl/DrawListRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/log/Logger.h"
#include "platform/ui/RichText.h"

namespace qipan::platform {
namespace {

constexpr float Pi = 3.14159265F;

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F));
}

SDL_Rect ToSdl(const PixelRect& r) {
    return SDL_Rect{r.x, r.y, r.w, r.h};
}

SDL_Color ToSdlColor(DrawColor c) {
    return SDL_Color{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

DrawColor Multiply(DrawColor a, DrawColor b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// `t` is not clamped here: Blit clamps it beforehand, and DrawRadial passes a position inside the
// rectangle.
DrawColor Lerp(DrawColor a, DrawColor b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Texts unused for this many frames lose their textures and layouts.
constexpr std::uint64_t TextKeepFrames = 120;

// Most tiles one tiled image draws (a tiny sprite over a big rectangle).
constexpr int MaxTiles = 4096;

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer) {
    textures_.SetDecoder(&decoder_);
    SDL_RendererInfo info;
    // `info` is read only when the query succeeds; if it fails, the renderer is treated as a
    // hardware one.
    software_ =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0U;
    // The software renderer blends every item on the processor: there the
    // items a frame shares with the last one are kept as pixels.
    if (software_) {
        // On a hardware renderer the pointer stays null, and Render tests it to decide whether any
        // cache work is done.
        frameCache_ = std::make_unique<FrameCache>(renderer);
    }
}

DrawListRenderer::~DrawListRenderer() = default;

void DrawListRenderer::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

// Draws one frame. The counter moves first, so everything used below is stamped with the new
// number. If the output size cannot be read, the frame is left undrawn and the caches stay as they
// were.
void DrawListRenderer::Render(const DrawList& list) {
    ++frame_;
    int outputW = 0;
    int outputH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outputW, &outputH) != 0) {
        return;
    }
    letterbox_ = Letterbox(outputW, outputH);
    viewport_ = letterbox_.Viewport();
    // With no room for the canvas the whole output turns black, and neither items nor caches are
    // touched.
    if (viewport_.w <= 0 || viewport_.h <= 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        return;
    }
    std::size_t first = 0;
    // The result is the number of leading items already on the output. Zero means that nothing has
    // been painted yet, background included, so ClearFrame must run; it may in turn start later
    // than item 0.
    if (frameCache_) {
        first = DrawCachedPrefix(list, outputW, outputH);
    }
    if (first == 0) {
        first = ClearFrame(list, outputW, outputH);
    }
    DrawItems(list, first, list.items.size());
    // DrawItems leaves the viewport or some item's mask as the clip, which would otherwise limit
    // whatever is drawn next.
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The list is remembered after drawing, as the next frame's shared prefix is measured against
    // it.
    if (frameCache_) {
        frameCache_->Remember(list, outputW, outputH);
    }
    // An entry last used in frame 100 survives frame 220, where the difference is 120, and goes in
    // frame 221. This runs after drawing, so the entries this frame used have already been
    // stamped.
    for (auto it = texts_.begin(); it != texts_.end();) {
        it = frame_ - it->second.lastFrame > TextKeepFrames ? texts_.erase(it) : std::next(it);
    }
    for (auto it = layouts_.begin(); it != layouts_.end();) {
        it = frame_ - it->second.lastFrame > TextKeepFrames ? layouts_.erase(it) : std::next(it);
    }
    if (frame_ % TextKeepFrames == 0) {
        textures_.Prune();
    }
}

// Clears what will stay visible and returns the index of the first item worth drawing. If item 6
// is the last one to cover the viewport, items 0 to 5 are left out and 6 is returned.
std::size_t DrawListRenderer::ClearFrame(const DrawList& list, int outputW, int outputH) {
    // Items under the last one that paints the whole viewport opaque cannot
    // show; nor can the background, nor (without bars) the black.
    std::size_t first = 0;
    for (std::size_t i = list.items.size(); i-- > 0;) {
        if (CoversViewport(list.items[i])) {
            first = i;
            break;
        }
    }
    // A `first` of 0 is ambiguous: either item 0 covers the viewport or no item does. Asking about
    // item 0 again tells the two apart.
    const bool covered = first > 0 || (!list.items.empty() && CoversViewport(list.items[0]));
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Bars lie outside the viewport, where DrawItems' clip lets nothing paint. They need the black
    // clear even when an item covers the whole viewport.
    const bool bars =
        viewport_.x > 0 || viewport_.y > 0 || viewport_.w < outputW || viewport_.h < outputH;
    if (bars || !covered) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    if (viewport_.w <= 0 || viewport_.h <= 0 || covered) {
        return first;
    }
    const SDL_Rect viewport = ToSdl(viewport_);
    SDL_SetRenderDrawColor(renderer_, ToByte(list.background.r), ToByte(list.background.g),
                           ToByte(list.background.b), 255);
    SDL_RenderFillRect(renderer_, &viewport);
    return first;
}

// Tells whether everything under the item may be left out of the frame. A wrong yes would leave
// old pixels on screen, while a wrong no only costs some drawing, so doubtful cases answer no.
bool DrawListRenderer::CoversViewport(const DrawItem& item) {
    // Drawn without blending (so its pixels do not depend on what is under
    // it), not turned, not clipped, and over the whole viewport.
    if (item.color.a < 0.999F || item.gradient || item.angle != 0.0F || item.mirrored ||
        item.clip || item.w <= 0.0F || item.h <= 0.0F) {
        return false;
    }
    // Glyphs leave gaps, so a text does not count however large its box is.
    if (item.kind == DrawKind::Text) {
        return false;
    }
    // The rectangle first: a picture that does not cover is not decoded here.
    const PixelRect r = letterbox_.CanvasRectToPixels(item.x, item.y, item.w, item.h);
    if (r.x > viewport_.x || r.y > viewport_.y || r.x + r.w < viewport_.x + viewport_.w ||
        r.y + r.h < viewport_.y + viewport_.h) {
        return false;
    }
    if (item.kind == DrawKind::Image && item.image.png) {
        // The type needs its namespace here, because inside this class the plain name DrawImage
        // finds the member function.
        const platform::DrawImage& im = item.image;
        const bool sliced =
            im.borderLeft > 0 || im.borderRight > 0 || im.borderTop > 0 || im.borderBottom > 0;
        // A picture counts only on the software renderer, and only when one opaque image is
        // stretched over the rectangle. The cheap tests stand before IsOpaque so that it is asked
        // last.
        if (!software_ || im.mode != DrawImageMode::Simple || sliced ||
            !textures_.IsOpaque(im.png)) {
            return false;
        }
    }
    return true;
}

// Puts the leading items that match the last frame on the output from the cache, and returns how
// many. If 30 items match and the cache holds 20, items 20 to 29 are added to it, the cache is
// copied out, and Render goes on from item 30. A return of 0 leaves the whole frame to Render.
std::size_t DrawListRenderer::DrawCachedPrefix(const DrawList& list, int outputW, int outputH) {
    const std::size_t shared = frameCache_->SharedPrefix(list, outputW, outputH);
    // Painted items cannot be taken back out of the cache, so one that holds more than still
    // matches is given up as a whole.
    if (shared < frameCache_->Held()) {
        frameCache_->Invalidate();  // an item it holds has changed
    }
    if (shared == 0) {
        return 0;
    }
    SDL_Texture* cache = frameCache_->Target(outputW, outputH);
    if (cache == nullptr) {
        return 0;
    }
    if (frameCache_->Held() < shared) {
        // The items shared with the last frame go into the cache (after
        // those it holds already).
        SDL_Texture* output = SDL_GetRenderTarget(renderer_);
        if (SDL_SetRenderTarget(renderer_, cache) != 0) {
            return 0;
        }
        std::size_t from = frameCache_->Held();
        if (from == 0) {
            from = std::min(ClearFrame(list, outputW, outputH), shared);
        }
        DrawItems(list, from, shared);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderTarget(renderer_, output);
        frameCache_->SetHeld(shared);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, cache, nullptr, nullptr);
    return shared;
}

// Draws the items from `from` up to, but not including, `to`, in list order, so that later ones
// paint over earlier ones. It relies on the viewport and letterbox that Render has set for this
// frame.
void DrawListRenderer::DrawItems(const DrawList& list, std::size_t from, std::size_t to) {
    const SDL_Rect viewport = ToSdl(viewport_);
    SDL_RenderSetClipRect(renderer_, &viewport);
    // This flag has to match the clip just set. If it were left true or false by an earlier pass,
    // SetClip would misjudge whether the viewport clip needs restoring.
    clipped_ = false;
    const std::vector<bool> hidden = HiddenItems(list, from, to);
    for (std::size_t i = from; i < to; ++i) {
        const DrawItem& item = list.items[i];
        // Items with no rectangle arrive here with the zero width given by PlaceRect and are
        // dropped.
        if (item.color.a <= 0.0F || item.w <= 0.0F || item.h <= 0.0F) {
            continue;
        }
        // `hidden` starts at `from`, not at item 0, hence the offset in the index.
        if (hidden[i - from]) {
            PrepareHidden(item);
            continue;
        }
        // Texts and turned items get past OutOfSight without a test of their mask, so an empty
        // mask is caught here for every kind.
        if (item.clip && (item.clipW <= 0.0F || item.clipH <= 0.0F)) {
            continue;
        }
        if (OutOfSight(item)) {
            continue;
        }
        SetClip(item);
        switch (item.kind) {
            case DrawKind::Fill:
                DrawFill(item);
                break;
            case DrawKind::Image:
                DrawImage(item);
                break;
            case DrawKind::Text:
                DrawTextItem(item);
                break;
        }
    }
}

// Marks the items that lie wholly under a single opaque area painted later. Two covers that hide
// an item only between them are not combined, so such an item is still drawn. Entry 0 of the
// result belongs to item `from`.
std::vector<bool> DrawListRenderer::HiddenItems(const DrawList& list, std::size_t from,
                                                std::size_t to) {
    std::vector<bool> hidden(to - from, false);
    // From the last item back: the largest opaque areas painted after the
    // item at hand (a few suffice: the boards and panels that hide what is
    // under them).
    constexpr std::size_t MaxCovers = 4;
    std::vector<SDL_Rect> covers;
    auto inside = [](const SDL_Rect& a, const SDL_Rect& b) {
        return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
    };
    // The product is taken in 64 bits, as two large sides could overflow an int.
    auto area = [](const SDL_Rect& r) {
        return static_cast<long long>(r.w) * static_cast<long long>(r.h);
    };
    // The index is tested before it is lowered: with from 3 and to 5 the loop visits 4, then 3,
    // and it does not wrap when `from` is 0.
    for (std::size_t i = to; i-- > from;) {
        const DrawItem& item = list.items[i];
        SDL_Rect painted;
        // Texts and turned items have no exact painted rectangle, so they are neither marked as
        // hidden nor used as covers.
        if (item.color.a <= 0.0F || !PaintedArea(item, painted)) {
            continue;
        }
        if (std::any_of(covers.begin(), covers.end(),
                        [&](const SDL_Rect& cover) { return inside(painted, cover); })) {
            // A hidden item is not considered as a cover: whatever it could hide already lies
            // inside the cover that hides it.
            hidden[i - from] = true;
            continue;
        }
        if (!PaintsOpaque(item)) {
            continue;
        }
        if (covers.size() < MaxCovers) {
            covers.push_back(painted);
            continue;
        }
        // With the list full, a new area replaces the smallest one only if it is larger. Covers of
        // 100, 400, 900 and 1600 pixels meeting one of 500 lose the 100.
        auto smallest = std::min_element(
            covers.begin(), covers.end(),
            [&](const SDL_Rect& a, const SDL_Rect& b) { return area(a) < area(b); });
        if (area(*smallest) < area(painted)) {
            *smallest = painted;
        }
    }
    return hidden;
}

// Cuts the item's box to the viewport and, if it has one, to its mask. A mask over x 100 to 300
// and a box over 250 to 350 leave 250 to 300. `shown` has meaning only when the result is true.
// Angle is ignored, so callers sort out turned items first.
bool DrawListRenderer::InSight(const DrawItem& item, SDL_Rect& shown) const {
    const SDL_Rect box = ToSdl(letterbox_.CanvasRectToPixels(item.x, item.y, item.w, item.h));
    SDL_Rect seen = ToSdl(viewport_);
    if (item.clip) {
        const SDL_Rect mask =
            ToSdl(letterbox_.CanvasRectToPixels(item.clipX, item.clipY, item.clipW, item.clipH));
        SDL_Rect both;
        if (SDL_IntersectRect(&seen, &mask, &both) == SDL_FALSE) {
            return false;
        }
        seen = both;
    }
    return SDL_IntersectRect(&box, &seen, &shown) == SDL_TRUE;
}

// False means that the item shows nothing or that its painted area is not a plain rectangle;
// HiddenItems treats both alike.
bool DrawListRenderer::PaintedArea(const DrawItem& item, SDL_Rect& area) const {
    if (item.kind == DrawKind::Text || item.angle != 0.0F || item.w <= 0.0F || item.h <= 0.0F) {
        return false;
    }
    return InSight(item, area);
}

// Unlike CoversViewport this accepts a clipped item, because the area HiddenItems pairs with it
// has already been cut to the mask.
bool DrawListRenderer::PaintsOpaque(const DrawItem& item) {
    // Drawn without blending, unturned, untinted in alpha and unshaded: a
    // plain fill, or a whole opaque picture stretched over its rectangle.
    if (item.color.a < 0.999F || item.gradient || item.angle != 0.0F || item.mirrored) {
        return false;
    }
    // An image without a picture is painted by DrawFill as a plain panel, so it counts as a fill.
    if (item.kind == DrawKind::Fill || (item.kind == DrawKind::Image && !item.image.png)) {
        return true;
    }
    if (item.kind != DrawKind::Image) {
        return false;
    }
    const platform::DrawImage& im = item.image;
    const bool sliced =
        im.borderLeft > 0 || im.borderRight > 0 || im.borderTop > 0 || im.borderBottom > 0;
    return im.mode == DrawImageMode::Simple && !sliced && textures_.IsOpaque(im.png);
}

// Gets the resized copy of a covered picture ready, so that it need not be made in the frame that
// uncovers it. Only plain stretched pictures qualify, as they need one copy of the full drawn
// size, and only ones already decoded, so that a hidden item does not cause a decode.
void DrawListRenderer::PrepareHidden(const DrawItem& item) {
    const platform::DrawImage& im = item.image;
    const bool sliced =
        im.borderLeft > 0 || im.borderRight > 0 || im.borderTop > 0 || im.borderBottom > 0;
    if (item.kind != DrawKind::Image || !im.png || im.mode != DrawImageMode::Simple || sliced ||
        item.mirrored || item.angle != 0.0F || !textures_.Decoded(im.png)) {
        return;
    }
    int texW = 0;
    int texH = 0;
    if (!textures_.Size(im.png, texW, texH)) {
        return;
    }
    SDL_Rect src{0, 0, texW, texH};
    // A source without a size means the whole picture. DrawImage applies the same rule, which
    // keeps the prepared area equal to the one asked for later.
    if (im.srcW > 0 && im.srcH > 0) {
        src = SDL_Rect{im.srcX, im.srcY, im.srcW, im.srcH};
    }
    // The size must be worked out exactly as DrawImage does it, or the prepared copy would not be
    // the one Blit requests.
    const SDL_Rect dst = ToSdl(letterbox_.CanvasRectToPixels(item.x, item.y, item.w, item.h));
    if (DrawsResized(src, dst.w, dst.h)) {
        const int area[4] = {src.x, src.y, src.w, src.h};
        textures_.PrepareScaled(im.png, area, dst.w, dst.h);
    }
}

bool DrawListRenderer::OutOfSight(const DrawItem& item) const {
    // Pictures and fills paint inside their rectangle (turned ones may
    // reach past it); texts may run past their box and are always drawn.
    if (item.kind == DrawKind::Text || item.angle != 0.0F) {
        return false;
    }
    SDL_Rect shown;
    return !InSight(item, shown);
}

// Switches the clip between the viewport and the item's mask. `clipped_` remembers whether a mask
// is in force, so a run of unmasked items makes no SDL calls.
void DrawListRenderer::SetClip(const DrawItem& item) {
    if (!item.clip) {
        if (clipped_) {
            const SDL_Rect viewport = ToSdl(viewport_);
            SDL_RenderSetClipRect(renderer_, &viewport);
            clipped_ = false;
        }
        return;
    }
    const SDL_Rect viewport = ToSdl(viewport_);
    const SDL_Rect mask =
        ToSdl(letterbox_.CanvasRectToPixels(item.clipX, item.clipY, item.clipW, item.clipH));
    SDL_Rect clip;
    // The mask is cut to the viewport first; a mask reaching past it would otherwise let the item
    // paint over the bars.
    if (SDL_IntersectRect(&viewport, &mask, &clip) == SDL_FALSE) {
        // Nothing of the item can show; a one-pixel clip outside the frame.
        clip = SDL_Rect{-1, -1, 0, 0};
    }
    SDL_RenderSetClipRect(renderer_, &clip);
    clipped_ = true;
}

void DrawListRenderer::DrawFill(const DrawItem& item) {
    if (item.angle != 0.0F || item.gradient) {
        // Turned or shaded rectangles: two triangles around its centre.
        const float radians = item.angle * Pi / 180.0F;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        const float cx = item.x + item.w * 0.5F;
        const float cy = item.y + item.h * 0.5F;
        const float hw = item.w * 0.5F;
        const float hh = item.h * 0.5F;
        // Bottom-left, top-left, top-right, bottom-right.
        const float corners[4][2] = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
        const DrawColor top = item.gradient ? Multiply(item.color, item.gradientTop) : item.color;
        const DrawColor bottom =
            item.gradient ? Multiply(item.color, item.gradientBottom) : item.color;
        SDL_Vertex vertices[4];
        for (int i = 0; i < 4; ++i) {
            // The corner is rotated about the centre in canvas units and only then mapped to
            // pixels. For a 100 x 20 rectangle turned by 90 degrees, the corner (50, 10) moves to
            // (-10, 50).
            const float rx = corners[i][0] * c - corners[i][1] * s;
            const float ry = corners[i][0] * s + corners[i][1] * c;
            const FloatPoint p = letterbox_.CanvasToPixel(cx + rx, cy + ry);
            // The shade follows the corner's place before turning, so a gradient turns along with
            // its rectangle.
            const SDL_Color color = ToSdlColor(corners[i][1] > 0.0F ? top : bottom);
            vertices[i] = SDL_Vertex{SDL_FPoint{p.x, p.y}, color, SDL_FPoint{0.0F, 0.0F}};
        }
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, nullptr, vertices, 4, indices, 6);
        return;
    }
    const SDL_Rect rect = ToSdl(letterbox_.CanvasRectToPixels(item.x, item.y, item.w, item.h));
    // At 0.999 the alpha byte already rounds to 255, so turning blending off loses nothing
    // visible. The limit matches the one in PaintsOpaque and CoversViewport, which count on the
    // pixels being replaced.
    SDL_SetRenderDrawBlendMode(renderer_,
                               item.color.a >= 0.999F ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ToByte(item.color.r), ToByte(item.color.g),
                           ToByte(item.color.b), ToByte(item.color.a));
    SDL_RenderFillRect(renderer_, &rect);
}

// Draws one upright piece of a texture into a pixel rectangle. `texW` and `texH` are the size of
// the texture `src` refers to. `gradTop` and `gradBottom` are the edges of the whole item, so the
// pieces of a sliced or tiled picture share one ramp. With `sprite` true the texture may be null
// and is fetched here; with false, as for text, the one given is used.
void DrawListRenderer::Blit(const DrawItem& item, SDL_Texture* texture, const SDL_Rect& src,
                            const Quad& dst, DrawColor color, float gradTop, float gradBottom,
                            int texW, int texH, bool sprite) {
    SDL_Rect from = src;
    bool opaque = false;
    if (sprite && item.image.png) {
        const int w = static_cast<int>(std::lround(dst.x1 - dst.x0));
        const int h = static_cast<int>(std::lround(dst.y1 - dst.y0));
        if (DrawsResized(src, w, h)) {
            const int area[4] = {src.x, src.y, src.w, src.h};
            // When no resized copy is to be had, `texture` and `from` stay as they are and the
            // full-size picture is stretched instead.
            if (SDL_Texture* scaled = textures_.GetScaled(item.image.png, area, w, h)) {
                texture = scaled;
                // The copy holds only the source area, so coordinates start at 0 again, and the
                // texture size changes with it for the gradient's texture coordinates.
                from = SDL_Rect{0, 0, w, h};
                texW = w;
                texH = h;
            }
        }
        opaque = color.a >= 0.999F && !item.gradient && textures_.IsOpaque(item.image.png);
        if (texture == nullptr) {
            texture = textures_.Get(item.image.png);
        }
    }
    if (texture == nullptr) {
        return;
    }
    if (!item.gradient) {
        // Modulation stays on a texture after a draw, and cached textures serve many items, so it
        // is set before each copy.
        SDL_SetTextureColorMod(texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
        SDL_SetTextureAlphaMod(texture, ToByte(color.a));
        if (opaque) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        }
        const SDL_FRect d{dst.x0, dst.y0, dst.x1 - dst.x0, dst.y1 - dst.y0};
        SDL_RenderCopyF(renderer_, texture, &from, &d);
        // Blending has to come back on: the turned and radial paths draw the same cached textures
        // without choosing a blend mode.
        if (opaque) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
        return;
    }
    // The tint travels in the vertex colours here, so the texture's own modulation goes back to
    // neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    // The lower limit of 1 keeps a flat item from dividing by zero. With edges at 100 and 300, a
    // vertex at y 150 gets t = 0.25, and values past either edge are clamped.
    const float span = std::max(1.0F, gradBottom - gradTop);
    auto shade = [&](float y) {
        const float t = std::clamp((y - gradTop) / span, 0.0F, 1.0F);
        return ToSdlColor(Multiply(color, Lerp(item.gradientTop, item.gradientBottom, t)));
    };
    // SDL_RenderGeometry takes texture coordinates as fractions: pixels 64 to 96 of a 256-wide
    // texture become 0.25 to 0.375.
    const float u0 = static_cast<float>(from.x) / static_cast<float>(texW);
    const float v0 = static_cast<float>(from.y) / static_cast<float>(texH);
    const float u1 = static_cast<float>(from.x + from.w) / static_cast<float>(texW);
    const float v1 = static_cast<float>(from.y + from.h) / static_cast<float>(texH);
    const SDL_Vertex vertices[4] = {
        {SDL_FPoint{dst.x0, dst.y0}, shade(dst.y0), SDL_FPoint{u0, v0}},
        {SDL_FPoint{dst.x1, dst.y0}, shade(dst.y0), SDL_FPoint{u1, v0}},
        {SDL_FPoint{dst.x1, dst.y1}, shade(dst.y1), SDL_FPoint{u1, v1}},
        {SDL_FPoint{dst.x0, dst.y1}, shade(dst.y1), SDL_FPoint{u0, v1}},
    };
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, vertices, 4, indices, 6);
}

// Decides whether a sprite is drawn from a resized copy. For a 100 x 100 source, 50 x 50 says yes
// on both kinds of renderer; 200 x 50 says yes only in software, because one side grows. Empty
// sizes are refused, so no copy without pixels is requested.
bool DrawListRenderer::DrawsResized(const SDL_Rect& src, int w, int h) const {
    if (w <= 0 || h <= 0 || (w == src.w && h == src.h)) {
        return false;
    }
    // The software renderer scales nearest-neighbour and slowly: a sprite at
    // any other size is drawn from a copy resized once, with an area
    // average, at the size it shows. A hardware renderer scales up well by
    // itself; shown smaller, the copy at the drawn size is what it uploads,
    // not the whole picture (or atlas page) at full size.
    return software_ || (w <= src.w && h <= src.h);
}

// Picks the drawing method from the item's turn, mode and borders. The order matters: turned or
// mirrored pictures leave before the mode is looked at, so their fill and tiling are not applied.
void DrawListRenderer::DrawImage(const DrawItem& item) {
    if (!item.image.png) {
        // An image with no sprite draws its colour, as a plain panel.
        DrawFill(item);
        return;
    }
    // The picture's full-size texture is made only where it is drawn
    // (Blit asks for it): a sprite drawn at another size (on a hardware
    // renderer: smaller) is copied from a resized copy, and a big picture
    // shown at half its pixels never needs its full-size one.
    SDL_Texture* texture = nullptr;
    int texW = 0;
    int texH = 0;
    if (!textures_.Size(item.image.png, texW, texH)) {
        return;
    }
    SDL_Rect src{0, 0, texW, texH};
    if (item.image.srcW > 0 && item.image.srcH > 0) {
        src = SDL_Rect{item.image.srcX, item.image.srcY, item.image.srcW, item.image.srcH};
    }
    const SDL_Rect dst = ToSdl(letterbox_.CanvasRectToPixels(item.x, item.y, item.w, item.h));
    const platform::DrawImage& im = item.image;
    if (item.angle != 0.0F || item.mirrored) {
        // Turned or mirrored images are drawn whole, without slicing, from a
        // copy at the size they show where one serves (as Blit does).
        SDL_Rect from = src;
        if (DrawsResized(src, dst.w, dst.h)) {
            const int area[4] = {src.x, src.y, src.w, src.h};
            texture = textures_.GetScaled(item.image.png, area, dst.w, dst.h);
            from = SDL_Rect{0, 0, dst.w, dst.h};
        }
        // Reached with no resize wanted or no copy available. `from` has to go back to the source
        // area, since it may already describe the copy.
        if (texture == nullptr) {
            texture = textures_.Get(item.image.png);
            from = src;
        }
        if (texture == nullptr) {
            return;
        }
        SDL_SetTextureColorMod(texture, ToByte(item.color.r), ToByte(item.color.g),
                               ToByte(item.color.b));
        SDL_SetTextureAlphaMod(texture, ToByte(item.color.a));
        // The item's angle grows counter-clockwise on a y-up canvas while SDL turns clockwise,
        // hence the minus sign. The null centre means the middle of `dst`.
        SDL_RenderCopyEx(renderer_, texture, &from, &dst, -static_cast<double>(item.angle), nullptr,
                         item.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        return;
    }
    // DrawRadial builds its own triangles and does not go through Blit, so it needs the full-size
    // texture now. The other modes may pass a null texture on.
    if (im.mode == DrawImageMode::FillRadial) {
        texture = textures_.Get(item.image.png);
        if (texture == nullptr) {
            return;
        }
    }
    switch (im.mode) {
        case DrawImageMode::Tiled:
            DrawTiled(item, texture, src, dst);
            return;
        case DrawImageMode::FillHorizontal:
        case DrawImageMode::FillVertical:
            // With borders the ends must keep their shape, so the filled share is cut by a clip;
            // without them the source itself can be cropped.
            if (im.borderLeft > 0 || im.borderRight > 0 || im.borderTop > 0 ||
                im.borderBottom > 0) {
                DrawSlicedFill(item, texture, src, dst);
            } else {
                DrawFilled(item, texture, src, dst, texW, texH);
            }
            return;
        case DrawImageMode::FillRadial:
            DrawRadial(item, texture, src, dst, texW, texH);
            return;
        case DrawImageMode::Simple:
            break;
    }
    const bool sliced =
        im.borderLeft > 0 || im.borderRight > 0 || im.borderTop > 0 || im.borderBottom > 0;
    if (!sliced) {
        const Quad q{static_cast<float>(dst.x), static_cast<float>(dst.y),
                     static_cast<float>(dst.x + dst.w), static_cast<float>(dst.y + dst.h)};
        Blit(item, texture, src, q, item.color, q.y0, q.y1, texW, texH, true);
        return;
    }
    DrawSliced(item, texture, src, dst);
}

void DrawListRenderer::DrawSliced(const DrawItem& item, SDL_Texture* texture, const SDL_Rect& src,
                                  const SDL_Rect& dst) {
    // Nine slices: corners keep their size (pixelsPerUnit texture pixels per
    // canvas unit, shrunk when the rectangle is smaller), edges stretch one
    // way, the centre both ways.
    const platform::DrawImage& im = item.image;
    int texW = 0;
    int texH = 0;
    textures_.Size(item.image.png, texW, texH);
    // Boundaries run from the top down, as picture rows do. A source at x 10, 64 wide, with
    // borders of 8 gives columns at 10, 18, 66 and 74.
    const int srcCols[4] = {src.x, src.x + im.borderLeft, src.x + src.w - im.borderRight,
                            src.x + src.w};
    const int srcRows[4] = {src.y, src.y + im.borderTop, src.y + src.h - im.borderBottom,
                            src.y + src.h};
    // The lower limit avoids dividing by zero. At a letterbox scale of 1.5 and 2 pixels per unit,
    // a border of 16 texture pixels is drawn 12 pixels wide.
    const float scale = letterbox_.Scale() / std::max(0.01F, im.pixelsPerUnit);
    float left = static_cast<float>(im.borderLeft) * scale;
    float right = static_cast<float>(im.borderRight) * scale;
    float top = static_cast<float>(im.borderTop) * scale;
    float bottom = static_cast<float>(im.borderBottom) * scale;
    // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 and 20. They keep their
    // proportion, and nothing is left for the centre column.
    if (left + right > static_cast<float>(dst.w) && left + right > 0.0F) {
        const float k = static_cast<float>(dst.w) / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > static_cast<float>(dst.h) && top + bottom > 0.0F) {
        const float k = static_cast<float>(dst.h) / (top + bottom);
        top *= k;
        bottom *= k;
    }
    const float dstCols[4] = {static_cast<float>(dst.x), static_cast<float>(dst.x) + left,
                              static_cast<float>(dst.x + dst.w) - right,
                              static_cast<float>(dst.x + dst.w)};
    const float dstRows[4] = {static_cast<float>(dst.y), static_cast<float>(dst.y) + top,
                              static_cast<float>(dst.y + dst.h) - bottom,
                              static_cast<float>(dst.y + dst.h)};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect s{srcCols[col], srcRows[row], srcCols[col + 1] - srcCols[col],
                             srcRows[row + 1] - srcRows[row]};
            // Neighbouring pieces round the same boundary value, so they meet without a gap or an
            // overlap.
            const Quad d{std::round(dstCols[col]), std::round(dstRows[row]),
                         std::round(dstCols[col + 1]), std::round(dstRows[row + 1])};
            // Empty pieces are skipped: missing borders, a centre squeezed out above, or borders
            // that together exceed the sprite and make the source width negative.
            if (s.w > 0 && s.h > 0 && d.x1 > d.x0 && d.y1 > d.y0) {
                Blit(item, texture, s, d, item.color, dstRows[0], dstRows[3], texW, texH, true);
            }
        }
    }
}

void DrawListRenderer::DrawSlicedFill(const DrawItem& item, SDL_Texture* texture,
                                      const SDL_Rect& src, const SDL_Rect& dst) {
    // A sliced sprite filled part way keeps its ends: the whole slice is
    // drawn through a clip rectangle over the filled share.
    const float amount = std::clamp(item.image.fillAmount, 0.0F, 1.0F);
    if (amount <= 0.0F) {
        return;
    }
    // With a width of 200 and an amount of 0.25 the share is 50 pixels wide; origin 1 moves it to
    // the right end, 150 pixels in. For a vertical fill origin 1 keeps it at the top, and other
    // values put it at the bottom.
    SDL_Rect share = dst;
    if (item.image.mode == DrawImageMode::FillHorizontal) {
        share.w = static_cast<int>(std::lround(static_cast<float>(dst.w) * amount));
        if (item.image.fillOrigin == 1) {
            share.x = dst.x + dst.w - share.w;
        }
    } else {
        share.h = static_cast<int>(std::lround(static_cast<float>(dst.h) * amount));
        if (item.image.fillOrigin != 1) {
            share.y = dst.y + dst.h - share.h;
        }
    }
    SDL_Rect previous;
    // The clip in force is noted and intersected, so an item's mask still holds. Restoring it
    // afterwards keeps `clipped_` true to the renderer. This needs a clip to be set already, as
    // DrawItems does, because SDL reports an empty rectangle when there is none.
    SDL_RenderGetClipRect(renderer_, &previous);
    SDL_Rect clip;
    if (SDL_IntersectRect(&previous, &share, &clip) == SDL_FALSE) {
        return;
    }
    SDL_RenderSetClipRect(renderer_, &clip);
    DrawSliced(item, texture, src, dst);
    SDL_RenderSetClipRect(renderer_, &previous);
}

void DrawListRenderer::DrawTiled(const DrawItem& item, SDL_Texture* texture, const SDL_Rect& src,
                                 const SDL_Rect& dst) {
    int texW = 0;
    int texH = 0;
    textures_.Size(item.image.png, texW, texH);
    const float scale = letterbox_.Scale() / std::max(0.01F, item.image.pixelsPerUnit);
    // A tile is at least one pixel each way, which keeps the divisions below from using zero.
    const float tileW = std::max(1.0F, static_cast<float>(src.w) * scale);
    const float tileH = std::max(1.0F, static_cast<float>(src.h) * scale);
    // Rounding up counts the cut tile at the end: a width of 250 with tiles of 100 gives 3
    // columns, the last one 50 wide.
    const int cols = static_cast<int>(std::ceil(static_cast<float>(dst.w) / tileW));
    const int rows = static_cast<int>(std::ceil(static_cast<float>(dst.h) / tileH));
    // Past the limit the sprite is stretched once over the rectangle instead of being repeated.
    if (cols * rows > MaxTiles) {
        const Quad q{static_cast<float>(dst.x), static_cast<float>(dst.y),
                     static_cast<float>(dst.x + dst.w), static_cast<float>(dst.y + dst.h)};
        Blit(item, texture, src, q, item.color, q.y0, q.y1, texW, texH, true);
        return;
    }
    // Tiles start at the bottom-left corner, as the canvas's y axis does;
    // the last row and column show the part of the sprite that fits.
    const float right = static_cast<float>(dst.x + dst.w);
    const float top = static_cast<float>(dst.y);
    for (int r = 0; r < rows; ++r) {
        // Row 0 stands on the bottom edge and pixel y grows downwards, so each row is subtracted.
        // The last row is cut at the top edge.
        const float y1 = static_cast<float>(dst.y + dst.h) - static_cast<float>(r) * tileH;
        const float y0 = std::max(top, y1 - tileH);
        // The source shrinks in the same proportion as the tile: 30 of 60 drawn pixels take 20 of
        // 40 source rows, so a cut tile is not squashed.
        const int srcH =
            static_cast<int>(std::lround((y1 - y0) / tileH * static_cast<float>(src.h)));
        for (int c = 0; c < cols; ++c) {
            const float x0 = static_cast<float>(dst.x) + static_cast<float>(c) * tileW;
            const float x1 = std::min(right, x0 + tileW);
            const int srcW =
                static_cast<int>(std::lround((x1 - x0) / tileW * static_cast<float>(src.w)));
            // A thin leftover strip can round to no source pixels at all.
            if (srcW <= 0 || srcH <= 0) {
                continue;
            }
            // A cut row keeps the sprite's bottom rows, so the source starts lower down; a cut
            // column keeps the left ones and needs no shift.
            const SDL_Rect s{src.x, src.y + src.h - srcH, srcW, srcH};
            Blit(item, texture, s, Quad{x0, y0, x1, y1}, item.color, top,
                 static_cast<float>(dst.y + dst.h), texW, texH, true);
        }
    }
}

// Crops the source and the target by the same share, so a part-filled picture is cut and not
// squeezed. With a target 200 wide, a source 80 wide, an amount of 0.3 and origin 1, the last 60
// pixels show the last 24 source columns.
void DrawListRenderer::DrawFilled(const DrawItem& item, SDL_Texture* texture, const SDL_Rect& src,
                                  const SDL_Rect& dst, int texW, int texH) {
    const float amount = std::clamp(item.image.fillAmount, 0.0F, 1.0F);
    if (amount <= 0.0F) {
        return;
    }
    Quad q{static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.x + dst.w),
           static_cast<float>(dst.y + dst.h)};
    // The full rectangle is kept for the gradient, so its colours do not slide as the fill
    // changes.
    const Quad whole = q;
    SDL_Rect s = src;
    if (item.image.mode == DrawImageMode::FillHorizontal) {
        const float w = static_cast<float>(dst.w) * amount;
        // At least one source column remains, so a very small amount does not give an empty
        // source.
        const int sw =
            std::max(1, static_cast<int>(std::lround(static_cast<float>(src.w) * amount)));
        if (item.image.fillOrigin == 1) {
            q.x0 = q.x1 - w;
            s.x = src.x + src.w - sw;
        } else {
            q.x1 = q.x0 + w;
        }
        s.w = sw;
    } else {
        const float h = static_cast<float>(dst.h) * amount;
        const int sh =
            std::max(1, static_cast<int>(std::lround(static_cast<float>(src.h) * amount)));
        if (item.image.fillOrigin == 1) {
            // From the top edge down.
            q.y1 = q.y0 + h;
        } else {
            q.y0 = q.y1 - h;
            s.y = src.y + src.h - sh;
        }
        s.h = sh;
    }
    Blit(item, texture, s, q, item.color, whole.y0, whole.y1, texW, texH, true);
}

// Draws the filled sector as a fan of triangles: the centre, then points on the rectangle's
// outline from the start angle to the end of the sweep. The texture must not be null, which
// DrawImage checks beforehand.
void DrawListRenderer::DrawRadial(const DrawItem& item, SDL_Texture* texture, const SDL_Rect& src,
                                  const SDL_Rect& dst, int texW, int texH) {
    const float amount = std::clamp(item.image.fillAmount, 0.0F, 1.0F);
    if (amount <= 0.0F) {
        return;
    }
    const float x0 = static_cast<float>(dst.x);
    const float y0 = static_cast<float>(dst.y);
    const float w = static_cast<float>(dst.w);
    const float h = static_cast<float>(dst.h);
    const float cx = x0 + w * 0.5F;
    const float cy = y0 + h * 0.5F;
    // Angles in screen space (y down), 0 pointing right, growing clockwise.
    static constexpr float originAngle[4] = {90.0F, 0.0F, 270.0F, 180.0F};
    const float start = originAngle[std::clamp(item.image.fillOrigin, 0, 3)];
    const float sweep = 360.0F * amount * (item.image.fillClockwise ? 1.0F : -1.0F);
    // The point where the ray at `degrees` leaves the rectangle.
    auto edgePoint = [&](float degrees) {
        const float r = degrees * Pi / 180.0F;
        const float dx = std::cos(r);
        const float dy = std::sin(r);
        // The distance along the ray to the vertical and to the horizontal sides; the nearer one
        // is where it leaves. A ray parallel to a side gets a huge distance, so the other wins. In
        // a 200 x 100 rectangle, 0 degrees gives 100.
        const float tx = std::fabs(dx) > 1e-6F ? (w * 0.5F) / std::fabs(dx) : 1e9F;
        const float ty = std::fabs(dy) > 1e-6F ? (h * 0.5F) / std::fabs(dy) : 1e9F;
        const float t = std::min(tx, ty);
        return SDL_FPoint{cx + dx * t, cy + dy * t};
    };
    std::vector<float> angles{start};
    // The rectangle's corners inside the sweep keep the outline exact.
    const float cornerAngle = std::atan2(h, w) * 180.0F / Pi;
    const float corners[4] = {cornerAngle, 180.0F - cornerAngle, 180.0F + cornerAngle,
                              360.0F - cornerAngle};
    std::vector<float> inside;
    for (float corner : corners) {
        // `d` is how far the sweep travels from its start to reach the corner, brought into
        // 0..360. Starting at 270 clockwise in a square, the corner at 45 gives -225, then 135. A
        // half sweep of 180 includes it.
        float d = sweep >= 0.0F ? corner - start : start - corner;
        while (d < 0.0F) {
            d += 360.0F;
        }
        while (d >= 360.0F) {
            d -= 360.0F;
        }
        // Corners exactly at either end are left out, because those points are added anyway.
        if (d > 0.0F && d < std::fabs(sweep)) {
            inside.push_back(d);
        }
    }
    // The fan needs its outline in sweep order, while the corners were tested in order of angle.
    std::sort(inside.begin(), inside.end());
    for (float d : inside) {
        angles.push_back(sweep >= 0.0F ? start + d : start - d);
    }
    // For a full sweep this point falls on the start again and closes the fan.
    angles.push_back(start + sweep);
    const float u0 = static_cast<float>(src.x) / static_cast<float>(texW);
    const float v0 = static_cast<float>(src.y) / static_cast<float>(texH);
    const float du = static_cast<float>(src.w) / static_cast<float>(texW);
    const float dv = static_cast<float>(src.h) / static_cast<float>(texH);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    auto vertex = [&](SDL_FPoint p) {
        const float tx = (p.x - x0) / w;
        const float ty = (p.y - y0) / h;
        DrawColor color = item.color;
        if (item.gradient) {
            color = Multiply(color, Lerp(item.gradientTop, item.gradientBottom, ty));
        }
        return SDL_Vertex{p, ToSdlColor(color), SDL_FPoint{u0 + du * tx, v0 + dv * ty}};
    };
    std::vector<SDL_Vertex> vertices{vertex(SDL_FPoint{cx, cy})};
    for (float a : angles) {
        vertices.push_back(vertex(edgePoint(a)));
    }
    std::vector<int> indices;
    // Each pair of neighbouring outline points forms a triangle with the centre, vertex 0. A
    // start, two corners and an end make three triangles.
    for (std::size_t i = 1; i + 1 < vertices.size(); ++i) {
        indices.push_back(0);
        indices.push_back(static_cast<int>(i));
        indices.push_back(static_cast<int>(i + 1));
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

// Returns the laid-out text, computing it only when the key is new. Colour, reveal and caret are
// not in the key, so a text that is being revealed keeps one layout. The reference points into
// `layouts_`, which Render thins out after drawing, so it must not be held beyond the frame.
const TextLayoutResult& DrawListRenderer::Layout(const DrawItem& item, int boxW, int boxH) {
    const DrawText& t = item.text;
    std::string key;
    key.reserve(t.text.size() + t.family.size() + t.file.size() + 64);
    key += t.text;
    // The separator keeps neighbouring strings apart: "ab" with "c" must not make the same key as
    // "a" with "bc".
    key += '\x1f';
    key += t.family;
    key += '\x1f';
    key += t.file;
    key += '\x1f';
    // Line spacing goes in as thousandths, so 1.25 becomes 1250 and differences too small to
    // matter share a layout.
    for (const int v : {t.size, t.bold ? 1 : 0, t.italic ? 1 : 0, static_cast<int>(t.alignH),
                        static_cast<int>(t.alignV), t.wrap ? 1 : 0, t.rich ? 1 : 0,
                        static_cast<int>(std::lround(t.lineSpacing * 1000.0F)), t.bestFit ? 1 : 0,
                        t.minSize, t.maxSize, boxW, boxH}) {
        key += std::to_string(v);
        key += ',';
    }
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        LayoutEntry entry;
        entry.layout = LayoutText(t, boxW, boxH, letterbox_.Scale(), fonts_);
        it = layouts_.emplace(std::move(key), std::move(entry)).first;
    }
    it->second.lastFrame = frame_;
    return it->second.layout;
}

// Returns the cached texture for a run's text and style, or null if it cannot be made. Glyphs are
// rendered white and tinted when drawn, so one texture serves every colour and fade.
DrawListRenderer::TextEntry* DrawListRenderer::RunTexture(const DrawItem& item, const TextRun& run,
                                                          const std::string& text) {
    // Bold and italic are separate bits, so both together give 3.
    const int style = (run.bold ? 1 : 0) | (run.italic ? 2 : 0);
    const TextKey key{text, item.text.family + '\n' + item.text.file, run.pixelSize, style, 0};
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastFrame = frame_;
        // A failed run keeps an entry without a texture. While the text stays in use it is neither
        // tried nor logged again each frame.
        return it->second.texture ? &it->second : nullptr;
    }
    TextEntry entry;
    entry.lastFrame = frame_;
    TTF_Font* font = fonts_.Get(item.text.family, item.text.file, run.pixelSize);
    if (font != nullptr) {
        // The font lookup takes no style, so the style is set before each rendering; otherwise the
        // one from an earlier run could remain.
        TTF_SetFontStyle(font,
                         (run.bold ? TTF_STYLE_BOLD : 0) | (run.italic ? TTF_STYLE_ITALIC : 0));
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), white);
        if (surface == nullptr) {
            Log::Error(std::string("Cannot draw text: ") + TTF_GetError());
        } else {
            entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
            // The size is taken from the surface before it is freed, and is what DrawTextItem uses
            // for placing the run.
            entry.width = surface->w;
            entry.height = surface->h;
            SDL_FreeSurface(surface);
            if (entry.texture) {
                SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
            }
        }
    }
    auto [inserted, ok] = texts_.emplace(key, std::move(entry));
    (void)ok;
    return inserted->second.texture ? &inserted->second : nullptr;
}

void DrawListRenderer::DrawTextItem(const DrawItem& item) {
    const PixelRect box = letterbox_.CanvasRectToPixels(item.x, item.y, item.w, item.h);
    // The layout gets a box of at least one pixel each way, even when the item's size rounds to
    // none.
    const TextLayoutResult& layout = Layout(item, std::max(box.w, 1), std::max(box.h, 1));
    const bool turned = item.angle != 0.0F || item.mirrored;
    const float reveal = item.text.reveal;
    // A negative reveal shows everything. Otherwise the whole part counts full characters and the
    // rest is the next one's opacity: 3.4 shows three and draws the fourth at 0.4.
    const int whole = reveal < 0.0F ? layout.totalChars : static_cast<int>(std::floor(reveal));
    const float partial = reveal < 0.0F ? 0.0F : reveal - static_cast<float>(whole);
    const float gradTop = static_cast<float>(box.y);
    const float gradBottom = static_cast<float>(box.y + box.h);

    auto draw = [&](const TextRun& run, const std::string& text, int dx, float alpha) {
        TextEntry* entry = RunTexture(item, run, text);
        if (entry == nullptr) {
            return;
        }
        SDL_Texture* texture = entry->texture.get();
        DrawColor color = item.color;
        // A run's own colour replaces the item's, but the alphas multiply, so coloured words still
        // fade with the rest of the text.
        if (run.color) {
            color = DrawColor{run.color->r, run.color->g, run.color->b, run.color->a * color.a};
        }
        color.a *= alpha;
        const int x = box.x + run.x + dx;
        const int y = box.y + run.y;
        if (turned) {
            SDL_SetTextureColorMod(texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
            SDL_SetTextureAlphaMod(texture, ToByte(color.a));
            const SDL_Rect dst{x, y, entry->width, entry->height};
            // Turn about the centre of the text's rectangle, not of the glyphs.
            const SDL_Point centre{box.x + box.w / 2 - x, box.y + box.h / 2 - y};
            SDL_RenderCopyEx(renderer_, texture, nullptr, &dst, -static_cast<double>(item.angle),
                             &centre, item.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
            return;
        }
        const SDL_Rect src{0, 0, entry->width, entry->height};
        const Quad q{static_cast<float>(x), static_cast<float>(y),
                     static_cast<float>(x + entry->width), static_cast<float>(y + entry->height)};
        // The gradient spans the text's whole box, so it runs across the lines instead of starting
        // again on each.
        Blit(item, texture, src, q, color, gradTop, gradBottom, entry->width, entry->height, false);
    };

    for (const TextRun& run : layout.runs) {
        // A run that begins exactly at `whole` stays in, as its first character may be the one
        // fading in.
        if (run.text.empty() || run.firstChar > whole) {
            continue;
        }
        const int end = run.firstChar + run.charCount;
        if (end <= whole) {
            draw(run, run.text, 0, 1.0F);
            continue;
        }
        // The reveal ends inside this run: its shown part, then the next
        // character fading in.
        const int shown = whole - run.firstChar;
        // Characters are turned into byte offsets before cutting, because one UTF-8 character can
        // take several bytes.
        const std::size_t cut = CodePointOffset(run.text, shown);
        const std::string head = run.text.substr(0, cut);
        if (!head.empty()) {
            draw(run, head, 0, 1.0F);
        }
        if (partial > 0.0F) {
            const std::size_t next = CodePointOffset(run.text, shown + 1);
            // The fading character is a separate texture, so it is moved right by the measured
            // width of the part before it.
            const int dx =
                head.empty() ? 0
                             : MeasureRunText(run, item.text.family, item.text.file, head, fonts_);
            draw(run, run.text.substr(cut, next - cut), dx, partial);
        }
    }

    // The starting position is used when no run contains the caret, as in an empty text. No caret
    // is drawn on turned or mirrored text.
    if (item.text.caret >= 0 && !turned) {
        int x = box.x + layout.emptyCaretX;
        int y = box.y + layout.emptyCaretY;
        int h = layout.emptyLineHeight;
        // A caret past the end is drawn after the last character.
        const int caret = std::min(item.text.caret, layout.totalChars);
        for (const TextRun& run : layout.runs) {
            if (caret < run.firstChar || caret > run.firstChar + run.charCount) {
                continue;
            }
            const std::string head =
                run.text.substr(0, CodePointOffset(run.text, caret - run.firstChar));
            x = box.x + run.x +
                (head.empty()
                     ? 0
                     : MeasureRunText(run, item.text.family, item.text.file, head, fonts_));
            y = box.y + run.lineTop;
            h = run.lineHeight;
            // At a boundary two runs match. With runs over 0 to 5 and 5 to 9, caret 5 is first
            // placed at the end of the first, then moved to the start of the second. If no run
            // follows, the end position stands.
            if (caret < run.firstChar + run.charCount) {
                break;
            }
        }
        // Two canvas units wide but at least two pixels: a scale of 0.5 would give 1 and is raised
        // to 2. The bar leaves a tenth of the line free above and below, so a 40-pixel line gets
        // 32 pixels.
        const int width = std::max(2, static_cast<int>(std::lround(2.0F * letterbox_.Scale())));
        const SDL_Rect bar{x, y + h / 10, width, h - h / 5};
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, ToByte(item.color.r), ToByte(item.color.g),
                               ToByte(item.color.b), ToByte(item.color.a));
        SDL_RenderFillRect(renderer_, &bar);
    }
}

}  // namespace qipan::platform
