/*
 * Builds board components from the JSON fields of a template. Register ties each type name to a
 * reader; a reader makes a component, reads its fields over the component's own defaults, and
 * attaches it to the object only once the fields have been accepted. A null return from a failed
 * read means that the object received nothing.
 */
#include "board/BoardKinds.h"

#include <memory>
#include <string>

#include "board/BlockTile.h"
#include "board/MapBGItem.h"
#include "board/SureButton.h"
#include "platform/assets/JsonFields.h"
#include "platform/core/Object.h"
#include "platform/input/HitArea2D.h"

namespace qipan {
namespace {

// Starts from the component's present setting and writes it back only after a successful read.
bool ReadEnabled(platform::Component& component, platform::JsonFields& fields) {
    bool enabled = component.Enabled();
    if (!fields.Bool("enabled", enabled)) {
        return false;
    }
    component.SetEnabled(enabled);
    return true;
}

// Ownership passes to the object; the returned pointer only refers to the component.
template <class T>
platform::Component* Attach(platform::Object& object, std::unique_ptr<T> component) {
    return object.AddComponent(std::move(component));
}

platform::Component* ReadHitArea(platform::Object& object, platform::JsonFields& fields,
                                 platform::TemplateContext&) {
    auto area = std::make_unique<platform::HitArea2D>();
    platform::Vector2 size = area->Size();
    platform::Vector2 offset = area->Offset();
    std::string layer = area->LayerName();
    if (!ReadEnabled(*area, fields) || !fields.Vec2("size", size) ||
        !fields.Vec2("offset", offset) || !fields.String("layer", layer)) {
        return nullptr;
    }
    // The fields were read without error, so the reader itself must report a bad value: a size of
    // 0 by 40 passes, -1 by 40 is refused.
    if (size.x < 0.0F || size.y < 0.0F) {
        fields.Fail("size", "must not be negative");
        return nullptr;
    }
    if (layer.empty()) {
        fields.Fail("layer", "must name a layer");
        return nullptr;
    }
    area->SetSize(size);
    area->SetOffset(offset);
    area->SetLayerName(layer);
    return Attach(object, std::move(area));
}

// The paths are gathered in a copy and set together, and the first field that fails ends the
// reading.
platform::Component* ReadMapBGItem(platform::Object& object, platform::JsonFields& fields,
                                   platform::TemplateContext&) {
    auto item = std::make_unique<MapBGItem>();
    MapBGItem::Paths paths = item->PartPaths();
    if (!ReadEnabled(*item, fields) || !fields.String("bg", paths.Img_bg) ||
        !fields.String("choose", paths.obj_Choose) ||
        !fields.String("lastPoint", paths.lastPoint) ||
        !fields.String("legalPoint", paths.legalPoint) ||
        !fields.String("shadow", paths.chessShadow)) {
        return nullptr;
    }
    item->SetPartPaths(std::move(paths));
    return Attach(object, std::move(item));
}

// For types that read no field but "enabled"; T must be default constructible and derive from
// Component.
template <class T>
platform::Component* ReadPlain(platform::Object& object, platform::JsonFields& fields,
                               platform::TemplateContext&) {
    auto component = std::make_unique<T>();
    if (!ReadEnabled(*component, fields)) {
        return nullptr;
    }
    return Attach(object, std::move(component));
}

}  // namespace

void BoardKinds::Register(platform::ComponentFactory& factory) {
    factory.Register("HitArea2D", ReadHitArea);
    factory.Register("MapBGItem", ReadMapBGItem);
    factory.Register("BlockTile", ReadPlain<BlockTile>);
    factory.Register("SureButton", ReadPlain<SureButton>);
}

}  // namespace qipan
