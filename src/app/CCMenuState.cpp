/*
 * Enter requests the Chinese chess sprites ahead, has Main show the menu screen, then moves the
 * state machine on to the idle state.
 */
#include "app/CCMenuState.h"

#include <string>
#include <vector>

#include "app/Main.h"
#include "media/ResourceManager.h"

namespace qipan {

void CCMenuState::Enter() {
    if (ResourceManager* resources = ResourceManager::Instance()) {
        resources->PreloadAtlas("cnChess");
        // The pieces and the level path the menu leads to, decoded ahead.
        resources->PreloadPictures(std::vector<std::string>{
            "xq_tu_guanka_bg", "xq_r_shuai", "xq_r_shi", "xq_r_xiang", "xq_r_ma", "xq_r_che",
            "xq_r_pao", "xq_r_bing", "xq_b_shuai", "xq_b_shi", "xq_b_xiang", "xq_b_ma", "xq_b_che",
            "xq_b_pao", "xq_b_bing", "xq_tu_yinying", "xq_tu_yinying_up"});
    }
    // Without a resource manager only the preloading is skipped; without Main neither the screen
    // nor the state change happens.
    Main* main = Main::Instance();
    if (main == nullptr) {
        return;
    }
    main->ShowGameUI("CCMenuUI");
    main->ChangeState("GameState");
}

}  // namespace qipan
