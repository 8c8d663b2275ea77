#include "app/InitState.h"

#include "app/Main.h"
#include "media/ResourceManager.h"

namespace qipan {

void InitState::Enter() {
    if (ResourceManager* resources = ResourceManager::Instance()) {
        resources->PreloadAtlas("Common");
    }
    Main* main = Main::Instance();
    if (main == nullptr) {
        return;
    }
    // The stored progress (PlayerData.LoadData) and the background music
    // "GameBgm" are started here once the progress store and the sound
    // manager exist.
    main->ShowGameUI(main->isEditorLevel ? "EditorLevelUI" : "StartUI");
    main->ChangeState("GameState");
}

}  // namespace qipan
