#include "diagnostics/ScreenDebug.h"

#include <algorithm>
#include <utility>

#include "platform/core/Canvas.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace qipan {
namespace {

constexpr float kLineHeight = static_cast<float>(ScreenDebug::kFontSize) * 1.25F;

platform::RectTransform* Stretch(platform::Object* object) {
    auto* rect = object->AddComponent<platform::RectTransform>();
    rect->SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
    rect->SetSizeDelta({0.0F, 0.0F});
    return rect;
}

}  // namespace

void ScreenDebug::LogInfo(std::string text, std::string stackTrace, platform::LogType type) {
    while (mLines.size() >= kMaxEntries) {
        mLines.erase(mLines.begin());
    }
    mLines.push_back({std::move(text), std::move(stackTrace), type});
    ++revision_;
}

void ScreenDebug::Clear() {
    mLines.clear();
    ++revision_;
}

OverlayColor ScreenDebug::ColorOf(platform::LogType type) {
    switch (type) {
        case platform::LogType::Error:
        case platform::LogType::Exception:
            return OverlayColor::Red;
        case platform::LogType::Warning:
            return OverlayColor::Yellow;
        case platform::LogType::Assertion:
        case platform::LogType::Message:
            return OverlayColor::White;
    }
    return OverlayColor::White;
}

platform::Color ScreenDebug::ColorValue(OverlayColor colour) {
    switch (colour) {
        case OverlayColor::Red:
            return {1.0F, 0.0F, 0.0F, 1.0F};
        case OverlayColor::Yellow:
            return {1.0F, 1.0F, 0.0F, 1.0F};
        case OverlayColor::White:
            return platform::Color::White();
    }
    return platform::Color::White();
}

// The renderer wraps a text at its rectangle's width, so a long line takes
// several. Without the font's metrics here, widths are estimated: a Latin
// character as 0.6 of the font size, any other (CJK) as a whole one,
// rounding towards more lines, so that entries never overlap.
float ScreenDebug::EntryHeight(const std::string& text) {
    constexpr float kListWidth = platform::CanvasScaler::kDefaultReference.x - 2.0F * kMargin;
    constexpr float kNarrow = 0.6F * static_cast<float>(kFontSize);
    constexpr float kWide = static_cast<float>(kFontSize);
    int lines = 1;
    float width = 0.0F;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            ++lines;
            width = 0.0F;
            continue;
        }
        if ((byte & 0xC0U) == 0x80U) {
            continue;  // inside a multi-byte character
        }
        const float glyph = byte < 0x80U ? kNarrow : kWide;
        if (width + glyph > kListWidth) {
            ++lines;
            width = 0.0F;
        }
        width += glyph;
    }
    return static_cast<float>(lines) * kLineHeight;
}

void ScreenDebug::Update() {
    EnsureView();
    platform::Object* view = view_.Get();
    if (view == nullptr) {
        return;
    }
    const bool show = visible && !mLines.empty();
    if (view->ActiveSelf() != show) {
        view->SetActive(show);
    }
    if (!show) {
        return;
    }
    if (shownRevision_ != revision_) {
        RebuildList();
        shownRevision_ = revision_;
    }
    PlaceList();
}

void ScreenDebug::OnKeyUp(const platform::KeyEvent& event) {
    if (platform::IsBackRelease(event)) {
        ToggleVisible();
    }
}

void ScreenDebug::OnPointerDown(const platform::PointerEvent& event) {
    dragY_ = event.y;
}

void ScreenDebug::OnDrag(const platform::PointerEvent& event) {
    // Dragging up (y grows) moves the list up: later entries come into view.
    scroll_.y += event.y - dragY_;
    dragY_ = event.y;
    PlaceList();
}

// The canvas is made inactive, so that nothing shows before the first
// entry; Update shows it.
void ScreenDebug::EnsureView() {
    if (view_) {
        return;
    }
    platform::Object* view = GetObject().CreateChild("Canvas");
    view->SetActive(false);
    view->AddComponent<platform::RectTransform>();
    view->AddComponent<platform::CanvasScaler>();  // before the canvas lays itself out
    view->AddComponent<platform::Canvas>()->SetSortingOrder(kSortingOrder);

    platform::Object* background = view->CreateChild("Background");
    Stretch(background);
    background->AddComponent<platform::Image>()->SetColor({0.0F, 0.0F, 0.0F, 0.6F});

    platform::Object* list = view->CreateChild("List");
    auto* rect = list->AddComponent<platform::RectTransform>();
    rect->SetAnchors({0.0F, 1.0F}, {1.0F, 1.0F});
    rect->SetPivot({0.5F, 1.0F});
    rect->SetSizeDelta({-2.0F * kMargin, 0.0F});
    view_ = view->Ref();
    list_ = list->Ref();
    shownRevision_ = revision_ - 1;  // build the texts at the first showing
}

void ScreenDebug::RebuildList() {
    platform::Object* list = list_.Get();
    if (list == nullptr) {
        return;
    }
    while (list->ChildCount() > 0) {
        list->Child(0)->DestroyImmediate();
    }
    float top = kMargin;
    for (std::size_t i = 0; i < mLines.size(); ++i) {
        const Entry& entry = mLines[i];
        const float height = EntryHeight(entry.text);
        platform::Object* item = list->CreateChild("Entry" + std::to_string(i));
        auto* rect = item->AddComponent<platform::RectTransform>();
        rect->SetAnchors({0.0F, 1.0F}, {1.0F, 1.0F});
        rect->SetPivot({0.5F, 1.0F});
        rect->SetAnchoredPosition({0.0F, -top});
        rect->SetSizeDelta({0.0F, height});
        auto* text = item->AddComponent<platform::Text>();
        text->SetText(entry.text);
        text->SetFontSize(kFontSize);
        text->SetRichText(false);  // stack traces hold "<...>" of templates
        text->SetColor(ColorValue(ColorOf(entry.type)));
        text->SetRaycastTarget(false);
        top += height + kMargin;
    }
    if (auto* rect = list->GetRectTransform()) {
        rect->SetSizeDelta({-2.0F * kMargin, top});
    }
}

float ScreenDebug::ListHeight() const {
    const platform::Object* list = list_.Get();
    const platform::RectTransform* rect = list != nullptr ? list->GetRectTransform() : nullptr;
    return rect != nullptr ? rect->SizeDelta().y : 0.0F;
}

float ScreenDebug::ViewHeight() const {
    const platform::Object* view = view_.Get();
    const platform::RectTransform* rect = view != nullptr ? view->GetRectTransform() : nullptr;
    return rect != nullptr ? rect->Size().y : 0.0F;
}

// Keeps the scroll position inside the list: from its top (0) to where its
// end meets the bottom of the screen.
void ScreenDebug::PlaceList() {
    platform::Object* list = list_.Get();
    platform::RectTransform* rect = list != nullptr ? list->GetRectTransform() : nullptr;
    if (rect == nullptr) {
        return;
    }
    const float furthest = std::max(0.0F, ListHeight() - ViewHeight());
    scroll_.y = std::clamp(scroll_.y, 0.0F, furthest);
    scroll_.x = 0.0F;  // entries are as wide as the screen
    rect->SetAnchoredPosition({0.0F, scroll_.y});
}

}  // namespace qipan
