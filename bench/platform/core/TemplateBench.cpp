// Instantiating templates: a 200-object interface tree (each object with a
// RectTransform, most with an Image or a Text) cloned into a scene, read from
// JSON, and one scene frame over it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/assets/AssetStore.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/time/DrivenClock.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace qp = qipan::platform;

namespace {

// 1 root + 9 panels x (1 + 21 items) + 1 footer = 200 objects.
constexpr int kPanels = 9;
constexpr int kItemsPerPanel = 21;

// Builds the template as JSON text. The arrays opened for the root's children and for each panel's
// children are closed by hand further down, so the pieces must stay in this order.
std::string TemplateJson() {
    std::string s = R"({"name": "Screen", "components": [{"type": "RectTransform",
        "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}], "children": [)";
    for (int p = 0; p < kPanels; ++p) {
        // A comma goes before every panel but the first, as JSON allows no trailing one.
        s += p > 0 ? "," : "";
        s +=
            R"({"name": "Panel)" + std::to_string(p) + R"(", "components": [
            {"type": "RectTransform", "anchoredPosition": [0, )" +
            std::to_string(p * 100) +
            R"(], "sizeDelta": [700, 90]}, {"type": "Image", "color": "#202020ff"}], "children": [)";
        for (int i = 0; i < kItemsPerPanel; ++i) {
            s += i > 0 ? "," : "";
            // Even items get an Image and odd ones a Text: 11 icons and 10 labels in each panel of
            // 21.
            if (i % 2 == 0) {
                s += R"({"name": "Icon)" + std::to_string(i) +
                     R"(", "components": [{"type": "RectTransform", "sizeDelta": [40, 40]},
                     {"type": "Image", "imageType": "Sliced"}]})";
            } else {
                s += R"({"name": "Label)" + std::to_string(i) +
                     R"(", "components": [{"type": "RectTransform", "sizeDelta": [120, 40]},
                     {"type": "Text", "text": "label", "fontSize": 24}]})";
            }
        }
        s += "]}";
    }
    // Starts with a comma because the panels come before it in the same array.
    s += R"(, {"name": "Footer", "components": [{"type": "RectTransform"},
        {"type": "Text", "text": "footer"}]})";
    return s + "]}";
}

// Writes the template to a temporary folder, loads it through a real AssetStore and removes the
// folder at the end. The process id in the folder name keeps simultaneous runs apart.
struct Fixture {
    Fixture() {
        root = std::filesystem::temp_directory_path() /
               ("qipan_bench_assets_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Prefabs/UI");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before LoadTemplate reads the file.
        std::ofstream(root / "Prefabs/UI/Screen.json") << TemplateJson();
        store = std::make_unique<qp::AssetStore>(root);
        tmpl = store->LoadTemplate("Prefabs/UI/Screen");
    }
    ~Fixture() {
        // With an error code, remove_all reports a file system failure there instead of throwing
        // out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::filesystem::path root;
    std::unique_ptr<qp::AssetStore> store;
    std::shared_ptr<const qp::Object> tmpl;
};

// Counts the object itself and all its descendants: a panel gives 1 + 21 = 22.
int CountObjects(const qp::Object& o) {
    int n = 1;
    for (std::size_t i = 0; i < o.ChildCount(); ++i) {
        n += CountObjects(*o.Child(i));
    }
    return n;
}

void BM_InstantiateTemplate200(benchmark::State& state) {
    Fixture f;
    // The null test must come first, since CountObjects needs an object. The count guards the
    // figure in the benchmark's name against edits to the JSON.
    if (f.tmpl == nullptr || CountObjects(*f.tmpl) != 200) {
        state.SkipWithError("template did not load as 200 objects");
        return;
    }
    qp::DrivenClock clock;
    qp::Scene scene(clock);
    qp::Object* parent = scene.CreateObject("UIRoot");
    for (auto _ : state) {
        qp::Object* instance = scene.Instantiate(*f.tmpl, parent);
        benchmark::DoNotOptimize(instance);
        state.PauseTiming();
        // Removed outside the timing, so the scene never holds more than one copy. Otherwise the
        // tree under the parent would grow with each iteration.
        instance->DestroyImmediate();
        state.ResumeTiming();
    }
    state.counters["objects"] = 200;
}
BENCHMARK(BM_InstantiateTemplate200)->Unit(benchmark::kMicrosecond);

void BM_CloneTemplate200(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        // The copy has no scene or parent here. It is released at the end of the loop body, inside
        // the timing, unlike the instance above.
        auto copy = f.tmpl->Clone();
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(BM_CloneTemplate200)->Unit(benchmark::kMicrosecond);

void BM_ReadTemplateJson200(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        // The fixture has already loaded this path once, so every timed load is a repeat.
        auto t = f.store->LoadTemplate("Prefabs/UI/Screen");
        benchmark::DoNotOptimize(t.get());
    }
}
BENCHMARK(BM_ReadTemplateJson200)->Unit(benchmark::kMicrosecond);

void BM_SceneFrame200(benchmark::State& state) {
    Fixture f;
    qp::DrivenClock clock;
    qp::Scene scene(clock);
    // Instantiated once, before the loop, so each timed frame updates the same tree.
    scene.Instantiate(*f.tmpl);
    for (auto _ : state) {
        clock.Step(1.0 / 60);
        scene.Update();
    }
}
BENCHMARK(BM_SceneFrame200)->Unit(benchmark::kMicrosecond);

}  // namespace
