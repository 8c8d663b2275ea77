/*
 * Keeps a list of text options and one chosen index, and shows the options as copies of a template
 * item while the list is open. Clicks and keys end in Choose, which sets the value, updates the
 * caption and the item marks, and then tells the listeners. Resolve finds the caption, list and
 * item objects by their paths; Show builds the copies and Hide destroys them. A value of -1 means
 * no option is chosen, and a built item has the same index as its option.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/ObjectPath.h"
#include "platform/ui/Text.h"

namespace qipan::platform {

// A copy takes the options, the value and the references, but not the open state, built items, key
// focus or listeners. The references still name the source's objects until RemapReferences runs.
Dropdown::Dropdown(const Dropdown& other)
    : Cloneable(other),
      KeyHandler(other),
      options_(other.options_),
      value_(other.value_),
      captionPath_(other.captionPath_),
      templatePath_(other.templatePath_),
      itemPath_(other.itemPath_),
      caption_(other.caption_),
      list_(other.list_),
      item_(other.item_),
      resolved_(other.resolved_) {}

void Dropdown::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    caption_ = map.Resolve(caption_);
    list_ = map.Resolve(list_);
    item_ = map.Resolve(item_);
}

// The cached text must be dropped along with the flag: Resolve looks up only references that are
// null, so the old caption would otherwise stay in use.
void Dropdown::SetCaptionTextPath(std::string path) {
    captionPath_ = std::move(path);
    caption_ = nullptr;
    resolved_ = false;
}

void Dropdown::SetTemplatePath(std::string path) {
    templatePath_ = std::move(path);
    list_ = nullptr;
    resolved_ = false;
}

void Dropdown::SetItemPath(std::string path) {
    itemPath_ = std::move(path);
    item_ = nullptr;
    resolved_ = false;
}

// Fills in whichever references are still missing. Once all are found, no lookup happens again
// until a path changes.
void Dropdown::Resolve() const {
    if (resolved_) {
        return;
    }
    // Looked up until found: a template's children may not exist yet.
    if (caption_.Get() == nullptr && !captionPath_.empty()) {
        if (Object* object = ResolveObjectPath(GetObject(), captionPath_)) {
            caption_ = object->GetComponent<Text>();
        }
    }
    if (list_.Get() == nullptr) {
        list_ = ResolveObjectPath(GetObject(), templatePath_);
    }
    if (item_.Get() == nullptr) {
        item_ = ResolveObjectPath(GetObject(), itemPath_);
    }
    // An empty caption path counts as found, so a dropdown without a caption does not search
    // forever.
    resolved_ = (captionPath_.empty() || caption_.Get() != nullptr) && list_.Get() != nullptr &&
                item_.Get() != nullptr;
}

void Dropdown::Start() {
    Resolve();
    // A list opened before Start stays open.
    if (Object* list = list_.Get(); list != nullptr && !expanded_) {
        list->SetActive(false);
    }
    RefreshCaption();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
    keyFocus_ = false;
}

void Dropdown::ClearOptions() {
    // Closes first, while the built items still match the options. The value then drops to -1
    // without telling the listeners.
    Hide();
    options_.clear();
    value_ = -1;
    highlighted_ = -1;
    RefreshCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    for (const std::string& option : options) {
        AddOption(option);
    }
}

void Dropdown::AddOption(std::string option) {
    options_.push_back(std::move(option));
    // The first option becomes the value at once, also without a notification.
    if (value_ < 0) {
        value_ = 0;
    }
    if (expanded_) {
        BuildItems();
    }
    RefreshCaption();
}

std::string Dropdown::ValueText() const {
    return value_ >= 0 && value_ < static_cast<int>(options_.size()) ? options_[value_]
                                                                     : std::string();
}

void Dropdown::SetValue(int index) {
    Choose(index, true);
}

void Dropdown::SetValueWithoutNotify(int index) {
    Choose(index, false);
}

// Clamps the index to the options: with three of them, 7 becomes 2 and -4 becomes 0; with none the
// result is -1. Choosing the current value again does nothing, so listeners hear of real changes
// only.
void Dropdown::Choose(int index, bool notify) {
    const int next =
        options_.empty() ? -1 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
    if (next == value_) {
        return;
    }
    value_ = next;
    RefreshCaption();
    RefreshItems();
    // Listeners run last and find the caption and marks already up to date.
    if (notify) {
        onValueChanged_.Invoke(value_);
    }
}

void Dropdown::RefreshCaption() {
    Resolve();
    if (Text* caption = caption_.Get()) {
        caption->SetText(ValueText());
    }
}

void Dropdown::Show() {
    if (expanded_ || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    Resolve();
    Object* list = list_.Get();
    if (list == nullptr || item_.Get() == nullptr) {
        return;
    }
    expanded_ = true;
    // Keys start moving from the current value.
    highlighted_ = value_;
    list->SetActive(true);
    BuildItems();
}

void Dropdown::Hide() {
    if (!expanded_) {
        return;
    }
    expanded_ = false;
    DropItems();
    if (Object* list = list_.Get()) {
        list->SetActive(false);
    }
}

void Dropdown::DropItems() {
    for (const WeakRef<Object>& item : items_) {
        // Items that are already gone are skipped.
        if (Object* object = item.Get()) {
            object->SetActive(false);
            object->Destroy();
        }
    }
    items_.clear();
}

void Dropdown::BuildItems() {
    DropItems();
    Object* list = list_.Get();
    Object* original = item_.Get();
    if (list == nullptr || original == nullptr || original->Parent() == nullptr) {
        return;
    }
    // The original serves only as the pattern and stays hidden; its copies become its siblings.
    original->SetActive(false);
    const RectTransform* originalRect = original->GetRectTransform();
    const float height = originalRect != nullptr ? originalRect->Size().y : 0.0F;
    const Vector2 start =
        originalRect != nullptr ? originalRect->AnchoredPosition() : Vector2{0.0F, 0.0F};
    for (std::size_t i = 0; i < options_.size(); ++i) {
        std::unique_ptr<Object> copy = original->Clone();
        copy->SetName("Item" + std::to_string(i));
        Object* item = original->Parent()->AddChild(std::move(copy));
        if (RectTransform* rect = item->GetRectTransform()) {
            // Each option sits one item height below the one before: from y = -5 with height 30,
            // option 2 lands at -65.
            rect->SetAnchoredPosition({start.x, start.y - static_cast<float>(i) * height});
        }
        if (Object* label = item->Find("Label")) {
            if (Text* text = label->GetComponent<Text>()) {
                text->SetText(options_[i]);
            }
        }
        item->SetActive(true);
        items_.emplace_back(item);
    }
    // The list is as tall as the template's list, which holds one item, and
    // one item more for every further option.
    if (RectTransform* listRect = list->GetRectTransform()) {
        // Measured once, while negative, because the height is overwritten below; measuring on
        // every build would make the list grow each time it opens. A base of 40 with items of 30
        // and four options gives 40 + 3 * 30 = 130. The max keeps the unsigned subtraction from
        // wrapping when there are no options.
        if (listBaseHeight_ < 0.0F) {
            listBaseHeight_ = listRect->SizeDelta().y;
        }
        const float extra = static_cast<float>(std::max<std::size_t>(options_.size(), 1) - 1);
        listRect->SetSizeDelta({listRect->SizeDelta().x, listBaseHeight_ + extra * height});
    }
    RefreshItems();
}

void Dropdown::RefreshItems() {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Object* item = items_[i].Get();
        if (item == nullptr) {
            continue;
        }
        // The highlight follows the keys and the checkmark the chosen value, so they can sit on
        // different items until Enter is pressed.
        if (Object* highlight = item->Find("Highlight")) {
            highlight->SetActive(static_cast<int>(i) == highlighted_);
        }
        if (Object* check = item->Find("Checkmark")) {
            check->SetActive(static_cast<int>(i) == value_);
        }
    }
}

Object* Dropdown::ItemObject(int index) const {
    if (index < 0 || index >= static_cast<int>(items_.size())) {
        return nullptr;
    }
    return items_[index].Get();
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (!IsInteractable()) {
        return;
    }
    // Keys are ignored until a click has given the control this focus.
    keyFocus_ = true;
    if (!expanded_) {
        Show();
        return;
    }
    // A click while open: on an item it picks that option; anywhere else
    // (the control itself, the blocker) it only closes the list.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Object* item = items_[i].Get();
        const RectTransform* rect = item != nullptr ? item->GetRectTransform() : nullptr;
        if (rect != nullptr && item->ActiveInHierarchy() &&
            rect->WorldRect().Contains({event.x, event.y})) {
            // Closes before setting the value, so listeners see a closed list. Hide empties
            // items_, which is why only the index is used afterwards.
            Hide();
            SetValue(static_cast<int>(i));
            return;
        }
    }
    Hide();
}

void Dropdown::OnDeselect() {
    // The press went to another control: the list closes and keys stop
    // reaching this one.
    Hide();
    keyFocus_ = false;
}

// On a closed list a step changes the value and notifies at once; on an open one it moves only the
// highlight. Both stop at the ends rather than wrapping round.
void Dropdown::Step(int delta) {
    if (options_.empty()) {
        return;
    }
    if (!expanded_) {
        SetValue(value_ + delta);
        return;
    }
    highlighted_ = std::clamp(highlighted_ + delta, 0, static_cast<int>(options_.size()) - 1);
    RefreshItems();
}

void Dropdown::OnKeyDown(const KeyEvent& event) {
    if (!keyFocus_ || !IsActiveAndEnabled() || !IsInteractable() ||
        event.phase != KeyPhase::Press) {
        return;
    }
    switch (event.key) {
        case KeyCode::Up:
            Step(-1);
            break;
        case KeyCode::Down:
            Step(1);
            break;
        case KeyCode::Enter:
            if (!expanded_) {
                Show();
            } else {
                // The highlighted option becomes the value only here, again after the list has
                // closed.
                const int chosen = highlighted_;
                Hide();
                SetValue(chosen);
            }
            break;
        case KeyCode::Escape:
            // Leaves the value as it was, whatever was highlighted.
            Hide();
            break;
        default:
            break;
    }
}

}  // namespace qipan::platform
