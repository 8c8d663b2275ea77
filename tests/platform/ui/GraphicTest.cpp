/*
 * Checks how canvas groups act on what lies below them, and that a cloned object keeps its image
 * and text settings. Alpha and the two switches are asked for at one object and depend on the
 * groups from there up to the root, unless a group on the way ignores its parents. The tests build
 * bare object trees and need no scene or frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace qipan::platform {
namespace {

// top(group a) / mid(group b) / leaf(image alpha 0.5)
struct Tree {
    // Only top is owned here; the raw pointers below lead into its tree and are valid as long as
    // it lives. Members are initialised in the order they are declared, so each of these lines may
    // use the ones above it but not the ones below.
    std::unique_ptr<Object> top = Object::Create("top");
    Object* mid = top->CreateChild("mid");
    Object* leaf = mid->CreateChild("leaf");
    CanvasGroup* outer = top->AddComponent<CanvasGroup>();
    CanvasGroup* inner = mid->AddComponent<CanvasGroup>();
    Image* image = leaf->AddComponent<Image>();
};

TEST(Graphic, AlphaMultipliesThroughCanvasGroups) {
    struct Case {
        float outer;
        float inner;
        bool innerIgnoresParents;
        bool innerEnabled;
        float expected;
    };
    // The image's own 0.5 counts in every case. With both groups at 0.5 that makes 0.5 * 0.5 * 0.5
    // = 0.125; when the inner one ignores its parents the outer factor drops out and 0.25 remains.
    const std::vector<Case> cases = {
        {1.0F, 1.0F, false, true, 0.5F},   {0.5F, 0.5F, false, true, 0.125F},
        {0.5F, 0.5F, true, true, 0.25F},    // the inner group cuts off the outer one
        {0.5F, 0.0F, false, false, 0.25F},  // a disabled group does not count
        {0.0F, 1.0F, false, true, 0.0F},
    };
    for (const Case& c : cases) {
        Tree t;
        t.image->SetAlpha(0.5F);
        t.outer->SetAlpha(c.outer);
        t.inner->SetAlpha(c.inner);
        t.inner->SetIgnoreParentGroups(c.innerIgnoresParents);
        t.inner->SetEnabled(c.innerEnabled);
        EXPECT_NEAR(t.image->EffectiveAlpha(), c.expected, 1e-6)
            << c.outer << " " << c.inner << " " << c.innerIgnoresParents;
    }
}

TEST(CanvasGroup, SwitchesApplyToTheSubtree) {
    Tree t;
    EXPECT_TRUE(CanvasGroup::IsInteractable(*t.leaf));
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsAt(*t.leaf));
    t.outer->SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::IsInteractable(*t.leaf));
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsAt(*t.leaf));
    // The inner group now ends the way up, so the outer group's false no longer reaches the leaf.
    t.inner->SetIgnoreParentGroups(true);
    EXPECT_TRUE(CanvasGroup::IsInteractable(*t.leaf));
    t.inner->SetBlocksRaycasts(false);
    EXPECT_FALSE(CanvasGroup::BlocksRaycastsAt(*t.leaf));
    // The inner group sits on mid and has no say above it; top depends on the outer group, whose
    // raycast switch was not touched.
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsAt(*t.top));
}

TEST(ImageAndText, CloneCopiesSettings) {
    auto obj = Object::Create("o");
    auto* image = obj->AddComponent<Image>();
    image->SetColor(Color::FromBytes(255, 0, 0, 128));
    image->SetType(ImageType::Sliced);
    image->SetPreserveAspect(true);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "s";
    image->SetSprite(sprite);
    auto* text = obj->AddComponent<Text>();
    text->SetText("hello");
    text->SetFontSize(40);
    text->SetAlignment(TextAnchor::LowerRight);
    text->SetLineSpacing(1.5F);

    auto copy = obj->Clone();
    const Image* ci = copy->GetComponent<Image>();
    const Text* ct = copy->GetComponent<Text>();
    // These stop the test on a null pointer, since the checks below go through both.
    ASSERT_NE(ci, nullptr);
    ASSERT_NE(ct, nullptr);
    EXPECT_EQ(ci->GetColor(), image->GetColor());
    EXPECT_EQ(ci->Type(), ImageType::Sliced);
    EXPECT_TRUE(ci->PreserveAspect());
    // The same pointer is expected: the clone shares the sprite and does not duplicate it.
    EXPECT_EQ(ci->GetSprite(), sprite);
    EXPECT_EQ(ct->GetText(), "hello");
    EXPECT_EQ(ct->FontSize(), 40);
    EXPECT_EQ(ct->Alignment(), TextAnchor::LowerRight);
    EXPECT_FLOAT_EQ(ct->LineSpacing(), 1.5F);
    // Changed after the cloning, to show that the clone holds its own text.
    text->SetText("changed");
    EXPECT_EQ(ct->GetText(), "hello");
}

}  // namespace
}  // namespace qipan::platform
