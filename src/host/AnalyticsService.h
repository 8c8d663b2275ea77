// AnalyticsService: where the game flow reports that a game started, for the
// host's analytics events (mode and computer level). The host bridge plugs
// in its reporter; until then nothing is reported. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "app/frame/GameModel.h"

namespace qipan {

class AnalyticsService {
public:
    using ModeStartReporter = std::function<void(GameModel model, std::uint32_t aiLv)>;

    static void SetModeStartReporter(ModeStartReporter reporter);
    static void GameModeStart(GameModel model, std::uint32_t aiLv);

private:
    static ModeStartReporter& Slot();
};

}  // namespace qipan
