/*
 * Lays a list of pooled pieces over the live board and later puts the live view back from a record
 * of each marker it hid. The first Show runs Capture; later ones run Recapture, which compares
 * every marker with the state the preview last gave it and takes a difference as the newer live
 * state. End does the same once more before restoring. This works only while each marker the
 * preview turns on is also noted as shown, through MarkShown or the markerShown_ fields.
 */
#include "board/BoardPreview.h"

#include "board/BlockTile.h"
#include "board/BoardStyle.h"
#include "board/ChessOperateManager.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "board/MapBGItem.h"
#include "game/GameRulesFactory.h"
#include "media/GamePools.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace qipan {

namespace {

// The markers the preview hides: those of the input over the board, and of
// each cell its selection, last move, legal targets and piece's shadow.
template <typename Visit>
void ForEachCellPart(Visit visit) {
    // The input's markers over the board: the chosen cell, the hints, the
    // pointer's cross.
    if (ChessOperateManager* input = ChessOperateManager::Instance()) {
        // Dead references are skipped here and below, so the visitor gets existing objects only.
        for (const platform::WeakRef<platform::Object>& ref :
             {input->ChooseState, input->TipPos, input->ObjCross}) {
            if (platform::Object* part = ref.Get()) {
                visit(*part);
            }
        }
        for (const platform::WeakRef<platform::Object>& ref : input->TipLevelPosPool) {
            if (platform::Object* part = ref.Get()) {
                visit(*part);
            }
        }
    }
    GameDrawManager* board = GameDrawManager::Instance();
    if (board == nullptr) {
        return;
    }
    for (const platform::WeakRef<LevelTile>& ref : board->mapList) {
        const LevelTile* cell = ref.Get();
        const MapBGItem* background = cell != nullptr ? cell->mMapTileBg.Get() : nullptr;
        if (background == nullptr) {
            continue;
        }
        for (platform::Object* part : {background->obj_Choose(), background->lastPoint(),
                                       background->legalPoint(), background->chessShadow()}) {
            if (part != nullptr) {
                visit(*part);
            }
        }
    }
}

}  // namespace

// A preview still showing is ended here, so its pieces go back to the pool and the live view
// returns; otherwise End does nothing.
BoardPreview::~BoardPreview() {
    End();
}

void BoardPreview::SetNumber(platform::Object& piece, std::int32_t number, bool newest) {
    platform::Object* plain = piece.Find("Number");
    platform::Object* marked = piece.Find("NumberNewest");
    // A template without the newest stone's text writes every number plainly.
    platform::Object* shown = newest && marked != nullptr ? marked : plain;
    // Both texts are visited on every call, so a stone that stops being the newest loses its red
    // number as the plain one appears. Number 12 on the newest stone shows "12" on NumberNewest
    // and hides Number.
    for (platform::Object* child : {plain, marked}) {
        if (child == nullptr) {
            continue;
        }
        const bool on = number > 0 && child == shown;
        if (on) {
            if (auto* text = child->GetComponent<platform::Text>()) {
                text->SetText(std::to_string(number));
            }
        }
        child->SetActive(on);
    }
}

bool BoardPreview::ShowsNewestNumber(const platform::Object& piece) {
    const platform::Object* marked = piece.Find("NumberNewest");
    // Reads the child's own flag, so the answer does not depend on whether the piece or a parent
    // is hidden.
    return marked != nullptr && marked->ActiveSelf();
}

void BoardPreview::ShowLivePieces(bool visible) {
    GameDrawManager* board = GameDrawManager::Instance();
    if (board == nullptr) {
        return;
    }
    for (const platform::WeakRef<LevelTile>& ref : board->mapList) {
        const LevelTile* cell = ref.Get();
        if (BlockTile* piece = cell != nullptr ? cell->mBlockTile.Get() : nullptr) {
            piece->GetObject().SetActive(visible);
        }
    }
}

void BoardPreview::Capture() {
    parts_.clear();
    ForEachCellPart([this](platform::Object& part) {
        // The shown flag starts as false, which is the state Show gives the part right afterwards.
        parts_.push_back({platform::WeakRef<platform::Object>(&part), part.ActiveSelf(), false});
    });
    GameDrawManager* board = GameDrawManager::Instance();
    // The marker is taken once per preview; Show, Recapture and End all work on this reference.
    marker_ = board != nullptr ? board->ObjLastChoosePoint : platform::WeakRef<platform::Object>();
    if (platform::Object* marker = marker_.Get()) {
        markerLive_ = marker->ActiveSelf();
        markerLivePosition_ = marker->GetTransform().Position();
    }
}

void BoardPreview::Recapture() {
    for (Part& part : parts_) {
        if (const platform::Object* object = part.object.Get()) {
            // Example: a part with live false was hidden by the preview (shown false). If it is
            // active now, the live game turned it on, so live becomes true and End will show it.
            if (object->ActiveSelf() != part.shown) {
                part.live = object->ActiveSelf();
            }
        }
    }
    if (const platform::Object* marker = marker_.Get()) {
        const bool active = marker->ActiveSelf();
        const platform::Vector3 position = marker->GetTransform().Position();
        // Position is compared only while the marker is active, because markerShownPosition_ is
        // set only when the preview shows it.
        if (active != markerShown_ || (active && !(position == markerShownPosition_))) {
            markerLive_ = active;
            markerLivePosition_ = position;
        }
    }
}

void BoardPreview::MarkShown(const platform::Object& object) {
    for (Part& part : parts_) {
        if (part.object.Get() == &object) {
            part.shown = true;
        }
    }
}

void BoardPreview::DespawnPreview() {
    GamePools* pools = GamePools::Instance();
    for (const platform::WeakRef<platform::Object>& ref : spawned_) {
        if (platform::Object* piece = ref.Get()) {
            // A pooled piece goes back as the live game expects it: no number.
            SetNumber(*piece, 0);
            if (pools != nullptr) {
                pools->Despawn(*piece);
            }
        }
    }
    // Emptying the list brings PieceCount to 0 and keeps a piece from being despawned twice.
    spawned_.clear();
}

void BoardPreview::Show(const std::vector<Piece>& pieces,
                        std::optional<platform::Vector2Int> lastMove,
                        std::optional<platform::Vector2Int> lastFrom) {
    GameDrawManager* board = GameDrawManager::Instance();
    if (board == nullptr) {
        return;
    }
    // Must come before anything below touches the markers: Recapture compares them with what the
    // previous Show left, and Capture needs them in their live state.
    if (showing_) {
        Recapture();
    } else {
        Capture();
        showing_ = true;
    }
    DespawnPreview();
    ShowLivePieces(false);
    // The record is reset together with the object, so the two agree before single markers are
    // turned on again.
    for (Part& part : parts_) {
        part.shown = false;
        if (platform::Object* object = part.object.Get()) {
            object->SetActive(false);
        }
    }
    platform::Object* marker = marker_.Get();
    markerShown_ = false;
    if (marker != nullptr) {
        marker->SetActive(false);
    }
    // Has to follow the loop above, which hides this ring as well. Without MarkShown the next
    // Recapture would take the ring for a live change and End would leave it on.
    if (LevelTile* from = lastFrom ? board->GetLevelTileByIndex(*lastFrom) : nullptr) {
        if (platform::Object* ring =
                from->mMapTileBg ? from->mMapTileBg.Get()->lastPoint() : nullptr) {
            ring->SetActive(true);
            MarkShown(*ring);
        }
    }
    const BoardStyle* style = GameRulesFactory::BoardOf(board->tempGameType);
    const bool shadows = style != nullptr && style->ShadowsUnderPieces();
    for (const Piece& wanted : pieces) {
        // A point without a cell, or an entry that yields no piece, is left out and the rest still
        // appear, so PieceCount can be lower than the size of the list.
        LevelTile* cell = board->GetLevelTileByIndex(wanted.point);
        if (cell == nullptr) {
            continue;
        }
        BlockTile* piece = LevelTile::SpawnPiece(wanted.entry);
        if (piece == nullptr) {
            continue;
        }
        spawned_.emplace_back(&piece->GetObject());
        // Scale and position come from the cell's stored record, so preview pieces follow the
        // current board geometry.
        piece->GetTransform().SetLocalScale(cell->mMapData.size);
        piece->GetTransform().SetLocalPosition(cell->mMapData.pos);
        piece->IsFive(false);
        piece->GetObject().SetActive(true);
        const bool last = lastMove && *lastMove == wanted.point;
        SetNumber(piece->GetObject(), wanted.number, last);
        if (platform::Object* shadow =
                cell->mMapTileBg ? cell->mMapTileBg.Get()->chessShadow() : nullptr;
            shadows && shadow != nullptr) {
            shadow->SetActive(true);
            MarkShown(*shadow);
        }
        // A numbered newest stone is marked by its red number instead.
        if (marker != nullptr && last && !ShowsNewestNumber(piece->GetObject())) {
            marker->SetActive(true);
            // Copies the position through Position, not the local one, so marker and piece need
            // not share a parent.
            marker->GetTransform().SetPosition(piece->GetTransform().Position());
            markerShown_ = true;
            // Read back from the transform instead of reusing the value just set, so that the
            // exact comparison in Recapture sees no difference unless something moved the marker.
            markerShownPosition_ = marker->GetTransform().Position();
        }
    }
}

void BoardPreview::End() {
    if (!showing_) {
        return;
    }
    // Has to run before the pieces and markers are restored, while the preview's own state is
    // still in place to compare with.
    Recapture();
    DespawnPreview();
    ShowLivePieces(true);
    for (const Part& part : parts_) {
        if (platform::Object* object = part.object.Get()) {
            object->SetActive(part.live);
        }
    }
    if (platform::Object* marker = marker_.Get()) {
        marker->GetTransform().SetPosition(markerLivePosition_);
        marker->SetActive(markerLive_);
    }
    parts_.clear();
    // From here another End does nothing, and the next Show captures the live state anew.
    showing_ = false;
}

}  // namespace qipan
