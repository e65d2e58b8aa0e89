/*
 * Runs tweens on widgets, a camera, a sound source and a material, then reads the animated values
 * back at chosen frames. The fixture fixes the frame step, so a frame count stands for an exact
 * share of a tween's duration. Most tweens here are linear, which lets a midpoint be worked out by
 * hand. The later tests cover ending a tween early: by kill, by completion, or by destroying its
 * target.
 */
#include "engine/tweens/WidgetTweens.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class WidgetTweensTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // An eighth of a second is exact in binary, so steps add up without error: a 0.5 second tween
    // is halfway at frame 2 and done at frame 4.
    SetFrameStep(0.125);
  }
  // Built with CreateUI because the scroll test casts the transform to RectTransform unchecked.
  template <class T>
  T* Make(const std::string& name) {
    return GameObject::CreateUI(name)->AddComponent<T>();
  }
};

TEST_F(WidgetTweensTest, FadesAndColoursReachTheirEnds) {
  auto* sprite = Create("Sprite")->AddComponent<SpriteRenderer>();
  auto* image = Make<Image>("Image");
  auto* label = Make<Text>("Label");
  auto* group = Make<CanvasGroup>("Group");
  auto* source = Create("Music")->AddComponent<AudioSource>();
  auto material = std::make_shared<Material>();
  material->SetColor("_TintColor", {1, 1, 1, 1});
  Tweens::Fade(sprite, 0, 0.5f)->SetEase(Ease::Linear);
  Tweens::Fade(label, 0.5f, 0.5f)->SetEase(Ease::Linear);
  Tweens::Fade(group, 0, 0.5f)->SetEase(Ease::Linear);
  Tweens::Fade(source, 0.2f, 0.5f)->SetEase(Ease::Linear);
  Tweens::Color(image, {1, 0, 0, 0.5f}, 0.5f)->SetEase(Ease::Linear);
  Tweens::Fade(material, 0, 0.5f, "_TintColor")->SetEase(Ease::Linear);
  RunFrames(2);
  EXPECT_FLOAT_EQ(sprite->color.a, 0.5f);
  EXPECT_FLOAT_EQ(sprite->color.r, 1);  // only alpha moves
  EXPECT_FLOAT_EQ(image->color.g, 0.5f);
  EXPECT_FLOAT_EQ(material->GetColor("_TintColor").a, 0.5f);
  RunFrames(2);
  EXPECT_FLOAT_EQ(sprite->color.a, 0);
  EXPECT_FLOAT_EQ(label->color.a, 0.5f);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_FLOAT_EQ(source->volume, 0.2f);
  EXPECT_EQ(image->color, (engine::Color{1, 0, 0, 0.5f}));
  EXPECT_FLOAT_EQ(material->GetColor("_TintColor").a, 0);
  // Finished tweens must also leave the active list by the frame they end on.
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(WidgetTweensTest, SliderStepsReachItsListenersAndSnap) {
  auto* slider = Make<Slider>("Bar");
  // Raised before the listener is added, so only the tween's own steps can be heard.
  slider->set_maxValue(10);
  std::vector<float> heard;
  slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  Tweens::Value(slider, 10, 0.5f, true)->SetEase(Ease::Linear);
  RunFrames(4);
  // The raw steps are 2.5, 5, 7.5 and 10; snapping sends 7.5 up to 8.
  EXPECT_EQ(heard, (std::vector<float>{2, 5, 8, 10}));  // 2.5 rounds to even
}

TEST_F(WidgetTweensTest, FillOrthoSizeAndScroll) {
  auto* image = Make<Image>("Fill");
  image->set_fillAmount(0);
  auto* camera = Create("Camera")->AddComponent<Camera>();
  camera->orthographicSize = 5;
  Tweens::FillAmount(image, 1, 0.5f)->SetEase(Ease::Linear);
  Tweens::OrthoSize(camera, 4, 0.5f)->SetEase(Ease::Linear)->SetId(camera);
  RunFrames(2);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
  // Stopping the zoom leaves the size where it stands.
  Tweens::Kill(camera);
  RunFrames(4);
  // Halfway from 5 to 4; had the zoom survived, these four frames would have taken it to 4.
  EXPECT_FLOAT_EQ(camera->orthographicSize, 4.5f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);

  auto* scroll = Make<ScrollRect>("Scroll");
  auto* view = static_cast<RectTransform*>(scroll->transform());
  view->sizeDelta = {100, 100};
  auto* content = static_cast<RectTransform*>(GameObject::CreateUI("Content", view)->transform());
  // Content 200 taller than its view gives the scroll position a range to move through.
  content->sizeDelta = {100, 300};
  scroll->content = content;
  scroll->set_verticalNormalizedPosition(1);
  ASSERT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
  Tweens::NormalizedPosV(scroll, 0, 0.5f)->SetEase(Ease::Linear);
  RunFrames(2);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
  RunFrames(2);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
}

TEST_F(WidgetTweensTest, TypewriteIntoALabelAndCompleteWhileTyping) {
  auto* label = Make<Text>("Line");
  label->text = "old";
  // One second is eight frames for the eight visible characters, so one appears per frame; tags
  // are not counted.
  Tweens::Typewrite(label, "<b>Hi</b> there", 1)->SetEase(Ease::Linear);
  RunFrames(2);  // 2 of 8 characters
  EXPECT_EQ(label->text, "<b>Hi</b>");
  EXPECT_TRUE(Tweens::IsTweening(label));
  Tweens::Complete(label);
  EXPECT_EQ(label->text, "<b>Hi</b> there");
  EXPECT_FALSE(Tweens::IsTweening(label));
}

TEST_F(WidgetTweensTest, DestroyedComponentEndsItsTweenQuietly) {
  auto* image = Make<Image>("Gone");
  int completes = 0;
  auto t = Tweens::Fade(image, 0, 1)->OnComplete([&] { ++completes; });
  RunFrame();
  DestroyImmediate(image->gameObject());
  // Runs past the eight frames the fade needed, so a surviving tween would have completed and been
  // counted.
  RunFrames(10);
  EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(completes, 0);
  // The cast picks the Image overload; a null target still yields a handle that can be queried.
  EXPECT_FALSE(Tweens::Fade(static_cast<Image*>(nullptr), 0, 1)->IsActive());
}

}  // namespace
}  // namespace engine
