#include "platform/assets/ControlKinds.h"

#include <string>

#include "platform/assets/AssetStore.h"
#include "platform/assets/ComponentFactory.h"
#include "platform/assets/JsonFields.h"
#include "platform/core/Object.h"
#include "platform/log/Logger.h"
#include "platform/ui/BackKeyButton.h"
#include "platform/ui/BackKeyDispatcher.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonAlpha.h"
#include "platform/ui/ImageMaskRect.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/VerticalGradient.h"

namespace qipan::platform {
namespace {

std::shared_ptr<const Sprite> LoadSpriteRef(const std::string& ref, TemplateContext& context) {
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

bool ReadSelectable(Selectable& s, JsonFields& f, TemplateContext& context) {
    bool interactable = s.Interactable();
    SelectableTransition transition = s.Transition();
    ColorBlock colors = s.Colors();
    std::string target;
    std::string pressedSprite;
    std::string disabledSprite;
    if (!f.Bool("interactable", interactable) ||
        !f.Enum("transition", transition,
                {{"None", SelectableTransition::None},
                 {"ColorTint", SelectableTransition::ColorTint},
                 {"SpriteSwap", SelectableTransition::SpriteSwap}}) ||
        !f.String("targetGraphic", target) || !f.ColorValue("normalColor", colors.normal) ||
        !f.ColorValue("pressedColor", colors.pressed) ||
        !f.ColorValue("disabledColor", colors.disabled) ||
        !f.Float("fadeDuration", colors.fadeDuration) ||
        !f.String("pressedSprite", pressedSprite) || !f.String("disabledSprite", disabledSprite)) {
        return false;
    }
    s.SetInteractable(interactable);
    s.SetTransition(transition);
    s.SetColors(colors);
    s.SetTargetGraphicPath(target);
    if (!pressedSprite.empty()) {
        s.SetPressedSprite(LoadSpriteRef(pressedSprite, context));
    }
    if (!disabledSprite.empty()) {
        s.SetDisabledSprite(LoadSpriteRef(disabledSprite, context));
    }
    return true;
}

Component* ReadButton(Object& o, JsonFields& f, TemplateContext& context) {
    auto button = std::make_unique<Button>();
    if (!ReadSelectable(*button, f, context)) {
        return nullptr;
    }
    return o.AddComponent(std::move(button));
}

Component* ReadToggle(Object& o, JsonFields& f, TemplateContext& context) {
    auto toggle = std::make_unique<Toggle>();
    bool isOn = false;
    std::string graphic;
    std::string offGraphic;
    std::string group;
    if (!ReadSelectable(*toggle, f, context) || !f.Bool("isOn", isOn) ||
        !f.String("graphic", graphic) || !f.String("offGraphic", offGraphic) ||
        !f.String("group", group)) {
        return nullptr;
    }
    toggle->SetIsOnWithoutNotify(isOn);
    toggle->SetOnGraphicPath(graphic);
    toggle->SetOffGraphicPath(offGraphic);
    toggle->SetGroupPath(group);
    return o.AddComponent(std::move(toggle));
}

Component* ReadToggleGroup(Object& o, JsonFields& f, TemplateContext&) {
    bool allow = false;
    if (!f.Bool("allowSwitchOff", allow)) {
        return nullptr;
    }
    auto* group = o.AddComponent<ToggleGroup>();
    group->SetAllowSwitchOff(allow);
    return group;
}

Component* ReadRectMask(Object& o, JsonFields&, TemplateContext&) {
    return o.AddComponent<RectMask>();
}

Component* ReadImageMaskRect(Object& o, JsonFields& f, TemplateContext&) {
    Vector2 offset;
    if (!f.Vec2("offset", offset)) {
        return nullptr;
    }
    auto* mask = o.AddComponent<ImageMaskRect>();
    mask->SetOffset(offset);
    return mask;
}

Component* ReadVerticalGradient(Object& o, JsonFields& f, TemplateContext&) {
    auto gradient = std::make_unique<VerticalGradient>();
    Color top = gradient->Top();
    Color bottom = gradient->Bottom();
    if (!f.ColorValue("top", top) || !f.ColorValue("bottom", bottom)) {
        return nullptr;
    }
    gradient->SetColors(top, bottom);
    return o.AddComponent(std::move(gradient));
}

Component* ReadButtonAlpha(Object& o, JsonFields& f, TemplateContext&) {
    float rate = 0.25F;
    if (!f.Float("closeRate", rate)) {
        return nullptr;
    }
    auto* alpha = o.AddComponent<ButtonAlpha>();
    alpha->SetCloseRate(rate);
    return alpha;
}

Component* ReadBackKeyButton(Object& o, JsonFields&, TemplateContext&) {
    return o.AddComponent<BackKeyButton>();
}

Component* ReadBackKeyDispatcher(Object& o, JsonFields&, TemplateContext&) {
    return o.AddComponent<BackKeyDispatcher>();
}

}  // namespace

void RegisterControlKinds(ComponentFactory& factory) {
    factory.Register("Button", ReadButton);
    factory.Register("Toggle", ReadToggle);
    factory.Register("ToggleGroup", ReadToggleGroup);
    factory.Register("RectMask", ReadRectMask);
    factory.Register("ImageMaskRect", ReadImageMaskRect);
    factory.Register("VerticalGradient", ReadVerticalGradient);
    factory.Register("ButtonAlpha", ReadButtonAlpha);
    factory.Register("BackKeyButton", ReadBackKeyButton);
    factory.Register("BackKeyDispatcher", ReadBackKeyDispatcher);
}

}  // namespace qipan::platform
