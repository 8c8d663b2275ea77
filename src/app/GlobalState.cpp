/*
 * Stamps the state with the root's game time, or 0.0 without a root.
 */
#include "app/GlobalState.h"

#include "app/Main.h"

namespace qipan {

void GlobalState::Enter() {
    Main* main = Main::Instance();
    currentTime = main != nullptr ? main->GameTime() : 0.0;
}

}  // namespace qipan
