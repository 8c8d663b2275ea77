// The scenario command that sets up a Chinese chess position:
//   set-position FEN   the pieces and the side to move of the FEN text in
//                      the game under way (two players or against the
//                      computer, which replies when it is to move); fails
//                      when no Chinese chess game is under way or the
//                      engine refuses the text.
#include "automation/ScenarioRunner.h"
#include "game/GameLogic.h"

namespace qipan {

std::optional<std::string> ScenarioRunner::SetPosition(const ScenarioCommand& command) {
    if (command.text.empty()) {
        return "expected a FEN text";
    }
    GameLogic* logic = GameLogic::Instance();
    if (logic == nullptr || logic->GameType() != GameType::CnChess ||
        logic->GameState() == GameStage::Ready) {
        return "no Chinese chess game is under way";
    }
    if (!logic->SetUpPosition(command.text)) {
        return "the engine refused the position \"" + command.text.substr(0, 100) + "\"";
    }
    StepFrames(1);
    return std::nullopt;
}

}  // namespace qipan
