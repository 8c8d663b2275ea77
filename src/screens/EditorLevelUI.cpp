/*
 * Lays out a puzzle on the live board and carries it to and from a file. OnInitialize prepares the
 * Gomoku tables and engine, and OnShow starts a two-player game whose stones are the layout.
 * Saving runs Collect over the inputs and the board and passes the result to ChessMapFile; loading
 * goes the other way through Apply. Both leave the layout in kept_, from which a later Collect
 * takes the parts the screen has no inputs for.
 */
#include "screens/EditorLevelUI.h"

#include <charconv>

#include "Config/ConfigManager.h"
#include "app/frame/MessageCenter.h"
#include "app/frame/MessageID.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "data/ChessMapFile.h"
#include "engines/AIInterface.h"
#include "game/GameLogic.h"
#include "media/ResourceManager.h"
#include "platform/log/Logger.h"
#include "screens/HintManager.h"
#include "screens/ScreenNav.h"
#include "widgets/ButtonListen.h"

namespace qipan {

namespace {

// Strings of the editor's hints.
constexpr std::uint32_t kStepEmpty = 190;
constexpr std::uint32_t kTimeEmpty = 191;
constexpr std::uint32_t kBadLevelId = 192;
constexpr std::uint32_t kSaved = 193;
constexpr std::uint32_t kNotSaved = 194;
constexpr std::uint32_t kLoaded = 195;
constexpr std::uint32_t kNotLoaded = 196;
// Its text takes the name of the unusable input as the value; Collect supplies that name.
constexpr std::uint32_t kBadNumber = 197;

std::string TextOf(const platform::WeakRef<platform::InputField>& field) {
    const platform::InputField* f = field.Get();
    return f != nullptr ? f->GetText() : std::string();
}

void SetTextOf(const platform::WeakRef<platform::InputField>& field, const std::string& text) {
    if (platform::InputField* f = field.Get()) {
        f->SetText(text);
    }
}

// A threshold input: a whole number from 0 up.
std::optional<std::int32_t> Threshold(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, fault] = std::from_chars(text.data(), end, value);
    // The whole text must be digits: "12" gives 12, while "12a" stops at the "a", an empty text or
    // "+5" fails to parse, "-3" parses but is negative, and a number beyond 32 bits reports an
    // overflow. "0" is accepted.
    if (fault != std::errc() || at != end || value < 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

void EditorLevelUI::OnInitialize(platform::Object* uiRoot) {
    EditorLevelUIBase::OnInitialize(uiRoot);
    BindingBtnEvent();
    // The editor lays out Gomoku puzzles: it opens in place of the start
    // screen, so nothing chose the game, its tables or its pictures before.
    if (ResourceManager* resources = ResourceManager::Instance()) {
        resources->PreloadAtlas(std::vector<std::string>{"Gomoku"});
    }
    ConfigManager::Instance().LoadConfig(GameType::Gomoku);
    // Has to follow LoadConfig, because the options are made from the level table as it stands at
    // this moment.
    FillLevels();
    if (GameLogic* logic = GameLogic::Instance()) {
        logic->GameType(GameType::Gomoku);
        logic->AI(CommonAIEngine::AIInterface::CreatePlugin(GameType::Gomoku));
    }
    MessageCenter::Instance().SendNotification(MessageID::GAME_CHANGEGAME, {GameType::Gomoku});
}

void EditorLevelUI::BindingBtnEvent() {
    ListenClick(Btn_Load, [this] { BtnEvnt_Load(); });
    ListenClick(Btn_Clear, [this] { BtnEvnt_Clear(); });
    ListenClick(Btn_TakeBack, [this] { BtnEvnt_TakeBack(); });
    ListenClick(Btn_Save, [this] { BtnEvnt_Save(); });
}

void EditorLevelUI::FillLevels() {
    platform::Dropdown* levels = Dropdown_AILevel.Get();
    if (levels == nullptr) {
        return;
    }
    // Cleared before the table is tested, so a missing table leaves an empty list. Options are
    // added in row order, which makes option i stand for row i; Collect and Apply rely on that to
    // turn an index into an ID and back.
    levels->ClearOptions();
    const auto& table = ConfigManager::Instance().AILevelData;
    if (table == nullptr) {
        return;
    }
    for (const auto& row : table->GetDataList()) {
        levels->AddOption(std::to_string(row->ID));
    }
}

void EditorLevelUI::OnShow(const MessageContent&) {
    if (GameDrawManager* board = GameDrawManager::Instance()) {
        board->SetGameBGState(true);
    }
    if (GameLogic* logic = GameLogic::Instance()) {
        // The stones laid here are a layout, not a game to continue.
        logic->KeepGames(false);
        logic->EnterGame(GameModel::Double, 0);
    }
}

void EditorLevelUI::OnClose() {
    if (GameLogic* logic = GameLogic::Instance()) {
        // Undoes the switch made in OnShow; without it, games played after leaving the editor
        // would not be kept either.
        logic->KeepGames(true);
    }
}

void EditorLevelUI::BtnEvnt_Clear() {
    if (GameLogic* logic = GameLogic::Instance()) {
        logic->RestartGame();
    }
}

void EditorLevelUI::BtnEvnt_TakeBack() {
    if (GameLogic* logic = GameLogic::Instance()) {
        logic->TakeBackChess();
    }
}

// Checks the level ID first, then the two thresholds, and stops at the first fault, so `error`
// names one problem at a time. It changes neither the board nor the inputs, and `error` is written
// only when nothing is returned.
std::optional<ChessMapData> EditorLevelUI::Collect(std::string& error) const {
    ChessMapData data;
    const std::optional<std::uint32_t> id = ChessMapFile::ParseLevelId(TextOf(Input_InputDateID));
    if (!id) {
        error = Say(kBadLevelId);
        return std::nullopt;
    }
    data.ID = *id;
    const std::optional<std::int32_t> step = Threshold(TextOf(Input_InputStep));
    const std::optional<std::int32_t> time = Threshold(TextOf(Input_InputTime));
    if (!step || !time) {
        // 112 names the step input and 113 the time input. When both are bad the step is named,
        // since 113 is chosen only if the step was usable.
        error = Say(kBadNumber, ScreenNav::Text(step ? 113 : 112));
        return std::nullopt;
    }
    data.Step = *step;
    data.Time = *time;
    const platform::Dropdown* levels = Dropdown_AILevel.Get();
    const auto& table = ConfigManager::Instance().AILevelData;
    // The sign is tested before the cast, as a negative index would turn into a huge size_t. With
    // no valid selection AILevelID keeps the default of ChessMapData.
    if (levels != nullptr && table != nullptr && levels->Value() >= 0 &&
        static_cast<std::size_t>(levels->Value()) < table->GetDataList().size()) {
        data.AILevelID = table->GetDataList()[static_cast<std::size_t>(levels->Value())]->ID;
    }
    const platform::Toggle* rule = Toggle_Forbiden.Get();
    data.isForbiden = rule != nullptr && rule->IsOn();
    if (const GameLogic* logic = GameLogic::Instance()) {
        // Positions are stored in the order of the game's list of laid stones, which matters
        // because Apply replays them one by one. A cell whose tile is gone is skipped.
        for (const auto& cell : logic->PutChessList()) {
            if (const LevelTile* tile = cell.Get()) {
                data.ChessData.push_back(tile->mMapData.IndexPos);
            }
        }
        // The player moves next after the laid stones.
        data.PlayerType =
            logic->CurChessTurn() == ChessType::White ? ChessType::White : ChessType::Black;
    }
    // Carries over the fields this screen cannot edit, but only for the same level: after loading
    // level 5, saving as 5 keeps them, and saving as 6 writes them with their defaults.
    if (kept_ != nullptr && kept_->ID == data.ID) {
        data.chessTypeList = kept_->chessTypeList;
        data.nForbindenClear = kept_->nForbindenClear;
        data.forbindenClear = kept_->forbindenClear;
    }
    return data;
}

void EditorLevelUI::BtnEvnt_Save() {
    // Threshold would refuse an empty text as well, but only with the general message; testing
    // here gives each empty input its own hint.
    if (TextOf(Input_InputStep).empty()) {
        platform::Log::Error("步数为空");
        Hint(Say(kStepEmpty));
        return;
    }
    if (TextOf(Input_InputTime).empty()) {
        platform::Log::Error("时间为空");
        Hint(Say(kTimeEmpty));
        return;
    }
    std::string error;
    const std::optional<ChessMapData> data = Collect(error);
    if (!data) {
        platform::Log::Warning("EditorLevelUI: not saved: " + error);
        Hint(error);
        return;
    }
    // A returned string is the reason for the failure; an empty optional means the file was
    // written.
    if (const std::optional<std::string> fault = ChessMapFile::Save(*data)) {
        platform::Log::Warning("EditorLevelUI: not saved: " + *fault);
        Hint(Say(kNotSaved, *fault));
        return;
    }
    // Replaced only after a successful write, so a failed save leaves the earlier layout available
    // to the next attempt.
    kept_ = std::make_shared<const ChessMapData>(*data);
    platform::Log::Info("EditorLevelUI: saved level " + std::to_string(data->ID) + " to " +
                        ChessMapFile::PathFor(data->ID).string());
    Hint(Say(kSaved, std::to_string(data->ID)));
}

void EditorLevelUI::BtnEvnt_Load() {
    const std::optional<std::uint32_t> id = ChessMapFile::ParseLevelId(TextOf(Input_InputDateID));
    if (!id) {
        platform::Log::Warning("EditorLevelUI: not loaded: the level ID is not a level");
        Hint(Say(kBadLevelId));
        return;
    }
    std::string error;
    const std::shared_ptr<const ChessMapData> data = ChessMapFile::Load(*id, error);
    // Leaves before kept_, the inputs or the board are touched, so a failed load changes nothing
    // on the screen.
    if (data == nullptr) {
        platform::Log::Warning("EditorLevelUI: not loaded: " + error);
        Hint(Say(kNotLoaded, error));
        return;
    }
    kept_ = data;
    Apply(*data);
    Hint(Say(kLoaded, std::to_string(data->ID)));
}

void EditorLevelUI::Apply(const ChessMapData& data) {
    SetTextOf(Input_InputDateID, std::to_string(data.ID));
    SetTextOf(Input_InputStep, std::to_string(data.Step));
    SetTextOf(Input_InputTime, std::to_string(data.Time));
    if (platform::Toggle* rule = Toggle_Forbiden.Get()) {
        rule->SetIsOn(data.isForbiden);
    }
    platform::Dropdown* levels = Dropdown_AILevel.Get();
    const auto& table = ConfigManager::Instance().AILevelData;
    if (levels != nullptr && table != nullptr) {
        const auto& rows = table->GetDataList();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Finds the row's index from its ID. If no row has the ID, the drop-down stays on its
            // earlier selection, and that one is what a later save would store.
            if (rows[i]->ID == data.AILevelID) {
                levels->SetValue(static_cast<int>(i));
            }
        }
    }
    GameLogic* logic = GameLogic::Instance();
    if (logic == nullptr) {
        return;
    }
    // Starts from an empty board, so the loaded stones are not added to those already laid. The
    // inputs above are filled even when there is no GameLogic.
    logic->RestartGame();
    // Laid as a player lays them, black first, so that each can be taken back.
    for (const platform::Vector2Int& stone : data.ChessData) {
        logic->PutChess(stone);
    }
}

void EditorLevelUI::Hint(const std::string& text) {
    HintManager::Instance().ShowHint(text);
}

std::string EditorLevelUI::Say(std::uint32_t id, const std::string& value) {
    std::string text = ScreenNav::Text(id);
    // Puts the value in place of the first "{0}", whose length is the 3: "Level {0}" with "12"
    // becomes "Level 12". A text without the mark is returned unchanged and the value is dropped.
    if (const std::size_t at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, value);
    }
    return text;
}

}  // namespace qipan
