// HintUI: the floating hints. Listens to UI_GAME_SHOW_HINT [text] and
// UI_GAME_CLEAR_HINTS while showing (it stays showing once shown). A new hint starts the fade-out
// of the one on screen, so at most one item counts down at a time; faded-out items wait in a queue
// for reuse and new ones are made only when it is empty. Each item is on screen at most once and
// enters the queue once.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/WeakRef.h"
#include "screens/HintUIBase.h"
#include "widgets/HintItem.h"

namespace qipan {

class HintUI : public HintUIBase {
public:
    static constexpr const char* NAME = "HintUI";
    static constexpr int MAX_HINT_COUNT = 1;
    static constexpr int MAX_HINTITEM_HEIGHT = 80;

    void OnInitialize(platform::Object* uiRoot) override;
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    void NotificationHandle(std::uint32_t msgID, const MessageContent& content) override;

    void ShowHint(const std::string& text);
    // Takes every hint off the screen at once.
    void ClearHints();
    void RecoveryItem(HintItem& item);

    // Items on screen, newest first, and the items waiting for reuse.
    std::vector<HintItem*> HintItems() const;
    std::size_t RecoveryCount() const { return _recoveryItems.size(); }
    // Items made from the template so far.
    std::size_t ItemsMade() const { return itemsMade_; }

private:
    HintItem* TakeItem();
    void Arrange();

    std::vector<platform::WeakRef<HintItem>> _hintItems;
    std::deque<platform::WeakRef<HintItem>> _recoveryItems;
    std::size_t itemsMade_ = 0;
};

}  // namespace qipan
