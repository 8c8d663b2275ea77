// MapBGItem: the background of a board cell and its markers. The marker
// objects are children of the cell named in the template (paths relative to
// the cell object); a marker that is missing makes its operation do nothing.
// Ownership: a component of the cell object. Main thread only.
#pragma once

#include <string>

#include "board/MapData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/Image.h"

namespace qipan {

class MapBGItem : public platform::Cloneable<MapBGItem> {
public:
    MapBGItem() = default;
    MapBGItem(const MapBGItem&) = default;

    // Paths of the parts under the cell object, as the template names them.
    struct Paths {
        std::string Img_bg = "bg";
        std::string obj_Choose = "choose";
        std::string lastPoint = "lastPoint";
        std::string legalPoint = "legalPoint";
        std::string chessShadow = "shadow";
    };
    const Paths& PartPaths() const { return paths_; }
    void SetPartPaths(Paths paths) { paths_ = std::move(paths); }

    // The parts (none when the template lacks them).
    platform::Image* Img_bg() const;
    platform::Object* obj_Choose() const { return Part(paths_.obj_Choose); }
    platform::Object* lastPoint() const { return Part(paths_.lastPoint); }
    platform::Object* legalPoint() const { return Part(paths_.legalPoint); }
    platform::Object* chessShadow() const { return Part(paths_.chessShadow); }

    // Local scale := size, local position := pos, the cell shown and named
    // "map" + Index; the choose, last-move and legal markers hidden (the
    // shadow keeps its state).
    void SetValue(const MapData& mapdata);
    void ChooseState(bool state);
    // Fades the background image's opacity to 1 / to 0 over `time` seconds,
    // stopping any fade of it that runs.
    void DoBlockIn(float time);
    void DoBlockOut(float time);
    void SetLastPoint(bool state);
    void SetLegalPoint(bool state);
    void SetShadow(bool state);

private:
    platform::Object* Part(const std::string& path) const;
    void Fade(float alpha, float time);

    Paths paths_;
};

}  // namespace qipan
