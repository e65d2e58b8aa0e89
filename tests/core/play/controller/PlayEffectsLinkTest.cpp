// The effects link on a headless play: it owns the play's camera and
// chart-event effects, hands the settings and tempo steps to the controller
// (a mode may replace them) and answers the rest itself.
#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "core/notes/NoteEventItem.h"
#include "core/play/controller/PlayEffectsLink.h"
#include "engine/time/Time.h"
#include "tests/core/play/controller/PlayFixture.h"
#include "ui/toolkit/TextAnimation.h"

namespace game {
namespace {

// Answers the effects' questions the way a mode could, and records the speed changes.
class EffectsController : public GameController {
 public:
  // Pairs of multiplier and duration, in call order, so a test can tell both how often the step
  // ran and with what values.
  std::vector<std::pair<float, float>> scrollChanges;
  bool IsCameraEffectEnable() const override { return false; }
  // One id gets its own zoom and the rest get 1, so a caller that dropped or changed the id on the
  // way would read the wrong number.
  float GetMapZoomSetting(const std::string& id) const override { return id == "neon" ? 1.25f : 1.0f; }
  bool IsShowNoteSplash() const override { return true; }
  int CurrentLanguage() const override { return 3; }
  float timePerBeat() const override { return 0.4f; }
  float bpm() const override { return 150; }
  bool isSwapCharacter() const override { return true; }
  void ChangeScrollSpeed(float multiplier, float duration) override {
    scrollChanges.emplace_back(multiplier, duration);
  }
};

class PlayEffectsLinkTest : public PlayFixture {
 protected:
  // Called from the fixture's SetUp before any wiring, so the wiring lands on this subclass.
  GameController* MakeController(GameObject* root) override { return root->AddComponent<EffectsController>(); }
  // The static_cast is valid because MakeController above adds an EffectsController; a change to
  // one must be matched in the other.
  EffectsController& controller() const { return *static_cast<EffectsController*>(gc); }
  PlayEffectsLink& link() const { return gc->Effects(); }
};

TEST_F(PlayEffectsLinkTest, TheCameraAndTheChartEffectsAreMadeOnceOnFirstUse) {
  EXPECT_EQ(link().ExistingCamera(), nullptr);
  link().UpdateCameraFocus(0.1f);  // nothing to move yet, and nothing is made
  link().FollowCameraFocus(0.1f);
  EXPECT_EQ(link().ExistingCamera(), nullptr);
  // Asking for the chart effects is enough to make the camera as well: ExistingCamera turns
  // non-null here, before GetPlayCamera is called. The later calls must hand back the same two
  // objects.
  ChartEventEffects& effects = link().GetChartEventEffects();
  PlayCamera* camera = link().ExistingCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(&link().GetPlayCamera(), camera);
  EXPECT_EQ(&link().GetChartEventEffects(), &effects);
}

TEST_F(PlayEffectsLinkTest, TheControllersStepsAnswerThroughIt) {
  // Asked through the const interface, which is how the effects see the link, so each answer has
  // to travel from the link to the controller's override.
  const IPlayEffectsHost& host = link();
  EXPECT_FALSE(host.IsCameraEffectEnable());
  EXPECT_FLOAT_EQ(host.GetMapZoomSetting("neon"), 1.25f);
  EXPECT_FLOAT_EQ(host.GetMapZoomSetting("other"), 1.0f);
  EXPECT_TRUE(host.IsShowNoteSplash());
  EXPECT_EQ(host.CurrentLanguage(), 3);
  EXPECT_FLOAT_EQ(host.timePerBeat(), 0.4f);
  EXPECT_FLOAT_EQ(host.bpm(), 150);
  EXPECT_TRUE(host.isSwapCharacter());

  // A chart's scroll-speed event reaches the controller's step through the link.
  NoteEventItem item;
  item.triggerType = EventTriggerType::Change_Scroll_Speed;
  // The event carries its numbers as text. "2" must arrive as the multiplier 2 and "0.5" as the
  // duration 0.5, in that order.
  item.mappingEventData1 = "2";
  item.mappingEventData2 = "0.5";
  gc->Effects().HandleEvent(item);
  ASSERT_EQ(controller().scrollChanges.size(), 1u);
  EXPECT_FLOAT_EQ(controller().scrollChanges[0].first, 2);
  EXPECT_FLOAT_EQ(controller().scrollChanges[0].second, 0.5f);
}

TEST_F(PlayEffectsLinkTest, ItAnswersTheRestItself) {
  PlayEffectsLink& l = link();
  GameConfig::SETTING_LANGUAGE_ENABLE = 0;
  GameConfig::MIN_TIME_CHANGE_FOCUS = 2.5f;
  EXPECT_EQ(l.SettingLanguageEnable(), 0);
  EXPECT_FLOAT_EQ(l.MinTimeChangeFocus(), 2.5f);
  // Three frames of 1/200 s move the level time past zero, so the comparison can't pass on two
  // clocks that both still read 0.
  RunFrames(3);
  EXPECT_FLOAT_EQ(l.TimeSinceLevelLoad(), Time::timeSinceLevelLoad());
  EXPECT_GT(l.TimeSinceLevelLoad(), 0);

  // One axis differs from the other two, so a link that answered with one shared flag would fail.
  l.chartShakeAxes = ShakeAxes{false, true, true};
  const ShakeAxes axes = l.shakeAxes();
  EXPECT_FALSE(axes.position);
  EXPECT_TRUE(axes.rotation);
  EXPECT_TRUE(axes.scale);
}

TEST_F(PlayEffectsLinkTest, LyricsFindTheNamedTextWidgetElseTheFirstBelowTheRoot) {
  PlayEffectsLink& l = link();
  GameObject* root = Create("Map");
  GameObject* hidden = Create("Hidden", root->transform());
  auto* first = Create("Lyrics", hidden->transform())->AddComponent<TextAnimation>();
  hidden->SetActive(false);  // inactive widgets count too
  GameObject* panel = Create("Panel", root->transform());
  auto* sign = Create("Sign", panel->transform())->AddComponent<TextAnimation>();
  Create("Plain", root->transform());

  // A null root, a name that isn't there and a named object without the widget each give null; a
  // failed name doesn't fall back to the first widget.
  EXPECT_EQ(l.FindTextAnimation(nullptr, ""), nullptr);
  EXPECT_EQ(l.FindTextAnimation(root->transform(), "Missing"), nullptr);
  EXPECT_EQ(l.FindTextAnimation(root->transform(), "Plain"), nullptr);
  // Play's text is read back straight away with no frame run between, so the animated reveal and
  // the auto-hide are off. Each widget also needs a Text to write into.
  for (TextAnimation* t : {first, sign}) {
    t->isPlayAnimation = false;
    t->autoHideWhenFinish = false;
    t->textUI = Create("Text")->AddComponent<Text>();
  }
  // The name is a path from the root, with a slash between parent and child.
  ILyricText* named = l.FindTextAnimation(root->transform(), "Panel/Sign");
  ASSERT_NE(named, nullptr);
  named->Play("oh oh");
  EXPECT_EQ(sign->textUI->text, "oh oh");
  ILyricText* any = l.FindTextAnimation(root->transform(), "");
  ASSERT_NE(any, nullptr);
  any->Play("la la");
  EXPECT_EQ(first->textUI->text, "la la");
  // The second widget keeps its earlier line, which shows that the last Play reached just one of
  // the two.
  EXPECT_EQ(sign->textUI->text, "oh oh");
}

}  // namespace
}  // namespace game
