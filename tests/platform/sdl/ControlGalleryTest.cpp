// Renders one screen with every kind of control through the software
// renderer and checks the pixels that matter: texts drawn, masks clipping,
// fills, the sliding mask. The picture is written to the temp folder
// ("qipan_controls.png") for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "SdlTestEnvironment.h"
#include "platform/core/Canvas.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/sdl/PngImage.h"
#include "platform/sdl/SceneScreenshot.h"
#include "platform/time/DrivenClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonAlpha.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageMaskRect.h"
#include "platform/ui/InputField.h"
#include "platform/ui/NumberRoll.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/VerticalGradient.h"
#include "support/TestSprites.h"

namespace qipan::platform {
namespace {

constexpr const char* kFont = "WenQuanYi Micro Hei";
constexpr Color kInk = Color::FromBytes(31, 35, 40);
// Several of these colours double as expected pixel values in the tests, so a change here moves
// both sides of a comparison.
constexpr Color kMuted = Color::FromBytes(140, 148, 160);
constexpr Color kBlue = Color::FromBytes(52, 120, 246);
constexpr Color kTrack = Color::FromBytes(234, 237, 242);
constexpr Color kPage = Color::FromBytes(242, 243, 246);
constexpr Color kRow = Color::FromBytes(246, 248, 251);

class ControlGalleryTest : public testing::SdlSuite {
protected:
    void SetUp() override {
        root_ = scene_.CreateObject("UIRoot");
        root_->AddComponent<Canvas>();
        // The sprites must exist before Build, which hands them to the controls.
        rounded_ = test::RoundedRectSprite(96, 40.0F);  // 20 units at 2 px per unit
        disc_ = test::DiscSprite(128);
        ring_ = test::RingSprite(256, 28.0F);
        checks_ = test::CheckSprite(16, 2, Rgba{255, 236, 204, 255}, Rgba{250, 222, 178, 255});
        Build();
    }

    // A child placed by its top-left corner in canvas units, y from the top
    // of the parent (as a designer measures).
    Object* Place(Object* parent, const std::string& name, float x, float top, float w, float h) {
        Object* object = parent->CreateChild(name);
        auto* rect = object->AddComponent<RectTransform>();
        // Both anchors sit on the parent's top-left corner, so the size delta is the plain size
        // and does not change with the parent.
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        // Canvas y grows upward, hence the minus: a top of 134 becomes y = -134.
        rect->SetAnchoredPosition({x, -top});
        rect->SetSizeDelta({w, h});
        return object;
    }
    // Rounded panels are sliced, so the corners keep their size while the middle stretches. Square
    // ones carry no sprite and are a plain fill.
    Image* Panel(Object* object, Color color, bool roundedCorners = true) {
        auto* image = object->AddComponent<Image>();
        image->SetColor(color);
        if (roundedCorners) {
            image->SetSprite(rounded_);
            image->SetType(ImageType::Sliced);
            image->SetPixelsPerUnit(2.0F);
        }
        return image;
    }
    Text* Label(Object* parent, const std::string& name, const std::string& content, float x,
                float top, float w, float h, int size, Color color,
                TextAnchor align = TextAnchor::MiddleLeft, bool bold = false) {
        Object* object = Place(parent, name, x, top, w, h);
        auto* text = object->AddComponent<Text>();
        text->SetText(content);
        text->SetFont(kFont);
        text->SetFontSize(size);
        text->SetColor(color);
        text->SetAlignment(align);
        // Labels lie on top of their controls; as raycast targets they would catch the pointer
        // first.
        text->SetRaycastTarget(false);
        if (bold) {
            text->SetStyle(FontStyle::Bold);
        }
        return text;
    }
    // Cards start at x = 24 and are 672 wide, which leaves 24 on the right of the 720 canvas.
    // Children are placed relative to the card, so the pixel tests add 24 and the card's top to
    // the numbers used in Build.
    Object* Card(const std::string& name, float top, float h, const std::string& title) {
        Object* card = Place(root_, name, 24, top, 672, h);
        Panel(card, Color::White());
        Label(card, "Title", title, 28, 14, 600, 40, 24, kMuted);
        return card;
    }

    // Order matters: later siblings are drawn over earlier ones, so the page comes first and each
    // highlight or mask follows what it has to cover. The names given here are also paths that the
    // tests look up.
    void Build() {
        Object* page = Place(root_, "Page", 0, 0, 720, 1280);
        Panel(page, kPage, false);
        Object* bar = Place(root_, "Top", 0, 0, 720, 110);
        Panel(bar, Color::White(), false);
        Label(bar, "Txt_Title", "控件一览", 0, 30, 720, 70, 40, kInk, TextAnchor::MiddleCenter,
              true);

        // Buttons: primary, secondary, dimmed.
        Object* buttons = Card("Buttons", 134, 170, "按钮");
        Object* start = Place(buttons, "Btn_Start", 28, 64, 300, 88);
        Panel(start, kBlue);
        start->AddComponent<Button>()->SetTargetGraphic(start->GetComponent<Image>());
        Label(start, "Text", "开始游戏", 0, 0, 300, 88, 34, Color::White(),
              TextAnchor::MiddleCenter, true);
        Object* undo = Place(buttons, "Btn_TakeBack", 352, 64, 140, 88);
        Panel(undo, kTrack);
        undo->AddComponent<Button>();
        Label(undo, "Text", "悔棋", 0, 0, 140, 88, 32, kInk, TextAnchor::MiddleCenter);
        Object* tip = Place(buttons, "Btn_Tip", 508, 64, 136, 88);
        Panel(tip, kBlue);
        tip->AddComponent<Button>();
        Label(tip, "Text", "提示", 0, 0, 136, 88, 32, Color::White(), TextAnchor::MiddleCenter);
        // Dims the blue panel added above; the pixel test checks how pale it becomes.
        tip->AddComponent<ButtonAlpha>()->SetUsable(false);

        // Toggles: a segmented pair with a sliding highlight seen through a
        // mask, and a switch.
        Object* toggles = Card("Toggles", 328, 150, "开关");
        Object* seg = Place(toggles, "Bg", 28, 66, 400, 64);
        Panel(seg, kTrack);
        // Covers 4 to 200 of the 400 wide pill, the left half less a margin of 4.
        Object* fill = Place(seg, "Fill", 4, 4, 196, 56);
        Panel(fill, kBlue);
        auto* group = fill->AddComponent<ToggleGroup>();
        for (int i = 0; i < 2; ++i) {
            const char* names[] = {"forbiden", "noForbiden"};
            const char* texts[] = {"禁手", "无禁手"};
            Object* t = Place(seg, names[i], 200.0F * static_cast<float>(i), 0, 200, 64);
            // A clear panel paints nothing, so the highlight underneath stays visible through the
            // toggle.
            Panel(t, Color::Clear(), false);
            auto* toggle = t->AddComponent<Toggle>();
            toggle->SetTransition(SelectableTransition::None);
            toggle->SetGroup(group);
            // Only the first toggle starts on, matching the highlight and the mask, which both
            // start at the left.
            toggle->SetIsOnWithoutNotify(i == 0);
            Label(t, "Text", texts[i], 0, 0, 200, 64, 28, kInk, TextAnchor::MiddleCenter);
        }
        // Holds a white copy of both labels over the dark ones. Only the part inside the mask
        // shows, so text turns white where the highlight is.
        Object* mask = Place(seg, "Mask", 0, 0, 200, 64);
        mask_ = mask->AddComponent<ImageMaskRect>();
        // In line with the highlight's left edge at 4. The second white label is centred near 300,
        // outside the 200 wide window until the mask slides.
        mask_->SetOffsetX(4.0F);
        Label(mask, "On0", "禁手", 0, 0, 200, 64, 28, Color::White(), TextAnchor::MiddleCenter);
        Label(mask, "On1", "无禁手", 200, 0, 200, 64, 28, Color::White(), TextAnchor::MiddleCenter);
        Label(toggles, "Txt_Sound", "音效", 468, 66, 100, 64, 28, kInk);
        Object* sw = Place(toggles, "Toggle_Sound", 552, 74, 92, 48);
        Panel(sw, Color::FromBytes(52, 199, 89));
        // At 48 with a width of 40, the knob ends 4 short of the track's 92, which is the
        // right-hand end for a switch that is on.
        auto* knob = Place(sw, "Knob", 48, 4, 40, 40)->AddComponent<Image>();
        knob->SetSprite(disc_);
        auto* soundToggle = sw->AddComponent<Toggle>();
        soundToggle->SetOnGraphic(knob);
        soundToggle->SetIsOnWithoutNotify(true);

        // Input fields: empty with its placeholder, focused with a caret.
        Object* inputs = Card("Inputs", 498, 150, "输入框");
        for (int i = 0; i < 2; ++i) {
            // The fields start at 28 and 28 + 316 = 344, which leaves a gap of 16 between them.
            Object* field = Place(inputs, i == 0 ? "InputEmpty" : "InputField",
                                  28.0F + 316.0F * static_cast<float>(i), 64, 300, 68);
            Panel(field, kTrack);
            Label(field, "Placeholder", "输入关卡号", 20, 0, 260, 68, 28, kMuted);
            Label(field, "Text", "", 20, 0, 260, 68, 30, kInk);
            auto* input = field->AddComponent<InputField>();
            input->SetContentType(InputContentType::IntegerNumber);
            if (i == 1) {
                input->SetText("20007");
                input->ActivateInputField();
            }
        }

        // A scroll view with rows cut by its mask, its scroll bar, a ring
        // and a bar filled part way, an animated number.
        Object* lists = Card("Lists", 668, 340, "列表与进度");
        Object* view = Place(lists, "ScrR_Levels", 28, 64, 380, 252);
        Object* viewport = Place(view, "Viewport", 0, 0, 380, 252);
        viewport->AddComponent<RectMask>();
        // Ten rows at a step of 76 make 760 units in a viewport of 252, so 508 units can be
        // scrolled.
        Object* content = Place(viewport, "Content", 0, 0, 380, 10 * 76.0F);
        for (int i = 0; i < 10; ++i) {
            // A row is 68 high at a step of 76, leaving a gap of 8. Its width of 364 ends before
            // the scroll bar begins.
            Object* row = Place(content, "Row" + std::to_string(i), 0,
                                76.0F * static_cast<float>(i), 364, 68);
            Panel(row, kRow);
            Label(row, "Name", "第 " + std::to_string(i + 1) + " 关", 24, 0, 200, 68, 28, kInk);
            Label(row, "Stars",
                  i < 4   ? "★★★"
                  : i < 6 ? "★★☆"
                          : "☆☆☆",
                  220, 0, 124, 68, 26, Color::FromBytes(255, 179, 0), TextAnchor::MiddleRight);
        }
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        Object* sb = Place(lists, "ScrollbarVertical", 404, 64, 8, 252);
        Panel(sb, kTrack);
        Object* area = Place(sb, "Sliding Area", 0, 0, 8, 252);
        Object* handle = area->CreateChild("Handle");
        auto* handleRect = handle->AddComponent<RectTransform>();
        // Stretched over the whole sliding area at first. The scrollbar sizes the handle later:
        // the pixel test expects about a third of the bar.
        handleRect->SetAnchors({0, 0}, {1, 1});
        handleRect->SetSizeDelta({0, 0});
        handleRect->SetAnchoredPosition({0, 0});
        Panel(handle, Color::FromBytes(170, 178, 190));
        auto* scrollbar = sb->AddComponent<Scrollbar>();
        // The bar is attached before the position is set, so that it takes part in that change.
        scroll->SetVerticalScrollbar(scrollbar);
        // 1 is the top, so 0.8 scrolls down by 0.2 x 508 = 101.6 units. The viewport then shows
        // 101.6 to 353.6 of the content and cuts a row at both edges: the second (76 to 144) and
        // the fifth (304 to 372).
        scroll->SetVerticalNormalizedPosition(0.8F);

        // Same rectangle as the blue ring that follows, so the grey shows exactly where that ring
        // is not filled.
        Object* ringTrack = Place(lists, "RingTrack", 460, 70, 170, 170);
        ringTrack->AddComponent<Image>()->SetSprite(ring_);
        ringTrack->GetComponent<Image>()->SetColor(kTrack);
        Object* ring = Place(lists, "Img_Ring", 460, 70, 170, 170);
        auto* ringImage = ring->AddComponent<Image>();
        ringImage->SetSprite(ring_);
        ringImage->SetColor(kBlue);
        ringImage->SetType(ImageType::Filled);
        ringImage->SetFillMethod(FillMethod::Radial360);
        // With this origin the pixel test expects the fill to start at the top and run clockwise.
        ringImage->SetFillOrigin(2);
        ringImage->SetFillAmount(0.7F);
        Text* rate = Label(lists, "Txt_Rate", "", 460, 70, 170, 170, 40, kInk,
                           TextAnchor::MiddleCenter, true);
        // The format wraps the number, so 70 should appear as 70%.
        rate->GetObject().AddComponent<NumberRoll>()->SetFormat("{0}%");
        rate->GetObject().GetComponent<NumberRoll>()->SetValue(70);
        Object* barTrack = Place(lists, "BarTrack", 460, 268, 184, 20);
        Panel(barTrack, kTrack);
        Object* barFill = Place(lists, "Img_Bar", 460, 268, 184, 20);
        auto* barImage = Panel(barFill, Color::FromBytes(52, 199, 89));
        barImage->SetType(ImageType::Filled);
        barImage->SetFillMethod(FillMethod::Horizontal);
        // 0.6 of 184 is about 110 units of green; the grey track under it shows for the rest.
        barImage->SetFillAmount(0.6F);

        // Texts: rich tags, a gradient, best fit, a reveal under way, tiles.
        Object* texts = Card("Texts", 1032, 224, "文字");
        Label(texts, "Txt_Rich",
              "<color=#E53935>红方</color> 胜 <b>3</b> 局，<size=22>共 5 局</size>", 28, 60, 400,
              50, 32, kInk)
            ->SetRichText(true);
        Text* win = Label(texts, "Txt_Win", "胜利", 440, 52, 210, 100, 72, Color::White(),
                          TextAnchor::MiddleCenter, true);
        win->SetFont("LXGW WenKai");
        win->GetObject().AddComponent<VerticalGradient>()->SetColors(
            Color::FromBytes(255, 214, 102), Color::FromBytes(230, 120, 20));
        Text* fit =
            Label(texts, "Txt_Fit", "最长的名字也放得下：大师级", 28, 112, 300, 40, 40, kInk);
        fit->SetBestFit(true);
        // Thirteen full-width characters at size 40 need about 520 units, but the box has 300.
        // With wrapping off, the text has to shrink to roughly 23, inside this range.
        fit->SetBestFitRange(12, 40);
        fit->SetWrap(false);
        Text* thinking = Label(texts, "Txt_Think", "电脑正在思考……", 28, 160, 300, 44, 28, kMuted);
        // A fraction stops the reveal part way through a step, not between two whole ones.
        thinking->SetReveal(4.5F);
        Object* tiles = Place(texts, "Img_Tiles", 440, 164, 210, 40);
        auto* tileImage = tiles->AddComponent<Image>();
        tileImage->SetSprite(checks_);
        tileImage->SetType(ImageType::Tiled);
        tileImage->SetPixelsPerUnit(2.0F);
    }

    // Updates the scene before rendering, so changes made by a test must come before this call.
    // The same bytes are saved for viewing and decoded for the checks. If decoding fails, the
    // expectation is recorded and an empty image comes back, so a caller should check the size
    // before reading pixels.
    PngImage Shot(const std::string& name = "qipan_controls.png") {
        scene_.Update();
        SceneScreenshot screenshot({0.0F, 0.0F, 0.0F, 1.0F});
        const std::vector<std::uint8_t> png = screenshot.RenderPng(scene_);
        const auto file = std::filesystem::temp_directory_path() / name;
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
        const std::optional<PngImage> image = DecodePng(png);
        EXPECT_TRUE(image);
        return image.value_or(PngImage{});
    }

    // Pixels in the canvas rectangle (x, top, w, h from the top-left) that
    // differ from `background` by more than `tolerance` in a channel.
    static int Differing(const PngImage& image, int x, int top, int w, int h, Rgba background,
                         int tolerance = 40) {
        int count = 0;
        for (int y = top; y < top + h; ++y) {
            for (int px = x; px < x + w; ++px) {
                const Rgba c = image.At(px, y);
                // One channel out of tolerance is enough. White on the blue button, for example,
                // differs by 255 - 52 = 203 in red. A difference equal to the tolerance does not
                // count.
                if (std::abs(c.r - background.r) > tolerance ||
                    std::abs(c.g - background.g) > tolerance ||
                    std::abs(c.b - background.b) > tolerance) {
                    ++count;
                }
            }
        }
        return count;
    }
    // Rounds instead of cutting off, so that a colour made from bytes comes back as the same
    // bytes. Alpha is fixed at 255 and takes no part in the comparisons.
    static Rgba Bytes(Color c) {
        return Rgba{static_cast<std::uint8_t>(std::lround(c.r * 255)),
                    static_cast<std::uint8_t>(std::lround(c.g * 255)),
                    static_cast<std::uint8_t>(std::lround(c.b * 255)), 255};
    }

    // Nothing here advances the clock, so the picture does not depend on how long a test takes. It
    // is declared before the scene, which is built from it.
    DrivenClock clock_;
    Scene scene_{clock_};
    Object* root_ = nullptr;
    // Set by Build and owned by its object in the scene; kept so that a test can slide the mask.
    ImageMaskRect* mask_ = nullptr;
    std::shared_ptr<Sprite> rounded_, disc_, ring_, checks_;
};

// Leaves room for rounding and blending, and does not compare alpha.
void ExpectNear(Rgba actual, Rgba expected, int tolerance = 8) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

TEST_F(ControlGalleryTest, EveryControlDrawsWhatMatters) {
    const PngImage image = Shot();
    // One pixel per canvas unit, so design coordinates can be used directly as pixels. This also
    // stops the test when the picture could not be decoded.
    ASSERT_EQ(image.width, 720);
    const Rgba white{255, 255, 255, 255};

    // The title's glyphs are there, and the panel around them is plain.
    EXPECT_GT(Differing(image, 260, 40, 200, 60, white), 300);
    // Four characters at size 40 take about 160 units around the centre at 360, so none reach this
    // strip.
    EXPECT_EQ(Differing(image, 20, 40, 200, 60, white), 0);
    // The primary button: blue with white text in the middle.
    ExpectNear(image.At(60, 134 + 64 + 44), Bytes(kBlue));
    // The area lies well inside the button, away from its corners, so whatever is not blue there
    // is text.
    EXPECT_GT(Differing(image, 24 + 28 + 60, 134 + 64 + 20, 180, 48, Bytes(kBlue)), 200);
    // The dimmed button is pale: a quarter of its blue over the card.
    const Rgba dim = image.At(24 + 508 + 10, 134 + 64 + 44);
    // A quarter of red 52 over three quarters of white 255 gives about 204; the full blue would
    // read 52.
    EXPECT_GT(dim.r, 180);

    // Scroll view: rows show inside the viewport and nothing of them just
    // below it (the mask clips the row that runs past the bottom edge).
    const int viewTop = 668 + 64;
    // Tolerance 3, because the rows are nearly white: they differ from it by 9, 7 and 4, which the
    // default of 40 would miss.
    EXPECT_GT(Differing(image, 24 + 28, viewTop, 364, 252, white, 3), 2000);
    // Unclipped, the fifth row would reach some 18 units below the edge and fill most of this
    // strip. The extra 1 skips the edge itself.
    EXPECT_EQ(Differing(image, 24 + 28, viewTop + 252 + 1, 364, 20, white, 3), 0);
    // The second row would begin about 25 units above the edge, so the mask has to cut here too.
    EXPECT_EQ(Differing(image, 24 + 28, viewTop - 16, 364, 15, white, 3), 0);

    // The ring is filled 70 % clockwise from the top: the right side is
    // blue, the upper left (the last 30 %) is the track's grey.
    const int cx = 24 + 460 + 85;
    // 85 is half of the ring's 170, which puts (cx, cy) at its centre.
    const int cy = 668 + 70 + 85;
    // The right side is 25 % of the way round, inside the filled 70 %.
    ExpectNear(image.At(cx + 74, cy), Bytes(kBlue));
    // Up and left by 52 each is a radius of about 74, the same as the point before. Going
    // clockwise it lies at 87.5 %, past the end of the fill.
    ExpectNear(image.At(cx - 52, cy - 52), Bytes(kTrack));
    EXPECT_EQ(*scene_.Find("/UIRoot/Lists/Txt_Rate")->GetComponent<Text>()->GetText().begin(), '7');

    // The scroll bar's handle: a third of the bar, below its top (80 %).
    const Rgba handle = image.At(24 + 408, viewTop + 60);
    // The handle is 252 / 760 of the bar, about 84 units. It leaves 168 free, of which 20 % lies
    // above it, so it spans roughly 34 to 117. Offset 60 is on the handle and offset 5 on the
    // track.
    EXPECT_LT(handle.r, 200);
    ExpectNear(image.At(24 + 408, viewTop + 5), Bytes(kTrack), 12);

    // The sliding mask: white label pixels over the highlight (left half of
    // the pill) and none of the white copy over the right half.
    const int segTop = 328 + 66;
    EXPECT_GT(Differing(image, 24 + 28 + 60, segTop + 14, 80, 36, Bytes(kBlue)), 100);
    // Counts only nearly pure white. The dark label and the track, whose channels are 234 to 242,
    // stay below the limit and may be present.
    int whiteRight = 0;
    for (int y = segTop + 10; y < segTop + 54; ++y) {
        for (int x = 24 + 28 + 230; x < 24 + 28 + 370; ++x) {
            const Rgba c = image.At(x, y);
            whiteRight += c.r > 250 && c.g > 250 && c.b > 250 ? 1 : 0;
        }
    }
    EXPECT_EQ(whiteRight, 0);

    // The focused input field shows its digits; the empty one its placeholder.
    EXPECT_GT(Differing(image, 24 + 344 + 20, 498 + 64 + 10, 120, 48, Bytes(kTrack)), 100);
    // The placeholder's grey stands out less from the track than the dark digits do, so the
    // tolerance is lower here.
    EXPECT_GT(Differing(image, 24 + 28 + 20, 498 + 64 + 10, 120, 48, Bytes(kTrack), 20), 100);
}

TEST_F(ControlGalleryTest, MovingTheSlidingMaskMovesWhatShowsThroughIt) {
    // Mask and highlight are moved separately, as neither follows the other. Both go right to the
    // second half of the pill.
    mask_->SetOffsetX(204.0F);
    // Anchored positions have y upward, so -4 keeps the highlight 4 below the top of the pill, as
    // Build placed it.
    scene_.Find("/UIRoot/Toggles/Bg/Fill")->GetRectTransform()->SetAnchoredPosition({200, -4});
    const PngImage image = Shot("qipan_controls_slid.png");
    const int segTop = 328 + 66;
    int whiteLeft = 0;
    for (int y = segTop + 10; y < segTop + 54; ++y) {
        for (int x = 24 + 28 + 30; x < 24 + 28 + 170; ++x) {
            const Rgba c = image.At(x, y);
            whiteLeft += c.r > 250 && c.g > 250 && c.b > 250 ? 1 : 0;
        }
    }
    // The dark label is still there on the left; only its white copy has to be gone.
    EXPECT_EQ(whiteLeft, 0);
    // The highlight now spans 200 to 396 of the pill, so this area is blue except for the label's
    // glyphs.
    EXPECT_GT(Differing(image, 24 + 28 + 240, segTop + 14, 120, 36, Bytes(kBlue)), 100);
}

}  // namespace
}  // namespace qipan::platform
