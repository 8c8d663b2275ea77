#include "app/CCMenuState.h"

#include <string>
#include <vector>

#include "app/Main.h"
#include "media/ResourceManager.h"

namespace qipan {

void CCMenuState::Enter() {
    if (ResourceManager* resources = ResourceManager::Instance()) {
        resources->PreloadAtlas("cnChess");
        // The board and the level path the menu leads to, decoded ahead.
        resources->PreloadPictures(std::vector<std::string>{"xq_tu_qipan", "xq_tu_guanka_bg"});
    }
    Main* main = Main::Instance();
    if (main == nullptr) {
        return;
    }
    main->ShowGameUI("CCMenuUI");
    main->ChangeState("GameState");
}

}  // namespace qipan
