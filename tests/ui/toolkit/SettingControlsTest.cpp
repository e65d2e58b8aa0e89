// The check box, the option stepper, the one-time badge and the key trigger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/image/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/objects/Instantiate.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/EventSystem.h"
#include "ui/toolkit/ButtonTrigger.h"
#include "ui/toolkit/CheckBoxAnimation.h"
#include "ui/toolkit/CustomSelectOptionUI.h"
#include "ui/toolkit/OneTimeClick.h"

namespace game {
using namespace engine;
namespace {

using Sprites = std::vector<std::shared_ptr<Sprite>>;

Sprites Frames(int n) {
  auto texture = std::make_shared<Texture2D>(4, 4);
  Sprites list;
  // The sprites share one texture but are separate objects, because Frame tells them apart by
  // pointer.
  for (int i = 0; i < n; ++i) list.push_back(Sprite::Create(texture, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f)));
  return list;
}

class SettingControlsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BuildScene("Controls", [] {});
  }

  CheckBoxAnimation* MakeBox() {
    GameObject* go = GameObject::CreateUI("Box");
    auto* box = go->AddComponent<CheckBoxAnimation>();
    for (const char* name : {"on", "off"}) {
      GameObject* a = GameObject::CreateUI(name, go->transform());
      auto* frames = a->AddComponent<ImageAnimate>();
      frames->uiImage = a->AddComponent<Image>();
      frames->spriteList = Frames(4);
      // Four frames of 0.05 seconds last about 0.2 seconds, so the 0.5 seconds run later is enough
      // to reach the end. Looping is off so that the last frame stays.
      frames->timeChange = 0.05f;
      frames->isLoop = false;
      frames->autoPlay = false;
      (std::string(name) == "on" ? box->enable : box->disable) = frames;
    }
    RunFrame();
    return box;
  }
  static bool Shown(ImageAnimate* a) { return a->gameObject()->activeSelf(); }
  // The frame the animation's picture shows; -1 for none of its own.
  static int Frame(ImageAnimate* a) {
    for (size_t i = 0; i < a->spriteList.size(); ++i)
      if (a->uiImage->sprite == a->spriteList[i]) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(SettingControlsTest, CheckBoxRestsOrAnimatesByTimeScale) {
  CheckBoxAnimation* box = MakeBox();
  // The off state also rests on the last of its four frames, index 3.
  box->Init(false);
  EXPECT_EQ(Frame(box->disable.get()), 3);
  box->Init(true);
  EXPECT_TRUE(Shown(box->enable.get()));
  EXPECT_FALSE(Shown(box->disable.get()));
  EXPECT_EQ(Frame(box->enable.get()), 3) << "on rests on its last frame";
  EXPECT_EQ(Frame(box->disable.get()), 0);

  // The side being left is hidden and put back to frame 0, so that it can play from the start next
  // time.
  box->Toggle();  // time runs: the off animation plays from its first frame
  EXPECT_FALSE(box->isEnable);
  EXPECT_TRUE(Shown(box->disable.get()));
  EXPECT_FALSE(Shown(box->enable.get()));
  EXPECT_TRUE(box->disable->isPlaying);
  EXPECT_EQ(Frame(box->disable.get()), 0);
  EXPECT_EQ(Frame(box->enable.get()), 0);
  RunSeconds(0.5);
  EXPECT_EQ(Frame(box->disable.get()), 3) << "and stops on its last";
  EXPECT_FALSE(box->disable->isPlaying);

  // With time stopped an animation could not advance, so toggling has to show the final frame
  // without playing.
  SetTimeScale(0);
  box->Toggle();  // paused: straight to the resting picture
  EXPECT_TRUE(Shown(box->enable.get()));
  EXPECT_FALSE(box->enable->isPlaying);
  EXPECT_EQ(Frame(box->enable.get()), 3);
  EXPECT_EQ(Frame(box->disable.get()), 0);
}

TEST_F(SettingControlsTest, OptionStepperTable) {
  struct Case {
    int options;
    bool wrap;
    std::vector<char> steps;  // '>' next, '<' previous
    int index;
    std::vector<int> told;  // next values, and previous values negated, in order
    bool nextShown, previousShown;
  };
  // Arrows start shown; wrapping lists never touch them.
  const Case cases[] = {
      {3, false, {}, 0, {}, true, false},
      {3, false, {'>', '>'}, 2, {1, 2}, false, true},
      {3, false, {'>', '>', '>'}, 2, {1, 2}, false, true},
      {3, false, {'<'}, 0, {}, true, false},
      {3, true, {'<'}, 2, {-2}, true, true},
      {3, true, {'>', '>', '>'}, 0, {1, 2, 0}, true, true},
      {1, false, {'>', '<'}, 0, {}, false, false},
      {1, true, {'>'}, 0, {0}, true, true},
      {0, false, {'>', '<'}, -1, {}, true, true},
      {0, true, {'>', '<'}, -1, {0, 1}, true, true},
  };
  int n = 0;
  for (const Case& k : cases) {
    const std::string label = std::to_string(k.options) + (k.wrap ? " wrap " : " stop ") + std::to_string(n++);
    GameObject* row = GameObject::CreateUI("Row" + label);
    auto* s = row->AddComponent<CustomSelectOptionUI>();
    s->isCircleLoop = k.wrap;
    for (int i = 0; i < k.options; ++i) s->optionObjs.emplace_back(GameObject::CreateUI("opt", row->transform()));
    s->btnNext = GameObject::CreateUI("next", row->transform())->AddComponent<Button>();
    s->btnPrevious = GameObject::CreateUI("prev", row->transform())->AddComponent<Button>();
    std::vector<int> told;
    s->onNextAction = [&told](int i) { told.push_back(i); };
    // The sign keeps both directions in one ordered log. Zero has none, so a previous step landing
    // on 0 would look like a next step.
    s->onPreviousAction = [&told](int i) { told.push_back(-i); };
    // The first frame starts the stepper, which connects its buttons and sets the arrows that the
    // steps below rely on.
    RunFrame();
    for (char step : k.steps) {
      Button* b = step == '>' ? s->btnNext.get() : s->btnPrevious.get();
      // A hidden arrow cannot be pressed; call its step as a bound action would.
      if (b->gameObject()->activeInHierarchy()) EventSystem::PointerClick(b->gameObject());
      else if (step == '>') s->OnNext();
      else s->OnPrevious();
    }
    EXPECT_EQ(s->GetCurrentSelection(), k.index) << label;
    EXPECT_EQ(told, k.told) << label;
    EXPECT_EQ(s->btnNext->gameObject()->activeSelf(), k.nextShown) << label;
    EXPECT_EQ(s->btnPrevious->gameObject()->activeSelf(), k.previousShown) << label;
    // Exactly the current option is shown; at index -1 there is none to show.
    for (int i = 0; i < k.options; ++i)
      EXPECT_EQ(s->optionObjs[static_cast<size_t>(i)]->activeSelf(), i == k.index) << label << " option " << i;
  }
}

TEST_F(SettingControlsTest, SetCurrentSelectionIgnoresOutOfRangeAndSelectionButtonStepsForward) {
  GameObject* row = GameObject::CreateUI("Row");
  auto* s = row->AddComponent<CustomSelectOptionUI>();
  for (int i = 0; i < 3; ++i) s->optionObjs.emplace_back(GameObject::CreateUI("opt", row->transform()));
  s->btnNext = GameObject::CreateUI("next", row->transform())->AddComponent<Button>();
  s->btnPrevious = GameObject::CreateUI("prev", row->transform())->AddComponent<Button>();
  s->btnSelection = GameObject::CreateUI("select", row->transform())->AddComponent<Button>();
  int calls = 0;
  s->onNextAction = [&calls](int) { ++calls; };
  RunFrame();
  // Just below the range, just above it and far beyond it: each leaves the selection at 0.
  for (int bad : {-1, 3, 7}) {
    s->SetCurrentSelection(bad);
    EXPECT_EQ(s->GetCurrentSelection(), 0) << bad;
  }
  // Switched on by hand to reveal a redraw, which would hide it again because option 0 is the
  // current one.
  s->optionObjs[1]->SetActive(true);
  s->SetCurrentSelection(0);
  EXPECT_TRUE(s->optionObjs[1]->activeSelf()) << "the current index does not redraw";
  // Jumping to the last option updates the arrows as stepping does, so next disappears.
  s->SetCurrentSelection(2);
  EXPECT_EQ(calls, 0) << "setting tells no callback";
  EXPECT_FALSE(s->btnNext->gameObject()->activeSelf());
  s->SetCurrentSelection(0);
  // The selection button takes the same path as next: from 0 to 1, telling onNextAction once.
  EventSystem::PointerClick(s->btnSelection->gameObject());
  EXPECT_EQ(s->GetCurrentSelection(), 1);
  EXPECT_EQ(calls, 1);
}

TEST_F(SettingControlsTest, OneTimeClickStaysHiddenAcrossARestartOnTheSettingsFile) {
  const std::string file = dataDir() + "/prefs.sqlite";
  ASSERT_TRUE(Settings::Open(file));
  // Each call plays one start of the game: it loads a fresh scene with a new badge and runs the
  // frame in which the badge reads its setting.
  auto run = [](const char* scene) {
    SceneManager::Register(scene, [] { GameObject::CreateUI("NewBadge")->AddComponent<OneTimeClick>(); });
    SceneManager::LoadSceneNow(scene);
    RunFrame();
    // The argument includes inactive objects; without it a badge that hid itself would not be
    // found.
    return Object::FindObjectOfType<OneTimeClick>(true);
  };
  OneTimeClick* badge = run("First");
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->gameObject()->activeSelf());
  EXPECT_EQ(badge->key, "NewBadge") << "an empty key is the object's name";
  badge->Click();
  EXPECT_FALSE(badge->gameObject()->activeSelf());
  Settings::Close();  // the game ends

  ASSERT_TRUE(Settings::Open(file));
  // The click stored 0 under the badge's name. The fallback 1 would come back if nothing had
  // reached the file.
  EXPECT_EQ(Settings::GetInt("NewBadge", 1), 0);
  badge = run("Second");
  ASSERT_NE(badge, nullptr);
  EXPECT_FALSE(badge->gameObject()->activeSelf());
  // Resetting changes only the stored state; the visible badge follows when the third scene
  // starts.
  badge->ResetClick();
  EXPECT_FALSE(badge->gameObject()->activeSelf()) << "not before the next start";
  badge = run("Third");
  EXPECT_TRUE(badge->gameObject()->activeSelf());
  Settings::Close();
}

class CountingTrigger : public DoTrigger {
 public:
  std::vector<std::string>* log = nullptr;
  // Logging the object's name records the order of the triggers as well as their number.
  void Trigger() override { log->push_back(gameObject()->name); }
};

TEST_F(SettingControlsTest, ButtonTriggerFiresItsTriggersInOrderOncePerKeyPress) {
  std::vector<std::string> fired;
  GameObject* go = Create("Keys");
  auto* keys = go->AddComponent<ButtonTrigger>();
  for (const char* name : {"first", "second"}) {
    auto* t = Create(name)->AddComponent<CountingTrigger>();
    t->log = &fired;
    // The list order is the firing order that the log is compared with below.
    keys->listTrigger.emplace_back(t);
  }
  auto* idle = Create("Idle")->AddComponent<ButtonTrigger>();  // no triggers: the key does nothing
  (void)idle;
  RunFrame();
  // No key was assigned, so the component listens to its default, A, and B must leave it silent.
  Input::Inject(InputEvent::KeyDown(KeyCode::B));
  RunFrames(3);
  EXPECT_TRUE(fired.empty()) << "another key";
  Input::Inject(InputEvent::KeyDown(KeyCode::A));
  // Five frames with the key down still count as one press, so each trigger is logged once.
  RunFrames(5);  // held down
  EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"}));
  // The key has to go up before another press can count. Two presses with two triggers each make
  // the four entries checked below.
  Input::Inject(InputEvent::KeyUp(KeyCode::A));
  RunFrame();
  Input::Inject(InputEvent::KeyDown(KeyCode::A));
  RunFrame();
  EXPECT_EQ(fired.size(), 4u);
}

}  // namespace
}  // namespace game
