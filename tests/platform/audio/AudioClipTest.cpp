/*
 * Builds WAV files byte by byte in memory and checks what the parser reads from them. The helpers
 * append little-endian fields to a byte vector, Wav joins them into a complete file, and the tests
 * either pass that file on as it is or damage chosen bytes first. Lengths are compared with values
 * worked out by hand, and each refused input must also leave an error text.
 */
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qipan::platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Lowest byte first, as RIFF requires: 0x01020304 is stored as 04 03 02 01.
void Put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
}
void Put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        b.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

// A PCM WAV file; `extraChunk` puts a LIST chunk of odd size before the data.
Bytes Wav(int channels, int rate, int bits, std::uint32_t frames, bool extraChunk = false) {
    // Bytes in one frame, a sample for every channel: 2 channels at 16 bits give 4. The byte rate,
    // the data size and the sample bytes below all derive from it, so they agree with each other.
    const std::uint32_t align = static_cast<std::uint32_t>(channels * bits / 8);
    Bytes b;
    PutTag(b, "RIFF");
    Put32(b, 0);  // readers do not rely on the RIFF size
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, static_cast<std::uint16_t>(channels));
    Put32(b, static_cast<std::uint32_t>(rate));
    Put32(b, static_cast<std::uint32_t>(rate) * align);
    Put16(b, static_cast<std::uint16_t>(align));
    Put16(b, static_cast<std::uint16_t>(bits));
    if (extraChunk) {
        PutTag(b, "LIST");
        Put32(b, 3);
        // The chunk states size 3 but takes up 4 bytes, since RIFF chunks start at even offsets. A
        // reader that skips only 3 lands on the pad byte and misses the data tag.
        b.insert(b.end(), {'a', 'b', 'c', 0});  // 3 bytes and the pad byte
    }
    PutTag(b, "data");
    Put32(b, frames * align);
    b.resize(b.size() + frames * align, 0);
    return b;
}

TEST(AudioClip, LengthComesFromTheWavHeader) {
    struct Case {
        int channels, rate, bits;
        std::uint32_t frames;
        bool extra;
        double seconds;
    };
    // Seconds are frames divided by rate, whatever the channels and bits: 12000 / 48000 = 0.25.
    // The last row shows that a file without samples is accepted with length 0.
    const Case cases[] = {{1, 44100, 16, 44100, false, 1.0},
                          {2, 22050, 16, 11025, false, 0.5},
                          {2, 48000, 8, 12000, true, 0.25},
                          {1, 8000, 16, 0, false, 0.0}};
    for (const auto& c : cases) {
        auto clip =
            AudioClip::FromWav("GameWin", Wav(c.channels, c.rate, c.bits, c.frames, c.extra));
        ASSERT_TRUE(clip.has_value());
        EXPECT_DOUBLE_EQ(clip->lengthSeconds, c.seconds);
        EXPECT_EQ(clip->channels, c.channels);
        EXPECT_EQ(clip->sampleRate, c.rate);
        EXPECT_EQ(clip->name, "GameWin");
        // Holds for the row with zero frames too, so the clip's bytes cannot be the samples alone.
        EXPECT_FALSE(clip->bytes.empty());
    }
}

TEST(AudioClip, ACutShortDataChunkCountsWhatIsThere) {
    Bytes b = Wav(1, 1000, 16, 1000);
    // The header still promises 2000 bytes of data but 1000 remain. That is 500 frames of 2 bytes,
    // or 0.5 s at 1000 Hz.
    b.resize(b.size() - 1000);  // half the samples missing
    auto format = ParseWavFormat(b);
    ASSERT_TRUE(format.has_value());
    EXPECT_DOUBLE_EQ(format->lengthSeconds, 0.5);
}

TEST(AudioClip, BadBytesAreRefusedWithAReason) {
    Bytes wrongMagic = Wav(1, 8000, 16, 10);
    wrongMagic[0] = 'X';
    // A zero rate has to be refused because the length is a division by it.
    Bytes zeroRate = Wav(1, 0, 16, 10);
    Bytes noFmt;
    PutTag(noFmt, "RIFF");
    Put32(noFmt, 0);
    PutTag(noFmt, "WAVE");
    Bytes truncated = Wav(1, 8000, 16, 10);
    // Byte 20 is where the fmt body would begin, so the chunk header is whole and its 16 bytes are
    // absent.
    truncated.resize(20);
    Bytes hugeChunk = Wav(1, 8000, 16, 10);
    hugeChunk[16] = 0xFF;  // fmt size 0xFF...: reaches past the end
    hugeChunk[17] = 0xFF;
    hugeChunk[18] = 0xFF;
    hugeChunk[19] = 0xFF;
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},     {"wrong magic", wrongMagic}, {"zero rate", zeroRate},
        {"no fmt", noFmt}, {"truncated", truncated},    {"huge chunk", hugeChunk}};
    for (const auto& [name, bytes] : cases) {
        std::string error;
        EXPECT_FALSE(AudioClip::FromWav("x", bytes, &error).has_value()) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

}  // namespace
}  // namespace qipan::platform
