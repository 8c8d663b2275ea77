// CPU time to draw one frame through SDL's software renderer at the design
// size (720 x 1280): the scene walked into a draw list and the list drawn.
// Three scenes: a screen full of controls, the Chinese chess board with all
// 32 pieces and their shadows, and the Gomoku board with 225 stones. Each
// scene is drawn unchanged frame after frame (the renderer's frame cache
// holds it all), and the boards also with their first item changing every
// frame (every item drawn, as on the first frame of a new picture). The
// sprites are plain pictures of the generated art's sizes (2 pixels per
// canvas unit): a 1415 x 1675 board for Chinese chess, 1306 x 1306 for
// Gomoku, 160-pixel pieces and 104-pixel stones.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/Canvas.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/render/DrawList.h"
#include "platform/render/SceneDrawList.h"
#include "platform/sdl/OffscreenFrame.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/time/DrivenClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/TestSprites.h"

namespace qipan::platform {
namespace {

std::unique_ptr<SdlRuntime>& Runtime() {
    static std::unique_ptr<SdlRuntime> runtime;
    if (runtime == nullptr) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::string error;
        runtime = SdlRuntime::Start(SdlFeatures{true, false}, error);
    }
    return runtime;
}

// A child by its lower-left corner and size, in canvas units.
Object* Box(Object* parent, const std::string& name, float x, float y, float w, float h) {
    Object* object = parent->CreateChild(name);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({x, y});
    rect->SetSizeDelta({w, h});
    return object;
}

Image* Picture(Object* object, std::shared_ptr<const Sprite> sprite, Color color = Color::White()) {
    auto* image = object->AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    return image;
}

Text* Label(Object* parent, const std::string& text, float x, float y, float w, float h, int size) {
    Object* object = Box(parent, "Text", x, y, w, h);
    auto* label = object->AddComponent<Text>();
    label->SetText(text);
    label->SetFont("WenQuanYi Micro Hei");
    label->SetFontSize(size);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor(Color::FromBytes(31, 35, 40));
    return label;
}

// A stone or piece: a shaded disc.
std::shared_ptr<Sprite> Piece(int size, Rgba face) {
    return test::PaintedSprite(size, size, [=](float x, float y) {
        const float r = static_cast<float>(size) * 0.5F;
        const float d = std::hypot(x - r, y - r);
        const float light =
            std::clamp(1.1F - std::hypot(x - r * 0.7F, y - r * 0.7F) / r, 0.6F, 1.0F);
        return Rgba{static_cast<std::uint8_t>(face.r * light),
                    static_cast<std::uint8_t>(face.g * light),
                    static_cast<std::uint8_t>(face.b * light), test::Coverage(r - d + 0.5F)};
    });
}

std::shared_ptr<Sprite> Wood(int w, int h) {
    return test::PaintedSprite(w, h, [](float x, float y) {
        const bool line = static_cast<int>(x) % 94 < 2 || static_cast<int>(y) % 94 < 2;
        const auto grain = static_cast<std::uint8_t>(200 + static_cast<int>(y * 0.37F) % 20);
        return line ? Rgba{40, 30, 20, 255} : Rgba{230, grain, 150, 255};
    });
}

class Frame {
public:
    Frame() : frame_(DesignWidth, DesignHeight) {
        root_ = scene_.CreateObject("UIRoot");
        root_->AddComponent<Canvas>();
    }
    Object* Root() { return root_; }
    Scene& GetScene() { return scene_; }
    bool Valid() const { return frame_.Valid(); }
    void Draw() {
        list_.items.clear();
        BuildDrawList(scene_, list_);
        frame_.Render(list_);
    }
    std::size_t Items() const { return list_.items.size(); }

private:
    DrivenClock clock_;
    Scene scene_{clock_};
    Object* root_ = nullptr;
    OffscreenFrame frame_;
    DrawList list_;
};

// With `changing`, the picture's colour alternates between two shades each
// frame, so no item is the same as in the frame before.
void Run(benchmark::State& state, Frame& frame, Image* changing = nullptr) {
    if (!frame.Valid()) {
        state.SkipWithError("no software renderer");
        return;
    }
    frame.Draw();  // textures decoded, text laid out once
    bool shade = false;
    for (auto _ : state) {
        if (changing != nullptr) {
            shade = !shade;
            changing->SetColor(shade ? Color::FromBytes(120, 80, 50)
                                     : Color::FromBytes(121, 80, 50));
        }
        frame.Draw();
    }
    state.counters["items"] = static_cast<double>(frame.Items());
}

void BM_ControlsFrame(benchmark::State& state) {
    Runtime();
    Frame frame;
    auto rounded = test::RoundedRectSprite(96, 40.0F);
    Object* page = Box(frame.Root(), "Page", 0, 0, 720, 1280);
    Picture(page, nullptr, Color::FromBytes(242, 243, 246));
    // 24 buttons with labels in a grid.
    for (int i = 0; i < 24; ++i) {
        Object* b = Box(page, "Btn" + std::to_string(i), 24.0F + static_cast<float>(i % 3) * 228.0F,
                        1180.0F - static_cast<float>(i / 3) * 70.0F, 216, 60);
        auto* image = Picture(b, rounded, Color::FromBytes(52, 120, 246));
        image->SetType(ImageType::Sliced);
        image->SetPixelsPerUnit(2.0F);
        b->AddComponent<Button>();
        Label(b, "按钮 " + std::to_string(i + 1), 0, 0, 216, 60, 26);
    }
    // 8 toggles.
    for (int i = 0; i < 8; ++i) {
        Object* t = Box(page, "Toggle" + std::to_string(i), 24.0F + static_cast<float>(i) * 86.0F,
                        560, 76, 44);
        Picture(t, rounded, Color::FromBytes(52, 199, 89))->SetType(ImageType::Sliced);
        t->AddComponent<Toggle>()->SetIsOnWithoutNotify(i % 2 == 0);
    }
    // A masked list of 30 rows, 7 in view.
    Object* view = Box(page, "ScrollView", 24, 40, 672, 500);
    Object* viewport = Box(view, "Viewport", 0, 0, 672, 500);
    viewport->AddComponent<RectMask>();
    Object* content = Box(viewport, "Content", 0, -1600, 672, 2100);
    for (int i = 0; i < 30; ++i) {
        Object* row = Box(content, "Row" + std::to_string(i), 0,
                          2030.0F - static_cast<float>(i) * 70.0F, 672, 64);
        Picture(row, rounded, Color::White())->SetType(ImageType::Sliced);
        Label(row, "第 " + std::to_string(i + 1) + " 关  ★★☆", 0, 0, 672, 64, 28);
    }
    view->AddComponent<ScrollRect>()->SetHorizontal(false);
    Run(state, frame);
}
BENCHMARK(BM_ControlsFrame)->Unit(benchmark::kMillisecond);

void CnChessBoardFrame(benchmark::State& state, bool changing) {
    Runtime();
    Frame frame;
    Object* page = Box(frame.Root(), "bg", 0, 0, 720, 1280);
    Image* background = Picture(page, nullptr, Color::FromBytes(120, 80, 50));
    Object* board = Box(page, "xq_tu_qipan", 6, 222, 708, 837);
    Picture(board, Wood(1415, 1675));
    auto red = Piece(160, Rgba{214, 60, 40, 255});
    auto black = Piece(160, Rgba{60, 60, 60, 255});
    auto shadow = test::DiscSprite(160);
    // Nine files by ten ranks; the usual start: 16 pieces a side.
    const int files[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 1, 7, 0, 2, 4, 6, 8};
    const int ranks[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 3, 3, 3, 3, 3};
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 16; ++i) {
            const int rank = side == 0 ? ranks[i] : 9 - ranks[i];
            const float x = 36.0F + static_cast<float>(files[i]) * 81.0F;
            const float y = 262.0F + static_cast<float>(rank) * 84.0F;
            Object* cell = Box(board->Parent(), "Cell", x - 40, y - 40, 80, 80);
            Picture(Box(cell, "shadow", 4, -6, 80, 80), shadow, Color{0, 0, 0, 0.3F});
            Picture(Box(cell, "piece", 0, 0, 80, 80), side == 0 ? red : black);
        }
    }
    Run(state, frame, changing ? background : nullptr);
}

void BM_CnChessBoardFrame(benchmark::State& state) {
    CnChessBoardFrame(state, false);
}
BENCHMARK(BM_CnChessBoardFrame)->Unit(benchmark::kMillisecond);

void BM_CnChessBoardFrameAllChanged(benchmark::State& state) {
    CnChessBoardFrame(state, true);
}
BENCHMARK(BM_CnChessBoardFrameAllChanged)->Unit(benchmark::kMillisecond);

void GomokuBoardFrame(benchmark::State& state, bool changing) {
    Runtime();
    Frame frame;
    Object* page = Box(frame.Root(), "bg", 0, 0, 720, 1280);
    Image* background = Picture(page, nullptr, Color::FromBytes(120, 80, 50));
    Object* board = Box(page, "tu_qipan", 7, 287, 706, 706);
    Picture(board, Wood(1306, 1306));
    auto blackStone = Piece(104, Rgba{40, 40, 40, 255});
    auto whiteStone = Piece(104, Rgba{245, 245, 240, 255});
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            Object* cell = Box(page, "Cell", 26.0F + static_cast<float>(x) * 46.0F,
                               306.0F + static_cast<float>(y) * 46.0F, 44, 44);
            Picture(cell, (x + y) % 2 == 0 ? blackStone : whiteStone);
        }
    }
    Run(state, frame, changing ? background : nullptr);
}

void BM_GomokuBoardFrame(benchmark::State& state) {
    GomokuBoardFrame(state, false);
}
BENCHMARK(BM_GomokuBoardFrame)->Unit(benchmark::kMillisecond);

void BM_GomokuBoardFrameAllChanged(benchmark::State& state) {
    GomokuBoardFrame(state, true);
}
BENCHMARK(BM_GomokuBoardFrameAllChanged)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qipan::platform
