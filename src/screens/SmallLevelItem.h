// SmallLevelItem: one level node of the level path. Its parts come with the
// node template: RTCenter (the node, placed at the level's OffsetX), under
// it RTLine (the dashed line up to the next level's node), bg (the node's
// picture and button), Txt_Name (the level's name), Stars (three StarItem
// objects: the stars won), Gobj_IsCurrent (the pin of the current level)
// and Gobj_Lock (the lock cover, whose first child is the lock picture).
//
// SetData binds a level: name, lock, current pin, line, pictures and
// stars. Tapping the node starts the level, or says which level unlocks it.
// Ownership: a component of a node object made by the recycling list.
// Main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"

namespace qipan {

namespace platform {
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace platform

class SmallLevelData;
class StarItem;

class SmallLevelItem : public platform::Cloneable<SmallLevelItem> {
public:
    // Cell height and the line's end below the next node: the next node's
    // centre lies 290 up, the line stops 60 short of it.
    static constexpr float cellHight = 290.0F;
    static constexpr float offsetBottom = -60.0F;
    static constexpr float baseLineWidth = 25.0F;

    SmallLevelItem() = default;
    SmallLevelItem(const SmallLevelItem& other) : platform::Cloneable<SmallLevelItem>(other) {}

    void SetData(std::uint32_t lvid, std::uint32_t startId, std::uint32_t curLevelId,
                 bool bigUnlock, std::uint32_t maxLvid);
    void UpdateLine(std::uint32_t maxlvid);
    void OnClickedChoose();

    const std::shared_ptr<const SmallLevelData>& LevelData() const { return mLevelData; }
    bool Locked() const;
    bool IsCurrent() const;

private:
    void Bind();
    void SetPictures(bool gomoku);
    void SetStars(bool locked);
    void LayDashes(platform::RectTransform& line, std::size_t count);

    std::shared_ptr<const SmallLevelData> mLevelData;
    std::shared_ptr<const SmallLevelData> mProLevelData;

    platform::WeakRef<platform::Image> bg;
    platform::WeakRef<platform::Text> Txt_Name;
    platform::WeakRef<platform::Object> Gobj_IsCurrent;
    platform::WeakRef<platform::Object> Gobj_Lock;
    platform::WeakRef<platform::RectTransform> RTLine;
    platform::WeakRef<platform::RectTransform> RTCenter;
    std::array<platform::WeakRef<StarItem>, 3> stars_;
    bool bound_ = false;
};

}  // namespace qipan
