/*
 * Checks that the per-test fixture isolates tests: state made before TearDown and SetUp must be
 * gone after them, and the random sequence must start again. It also checks that objects in a
 * scene built through the fixture can be found straight away.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/objects/Behaviour.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class FixtureTest : public EngineTest {};

TEST_F(FixtureTest, NextTestSeesNoneOfThisOnesState) {
  Create("Leftover");
  SetTimeScale(0.25f);
  Settings::SetInt("left", 1);
  RunFrames(3);
  const int firstDraw = Random::Range(0, 1000000);
  Clock::SetFakeUtcNow(DateTime::MinValue);
  // Copied before the teardown, because dataDir() names another, empty directory afterwards and
  // the old path is needed to check its removal.
  const std::string oldDir = dataDir();
  // What the framework does between two tests.
  TearDown();
  SetUp();
  EXPECT_EQ(GameObject::Find("Leftover"), nullptr);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_FALSE(Settings::HasKey("left"));
  EXPECT_FALSE(std::filesystem::exists(oldDir));
  EXPECT_EQ(Application::persistentDataPath(), dataDir());
  EXPECT_TRUE(std::filesystem::is_empty(dataDir()));
  EXPECT_EQ(Random::Range(0, 1000000), firstDraw);  // same seed every test
  EXPECT_FALSE(Clock::IsFake());
}

TEST_F(FixtureTest, BuildSceneMakesItActiveAtOnce) {
  Scene s = BuildScene("Fixture", [] { GameObject::Create("Thing"); });
  EXPECT_EQ(s.name, "Fixture");
  EXPECT_TRUE(s.IsValid());
  EXPECT_NE(GameObject::Find("Thing"), nullptr);
}

}  // namespace
}  // namespace engine
