// Generator: renders every picture of a catalog (on several threads; each
// picture is independent, so the bytes do not depend on the thread count)
// and writes Image/, Texture/ and the Atlas/ sprite sets.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "Catalog.h"
#include "Surface.h"

namespace qipan::art {

struct GeneratorReport {
    std::size_t pictures = 0;
    std::size_t files = 0;
    std::uintmax_t bytes = 0;
};

class Generator {
public:
    // One picture on its own surface.
    static std::unique_ptr<Surface> Render(const SpriteSpec& spec);
    // Every picture, in catalog order.
    static std::vector<std::unique_ptr<Surface>> RenderAll(const Catalog& catalog, int threads);
    // Renders and writes everything under `root`.
    static GeneratorReport Run(const Catalog& catalog, const std::filesystem::path& root,
                               int threads);

private:
    // Runs job(0) ... job(count - 1) on `threads` threads; rethrows a failure.
    static void ForEach(std::size_t count, int threads,
                        const std::function<void(std::size_t)>& job);
};

}  // namespace qipan::art
