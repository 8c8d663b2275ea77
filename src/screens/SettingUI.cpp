/*
 * Runs the settings screen: sound, sharing, rating, contact, version text and the switches for
 * moves and board. OnInitialize attaches the listeners once and sets the panel sizes, while OnShow
 * refreshes what may have changed since, without adding listeners again. Switch values live in the
 * player data's store, from which ShowMoveSwitches reads them and to which KeepSwitch's listeners
 * write. Buttons that depend on the host are hidden when it does not offer their function.
 */
#include "screens/SettingUI.h"

#include "data/PlayerData.h"
#include "data/PrefKeys.h"
#include "game/GameLogic.h"
#include "host/InlandSdkTools.h"
#include "media/SoundManager.h"
#include "platform/log/Logger.h"
#include "platform/system/ProductInfo.h"
#include "screens/HintManager.h"
#include "screens/MessageBoxType.h"
#include "screens/ScreenNav.h"
#include "screens/UIManager.h"
#include "widgets/ButtonListen.h"

namespace qipan {

namespace {

constexpr std::uint32_t kCopiedText = 21;
constexpr std::uint32_t kSureText = 15;
constexpr std::uint32_t kCancelText = 16;
constexpr std::uint32_t kVersionLabel = 178;

// The gap serves twice: between the main panel and the moves panel, and as the room under the last
// switch. The title height is the room above the first one.
constexpr float kMovesGap = 20.0F;
constexpr float kMovesTitle = 64.0F;
constexpr float kSwitchRow = 84.0F;

// A switch shows its "On" track (knob right) or its "Off" one (knob left).
void DrawSwitch(platform::Toggle& toggle) {
    if (platform::Object* on = toggle.GetObject().Find("On")) {
        on->SetActive(toggle.IsOn());
    }
    if (platform::Object* off = toggle.GetObject().Find("Off")) {
        off->SetActive(!toggle.IsOn());
    }
}

void KeepSwitch(const platform::WeakRef<platform::Toggle>& toggle, std::string_view key) {
    if (platform::Toggle* t = toggle.Get()) {
        const std::string name(key);
        // The listener holds a weak reference and its own copy of the key, since neither the
        // toggle nor the viewed characters are sure to outlive this call.
        platform::WeakRef<platform::Toggle> self(t);
        t->OnValueChanged().AddListener([name, self](bool on) {
            if (PlayerData* data = PlayerData::Instance()) {
                data->Store().SetInt(name, on ? 1 : 0);
            }
            if (platform::Toggle* shown = self.Get()) {
                DrawSwitch(*shown);
            }
        });
    }
}

bool HostShows(const char* key) {
    InlandSdkTools* host = InlandSdkTools::Instance();
    // Without a host every feature counts as not offered.
    return host != nullptr && host->ShowState(key);
}

}  // namespace

void SettingUI::OnInitialize(platform::Object* uiRoot) {
    SettingUIBase::OnInitialize(uiRoot);
    BindingBtnEvent();
    if (platform::Button* close = Btn_Close.Get()) {
        UIManager::ChangeTopPosition(&close->GetObject());
    }
    ShowSoundState();
    if (platform::Text* version = Txt_version.Get()) {
        version->SetText(VersionText());
    }
    const bool contact = HostShows("kefu");
    if (platform::Object* line = Gobj_line.Get()) {
        line->SetActive(contact);
    }
    if (platform::Button* about = Btn_AboutUs.Get()) {
        about->GetObject().SetActive(contact);
    }
    // The background is sized before ShowMoveSwitches below, which hangs the moves panel from its
    // lower end.
    if (platform::RectTransform* bg = Rect_BG.Get()) {
        bg->SetSizeDelta({kPanelWidth, contact ? kPanelHeightWithContact : kPanelHeight});
    }
    KeepSwitch(Toggle_Iccs, PrefKeys::kMoveIccs);
    KeepSwitch(Toggle_Numbers, PrefKeys::kStoneNumbers);
    KeepSwitch(Toggle_Coordinates, PrefKeys::kBoardCoordinates);
    ShowMoveSwitches();
}

void SettingUI::ShowMoveSwitches() {
    const GameLogic* logic = GameLogic::Instance();
    // Without game logic the chess switch is shown, as for every game type but Gomoku.
    const bool chess = logic == nullptr || logic->GameType() != GameType::Gomoku;
    PlayerData* data = PlayerData::Instance();
    // y is the top of the next row, and the lambda lowers it only for rows that are shown, so
    // hidden ones leave no hole. Two rows are placed at -64 - 42 = -106 and -148 - 42 = -190.
    float y = -kMovesTitle;
    const auto row = [&](const platform::WeakRef<platform::Toggle>& toggle, std::string_view key,
                         bool shown) {
        platform::Toggle* t = toggle.Get();
        if (t == nullptr) {
            return;
        }
        t->GetObject().SetActive(shown);
        if (!shown) {
            return;
        }
        // A key not stored yet reads as off. Setting the value without notice keeps KeepSwitch's
        // listener from writing it straight back, which is why the switch has to be drawn by hand
        // on the next line.
        t->SetIsOnWithoutNotify(data != nullptr && data->Store().GetInt(std::string(key), 0) == 1);
        DrawSwitch(*t);
        if (platform::RectTransform* rect = t->GetObject().GetRectTransform()) {
            rect->SetAnchoredPosition({0.0F, y - kSwitchRow / 2.0F});
        }
        y -= kSwitchRow;
    };
    row(Toggle_Iccs, PrefKeys::kMoveIccs, chess);
    row(Toggle_Numbers, PrefKeys::kStoneNumbers, !chess);
    row(Toggle_Coordinates, PrefKeys::kBoardCoordinates, !chess);
    platform::RectTransform* panel = Rect_Moves.Get();
    const platform::RectTransform* bg = Rect_BG.Get();
    if (panel != nullptr && bg != nullptr) {
        // One row leaves y at -148 and gives a height of 168; two leave it at -232 and give 252.
        panel->SetSizeDelta({kPanelWidth, -y + kMovesGap});
        // With the background at -100 and 500 high, the panel goes to -100 - 500 - 20 = -620.
        panel->SetAnchoredPosition(
            {0.0F, bg->AnchoredPosition().y - bg->SizeDelta().y - kMovesGap});
    }
}

void SettingUI::BindingBtnEvent() {
    ListenClick(Btn_Close, [this] { BtnEvnt_Close(); });
    ListenClick(Btn_Share, [this] { BtnEvnt_Share(); });
    ListenClick(Btn_Sound, [this] { BtnEvnt_Sound(); });
    ListenClick(Btn_Rate, [this] { BtnEvnt_Rate(); });
    ListenClick(Btn_AboutUs, [this] { BtnEvnt_AboutUs(); });
}

void SettingUI::OnShow(const MessageContent&) {
    // The switch may have changed elsewhere since the screen was made.
    ShowSoundState();
    // The rows depend on the current game and the stored values, so they are laid out again on
    // each showing.
    ShowMoveSwitches();
    ShowHostButtons();
}

void SettingUI::ShowHostButtons() {
    // Share and the store page go through the phone's host: without one (the
    // desktop), or without a store page, their buttons would do nothing.
    const InlandSdkTools* host = InlandSdkTools::Instance();
    if (platform::Button* share = Btn_Share.Get()) {
        share->GetObject().SetActive(host != nullptr && host->HasHost());
    }
    if (platform::Button* rate = Btn_Rate.Get()) {
        rate->GetObject().SetActive(HostShows("showMarket"));
    }
}

std::string SettingUI::VersionText() {
    // The game's own Chinese label, or the string table's English one.
    std::string label = "APK版本号：";
    PlayerData* data = PlayerData::Instance();
    if (data != nullptr && data->CurrentLanguage() != EAppLanguage::Chinese) {
        const std::string text = ScreenNav::Text(kVersionLabel);
        // An empty table text would leave the number without a label, hence the fixed English one.
        label = text.empty() ? std::string("Version ") : text;
    }
    return label + std::string(platform::ProductVersion());
}

void SettingUI::ShowSoundState() {
    SoundManager* sound = SoundManager::Instance();
    // With no sound manager the picture shows sound as on.
    const bool on = sound == nullptr || !sound->IsMute();
    if (platform::Object* open = Gobj_SoundOpen.Get()) {
        open->SetActive(on);
    }
    if (platform::Object* closed = Gobj_SoundClose.Get()) {
        closed->SetActive(!on);
    }
}

void SettingUI::BtnEvnt_Close() {
    UIManager& screens = UIManager::Instance();
    // The flag decides where closing leads: to the start screen, or to the menu of the current
    // game.
    screens.ShowGameUI(UIManager::isFormStart ? "StartUI" : ScreenNav::GameMenu());
    screens.CloseGameUI(NAME);
}

void SettingUI::ShareCallBack() {
    platform::Log::Info("分享成功！！！");
}

void SettingUI::BtnEvnt_Share() {
    InlandSdkTools* host = InlandSdkTools::Instance();
    if (host == nullptr) {
        return;
    }
    // The callback is in place before the share begins. It uses no screen object, so it may arrive
    // after this screen is closed.
    host->SetShareCallBack(&SettingUI::ShareCallBack);
    host->Share(std::string(platform::ProductName()));
}

void SettingUI::BtnEvnt_Sound() {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SetMusicMute(!sound->IsMute());
    }
    // The state is read back from the manager, so the picture follows what it reports and not what
    // was asked for.
    ShowSoundState();
}

void SettingUI::BtnEvnt_Rate() {
    if (InlandSdkTools* host = InlandSdkTools::Instance()) {
        host->GotoMarket(nullptr);
    }
}

void SettingUI::BtnEvnt_AboutUs() {
    InlandSdkTools* host = InlandSdkTools::Instance();
    if (host == nullptr || !host->ShowState("kefu")) {
        return;
    }
    // Opening the chat is tried first, and success ends here. Otherwise the contact is copied, and
    // the box saying so appears only if the copy worked.
    if (host->skipQQChat(kServiceContact)) {
        return;
    }
    if (host->CopyContent(kServiceContact)) {
        HintManager::Instance().ShowMessageBox(MessageBoxType::YesAndNo, 0, kCopiedText, nullptr,
                                               nullptr, kSureText, kCancelText);
    }
}

}  // namespace qipan
