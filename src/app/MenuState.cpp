#include "app/MenuState.h"

#include <string>
#include <vector>

#include "app/Main.h"
#include "media/ResourceManager.h"

namespace qipan {

void MenuState::Enter() {
    if (ResourceManager* resources = ResourceManager::Instance()) {
        resources->PreloadAtlas(std::vector<std::string>{"Gomoku", "Level"});
        // The stones and the level path the menu leads to, decoded ahead.
        resources->PreloadPictures(
            std::vector<std::string>{"tu_guanka_bg", "tu_heizi", "tu_baizi"});
    }
    Main* main = Main::Instance();
    if (main == nullptr) {
        return;
    }
    main->ShowGameUI(main->isEditorLevel ? "EditorLevelUI" : "MenuUI");
    main->ChangeState("GameState");
}

}  // namespace qipan
