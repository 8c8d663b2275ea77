/*
 * Plays generated tones through a real mixer output on headless drivers and checks voices, pausing
 * and the store of decoded sounds. A clip is built as WAV bytes in memory, and Start turns it into
 * a voice whose id the later calls use, with 0 meaning refused. Playback runs in real time, so
 * positions are tested as ranges unless the output is paused. The resampler behind pitch changes
 * is tested separately on plain samples, without a device.
 */
#include "platform/sdl/MixerAudioOutput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "SdlTestEnvironment.h"
#include "platform/sdl/Resample.h"

namespace qipan::platform {
namespace {

// A mono 16-bit WAV file of `seconds` of a 440 Hz tone.
std::vector<std::uint8_t> ToneWav(double seconds, int rate = 22050) {
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = frames * 2;
    std::vector<std::uint8_t> out;
    // WAV numbers are little-endian, so the lowest byte goes first whatever the host's byte order.
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    };
    auto put16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<std::uint8_t>(t[i]));
        }
    };
    tag("RIFF");
    // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data header make 36, plus the samples. Half a second at 22050 Hz is 11025 frames, or
    // 22050 data bytes.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    // The format chunk has 16 bytes: PCM, one channel, the rate, bytes per second, bytes per frame
    // and bits per sample. The rate is doubled because a mono frame takes two bytes.
    put32(16);
    put16(1);
    put16(1);
    put32(static_cast<std::uint32_t>(rate));
    put32(static_cast<std::uint32_t>(rate) * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double v = std::sin(2.0 * M_PI * 440.0 * i / rate) * 8000.0;
        // The cast goes through the signed type first, because converting a negative double
        // straight to an unsigned integer is undefined.
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return out;
}

std::shared_ptr<const AudioClip> Clip(double seconds) {
    std::optional<AudioClip> clip = AudioClip::FromWav("Tone", ToneWav(seconds));
    EXPECT_TRUE(clip);
    return std::make_shared<const AudioClip>(std::move(*clip));
}

class MixerAudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This has to come before the runtime starts, since SDL picks its drivers while
        // initialising.
        testing::UseHeadlessDrivers();
        std::string error;
        runtime_ = SdlRuntime::Start(SdlFeatures{false, true}, error);
        ASSERT_NE(runtime_, nullptr) << error;
        ASSERT_TRUE(runtime_->HasAudio()) << runtime_->AudioError();
        output_ = std::make_unique<MixerAudioOutput>();
    }
    void TearDown() override {
        // The output is released while the runtime it plays through still exists. The members are
        // declared in the order that gives the same sequence on destruction.
        output_.reset();
        runtime_.reset();
    }
    std::unique_ptr<SdlRuntime> runtime_;
    std::unique_ptr<MixerAudioOutput> output_;
};

TEST_F(MixerAudioOutputTest, PlaysAndStopsAVoice) {
    const auto clip = Clip(5.0);
    const VoiceId voice = output_->Start(clip, VoiceSettings{});
    ASSERT_NE(voice, 0U);
    EXPECT_TRUE(output_->IsPlaying(voice));
    EXPECT_GE(output_->Position(voice), 0.0);
    EXPECT_LT(output_->Position(voice), 5.0);
    output_->Stop(voice);
    EXPECT_FALSE(output_->IsPlaying(voice));
    EXPECT_EQ(output_->Position(voice), 0.0);
    output_->Stop(voice);  // a second stop is ignored
    // An id without a voice is ignored by Stop and Apply and reports as not playing.
    output_->Stop(12345);
    output_->Apply(12345, VoiceSettings{});
    EXPECT_FALSE(output_->IsPlaying(12345));
}

TEST_F(MixerAudioOutputTest, VoicesOfOneClipPlayTogetherOnTheirOwnChannels) {
    const auto clip = Clip(5.0);
    std::vector<VoiceId> voices;
    // More voices than the channels opened at first.
    for (int i = 0; i < 20; ++i) {
        voices.push_back(output_->Start(clip, VoiceSettings{0.5F, 1.0F, i % 2 == 0}));
        ASSERT_NE(voices.back(), 0U) << i;
    }
    // Stopping one voice from the middle must leave the other 19 alone, though they share one
    // decoded sound.
    output_->Stop(voices[3]);
    output_->Update();
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(output_->IsPlaying(voices[static_cast<std::size_t>(i)]), i != 3) << i;
    }
    EXPECT_EQ(output_->VoiceCount(), 19U);
    EXPECT_EQ(output_->SoundCount(), 1U);  // decoded once
}

TEST_F(MixerAudioOutputTest, EachPitchIsResampledOnceAndKeepsPlaying) {
    const auto clip = Clip(5.0);
    const VoiceId voice = output_->Start(clip, VoiceSettings{1.0F, 2.0F, true});
    ASSERT_NE(voice, 0U);
    EXPECT_EQ(output_->SoundCount(), 2U);  // as decoded and at pitch 2
    // A new pitch needs another set of samples, so the count rises to 3 while the voice keeps its
    // id.
    output_->Apply(voice, VoiceSettings{1.0F, 0.5F, true});
    EXPECT_TRUE(output_->IsPlaying(voice));
    EXPECT_EQ(output_->SoundCount(), 3U);
    // A second voice at pitch 0.5 finds the samples already made, so the count stays at 3.
    output_->Start(clip, VoiceSettings{1.0F, 0.5F, false});
    EXPECT_EQ(output_->SoundCount(), 3U);
}

TEST_F(MixerAudioOutputTest, PausingHoldsEveryVoiceAndItsPosition) {
    const auto clip = Clip(5.0);
    const VoiceId first = output_->Start(clip, VoiceSettings{});
    output_->SetPaused(true);
    EXPECT_TRUE(output_->Paused());
    // Read after pausing, so the position no longer moves and can be compared exactly further
    // down.
    const double held = output_->Position(first);
    // Started while paused: waits too.
    const VoiceId second = output_->Start(clip, VoiceSettings{});
    ASSERT_NE(second, 0U);
    output_->Update();
    EXPECT_TRUE(output_->IsPlaying(first));
    EXPECT_TRUE(output_->IsPlaying(second));
    EXPECT_DOUBLE_EQ(output_->Position(first), held);
    EXPECT_DOUBLE_EQ(output_->Position(second), 0.0);
    output_->SetPaused(false);
    EXPECT_FALSE(output_->Paused());
    EXPECT_TRUE(output_->IsPlaying(first));
    // The position may not have advanced yet, so only a jump backwards counts as a failure.
    EXPECT_GE(output_->Position(first), held);
}

TEST_F(MixerAudioOutputTest, RefusesWhatItCannotPlay) {
    EXPECT_EQ(output_->Start(nullptr, VoiceSettings{}), 0U);
    auto broken = std::make_shared<AudioClip>();
    broken->name = "Broken";
    // The bytes begin like a WAV file but end inside the size field, so decoding must fail. The
    // refused starts leave no voice behind.
    broken->bytes = {'R', 'I', 'F', 'F', 0, 0};
    EXPECT_EQ(output_->Start(broken, VoiceSettings{}), 0U);
    EXPECT_EQ(output_->VoiceCount(), 0U);
}

TEST_F(MixerAudioOutputTest, SoundsOfClipsThatAreGoneAreDropped) {
    auto clip = Clip(0.5);
    const VoiceId voice = output_->Start(clip, VoiceSettings{});
    output_->Stop(voice);
    // This gives up the test's own reference to the clip. The voice is stopped first, and the
    // sound is expected to be gone once Update has run.
    clip.reset();
    output_->Update();
    EXPECT_EQ(output_->SoundCount(), 0U);
}

TEST(ResampleForPitch, ChangesTheLengthByThePitch) {
    std::vector<std::int16_t> stereo;
    // Left holds i and right holds -i, so swapped or mixed channels would show in the values.
    for (std::int16_t i = 0; i < 100; ++i) {
        stereo.push_back(i);
        stereo.push_back(static_cast<std::int16_t>(-i));
    }
    // The length is the frame count divided by the size of the pitch, cut to a whole number: 100 /
    // 3 gives 33. A negative pitch keeps the length rule and plays backwards, and pitch 0 gives
    // nothing.
    const struct {
        float pitch;
        std::size_t frames;
    } cases[] = {{1.0F, 100}, {2.0F, 50}, {0.5F, 200}, {3.0F, 33}, {-1.0F, 100}, {0.0F, 0}};
    for (const auto& c : cases) {
        const auto out = ResampleForPitch(stereo, 2, c.pitch);
        // Samples are interleaved, so two channels hold twice as many values as frames.
        EXPECT_EQ(out.size(), c.frames * 2) << "pitch " << c.pitch;
    }
    const auto fast = ResampleForPitch(stereo, 2, 2.0F);
    EXPECT_EQ(fast[2], 2);   // frame 1 is source frame 2
    EXPECT_EQ(fast[3], -2);  // channels stay apart
    const auto slow = ResampleForPitch(stereo, 2, 0.5F);
    EXPECT_EQ(slow[2], 1);  // halfway between 0 and 1 rounds to 1
    const auto reversed = ResampleForPitch(stereo, 2, -1.0F);
    EXPECT_EQ(reversed.front(), 99);
    // The second value from the end is the left channel of the last frame, which is source frame
    // 0.
    EXPECT_EQ(reversed[reversed.size() - 2], 0);
    // Zero channels hold no frames, so the result is empty.
    EXPECT_TRUE(ResampleForPitch(stereo, 0, 1.0F).empty());
}

}  // namespace
}  // namespace qipan::platform
