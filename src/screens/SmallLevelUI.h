// SmallLevelUI: the puzzle levels of one chapter as a winding path of level
// nodes (SmallLevelItem), the chapter's first level at the bottom and its
// last at the top, in a recycling list (UIDynamic) over a background that
// moves with the scroll bar. Previous and next buttons change the chapter
// (nudging while there is a chapter to go to); the mode row leads to the
// computer game, a two-player game and back to this list; Close returns to
// the game's menu. It always shows the chapters and progress of the game
// chosen.
//
// Shown with no argument it opens at the newest chapter the player's
// progress has unlocked (or the last chapter shown); shown with a chapter
// number it opens at that chapter. The chapter and the nudges live as long
// as the screen object. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Config/BigLevelData.h"
#include "platform/core/TweenRunner.h"
#include "platform/core/Vector2.h"
#include "screens/SmallLevelUIBase.h"

namespace qipan {

class SmallLevelUI : public SmallLevelUIBase {
public:
    static constexpr const char* NAME = "SmallLevelUI";
    // The background picture is 2048 units tall.
    static constexpr float kBackgroundHeight = 2048.0F;
    // How far the chapter arrows nudge, canvas units, and how long one way takes.
    static constexpr float kNudge = 12.0F;
    static constexpr float kNudgeSeconds = 1.0F;
    static constexpr float kQuietArrowAlpha = 0.45F;

    void OnInitialize(platform::Object* uiRoot) override;
    void OnShow(const MessageContent& paras) override;
    void OnDestory() override;

    void BtnEvnt_Close();
    void BtnEvnt_Left();
    void BtnEvnt_Right();
    void BtnEvnt_AI();
    void BtnEvnt_Double();
    void BtnEvnt_Level();

    // Binds one node: the recycling list's UpdateItem.
    void UpdateItem(platform::Object* cell, std::int32_t index);

    std::uint32_t BigLevelID() const { return mBigLevelID; }
    std::uint32_t CurLevelID() const { return mCurLevelID; }
    bool ChapterUnlocked() const { return mCurBigLevelState; }
    bool LeftNudging() const { return leftArrow.IsActive(); }
    bool RightNudging() const { return rightArrow.IsActive(); }

private:
    void ChooseChapter();
    void BuildChapter();
    void SetBackground();
    static void DrawLowerNodesFirst(platform::Object* content);
    void NudgeLeft();
    void NudgeRight();
    void Nudge(platform::WeakRef<platform::Button>& button, platform::Vector2& rest,
               platform::TweenHandle& tween, float direction, bool run);
    void OnScrolled(platform::Vector2 position);
    void OnScrollbar(float value);
    // Whether chapter `id` may be entered: no unlock level, or it has stars.
    static bool ChapterOpen(const BigLevelData& chapter);

    std::uint32_t mBigLevelID = 1;
    std::shared_ptr<const BigLevelData> mCurBigLevelData;
    std::uint32_t mStartID = 0;
    std::uint32_t mCurLevelID = 0;
    bool mCurBigLevelState = false;
    std::vector<std::shared_ptr<const BigLevelData>> mBigLevelList;
    platform::Vector2 PosBGEnd;
    platform::Vector2 tempLeft;
    platform::Vector2 tempRight;
    bool leftRest_ = false;
    bool rightRest_ = false;
    platform::TweenHandle leftArrow;
    platform::TweenHandle rightArrow;
};

}  // namespace qipan
