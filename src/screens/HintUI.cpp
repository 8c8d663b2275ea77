/*
 * Shows floating hints by reusing a pool of items cloned from a template. A notification leads to
 * ShowHint, which sends the current item into its fade, takes an item from the pool or makes one,
 * fills it and places it. Finished items return through RecoveryItem, which moves them from
 * _hintItems to _recoveryItems. An item still fading is in neither list, which is why ClearHints
 * walks the children of the content object instead.
 */
#include "screens/HintUI.h"

#include <algorithm>

#include "app/frame/MessageID.h"
#include "media/CommonFunction.h"
#include "platform/core/Transform.h"
#include "screens/HintData.h"

namespace qipan {

void HintUI::OnInitialize(platform::Object* uiRoot) {
    HintUIBase::OnInitialize(uiRoot);
    if (platform::Object* item = Gobj_HintItem.Get()) {
        // The template serves only as the source of clones and must stay inactive; ClearHints also
        // relies on that to pass over it.
        item->SetActive(false);
    }
}

std::optional<std::vector<std::uint32_t>> HintUI::NotificationRegister() {
    return std::vector<std::uint32_t>{MessageID::UI_GAME_SHOW_HINT, MessageID::UI_GAME_CLEAR_HINTS};
}

void HintUI::NotificationHandle(std::uint32_t msgID, const MessageContent& content) {
    if (msgID == MessageID::UI_GAME_CLEAR_HINTS) {
        ClearHints();
        return;
    }
    if (msgID != MessageID::UI_GAME_SHOW_HINT || content.size() != 1) {
        return;
    }
    const std::string* text = ContentAt<std::string>(content, 0);
    // A single value that is not a string is shown as an empty hint.
    ShowHint(text != nullptr ? *text : std::string());
}

std::vector<HintItem*> HintUI::HintItems() const {
    std::vector<HintItem*> items;
    for (const auto& ref : _hintItems) {
        if (HintItem* item = ref.Get()) {
            items.push_back(item);
        }
    }
    return items;
}

void HintUI::ShowHint(const std::string& text) {
    const HintData data = HintData::Parse(text);
    // Dropping dead references first guarantees that back().Get() below is not null.
    std::erase_if(_hintItems, [](const platform::WeakRef<HintItem>& ref) { return !ref; });
    if (!_hintItems.empty()) {
        HintItem* last = _hintItems.back().Get();
        // Taken off the list before its fade starts, so Arrange no longer moves it; the callback
        // puts it in the queue when the fade is over.
        _hintItems.pop_back();
        last->EndAnimation([this](HintItem& item) { RecoveryItem(item); });
    }
    // Null when the queue gives nothing and the content parent or the template is gone; the hint
    // is then dropped.
    HintItem* item = TakeItem();
    if (item == nullptr) {
        return;
    }
    item->GetTransform().SetLocalScale(platform::Vector3{1.0F, 1.0F, 1.0F});
    item->SetInfo(data.info, data.iconName, data.info2,
                  [this](HintItem& done) { RecoveryItem(done); });
    item->GetObject().SetActive(true);
    // Newest goes in front, so back() is the oldest, the one the next hint fades out.
    _hintItems.insert(_hintItems.begin(), platform::WeakRef<HintItem>(item));
    Arrange();
}

void HintUI::ClearHints() {
    // The items counting down and those already fading out alike.
    platform::Object* content = Gobj_Content.Get();
    if (content == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < content->ChildCount(); ++i) {
        platform::Object* child = content->Child(i);
        HintItem* item = child != nullptr ? child->GetComponent<HintItem>() : nullptr;
        // Inactive children are the template and items already put away. RecoveryItem changes only
        // the two lists, not the children, so walking by index holds.
        if (item != nullptr && child->ActiveSelf()) {
            item->HideNow();
            RecoveryItem(*item);
        }
    }
    _hintItems.clear();
}

HintItem* HintUI::TakeItem() {
    while (!_recoveryItems.empty()) {
        HintItem* reused = _recoveryItems.front().Get();
        _recoveryItems.pop_front();
        if (reused != nullptr) {
            // Reused items move to the end of the siblings, where a newly made one would stand.
            reused->GetObject().SetAsLastSibling();
            return reused;
        }
    }
    platform::Object* parent = Gobj_Content.Get();
    platform::Object* original = Gobj_HintItem.Get();
    if (parent == nullptr || original == nullptr) {
        return nullptr;
    }
    HintItem* made = CommonFunction::InstantiateObject<HintItem>(original, parent);
    if (made != nullptr) {
        // Named apart from the template, in the order they were made.
        made->GetObject().SetName("Item" + std::to_string(itemsMade_));
        ++itemsMade_;
    }
    return made;
}

void HintUI::Arrange() {
    // Works from the oldest item to the newest, stepping down 70 units at each item not yet ended.
    // One running item: v goes from 0 to -1, so y is -70 + 280 = 210.
    int v = static_cast<int>(_hintItems.size()) - 1;
    for (std::size_t i = _hintItems.size(); i-- > 0;) {
        HintItem* item = _hintItems[i].Get();
        if (item == nullptr) {
            continue;
        }
        if (!item->isEnd) {
            --v;
        }
        item->GetTransform().SetLocalPosition(
            platform::Vector3{0.0F, static_cast<float>(v * 70 + 280), 0.0F});
    }
}

void HintUI::RecoveryItem(HintItem& item) {
    std::erase_if(_hintItems, [&item](const platform::WeakRef<HintItem>& ref) {
        return ref.Get() == &item || !ref;
    });
    // An item can be handed in more than once, by its own callback and by ClearHints; queueing it
    // twice would let two hints share one item.
    const bool queued =
        std::any_of(_recoveryItems.begin(), _recoveryItems.end(),
                    [&item](const platform::WeakRef<HintItem>& ref) { return ref.Get() == &item; });
    if (!queued) {
        _recoveryItems.emplace_back(&item);
    }
}

}  // namespace qipan
