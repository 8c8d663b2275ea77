#include "diagnostics/ScreenDebug.h"

namespace qipan {

void ScreenDebug::LogInfo(std::string text, std::string stackTrace, platform::LogType type) {
    std::lock_guard lock(mutex_);
    while (mLines.size() >= kMaxEntries) {
        mLines.erase(mLines.begin());
    }
    mLines.push_back({std::move(text), std::move(stackTrace), type});
}

void ScreenDebug::Clear() {
    std::lock_guard lock(mutex_);
    mLines.clear();
}

std::vector<ScreenDebug::Entry> ScreenDebug::Lines() const {
    std::lock_guard lock(mutex_);
    return mLines;
}

std::size_t ScreenDebug::Count() const {
    std::lock_guard lock(mutex_);
    return mLines.size();
}

bool ScreenDebug::isVisible() const {
    std::lock_guard lock(mutex_);
    return visible;
}

void ScreenDebug::setVisible(bool value) {
    std::lock_guard lock(mutex_);
    visible = value;
}

void ScreenDebug::ToggleVisible() {
    std::lock_guard lock(mutex_);
    visible = !visible;
}

ScreenDebug::ScrollPosition ScreenDebug::scrollPosition() const {
    std::lock_guard lock(mutex_);
    return scroll_;
}

void ScreenDebug::setScrollPosition(ScrollPosition position) {
    std::lock_guard lock(mutex_);
    scroll_ = position;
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

}  // namespace qipan
