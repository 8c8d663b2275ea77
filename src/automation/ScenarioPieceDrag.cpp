// The scenario commands of a finger that stays down across commands, for
// dragging a piece and looking at the board while it is held:
//   press-cell X Y     presses on the centre of cell (x, y)
//   move-to-cell X Y   moves the pressed finger there in eight frames
//   release            lets the finger go where it is
#include "automation/ScenarioRunner.h"

namespace qipan {

std::optional<std::string> ScenarioRunner::PressCell(const ScenarioCommand& command) {
    if (held_) {
        return "the finger is down already (release it first)";
    }
    float x = 0.0F;
    float y = 0.0F;
    if (auto failure = CellPoint(command, x, y, nullptr)) {
        return failure;
    }
    Pointer(platform::PointerPhase::Press, x, y);
    held_ = std::make_pair(x, y);
    lastCell_ = held_;
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::MoveToCell(const ScenarioCommand& command) {
    if (!held_) {
        return "no finger is down (press-cell first)";
    }
    float x = 0.0F;
    float y = 0.0F;
    if (auto failure = CellPoint(command, x, y, nullptr)) {
        return failure;
    }
    constexpr int kSteps = 8;
    const auto [fromX, fromY] = *held_;
    for (int i = 1; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        Pointer(platform::PointerPhase::Move, fromX + (x - fromX) * t, fromY + (y - fromY) * t);
    }
    held_ = std::make_pair(x, y);
    lastCell_ = held_;
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::ReleaseFinger(const ScenarioCommand& command) {
    (void)command;
    if (!held_) {
        return "no finger is down (press-cell first)";
    }
    const auto [x, y] = *held_;
    held_.reset();
    Pointer(platform::PointerPhase::Release, x, y);
    return std::nullopt;
}

}  // namespace qipan
