#include "board/BlockTile.h"

#include "board/BoardPreview.h"
#include "game/GameRulesFactory.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/TweenRunner.h"

namespace qipan {

void BlockTile::SetData(std::shared_ptr<ChessInfo> info, const MapData& mapdata,
                        GameType gameType) {
    // Only a game with a board has pieces to show.
    if (GameRulesFactory::BoardOf(gameType) == nullptr) {
        return;
    }
    mChessInfo = std::move(info);
    mMapData = mapdata;
    platform::Transform& transform = GetTransform();
    transform.SetLocalScale(mapdata.size);
    transform.SetLocalPosition(mapdata.pos);
    if (!GetObject().ActiveSelf()) {
        GetObject().SetActive(true);
    }
    // A piece taken from the pool never brings the ring of an earlier five
    // nor the marks of an earlier game.
    IsFive(false);
    SetCaptureMark(false);
    SetCheckMark(false);
    BoardPreview::SetNumber(GetObject(), 0);
}

void BlockTile::SetCaptureMark(bool state) {
    if (platform::Object* mark = GetObject().Find("capture")) {
        mark->SetActive(state);
    }
}

void BlockTile::SetCheckMark(bool state, bool flash) {
    platform::Object* mark = GetObject().Find("check");
    if (mark == nullptr) {
        return;
    }
    platform::Scene* scene = GetObject().GetScene();
    if (scene != nullptr) {
        scene->Routines().Stop(checkFlash_);
    }
    checkFlash_ = {};
    mark->SetActive(state);
    if (!state || !flash || scene == nullptr) {
        return;
    }
    // Off and on again kCheckFlashes times; it ends shown.
    platform::WeakRef<platform::Object> target(mark);
    checkFlash_ = scene->Routines().Repeat(
        kCheckFlashSeconds,
        [target] {
            if (platform::Object* m = target.Get()) {
                m->SetActive(!m->ActiveSelf());
            }
        },
        kCheckFlashes * 2, &GetObject());
}

void BlockTile::IsFive(bool isFive) {
    if (platform::Object* hit = GetObject().Find("hit")) {
        hit->SetActive(isFive);
    }
}

void BlockTile::CnChessUp(bool state) {
    platform::Object* shadowUp = GetObject().Find("shadowUp");
    if (shadowUp == nullptr) {
        return;
    }
    platform::Transform& transform = GetTransform();
    // Taken by the first call, whether it lifts or lowers; from then on a resting scale of 2 gives
    // a lift goal of 2.2, however far a running tween has got.
    if (defScare == platform::Vector3::Zero()) {
        defScare = transform.LocalScale();
    }
    const platform::Vector3 goal = state ? defScare * kLiftFactor : defScare;
    const float seconds = state ? kLiftSeconds : kLowerSeconds;
    if (platform::Scene* scene = GetObject().GetScene()) {
        // Only the scale tween of an earlier lift or lowering stops; a move
        // that runs meanwhile keeps going.
        scene->Tweens().Kill(scaleTween_);
        // The id is kept so that the next call can stop this tween before it starts its own.
        scaleTween_ = scene->Tweens().Scale(transform, goal, seconds).Id();
    } else {
        transform.SetLocalScale(goal);
    }
    shadowUp->SetActive(state);
}

}  // namespace qipan
