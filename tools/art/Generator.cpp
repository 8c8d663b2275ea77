/*
 * Turns a catalog into files in stages: render the pictures, encode the PNGs, write the single
 * pictures, then pack, encode and write the atlases. Rendering, encoding and packing run through
 * ForEach, where each job fills only its own slot of a vector sized beforehand, so the slots need
 * no lock. File writing stays on the calling thread. Painters run at the same time on different
 * surfaces, so they must not change shared state.
 */
#include "Generator.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "AssetWriter.h"
#include "AtlasPacker.h"

namespace qipan::art {

namespace {

nlohmann::json BorderJson(const SliceBorder& b) {
    // The array carries no names, so its order is the format: left, bottom, right, top.
    return nlohmann::json::array({b.left, b.bottom, b.right, b.top});
}

}  // namespace

std::unique_ptr<Surface> Generator::Render(const SpriteSpec& spec) {
    auto surface = std::make_unique<Surface>(spec.width, spec.height);
    cairo_t* cr = surface->Cr();
    cairo_save(cr);
    spec.paint(cr, spec.width, spec.height);
    cairo_restore(cr);
    // A cairo context keeps its error and ignores later drawing, so one check at the end covers
    // the whole painter.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("drawing " + spec.name +
                                 " failed: " + cairo_status_to_string(cairo_status(cr)));
    }
    return surface;
}

void Generator::ForEach(std::size_t count, int threads,
                        const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto work = [&] {
        // The atomic counter hands out each index once, and a thread that finishes early takes the
        // next one.
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                job(i);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(failureLock);
                // An exception leaving a thread would end the program, so it is kept here. The
                // other jobs still run, and if several fail, the last one recorded is rethrown.
                failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too; with `threads` at 1 or less it does
    // everything alone.
    for (int t = 1; t < threads; ++t) {
        pool.emplace_back(work);
    }
    work();
    for (std::thread& t : pool) {
        t.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

std::vector<std::unique_ptr<Surface>> Generator::RenderAll(const Catalog& catalog, int threads) {
    const auto& specs = catalog.Specs();
    std::vector<std::unique_ptr<Surface>> out(specs.size());
    // The largest pictures first, so that no thread is left with one at the end.
    std::vector<std::size_t> order(specs.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return specs[a].width * specs[a].height > specs[b].width * specs[b].height;
    });
    // Jobs start in size order, but results land at their catalog index, so specs[i] and out[i]
    // belong together.
    ForEach(specs.size(), threads, [&](std::size_t k) { out[order[k]] = Render(specs[order[k]]); });
    return out;
}

GeneratorReport Generator::Run(const Catalog& catalog, const std::filesystem::path& root,
                               int threads) {
    const auto& specs = catalog.Specs();
    const std::vector<std::unique_ptr<Surface>> pictures = RenderAll(catalog, threads);
    std::vector<std::vector<std::uint8_t>> pngs(specs.size());
    ForEach(specs.size(), threads, [&](std::size_t i) {
        // Pictures meant just for an atlas keep an empty slot.
        if (specs[i].image || specs[i].texture) {
            pngs[i] = pictures[i]->EncodePng();
        }
    });
    AssetWriter writer(root);
    std::map<std::string, std::vector<PackInput>> sets;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        const SpriteSpec& spec = specs[i];
        const Surface& pixels = *pictures[i];
        const std::vector<std::uint8_t>& png = pngs[i];
        if (spec.image) {
            writer.Write("Image/" + spec.name + ".png", png);
            if (spec.border.Any()) {
                nlohmann::json side = {{"border", BorderJson(spec.border)}};
                writer.Write("Image/" + spec.name + ".sprite.json", side.dump(2) + "\n");
            }
        }
        if (spec.texture) {
            writer.Write("Texture/" + spec.name + ".png", png);
        }
        for (const std::string& set : spec.sets) {
            // Holds a pointer to the surface, so `pictures` has to outlive the packing.
            sets[set].push_back({spec.name, &pixels, spec.border});
        }
    }
    // Each set is packed and its pages encoded on its own thread.
    std::vector<std::pair<std::string, std::vector<PackInput>>> setList(sets.begin(), sets.end());
    std::vector<AtlasPacker> packers(setList.size());
    std::vector<std::vector<std::vector<std::uint8_t>>> pages(setList.size());
    ForEach(setList.size(), threads, [&](std::size_t k) {
        // Moves the inputs out; only the set's name in setList is used after this.
        packers[k].Pack(std::move(setList[k].second));
        for (const auto& page : packers[k].Pages()) {
            pages[k].push_back(page->EncodePng());
        }
    });
    for (std::size_t k = 0; k < setList.size(); ++k) {
        const std::string& set = setList[k].first;
        nlohmann::json list = nlohmann::json::array();
        for (const PackedSprite& sp : packers[k].Sprites()) {
            nlohmann::json entry = {{"name", sp.name},
                                    {"file", set + "_" + std::to_string(sp.page) + ".png"},
                                    {"rect", {sp.x, sp.y, sp.width, sp.height}}};
            if (sp.border.Any()) {
                entry["border"] = BorderJson(sp.border);
            }
            list.push_back(std::move(entry));
        }
        for (std::size_t p = 0; p < pages[k].size(); ++p) {
            writer.Write("Atlas/" + set + "_" + std::to_string(p) + ".png", pages[k][p]);
        }
        writer.Write("Atlas/" + set + ".json", nlohmann::json{{"sprites", list}}.dump(1) + "\n");
    }
    return {specs.size(), writer.FilesWritten(), writer.BytesWritten()};
}

}  // namespace qipan::art
