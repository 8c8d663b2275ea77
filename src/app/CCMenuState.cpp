/*
 * Without a Main, Enter still preloads the atlas but opens no menu and leaves the state unchanged.
 */
#include "app/CCMenuState.h"

#include "app/Main.h"
#include "media/ResourceManager.h"

namespace qipan {

void CCMenuState::Enter() {
    if (ResourceManager* resources = ResourceManager::Instance()) {
        resources->PreloadAtlas("cnChess");
    }
    Main* main = Main::Instance();
    if (main == nullptr) {
        return;
    }
    main->ShowGameUI("CCMenuUI");
    main->ChangeState("GameState");
}

}  // namespace qipan
