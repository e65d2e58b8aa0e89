#pragma once
// Headless test fixture: every test starts from a fresh engine (objects,
// scenes, routines, time, main-thread queue and registered statics reset)
// on the virtual clock, with in-memory settings, a temporary data folder
// (Application::persistentDataPath), default application values, a fresh
// seed-0 random generator and the system date clock (tests may fake it).
//   class MyTest : public engine::EngineTest {};
//   TEST_F(MyTest, Works) { auto* go = Create("A"); RunFrames(3); ... }
// Header-only so the engine library itself never links the test framework.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/app/Application.h"
#include "engine/math/Random.h"

#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/text/DateTime.h"
#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"

namespace engine {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EngineLoop::ResetEngine();
    Application::ResetForTests();
    static std::atomic<int> n{0};
    dataDir_ = (std::filesystem::temp_directory_path() /
                ("rb-engine-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++)))
                   .string();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
    std::filesystem::create_directories(dataDir_, ec);
    Application::set_persistentDataPath(dataDir_);
    settings_ = &Settings::UseInMemory();
    Random::SetGenerator(nullptr);
    Random::InitState(0);
    Clock::Reset();
  }
  void TearDown() override {
    EngineLoop::ResetEngine();
    Settings::UseInMemory();  // nothing of this test reaches a file later
    settings_ = nullptr;
    Application::ResetForTests();
    Clock::Reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }

  // The in-memory settings store of this test (kinds, commit count).
  MemorySettingsStore& settings() { return *settings_; }
  // This test's empty data folder, removed afterwards.
  const std::string& dataDir() const { return dataDir_; }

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

 private:
  std::string dataDir_;
  MemorySettingsStore* settings_ = nullptr;
};

}  // namespace engine
