/*
 * Reads the placement and canvas components of a template object. Current or fixed defaults go
 * into locals, the JSON overwrites those it names, and the setters follow once the reads succeed.
 * Both transform readers share ReadPlacement for scale and rotation.
 */
#include "platform/assets/CoreKinds.h"

#include "platform/assets/ComponentFactory.h"
#include "platform/assets/JsonFields.h"
#include "platform/core/Canvas.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"

namespace qipan::platform {

namespace {

// Changes nothing unless both fields are valid. A two-number scale such as [2, 2] keeps the
// current z, because Vec3 takes the missing z from the value passed in.
bool ReadPlacement(Transform& t, JsonFields& f) {
    Vector3 scale = t.LocalScale();
    float rotation = t.LocalRotation();
    if (!f.Vec3("scale", scale) || !f.Float("rotation", rotation)) {
        return false;
    }
    t.SetLocalScale(scale);
    t.SetLocalRotation(rotation);
    return true;
}

// Adjusts the transform the object already has, so nothing is added. A bad position stops the
// chain before ReadPlacement can change anything.
Component* ReadTransform(Object& o, JsonFields& f, TemplateContext&) {
    Transform& t = o.GetTransform();
    Vector3 position = t.LocalPosition();
    if (!f.Vec3("position", position) || !ReadPlacement(t, f)) {
        return nullptr;
    }
    t.SetLocalPosition(position);
    return &t;
}

// The component is attached first because its own values are the defaults.
Component* ReadRectTransform(Object& o, JsonFields& f, TemplateContext&) {
    auto* rt = o.AddComponent<RectTransform>();
    Vector2 anchorMin = rt->AnchorMin();
    Vector2 anchorMax = rt->AnchorMax();
    Vector2 pivot = rt->Pivot();
    Vector2 anchored = rt->AnchoredPosition();
    Vector2 size = rt->SizeDelta();
    float z = rt->LocalPosition().z;
    if (!f.Vec2("anchorMin", anchorMin) || !f.Vec2("anchorMax", anchorMax) ||
        !f.Vec2("pivot", pivot) || !f.Vec2("anchoredPosition", anchored) ||
        !f.Vec2("sizeDelta", size) || !f.Float("z", z) || !ReadPlacement(*rt, f)) {
        return nullptr;
    }
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    // Set after anchors, pivot and size, which the anchored position is measured against.
    rt->SetAnchoredPosition(anchored);
    // SetLocalPosition takes a whole vector, so x and y are read back and the anchored position is
    // then applied again, leaving z as the sole intended change.
    if (f.Has("z")) {
        Vector3 local = rt->LocalPosition();
        local.z = z;
        rt->SetLocalPosition(local);
        rt->SetAnchoredPosition(anchored);
    }
    return rt;
}

Component* ReadCanvas(Object& o, JsonFields& f, TemplateContext&) {
    int layer = 0;
    int order = 0;
    bool overrideSorting = false;
    if (!f.Int("sortingLayer", layer) || !f.Int("sortingOrder", order) ||
        !f.Bool("overrideSorting", overrideSorting)) {
        return nullptr;
    }
    auto* canvas = o.AddComponent<Canvas>();
    canvas->SetSortingLayer(layer);
    canvas->SetSortingOrder(order);
    canvas->SetOverrideSorting(overrideSorting);
    return canvas;
}

// An absent "matchWidthOrHeight" gives 0.5, midway between width and height.
Component* ReadCanvasScaler(Object& o, JsonFields& f, TemplateContext&) {
    Vector2 reference = CanvasScaler::kDefaultReference;
    float match = 0.5F;
    if (!f.Vec2("referenceResolution", reference) || !f.Float("matchWidthOrHeight", match)) {
        return nullptr;
    }
    auto* scaler = o.AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution(reference);
    scaler->SetMatchWidthOrHeight(match);
    return scaler;
}

}  // namespace

void RegisterCoreKinds(ComponentFactory& factory) {
    factory.Register("Transform", ReadTransform);
    factory.Register("RectTransform", ReadRectTransform);
    factory.Register("Canvas", ReadCanvas);
    factory.Register("CanvasScaler", ReadCanvasScaler);
}

}  // namespace qipan::platform
