#include "app/InitState.h"

#include "app/Main.h"
#include "app/frame/GlobalConst.h"
#include "data/PlayerData.h"
#include "media/ResourceManager.h"
#include "media/SoundManager.h"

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
    // interstitial clock of this launch.
    if (PlayerData* data = PlayerData::Instance()) {
        data->LoadData();
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayerBG(GlobalConst::GAMEBGM);
    }
    main->ShowGameUI(main->isEditorLevel ? "EditorLevelUI" : "StartUI");
    main->ChangeState("GameState");
}

}  // namespace qipan
