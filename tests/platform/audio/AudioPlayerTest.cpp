/*
 * Drives an audio player against a silent output whose clock moves only when a test calls Advance,
 * so playback times are exact and no test waits. Calls on the player become voices in the output,
 * and the tests look at both ends: the player's state, and the output's count of playing voices
 * and its history of starts. History entries outlast their voices, which lets a test read settings
 * after a sound has ended.
 */
#include "platform/audio/AudioPlayer.h"

#include <gtest/gtest.h>

#include "platform/audio/NullAudioOutput.h"

namespace qipan::platform {
namespace {

// Sets just the name and the length and leaves the sample bytes empty, which is enough here
// because the silent output works from lengthSeconds.
std::shared_ptr<const AudioClip> Clip(const char* name, double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->lengthSeconds = seconds;
    return clip;
}

class AudioPlayerTest : public ::testing::Test {
protected:
    // Must be declared before the player, which is constructed from it. The tests keep this
    // pointer to move the clock and read the results.
    std::shared_ptr<NullAudioOutput> output = std::make_shared<NullAudioOutput>();
    AudioPlayer player{output};
};

TEST_F(AudioPlayerTest, PlayOnceEndsAtTheClipLength) {
    player.SetVolume(0.3F);
    player.PlayOnce(Clip("GameTurn", 0.5));
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_DOUBLE_EQ(player.ClipLength(), 0.5);
    output->Advance(0.3);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_DOUBLE_EQ(player.Time(), 0.3);
    // 0.3 + 0.2 reaches the length exactly, and a clip counts as ended at that point, not just
    // after it. Time then reads 0 again instead of staying at 0.5.
    output->Advance(0.2);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_DOUBLE_EQ(player.Time(), 0.0);
    ASSERT_EQ(output->History().size(), 1U);
    EXPECT_EQ(output->History()[0].clip, "GameTurn");
    EXPECT_FLOAT_EQ(output->History()[0].settings.volume, 0.3F);
    EXPECT_FALSE(output->History()[0].settings.loop);
}

TEST_F(AudioPlayerTest, ALoopPlaysUntilStopped) {
    player.PlayLooped(Clip("GameBgm", 2.0));
    output->Advance(5.0);
    EXPECT_TRUE(player.IsPlaying());
    // The position wraps at the clip length: 5.0 s into a 2.0 s loop is two full rounds plus 1.0
    // s.
    EXPECT_DOUBLE_EQ(player.Time(), 1.0);
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(output->PlayingCount(), 0U);
}

TEST_F(AudioPlayerTest, PitchScalesHowFastTheClipRuns) {
    player.SetPitch(2.0F);
    player.PlayOnce(Clip("fast", 1.0));
    // Clip time is clock time multiplied by pitch: 0.4 s at pitch 2 gives 0.8, and another 0.1 s
    // completes the 1.0 s clip.
    output->Advance(0.4);
    EXPECT_DOUBLE_EQ(player.Time(), 0.8);
    output->Advance(0.1);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AudioPlayerTest, ChangesWhilePlayingReachTheVoice) {
    player.PlayLooped(Clip("GameBgm", 10.0));
    player.SetVolume(0.35F);
    player.SetPitch(0.5F);
    // Voice ids start at 1 in a new output, and 0 means that nothing was started. The fixture
    // makes a new output for each test, so this is the looped voice.
    const VoiceSettings* now = output->SettingsOf(1);
    ASSERT_NE(now, nullptr);
    EXPECT_FLOAT_EQ(now->volume, 0.35F);
    EXPECT_FLOAT_EQ(now->pitch, 0.5F);
    player.SetLoop(false);
    EXPECT_FALSE(output->SettingsOf(1)->loop);
    output->Advance(20.0);  // at pitch 0.5 the 10 s clip ends after 20 s
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AudioPlayerTest, VolumeAndPitchAreClamped) {
    // Each pair is the value set and the value read back. Volume is held to 0..1 and pitch to
    // -3..3, so a pitch of 0 or below is kept as it is.
    const std::pair<float, float> volumes[] = {{-1.0F, 0.0F}, {0.5F, 0.5F}, {4.0F, 1.0F}};
    for (auto [in, out] : volumes) {
        player.SetVolume(in);
        EXPECT_FLOAT_EQ(player.Volume(), out);
    }
    const std::pair<float, float> pitches[] = {{-9.0F, -3.0F}, {0.0F, 0.0F}, {9.0F, 3.0F}};
    for (auto [in, out] : pitches) {
        player.SetPitch(in);
        EXPECT_FLOAT_EQ(player.Pitch(), out);
    }
}

TEST_F(AudioPlayerTest, PlayAgainRestartsAndANewClipStopsTheOld) {
    auto a = Clip("a", 1.0);
    player.PlayOnce(a);
    output->Advance(0.5);
    // Restarting replaces the running voice instead of adding one on top: the position returns to
    // 0 and one voice is playing.
    player.Play();
    EXPECT_DOUBLE_EQ(player.Time(), 0.0);
    EXPECT_EQ(output->PlayingCount(), 1U);
    player.SetClip(Clip("b", 1.0));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(output->PlayingCount(), 0U);
    // The two starts are PlayOnce and Play. SetClip stops the old voice but starts nothing itself.
    EXPECT_EQ(output->History().size(), 2U);
}

TEST_F(AudioPlayerTest, WithoutAClipNothingPlays) {
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_DOUBLE_EQ(player.ClipLength(), 0.0);
    EXPECT_TRUE(output->History().empty());
}

TEST_F(AudioPlayerTest, DestroyingAPlayerStopsItsSound) {
    {
        // Shares the output with the fixture, so the voice count can still be read once this
        // player is gone.
        AudioPlayer other(output);
        other.PlayLooped(Clip("x", 1.0));
        EXPECT_EQ(output->PlayingCount(), 1U);
    }
    EXPECT_EQ(output->PlayingCount(), 0U);
}

TEST(NullAudioOutput, TracksStartTimesOnItsClock) {
    NullAudioOutput output;
    output.Advance(1.5);
    output.Advance(-3.0);  // time never runs backwards
    output.Start(Clip("a", 1.0), {});
    output.Advance(0.25);
    output.Start(Clip("b", 1.0), {0.2F, 1.0F, true});
    // A null clip yields id 0 and leaves no history entry, which is why the size below is 2 after
    // three calls.
    EXPECT_EQ(output.Start(nullptr, {}), 0U);
    ASSERT_EQ(output.History().size(), 2U);
    EXPECT_DOUBLE_EQ(output.History()[0].startedAt, 1.5);
    EXPECT_DOUBLE_EQ(output.History()[1].startedAt, 1.75);
    EXPECT_TRUE(output.History()[1].settings.loop);
    EXPECT_EQ(output.PlayingCount(), 2U);
}

}  // namespace
}  // namespace qipan::platform
