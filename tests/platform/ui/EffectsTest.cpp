// The visual effects on a driven clock: 60 frames per second.
#include <gtest/gtest.h>

#include "platform/ui/FadeEffect.h"
#include "platform/ui/Image.h"
#include "platform/ui/NumberRoll.h"
#include "platform/ui/SpriteAnimator.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextReveal.h"
#include "support/UiScene.h"

namespace qipan::platform {
namespace {

class EffectsTest : public ::testing::Test {
protected:
    Object* Label(const std::string& text) {
        Object* object = ui_.Box("Txt_Tip", 0, 0, 400, 100);
        // A Box comes with an Image; without it the Text is the graphic that the effects act on.
        object->RemoveComponent<Image>();
        object->AddComponent<Text>()->SetText(text);
        return object;
    }
    test::UiScene ui_;
};

TEST_F(EffectsTest, TextRevealShowsCharactersOneAfterAnother) {
    Object* label = Label("<b>楚河</b>汉界");
    auto* reveal = label->AddComponent<TextReveal>();  // plays on enable
    // The rate is set after the component was added and still governs the running reveal: 0.25 s *
    // 10 = 2.5 characters.
    reveal->SetCharactersPerSecond(10.0F);
    int done = 0;
    reveal->OnComplete().AddListener([&] { ++done; });
    auto* text = label->GetComponent<Text>();
    EXPECT_FLOAT_EQ(text->Reveal(), 0.0F);
    ui_.driver.StepSeconds(0.25);  // two and a half characters of four
    EXPECT_NEAR(text->Reveal(), 2.5F, 0.02F);
    EXPECT_TRUE(reveal->IsPlaying());
    // 0.25 + 0.2 = 0.45 s would be worth 4.5 characters, more than the four there are, so the
    // reveal has ended.
    ui_.driver.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(text->Reveal(), -1.0F);  // all shown: tags do not count
    EXPECT_EQ(done, 1);
    reveal->Play();
    // Finish comes before a single frame of the new run, yet it ends like a full one: all the text
    // shows and the listeners are called a second time.
    reveal->Finish();
    EXPECT_FLOAT_EQ(text->Reveal(), -1.0F);
    EXPECT_EQ(done, 2);
}

TEST_F(EffectsTest, FadeEffectFadesOnceOrBackAndForth) {
    Object* label = Label("点击继续");
    auto* fade = label->AddComponent<FadeEffect>();
    // From alpha 0 to 1 in 0.5 s, once, so 0.25 s later it stands near the half.
    fade->Set(0.0F, 1.0F, 0.5F, false);
    fade->Play();
    auto* text = label->GetComponent<Text>();
    int done = 0;
    // Added after Play, and still told of the end of the run already under way.
    fade->OnComplete().AddListener([&] { ++done; });
    ui_.driver.StepSeconds(0.25);
    EXPECT_NEAR(text->Tint().a, 0.5F, 0.05F);
    EXPECT_FLOAT_EQ(text->GetColor().a, 1.0F);  // the own colour stays
    ui_.driver.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(text->Tint().a, 1.0F);
    EXPECT_EQ(done, 1);

    // With the last argument true the fade turns round at each end: 0.5 s down to 0.2, then 0.5 s
    // back to 1, and it is still playing after that.
    fade->Set(1.0F, 0.2F, 0.5F, true);
    fade->Play();
    ui_.driver.StepSeconds(0.5);
    EXPECT_NEAR(text->Tint().a, 0.2F, 0.02F);
    ui_.driver.StepSeconds(0.5);
    EXPECT_NEAR(text->Tint().a, 1.0F, 0.02F);
    EXPECT_TRUE(fade->IsPlaying());
}

TEST_F(EffectsTest, NumberRollCountsToTheTargetThroughTheFormat) {
    Object* label = Label("0");
    auto* roll = label->AddComponent<NumberRoll>();
    roll->SetFormat("{0}%");
    // Without a duration the value shows at once, with no frame in between.
    roll->SetValue(0);
    EXPECT_EQ(*ui_.driver.ReadText("/UIRoot/Txt_Tip"), "0%");
    roll->SetValue(80, 1.0F);
    ui_.driver.StepSeconds(0.5);
    const std::int64_t mid = roll->Shown();
    EXPECT_GT(mid, 40);  // eased out: past the half at half time
    EXPECT_LT(mid, 80);
    // 0.5 + 0.6 = 1.1 s is past the duration of 1 s, so the count has reached its target and
    // stopped.
    ui_.driver.StepSeconds(0.6);
    EXPECT_EQ(*ui_.driver.ReadText("/UIRoot/Txt_Tip"), "80%");
    EXPECT_FALSE(roll->IsCounting());
}

TEST_F(EffectsTest, SpriteAnimatorStepsThroughTheClipFrames) {
    Object* star = ui_.Box("Img_Star", 0, 0, 100, 100);
    auto clip = std::make_shared<SpriteClip>();
    for (int i = 0; i < 3; ++i) {
        clip->frames.push_back(std::make_shared<Sprite>());
    }
    // Each sprite lasts 0.1 s. The checks fall at 0.15, 0.25 and 0.35 s, in the middle between two
    // changes, so small rounding in the clock cannot tip them.
    clip->frameRate = 10.0F;
    clip->loop = false;
    auto* animator = star->AddComponent<SpriteAnimator>();
    int done = 0;
    animator->OnComplete().AddListener([&] { ++done; });
    animator->Play(clip);
    auto* image = star->GetComponent<Image>();
    EXPECT_EQ(image->GetSprite(), clip->frames[0]);
    ui_.driver.StepSeconds(0.15);
    EXPECT_EQ(image->GetSprite(), clip->frames[1]);
    ui_.driver.StepSeconds(0.1);
    EXPECT_EQ(image->GetSprite(), clip->frames[2]);
    // Showing the last sprite is not the end: it gets its own 0.1 s before the clip completes.
    EXPECT_EQ(done, 0);
    ui_.driver.StepSeconds(0.1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(image->GetSprite(), clip->frames[2]);  // stays on the last frame

    // The copy shares the sprites with the first clip, so its frames can be compared with
    // clip->frames, while loop changes in the copy alone.
    auto loop = std::make_shared<SpriteClip>(*clip);
    loop->loop = true;
    animator->Play(loop);
    // One round takes 0.3 s, so this is 0.05 s into the second.
    ui_.driver.StepSeconds(0.35);
    EXPECT_EQ(image->GetSprite(), clip->frames[0]);  // round again
    EXPECT_TRUE(animator->IsPlaying());
}

}  // namespace
}  // namespace qipan::platform
