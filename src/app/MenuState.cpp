/*
 * Requests the menu's two atlases even when there is no root; opening the screen and moving on to
 * GameState both need one.
 */
#include "app/MenuState.h"

#include "app/Main.h"
#include "media/ResourceManager.h"

namespace qipan {

void MenuState::Enter() {
    if (ResourceManager* resources = ResourceManager::Instance()) {
        resources->PreloadAtlas(std::vector<std::string>{"Gomoku", "Level"});
    }
    Main* main = Main::Instance();
    if (main == nullptr) {
        return;
    }
    main->ShowGameUI(main->isEditorLevel ? "EditorLevelUI" : "MenuUI");
    main->ChangeState("GameState");
}

}  // namespace qipan
