// AILeveItem: one computer strength in the list of the computer-opponent
// screen: the strength's name and a toggle of the list's group. Switching
// its toggle (on or off) makes its strength GameLogic's modelAILevel; the
// group reports the old item's switch-off first, so the selected one stays.
// Ownership: a component of the item's object (children "LevelName", and the
// Toggle on the object itself).
#pragma once

#include <memory>

#include "Config/AILevelData.h"
#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace qipan {

class AILeveItem : public platform::Cloneable<AILeveItem> {
public:
    AILeveItem() = default;
    AILeveItem(const AILeveItem& other) : platform::Cloneable<AILeveItem>(other) {}

    // Shows the row; its toggle is on exactly for the strength with id 1.
    void SetValue(std::shared_ptr<const AILevelData> row);
    // Plays this strength at once (a template may bind it).
    void OnClicked();

    platform::Toggle* GetToggle();
    const std::shared_ptr<const AILevelData>& Data() const { return mdata; }

private:
    void Bind();
    void OnToggle(bool on);

    platform::WeakRef<platform::Text> LevelName;
    platform::WeakRef<platform::Toggle> toggle;
    std::shared_ptr<const AILevelData> mdata;
    bool bound_ = false;
};

}  // namespace qipan
