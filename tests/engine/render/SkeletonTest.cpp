// The skeleton runtime: world matrices down a bone chain, keys sampled
// linearly and held outside their range, slot colours, the tint, the pose an
// animator state selects and the mesh it leaves, and files that do not read.
#include "engine/objects/Transform.h"
#include "engine/render/Skeleton.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// A root, an arm one unit up turned by its keys, and a hand one unit along
// the arm; the hand holds a 0.2 square.
const char* kArm = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 1},
            {"name": "hand", "parent": "arm", "x": 1, "scaleX": 2}],
  "slots": [{"name": "hand", "bone": "hand", "color": [1, 1, 1, 1],
             "attachment": {"region": "dot", "width": 0.2, "height": 0.2}}],
  "animations": {
    "wave": {"duration": 1, "loop": true,
             "bones": {"arm": {"rotate": [[0, 0], [1, 90]]}},
             "slots": {"hand": {"color": [[0, 1, 1, 1, 1], [1, 0, 0, 0, 1]]}}},
    "rise": {"duration": 0.5, "loop": false, "bones": {"root": {"translate": [[0.25, 0, 0], [0.5, 0, 2]]}}}}})";

std::shared_ptr<SkeletonData> Arm() {
  std::string error;
  auto data = SkeletonData::Parse(kArm, &error);
  EXPECT_TRUE(data) << error;
  return data;
}

TEST(SkeletonTest, KeysSampleLinearlyAndBonesCarryTheirParents) {
  auto data = Arm();
  ASSERT_TRUE(data);
  Skeleton s(data);
  EXPECT_NEAR(s.bones[2].worldX, 1, 1e-5);
  EXPECT_NEAR(s.bones[2].worldY, 1, 1e-5);

  struct Case {
    const char* anim;
    float time;
    float handX, handY, red;
  } cases[] = {
      {"wave", 0.5f, 0.70710678f, 1.70710678f, 0.5f},  // half way: 45 degrees, half red
      {"wave", 1.0f, 0.0f, 2.0f, 0.0f},                // the last key
      {"rise", 0.1f, 1.0f, 1.0f, 1.0f},                // before the first key: the first key holds
      {"rise", 0.375f, 1.0f, 2.0f, 1.0f},
      {"rise", 9.0f, 1.0f, 3.0f, 1.0f},  // after the last: the last holds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.anim) + " at " + std::to_string(c.time));
    s.SetToSetupPose();
    s.Apply(*data->FindAnimation(c.anim), c.time);
    s.UpdateWorldTransform();
    EXPECT_NEAR(s.bones[2].worldX, c.handX, 1e-4);
    EXPECT_NEAR(s.bones[2].worldY, c.handY, 1e-4);
    EXPECT_NEAR(s.slotColors[0].r, c.red, 1e-5);
  }
  // The hand's own scale stretches its square along the arm only.
  s.SetToSetupPose();
  Vector2 q[4];
  ASSERT_TRUE(s.SlotQuad(0, q));
  EXPECT_NEAR(q[1].x - q[0].x, 0.4f, 1e-5);
  EXPECT_NEAR(q[2].y - q[0].y, 0.2f, 1e-5);
}

TEST(SkeletonTest, FilesThatDoNotReadAreRefused) {
  struct Case {
    const char* label;
    std::string text;
  } cases[] = {
      {"not JSON", "{"},
      {"no bones", R"({"bones": []})"},
      {"parent after child", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})"},
      {"two bones of one name", R"({"bones": [{"name": "a"}, {"name": "a"}]})"},
      {"slot on no bone", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})"},
      {"key of the wrong size",
       R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [[0, 1, 2]]}}}}})"},
      {"key not a number",
       R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [[0, "up"]]}}}}})"},
      {"animation of a missing bone", R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"b": {}}}}})"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(SkeletonData::Parse(c.text, &error)) << c.label;
    EXPECT_FALSE(error.empty()) << c.label;
  }
  SkeletonLimits tight;
  tight.maxKeys = 1;
  EXPECT_FALSE(SkeletonData::Parse(kArm, nullptr, tight));
  EXPECT_FALSE(SkeletonAtlas::Parse(R"({"regions": [{"name": "a", "width": -1}]})"));
  EXPECT_TRUE(SkeletonAtlas::Parse(R"({"image": "x", "regions": [{"name": "a", "x": 1, "width": 2, "height": 3}]})"));
}

class SkeletonAnimationTest : public EngineTest {};

TEST_F(SkeletonAnimationTest, TheAnimatorsStatePosesTheMeshAndItsBounds) {
  auto atlas = std::make_shared<SkeletonAtlas>();
  atlas->texture = std::make_shared<Texture2D>(8, 8);
  atlas->regions.push_back({"dot", Rect(2, 2, 4, 4)});
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("rest", std::make_shared<AnimationClip>("rest", 1.0f, true));
  controller->AddState("wave", std::make_shared<AnimationClip>("wave", 1.0f, true));
  controller->AddTriggerTransition("", "go", "wave");
  GameObject* go = Create("Arm");
  auto* mesh = go->AddComponent<MeshRenderer>();
  go->AddComponent<Animator>()->set_runtimeAnimatorController(controller);
  auto* pose = go->AddComponent<SkeletonAnimation>();
  pose->skeletonData = Arm();
  pose->atlas = atlas;
  pose->Initialize();
  go->transform()->set_position(Vector3(5, 0, 0));
  RunFrame();
  // No animation called "rest": the setup pose.
  EXPECT_EQ(pose->currentAnimation(), "");
  ASSERT_EQ(mesh->quads.size(), 1u);
  EXPECT_EQ(mesh->quads[0].uv.x, 2);
  EXPECT_NEAR(mesh->bounds().center.x, 6, 1e-4);
  EXPECT_NEAR(mesh->bounds().center.y, 1, 1e-4);

  go->GetComponent<Animator>()->SetTrigger("go");
  pose->skeleton.color = Color(1, 1, 1, 0.5f);
  SetFrameStep(0.25);
  RunFrames(3);
  EXPECT_EQ(pose->currentAnimation(), "wave");
  // The arm turns towards the left: the box follows the hand.
  EXPECT_LT(mesh->bounds().center.x, 6);
  EXPECT_GT(mesh->bounds().center.y, 1);
  EXPECT_FLOAT_EQ(mesh->quads[0].color.a, 0.5f);
  EXPECT_LT(mesh->quads[0].color.r, 1);
}

}  // namespace
}  // namespace engine
