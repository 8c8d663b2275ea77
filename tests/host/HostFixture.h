// HostFixture: the host services on a root in a scene on a driven clock,
// with a fake host that answers yes (or none, for the desktop), a player
// with a chosen number of levels played, and frames that tick the
// scheduler as the root does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/frame/Scheduler.h"
#include "data/PlayerData.h"
#include "data/PrefKeys.h"
#include "host/AnalyticsService.h"
#include "host/GameADManager.h"
#include "host/InlandSdkTools.h"
#include "media/HintService.h"
#include "platform/core/Scene.h"
#include "platform/time/DrivenClock.h"
#include "support/FakeHost.h"
#include "support/TempDataFolder.h"

namespace qipan::test {

class HostFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Scheduler::Instance().Clear();
        scene.CreateObject("Main")->AddComponent<Main>()->SetEnabled(false);
        data = PlayerData::Instance();
        data->SetGameTypeSource([this] { return game; });
        data->SetLevelTableSource([] {
            std::vector<std::uint32_t> ids;
            for (std::uint32_t i = 1; i <= 12; ++i) {
                ids.push_back(10000 + i);
            }
            return ids;
        });
        sdk = InlandSdkTools::Instance();
        sdk->SetActivity(host);
        ads = GameADManager::Instance();
        ads->SetScreenShowing(
            [this](std::string_view name) { return showing.contains(std::string(name)); });
        HintService::SetDisplays({}, [this](std::uint32_t id) { hints.push_back(id); });
    }
    void TearDown() override {
        HintService::SetDisplays({}, {});
        AnalyticsService::SetModeStartReporter({});
        Scheduler::Instance().Clear();
    }

    // The player has played `count` levels of the level table.
    void LevelsPlayed(int count) {
        data->Store().SetInt(PrefKeys::CurCountLevel(game), count == 0 ? 0 : 10000 + count);
        ASSERT_EQ(data->GetLevelCount(), count);
    }
    void Desktop() { sdk->SetActivity(nullptr); }
    // Frames of 1/60 s for `seconds`, the scheduler ticked before the scene.
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            clock.Step(1.0 / 60.0);
            Scheduler::Instance().Update();
            scene.Update();
        }
    }
    std::size_t Opens() const { return host->Count("openBannerADBottom"); }

    TempDataFolder folder;
    platform::DrivenClock clock;
    platform::Scene scene{clock};
    std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
    GameType game = GameType::Gomoku;
    std::set<std::string> showing;
    std::vector<std::uint32_t> hints;
    PlayerData* data = nullptr;
    InlandSdkTools* sdk = nullptr;
    GameADManager* ads = nullptr;
};

}  // namespace qipan::test
