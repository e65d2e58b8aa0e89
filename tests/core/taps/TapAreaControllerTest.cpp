/*
 * Checks the tap area's animator triggers, the sorting order, transparency and scale of its two
 * sprite layers, and the start state of the left and right button groups. Make assembles an
 * inactive tap area, fills in its fields and then activates it, since activation is when sorting
 * orders are recorded and the note scale is applied. Calls and Orders flatten the animator's call
 * log and a layer's renderers into plain lists for comparison. The scale ratio and the button
 * group instance are static, so TearDown resets both.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "core/taps/TapAreaController.h"
#include "engine/objects/Transform.h"
#include "engine/render/AnimatorController.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

using engine::Vector3;
using ::testing::ElementsAre;

class TapAreaControllerTest : public engine::EngineTest {
 protected:
  void TearDown() override {
    // One test raises the ratio to 1.5; left in place, it would scale the sprites of every tap
    // area made after it.
    GameConfig::NOTE_SCALE_RATIO = 1.0f;
    TapAreaGroupButton::ins = nullptr;
    engine::EngineTest::TearDown();
  }
  // A tap area with one renderer per order in each layer; its animator has
  // every trigger name, or only `triggers` when given.
  TapAreaController* Make(std::vector<int> layer1, std::vector<int> layer2 = {}, bool animatorField = true) {
    engine::GameObject* go = Create("TapArea");
    // Inactive while being built, so that the component does not wake before its animator and
    // layers are filled.
    go->SetActive(false);
    auto* anim = go->AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Idle", nullptr);
    // Two prefixes, four kinds and four lanes give 32 triggers, from "Touch0" to
    // "NoteUpEndLongTouch3".
    for (const char* prefix : {"", "NoteUp"})
      for (const char* kind : {"Touch", "Miss", "LongTouch", "EndLongTouch"})
        for (int lane = 0; lane < 4; ++lane)
          controller->AddParameter(std::string(prefix) + kind + std::to_string(lane),
                                   engine::AnimatorControllerParameterType::Trigger);
    anim->set_runtimeAnimatorController(controller);
    auto* tap = go->AddComponent<TapAreaController>();
    if (animatorField) tap->animator = anim;
    // Each pair ties a list of orders to the layer it fills, so one loop builds both. The pairs
    // hold pointers because the layers themselves must be changed, not copies.
    for (auto [orders, layer] : {std::pair{&layer1, &tap->sNotesLayer1}, std::pair{&layer2, &tap->sNotesLayer2}})
      for (int order : *orders) {
        auto* sprite = Create("lane", go->transform())->AddComponent<engine::SpriteRenderer>();
        sprite->sortingOrder = order;
        // z differs from x and y so that the scale test can tell whether it was left alone.
        sprite->transform()->localScale = Vector3(1, 1, 0.5f);
        layer->emplace_back(sprite);
      }
    go->SetActive(true);
    // Drops whatever the animator logged during activation, so a test sees only the calls it
    // causes.
    anim->ClearCalls();
    return tap;
  }
  static std::vector<std::string> Calls(TapAreaController* tap) {
    std::vector<std::string> out;
    // The animator is looked up on the object rather than through the controller's field, which
    // one test leaves empty on purpose.
    for (auto& c : tap->GetComponent<engine::Animator>()->calls()) out.push_back(c.method + " " + c.name);
    return out;
  }
  static std::vector<int> Orders(const std::vector<engine::Ref<engine::SpriteRenderer>>& layer) {
    std::vector<int> out;
    for (auto& r : layer) out.push_back(r->sortingOrder);
    return out;
  }
};

TEST_F(TapAreaControllerTest, TriggerNamesFoldTheLaneAndPrefixUpwardNotes) {
  struct Case {
    const char* kind;
    int lane;
    bool noteUp;
    const char* expected;
  };
  // Lanes wrap in fours: 6 gives 2 and 11 gives 3. A negative lane wraps upwards, -1 to 3, which a
  // plain C++ remainder would not do, as -1 % 4 is -1.
  const Case cases[] = {
      {"Touch", 6, false, "Touch2"},    {"Touch", 2, true, "NoteUpTouch2"},
      {"Miss", 2, true, "NoteUpMiss2"}, {"EndLongTouch", 0, false, "EndLongTouch0"},
      {"Miss", 11, false, "Miss3"},     {"Touch", -1, false, "Touch3"},
  };
  for (const Case& k : cases) EXPECT_EQ(TapAreaController::TriggerName(k.kind, k.lane, k.noteUp), k.expected);

  TapAreaController* tap = Make({0});
  tap->PlayTouchAnim(6, false);
  tap->PlayMissAnim(2, true);
  EXPECT_THAT(Calls(tap), ElementsAre("SetTrigger Touch2", "SetTrigger NoteUpMiss2"));
}

TEST_F(TapAreaControllerTest, HoldStartAndEndClearBothSidesOfTheLaneFirst) {
  TapAreaController* tap = Make({0});
  tap->StartLongTouchAnim(1, true);
  // All four resets must come before the set; a reset of the same name afterwards would clear the
  // trigger just raised.
  EXPECT_THAT(Calls(tap),
              ElementsAre("ResetTrigger LongTouch1", "ResetTrigger EndLongTouch1", "ResetTrigger NoteUpLongTouch1",
                          "ResetTrigger NoteUpEndLongTouch1", "SetTrigger NoteUpLongTouch1"));
  tap->GetComponent<engine::Animator>()->ClearCalls();
  tap->EndLongTouchAnim(5, false);  // lane 5 is lane 1: resets and trigger agree
  EXPECT_THAT(Calls(tap),
              ElementsAre("ResetTrigger LongTouch1", "ResetTrigger EndLongTouch1", "ResetTrigger NoteUpLongTouch1",
                          "ResetTrigger NoteUpEndLongTouch1", "SetTrigger EndLongTouch1"));
}

TEST_F(TapAreaControllerTest, AnimatorOnTheSameObjectIsTakenAtTheFirstFrame) {
  TapAreaController* tap = Make({0}, {}, false);
  // The field is filled from the same object only once a frame runs, so a call before that is
  // dropped, not kept for later.
  tap->PlayTouchAnim(0, false);  // nothing to set a trigger on yet
  EXPECT_TRUE(Calls(tap).empty());
  RunFrame();
  tap->PlayTouchAnim(0, false);
  EXPECT_THAT(Calls(tap), ElementsAre("SetTrigger Touch0"));
}

TEST_F(TapAreaControllerTest, RelayeringKeepsTheSpacingFromTheLastRecording) {
  TapAreaController* tap = Make({3, 5, 4}, {7, 6});
  // The layer's order is its smallest one, not its first: {3, 5, 4} reads 3 and {7, 6} reads 6.
  EXPECT_EQ(tap->SortingOrderLayer1(), 3);
  EXPECT_EQ(tap->SortingOrderLayer2(), 6);
  tap->ChangeSortingOrderLayer1ByOffset(96);
  tap->ChangeSortingOrderLayer1ByOffset(96);  // same offset, same result
  // Offsets are added to the recorded orders, not the current ones: 3, 5 and 4 plus 96 give 99,
  // 101 and 100 however often it is repeated.
  EXPECT_THAT(Orders(tap->sNotesLayer1), ElementsAre(99, 101, 100));
  // To bring a layer's lowest order to 98, the offset is 98 - 6 = 92, which turns 7 and 6 into 99
  // and 98.
  tap->ChangeSortingOrderLayer2ByOffset(98 - tap->SortingOrderLayer2());
  EXPECT_THAT(Orders(tap->sNotesLayer2), ElementsAre(99, 98));

  tap->ChangeLayer1(5);
  EXPECT_THAT(Orders(tap->sNotesLayer1), ElementsAre(5, 5, 5));
  EXPECT_EQ(tap->SortingOrderLayer1(), 3);  // recording unchanged
  // Recording again takes the flattened orders as the new base, so the old spacing of 3, 5 and 4
  // can no longer be restored.
  tap->PrepareSortingOrderLayer();
  EXPECT_EQ(tap->SortingOrderLayer1(), 5);
}

TEST_F(TapAreaControllerTest, EmptyLayerReadsZeroAndIgnoresChanges) {
  TapAreaController* tap = Make({}, {});
  EXPECT_EQ(tap->SortingOrderLayer1(), 0);
  // None of these calls may index into the empty layers; the recorded list must stay empty as
  // well.
  tap->ChangeSortingOrderLayer1ByOffset(10);
  tap->ChangeLayer2(3);
  tap->UpdateTransparent(0.5f);
  EXPECT_TRUE(tap->sortingOrdersLayer1.empty());
}

TEST_F(TapAreaControllerTest, TransparencyKeepsTheColour) {
  TapAreaController* tap = Make({0, 1}, {2});
  tap->sNotesLayer2[0]->color = engine::Color(0.2f, 0.4f, 0.6f, 1);
  tap->UpdateTransparent(155.0f / 255.0f);
  EXPECT_FLOAT_EQ(tap->sNotesLayer1[1]->color.a, 155.0f / 255.0f);
  tap->UpdateTransparent(1);
  // Only alpha is written, so going back to 1 gives the exact original colour.
  EXPECT_EQ(tap->sNotesLayer2[0]->color, engine::Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_EQ(tap->sNotesLayer1[0]->color, engine::Color::white());
}

TEST_F(TapAreaControllerTest, NoteScaleRatioScalesXAndYOnly) {
  // The ratio has to be set before Make, as the sprites are checked straight after activation: (1,
  // 1, 0.5) becomes (1.5, 1.5, 0.5).
  GameConfig::NOTE_SCALE_RATIO = 1.5f;
  TapAreaController* tap = Make({0}, {0});
  EXPECT_EQ(tap->sNotesLayer1[0]->transform()->localScale, Vector3(1.5f, 1.5f, 0.5f));
  EXPECT_EQ(tap->sNotesLayer2[0]->transform()->localScale, Vector3(1.5f, 1.5f, 0.5f));
  GameConfig::NOTE_SCALE_RATIO = 1.0f;
  TapAreaController* plain = Make({0});
  EXPECT_EQ(plain->sNotesLayer1[0]->transform()->localScale, Vector3(1, 1, 0.5f));
}

TEST_F(TapAreaControllerTest, ButtonGroupsStartHidden) {
  engine::GameObject* go = Create("Groups");
  go->SetActive(false);
  auto* left = Create("Left");
  auto* right = Create("Right");
  auto* groups = go->AddComponent<TapAreaGroupButton>();
  groups->groupButtonLeft = left;
  groups->groupButtonRight = right;
  // Activation publishes the instance and hides both groups, so they must be assigned before this
  // call.
  go->SetActive(true);
  EXPECT_EQ(TapAreaGroupButton::ins, groups);
  EXPECT_FALSE(left->activeSelf());
  EXPECT_FALSE(right->activeSelf());
  groups->SetGroupRightActive(true);
  EXPECT_TRUE(right->activeSelf());
  EXPECT_FALSE(left->activeSelf());
}

}  // namespace
}  // namespace game
