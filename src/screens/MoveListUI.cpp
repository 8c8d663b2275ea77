/*
 * Drives the move list and the replay, two views over one set of state: record_ (the game shown),
 * texts_ (one notation string per move, built from record_), ply_ (how many moves the replay has
 * played), and the flags imported_ and replaying_. OnShow either copies an imported record or lets
 * Refresh copy the live one. List taps and step buttons go through ShowReplay, which clamps ply_
 * and has DrawReplay rebuild the whole board picture from record_. Messages about the live game
 * refill the open view unless an imported game is shown. Whatever replaces record_ must rebuild
 * texts_ too, since both are indexed by move.
 */
#include "screens/MoveListUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "app/frame/MessageID.h"
#include "board/ChessOperateManager.h"
#include "data/PlayerData.h"
#include "data/PrefKeys.h"
#include "game/GameLogic.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/WeakControls.h"
#include "screens/GameUI.h"
#include "screens/GameUIText.h"
#include "screens/HintManager.h"
#include "screens/ScreenNav.h"
#include "screens/UIManager.h"
#include "widgets/ButtonListen.h"
#include "widgets/UIDynamicItem.h"

namespace qipan {

namespace {

// The game screen's side cards frame `side` (none: the live game's side).
void FrameSide(std::optional<ChessType> side) {
    if (auto* game = dynamic_cast<GameUI*>(UIManager::Instance().GetGameUI(GameUI::NAME))) {
        game->FrameSideToMove(side);
    }
}

// The game screen's title and side cards tell of an imported game while one
// is shown, else of the game in play.
void TitleImported(bool imported) {
    if (auto* game = dynamic_cast<GameUI*>(UIManager::Instance().GetGameUI(GameUI::NAME))) {
        game->ShowOtherGame(imported ? std::optional<std::string>(GameUIText::ImportedTitle())
                                     : std::nullopt);
    }
}

// The piece template entry of a FEN letter (the piece code - 8); -1 for none.
std::int32_t PieceEntry(char letter) {
    // The position in this string is the entry of an upper case piece, and lower case adds 8: 'N'
    // gives 3 and 'n' gives 11. A character outside the seven letters, such as that of an empty
    // point, gives -1.
    static constexpr std::string_view kOrder = "KABNRCP";
    const std::size_t at = kOrder.find(static_cast<char>(std::toupper(letter)));
    if (at == std::string_view::npos) {
        return -1;
    }
    return static_cast<std::int32_t>(at) +
           (std::isupper(static_cast<unsigned char>(letter)) ? 0 : 8);
}

}  // namespace

bool MoveListUI::Iccs() {
    PlayerData* data = PlayerData::Instance();
    // Read from the store on each call, so a changed setting takes effect the next time texts_ is
    // built. Without player data the answer is the default, Chinese notation.
    return data != nullptr && data->Store().GetInt(PrefKeys::kMoveIccs, 0) == 1;
}

bool MoveListUI::StoneNumbers() {
    PlayerData* data = PlayerData::Instance();
    return data != nullptr && data->Store().GetInt(PrefKeys::kStoneNumbers, 0) == 1;
}

void MoveListUI::OnInitialize(platform::Object* uiRoot) {
    MoveListUIBase::OnInitialize(uiRoot);
    BindingBtnEvent();
    if (UIDynamic* list = Dynamic_Content.Get()) {
        // The list asks for its items through this callback, and FillList relies on it being set
        // before it calls Init.
        list->UpdateItem = [this](platform::Object* item, std::int32_t index) {
            UpdateItem(item, index);
        };
    }
}

void MoveListUI::BindingBtnEvent() {
    // Close sits on the list panel and Back on the replay; both leave the screen altogether, while
    // List only returns from the replay to the list.
    ListenClick(Btn_Close, [this] { BtnEvnt_Close(); });
    ListenClick(Btn_Back, [this] { BtnEvnt_Close(); });
    ListenClick(Btn_First, [this] { BtnEvnt_First(); });
    ListenClick(Btn_Prev, [this] { BtnEvnt_Prev(); });
    ListenClick(Btn_Next, [this] { BtnEvnt_Next(); });
    ListenClick(Btn_Last, [this] { BtnEvnt_Last(); });
    ListenClick(Btn_List, [this] { BtnEvnt_List(); });
    ListenClick(Btn_PlayOn, [this] { BtnEvnt_PlayOn(); });
    ListenClick(Btn_Export, [this] { BtnEvnt_Export(); });
    ListenClick(Btn_Import, [this] { BtnEvnt_Import(); });
    ListenClick(Btn_Copy, [this] { BtnEvnt_Copy(); });
    ListenClick(Btn_Paste, [this] { BtnEvnt_Paste(); });
}

std::optional<std::vector<std::uint32_t>> MoveListUI::NotificationRegister() {
    return std::vector<std::uint32_t>{MessageID::GAME_MOVES_CHANGED, MessageID::GAME_START};
}

void MoveListUI::NotificationHandle(std::uint32_t msgID, const MessageContent& content) {
    (void)content;
    if (msgID != MessageID::GAME_MOVES_CHANGED && msgID != MessageID::GAME_START) {
        return;
    }
    // An imported record has nothing to do with the live game, so live moves must not overwrite
    // it.
    if (imported_) {
        return;
    }
    // The game goes on underneath (the computer's reply): the list follows
    // it, and a replay keeps its move but hides the new pieces again.
    const bool atEnd = ply_ >= record_.MoveCount();
    // atEnd has to be taken before this call, as it compares ply_ with the old move count. A
    // replay at 12 of 12 moves on to 13 when the reply arrives, while one at 5 of 12 stays at 5.
    Refresh();
    if (replaying_) {
        // If the live game got shorter, ShowReplay clamps ply_ to the new count.
        ShowReplay(atEnd ? record_.MoveCount() : ply_);
    } else {
        FillList();
    }
}

void MoveListUI::OnShow(const MessageContent& paras) {
    // The live game's selection and pending stone are dropped: the list
    // covers the board and nothing may be placed under it.
    if (ChessOperateManager* input = ChessOperateManager::Instance()) {
        input->ClearData();
    }
    // Cleared before Refresh, which reads the live game only while this is false; it may still be
    // set from an earlier showing.
    imported_ = false;
    TitleImported(false);
    // A record as the first argument skips the list and opens straight in the replay.
    if (const auto* record = ContentAt<GameRecord>(paras, 0)) {
        OpenImported(*record);
        return;
    }
    Refresh();
    ShowList();
}

void MoveListUI::OpenImported(const GameRecord& record) {
    // Copied, so the caller's record need not outlive this call. Refresh is not used here because
    // it would read the live game.
    record_ = record;
    imported_ = true;
    TitleImported(true);
    texts_ = MoveTexts(record_, Iccs());
    ShowReplay(record_.MoveCount());
}

void MoveListUI::OnClose() {
    // Repeats the cleanup of BtnEvnt_Close for closings that do not come from this screen's own
    // buttons.
    preview_.End();
    FrameSide(std::nullopt);
    TitleImported(false);
    replaying_ = false;
}

void MoveListUI::Refresh() {
    if (!imported_) {
        const GameLogic* logic = GameLogic::Instance();
        // Without game logic an empty record is used, which leads to the empty list rather than to
        // stale moves.
        record_ = logic != nullptr ? logic->Record() : GameRecord{};
    }
    texts_ = MoveTexts(record_, Iccs());
}

// Returns 0 or 1, the offset between list places and moves: move m (from 0) stands at place m +
// Lead(). Chinese chess takes it from the side to move in the start position, so it holds even
// without moves; Gomoku takes it from the colour of the first stone played.
std::size_t MoveListUI::Lead() const {
    if (record_.type == GameType::CnChess) {
        return record_.xqStart.SideToMove() == notation::XqSide::Black ? 1 : 0;
    }
    if (record_.type == GameType::Gomoku && !record_.stones.empty()) {
        return record_.stones.front().colour == ChessType::White ? 1 : 0;
    }
    return 0;
}

std::string MoveListUI::ItemText(std::size_t index) const {
    const std::size_t lead = Lead();
    if (index < lead) {
        return record_.type == GameType::CnChess
                   ? fmt::format("{}. …", record_.xqStart.MoveNumber())
                   : std::string("…");
    }
    const std::size_t ply = index - lead;
    // A place past the last move has no text; this also covers texts_ being empty.
    if (ply >= texts_.size()) {
        return {};
    }
    if (record_.type == GameType::Gomoku) {
        // Gomoku counts every stone.
        return fmt::format("{}. {}", ply + 1, texts_[ply]);
    }
    // Even places belong to the first player and carry the move number. With a start at move 5 and
    // Black to move, place 0 reads "5. …", place 1 holds Black's move without a number, and place
    // 2 reads "6." with the second move.
    if (index % 2 == 0) {
        const std::size_t number =
            static_cast<std::size_t>(record_.xqStart.MoveNumber()) + index / 2;
        return fmt::format("{}. {}", number, texts_[ply]);
    }
    return texts_[ply];
}

void MoveListUI::FillList() {
    // Without moves the lead place is dropped too, so the empty notice never stands beside a lone
    // "…". Seven moves with a lead of 1 make 8 places, and the list jumps to place 7.
    const std::size_t count = texts_.empty() ? 0 : texts_.size() + Lead();
    platform::Show(Gobj_Empty, texts_.empty());
    if (UIDynamic* list = Dynamic_Content.Get()) {
        list->Init(static_cast<std::int32_t>(count));
        // count is unsigned, so count - 1 would wrap on an empty list.
        if (count > 0) {
            list->JumpToIndex(static_cast<std::int32_t>(count - 1));
        }
    }
}

// Fills one recycled object for a place. The object may have shown another place before, so its
// name, text, highlight and button state are set in both directions.
void MoveListUI::UpdateItem(platform::Object* item, std::int32_t index) {
    if (item == nullptr || index < 0) {
        return;
    }
    const auto place = static_cast<std::size_t>(index);
    const std::size_t lead = Lead();
    // place >= lead is tested first because the unsigned difference would wrap for the blank
    // place. With a lead of 1, place 0 is "Blank" and place 3 is "Move3".
    const bool move = place >= lead && place - lead < texts_.size();
    item->SetName(move ? "Move" + std::to_string(place - lead + 1) : "Blank");
    if (platform::Object* label = item->Find("Text")) {
        if (auto* text = label->GetComponent<platform::Text>()) {
            text->SetText(ItemText(place));
        }
    }
    if (platform::Object* highlight = item->Find("Highlight")) {
        highlight->SetActive(move && place - lead + 1 == texts_.size());
    }
    auto* button = item->GetComponent<platform::Button>();
    if (button == nullptr) {
        return;
    }
    button->SetInteractable(move);
    // Each recycled object gets one handler, which reads the index the
    // object shows when it is tapped.
    if (item->GetComponent<UIButton>() == nullptr) {
        // The attached UIButton also marks the object as wired. Without that test each reuse would
        // add another listener, and one tap would run the replay several times.
        UIButton::Attach(*button);
        // Held weakly, so the handler does not keep its own object alive; a null result is handled
        // as no marker.
        platform::WeakRef<platform::Object> self(item);
        button->OnClick().AddListener([this, self] {
            const platform::Object* tapped = self.Get();
            const UIDynamicItem* marker =
                tapped != nullptr ? tapped->GetComponent<UIDynamicItem>() : nullptr;
            // Worked out at the tap, since the record may have changed after the handler was
            // added. With a lead of 1, index 3 opens the position after move 3; the blank place is
            // ignored.
            const std::size_t lead = Lead();
            if (marker == nullptr || marker->Index() < static_cast<std::int32_t>(lead)) {
                return;
            }
            ShowReplay(static_cast<std::size_t>(marker->Index()) - lead + 1);
        });
    }
}

void MoveListUI::ShowList() {
    // The preview is ended here even if no replay ran, since this is also the way the screen first
    // opens.
    preview_.End();
    FrameSide(std::nullopt);
    replaying_ = false;
    platform::Show(Gobj_Dim, true);
    platform::Show(Gobj_Panel, true);
    platform::Show(Gobj_Replay, false);
    FillList();
}

void MoveListUI::ShowReplay(std::size_t ply) {
    // The clamp lets callers pass a ply past the end, as BtnEvnt_Next does, and keeps the index
    // ply_ - 1 in DrawReplay within the moves.
    ply_ = std::min(ply, record_.MoveCount());
    replaying_ = true;
    platform::Show(Gobj_Dim, false);
    platform::Show(Gobj_Panel, false);
    platform::Show(Gobj_Replay, true);
    const bool playOn = imported_;
    platform::Show(Btn_PlayOn, playOn);
    // The second row is centred on the buttons it shows.
    const auto place = [](const platform::WeakRef<platform::Button>& button, float x) {
        if (platform::Button* b = button.Get()) {
            if (platform::RectTransform* rect = b->GetObject().GetRectTransform()) {
                rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
            }
        }
    };
    // Two buttons stand at -120 and 120, symmetric about 0. With play on shown, List moves to -226
    // and Back to 0; the heights are left as they were.
    place(Btn_List, playOn ? -226.0F : -120.0F);
    place(Btn_Back, playOn ? 0.0F : 120.0F);
    DrawReplay();
}

void MoveListUI::DrawReplay() {
    std::vector<BoardPreview::Piece> pieces;
    std::optional<platform::Vector2Int> last;
    std::optional<platform::Vector2Int> from;
    if (record_.type == GameType::CnChess) {
        // The position is worked out afresh from the record for each draw, so stepping backwards
        // needs no undo.
        const notation::XqPosition position = XqPositionAt(record_, ply_);
        for (std::int32_t rank = 0; rank < notation::XqPosition::kRanks; ++rank) {
            for (std::int32_t file = 0; file < notation::XqPosition::kFiles; ++file) {
                const std::int32_t entry = PieceEntry(position.At({file, rank}));
                if (entry < 0) {
                    continue;
                }
                platform::Vector2Int point;
                // Pieces and move marks go through the same conversion with the same turned flag,
                // which keeps the marks on their pieces.
                XqBoardPoint({file, rank}, record_.xqTurned, point.x, point.y);
                pieces.push_back({point, static_cast<std::size_t>(entry), 0});
            }
        }
        if (ply_ > 0) {
            // ply_ counts moves played, so the one that led here is at ply_ - 1: after 3 moves it
            // is index 2. The start position has no such move and gets no marks.
            const auto& move = record_.xqMoves[ply_ - 1];
            platform::Vector2Int point;
            XqBoardPoint(move.to, record_.xqTurned, point.x, point.y);
            last = point;
            XqBoardPoint(move.from, record_.xqTurned, point.x, point.y);
            from = point;
        }
    } else if (record_.type == GameType::Gomoku) {
        const std::vector<GomokuStone> stones = GomokuStonesAt(record_, ply_);
        const bool numbers = StoneNumbers();
        // Setup stones come first in the list and are not moves, so they get number 0, which
        // stands for no number. With 4 setup stones, index 3 gets 0 and index 4 gets 1.
        const std::size_t layout = record_.setup.size();
        for (std::size_t i = 0; i < stones.size(); ++i) {
            platform::Vector2Int point;
            GomokuBoardPoint(stones[i].point, point.x, point.y);
            const auto number =
                static_cast<std::int32_t>(i >= layout && numbers ? i - layout + 1 : 0);
            pieces.push_back({point, static_cast<std::size_t>(stones[i].colour), number});
            // Overwritten on each pass, so it ends on the newest stone.
            last = point;
        }
        // At ply 0 only setup stones can be on the board, and none of them is a last move.
        if (ply_ == 0) {
            last.reset();
        }
    }
    preview_.Show(pieces, last, from);
    // The cards frame the side to move of the position shown, and the title
    // names it (the Chinese chess board covers the cards).
    const ChessType side = SideToMoveAt(record_, ply_);
    FrameSide(side);
    if (platform::Text* title = Txt_ReplayTitle.Get()) {
        // ChessType::Black stands for the first side in both games, so in Chinese chess it selects
        // the Red title.
        const bool first = side == ChessType::Black;
        const bool chess = record_.type == GameType::CnChess;
        title->SetText(ScreenNav::Text(chess ? (first ? kRedToMove : kBlackToMove)
                                             : (first ? kBlackToPlay : kWhiteToPlay)));
    }

    const std::size_t count = record_.MoveCount();
    if (platform::Text* caption = Txt_Caption.Get()) {
        if (ply_ == 0) {
            // "(1 move)" reads apart from "(N moves)" in English.
            caption->SetText(count == 1
                                 ? ScreenNav::Text(kStartCaptionOneMove)
                                 : GameFileActions::Format(kStartCaption, {std::to_string(count)}));
        } else {
            // The conditional yields a temporary string whose life the reference extends to the
            // end of the block. A move without a text gets an empty one.
            const std::string& text = ply_ - 1 < texts_.size() ? texts_[ply_ - 1] : std::string();
            caption->SetText(GameFileActions::Format(
                kMoveCaption, {std::to_string(ply_), std::to_string(count), text}));
        }
    }
    // A step that leads nowhere is pale and does nothing.
    const auto enable = [](platform::Button* button, bool on) {
        if (button == nullptr) {
            return;
        }
        button->SetInteractable(on);
        if (auto* image = button->GetObject().GetComponent<platform::Image>()) {
            image->SetAlpha(on ? 1.0F : kPaleAlpha);
        }
    };
    enable(Btn_First.Get(), ply_ > 0);
    enable(Btn_Prev.Get(), ply_ > 0);
    enable(Btn_Next.Get(), ply_ < count);
    enable(Btn_Last.Get(), ply_ < count);
}

void MoveListUI::BtnEvnt_Close() {
    preview_.End();
    FrameSide(std::nullopt);
    replaying_ = false;
    imported_ = false;
    UIManager::Instance().CloseGameUI(NAME);
}

void MoveListUI::BtnEvnt_First() {
    ShowReplay(0);
}

void MoveListUI::BtnEvnt_Prev() {
    // ply_ is unsigned: at 0 the subtraction would wrap, and the clamp would then jump to the last
    // move.
    if (ply_ > 0) {
        ShowReplay(ply_ - 1);
    }
}

void MoveListUI::BtnEvnt_Next() {
    // No test is needed at the end, where ShowReplay clamps back to the last move.
    ShowReplay(ply_ + 1);
}

void MoveListUI::BtnEvnt_Last() {
    ShowReplay(record_.MoveCount());
}

void MoveListUI::BtnEvnt_List() {
    ShowList();
}

void MoveListUI::BtnEvnt_PlayOn() {
    GameLogic* logic = GameLogic::Instance();
    if (logic == nullptr || !imported_) {
        return;
    }
    // A copy taken before closing, so the new game does not depend on what closing does to this
    // screen's state.
    const GameRecord record = record_;
    // The live board comes back before the new game is drawn on it.
    BtnEvnt_Close();
    // A refusal comes after the screen has closed, so the player sees the hint over the live game,
    // which is still the one in play.
    if (!logic->PlayOn(record)) {
        HintManager::Instance().ShowHint(ScreenNav::Text(kWaitHint));
    }
}

void MoveListUI::BtnEvnt_Export() {
    // Exports the whole record, whichever move the replay shows; BtnEvnt_Copy instead passes the
    // ply on view while replaying.
    files_.Export(record_, ScreenNav::SceneOf(Tran_UIRoot.Get()));
}

void MoveListUI::BtnEvnt_Import() {
    const GameLogic* logic = GameLogic::Instance();
    if (logic != nullptr) {
        // The type comes from the live game, not from the record shown.
        files_.Import(logic->GameType(), ScreenNav::SceneOf(Tran_UIRoot.Get()));
    }
}

void MoveListUI::BtnEvnt_Copy() {
    files_.Copy(record_, replaying_ ? ply_ : record_.MoveCount(),
                ScreenNav::SceneOf(Tran_UIRoot.Get()));
}

void MoveListUI::BtnEvnt_Paste() {
    const GameLogic* logic = GameLogic::Instance();
    if (logic != nullptr) {
        files_.Paste(logic->GameType(), ScreenNav::SceneOf(Tran_UIRoot.Get()));
    }
}

}  // namespace qipan
