#include "app/InitState.h"

#include "app/Main.h"
#include "data/PlayerData.h"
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
    // The stored progress: a new player's free take-backs and tips, the
    // interstitial clock of this launch. (The background music "GameBgm"
    // starts here once the sound manager exists.)
    if (PlayerData* data = PlayerData::Instance()) {
        data->LoadData();
    }
    main->ShowGameUI(main->isEditorLevel ? "EditorLevelUI" : "StartUI");
    main->ChangeState("GameState");
}

}  // namespace qipan
