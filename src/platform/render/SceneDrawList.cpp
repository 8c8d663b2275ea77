/*
 * Turns a scene's graphics into DrawItems, one for each Image and one for each Text that has
 * something to show, in the order GraphicsInDrawOrder gives them. BuildDrawList picks AddImage or
 * AddText by the graphic's dynamic type. Both fill an item in the same steps: tint from ColorOf,
 * geometry from PlaceRect, clip and gradient from AddEffects, then the fields of their own kind.
 * The list is touched only once the item is complete. AddImage reads the size PlaceRect has set
 * when it keeps a sprite's aspect, so the rectangle must be placed first.
 */
#include "platform/render/SceneDrawList.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalGradient.h"

namespace qipan::platform {
namespace {

DrawColor ColorOf(const Graphic& graphic) {
    const Color c = graphic.DrawColor();
    return {c.r, c.g, c.b, std::clamp(c.a, 0.0F, 1.0F)};
}

DrawColor ToDraw(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// Masks and gradients that apply to the graphic.
void AddEffects(const Graphic& graphic, DrawItem& item) {
    const Object& object = graphic.GetObject();
    if (const std::optional<Rect> clip = RectMask::ClipRectOf(object)) {
        item.clip = true;
        item.clipX = clip->x;
        item.clipY = clip->y;
        item.clipW = clip->width;
        item.clipH = clip->height;
    }
    // A disabled gradient counts as none and leaves the item's gradient flag at its default.
    if (const auto* gradient = object.GetComponent<VerticalGradient>();
        gradient != nullptr && gradient->Enabled()) {
        item.gradient = true;
        item.gradientTop = ToDraw(gradient->Top());
        item.gradientBottom = ToDraw(gradient->Bottom());
    }
}

// Sliced has no mode of its own: it comes out as Simple, and the borders AddImage copies are what
// mark the item as sliced.
DrawImageMode ModeOf(const Image& image) {
    if (image.Type() == ImageType::Tiled) {
        return DrawImageMode::Tiled;
    }
    if (image.Type() != ImageType::Filled) {
        return DrawImageMode::Simple;
    }
    switch (image.GetFillMethod()) {
        case FillMethod::Horizontal:
            return DrawImageMode::FillHorizontal;
        case FillMethod::Vertical:
            return DrawImageMode::FillVertical;
        case FillMethod::Radial360:
            return DrawImageMode::FillRadial;
    }
    return DrawImageMode::Simple;
}

void PlaceRect(const Object& object, DrawItem& item) {
    const RectTransform* rect = object.GetRectTransform();
    if (rect == nullptr) {
        // With no rectangle there is nothing to place; the zero width makes the renderer's item
        // loop skip the item.
        item.w = 0.0F;
        return;
    }
    // Corners: bottom-left, top-left, top-right, bottom-right.
    const auto corners = rect->WorldCorners();
    const Vector2 origin{corners[0].x, corners[0].y};
    const Vector2 right = Vector2{corners[3].x, corners[3].y} - origin;
    const Vector2 up = Vector2{corners[1].x, corners[1].y} - origin;
    const Vector2 centre = (origin + Vector2{corners[2].x, corners[2].y}) * 0.5F;
    item.w = right.Length();
    item.h = up.Length();
    item.x = centre.x - item.w * 0.5F;
    item.y = centre.y - item.h * 0.5F;
    // The cross product of the bottom and left edges is negative when the corners run the other
    // way round. With right (-100, 0) and up (0, 50) it is -5000, so the item is mirrored, `along`
    // becomes (100, 0) and the angle is 0.
    item.mirrored = right.x * up.y - right.y * up.x < 0.0F;
    // The direction of the bottom edge (of the top edge when mirrored
    // vertically shows as a horizontal mirror turned half a turn).
    const Vector2 along = item.mirrored ? right * -1.0F : right;
    // A bottom edge of no length has no direction. Angles under a hundredth of a degree become
    // exactly 0, because the renderer compares with 0 to choose its unturned paths and rounding
    // noise would push upright items off them.
    if (item.w > 0.0F) {
        const float degrees = std::atan2(along.y, along.x) * 180.0F / 3.14159265F;
        item.angle = std::fabs(degrees) < 0.01F ? 0.0F : degrees;
    }
}

void AddImage(const Image& image, DrawList& list) {
    DrawItem item;
    item.kind = DrawKind::Image;
    item.color = ColorOf(image);
    PlaceRect(image.GetObject(), item);
    AddEffects(image, item);
    item.image.mode = ModeOf(image);
    item.image.fillAmount = std::clamp(image.FillAmount(), 0.0F, 1.0F);
    item.image.fillOrigin = image.FillOrigin();
    item.image.fillClockwise = image.FillClockwise();
    item.image.pixelsPerUnit = image.PixelsPerUnit();
    if (const auto& sprite = image.GetSprite(); sprite && sprite->texture) {
        const std::shared_ptr<const Texture>& texture = sprite->texture;
        // Shares the texture's ownership: the pixels live while it does.
        item.image.png = std::shared_ptr<const std::vector<std::uint8_t>>(texture, &texture->bytes);
        item.image.width = texture->width;
        item.image.height = texture->height;
        item.image.srcX = sprite->rect.x;
        item.image.srcY = sprite->rect.y;
        item.image.srcW = sprite->rect.width;
        item.image.srcH = sprite->rect.height;
        // Any border above zero makes the renderer slice the picture, so the borders are handed
        // over only for these types; a Simple image whose sprite has borders is still stretched
        // whole.
        if (image.Type() == ImageType::Sliced ||
            (image.Type() == ImageType::Filled && image.GetFillMethod() != FillMethod::Radial360)) {
            item.image.borderLeft = static_cast<int>(sprite->border.left);
            item.image.borderBottom = static_cast<int>(sprite->border.bottom);
            item.image.borderRight = static_cast<int>(sprite->border.right);
            item.image.borderTop = static_cast<int>(sprite->border.top);
        }
        // A sprite rectangle without a size stands for the whole texture, here as in the renderer.
        const float spriteW =
            static_cast<float>(sprite->rect.width > 0 ? sprite->rect.width : texture->width);
        const float spriteH =
            static_cast<float>(sprite->rect.height > 0 ? sprite->rect.height : texture->height);
        if (image.PreserveAspect() && image.Type() != ImageType::Sliced &&
            image.Type() != ImageType::Tiled && spriteW > 0.0F && spriteH > 0.0F && item.w > 0.0F &&
            item.h > 0.0F) {
            // The smaller ratio fits the sprite inside the rectangle. A 50 x 50 sprite in a 200 x
            // 100 rectangle gets min(4, 2) = 2, so it becomes 100 x 100 and x moves by 50. The
            // centre stays put, so the angle from PlaceRect still holds.
            const float scale = std::min(item.w / spriteW, item.h / spriteH);
            const float w = spriteW * scale;
            const float h = spriteH * scale;
            item.x += (item.w - w) * 0.5F;
            item.y += (item.h - h) * 0.5F;
            item.w = w;
            item.h = h;
        }
    }
    list.items.push_back(std::move(item));
}

void AddText(const Text& text, DrawList& list) {
    // An empty text is still listed while its caret is 0 or above, since the renderer draws the
    // caret from this item.
    if (text.GetText().empty() && text.Caret() < 0) {
        return;
    }
    DrawItem item;
    item.kind = DrawKind::Text;
    item.color = ColorOf(text);
    PlaceRect(text.GetObject(), item);
    AddEffects(text, item);
    item.text.text = text.GetText();
    item.text.rich = text.RichText();
    item.text.wrap = text.Wrap();
    item.text.lineSpacing = text.LineSpacing();
    item.text.bestFit = text.BestFit();
    item.text.minSize = text.BestFitMinSize();
    item.text.maxSize = text.BestFitMaxSize();
    item.text.reveal = text.Reveal();
    item.text.caret = text.Caret();
    item.text.family = text.Font();
    if (const auto& asset = text.GetFontAsset()) {
        item.text.file = asset->file;
    }
    item.text.size = text.FontSize();
    item.text.bold = text.Style() == FontStyle::Bold || text.Style() == FontStyle::BoldAndItalic;
    item.text.italic =
        text.Style() == FontStyle::Italic || text.Style() == FontStyle::BoldAndItalic;
    // The alignment value counts three columns within each of three rows: 5 gives 5 % 3 = 2,
    // right, and 5 / 3 = 1, middle. Reordering the enumerators would break this.
    const auto anchor = static_cast<int>(text.Alignment());
    item.text.alignH = anchor % 3 == 0   ? TextAlignH::Left
                       : anchor % 3 == 1 ? TextAlignH::Center
                                         : TextAlignH::Right;
    item.text.alignV = anchor / 3 == 0   ? TextAlignV::Top
                       : anchor / 3 == 1 ? TextAlignV::Middle
                                         : TextAlignV::Bottom;
    list.items.push_back(std::move(item));
}

}  // namespace

void BuildDrawList(const Scene& scene, DrawList& list) {
    for (const Graphic* graphic : GraphicsInDrawOrder(scene)) {
        // Graphics that are neither Image nor Text add nothing to the list.
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            AddImage(*image, list);
        } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            AddText(*text, list);
        }
    }
}

std::string StripRichText(const std::string& text) {
    return StripTags(text);
}

}  // namespace qipan::platform
