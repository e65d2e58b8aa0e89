// The small screen components: the animation events' argument text, the
// FPS overlay, the panel switch and the contact detector.
#include <gtest/gtest.h>

#include "base/store/PlayerDataStore.h"
#include "core/timing/DoTrigger.h"
#include "engine/objects/Transform.h"
#include "engine/render/Collider2D.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "ui/toolkit/ActionText.h"
#include "ui/toolkit/ColliderDetector.h"
#include "ui/toolkit/FpsCounter.h"
#include "ui/toolkit/ObjectDisplayController.h"

namespace game {
namespace {

TEST(ActionTextTest, NumbersReadTheSameInEveryLanguage) {
  struct Case {
    const char* text;
    std::optional<float> strict;
    float lenient;  // fallback 7
  };
  // A comma is dropped as a group separator, so "1,5" reads as 15, not 1.5. Strict refuses a
  // trailing minus and parentheses, which Lenient takes as negative signs: "3-" is -3 and "(4)" is
  // -4. Text that neither can read, such as "1.2.3", gives no value or the fallback 7.
  const Case cases[] = {
      {"1.5", 1.5f, 1.5f},      {"1,5", 15.0f, 15.0f},     {" -2.5e1 ", -25.0f, -25.0f},
      {"+3", 3.0f, 3.0f},       {"x", std::nullopt, 7},    {"", std::nullopt, 7},
      {"3-", std::nullopt, -3}, {"(4)", std::nullopt, -4}, {"1.2.3", std::nullopt, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ActionText::Strict(c.text), c.strict);
    EXPECT_FLOAT_EQ(ActionText::Lenient({c.text}, 0, 7), c.lenient);
  }
  EXPECT_FLOAT_EQ(ActionText::Lenient({"1"}, 3, 7), 7) << "a missing part takes the default";
  // Each colon separates, so "a::b" has an empty part in the middle, and empty text still yields
  // one empty part.
  EXPECT_EQ(ActionText::Parts("a::b").size(), 3u);
  EXPECT_EQ(ActionText::Parts("").size(), 1u);
}

TEST(ActionTextTest, EasesByNameWithTheirCaseOrNumber) {
  using engine::Ease;
  // Names are trimmed but must match in case, so "outquad" falls back to Linear. A number picks
  // the ease by its position: 35 is still accepted, while 36 and -1 fall back to Linear.
  const std::pair<const char*, Ease> cases[] = {
      {"OutQuad", Ease::OutQuad}, {"  OutBack ", Ease::OutBack}, {"outquad", Ease::Linear}, {"6", Ease::OutQuad},
      {"35", Ease::InOutFlash},   {"36", Ease::Linear},          {"-1", Ease::Linear},      {"", Ease::Linear},
  };
  for (const auto& [text, ease] : cases) EXPECT_EQ(ActionText::EaseAt({"1", text}, 1), ease) << text;
  EXPECT_EQ(ActionText::EaseAt({"1"}, 1), Ease::Linear);
}

TEST(ActionTextTest, CoordinatesNeedThreeStrictNumbers) {
  // Spaces around the numbers are allowed and parts after the third are ignored. Fewer than three
  // parts, or one that is no number, gives an empty result.
  EXPECT_EQ(ActionText::Coordinates("1,2,3"), (std::array<float, 3>{1, 2, 3}));
  EXPECT_EQ(ActionText::Coordinates(" 1 , 2 , 3 ,9"), (std::array<float, 3>{1, 2, 3}));
  EXPECT_FALSE(ActionText::Coordinates("1,2"));
  EXPECT_FALSE(ActionText::Coordinates("1,x,3"));
}

class FpsCounterTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* go = GameObject::CreateUI("FpsCounter");
    counter = go->AddComponent<FpsCounter>();
    label = GameObject::CreateUI("txt", go->transform())->AddComponent<Text>();
    // Assigned before the first frame, which is when the counter starts and writes to its label.
    counter->_fpsText = label;
  }
  void TearDown() override {
    // The debug flag belongs to data shared by the whole run and would otherwise change the label
    // text in later tests.
    PlayerDataStore::ThisRun().debugMode = false;
    EngineTest::TearDown();
  }
  FpsCounter* counter = nullptr;
  Text* label = nullptr;
};

TEST_F(FpsCounterTest, TheRateOfOneFrameCutTowardZero) {
  // The rate is one divided by the frame time, without rounding up: 1 / 0.021 is about 47.6 and
  // shows 47. The float nearest to 1/60 is slightly above it, so its rate is just under 60 and
  // shows 59.
  EXPECT_EQ(FpsCounter::FpsText(0.02f, false), "v5.4.3 FPS: 50");
  EXPECT_EQ(FpsCounter::FpsText(0.021f, false), "v5.4.3 FPS: 47");
  EXPECT_EQ(FpsCounter::FpsText(1.0f / 60.0f, false), "v5.4.3 FPS: 59");
  EXPECT_EQ(FpsCounter::FpsText(0.02f, true), "v5.4.3\nFPS: 50");
}

TEST_F(FpsCounterTest, RefreshesOncePerIntervalOnlyWhileShown) {
  SetFrameStep(0.021);
  RunFrames(2);
  EXPECT_EQ(label->text, "v5.4.3 FPS: 47");
  EXPECT_EQ(FpsCounter::ins.get(), counter);
  const float next = counter->nextRefreshTime;
  // The first refresh has already happened and set the next one roughly a second ahead.
  EXPECT_GT(next, 0.9f);
  SetFrameStep(0.02);
  // Ten frames of 0.02 cover only 0.2 seconds, so the new rate of 50 must not appear yet.
  RunFrames(10);
  EXPECT_EQ(label->text, "v5.4.3 FPS: 47") << "not before the interval is up";

  counter->ShowFPS(false);
  EXPECT_FALSE(label->gameObject()->activeSelf());
  // This runs well past the planned refresh; an unchanged nextRefreshTime shows that the hidden
  // counter did no work.
  RunSeconds(2);
  EXPECT_FLOAT_EQ(counter->nextRefreshTime, next) << "off: nothing is computed";
  counter->ShowFPS(true);
  EXPECT_EQ(label->text, "v5.4.3 FPS: 47") << "the last text until the next refresh";
  // The planned time passed while the counter was hidden, so the first frame after showing it
  // refreshes at once.
  RunFrames(1);
  EXPECT_EQ(label->text, "v5.4.3 FPS: 50");

  // In debug mode the memory lines follow; off the phone they stay 0.
  PlayerDataStore::ThisRun().debugMode = true;
  // Slightly longer than the refresh interval, so the text is rebuilt once with debug mode on.
  RunSeconds(1.1);
  EXPECT_EQ(label->text, "v5.4.3 FPS: 50\nAvaiableMem: 0MB\nTotalMem: 0MB");
}

TEST_F(FpsCounterTest, StartsAsTheDisplaySettingsSay) {
  // The stored 0 has to be in place before the counter's first frame, which takes its initial
  // state from it.
  Settings::SetInt("is_show_fps", 0);
  GameObject* go = GameObject::CreateUI("Second");
  auto* second = go->AddComponent<FpsCounter>();
  second->_fpsText = GameObject::CreateUI("txt", go->transform())->AddComponent<Text>();
  RunFrames(1);
  EXPECT_EQ(FpsCounter::ins.get(), second) << "the last one made";
  EXPECT_FALSE(second->isShowing);
  EXPECT_FALSE(second->_fpsText->gameObject()->activeSelf());
  Settings::DeleteKey("is_show_fps");
}

class ObjectDisplayControllerTest : public EngineTest {};

TEST_F(ObjectDisplayControllerTest, SwitchesBothListsWithItsOwnObject) {
  GameObject* shown = GameObject::Create("shown");
  GameObject* hidden = GameObject::Create("hidden");
  GameObject* both = GameObject::Create("both");
  shown->SetActive(false);
  GameObject* panel = GameObject::Create("panel");
  panel->SetActive(false);
  auto* c = panel->AddComponent<ObjectDisplayController>();
  // The object in both lists reveals the order: Show turns it on with the first list and off with
  // the second, and Hide does the reverse, leaving it on.
  c->listObjectsEnable = {Ref<GameObject>(shown), Ref<GameObject>(both)};
  c->listObjectsDisable = {Ref<GameObject>(hidden), Ref<GameObject>(both)};

  c->Show();
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_FALSE(hidden->activeSelf());
  EXPECT_FALSE(both->activeSelf()) << "the second list is handled last";
  // Changed by hand so that a second Show would be noticed if it applied the lists again. The
  // panel is already active, so it does not.
  hidden->SetActive(true);
  c->Show();
  EXPECT_TRUE(hidden->activeSelf()) << "showing a shown switch switches nothing";
  c->Hide();
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_TRUE(hidden->activeSelf());
  EXPECT_TRUE(both->activeSelf());
  shown->SetActive(true);
  c->Hide();
  EXPECT_TRUE(shown->activeSelf()) << "hiding a hidden switch does nothing";
  Object::DestroyImmediate(shown);
  c->Show();  // a removed entry is passed over
  // The second list is still applied although the first now holds a destroyed object.
  EXPECT_FALSE(hidden->activeSelf());
}

// Counts the times it is set off.
class CountTrigger : public DoTrigger {
 public:
  int count = 0;
  void Trigger() override { ++count; }
};

class ColliderDetectorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ColliderDetector::RegisterMessages();
  }
  // Builds a detector with its own trigger collider at the given x and hands its counter back
  // through count. Detectors placed at the same or nearly the same x overlap; those about ten
  // units apart do not meet.
  ColliderDetector* Detector(const std::string& name, const std::string& id, std::vector<std::string> others, float x,
                             CountTrigger** count) {
    GameObject* go = Create(name);
    go->transform()->set_position({x, 0, 0});
    go->AddComponent<BoxCollider2D>()->isTrigger = true;
    auto* d = go->AddComponent<ColliderDetector>();
    d->myID = id;
    d->otherIDs = std::move(others);
    *count = go->AddComponent<CountTrigger>();
    d->triggers = {Ref<DoTrigger>(*count), Ref<DoTrigger>()};  // an unset entry is skipped
    return d;
  }
};

TEST_F(ColliderDetectorTest, OnlyTheStartOfAContactWithAListedIdentityActs) {
  // Four places are used: A and B at 0, C alone at 10, D and E around 20, F and G around 30. A
  // detector acts when its own list names the other's identity, so one of a pair may act while its
  // partner stays quiet, as F and G show.
  CountTrigger *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr, *e = nullptr, *f = nullptr, *g = nullptr;
  Detector("A", "coin", {"Player"}, 0, &a);
  ColliderDetector* player = Detector("B", "Player", {"coin"}, 0, &b);
  Detector("C", "Coin", {"nothing"}, 10, &c);
  Detector("D", "", {"Player"}, 20, &d);
  Detector("E", "Player", {""}, 20.2f, &e);
  Detector("F", "Player", {"Player"}, 30, &f);
  Detector("G", "Player", {}, 30.2f, &g);
  RunFrames(3);
  EXPECT_EQ(a->count, 1);
  EXPECT_EQ(b->count, 1) << "both of a pair that list each other";
  EXPECT_EQ(d->count, 1);
  EXPECT_EQ(e->count, 1) << "an empty identity matches an empty entry";
  EXPECT_EQ(f->count, 1) << "its own identity on another detector";
  EXPECT_EQ(g->count, 0) << "no identities listed: nothing sets it off";
  RunFrames(3);
  EXPECT_EQ(a->count, 1) << "staying in contact runs nothing";

  // Parting runs nothing; meeting again is a new start.
  player->transform()->set_position({10, 0, 0});
  // B now overlaps C, but neither lists the other: B wants "coin" while C is "Coin", and C wants
  // "nothing". The unchanged counts also show that leaving A set nothing off.
  RunFrames(3);
  EXPECT_EQ(a->count, 1);
  EXPECT_EQ(b->count, 1) << "\"coin\" is not \"Coin\"";
  EXPECT_EQ(c->count, 0);
  player->transform()->set_position({0, 0, 0});
  RunFrames(3);
  EXPECT_EQ(a->count, 2);
  EXPECT_EQ(b->count, 2);

  // The other collider's own object counts, not a parent's detector.
  GameObject* child = Create("Child", Create("Holder")->transform());
  child->transform()->set_position({40, 0, 0});
  child->AddComponent<BoxCollider2D>()->isTrigger = true;
  // The listed identity sits on the parent, while the collider that H touches is on the child. H
  // looks only at the child, finds no detector there and stays quiet.
  child->transform()->parent()->gameObject()->AddComponent<ColliderDetector>()->myID = "Player";
  CountTrigger* h = nullptr;
  Detector("H", "h", {"Player"}, 40, &h);
  RunFrames(3);
  EXPECT_EQ(h->count, 0);
}

}  // namespace
}  // namespace game
