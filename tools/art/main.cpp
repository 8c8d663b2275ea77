// qipan-art: draws every picture of the game into the runtime assets folder
// (Image/, Texture/, Atlas/). Deterministic: the same build gives the same
// bytes. Also lists the pictures and draws contact sheets for review.
#include <algorithm>
#include <chrono>
#include <exception>
#include <iostream>
#include <thread>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "AppIconArt.h"
#include "AssetWriter.h"
#include "Catalog.h"
#include "ContactSheet.h"
#include "Generator.h"

// Parses the options, builds one catalog and runs the requested jobs on it in a fixed order: list,
// timing, contact sheet, assets, icon theme. The jobs are separate, so one call can combine
// several. It returns 0 on success, 1 when a job throws and 2 when there was nothing to do; option
// errors return earlier with the parser's own code.
int main(int argc, char** argv) {
    CLI::App app{"Draws the game's pictures into the runtime assets folder"};
    std::string out;
    std::string sheet;
    std::string filter;
    std::string rules;
    std::string icons;
    bool list = false;
    bool timing = false;
    // hardware_concurrency may return 0 when the count is unknown, so the result is held between 1
    // and 8: 0 gives 1, and 32 gives 8. The option itself accepts up to 64.
    int threads = static_cast<int>(std::max(1U, std::min(8U, std::thread::hardware_concurrency())));
    int cell = 256;
    app.add_option("--out", out, "runtime assets folder to write into");
    app.add_option("--sheet", sheet, "also write a contact sheet PNG here");
    app.add_option("--rules", rules, "rule texts (assets/tables/rules/RuleTexts.json) to draw");
    app.add_option("--filter", filter, "contact sheet: only names containing this");
    app.add_option("--cell", cell, "contact sheet: cell size in pixels")
        ->check(CLI::Range(64, 2048));
    app.add_option("--threads", threads, "drawing threads")->check(CLI::Range(1, 64));
    app.add_option("--icons", icons, "also write the program's icon theme (hicolor/...) here");
    app.add_flag("--list", list, "print every picture's name, size and sets");
    app.add_flag("--timing", timing, "print the slowest pictures' drawing times");
    // On bad options or --help this macro prints the message and returns from main, so nothing
    // below runs.
    CLI11_PARSE(app, argc, argv);
    try {
        // The clock starts before the catalog is built, so the time in the final summary also
        // includes listing, timing and the contact sheet if they were asked for.
        const auto start = std::chrono::steady_clock::now();
        const qipan::art::Catalog catalog = qipan::art::Catalog::Full(rules);
        if (list) {
            for (const auto& s : catalog.Specs()) {
                std::string sets;
                for (const auto& set : s.sets) {
                    // Each part brings its own leading space, so absent ones leave no gap, as in
                    // "anniu_huang 160x104 Image Atlas/Common".
                    sets += " Atlas/" + set;
                }
                std::cout << fmt::format("{} {}x{}{}{}{}\n", s.name, s.width, s.height,
                                         s.image ? " Image" : "", s.texture ? " Texture" : "",
                                         sets);
            }
        }
        if (timing) {
            std::vector<std::pair<double, std::string>> times;
            for (const auto& s : catalog.Specs()) {
                const auto t0 = std::chrono::steady_clock::now();
                // Pictures are drawn one at a time here, whatever --threads says, so they do not
                // compete and distort each other's times.
                const auto surface = qipan::art::Generator::Render(s);
                const auto t1 = std::chrono::steady_clock::now();
                const auto png = surface->EncodePng();
                const auto t2 = std::chrono::steady_clock::now();
                times.emplace_back(
                    std::chrono::duration<double>(t2 - t0).count(),
                    fmt::format("{} (draw {:.0f} ms, encode {:.0f} ms)", s.name,
                                std::chrono::duration<double>(t1 - t0).count() * 1e3,
                                std::chrono::duration<double>(t2 - t1).count() * 1e3));
            }
            // Sorting through reverse iterators puts the largest total first. The key is draw plus
            // encode: 30 ms and 10 ms rank as 0.040 s.
            std::sort(times.rbegin(), times.rend());
            for (std::size_t i = 0; i < std::min<std::size_t>(15, times.size()); ++i) {
                std::cout << times[i].second << "\n";
            }
        }
        if (!sheet.empty()) {
            // --filter and --cell matter only for this sheet; the asset run below is handed the
            // catalog, not these pictures.
            const auto pictures = qipan::art::Generator::RenderAll(catalog, threads);
            qipan::art::ContactSheet::Write(catalog, pictures, sheet, filter, cell);
        }
        if (!out.empty()) {
            // The counts in `r` are fixed before the window icon is written, so the summary does
            // not include that file.
            const qipan::art::GeneratorReport r = qipan::art::Generator::Run(catalog, out, threads);
            // The window's own icon, read by the program from its assets.
            qipan::art::AssetWriter(out).Write("Icon/AppIcon.png",
                                               qipan::art::AppIconArt::Render(256)->EncodePng());
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::cout << fmt::format("qipan-art: {} pictures, {} files, {:.1f} MB in {:.2f} s\n",
                                     r.pictures, r.files, static_cast<double>(r.bytes) / 1e6,
                                     seconds);
        }
        if (!icons.empty()) {
            // This needs no --out, so the icon theme can be written alone.
            const int files = qipan::art::AppIconArt::WriteTheme(icons, "org.qipan.Qipan");
            std::cout << fmt::format("qipan-art: {} icons in {}\n", files, icons);
        }
        if (out.empty() && sheet.empty() && icons.empty() && !list) {
            // Code 2 keeps a call with none of these four options apart from a failed run, which
            // returns 1.
            std::cerr << "qipan-art: nothing to do (give --out, --sheet, --icons or --list)\n";
            return 2;
        }
    } catch (const std::exception& e) {
        // Files written by jobs that finished before the exception stay in place; nothing here
        // removes them.
        std::cerr << "qipan-art: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
