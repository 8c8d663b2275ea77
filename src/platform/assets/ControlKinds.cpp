/*
 * Builds interface controls from template JSON: RegisterControlKinds hands a reader for every type
 * name to the factory, and a reader adds one component to the object being built. Where there are
 * fields, they go into locals that already hold defaults, so an absent key keeps its default. The
 * setters that take those locals run only once the reader's own fields have passed, and a failed
 * read returns nullptr with the fault recorded in the JsonFields and nothing attached. Controls
 * that derive from Selectable pass through ReadSelectable first. Object paths are stored as text,
 * not looked up here.
 */
#include "platform/assets/ControlKinds.h"

#include <string>

#include "platform/assets/AssetStore.h"
#include "platform/assets/ComponentFactory.h"
#include "platform/assets/JsonFields.h"
#include "platform/assets/SpriteClipFile.h"
#include "platform/assets/SpriteRef.h"
#include "platform/core/Object.h"
#include "platform/log/Logger.h"
#include "platform/ui/BackKeyButton.h"
#include "platform/ui/BackKeyDispatcher.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonAlpha.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/FadeEffect.h"
#include "platform/ui/ImageMaskRect.h"
#include "platform/ui/InputField.h"
#include "platform/ui/NumberRoll.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/SpriteAnimator.h"
#include "platform/ui/TextReveal.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/VerticalGradient.h"

namespace qipan::platform {
namespace {

// Reads the fields shared by Button, Toggle, InputField, Dropdown and Scrollbar into a control
// that no object owns yet. False means the fault is already recorded in f, so callers just return
// nullptr and drop the control.
bool ReadSelectable(Selectable& s, JsonFields& f, TemplateContext& context) {
    // Seeding from the control keeps its own defaults: a template that gives only "pressedColor"
    // changes that one colour, and the normal and disabled colours and the fade time go back
    // unchanged.
    bool interactable = s.Interactable();
    SelectableTransition transition = s.Transition();
    ColorBlock colors = s.Colors();
    std::string target;
    std::string pressedSprite;
    std::string disabledSprite;
    // The chain stops at the first fault, so the error names the earliest bad field in this order.
    // Enum names match exactly: "colorTint" is refused with a message listing "None", "ColorTint"
    // and "SpriteSwap".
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
    // Runs even when the key is absent, in which case it passes an empty path.
    s.SetTargetGraphicPath(target);
    // Sprites are resolved only after the shared fields have all passed, so a fault among them
    // costs no sprite lookup. An absent or empty name skips the setter and leaves the control's
    // sprite as it was.
    if (!pressedSprite.empty()) {
        s.SetPressedSprite(ResolveSprite(pressedSprite, context));
    }
    if (!disabledSprite.empty()) {
        s.SetDisabledSprite(ResolveSprite(disabledSprite, context));
    }
    return true;
}

// A button has no fields beyond the shared ones.
Component* ReadButton(Object& o, JsonFields& f, TemplateContext& context) {
    auto button = std::make_unique<Button>();
    if (!ReadSelectable(*button, f, context)) {
        return nullptr;
    }
    return o.AddComponent(std::move(button));
}

// ReadSelectable may already have changed the toggle when a later field fails; that does no harm,
// because the toggle is still local and is destroyed on return.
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
    // The state goes in through the setter without notification, since this is the initial state
    // and not a switch made by the user.
    toggle->SetIsOnWithoutNotify(isOn);
    toggle->SetOnGraphicPath(graphic);
    toggle->SetOffGraphicPath(offGraphic);
    toggle->SetGroupPath(group);
    return o.AddComponent(std::move(toggle));
}

// The flag is read before the group is created, so a value of the wrong type leaves the object
// without a half-configured group.
Component* ReadToggleGroup(Object& o, JsonFields& f, TemplateContext&) {
    bool allow = false;
    if (!f.Bool("allowSwitchOff", allow)) {
        return nullptr;
    }
    auto* group = o.AddComponent<ToggleGroup>();
    group->SetAllowSwitchOff(allow);
    return group;
}

// Reads no keys, so a field written for this kind in a template is reported as unknown.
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

// The gradient is created first to supply its own colours: giving only "top" keeps its built-in
// bottom colour.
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
    // This default belongs to the reader and is always passed on, so it overrides whatever rate
    // ButtonAlpha starts with.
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

// Unlike the button and toggle, the field is attached before its own settings are applied, so all
// checks must come before AddComponent; a failure after it would leave the component on the
// object.
Component* ReadInputField(Object& o, JsonFields& f, TemplateContext& context) {
    auto field = std::make_unique<InputField>();
    std::string text;
    // Used when the keys are absent, so a template whose children have these names need not give
    // the paths.
    std::string textComponent = "Text";
    std::string placeholder = "Placeholder";
    int limit = 0;
    InputContentType type = InputContentType::Standard;
    float blink = 0.85F;
    if (!ReadSelectable(*field, f, context) || !f.String("text", text) ||
        !f.String("textComponent", textComponent) || !f.String("placeholder", placeholder) ||
        !f.Int("characterLimit", limit) ||
        !f.Enum("contentType", type,
                {{"Standard", InputContentType::Standard},
                 {"IntegerNumber", InputContentType::IntegerNumber}}) ||
        !f.Float("caretBlinkRate", blink)) {
        return nullptr;
    }
    // The JSON type check lets negative integers through, so the range is checked here: -1 is
    // refused, while 0, the default, is accepted.
    if (limit < 0) {
        f.Fail("characterLimit", "must not be negative");
        return nullptr;
    }
    // Attached first: setting the text shows it in the field's Text.
    auto* added = static_cast<InputField*>(o.AddComponent(std::move(field)));
    // The move has emptied `field`, so from here on the control is reached only through `added`,
    // which the object owns.
    added->SetTextComponentPath(textComponent);
    added->SetPlaceholderPath(placeholder);
    added->SetCaretBlinkRate(blink);
    added->SetCharacterLimit(limit);
    added->SetContentType(type);
    // Last, so that the text component's path, the limit and the content type are in place when
    // the text arrives.
    added->SetTextWithoutNotify(text);
    return added;
}

// The options come from code; the template gives the caption, the list and
// the item by path.
Component* ReadDropdown(Object& o, JsonFields& f, TemplateContext& context) {
    auto dropdown = std::make_unique<Dropdown>();
    std::string caption = "Label";
    std::string list = "Template";
    // Counted from the dropdown's object, not from the list: a template that sets "template" to
    // "List" must also give "item", or this path still starts at "Template".
    std::string item = "Template/Content/Item";
    if (!ReadSelectable(*dropdown, f, context) || !f.String("captionText", caption) ||
        !f.String("template", list) || !f.String("item", item)) {
        return nullptr;
    }
    dropdown->SetCaptionTextPath(caption);
    dropdown->SetTemplatePath(list);
    dropdown->SetItemPath(item);
    return o.AddComponent(std::move(dropdown));
}

// Scalar defaults come from the new ScrollRect itself, while the paths below start from defaults
// fixed here.
Component* ReadScrollRect(Object& o, JsonFields& f, TemplateContext&) {
    auto scroll = std::make_unique<ScrollRect>();
    bool horizontal = scroll->Horizontal();
    bool vertical = scroll->Vertical();
    ScrollMovement movement = scroll->MovementType();
    float elasticity = scroll->Elasticity();
    bool inertia = scroll->Inertia();
    float deceleration = scroll->DecelerationRate();
    float sensitivity = scroll->ScrollSensitivity();
    // Also counted from the control's object, so changing "viewport" alone does not move the
    // content path with it.
    std::string content = "Viewport/Content";
    std::string viewport = "Viewport";
    std::string scrollbar;
    if (!f.Bool("horizontal", horizontal) || !f.Bool("vertical", vertical) ||
        !f.Enum("movementType", movement,
                {{"Unrestricted", ScrollMovement::Unrestricted},
                 {"Elastic", ScrollMovement::Elastic},
                 {"Clamped", ScrollMovement::Clamped}}) ||
        !f.Float("elasticity", elasticity) || !f.Bool("inertia", inertia) ||
        !f.Float("decelerationRate", deceleration) || !f.Float("scrollSensitivity", sensitivity) ||
        !f.String("content", content) || !f.String("viewport", viewport) ||
        !f.String("verticalScrollbar", scrollbar)) {
        return nullptr;
    }
    // Both ends are allowed: 0 and 1 pass, 1.2 is refused. Fail must be called before returning
    // nullptr, since callers look for the reason in f.
    if (deceleration < 0.0F || deceleration > 1.0F) {
        f.Fail("decelerationRate", "must lie in 0..1");
        return nullptr;
    }
    scroll->SetHorizontal(horizontal);
    scroll->SetVertical(vertical);
    scroll->SetMovementType(movement);
    scroll->SetElasticity(elasticity);
    scroll->SetInertia(inertia);
    scroll->SetDecelerationRate(deceleration);
    scroll->SetScrollSensitivity(sensitivity);
    scroll->SetContentPath(content);
    scroll->SetViewportPath(viewport);
    scroll->SetVerticalScrollbarPath(scrollbar);
    return o.AddComponent(std::move(scroll));
}

// The handle's path, the value, the size and the direction all have defaults here, so an empty
// JSON object still gives a complete scrollbar.
Component* ReadScrollbar(Object& o, JsonFields& f, TemplateContext& context) {
    auto bar = std::make_unique<Scrollbar>();
    float value = 0.0F;
    float size = 0.2F;
    std::string handle = "Sliding Area/Handle";
    ScrollbarDirection direction = ScrollbarDirection::BottomToTop;
    if (!ReadSelectable(*bar, f, context) || !f.Float("value", value) || !f.Float("size", size) ||
        !f.String("handleRect", handle) ||
        !f.Enum("direction", direction,
                {{"BottomToTop", ScrollbarDirection::BottomToTop},
                 {"TopToBottom", ScrollbarDirection::TopToBottom},
                 {"LeftToRight", ScrollbarDirection::LeftToRight},
                 {"RightToLeft", ScrollbarDirection::RightToLeft}})) {
        return nullptr;
    }
    // Attached first: the value places the handle.
    auto* added = static_cast<Scrollbar*>(o.AddComponent(std::move(bar)));
    // Direction, handle path and size come before the value, because placing the handle depends on
    // them; setting the value earlier would use the old settings.
    added->SetDirection(direction);
    added->SetHandlePath(handle);
    added->SetSize(size);
    added->SetValueWithoutNotify(value);
    return added;
}

Component* ReadTextReveal(Object& o, JsonFields& f, TemplateContext&) {
    auto reveal = std::make_unique<TextReveal>();
    float speed = reveal->CharactersPerSecond();
    bool playOnEnable = reveal->PlayOnEnable();
    if (!f.Float("charactersPerSecond", speed) || !f.Bool("playOnEnable", playOnEnable)) {
        return nullptr;
    }
    // Zero is refused as well as negative speeds; 0.5 passes.
    if (speed <= 0.0F) {
        f.Fail("charactersPerSecond", "must be positive");
        return nullptr;
    }
    reveal->SetCharactersPerSecond(speed);
    reveal->SetPlayOnEnable(playOnEnable);
    return o.AddComponent(std::move(reveal));
}

// The range, duration and ping-pong flag start from the component's values, but playOnEnable
// starts as true here whatever the component holds.
Component* ReadFadeEffect(Object& o, JsonFields& f, TemplateContext&) {
    auto fade = std::make_unique<FadeEffect>();
    float from = fade->From();
    float to = fade->To();
    float duration = fade->Duration();
    bool pingPong = fade->PingPong();
    bool playOnEnable = true;
    if (!f.Float("from", from) || !f.Float("to", to) || !f.Float("duration", duration) ||
        !f.Bool("pingPong", pingPong) || !f.Bool("playOnEnable", playOnEnable)) {
        return nullptr;
    }
    // The four values are set together, so a template that gives only "duration" passes the
    // component's own from, to and pingPong back in.
    fade->Set(from, to, duration, pingPong);
    fade->SetPlayOnEnable(playOnEnable);
    return o.AddComponent(std::move(fade));
}

// The format is only checked to be a string; its contents go to the component as they are.
Component* ReadNumberRoll(Object& o, JsonFields& f, TemplateContext&) {
    auto roll = std::make_unique<NumberRoll>();
    std::string format = roll->Format();
    if (!f.String("format", format)) {
        return nullptr;
    }
    roll->SetFormat(format);
    return o.AddComponent(std::move(roll));
}

// "clip": "Animator/StarShine". A missing clip is a warning, as a missing
// sprite is: the image keeps its sprite.
Component* ReadSpriteAnimator(Object& o, JsonFields& f, TemplateContext& context) {
    auto animator = std::make_unique<SpriteAnimator>();
    std::string clip;
    bool playOnEnable = animator->PlayOnEnable();
    if (!f.String("clip", clip) || !f.Bool("playOnEnable", playOnEnable)) {
        return nullptr;
    }
    // An absent or empty clip name means no load, no warning and no SetClip call, so an animator
    // can be given its clip later from code.
    if (!clip.empty()) {
        auto loaded = LoadSpriteClip(context.store, clip);
        if (loaded == nullptr) {
            Log::Warning(context.templatePath + ": animation clip \"" + clip + "\" not loaded");
        }
        // Also reached after the warning, with a null clip: the animator is still attached and the
        // rest of the template goes on loading.
        animator->SetClip(std::move(loaded));
    }
    animator->SetPlayOnEnable(playOnEnable);
    return o.AddComponent(std::move(animator));
}

}  // namespace

// The names are the exact type strings that templates use, so renaming one breaks the templates
// that mention it. Register replaces an existing entry, so calling this again is harmless, but it
// would also undo a custom reader registered earlier under one of these names.
void RegisterControlKinds(ComponentFactory& factory) {
    factory.Register("Button", ReadButton);
    factory.Register("Toggle", ReadToggle);
    factory.Register("ToggleGroup", ReadToggleGroup);
    factory.Register("InputField", ReadInputField);
    factory.Register("Dropdown", ReadDropdown);
    factory.Register("ScrollRect", ReadScrollRect);
    factory.Register("Scrollbar", ReadScrollbar);
    factory.Register("RectMask", ReadRectMask);
    factory.Register("ImageMaskRect", ReadImageMaskRect);
    factory.Register("VerticalGradient", ReadVerticalGradient);
    factory.Register("ButtonAlpha", ReadButtonAlpha);
    factory.Register("BackKeyButton", ReadBackKeyButton);
    factory.Register("TextReveal", ReadTextReveal);
    factory.Register("FadeEffect", ReadFadeEffect);
    factory.Register("NumberRoll", ReadNumberRoll);
    factory.Register("SpriteAnimator", ReadSpriteAnimator);
    factory.Register("BackKeyDispatcher", ReadBackKeyDispatcher);
}

}  // namespace qipan::platform
