#pragma once
// Headless fixture for chart tests: a fresh engine, a scripted play context
// (no level controller unless a test sets one) and helpers to hold text assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "core/play/chart/LevelData.h"
#include "engine/app/Application.h"
#include "engine/testing/EngineTest.h"

namespace game::test {

class ChartTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ChartPlayContext::provider = [this] { return context; };
    assetsDir = dataDir() + "/assets";
    std::filesystem::create_directories(assetsDir);
    engine::Application::set_streamingAssetsPath(assetsDir);
  }
  void TearDown() override {
    ChartPlayContext::provider = nullptr;
    PlayerDataStore::ThisRun().debugMode = false;
    assets.clear();
    EngineTest::TearDown();
  }

  LevelData* NewChart(const std::string& name = "Music") { return Create(name)->AddComponent<LevelData>(); }

  // A text asset kept alive for the test.
  engine::TextAsset* Text(const std::string& name, const std::string& text) {
    auto asset = std::make_shared<engine::TextAsset>();
    asset->name = name;
    asset->text = text;
    assets.push_back(asset);
    return asset.get();
  }

  static void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  // A play with the level controller present at the given difficulty.
  void Playing(int difficulty, bool swap = false) {
    context.hasLevelController = true;
    context.gameDifficultMode = difficulty;
    context.isSwapCharacter = swap;
  }

  ChartPlayContext context;
  std::string assetsDir;
  std::vector<std::shared_ptr<engine::TextAsset>> assets;
};

// A compact-format text holding the given note objects in one segment and group.
inline std::string CompactChart(const std::string& notes, int bpm = 120) {
  return R"({"bpm":)" + std::to_string(bpm) + R"(,"track_1":[{"notes":[[)" + notes + "]]}]}";
}

}  // namespace game::test
