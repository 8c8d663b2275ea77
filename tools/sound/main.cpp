// qipan-sound: synthesises every sound clip of the game as WAV files under
// Sound/ of the runtime assets folder. Deterministic.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "SoundBook.h"

// Makes the clips of SoundBook one by one and, with both options given, prints and writes each in
// the same pass. Returns 2 when neither option is given, 1 at the first file that fails to write,
// leaving the clips written before it in place, and 0 otherwise.
int main(int argc, char** argv) {
    CLI::App app{"Synthesises the game's sound clips into the runtime assets folder"};
    std::string out;
    bool list = false;
    app.add_option("--out", out, "runtime assets folder to write into");
    app.add_flag("--list", list, "print every clip's name and length");
    CLI11_PARSE(app, argc, argv);
    if (out.empty() && !list) {
        std::cerr << "qipan-sound: nothing to do (give --out or --list)\n";
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    std::uintmax_t bytes = 0;
    for (const qipan::sound::ClipRecipe& clip : qipan::sound::SoundBook::Clips()) {
        // The clip is synthesised even for a bare --list, because its length is read from the
        // finished track.
        const qipan::sound::Track track = clip.make();
        if (list) {
            std::cout << fmt::format("{} {:.2f} s\n", clip.name, track.Seconds());
        }
        if (out.empty()) {
            continue;
        }
        const std::vector<std::uint8_t> wav = track.EncodeWav();
        const std::filesystem::path file =
            std::filesystem::path(out) / "Sound" / (clip.name + ".wav");
        std::filesystem::create_directories(file.parent_path());
        // Added before the comparison below, so the total printed at the end covers unchanged
        // clips as well as rewritten ones.
        bytes += wav.size();
        std::ifstream old(file, std::ios::binary);
        if (old) {
            const std::vector<std::uint8_t> was((std::istreambuf_iterator<char>(old)),
                                                std::istreambuf_iterator<char>());
            // An identical file is left untouched, which keeps its modification time; a missing or
            // different one falls through to the write.
            if (was == wav) {
                continue;
            }
        }
        // Closes the read handle before the same path is opened for truncation.
        old.close();
        std::ofstream f(file, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(wav.data()),
                static_cast<std::streamsize>(wav.size()));
        if (!f) {
            std::cerr << "qipan-sound: cannot write " << file << "\n";
            return 1;
        }
    }
    if (!out.empty()) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << fmt::format("qipan-sound: {} clips, {:.1f} MB in {:.2f} s\n",
                                 qipan::sound::SoundBook::Clips().size(),
                                 static_cast<double>(bytes) / 1e6, seconds);
    }
    return 0;
}
