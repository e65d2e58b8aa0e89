/*
 * Clicks ButtonController buttons and checks what follows: the sound, the haptic tap, the opened
 * address and the action, at once or after a blink. Fakes installed in SetUp record haptics and
 * opened addresses and supply remote values, while a Counter on each button notes the game time of
 * its actions. A button needs one frame after it is made before a press reaches it, so the tests
 * run a frame first. Blinking buttons share one lock, GameStatic::IsButtonBlinking, and much of
 * the file is about who holds it and when it comes free.
 */
#include "ui/toolkit/ButtonController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/audio/AudioManager2.h"
#include "base/config/GameConfig.h"
#include "core/play/level/GameStatic.h"
#include "core/taps/OnTapSprite.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "platform/PlatformServices.h"
#include "tests/ui/audio/AudioTestClips.h"
#include "ui/toolkit/DelayedCall.h"
#include "ui/toolkit/KitScene.h"

namespace game {
namespace {

// Stands in for the game code behind a button. It is a component because the persistent listener
// is bound to an object and a named method.
class Counter : public CopyableComponent<Counter, Behaviour> {
 public:
  std::string TypeName() const override { return "Counter"; }
  std::vector<double> at;  // game time of each action
  void Act() { at.push_back(Time::time()); }
};

class ButtonControllerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Long enough that no click has ended when the sounds are counted.
    testing::PackAudio(dataDir() + "/assets", {{"clickText", 5.0}});
    // For each fake the raw pointer is taken before the move, as the unique_ptr is empty
    // afterwards. PlatformServices owns the fakes; the fixture only looks at them.
    auto h = std::make_unique<platform::FakeHapticsService>();
    haptics = h.get();
    platform::PlatformServices::Install(std::move(h));
    auto k = std::make_unique<platform::FakeNativeKit>();
    kit = k.get();
    platform::PlatformServices::Install(std::move(k));
    auto r = std::make_unique<platform::FakeRemoteConfigService>();
    remote = r.get();
    platform::PlatformServices::Install(std::move(r));
    // The lock is static and outlives a test. Left true by an earlier one, it would swallow the
    // first blinking click here; TearDown clears it again for whoever runs next.
    GameStatic::IsButtonBlinking = false;
    BuildScene("Buttons", [] {});
  }
  void TearDown() override {
    GameStatic::IsButtonBlinking = false;
    EngineTest::TearDown();
  }

  // A button with three children, the last one hidden, whose actions count.
  ButtonController* MakeButton(const std::string& name, bool blinking) {
    GameObject* go = GameObject::CreateUI(name);
    go->AddComponent<Button>();
    for (int i = 0; i < 3; ++i) GameObject::CreateUI(name + "-child" + std::to_string(i), go->transform());
    // Hidden before any click, so a test can tell whether the blink restores what was shown or
    // simply shows every child.
    go->transform()->GetChild(2)->gameObject()->SetActive(false);
    auto* c = go->AddComponent<ButtonController>();
    c->isBlinking = blinking;
    auto* counter = go->AddComponent<Counter>();
    c->onClickEvent.AddPersistentListener(counter, &Counter::Act, "Act");
    return c;
  }
  static Counter& Actions(ButtonController* c) { return *c->GetComponent<Counter>(); }
  static bool ChildShown(ButtonController* c, int i) { return c->transform()->GetChild(i)->gameObject()->activeSelf(); }
  // Adds up the one-shots on all effect sources, as a sound may play on any of them; empty slots
  // are skipped.
  static size_t SoundsPlayed() {
    size_t n = 0;
    for (auto& s : AudioManager2::Instance()->audioSourcesSFX)
      if (s) n += s->oneShotCount();
    return n;
  }
  // A player's press through the event system.
  static void Press(ButtonController* c) { EventSystem::PointerClick(c->gameObject()); }

  platform::FakeHapticsService* haptics = nullptr;
  platform::FakeNativeKit* kit = nullptr;
  platform::FakeRemoteConfigService* remote = nullptr;
};

TEST_F(ButtonControllerTest, DefaultClickPlaysTheClickSoundAndActsAtOnceWithoutHapticOrLink) {
  ButtonController* c = MakeButton("Plain", false);
  RunFrame();  // Start hooks the click
  Press(c);
  EXPECT_EQ(SoundsPlayed(), 1u);
  ASSERT_EQ(Actions(c).at.size(), 1u);
  EXPECT_TRUE(haptics->calls.empty());
  EXPECT_TRUE(kit->openedUrls.empty());
  // A press before Start reaches nothing: the click is hooked on start.
  ButtonController* late = MakeButton("Late", false);
  // No frame has run since this button was made, so its Start has not hooked the click yet.
  Press(late);
  EXPECT_TRUE(Actions(late).at.empty());
}

TEST_F(ButtonControllerTest, DefaultBlinkTogglesFiveTimesAndActsAfterThreeQuartersOfASecond) {
  // Steps of 0.01 s keep each change within the 0.015 s tolerance used below.
  SetFrameStep(0.01);
  ButtonController* c = MakeButton("Blinker", true);
  RunFrame();
  const double start = Time::time();
  Press(c);
  EXPECT_TRUE(GameStatic::IsButtonBlinking);
  // Children 0 and 1 follow the blink; child 2 was hidden and stays so.
  std::vector<std::pair<double, bool>> changes;
  bool shown = ChildShown(c, 0);
  EXPECT_FALSE(shown) << "the first step hides at once";
  changes.emplace_back(0, shown);
  // Notes each flip of child 0 with its time since the press and stops at the action. The hide at
  // 0 was noted by hand above, as it happens within the press itself.
  RunUntil([&] {
    if (ChildShown(c, 0) != shown) {
      shown = ChildShown(c, 0);
      changes.emplace_back(Time::time() - start, shown);
    }
    EXPECT_FALSE(ChildShown(c, 2));
    return !Actions(c).at.empty();
  });
  ASSERT_EQ(changes.size(), 6u) << "five blink steps, then the children come back with the action";
  // Even steps hide and odd ones show: hidden at 0, shown at 0.1, hidden at 0.2, shown at 0.3,
  // hidden at 0.4.
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(changes[static_cast<size_t>(i)].first, 0.1 * i, 0.015) << i;
    EXPECT_EQ(changes[static_cast<size_t>(i)].second, i % 2 == 1) << i;
  }
  // Five steps of 0.1 s and a pause of 0.25 s make the 0.75 s.
  EXPECT_NEAR(changes[5].first, 0.75, 0.015);
  EXPECT_TRUE(changes[5].second);
  EXPECT_NEAR(Actions(c).at[0] - start, 0.75, 0.015);
  EXPECT_TRUE(ChildShown(c, 1));
  EXPECT_FALSE(ChildShown(c, 2));
  EXPECT_FALSE(GameStatic::IsButtonBlinking);
  EXPECT_EQ(c->blinkTransform.get(), c->transform()) << "an unset blink object becomes the button's own";
}

TEST_F(ButtonControllerTest, ASecondBlinkingClickIsSwallowedButPlainButtonsStillAct) {
  ButtonController* first = MakeButton("First", true);
  ButtonController* second = MakeButton("Second", true);
  ButtonController* plain = MakeButton("Plain", false);
  first->isVibrate = second->isVibrate = true;
  RunFrame();
  Press(first);
  // Well inside the 0.75 s blink, so the next two presses meet a held lock.
  RunSeconds(0.2);
  Press(second);
  Press(first);
  Press(plain);
  // Four presses, four sounds; only three taps, since `plain` does not vibrate.
  EXPECT_EQ(SoundsPlayed(), 4u) << "every click sounds";
  EXPECT_EQ(haptics->calls.size(), 3u) << "and taps, swallowed or not";
  EXPECT_EQ(Actions(plain).at.size(), 1u);
  RunSeconds(1);
  // One action from two presses: the second click on the blinking button neither queues another
  // nor starts the blink over.
  EXPECT_EQ(Actions(first).at.size(), 1u);
  EXPECT_TRUE(Actions(second).at.empty());
  Press(second);
  RunSeconds(1);
  EXPECT_EQ(Actions(second).at.size(), 1u) << "the lock is free once the blink ended";
}

TEST_F(ButtonControllerTest, TheBlinkLockIsFreedHoweverTheBlinkEnds) {
  SetFrameStep(0.01);
  {  // The children die during the blink: it ends as ever.
    ButtonController* c = MakeButton("Dying", true);
    RunFrame();
    Press(c);
    // The loop counts on Destroy leaving the child list as it is until later. Were children
    // removed at once, the indexes would shift and GetChild(2) would miss.
    for (int i = 0; i < 3; ++i) Object::Destroy(c->transform()->GetChild(i)->gameObject());
    RunSeconds(1);
    EXPECT_FALSE(GameStatic::IsButtonBlinking);
    EXPECT_EQ(Actions(c).at.size(), 1u);
  }
  {  // The button itself dies: no action, and the lock comes free.
    ButtonController* c = MakeButton("Gone", true);
    RunFrame();
    Press(c);
    // The Counter dies with the button, so only the lock can be checked afterwards.
    Object::Destroy(c->gameObject());
    RunSeconds(1);
    EXPECT_FALSE(GameStatic::IsButtonBlinking);
  }
  {  // The host stops before the last step.
    ButtonController* c = MakeButton("Stopped", true);
    RunFrame();
    Press(c);
    RunSeconds(0.2);
    // No frame runs between the stop and the check: the lock must come free as the coroutine is
    // stopped, not on a later step.
    DelayedCall::Instance()->StopAllCoroutines();
    EXPECT_FALSE(GameStatic::IsButtonBlinking);
    EXPECT_TRUE(Actions(c).at.empty());
  }
  {  // No blink steps at all: the action follows after the pause alone.
    ButtonController* c = MakeButton("NoSteps", true);
    // Without steps the children are never hidden, and what remains of the 0.75 s is the closing
    // pause of 0.25 s.
    c->totalTimeBlink = 0;
    RunFrame();
    const double start = Time::time();
    Press(c);
    EXPECT_TRUE(ChildShown(c, 0));
    RunUntil([&] { return !Actions(c).at.empty(); });
    EXPECT_NEAR(Actions(c).at[0] - start, 0.25, 0.015);
  }
  {  // Paused game time holds the blink and the lock.
    ButtonController* c = MakeButton("Paused", true);
    RunFrame();
    Press(c);
    SetTimeScale(0);
    // At 0.01 s a frame this is 1.2 s of frames, longer than a whole blink, so a blink that
    // ignored the time scale would have ended and freed the lock.
    RunFrames(120);
    EXPECT_TRUE(GameStatic::IsButtonBlinking);
    SetTimeScale(1);
    RunSeconds(1);
    EXPECT_EQ(Actions(c).at.size(), 1u);
  }
}

TEST_F(ButtonControllerTest, HapticFollowsThePlayersVibrationSetting) {
  struct Case {
    const char* name;
    bool isVibrate;
    int stored;  // -1: nothing stored
    size_t taps;
  };
  // A missing setting counts as on: "absent" taps once, while a stored 0 keeps the button quiet
  // even though it asks to vibrate.
  const Case cases[] = {
      {"off", false, -1, 0}, {"absent", true, -1, 1}, {"stored 0", true, 0, 0}, {"stored 1", true, 1, 1}};
  for (const Case& k : cases) {
    haptics->calls.clear();
    // Clears the value of the row before; a row with -1 then really has nothing stored.
    Settings::DeleteKey("isVibration");
    if (k.stored >= 0) Settings::SetInt("isVibration", k.stored);
    ButtonController* c = MakeButton(k.name, false);
    c->isVibrate = k.isVibrate;
    RunFrame();
    Press(c);
    EXPECT_EQ(haptics->calls.size(), k.taps) << k.name;
    if (k.taps) {
      EXPECT_EQ(haptics->calls[0], "LightImpact") << k.name;
    }
  }
}

TEST_F(ButtonControllerTest, AddressComesFromConfigurationThenRemoteAndOnlySafeSchemesOpen) {
  ButtonController* c = MakeButton("Link", false);
  RunFrame();
  // Both are names to look up, not addresses: the first a GameConfig field, the second a remote
  // key. The remote service is not ready yet, so the field's address is opened.
  c->gameConfigNameUrl = "DISCORD_URL";
  c->remoteConfigNameUrl = "kit_link";
  Press(c);
  ASSERT_EQ(kit->openedUrls.size(), 1u);
  EXPECT_EQ(kit->openedUrls[0], GameConfig::DISCORD_URL) << "no remote value: the configuration's address";

  // Once the service is ready and has the key, its value wins over the configuration, which is
  // still set.
  remote->ready = true;
  remote->values["kit_link"] = "https://moonvault.example/kit";
  Press(c);
  ASSERT_EQ(kit->openedUrls.size(), 2u);
  EXPECT_EQ(kit->openedUrls[1], "https://moonvault.example/kit");

  // With no such field the remote value is the only source left.
  c->gameConfigNameUrl = "NO_SUCH_FIELD";
  remote->values["kit_link"] = "file:///etc/passwd";
  Press(c);
  // `url` holds the address that was looked up even when it is not opened, so the refusal shows
  // only in the unchanged count of two.
  EXPECT_EQ(c->url, "file:///etc/passwd");
  EXPECT_EQ(kit->openedUrls.size(), 2u) << "a file address is never opened";
  EXPECT_EQ(Actions(c).at.size(), 3u) << "the action still runs";

  remote->values["kit_link"] = "market://details?id=rhythmbattle";
  Press(c);
  ASSERT_EQ(kit->openedUrls.size(), 3u);
  EXPECT_EQ(kit->openedUrls[2], "market://details?id=rhythmbattle");
}

TEST_F(ButtonControllerTest, ATapSpriteClicksOncePerTap) {
  GameObject* go = Create("Sprite");
  // There is no Button on this object; the controller gets its clicks from the tap sprite beside
  // it.
  auto* tap = go->AddComponent<OnTapSprite>();
  auto* c = go->AddComponent<ButtonController>();
  auto* counter = go->AddComponent<Counter>();
  c->onClickEvent.AddPersistentListener(counter, &Counter::Act, "Act");
  RunFrame();
  // Down, up, down gives two actions, so the click belongs to the finger going down and the
  // release adds none.
  tap->HandleTapDown();
  tap->HandleTapUp();
  tap->HandleTapDown();
  EXPECT_EQ(counter->at.size(), 2u);
}

TEST_F(ButtonControllerTest, TheKitScreenActsOnAClickThroughTheEventSystem) {
  // Registered first, so that the load by name below finds the scene.
  KitScene::Register();
  SceneManager::LoadSceneNow(KitScene::kSceneName);
  RunFrame();
  GameObject* button = GameObject::Find("btnClick");
  ASSERT_NE(button, nullptr);
  EventSystem::PointerClick(button);
  // Read straight after the click with no frame between, so the label must change within the click
  // itself.
  EXPECT_EQ(GameObject::Find("clickCount")->GetComponent<engine::Text>()->text, "clicks: 1");
  EXPECT_EQ(SoundsPlayed(), 1u);
  EXPECT_EQ(haptics->calls, std::vector<std::string>{"LightImpact"});
}

}  // namespace
}  // namespace game
