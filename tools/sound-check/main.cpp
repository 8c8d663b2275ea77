// qipan-sound-check: plays every clip of the built assets through the
// game's mixer output (MixerAudioOutput on SDL_mixer, at the volumes the
// sound manager uses) into a recording of what the mixer sends to the
// device, writes each recording as a WAV file and measures it: level, full-
// scale samples, the silence between the voice's start and the sound, and
// the music's loop seam. A busy moment (the music with a win, a stone and a
// click at once) is measured for clipping too. Exits non-zero when a player
// would hear a fault: clipping, an onset later than 20 ms, an effect cut off
// while loud (its last 5 ms above -40 dB), a click at the
// seam (a sample step few steps inside the loop reach), or a step of level
// there larger than any the tune's own notes make.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <CLI/CLI.hpp>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SoundMeasure.h"
#include "WavWriter.h"
#include "platform/audio/AudioClip.h"
#include "platform/sdl/MixerAudioOutput.h"
#include "platform/sdl/MixerCapture.h"
#include "platform/sdl/SdlRuntime.h"

namespace {

using namespace qipan;
using namespace qipan::soundcheck;

constexpr double kMaxOnsetMs = 20.0;
constexpr double kMaxSeamLevelJumpDb = 3.0;
// The last 5 ms of an effect peak below this.
constexpr double kMaxTailDb = -40.0;
// A seam step larger than all but this share of the steps inside the loop,
// and louder than kSeamAudibleDb, is heard as a click.
constexpr double kSeamShare = 0.001;
constexpr double kSeamAudibleDb = -40.0;
// The sound manager's volumes: effects at 1, the music at 0.35.
constexpr float kEffectVolume = 1.0F;
constexpr float kMusicVolume = 0.35F;
constexpr double kWaitSeconds = 120.0;

std::shared_ptr<const platform::AudioClip> LoadClip(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    std::string error;
    auto clip = platform::AudioClip::FromWav(file.stem().string(), std::move(bytes), &error);
    if (!clip) {
        std::cerr << "qipan-sound-check: " << file << ": " << error << '\n';
        return nullptr;
    }
    return std::make_shared<const platform::AudioClip>(std::move(*clip));
}

struct Recording {
    std::vector<std::int16_t> samples;  // interleaved, from the voice's start
    bool ok = false;
};

// Plays the voices together and records `seconds` from the first one's start.
Recording Record(platform::MixerAudioOutput& output, platform::MixerCapture& capture,
                 const std::vector<std::pair<std::shared_ptr<const platform::AudioClip>,
                                             platform::VoiceSettings>>& voices,
                 double seconds) {
    Recording recording;
    capture.Arm();
    std::vector<platform::VoiceId> ids;
    for (const auto& [clip, settings] : voices) {
        ids.push_back(output.Start(clip, settings));
    }
    const auto frames = static_cast<std::size_t>(seconds * capture.Rate());
    bool started = capture.WaitFor(1, kWaitSeconds);
    while (started && capture.StartFrame() < 0) {
        started = capture.WaitFor(capture.Frames() + 1, kWaitSeconds);
    }
    const std::int64_t start = capture.StartFrame();
    const bool done =
        started && capture.WaitFor(static_cast<std::size_t>(start) + frames, kWaitSeconds);
    capture.Disarm();
    for (const platform::VoiceId id : ids) {
        output.Stop(id);
    }
    output.Update();
    if (!done) {
        return recording;
    }
    const std::vector<std::int16_t> all = capture.Samples();
    const auto from =
        static_cast<std::size_t>(start) * static_cast<std::size_t>(capture.Channels());
    const std::size_t count = frames * static_cast<std::size_t>(capture.Channels());
    recording.samples.assign(all.begin() + static_cast<std::ptrdiff_t>(from),
                             all.begin() + static_cast<std::ptrdiff_t>(from + count));
    recording.ok = true;
    return recording;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Measures every clip as the game's mixer plays it"};
    std::filesystem::path assets = "assets";
    std::filesystem::path out;
    app.add_option("--assets", assets, "The runtime assets folder (build/assets)");
    app.add_option("--out", out, "Folder for the recordings (WAV), none by default");
    CLI11_PARSE(app, argc, argv);

    // The disk driver, writing nowhere and as fast as the mixer goes.
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    ::setenv("SDL_DISKAUDIODELAY", "0", 1);
    std::string error;
    const auto runtime = platform::SdlRuntime::Start(platform::SdlFeatures{false, true}, error);
    if (!runtime || !runtime->HasAudio()) {
        std::cerr << "qipan-sound-check: no sound output: "
                  << (runtime ? runtime->AudioError() : error) << '\n';
        return 1;
    }
    platform::MixerAudioOutput output;
    platform::MixerCapture capture;
    if (!capture.Ready()) {
        std::cerr << "qipan-sound-check: the mixer does not mix 16-bit sound\n";
        return 1;
    }
    if (!out.empty()) {
        std::filesystem::create_directories(out);
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "Sound")) {
        if (entry.path().extension() == ".wav") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::cerr << "qipan-sound-check: no clips in " << assets / "Sound" << '\n';
        return 1;
    }
    const int rate = capture.Rate();
    const int channels = capture.Channels();
    std::cout << fmt::format("mixer: {} Hz, {} channels, 16 bit\n", rate, channels);
    std::cout << fmt::format("{:<20} {:>7} {:>7} {:>8} {:>7} {:>9} {:>8}  {}\n", "clip", "length",
                             "peak", "RMS", "clipped", "onset", "last 5ms", "verdict");
    int faults = 0;
    std::map<std::string, std::shared_ptr<const platform::AudioClip>> clips;
    for (const auto& file : files) {
        auto clip = LoadClip(file);
        if (!clip) {
            ++faults;
            continue;
        }
        clips[clip->name] = clip;
        const bool music = clip->name == "GameBgm";
        platform::VoiceSettings settings;
        settings.volume = music ? kMusicVolume : kEffectVolume;
        settings.loop = music;
        // A loop is recorded over its seam, an effect a little past its end.
        const double seconds = clip->lengthSeconds + (music ? 2.0 : 0.2);
        const Recording rec = Record(output, capture, {{clip, settings}}, seconds);
        if (!rec.ok) {
            std::cerr << "qipan-sound-check: " << clip->name << " was not recorded\n";
            ++faults;
            continue;
        }
        if (!out.empty()) {
            WriteWav(out / (clip->name + ".wav"), rec.samples, channels, rate);
        }
        const std::vector<std::int16_t> left = Channel(rec.samples, channels, 0);
        const auto length = static_cast<std::size_t>(clip->lengthSeconds * rate);
        const Level level =
            Measure(std::span<const std::int16_t>(left).first(std::min(length, left.size())));
        const std::int64_t onset = OnsetFrames(left, 0);
        const double onsetMs = onset < 0 ? -1.0 : 1000.0 * static_cast<double>(onset) / rate;
        // An effect that stops while still loud ends in a click.
        const auto tailFrames = static_cast<std::size_t>(rate / 200);
        const std::size_t end = std::min(length, left.size());
        const Level tail = Measure(std::span<const std::int16_t>(left).subspan(
            end - std::min(end, tailFrames), std::min(end, tailFrames)));
        std::vector<std::string> problems;
        if (!music && tail.peakDb > kMaxTailDb) {
            problems.push_back("cut off");
        }
        if (level.clipped > 0) {
            problems.push_back("clips");
        }
        if (onset < 0 || onsetMs > kMaxOnsetMs) {
            problems.push_back("late onset");
        }
        std::cout << fmt::format(
            "{:<20} {:>6.2f}s {:>6.1f} {:>7.1f} {:>7} {:>7.1f}ms {:>6.1f}dB  {}\n", clip->name,
            clip->lengthSeconds, level.peakDb, level.rmsDb, level.clipped, onsetMs, tail.peakDb,
            problems.empty() ? "ok" : fmt::format("{}", fmt::join(problems, ", ")));
        if (music) {
            const Seam seam = MeasureSeam(left, length, rate);
            const bool click = seam.stepDb > kSeamAudibleDb && seam.shareAsLarge < kSeamShare;
            // A rise of level at the seam is the tune's first beat; it is a
            // fault only when no onset inside the loop rises as far.
            const bool step = std::abs(seam.levelJumpDb) > kMaxSeamLevelJumpDb &&
                              seam.levelJumpDb > seam.largestLevelJumpDb;
            std::cout << fmt::format(
                "  loop seam: sample step {:.1f} dB (largest inside {:.1f} dB; {:.1f} % of the "
                "steps inside as large); level {:+.1f} dB across 20 ms (largest inside {:+.1f} "
                "dB; {:.2f} % of the 10 ms steps inside as large)  {}\n",
                seam.stepDb, seam.largestDb, 100.0 * seam.shareAsLarge, seam.levelJumpDb,
                seam.largestLevelJumpDb, 100.0 * seam.shareLevelJumpsAsLarge,
                click  ? "click"
                : step ? "level step"
                       : "ok");
            faults += (click || step) ? 1 : 0;
        }
        faults += problems.empty() ? 0 : 1;
    }
    // A busy moment: the music with a win, a stone and a click at once.
    std::vector<std::pair<std::shared_ptr<const platform::AudioClip>, platform::VoiceSettings>>
        busy;
    for (const char* name : {"GameBgm", "GameWin", "GameTurnWhite", "ClickNormalBtn"}) {
        if (const auto it = clips.find(name); it != clips.end()) {
            platform::VoiceSettings settings;
            settings.volume = it->first == "GameBgm" ? kMusicVolume : kEffectVolume;
            settings.loop = it->first == "GameBgm";
            busy.emplace_back(it->second, settings);
        }
    }
    if (!busy.empty()) {
        const Recording rec = Record(output, capture, busy, 3.0);
        if (rec.ok) {
            if (!out.empty()) {
                WriteWav(out / "BusyMoment.wav", rec.samples, channels, rate);
            }
            const Level level = Measure(rec.samples);
            std::cout << fmt::format(
                "busy moment (music, GameWin, GameTurnWhite, ClickNormalBtn): peak {:.1f} dB, "
                "RMS {:.1f} dB, clipped {}  {}\n",
                level.peakDb, level.rmsDb, level.clipped, level.clipped > 0 ? "clips" : "ok");
            faults += level.clipped > 0 ? 1 : 0;
        } else {
            ++faults;
        }
    }
    if (faults > 0) {
        std::cout << faults << " fault(s)\n";
        return 1;
    }
    return 0;
}
