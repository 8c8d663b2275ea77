/*
 * Turns the JSON fields of a screen template into list and pager components. Register ties each
 * type name to a reader function. A reader collects the fields in locals, checks their ranges, and
 * only then adds the component to the object and copies the values in. A refused template
 * therefore returns null and leaves no half-set component behind.
 */
#include "widgets/WidgetKinds.h"

#include <string>

#include "platform/assets/JsonFields.h"
#include "platform/core/Object.h"
#include "widgets/PageView_Horizontal.h"
#include "widgets/UIDynamic.h"

namespace qipan {

namespace {

platform::Component* ReadUIDynamic(platform::Object& object, platform::JsonFields& f,
                                   platform::TemplateContext&) {
    // A throwaway list supplies the starting values, so the defaults are written down only in
    // UIDynamic itself.
    UIDynamic defaults;
    Arrangement arrangement = defaults.arrangement;
    int maxPerLine = defaults.maxPerLine;
    int viewCount = defaults.viewCount;
    float cellWidth = defaults.cellWidth;
    float cellHeight = defaults.cellHeight;
    float widthSpace = defaults.widthSpace;
    float hegithSpace = defaults.hegithSpace;
    std::string scroll;
    std::string content;
    std::string prefab;
    // The chain stops at the first field that cannot be read, and the fields after it are not
    // looked at.
    if (!f.Enum("arrangement", arrangement,
                {{"Horizontal", Arrangement::Horizontal}, {"Vertical", Arrangement::Vertical}}) ||
        !f.Int("maxPerLine", maxPerLine) || !f.Int("viewCount", viewCount) ||
        !f.Float("cellWidth", cellWidth) || !f.Float("cellHeight", cellHeight) ||
        !f.Float("widthSpace", widthSpace) || !f.Float("hegithSpace", hegithSpace) ||
        !f.String("scrollRect", scroll) || !f.String("content", content) ||
        !f.String("itemPrefab", prefab)) {
        return nullptr;
    }
    if (maxPerLine < 1) {
        f.Fail("maxPerLine", "must be at least 1");
        return nullptr;
    }
    if (viewCount < 1) {
        f.Fail("viewCount", "must be at least 1");
        return nullptr;
    }
    // One check covers both sizes; when both are bad, cellWidth is the one reported.
    if (cellWidth <= 0.0F || cellHeight <= 0.0F) {
        f.Fail(cellWidth <= 0.0F ? "cellWidth" : "cellHeight", "must be above 0");
        return nullptr;
    }
    auto* list = object.AddComponent<UIDynamic>();
    list->arrangement = arrangement;
    list->maxPerLine = maxPerLine;
    list->viewCount = viewCount;
    list->cellWidth = cellWidth;
    list->cellHeight = cellHeight;
    list->widthSpace = widthSpace;
    list->hegithSpace = hegithSpace;
    // Only the paths are stored here. The objects they name are looked up when first needed, so
    // they need not exist yet while the template is being read.
    list->SetScrollRectPath(std::move(scroll));
    list->SetContentPath(std::move(content));
    list->SetItemPrefabPath(std::move(prefab));
    return list;
}

platform::Component* ReadPageView(platform::Object& object, platform::JsonFields& f,
                                  platform::TemplateContext&) {
    // Same scheme as ReadUIDynamic: defaults from a temporary, all checks before AddComponent.
    PageView_Horizontal defaults;
    float smooting = defaults.smooting;
    float sensitivity = defaults.sensitivity;
    std::string content;
    if (!f.Float("smooting", smooting) || !f.Float("sensitivity", sensitivity) ||
        !f.String("content", content)) {
        return nullptr;
    }
    if (smooting <= 0.0F) {
        f.Fail("smooting", "must be above 0");
        return nullptr;
    }
    auto* pager = object.AddComponent<PageView_Horizontal>();
    pager->smooting = smooting;
    pager->sensitivity = sensitivity;
    pager->SetContentPath(std::move(content));
    return pager;
}

}  // namespace

void WidgetKinds::Register(platform::ComponentFactory& factory) {
    factory.Register("UIDynamic", ReadUIDynamic);
    factory.Register("PageView_Horizontal", ReadPageView);
}

}  // namespace qipan
