#include "platform/assets/ComponentFactory.h"

#include "platform/assets/AssetStore.h"
#include "platform/assets/JsonFields.h"
#include "platform/core/Canvas.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/log/Logger.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace qipan::platform {

namespace {

bool ReadPlacement(Transform& t, JsonFields& f) {
    Vector3 scale = t.LocalScale();
    float rotation = t.LocalRotation();
    if (!f.Vec3("scale", scale) || !f.Float("rotation", rotation)) {
        return false;
    }
    t.SetLocalScale(scale);
    t.SetLocalRotation(rotation);
    return true;
}

Component* ReadTransform(Object& o, JsonFields& f, TemplateContext&) {
    Transform& t = o.GetTransform();
    Vector3 position = t.LocalPosition();
    if (!f.Vec3("position", position) || !ReadPlacement(t, f)) {
        return nullptr;
    }
    t.SetLocalPosition(position);
    return &t;
}

Component* ReadRectTransform(Object& o, JsonFields& f, TemplateContext&) {
    auto* rt = o.AddComponent<RectTransform>();
    Vector2 anchorMin = rt->AnchorMin();
    Vector2 anchorMax = rt->AnchorMax();
    Vector2 pivot = rt->Pivot();
    Vector2 anchored = rt->AnchoredPosition();
    Vector2 size = rt->SizeDelta();
    float z = rt->LocalPosition().z;
    if (!f.Vec2("anchorMin", anchorMin) || !f.Vec2("anchorMax", anchorMax) ||
        !f.Vec2("pivot", pivot) || !f.Vec2("anchoredPosition", anchored) ||
        !f.Vec2("sizeDelta", size) || !f.Float("z", z) || !ReadPlacement(*rt, f)) {
        return nullptr;
    }
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(anchored);
    if (f.Has("z")) {
        Vector3 local = rt->LocalPosition();
        local.z = z;
        rt->SetLocalPosition(local);
        rt->SetAnchoredPosition(anchored);
    }
    return rt;
}

Component* ReadCanvas(Object& o, JsonFields& f, TemplateContext&) {
    int layer = 0;
    int order = 0;
    bool overrideSorting = false;
    if (!f.Int("sortingLayer", layer) || !f.Int("sortingOrder", order) ||
        !f.Bool("overrideSorting", overrideSorting)) {
        return nullptr;
    }
    auto* canvas = o.AddComponent<Canvas>();
    canvas->SetSortingLayer(layer);
    canvas->SetSortingOrder(order);
    canvas->SetOverrideSorting(overrideSorting);
    return canvas;
}

Component* ReadCanvasScaler(Object& o, JsonFields& f, TemplateContext&) {
    Vector2 reference = CanvasScaler::kDefaultReference;
    float match = 0.5F;
    if (!f.Vec2("referenceResolution", reference) || !f.Float("matchWidthOrHeight", match)) {
        return nullptr;
    }
    auto* scaler = o.AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution(reference);
    scaler->SetMatchWidthOrHeight(match);
    return scaler;
}

Component* ReadCanvasGroup(Object& o, JsonFields& f, TemplateContext&) {
    float alpha = 1.0F;
    bool interactable = true;
    bool blocks = true;
    bool ignoreParents = false;
    if (!f.Float("alpha", alpha) || !f.Bool("interactable", interactable) ||
        !f.Bool("blocksRaycasts", blocks) || !f.Bool("ignoreParentGroups", ignoreParents)) {
        return nullptr;
    }
    auto* group = o.AddComponent<CanvasGroup>();
    group->SetAlpha(alpha);
    group->SetInteractable(interactable);
    group->SetBlocksRaycasts(blocks);
    group->SetIgnoreParentGroups(ignoreParents);
    return group;
}

// "Image/bg" (a PNG) or "Atlas/Common:btn_ok" (a sprite of a set). A missing
// sprite is a warning, not a broken template: the image draws its colour.
std::shared_ptr<const Sprite> ResolveSprite(const std::string& ref, TemplateContext& context) {
    std::shared_ptr<const Sprite> sprite;
    const std::size_t colon = ref.find(':');
    if (colon != std::string::npos) {
        if (auto set = context.store.LoadSpriteSet(ref.substr(0, colon))) {
            sprite = set->GetSprite(ref.substr(colon + 1));
        }
    } else {
        sprite = context.store.LoadSprite(ref);
    }
    if (sprite == nullptr) {
        Log::Warning(context.templatePath + ": sprite \"" + ref + "\" not found");
    }
    return sprite;
}

bool ReadGraphic(Graphic& g, JsonFields& f) {
    Color color = g.GetColor();
    bool raycast = g.RaycastTarget();
    if (!f.ColorValue("color", color) || !f.Bool("raycastTarget", raycast)) {
        return false;
    }
    g.SetColor(color);
    g.SetRaycastTarget(raycast);
    return true;
}

Component* ReadImage(Object& o, JsonFields& f, TemplateContext& context) {
    auto image = std::make_unique<Image>();
    std::string sprite;
    ImageType type = ImageType::Simple;
    bool preserve = false;
    float fill = 1.0F;
    if (!ReadGraphic(*image, f) || !f.String("sprite", sprite) ||
        !f.Enum("imageType", type,
                {{"Simple", ImageType::Simple},
                 {"Sliced", ImageType::Sliced},
                 {"Tiled", ImageType::Tiled},
                 {"Filled", ImageType::Filled}}) ||
        !f.Bool("preserveAspect", preserve) || !f.Float("fillAmount", fill)) {
        return nullptr;
    }
    if (!sprite.empty()) {
        image->SetSprite(ResolveSprite(sprite, context));
    }
    image->SetType(type);
    image->SetPreserveAspect(preserve);
    image->SetFillAmount(fill);
    return o.AddComponent(std::move(image));
}

Component* ReadText(Object& o, JsonFields& f, TemplateContext& context) {
    auto text = std::make_unique<Text>();
    std::string content;
    std::string font;
    int size = text->FontSize();
    float spacing = text->LineSpacing();
    bool rich = text->RichText();
    TextAnchor alignment = text->Alignment();
    FontStyle style = text->Style();
    if (!ReadGraphic(*text, f) || !f.String("text", content) || !f.String("font", font) ||
        !f.Int("fontSize", size) || !f.Float("lineSpacing", spacing) || !f.Bool("richText", rich) ||
        !f.Enum("alignment", alignment,
                {{"UpperLeft", TextAnchor::UpperLeft},
                 {"UpperCenter", TextAnchor::UpperCenter},
                 {"UpperRight", TextAnchor::UpperRight},
                 {"MiddleLeft", TextAnchor::MiddleLeft},
                 {"MiddleCenter", TextAnchor::MiddleCenter},
                 {"MiddleRight", TextAnchor::MiddleRight},
                 {"LowerLeft", TextAnchor::LowerLeft},
                 {"LowerCenter", TextAnchor::LowerCenter},
                 {"LowerRight", TextAnchor::LowerRight}}) ||
        !f.Enum("style", style,
                {{"Normal", FontStyle::Normal},
                 {"Bold", FontStyle::Bold},
                 {"Italic", FontStyle::Italic},
                 {"BoldAndItalic", FontStyle::BoldAndItalic}})) {
        return nullptr;
    }
    if (size <= 0) {
        f.Fail("fontSize", "must be positive");
        return nullptr;
    }
    if (!font.empty()) {
        auto asset = context.store.LoadFont(font);
        if (asset == nullptr) {
            Log::Warning(context.templatePath + ": font \"" + font + "\" not found");
        }
        text->SetFontAsset(std::move(asset));
    }
    text->SetText(std::move(content));
    text->SetFontSize(size);
    text->SetLineSpacing(spacing);
    text->SetRichText(rich);
    text->SetAlignment(alignment);
    text->SetStyle(style);
    return o.AddComponent(std::move(text));
}

}  // namespace

ComponentFactory::ComponentFactory() {
    Register("Transform", ReadTransform);
    Register("RectTransform", ReadRectTransform);
    Register("Canvas", ReadCanvas);
    Register("CanvasScaler", ReadCanvasScaler);
    Register("CanvasGroup", ReadCanvasGroup);
    Register("Image", ReadImage);
    Register("Text", ReadText);
}

void ComponentFactory::Register(std::string type, ComponentReader reader) {
    readers_[std::move(type)] = std::move(reader);
}

const ComponentReader* ComponentFactory::Find(std::string_view type) const {
    auto it = readers_.find(type);
    return it == readers_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentFactory::Types() const {
    std::vector<std::string> out;
    for (const auto& entry : readers_) {
        out.push_back(entry.first);
    }
    return out;
}

}  // namespace qipan::platform
