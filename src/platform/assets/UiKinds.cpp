/*
 * Turns the JSON fields of a CanvasGroup, Image or Text entry into a component on the object being
 * built. Each reader starts its locals at defaults, lets JsonFields overwrite those the template
 * gives, and returns null when a field fails. Image and Text are built detached and join the
 * object only at the end, so a failed read leaves the object without them. Missing sprites and
 * fonts are not failures: they are logged and the component is still added.
 */
#include "platform/assets/UiKinds.h"

#include "platform/assets/AssetStore.h"
#include "platform/assets/ComponentFactory.h"
#include "platform/assets/ControlKinds.h"
#include "platform/assets/JsonFields.h"
#include "platform/assets/SpriteRef.h"
#include "platform/core/Object.h"
#include "platform/log/Logger.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace qipan::platform {

namespace {

// The group is added only after its fields have been read, so a bad value leaves the object
// unchanged. The context is unused, as a group names no assets.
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

// Reads the fields that Image and Text share. The current values of `g` are the defaults, so an
// absent key keeps what the component was constructed with. Both fields are read before either is
// set, so on false `g` is untouched.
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
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    bool clockwise = true;
    float pixelsPerUnit = 1.0F;
    // The chain stops at the first field that fails, and `f` keeps the message for ReadNode to
    // report.
    if (!ReadGraphic(*image, f) || !f.String("sprite", sprite) ||
        !f.Enum("fillMethod", method,
                {{"Horizontal", FillMethod::Horizontal},
                 {"Vertical", FillMethod::Vertical},
                 {"Radial360", FillMethod::Radial360}}) ||
        !f.Int("fillOrigin", origin) || !f.Bool("fillClockwise", clockwise) ||
        !f.Float("pixelsPerUnit", pixelsPerUnit) ||
        !f.Enum("imageType", type,
                {{"Simple", ImageType::Simple},
                 {"Sliced", ImageType::Sliced},
                 {"Tiled", ImageType::Tiled},
                 {"Filled", ImageType::Filled}}) ||
        !f.Bool("preserveAspect", preserve) || !f.Float("fillAmount", fill)) {
        return nullptr;
    }
    // An absent or empty name leaves the sprite unset without a warning. A name that does not
    // resolve has been logged by ResolveSprite, and its null is passed on.
    if (!sprite.empty()) {
        image->SetSprite(ResolveSprite(sprite, context));
    }
    image->SetType(type);
    image->SetPreserveAspect(preserve);
    image->SetFillAmount(fill);
    image->SetFillMethod(method);
    image->SetFillOrigin(origin);
    image->SetFillClockwise(clockwise);
    image->SetPixelsPerUnit(pixelsPerUnit);
    // The object takes ownership; the returned pointer lets ReadNode apply "enabled".
    return o.AddComponent(std::move(image));
}

// The defaults are asked of a fresh Text instead of being repeated here, so they follow the class
// when it changes.
Component* ReadText(Object& o, JsonFields& f, TemplateContext& context) {
    auto text = std::make_unique<Text>();
    std::string content;
    std::string font;
    int size = text->FontSize();
    float spacing = text->LineSpacing();
    bool rich = text->RichText();
    TextAnchor alignment = text->Alignment();
    FontStyle style = text->Style();
    bool wrap = text->Wrap();
    bool bestFit = text->BestFit();
    int minSize = text->BestFitMinSize();
    int maxSize = text->BestFitMaxSize();
    // These four are applied before the remaining fields are read. A failure further on discards
    // them together with the detached `text`.
    if (!f.Bool("wrap", wrap) || !f.Bool("bestFit", bestFit) || !f.Int("minSize", minSize) ||
        !f.Int("maxSize", maxSize)) {
        return nullptr;
    }
    text->SetWrap(wrap);
    text->SetBestFit(bestFit);
    // Both bounds go in at once, so a template that gives only "minSize" keeps the class's own
    // maximum.
    text->SetBestFitRange(minSize, maxSize);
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
    // 0 and -1 are refused, 1 is the smallest size accepted. Calling Fail supplies the message; a
    // bare null would be reported by ReadNode as the reader having refused the type.
    if (size <= 0) {
        f.Fail("fontSize", "must be positive");
        return nullptr;
    }
    // Without a font name SetFontAsset is not called at all; with one that cannot be loaded it
    // receives null after the warning.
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

// The strings are what ReadNode looks up from an entry's "type"; a name that is not registered is
// reported there as unknown.
void RegisterUiKinds(ComponentFactory& factory) {
    factory.Register("CanvasGroup", ReadCanvasGroup);
    factory.Register("Image", ReadImage);
    factory.Register("Text", ReadText);
    RegisterControlKinds(factory);
}

}  // namespace qipan::platform
