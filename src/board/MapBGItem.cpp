/*
 * Lays a cell view on its board point and switches its markers and background opacity. Parts are
 * looked up by path at each use and not kept, so a changed path takes effect at the next call.
 */
#include "board/MapBGItem.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/TweenRunner.h"
#include "platform/ui/Fade.h"

namespace qipan {

platform::Object* MapBGItem::Part(const std::string& path) const {
    if (path.empty()) {
        return nullptr;
    }
    return GetObject().Find(path);
}

platform::Image* MapBGItem::Img_bg() const {
    platform::Object* part = Part(paths_.Img_bg);
    return part != nullptr ? part->GetComponent<platform::Image>() : nullptr;
}

void MapBGItem::SetValue(const MapData& mapdata) {
    platform::Transform& transform = GetTransform();
    transform.SetLocalScale(mapdata.size);
    transform.SetLocalPosition(mapdata.pos);
    GetObject().SetActive(true);
    GetObject().SetName("map" + std::to_string(mapdata.Index));
    // A cell view can be reused for a new board, so markers left from the previous one are
    // switched off here.
    ChooseState(false);
    SetLastPoint(false);
    SetLegalPoint(false);
}

void MapBGItem::ChooseState(bool state) {
    if (platform::Object* part = obj_Choose()) {
        part->SetActive(state);
    }
}

void MapBGItem::Fade(float alpha, float time) {
    platform::Image* image = Img_bg();
    if (image == nullptr) {
        return;
    }
    platform::Scene* scene = GetObject().GetScene();
    if (scene == nullptr) {
        // The tween runner belongs to the scene; without a scene the final opacity is set at once.
        image->SetAlpha(alpha);
        return;
    }
    // Two running fades would both write the same opacity, so the old one ends first.
    scene->Tweens().KillTarget(*image);
    // The qualifier is needed: plain Fade would name this member function.
    platform::Fade(scene->Tweens(), *image, alpha, time);
}

void MapBGItem::DoBlockIn(float time) {
    Fade(1.0F, time);
}

void MapBGItem::DoBlockOut(float time) {
    Fade(0.0F, time);
}

void MapBGItem::SetLastPoint(bool state) {
    if (platform::Object* part = lastPoint()) {
        part->SetActive(state);
    }
}

void MapBGItem::SetLegalPoint(bool state) {
    if (platform::Object* part = legalPoint()) {
        part->SetActive(state);
    }
}

void MapBGItem::SetShadow(bool state) {
    if (platform::Object* part = chessShadow()) {
        part->SetActive(state);
    }
}

}  // namespace qipan
