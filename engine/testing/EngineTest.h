#pragma once
// Headless test fixture: every test starts from a fresh engine (objects,
// scenes, routines, time, main-thread queue and registered statics reset)
// on the virtual clock.
//   class MyTest : public engine::EngineTest {};
//   TEST_F(MyTest, Works) { auto* go = Create("A"); RunFrames(3); ... }
// Header-only so the engine library itself never links the test framework.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"

namespace engine {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { EngineLoop::ResetEngine(); }
  void TearDown() override { EngineLoop::ResetEngine(); }

  static GameObject* Create(const std::string& name = "Test", Transform* parent = nullptr) {
    return GameObject::Create(name, parent);
  }
  // Registers a scene and makes it active at once.
  static Scene BuildScene(const std::string& name, SceneManager::Builder builder) {
    SceneManager::Register(name, std::move(builder));
    SceneManager::LoadSceneNow(name);
    return SceneManager::GetActiveScene();
  }
  static void RunFrame() { EngineLoop::RunFrame(); }
  static void RunFrames(int n) { EngineLoop::RunFrames(n); }
  static bool RunUntil(const std::function<bool()>& pred, int maxFrames = 10000) {
    return EngineLoop::RunUntil(pred, maxFrames);
  }
  static int RunSeconds(double s) { return EngineLoop::RunSeconds(s); }
  static void SetTimeScale(float s) { Time::set_timeScale(s); }
  static void SetFrameStep(double s) { EngineLoop::set_frameStep(s); }
};

}  // namespace engine
