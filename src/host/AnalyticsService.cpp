/*
 * Passes each game start on to a single replaceable reporter, kept in a function-local static;
 * while that is empty, the call does nothing.
 */
#include "host/AnalyticsService.h"

namespace qipan {

AnalyticsService::ModeStartReporter& AnalyticsService::Slot() {
    static ModeStartReporter reporter;
    return reporter;
}

void AnalyticsService::SetModeStartReporter(ModeStartReporter reporter) {
    Slot() = std::move(reporter);
}

void AnalyticsService::GameModeStart(GameModel model, std::uint32_t aiLv) {
    if (const ModeStartReporter& reporter = Slot()) {
        reporter(model, aiLv);
    }
}

}  // namespace qipan
