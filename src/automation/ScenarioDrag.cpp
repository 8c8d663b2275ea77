// The scenario command of a finger drag on a control:
//   drag PATH DX DY   presses on the middle of the control at PATH, moves by
//                     (DX, DY) canvas units in ten steps of a frame each and
//                     lets go there (a swipe on a scroll view or pager).
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/frame/Loom.h"
#include "automation/ScenarioRunner.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"

namespace qipan {

namespace {

std::optional<double> Number(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end == nullptr || *end != '\0' || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<std::string> ScenarioRunner::Drag(const ScenarioCommand& command) {
    if (command.words.size() != 3) {
        return "expected a control path and the distances across and up";
    }
    const std::optional<double> dx = Number(command.words[1]);
    const std::optional<double> dy = Number(command.words[2]);
    if (!dx || !dy || std::abs(*dx) > 4000.0 || std::abs(*dy) > 4000.0) {
        return "expected distances of at most 4000 units";
    }
    const Resolved resolved = ResolveControl(command.words[0]);
    if (resolved.control == nullptr) {
        return resolved.error;
    }
    if (auto failure = Tappable(command.words[0], *resolved.control)) {
        return failure;
    }
    const platform::RectTransform* rect = resolved.control->GetRectTransform();
    if (rect == nullptr) {
        return "the control has no rectangle";
    }
    const platform::Rect area = rect->WorldRect();
    const float x = area.x + area.width / 2.0F;
    const float y = area.y + area.height / 2.0F;
    Loom::WaitForJobs();
    constexpr int kSteps = 10;
    Pointer(platform::PointerPhase::Press, x, y);
    for (int i = 1; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        Pointer(platform::PointerPhase::Move, x + static_cast<float>(*dx) * t,
                y + static_cast<float>(*dy) * t);
    }
    Pointer(platform::PointerPhase::Release, x + static_cast<float>(*dx),
            y + static_cast<float>(*dy));
    return std::nullopt;
}

}  // namespace qipan
