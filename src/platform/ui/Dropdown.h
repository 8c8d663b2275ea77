// Dropdown: a choice of one option out of a list of texts. Closed, it shows
// the chosen option in its caption (a Text found at `captionText`, "Label"
// unless set). A click opens the list: the object at `template` ("Template",
// kept hidden while closed) gets one item per option, copied from the item
// object inside it (`item`, "Template/Content/Item"), each placed under the
// one before and showing its option in the item's Text ("Label" under the
// item); the list grows to hold them all. While open, a click on an item
// picks it and closes the list; a click anywhere else closes it unchanged.
// The items and the list need no handlers of their own: their presses reach
// the drop-down (their nearest ancestor that handles the pointer), which
// finds the item under the point. A template gives the list a full-window
// clear "Blocker" image first so that clicks outside land on it, and a
// Canvas with override sorting so that it draws above its neighbours.
//
// Keys, after a click on the control and until a press lands elsewhere:
// Up and Down step to the option before or after (at once while closed,
// moving the highlight while open), Enter opens the list or picks the
// highlighted option, Escape closes the list. An item shows its "Highlight"
// child while highlighted and its "Checkmark" child while it is the chosen
// one, when it has them.
//
// onValueChanged runs after every change of the chosen index, with the new
// index; an empty list has the index -1.
// Ownership: a component of its object; the caption, list and item copies
// are objects of the tree, held by weak references.
#pragma once

#include <string>
#include <vector>

#include "platform/core/WeakRef.h"
#include "platform/events/KeyHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace qipan::platform {

class Object;
class Text;

class Dropdown : public Cloneable<Dropdown, Selectable>, public KeyHandler {
public:
    Dropdown() = default;
    Dropdown(const Dropdown& other);

    const std::vector<std::string>& Options() const { return options_; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& options);
    void AddOption(std::string option);

    // The chosen index; -1 while there are no options.
    int Value() const { return value_; }
    // Clamped to the options; runs onValueChanged when it changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    // The chosen option's text, empty without options.
    std::string ValueText() const;

    bool IsExpanded() const { return expanded_; }
    // The option the keys point at while open.
    int Highlighted() const { return highlighted_; }
    bool HasKeyFocus() const { return keyFocus_; }
    void Show();
    void Hide();

    UiEvent<int>& OnValueChanged() { return onValueChanged_; }

    void SetCaptionTextPath(std::string path);
    void SetTemplatePath(std::string path);
    void SetItemPath(std::string path);
    // The item copy of option `index` while the list is open, else none.
    Object* ItemObject(int index) const;

    void OnPointerClick(const PointerEvent& event) override;
    void OnDeselect() override;
    void OnKeyDown(const KeyEvent& event) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Choose(int index, bool notify);
    void Step(int delta);
    void RefreshCaption();
    void RefreshItems();
    void BuildItems();
    void DropItems();
    void Resolve() const;

    std::vector<std::string> options_;
    int value_ = -1;
    int highlighted_ = -1;
    bool expanded_ = false;
    bool keyFocus_ = false;
    std::string captionPath_ = "Label";
    std::string templatePath_ = "Template";
    std::string itemPath_ = "Template/Content/Item";
    mutable WeakRef<Text> caption_;
    mutable WeakRef<Object> list_;
    mutable WeakRef<Object> item_;
    mutable bool resolved_ = false;
    float listBaseHeight_ = -1.0F;  // the template list's height, once read
    std::vector<WeakRef<Object>> items_;
    UiEvent<int> onValueChanged_;
};

}  // namespace qipan::platform
