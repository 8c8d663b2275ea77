#include "app/InitState.h"

#include <string>
#include <vector>

#include "app/Main.h"
#include "app/frame/GlobalConst.h"
#include "data/PlayerData.h"
#include "engines/EnginePreload.h"
#include "media/ResourceManager.h"
#include "media/SoundManager.h"

namespace qipan {

void InitState::Enter() {
    if (ResourceManager* resources = ResourceManager::Instance()) {
        // Decoded in this order on the workers, beside the first frames: the
        // start screen's title and the buttons, panels, cards and fields the
        // screens of both games draw (the start screen's buttons among them:
        // its first frame waits for them), then the menus' titles and both
        // boards with their shadow (the board is drawn from the menu on,
        // under it).
        resources->PreloadPictures(std::vector<std::string>{
            "tu_toutu_qipan", "anniu_hong",    "anniu_lv",        "anniu_huang",
            "anniu_cheng",    "anniu_lan",     "anniu_hui",       "anniu_bai",
            "tu_mianban",     "tu_tishikuang", "tu_wanjia_ka",    "tu_wanjia_xuanzhong",
            "tu_kapian",      "tu_huadao",     "tu_shurukuang",   "icon_zuo",
            "icon_you",       "tu_xingxing",   "tu_xingxing_hui", "tu_toutu_wuziqi",
            "xq_tu_toutu",    "tu_qipan",      "xq_tu_qipan",     "tu_qipan_ying"});
        resources->PreloadAtlas("Common");
        // The Gomoku menu's first frame draws from its set: its page is
        // decoded while the start screen shows, not after the tap.
        resources->DecodeAtlasPagesAhead(std::vector<std::string>{"Gomoku"});
    }
    // The Gomoku engine's tables are built on a worker meanwhile, not in the
    // first frame of its menu.
    EnginePreload::Start();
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
