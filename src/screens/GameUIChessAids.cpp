/*
 * Turns lists of piece codes into rows of small pictures, one tray for each side. RefreshTrays
 * decides whether the trays show at all and hands each list of taken pieces to FillTray, which
 * reuses or clones child objects and spaces them out. PieceSprite supplies the picture name for
 * each code. No state is kept here: the tray's own children serve as the pool between calls.
 */
#include "screens/GameUIChessAids.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/GameLogic.h"
#include "media/ResourceManager.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Image.h"

namespace qipan::GameUIChessAids {

namespace {

// The pictures of the piece codes 8..14 (red) and 16..22 (black).
constexpr std::array<const char*, 7> kRed{"xq_r_shuai", "xq_r_shi", "xq_r_xiang", "xq_r_ma",
                                          "xq_r_che",   "xq_r_pao", "xq_r_bing"};
// In the same order as kRed, so codes 8 apart mean the same kind of piece: 12 and 20 both give
// index 4, "xq_r_che" and "xq_b_che".
constexpr std::array<const char*, 7> kBlack{"xq_b_shuai", "xq_b_shi", "xq_b_xiang", "xq_b_ma",
                                            "xq_b_che",   "xq_b_pao", "xq_b_bing"};

}  // namespace

std::string PieceSprite(std::int32_t code) {
    if (code >= 8 && code <= 14) {
        return kRed[static_cast<std::size_t>(code - 8)];
    }
    if (code >= 16 && code <= 22) {
        return kBlack[static_cast<std::size_t>(code - 16)];
    }
    return {};
}

// Child 0 is the pattern and stays hidden; piece i of `codes` goes to child i + 1. Children are
// added but never removed, so a shorter list only hides the surplus.
void FillTray(platform::Object* tray, const std::vector<std::int32_t>& codes) {
    if (tray == nullptr || tray->ChildCount() == 0) {
        return;
    }
    const platform::RectTransform* area = tray->GetRectTransform();
    const platform::Object* pattern = tray->Child(0);
    const platform::RectTransform* patternRect = pattern->GetRectTransform();
    if (area == nullptr || patternRect == nullptr) {
        return;
    }
    // Copies of the pattern named Piece1, Piece2... in order.
    while (tray->ChildCount() < codes.size() + 1) {
        platform::Object* copy = tray->AddChild(pattern->Clone(), false);
        // The count is read after the child was added: pattern plus first copy makes 2, hence
        // "Piece1".
        copy->SetName("Piece" + std::to_string(tray->ChildCount() - 1));
    }
    // Pieces side by side, overlapping when there are many.
    const float size = patternRect->SizeDelta().x;
    const float width = area->SizeDelta().x;
    const float count = static_cast<float>(codes.size());
    // With size 40 and width 300, 5 pieces sit 42 apart, while 11 get min(42, 260 / 10) = 26 and
    // overlap, the last one ending at the tray's edge. The count test avoids dividing by zero for
    // a single piece.
    const float pitch =
        count > 1.0F ? std::min(size * 1.05F, (width - size) / (count - 1.0F)) : size;
    const float left = -width * 0.5F + size * 0.5F;
    ResourceManager* resources = ResourceManager::Instance();
    tray->Child(0)->SetActive(false);
    for (std::size_t i = 1; i < tray->ChildCount(); ++i) {
        platform::Object* piece = tray->Child(i);
        const bool used = i - 1 < codes.size();
        // Set for used pieces as well, since a copy may have been hidden by an earlier, shorter
        // list.
        piece->SetActive(used);
        if (!used) {
            continue;
        }
        if (platform::RectTransform* rect = piece->GetRectTransform()) {
            rect->SetAnchoredPosition(
                {left + pitch * static_cast<float>(i - 1), rect->AnchoredPosition().y});
        }
        platform::Image* image = piece->GetComponent<platform::Image>();
        if (image != nullptr && resources != nullptr) {
            if (auto sprite = resources->LoadSprite(PieceSprite(codes[i - 1]))) {
                image->SetSprite(std::move(sprite));
            }
        }
    }
}

void RefreshTrays(platform::Object* centre, const GameLogic* logic) {
    if (centre == nullptr) {
        return;
    }
    platform::Object* left = centre->Find("Top/Player/Taken");
    platform::Object* right = centre->Find("Top/oppPlayer/Taken");
    const bool chess = logic != nullptr && !logic->Rules().PlaysWithStones();
    for (platform::Object* tray : {left, right}) {
        if (tray != nullptr) {
            tray->SetActive(chess);
        }
    }
    // Past this point `logic` is not null, because `chess` is true only with a game present.
    if (!chess) {
        return;
    }
    // The left side plays Red (it moves first) and takes black pieces.
    FillTray(left, logic->Rules().TakenPieces(ChessType::White));
    FillTray(right, logic->Rules().TakenPieces(ChessType::Black));
}

}  // namespace qipan::GameUIChessAids
