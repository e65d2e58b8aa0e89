/*
 * Drives the components that show or hide game objects, using a fake remote configuration service
 * whose text values the cases edit directly. A controller first reads its switch, falling back to
 * DEFAULT, and asks its extra conditions in list order only while that switch is on. The condition
 * components are also asked on their own about stored settings, game modes and orientation.
 * ObjectEnableManager applies such conditions to a list of objects, at once or after a delay.
 * Fields are filled between creating a component and the frame or activation that makes it decide.
 */
#include "ui/toolkit/ObjectEnable.h"

#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "core/play/config/ObjectEnableByMultiGameConfig.h"
#include "core/play/level/LevelController.h"
#include "core/play/session/PlaySession.h"
#include "engine/objects/Dependencies.h"
#include "engine/testing/EngineTest.h"
#include "online/remote/RemoteConfig.h"
#include "platform/PlatformServices.h"

namespace game {
namespace {

// Counts how often it is asked; answers what the test sets.
class CountingCondition : public BaseObjectEnableCondition {
 public:
  bool answer = true;
  // Mutable because IsEnabled is const and still has to count its calls.
  mutable int asked = 0;
  bool IsEnabled() const override {
    ++asked;
    return answer;
  }
};

class ObjectEnableTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto fake = std::make_unique<platform::FakeRemoteConfigService>();
    // The raw pointer is taken before the move: Install receives the ownership, while the tests go
    // on editing the values and the ready flag through it.
    remote = fake.get();
    platform::PlatformServices::Install(std::move(fake));
    // Remote values count from the first frame on. The test of a later load turns this off again
    // to begin with only a stored value.
    remote->ready = true;
  }
  // A controller on an active object, started by one frame.
  template <class C>
  C* Controller(RemoteFeature feature, int fallback = 1) {
    GameObject* go = Create("Switched");
    auto* c = go->AddComponent<C>();
    // The component already exists here but decides only in the next frame, so callers can still
    // set further fields, such as conditions or defaultVariableName, before they call RunFrame.
    c->name = feature;
    c->DEFAULT = fallback;
    return c;
  }
  platform::FakeRemoteConfigService* remote = nullptr;
};

TEST_F(ObjectEnableTest, RemoteSwitchDecidesWithTheFallbackForMissingOrLetters) {
  struct Case {
    const char* remoteText;  // nullptr: no remote value
    bool shown;
  };
  // With DEFAULT at 1, a number above zero shows the object, while zero and negative numbers hide
  // it. Letters, empty text and a missing value are no numbers, so DEFAULT decides and shows it.
  const Case cases[] = {{nullptr, true}, {"0", false}, {"-3", false}, {"2", true}, {"abc", true}, {"", true}};
  for (const auto& c : cases) {
    remote->values.clear();
    if (c.remoteText) remote->values["ONOTEUP"] = c.remoteText;
    auto* ctl = Controller<ObjectEnableController>(RemoteFeature::NOTE_UP_MODE);
    RunFrame();
    EXPECT_EQ(ctl->gameObject()->activeSelf(), c.shown) << (c.remoteText ? c.remoteText : "(none)");
    // The controller is removed before the next round, so each case looks at one that started with
    // that case's value.
    Object::DestroyImmediate(ctl->gameObject());
  }
  // The switch of the two-drummer mode is read under its remote key.
  remote->values = {{"OTWOFK", "0"}, {"OTWODR", "1"}};
  // The two keys hold opposite values, so a hidden object proves that "OTWOFK" was read; "OTWODR"
  // with its 1 would have shown it.
  auto* two = Controller<ObjectEnableController>(RemoteFeature::TWO_DRUMMEL_MODE);
  RunFrame();
  EXPECT_FALSE(two->gameObject()->activeSelf());
}

TEST_F(ObjectEnableTest, GroupAcceptsOnlyItsValues) {
  struct Case {
    const char* remoteText;
    bool shown;
  };
  // The value must be one of those listed, not merely above zero: 1 would show a plain controller
  // but hides this one. Without a remote value the fallback 1 is looked up in {2, 3} the same way
  // and also hides it.
  for (const Case& c : {Case{"3", true}, Case{"2", true}, Case{"1", false}, Case{nullptr, false}}) {
    remote->values.clear();
    if (c.remoteText) remote->values["OCHALLEGE"] = c.remoteText;
    auto* ctl = Controller<GroupObjectEnableController>(RemoteFeature::CHALLENGE_MODE);
    ctl->objectEnableConfigValues = {2, 3};
    RunFrame();
    EXPECT_EQ(ctl->gameObject()->activeSelf(), c.shown) << (c.remoteText ? c.remoteText : "(none)");
    Object::DestroyImmediate(ctl->gameObject());
  }
}

TEST_F(ObjectEnableTest, ConditionsAreAskedInOrderAndStopAtTheFirstFalse) {
  GameObject* host = Create("Conditions");
  auto* no = host->AddComponent<CountingCondition>();
  auto* after = host->AddComponent<CountingCondition>();
  no->answer = false;
  // No remote value is set for this feature yet, so the fallback 1 keeps the switch on and the
  // conditions get their turn.
  auto* ctl = Controller<ObjectEnableController>(RemoteFeature::DEFAULT);
  ctl->othersObjectEnableCondition = {Ref<BaseObjectEnableCondition>(no), Ref<BaseObjectEnableCondition>(after)};
  RunFrame();
  EXPECT_FALSE(ctl->gameObject()->activeSelf());
  EXPECT_EQ(no->asked, 1);
  EXPECT_EQ(after->asked, 0);
  // A switch that is off asks no condition at all.
  remote->values["ODEFAULT"] = "0";
  // With the condition now willing, only the switch can cause the false below, and the unchanged
  // count shows that it was not asked again.
  no->answer = true;
  EXPECT_FALSE(ctl->IsObjectEnabled());
  EXPECT_EQ(no->asked, 1);
}

TEST_F(ObjectEnableTest, ALaterConfigurationLoadShowsAHiddenObjectAndDestructionUnsubscribes) {
  // The last run stored 0; this run's service, once ready, says 1.
  Settings::SetString("RemoteConfig/OFPLMODE", "0");
  remote->ready = false;
  remote->values["OFPLMODE"] = "1";
  // The instance is made while the service is not ready, so the controller's first frame finds the
  // stored 0 and hides the object.
  RemoteConfig::EnsureInstance();
  auto* ctl = Controller<ObjectEnableController>(RemoteFeature::FREE_PLAY_LANDSCAPE_MODE);
  RunFrame();
  GameObject* go = ctl->gameObject();
  ASSERT_FALSE(go->activeSelf());
  // The controller now sits on an inactive object, so it has to learn of the new value through its
  // subscription to the load event, not through per-frame updates.
  remote->Complete(true);
  RunFrame();
  EXPECT_TRUE(go->activeSelf());
  // Comparing with the count just before destruction keeps the check independent of any other
  // subscribers.
  const int listeners = RemoteConfig::OnRemoteConfigLoad().Count();
  Object::DestroyImmediate(go);
  EXPECT_EQ(RemoteConfig::OnRemoteConfigLoad().Count(), listeners - 1);
  RemoteConfig::OnRemoteConfigLoad().Invoke();  // nothing left to tell, nothing touched
}

TEST_F(ObjectEnableTest, FallbackFromTheGameConfiguration) {
  GameConfig::PRACTICE_MODE_ENABLE = 0;
  auto* ctl = Controller<ObjectEnableController>(RemoteFeature::PRACTICE_MODE_ENABLE, 1);
  // The named setting replaces DEFAULT when the controller starts: the 1 passed above becomes 0,
  // and with no remote value that 0 hides the object.
  ctl->defaultVariableName = "PRACTICE_MODE_ENABLE";
  RunFrame();
  EXPECT_EQ(ctl->DEFAULT, 0);
  EXPECT_FALSE(ctl->gameObject()->activeSelf());
  // An unknown name keeps DEFAULT.
  auto* other = Controller<ObjectEnableController>(RemoteFeature::PRACTICE_MODE_ENABLE, 1);
  other->defaultVariableName = "NO_SUCH_SETTING";
  RunFrame();
  EXPECT_TRUE(other->gameObject()->activeSelf());
}

TEST_F(ObjectEnableTest, StoredSettingModeAndOrientationRules) {
  GameObject* host = Create("Rules");
  auto* stored = host->AddComponent<ObjectEnableByStoredSetting>();
  stored->key = "tutorial";
  stored->value = "";
  EXPECT_TRUE(stored->IsEnabled());  // never stored reads as empty text
  stored->value = "done";
  EXPECT_FALSE(stored->IsEnabled());
  // SetEnable(true) stores the expected value itself, here "done", so the condition holds
  // afterwards.
  stored->SetEnable(true);
  EXPECT_TRUE(stored->IsEnabled());
  // The std::string is spelled out on purpose. A bare literal would pick the bool overload,
  // because a pointer converts to bool before a string object is constructed.
  stored->SetEnable(std::string("Done"));
  EXPECT_FALSE(stored->IsEnabled());  // case counts
  // Disabling removes the key instead of storing some other text.
  stored->SetEnable(false);
  EXPECT_FALSE(Settings::HasKey("tutorial"));

  auto* level = GameObject::Create("LevelController")->AddComponent<LevelController>();
  level->gameMode = GameMode::Food;
  auto* mode = host->AddComponent<ObjectEnableByGameModeCondition>();
  const auto session = std::make_shared<PlaySession>(level);
  // Only a raw pointer is handed over, so the shared_ptr in this test must outlive each question
  // asked of the condition.
  engine::Dependencies::On(*host).Provide<PlaySession>(session.get());
  // An empty mode list contains no mode: the plain check is false, and notInMode turns it into
  // true.
  EXPECT_FALSE(mode->IsEnabled());
  mode->notInMode = true;
  EXPECT_TRUE(mode->IsEnabled());
  // The play is in Food mode, which is listed, so "not in these modes" fails and the plain check
  // below succeeds.
  mode->gameModes = {GameMode::Food, GameMode::TwoDrummel};
  EXPECT_FALSE(mode->IsEnabled());
  mode->notInMode = false;
  EXPECT_TRUE(mode->IsEnabled());
  // A play handed down nearer after the first answer is the one asked next.
  auto* row = Create("Row", host->transform())->AddComponent<ObjectEnableByGameModeCondition>();
  row->gameModes = {GameMode::Food};
  // The row provides no play of its own and gets the one provided on its parent.
  EXPECT_TRUE(row->IsEnabled());
  auto* nearerLevel = GameObject::Create("NearerLevel")->AddComponent<LevelController>();
  nearerLevel->gameMode = GameMode::TwoDrummel;
  const auto nearer = std::make_shared<PlaySession>(nearerLevel);
  engine::Dependencies::On(*row->gameObject()).Provide<PlaySession>(nearer.get());
  EXPECT_FALSE(row->IsEnabled());
  // Food tells the two plays apart: the host's play matches it, while the nearer one is in
  // TwoDrummel mode.
  mode->gameModes = {GameMode::Food};
  EXPECT_TRUE(mode->IsEnabled()) << "the first keeps its own play";

  auto* turn = host->AddComponent<ObjectEnableByScreenOrientation>();
  // An empty orientation list matches no orientation.
  EXPECT_FALSE(turn->IsEnabled());
  turn->screenOrientationAvaiables = {Screen::orientation()};
  EXPECT_TRUE(turn->IsEnabled());
}

TEST_F(ObjectEnableTest, MultiConfigConditionDecidesAController) {
  GameConfig::PRACTICE_MODE_ENABLE = 1;
  GameConfig::CUSTOM_SONG_OPTION_ENABLE = 0;
  GameObject* host = Create("Config");
  auto* multi = host->AddComponent<ObjectEnableByMultiGameConfig>();
  // The settings are found by name. With values 1 and 0, AND gives false and OR gives true.
  multi->gameConfigVariableName = {"PRACTICE_MODE_ENABLE", "CUSTOM_SONG_OPTION_ENABLE"};
  multi->conditionMode = ConditionMode::AND;
  auto* ctl = Controller<ObjectEnableController>(RemoteFeature::DEFAULT);
  ctl->othersObjectEnableCondition = {Ref<BaseObjectEnableCondition>(multi)};
  RunFrame();
  EXPECT_FALSE(ctl->gameObject()->activeSelf());
  multi->conditionMode = ConditionMode::OR;
  // Changing the mode alone does not re-evaluate anything; the explicit call does, and it also
  // works while the object is hidden.
  ctl->ApplyObjectEnable();
  EXPECT_TRUE(ctl->gameObject()->activeSelf());
}

TEST_F(ObjectEnableTest, ManagerAppliesAtOnceOrAfterItsDelayAndDeactivationCancels) {
  GameObject* a = Create("A");
  GameObject* b = Create("B");
  GameObject* host = Create("Manager");
  auto* no = host->AddComponent<CountingCondition>();
  no->answer = false;
  // The manager acts when it is enabled, so its host stays inactive until the list, the conditions
  // and the delay are in place.
  host->SetActive(false);
  auto* manager = host->AddComponent<ObjectEnableManager>();
  manager->listObject = {Ref<GameObject>(a), Ref<GameObject>(b)};
  manager->objectEnables = {Ref<BaseObjectEnableCondition>(no)};
  manager->delay = 0.5f;
  SetFrameStep(0.1);
  host->SetActive(true);
  EXPECT_TRUE(a->activeSelf());
  // Steps of 0.1 add up to more than the 0.5 delay within this time, whereas right after
  // activation the objects were still shown.
  RunSeconds(0.55);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());

  a->SetActive(true);
  host->SetActive(false);
  // This starts a fresh wait, which the next line cancels. Running 1.0 seconds is twice the delay,
  // so a surviving wait would have hidden the object.
  host->SetActive(true);
  host->SetActive(false);  // the pending change goes with the manager's routines
  RunSeconds(1.0);
  EXPECT_TRUE(a->activeSelf());

  // No delay and no conditions: every listed object shown at once.
  manager->delay = 0;
  manager->objectEnables.clear();
  // Hidden by hand first, so that the manager showing it can be noticed.
  b->SetActive(false);
  host->SetActive(true);
  EXPECT_TRUE(b->activeSelf());
}

TEST_F(ObjectEnableTest, ManagerWithoutAListHidesItselfAndEmptyEntriesAreSceneErrors) {
  GameObject* host = Create("SelfManaged");
  auto* no = host->AddComponent<CountingCondition>();
  no->answer = false;
  host->SetActive(false);
  auto* manager = host->AddComponent<ObjectEnableManager>();
  manager->objectEnables = {Ref<BaseObjectEnableCondition>(no)};
  host->SetActive(true);
  EXPECT_FALSE(host->activeSelf());
  // An empty list is filled with the manager's own object, which is why the host hid itself.
  ASSERT_EQ(manager->listObject.size(), 1u);
  no->answer = true;
  host->SetActive(true);  // shown again from outside: the enabling evaluates anew
  EXPECT_TRUE(host->activeSelf());

  manager->objectEnables.push_back(Ref<BaseObjectEnableCondition>());
  // An unset condition is not skipped but stops the evaluation with an exception.
  EXPECT_THROW(manager->ApplyObjectEnable(), std::runtime_error);
}

TEST_F(ObjectEnableTest, HideOnDisableStaysHiddenWhenTheParentShowsAgain) {
  GameObject* parent = Create("Parent");
  GameObject* child = Create("Child", parent->transform());
  child->AddComponent<HideOnDisable>();
  // Hiding the parent disables the child, and the component then switches the child's own flag
  // off. Without it that flag would stay on and the child would return with its parent.
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_FALSE(child->activeSelf());
}

}  // namespace
}  // namespace game
