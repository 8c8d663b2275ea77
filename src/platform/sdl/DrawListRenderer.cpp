#include "platform/sdl/DrawListRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/log/Logger.h"

namespace qipan::platform {
namespace {

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F));
}

SDL_Rect ToSdl(const PixelRect& r) {
    return SDL_Rect{r.x, r.y, r.w, r.h};
}

// Texts unused for this many frames lose their textures.
constexpr std::uint64_t TextKeepFrames = 120;

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer) {}

DrawListRenderer::~DrawListRenderer() = default;

void DrawListRenderer::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void DrawListRenderer::Render(const DrawList& list) {
    ++frame_;
    int outputW = 0;
    int outputH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outputW, &outputH) != 0) {
        return;
    }
    letterbox_ = Letterbox(outputW, outputH);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect viewport = ToSdl(letterbox_.Viewport());
    if (viewport.w <= 0 || viewport.h <= 0) {
        return;
    }
    SDL_SetRenderDrawColor(renderer_, ToByte(list.background.r), ToByte(list.background.g),
                           ToByte(list.background.b), 255);
    SDL_RenderFillRect(renderer_, &viewport);
    SDL_RenderSetClipRect(renderer_, &viewport);
    for (const DrawItem& item : list.items) {
        if (item.color.a <= 0.0F || item.w <= 0.0F || item.h <= 0.0F) {
            continue;
        }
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
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastFrame > TextKeepFrames) {
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    if (frame_ % TextKeepFrames == 0) {
        textures_.Prune();
    }
}

void DrawListRenderer::DrawFill(const DrawItem& item) {
    if (item.angle != 0.0F) {
        // A turned rectangle: two triangles around its centre.
        const SDL_Color color{ToByte(item.color.r), ToByte(item.color.g), ToByte(item.color.b),
                              ToByte(item.color.a)};
        const float radians = item.angle * 3.14159265F / 180.0F;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        const float cx = item.x + item.w * 0.5F;
        const float cy = item.y + item.h * 0.5F;
        const float hw = item.w * 0.5F;
        const float hh = item.h * 0.5F;
        const float corners[4][2] = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
        SDL_Vertex vertices[4];
        for (int i = 0; i < 4; ++i) {
            const float rx = corners[i][0] * c - corners[i][1] * s;
            const float ry = corners[i][0] * s + corners[i][1] * c;
            const FloatPoint p = letterbox_.CanvasToPixel(cx + rx, cy + ry);
            vertices[i] = SDL_Vertex{SDL_FPoint{p.x, p.y}, color, SDL_FPoint{0.0F, 0.0F}};
        }
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, nullptr, vertices, 4, indices, 6);
        return;
    }
    const SDL_Rect rect = ToSdl(letterbox_.CanvasRectToPixels(item.x, item.y, item.w, item.h));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ToByte(item.color.r), ToByte(item.color.g),
                           ToByte(item.color.b), ToByte(item.color.a));
    SDL_RenderFillRect(renderer_, &rect);
}

void DrawListRenderer::DrawImage(const DrawItem& item) {
    if (!item.image.png) {
        // An image with no sprite draws its colour, as a plain panel.
        DrawFill(item);
        return;
    }
    SDL_Texture* texture = textures_.Get(item.image.png);
    if (texture == nullptr) {
        return;
    }
    int texW = 0;
    int texH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
    SDL_Rect src{0, 0, texW, texH};
    if (item.image.srcW > 0 && item.image.srcH > 0) {
        src = SDL_Rect{item.image.srcX, item.image.srcY, item.image.srcW, item.image.srcH};
    }
    SDL_SetTextureColorMod(texture, ToByte(item.color.r), ToByte(item.color.g),
                           ToByte(item.color.b));
    SDL_SetTextureAlphaMod(texture, ToByte(item.color.a));
    const SDL_Rect dst = ToSdl(letterbox_.CanvasRectToPixels(item.x, item.y, item.w, item.h));
    const platform::DrawImage& im = item.image;
    const bool sliced =
        im.borderLeft > 0 || im.borderRight > 0 || im.borderTop > 0 || im.borderBottom > 0;
    if (item.angle != 0.0F || item.mirrored) {
        // Turned or mirrored images are drawn whole, without slicing.
        SDL_RenderCopyEx(renderer_, texture, &src, &dst, -static_cast<double>(item.angle), nullptr,
                         item.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        return;
    }
    if (!sliced) {
        SDL_RenderCopy(renderer_, texture, &src, &dst);
        return;
    }
    // Nine slices: corners keep their size (one texture pixel per canvas
    // unit, shrunk when the rectangle is smaller), edges stretch one way,
    // the centre both ways.
    const int srcCols[4] = {src.x, src.x + im.borderLeft, src.x + src.w - im.borderRight,
                            src.x + src.w};
    const int srcRows[4] = {src.y, src.y + im.borderTop, src.y + src.h - im.borderBottom,
                            src.y + src.h};
    const float scale = letterbox_.Scale();
    float left = static_cast<float>(im.borderLeft) * scale;
    float right = static_cast<float>(im.borderRight) * scale;
    float top = static_cast<float>(im.borderTop) * scale;
    float bottom = static_cast<float>(im.borderBottom) * scale;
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
    const int dstCols[4] = {dst.x, dst.x + static_cast<int>(std::lround(left)),
                            dst.x + dst.w - static_cast<int>(std::lround(right)), dst.x + dst.w};
    const int dstRows[4] = {dst.y, dst.y + static_cast<int>(std::lround(top)),
                            dst.y + dst.h - static_cast<int>(std::lround(bottom)), dst.y + dst.h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect s{srcCols[col], srcRows[row], srcCols[col + 1] - srcCols[col],
                             srcRows[row + 1] - srcRows[row]};
            const SDL_Rect d{dstCols[col], dstRows[row], dstCols[col + 1] - dstCols[col],
                             dstRows[row + 1] - dstRows[row]};
            if (s.w > 0 && s.h > 0 && d.w > 0 && d.h > 0) {
                SDL_RenderCopy(renderer_, texture, &s, &d);
            }
        }
    }
}

DrawListRenderer::TextEntry* DrawListRenderer::TextTexture(const DrawItem& item, int pixelSize,
                                                           int wrapWidth) {
    const int style = (item.text.bold ? 1 : 0) | (item.text.italic ? 2 : 0);
    const TextKey key{item.text.text, item.text.family + '\n' + item.text.file, pixelSize, style,
                      wrapWidth * 4 + static_cast<int>(item.text.alignH)};
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastFrame = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    TextEntry entry;
    entry.lastFrame = frame_;
    TTF_Font* font = fonts_.Get(item.text.family, item.text.file, pixelSize);
    if (font != nullptr) {
        TTF_SetFontStyle(font, (item.text.bold ? TTF_STYLE_BOLD : 0) |
                                   (item.text.italic ? TTF_STYLE_ITALIC : 0));
        const int lineAlign = item.text.alignH == TextAlignH::Center  ? TTF_WRAPPED_ALIGN_CENTER
                              : item.text.alignH == TextAlignH::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                      : TTF_WRAPPED_ALIGN_LEFT;
        TTF_SetFontWrappedAlign(font, lineAlign);
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* surface =
            wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, item.text.text.c_str(), white,
                                                           static_cast<Uint32>(wrapWidth))
                          : TTF_RenderUTF8_Blended(font, item.text.text.c_str(), white);
        if (surface == nullptr) {
            Log::Error(std::string("Cannot draw text: ") + TTF_GetError());
        } else {
            entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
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
    if (item.text.text.empty()) {
        return;
    }
    const PixelRect box = letterbox_.CanvasRectToPixels(item.x, item.y, item.w, item.h);
    const int pixelSize = std::max(
        1, static_cast<int>(std::lround(static_cast<float>(item.text.size) * letterbox_.Scale())));
    const int wrapWidth = item.text.wrap ? std::max(box.w, 1) : 0;
    TextEntry* entry = TextTexture(item, pixelSize, wrapWidth);
    if (entry == nullptr) {
        return;
    }
    int x = box.x;
    int y = box.y;
    switch (item.text.alignH) {
        case TextAlignH::Left:
            break;
        case TextAlignH::Center:
            x += (box.w - entry->width) / 2;
            break;
        case TextAlignH::Right:
            x += box.w - entry->width;
            break;
    }
    switch (item.text.alignV) {
        case TextAlignV::Top:
            break;
        case TextAlignV::Middle:
            y += (box.h - entry->height) / 2;
            break;
        case TextAlignV::Bottom:
            y += box.h - entry->height;
            break;
    }
    SDL_Texture* texture = entry->texture.get();
    SDL_SetTextureColorMod(texture, ToByte(item.color.r), ToByte(item.color.g),
                           ToByte(item.color.b));
    SDL_SetTextureAlphaMod(texture, ToByte(item.color.a));
    const SDL_Rect dst{x, y, entry->width, entry->height};
    if (item.angle != 0.0F || item.mirrored) {
        // Turn about the centre of the text's rectangle, not of the glyphs.
        const SDL_Point centre{box.x + box.w / 2 - x, box.y + box.h / 2 - y};
        SDL_RenderCopyEx(renderer_, texture, nullptr, &dst, -static_cast<double>(item.angle),
                         &centre, item.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        return;
    }
    SDL_RenderCopy(renderer_, texture, nullptr, &dst);
}

}  // namespace qipan::platform
