#include "Generator.h"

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
    return nlohmann::json::array({b.left, b.bottom, b.right, b.top});
}

}  // namespace

std::unique_ptr<Surface> Generator::Render(const SpriteSpec& spec) {
    auto surface = std::make_unique<Surface>(spec.width, spec.height);
    cairo_t* cr = surface->Cr();
    cairo_save(cr);
    spec.paint(cr, spec.width, spec.height);
    cairo_restore(cr);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("drawing " + spec.name +
                                 " failed: " + cairo_status_to_string(cairo_status(cr)));
    }
    return surface;
}

std::vector<std::unique_ptr<Surface>> Generator::RenderAll(const Catalog& catalog, int threads) {
    const auto& specs = catalog.Specs();
    std::vector<std::unique_ptr<Surface>> out(specs.size());
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto work = [&] {
        for (std::size_t i = next++; i < specs.size(); i = next++) {
            try {
                out[i] = Render(specs[i]);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(failureLock);
                failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> pool;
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
    return out;
}

GeneratorReport Generator::Run(const Catalog& catalog, const std::filesystem::path& root,
                               int threads) {
    const auto& specs = catalog.Specs();
    const std::vector<std::unique_ptr<Surface>> pictures = RenderAll(catalog, threads);
    AssetWriter writer(root);
    std::map<std::string, std::vector<PackInput>> sets;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        const SpriteSpec& spec = specs[i];
        const Surface& pixels = *pictures[i];
        const std::vector<std::uint8_t> png =
            (spec.image || spec.texture) ? pixels.EncodePng() : std::vector<std::uint8_t>{};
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
            sets[set].push_back({spec.name, &pixels, spec.border});
        }
    }
    for (auto& [set, inputs] : sets) {
        AtlasPacker packer;
        packer.Pack(std::move(inputs));
        nlohmann::json list = nlohmann::json::array();
        for (const PackedSprite& s : packer.Sprites()) {
            nlohmann::json entry = {{"name", s.name},
                                    {"file", set + "_" + std::to_string(s.page) + ".png"},
                                    {"rect", {s.x, s.y, s.width, s.height}}};
            if (s.border.Any()) {
                entry["border"] = BorderJson(s.border);
            }
            list.push_back(std::move(entry));
        }
        for (std::size_t p = 0; p < packer.Pages().size(); ++p) {
            writer.Write("Atlas/" + set + "_" + std::to_string(p) + ".png",
                         packer.Pages()[p]->EncodePng());
        }
        writer.Write("Atlas/" + set + ".json", nlohmann::json{{"sprites", list}}.dump(1) + "\n");
    }
    return {specs.size(), writer.FilesWritten(), writer.BytesWritten()};
}

}  // namespace qipan::art
