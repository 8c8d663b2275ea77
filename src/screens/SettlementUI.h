// SettlementUI: the result card of a puzzle level: the outcome, the stars
// won, why the game ended, the time and moves, and play again, next level, home and back to the
// level list. The game screen shows it when a puzzle ends; it records the
// result (stars, times) like the result screen of the other modes, and
// brings its card up a moment after the last move. Shown without a record it
// shows the last one again.
#pragma once

#include <array>
#include <string>

#include "platform/core/RoutineRunner.h"
#include "platform/core/Vector2.h"
#include "screens/SettlementInfo.h"
#include "screens/SettlementUIBase.h"

namespace qipan {

class SettlementUI : public SettlementUIBase {
public:
    static constexpr const char* NAME = "SettlementUI";

    void OnInitialize(platform::Object* uiRoot) override;
    void OnShow(const MessageContent& paras) override;

    void BtnEvnt_Again();
    void BtnEvnt_Next();
    void BtnEvnt_Home();
    void BtnEvnt_Return();
    void OnClose() override;
    void OnDestory() override;

    static constexpr double kRevealSeconds = 1.0;
    // The card grows by this much while it says why the game ended, and
    // shrinks by the stars' row when it shows neither stars nor a stone.
    static constexpr float kReasonRoom = 48.0F;
    static constexpr float kMiddleRow = 110.0F;
    // The level after `index`: the next chapter's first when `index`
    // unlocks that chapter, otherwise the next one.
    static std::uint32_t NextLevel(std::uint32_t index);
    const SettlementInfo& Info() const { return info; }

private:
    // Places the visible buttons in rows of two at the bottom of a card
    // `cardHeight` tall.
    void ArrangeButtons(float cardHeight);
    // The result in the player store, the stars, the sound.
    void Record();
    void Reveal(bool visible);
    // Shows why the game ended under the stars (no line when the game gave
    // no reason), closes the stars' row when it stays empty and moves the
    // parts to fit; returns how much taller the card gets (less than 0 when
    // it gets shorter).
    float PlaceParts(const std::string& reason);

    // The parts that move, in the order of placedAt_: the outcome, the
    // stones, the stars, the reason line, the time and moves.
    std::array<const platform::WeakRef<platform::RectTransform>*, 5> MovingParts() const;
    // Their positions in the template.
    std::array<platform::Vector2, 5> placedAt_{};
    SettlementInfo info;
    platform::RoutineHandle reveal_;
};

}  // namespace qipan
