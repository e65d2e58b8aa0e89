// The preview bench's keys: the mode keys, the arrows' poses in each mode,
// releases that end only a hold, named animations by the special keys (the
// animator when there is no character), and the beat that reaches the
// character it found.
#include "core/stage/Character.h"
#include "core/stage/TestCharacterController.h"

#include <gtest/gtest.h>

#include "core/timing/BPMTick.h"
#include "engine/input/Input.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

using namespace engine;

// Drives a TestCharacterController with injected key events and checks which calls reach a
// character that merely logs them. The fixture creates that recorder first, then one object
// holding the beat source and the bench, and runs a frame so the bench can find it. Tests inject
// keys, run frames and compare the logged strings, where the digit after a pose name is its
// direction. Beats land in the same log, so pose checks filter them out.
class RecordingCharacter : public Character {
 public:
  std::vector<std::string> calls;
  void Sing(int d) override { calls.push_back("Sing" + std::to_string(d)); }
  void SingLongStart(int d) override { calls.push_back("SingLongStart" + std::to_string(d)); }
  void SingLongEnd(int d) override { calls.push_back("SingLongEnd" + std::to_string(d)); }
  void MissNote(int d) override { calls.push_back("MissNote" + std::to_string(d)); }
  void PlayAnimationByName(const std::string& name) override { calls.push_back("Play " + name); }
  void Tick(int32_t) override { calls.push_back("Tick"); }
};

class BenchTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    singer = Create("Singer")->AddComponent<RecordingCharacter>();
    GameObject* benchObject = Create("Bench");
    ticker = benchObject->AddComponent<BPMTick>();
    ticker->bpm = 60;
    bench = benchObject->AddComponent<TestCharacterController>();
    // The bench looks up the singer during this frame; calls logged meanwhile are dropped so each
    // test starts with an empty log.
    RunFrame();
    singer->calls.clear();
  }
  // Presses and releases keys, one step a frame: "+X" down, "-X" up.
  std::vector<std::string> Keys(std::initializer_list<std::pair<char, KeyCode>> steps) {
    // A frame runs after each event, so a press and its release never fall in the same frame.
    for (auto [sign, key] : steps) {
      Input::Inject(sign == '+' ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
      RunFrame();
    }
    std::vector<std::string> out;
    for (const auto& c : singer->calls)
      if (c != "Tick") out.push_back(c);
    singer->calls.clear();
    return out;
  }
  RecordingCharacter* singer = nullptr;
  BPMTick* ticker = nullptr;
  TestCharacterController* bench = nullptr;
};

TEST_F(BenchTest, ArrowsPlayTheModesPosesAndReleasesEndOnlyHolds) {
  EXPECT_EQ(bench->character.get(), singer);
  using K = KeyCode;
  struct Case {
    const char* label;
    std::initializer_list<std::pair<char, KeyCode>> keys;
    std::vector<std::string> calls;
  } cases[] = {
      {"hold left", {{'+', K::LeftArrow}, {'-', K::LeftArrow}}, {"SingLongStart0", "SingLongEnd0"}},
      {"tap up", {{'+', K::Alpha1}, {'+', K::UpArrow}, {'-', K::UpArrow}}, {"Sing2"}},
      {"miss right", {{'+', K::Alpha2}, {'+', K::RightArrow}, {'-', K::RightArrow}}, {"MissNote3"}},
      {"hold down", {{'+', K::Alpha0}, {'+', K::DownArrow}, {'-', K::DownArrow}}, {"SingLongStart1", "SingLongEnd1"}},
      // A hold released after a switch ends without its end pose.
      {"switch mid-hold", {{'+', K::LeftArrow}, {'+', K::Alpha1}, {'-', K::LeftArrow}}, {"SingLongStart0"}},
      {"space", {{'+', K::Space}}, {"Play jump"}},
  };
  // The cases share one bench and their order matters: the mode outlives a case, so "switch
  // mid-hold" needs the Alpha0 pressed in "hold down" to start as a hold.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Keys(c.keys), c.calls);
    // Some cases leave keys down, such as Alpha1 in "tap up"; they must be up again before a later
    // case presses them.
    Input::Reset();
  }
}

TEST_F(BenchTest, SeveralKeysInOneFrameGoInOrderAndTheLastModeKeyWins) {
  Input::Inject(InputEvent::KeyDown(KeyCode::Alpha1));
  Input::Inject(InputEvent::KeyDown(KeyCode::Alpha2));
  // Right is injected before left, yet pose 0 is expected before pose 3: the bench's own key order
  // counts, not the order of events. Both come out as misses, so mode keys act before the arrows
  // of the same frame.
  Input::Inject(InputEvent::KeyDown(KeyCode::RightArrow));
  Input::Inject(InputEvent::KeyDown(KeyCode::LeftArrow));
  RunFrame();
  EXPECT_TRUE(bench->missMode);
  EXPECT_FALSE(bench->tapMode);
  std::vector<std::string> poses;
  for (const auto& c : singer->calls)
    if (c != "Tick") poses.push_back(c);
  EXPECT_EQ(poses, (std::vector<std::string>{"MissNote0", "MissNote3"}));
}

TEST_F(BenchTest, TheBeatReachesTheCharacterAndNamedAnimationsFallBackToTheAnimator) {
  // At 60 beats a minute, 3.05 seconds span three beats with a little slack.
  RunSeconds(3.05);
  EXPECT_GE(std::count(singer->calls.begin(), singer->calls.end(), "Tick"), 3);

  GameObject* bare = Create("Bare");
  auto* animator = bare->AddComponent<Animator>();
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("idle", std::make_shared<AnimationClip>("idle", 1.0f));
  controller->AddState("wave", std::make_shared<AnimationClip>("wave", 1.0f));
  animator->set_runtimeAnimatorController(controller);
  auto* lone = bare->AddComponent<TestCharacterController>();
  lone->character = nullptr;
  lone->animator = animator;
  // Names and keys pair by index; "unused" has no key, so the lists may differ in length.
  lone->specialAnims = {"wave", "unused"};
  lone->specialKeys = {KeyCode::W};
  RunFrame();
  lone->character = nullptr;  // no character: the animator plays the state
  Input::Inject(InputEvent::KeyDown(KeyCode::W));
  RunFrames(2);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "wave");
}

}  // namespace
}  // namespace game
