// The skeletal form over the shipped skeletal character and its real
// animator: which trigger each pose sets (with the fall-back of high
// directions and mirroring), the log line of a sing, the tint rule, nothing
// before start or during a named animation, and the box that follows the pose.
#include "content/characters/CharacterSkeletonAnimator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "base/config/GameConfig.h"
#include "content/delivery/StageCharacterReader.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

using namespace engine;

// Each test gets a fresh copy of the "reed" character that is active but has not yet had a frame.
// The skeleton does not exist until the first RunFrame, so a test that reads the tint must run one
// first.
class SkeletonFormTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // RB_ASSETS names the assets folder when the tests run from elsewhere; otherwise "assets" is
    // looked up from the working directory. It is set before the template is loaded so the path is
    // in place by then.
    Application::set_streamingAssetsPath(std::getenv("RB_ASSETS") ? std::getenv("RB_ASSETS") : "assets");
    GameObject* templ = StageCharacterReader::LoadTemplate("reed");
    ASSERT_TRUE(templ);
    GameObject* go = Object::Instantiate(templ);
    go->SetActive(true);
    reed = go->GetComponent<CharacterSkeletonAnimator>();
    ASSERT_TRUE(reed);
    // The normal and the miss colour differ from each other and from white, so a tint check shows
    // which of the two was applied.
    reed->color = std::make_shared<KezColor>(0.9f, 0.8f, 0.7f, 1.0f);
    reed->colorChangeWhenMiss = Color(0.2f, 0.3f, 0.9f, 1);
  }
  // Gives the triggers in the order they were set and then clears the animator's record, so a
  // second call returns only what came after the first.
  std::vector<std::string> Triggers() {
    std::vector<std::string> out;
    for (const auto& c : reed->animator->calls())
      if (c.method == "SetTrigger") out.push_back(c.name);
    reed->animator->ClearCalls();
    return out;
  }
  Color Tint() const { return reed->skeleton()->color; }
  CharacterSkeletonAnimator* reed = nullptr;
};

TEST_F(SkeletonFormTest, TintCallsBeforeStartDoNothingAndStartTintsWithTheColour) {
  EXPECT_EQ(reed->skeleton(), nullptr);
  reed->SetAlpha(0.2f);
  reed->MissNote(0);
  RunFrame();
  ASSERT_TRUE(reed->skeleton());
  // The alpha is 1 and not 0.2: calls made before the start are dropped, not saved up and applied
  // later.
  EXPECT_EQ(Tint(), Color(0.9f, 0.8f, 0.7f, 1.0f));
  EXPECT_TRUE(reed->meshDrawer->enabled());
}

TEST_F(SkeletonFormTest, PosesSetTheirTriggersWithFallbacksLogLinesAndTints) {
  RunFrame();
  reed->animator->ClearCalls();
  // A state machine without "Sing2": a copy of the character's, less that trigger.
  auto without = std::make_shared<AnimatorController>(*reed->animator->runtimeAnimatorController());
  std::erase_if(without->parameters, [](const AnimatorControllerParameter& p) { return p.name == "Sing2"; });
  // Each row holds the call and what it must leave behind. Directions from 4 up fall back by 4
  // when their trigger is missing, so 6 becomes 2. Mirroring swaps 0 with 3: a mirrored 4 looks
  // for 7, falls back to 0 and sets "Sing3". The log shows the direction before mirroring, with
  // one line for each attempt. A miss does not fall back, so 5 sets nothing but still tints.
  struct Case {
    const char* label;
    bool mirrored, withoutSing2;
    std::function<void()> call;
    std::vector<std::string> triggers;
    std::vector<std::string> lines;
    bool missTint;
  } cases[] = {
      {"sing 6 falls back to 2",
       false,
       false,
       [&] { reed->Sing(6); },
       {"Sing2"},
       {"Call Sing :: 6", "Call Sing :: 2"},
       false},
      {"sing 2 with no such trigger", false, true, [&] { reed->Sing(2); }, {}, {"Call Sing :: 2"}, false},
      {"mirrored 0 is 3", true, false, [&] { reed->Sing(0); }, {"Sing3"}, {"Call Sing :: 0"}, false},
      {"mirrored 4 asks 7, then 0 as 3",
       true,
       false,
       [&] { reed->Sing(4); },
       {"Sing3"},
       {"Call Sing :: 4", "Call Sing :: 0"},
       false},
      {"miss with no trigger still tints", false, false, [&] { reed->MissNote(5); }, {}, {}, true},
      {"miss", false, false, [&] { reed->MissNote(1); }, {"MissNote1"}, {}, true},
      {"hold 6 falls back", false, false, [&] { reed->SingLongStart(6); }, {"SingLongStart2"}, {}, false},
      {"idle", false, false, [&] { reed->Idle(120); }, {"Idle"}, {}, false},
  };
  auto original = reed->animator->runtimeAnimatorController();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    reed->isSwapCharacter = c.mirrored;
    reed->animator->set_runtimeAnimatorController(c.withoutSing2 ? without : original);
    // Black is neither of the expected tints, so the check at the end proves that this very call
    // painted the skeleton.
    reed->skeleton()->color = Color(0, 0, 0, 1);
    // Cleared after the controller is swapped, so only the calls made by the pose are counted.
    reed->animator->ClearCalls();
    LogCapture log;
    c.call();
    EXPECT_EQ(Triggers(), c.triggers);
    std::vector<std::string> lines;
    // rfind with position 0 is a starts-with test; other info lines logged during the call are
    // left out.
    for (const std::string& t : log.Texts(LogLevel::Info))
      if (t.rfind("Call Sing", 0) == 0) lines.push_back(t);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(Tint(), c.missTint ? reed->colorChangeWhenMiss : reed->color->color());
  }
}

TEST_F(SkeletonFormTest, MissTintStaysUntilASingAndAlphaKeepsItsColour) {
  RunFrame();
  reed->MissNote(0);
  reed->SetAlpha(0.5f);
  // Only the alpha changes; the red, green and blue are still those of the miss.
  EXPECT_EQ(Tint(), Color(0.2f, 0.3f, 0.9f, 0.5f));
  EXPECT_FLOAT_EQ(reed->GetAlpha(), 0.5f);
  reed->SingLongEnd(0);  // keeps whatever tint is on
  EXPECT_EQ(Tint(), Color(0.2f, 0.3f, 0.9f, 0.5f));
  reed->Sing(0);
  EXPECT_EQ(Tint(), reed->color->color());

  // While a named animation plays, every pose call must be ignored as a whole: no trigger, no info
  // line and no miss tint.
  reed->isPlayingNamedAnimation = true;
  reed->animator->ClearCalls();
  LogCapture log;
  // Direction 0 has triggers of its own and 5 lies in the fall-back range, so both paths are held
  // back.
  for (int d : {0, 5}) {
    reed->Sing(d);
    reed->MissNote(d);
    reed->SingLongStart(d);
    reed->SingLongEnd(d);
    reed->Idle(100);
  }
  EXPECT_TRUE(Triggers().empty());
  EXPECT_EQ(log.Count(LogLevel::Info), 0u);
  EXPECT_EQ(Tint(), reed->color->color());
}

TEST_F(SkeletonFormTest, PlacesByTheFootAndTheBoxFollowsThePose) {
  RunFrames(2);
  reed->footTranform->localPosition = Vector3(0, -1, 0);
  reed->SetPosition(Vector3(2, 3, 0));
  // SetPosition places the foot, not the root. The foot hangs 1 below the root, so putting it at y
  // 3 lifts the root to 3 + 1 = 4.
  EXPECT_NEAR(reed->transform()->position().y, 4, 1e-5);
  EXPECT_NEAR(reed->GetFootPosition().y, 3, 1e-5);

  // Kept by value, so it still holds the idle box after the pose has moved the real one.
  const Bounds idle = reed->meshDrawer->bounds();
  EXPECT_NEAR(reed->GetCenterPosition().x, idle.center.x, 1e-5);
  EXPECT_NEAR(reed->GetBottomPosition().y, idle.center.y - idle.extents.y, 1e-5);
  // Left and right lie offsetShowCam to each side of the centre, so their distance does not depend
  // on how wide the pose is.
  EXPECT_NEAR(reed->GetRightPosition().x - reed->GetLeftPosition().x, 2 * reed->offsetShowCam, 1e-5);
  reed->Sing(0);  // both arms out to the left
  RunFrames(12);
  EXPECT_EQ(reed->skeletonAnimation->currentAnimation(), "Sing0");
  // The box must grow to the left with the arms, and the centre moves with it, so positions read
  // from the centre change during a pose.
  EXPECT_LT(reed->meshDrawer->bounds().min().x, idle.min().x - 0.2f);
  EXPECT_LT(reed->GetCenterPosition().x, idle.center.x - 0.1f);
  // Back to idle at the pose's end, and the box with it.
  RunFrames(30);
  EXPECT_EQ(reed->skeletonAnimation->currentAnimation(), "idle");
  EXPECT_GT(reed->meshDrawer->bounds().min().x, idle.min().x - 0.05f);

  reed->SetSortingOrder(7);
  EXPECT_EQ(reed->GetSortingOrder(), 7);
  EXPECT_EQ(reed->meshDrawer->sortingOrder, 7);
}

}  // namespace
}  // namespace game
