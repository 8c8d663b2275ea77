/*
 * Checks the pool of audio players, the music fades and the stored music switch without real
 * sound. The null output keeps a history of the voices started and takes its time from the driven
 * clock, so clips end and fades move only as a test advances that clock. Tests call Initialize
 * first, after storing a switch value if they need one, then look at the history, the live voice
 * settings and the idle count together.
 */
#include "media/SoundManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Main.h"
#include "data/PlayerData.h"
#include "media/ResourceManager.h"
#include "media/SoundService.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/time/DrivenClock.h"
#include "support/FakeAssetSource.h"
#include "support/TempDataFolder.h"

namespace qipan {
namespace {

using ::testing::ElementsAre;

// A root with the sound manager on a null output that follows the driven
// clock; the clips are silent clips of the lengths given.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.CreateObject("Main")->AddComponent<Main>()->SetEnabled(false);
        ResourceManager::Instance()->SetAssetSource(source);
        source->AddAudioClip("Sound/GameBgm", 53.0);
        source->AddAudioClip("Sound/GameTurnBlack", 0.4);
        source->AddAudioClip("Sound/GameTurnWhite", 0.4);
        source->AddAudioClip("Sound/ClickNormalBtn", 0.1);
        source->AddAudioClip("Sound/GameWin", 2.0);
        output->SetTimeSource([this] { return clock.RealTimeSinceStartup(); });
        sound = SoundManager::Instance();
        ASSERT_NE(sound, nullptr);
        sound->SetOutput(output);
    }
    // Initialize plugs the manager into the static sound service, which outlives the fixture, so
    // the link is cut before the manager is destroyed.
    void TearDown() override { SoundService::SetPlayer({}); }

    // Writes the switch that Initialize reads, so it has to be called before it; 0 means off.
    void StoreMusic(float value) {
        PlayerData::Instance()->Store().SetFloat("LOCAL_KEY_MUSIC", value);
    }
    // Frames of 1/60 s for `seconds`.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 1.38 s is 82.8 frames, so 83 are run.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            clock.Step(1.0 / 60.0);
            scene.Update();
        }
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& played : output->History()) {
            names.push_back(played.clip);
        }
        return names;
    }
    // The volume the voice of the music plays at now.
    float MusicVolume() const {
        // The history keeps voices that have ended, while SettingsOf gives null for a stopped one;
        // the search therefore passes over those, and -1 means that no music is sounding.
        for (const auto& played : output->History()) {
            if (played.clip == "GameBgm") {
                if (const auto* settings = output->SettingsOf(played.voice)) {
                    return settings->volume;
                }
            }
        }
        return -1.0F;
    }

    test::TempDataFolder data;
    platform::DrivenClock clock;
    platform::Scene scene{clock};
    std::shared_ptr<test::FakeAssetSource> source = std::make_shared<test::FakeAssetSource>();
    std::shared_ptr<platform::NullAudioOutput> output =
        std::make_shared<platform::NullAudioOutput>();
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, StartUpMakesThreeIdlePlayersAndPlugsTheSoundService) {
    sound->Initialize();
    EXPECT_EQ(sound->IdleCount(), 3U);
    const platform::Object& holder = sound->GetObject();
    ASSERT_EQ(holder.ChildCount(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(holder.Child(i)->Name(), "audio" + std::to_string(i));
        EXPECT_FALSE(holder.Child(i)->ActiveSelf());
    }
    SoundService::PlayerSound("ClickNormalBtn");
    EXPECT_THAT(Played(), ElementsAre("ClickNormalBtn"));
    ASSERT_EQ(output->History().size(), 1U);
    EXPECT_FLOAT_EQ(output->History()[0].settings.volume, 1.0F);
    EXPECT_FALSE(output->History()[0].settings.loop);
}

TEST_F(SoundManagerTest, MusicFadesInToItsVolumeAndNeverPlaysTwice) {
    sound->Initialize();
    sound->PlayerBG("GameBgm");
    sound->PlayerBG("GameBgm");
    EXPECT_THAT(Played(), ElementsAre("GameBgm"));
    EXPECT_TRUE(output->History()[0].settings.loop);
    EXPECT_FLOAT_EQ(output->History()[0].settings.volume, 0.0F);  // faded in from silence
    Run(0.1);
    // The fade takes 0.1 s, six frames here, and ends at the normal music volume of 0.35.
    EXPECT_FLOAT_EQ(MusicVolume(), 0.35F);
    EXPECT_THAT(sound->BgMusics(), ElementsAre("GameBgm"));
}

TEST_F(SoundManagerTest, StoredSwitchOffPlaysNothingUntilTurnedOnThenMusicAtFullVolume) {
    StoreMusic(0.0F);
    sound->Initialize();
    EXPECT_TRUE(sound->IsMute());
    sound->PlayerBG("GameBgm");
    sound->PlayerSound("GameTurnBlack", 1.0F, 1.0F);
    Run(0.5);
    EXPECT_TRUE(output->History().empty());

    sound->SetMusicMute(false);
    EXPECT_FALSE(sound->IsMute());
    EXPECT_FLOAT_EQ(PlayerData::Instance()->Store().GetFloat("LOCAL_KEY_MUSIC", -1.0F), 1.0F);
    // The music asked for while muted was remembered, and turning the switch on starts it; the
    // effect asked for at the same time is lost.
    EXPECT_THAT(Played(), ElementsAre("GameBgm"));
    Run(0.05);
    EXPECT_GT(MusicVolume(), 0.0F);
    EXPECT_LT(MusicVolume(), 1.0F);  // still fading in over 0.1 s
    Run(0.1);
    // Music started by the switch rises to 1.0, not to the 0.35 of a plain start.
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0F);
}

TEST_F(SoundManagerTest, MutingFadesTheMusicOutAndGivesThePlayerBack) {
    sound->Initialize();
    sound->PlayerBG("GameBgm");
    Run(0.5);
    ASSERT_EQ(sound->IdleCount(), 2U);
    const platform::VoiceId voice = output->History()[0].voice;

    sound->SetMusicMute(true);
    EXPECT_TRUE(sound->IsMute());
    EXPECT_FLOAT_EQ(PlayerData::Instance()->Store().GetFloat("LOCAL_KEY_MUSIC", -1.0F), 0.0F);
    Run(0.05);
    ASSERT_NE(output->SettingsOf(voice), nullptr);
    // Halfway through the fade the volume should be near 0.175; the tolerance of 0.07 leaves room
    // for a frame or so either way.
    EXPECT_NEAR(output->SettingsOf(voice)->volume, 0.35F * 0.5F, 0.35F * 0.2F);
    Run(0.1);
    EXPECT_EQ(output->SettingsOf(voice), nullptr);  // stopped
    EXPECT_EQ(sound->IdleCount(), 3U);
    EXPECT_TRUE(sound->BgMusics().empty());
    // Effects stay silent while muted.
    sound->PlayerSound("ClickNormalBtn", 1.0F, 1.0F);
    // The one entry is the music from before; the muted effect added none.
    EXPECT_EQ(output->History().size(), 1U);
}

TEST_F(SoundManagerTest, RepeatsWithinTheIntervalAreDropped) {
    sound->Initialize();
    // The requests fall at 0, 0.02 and 0.04 s, and only the first plays. The next one comes at
    // 0.16 s and is let through.
    for (int i = 0; i < 3; ++i) {
        sound->PlayerSound("GameTurnBlack", 1.0F, 1.0F);
        clock.Step(0.02);
    }
    EXPECT_THAT(Played(), ElementsAre("GameTurnBlack"));
    clock.Step(0.1);
    sound->PlayerSound("GameTurnBlack", 1.0F, 1.0F);
    sound->PlayerSound("GameTurnWhite", 1.0F, 1.0F);  // another clip is not held back
    EXPECT_THAT(Played(), ElementsAre("GameTurnBlack", "GameTurnBlack", "GameTurnWhite"));
}

TEST_F(SoundManagerTest, ThePoolGrowsByFourAndNeverShrinks) {
    sound->Initialize();
    for (const char* name : {"GameTurnBlack", "GameTurnWhite", "ClickNormalBtn", "GameWin"}) {
        sound->PlayerSound(name, 1.0F, 1.0F);
    }
    // Three sounds use up the starting players; the fourth finds none idle, so four more are made:
    // 3 + 4 = 7, of which four are busy and three idle.
    EXPECT_EQ(sound->PoolSize(), 7U);
    EXPECT_EQ(sound->IdleCount(), 3U);
    // The longest clip lasts 2 s and its player is held for one second more, so after 4 s all are
    // back.
    Run(4.0);
    EXPECT_EQ(sound->PoolSize(), 7U);
    EXPECT_EQ(sound->IdleCount(), 7U);
}

TEST_F(SoundManagerTest, AOneShotReturnsToThePoolOneSecondAfterItsEnd) {
    sound->Initialize();
    sound->PlayerSound("GameTurnBlack", 1.0F, 1.0F);  // 0.4 s
    // The player is due back at 0.4 + 1 = 1.4 s. This run stops at 83 frames, about 1.383 s, and
    // the next three frames reach about 1.433 s.
    Run(1.38);
    EXPECT_EQ(sound->IdleCount(), 2U);
    Run(0.05);
    EXPECT_EQ(sound->IdleCount(), 3U);
    EXPECT_TRUE(sound->States().empty());
}

TEST_F(SoundManagerTest, AMissingClipPlaysNothing) {
    sound->Initialize();
    sound->PlayerSound("Nope", 1.0F, 1.0F);
    sound->PlayerBG("NoTune");
    EXPECT_TRUE(output->History().empty());
    EXPECT_EQ(sound->IdleCount(), 3U);
    // The name is kept as the current music even though its clip could not be loaded and no player
    // was taken.
    EXPECT_EQ(sound->CurrentMusic(), "NoTune");
}

}  // namespace
}  // namespace qipan
