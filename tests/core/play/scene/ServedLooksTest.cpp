// The looks the content host serves: a "health-bar" or "touch-effect"
// template in an archive builds the look as the shipped ones are built, the
// bar on a UI root; data of another shape is refused with its reason.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/play/scene/BuiltInHealthBars.h"
#include "core/play/scene/ServedTouchEffects.h"
#include "core/scoring/HealthBar.h"
#include "core/taps/TouchEffect.h"
#include "engine/archives/AssetArchive.h"
#include "engine/archives/AssetArchiveWriter.h"
#include "engine/objects/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

using engine::GameObject;
using nlohmann::json;

// Packs a look's data into an archive in memory, loads it back as a template and checks the object
// that comes out. The first test follows a health bar and a touch effect along that whole path and
// reads their colours, time and kind of transform. The second hands bad data straight to the two
// builders, where the reason can be read, and ends with one bad look through an archive. The
// builders are registered in SetUp, before any template is loaded.
class ServedLooksTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BuiltInHealthBars::Register();
    ServedTouchEffects::Register();
  }
  // The template `id` of an archive that holds it, as the host serves it.
  GameObject* Served(const std::string& id, const json& look) {
    // The writer is local, so each archive holds one template and nothing from an earlier call.
    engine::AssetArchiveWriter writer;
    writer.name = id;
    writer.AddTemplate("assets/" + id + ".json", look.dump());
    // Storing the new archive lets go of the one before it, so a test that serves two looks
    // finishes with the first before it asks for the second.
    archive = engine::AssetArchive::LoadFromMemory(writer.ToBytes(), id);
    return archive ? archive->LoadTemplate(id) : nullptr;
  }
  std::shared_ptr<engine::AssetArchive> archive;
};

TEST_F(ServedLooksTest, AServedBarAndEffectBuildInTheirColours) {
  GameObject* bar =
      Served("dusk-health-bar",
             {{"type", "health-bar"}, {"rect", true}, {"opponent", {232, 120, 40}}, {"player", {70, 60, 170}}});
  ASSERT_NE(bar, nullptr);
  EXPECT_NE(dynamic_cast<engine::RectTransform*>(bar->transform()), nullptr) << "drawn on the play's canvas";
  auto* health = bar->GetComponent<HealthBar>();
  ASSERT_TRUE(health && health->myHealthImage && health->opHealthImage);
  // Colours are served as 0 to 255 and stored as 0 to 1: 232 becomes about 0.910 and 170 about
  // 0.667.
  EXPECT_NEAR(health->opHealthImage->color.r, 232 / 255.0f, 1e-4);
  EXPECT_NEAR(health->myHealthImage->color.b, 170 / 255.0f, 1e-4);

  GameObject* effect = Served("dusk-burst", {{"type", "touch-effect"}, {"tint", {120, 90, 255}}, {"time", 0.6}});
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(dynamic_cast<engine::RectTransform*>(effect->transform()), nullptr) << "a world object";
  auto* ring = effect->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(ring && ring->sprite);
  EXPECT_NEAR(ring->color.g, 90 / 255.0f, 1e-4);
  ASSERT_NE(effect->GetComponent<TouchEffect>(), nullptr);
  EXPECT_FLOAT_EQ(effect->GetComponent<TouchEffect>()->time, 0.6f);
}

TEST_F(ServedLooksTest, DataOfAnotherShapeIsRefusedWithItsReason) {
  // In order: not an object, no opponent, two channels, a channel above 255, one below 0, one that
  // is no whole number, and a word in place of the three numbers.
  const json bars[] = {json::array(),
                       {{"player", {1, 2, 3}}},
                       {{"player", {1, 2, 3}}, {"opponent", {1, 2}}},
                       {{"player", {1, 2, 3}}, {"opponent", {1, 2, 256}}},
                       {{"player", {1, 2, 3}}, {"opponent", {1, -1, 3}}},
                       {{"player", {1, 2, 3}}, {"opponent", {1, 2.5, 3}}},
                       {{"player", "red"}, {"opponent", {1, 2, 3}}}};
  for (const json& data : bars) {
    SCOPED_TRACE(data.dump());
    GameObject* root = GameObject::CreateUI("bar");
    std::string why;
    EXPECT_FALSE(BuiltInHealthBars::BuildServed(*root, data, why));
    EXPECT_FALSE(why.empty());
    // The root was made before the call and stays, but a refusal must not leave a half-built bar
    // on it.
    EXPECT_EQ(root->GetComponent<HealthBar>(), nullptr);
  }
  // A tint alone is not enough: the time must be a number above 0, and 5.5 is already too long,
  // while 0.6 passed in the test above.
  const json effects[] = {json::object(),
                          {{"tint", {1, 2, 3}}},
                          {{"tint", {1, 2, 3}}, {"time", 0}},
                          {{"tint", {1, 2, 3}}, {"time", 5.5}},
                          {{"tint", {1, 2, 3}}, {"time", "long"}},
                          {{"tint", {1, 2, 300}}, {"time", 1}}};
  for (const json& data : effects) {
    SCOPED_TRACE(data.dump());
    GameObject* root = GameObject::Create("effect");
    std::string why;
    EXPECT_FALSE(ServedTouchEffects::Build(*root, data, why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(root->GetComponent<TouchEffect>(), nullptr);
  }
  // The same refusal seen from outside: with no time given, the load returns null and no reason.
  EXPECT_EQ(Served("odd", {{"type", "touch-effect"}, {"tint", {1, 2, 3}}}), nullptr) << "an archive's bad look";
}

}  // namespace
}  // namespace game
