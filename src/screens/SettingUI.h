// SettingUI: the settings screen: the sound switch (music and effects
// together, kept across runs by the sound manager), sharing, the store page,
// the customer-service contact (only where the host offers it; the panel is
// taller then), the version line, and below them the move list's switches of
// the game chosen (Chinese chess: moves in ICCS; Gomoku: move numbers on the
// stones, the board's coordinates on its edge), each kept in the store. Close returns to the start
// screen when the settings were opened from it, else to the current game's menu.
#pragma once

#include <string>

#include "screens/SettingUIBase.h"

namespace qipan {

class SettingUI : public SettingUIBase {
public:
    static constexpr const char* NAME = "SettingUI";
    // The customer-service contact of this build.
    static constexpr const char* kServiceContact = "800000000";
    static constexpr float kPanelWidth = 520.0F;
    static constexpr float kPanelHeightWithContact = 425.0F;
    static constexpr float kPanelHeight = 250.0F;

    void OnInitialize(platform::Object* uiRoot) override;
    void OnShow(const MessageContent& paras) override;

    void BtnEvnt_Close();
    void BtnEvnt_Share();
    void BtnEvnt_Sound();
    void BtnEvnt_Rate();
    void BtnEvnt_AboutUs();

    // The version line: "APK版本号：" (in English the string table's label)
    // and the program's version.
    static std::string VersionText();

private:
    void BindingBtnEvent();
    // The move switches of the game chosen, read from the store, under the
    // panel.
    void ShowMoveSwitches();
    void ShowSoundState();
    // Share and Rate show only where the host can carry them out.
    void ShowHostButtons();
    static void ShareCallBack();
};

}  // namespace qipan
