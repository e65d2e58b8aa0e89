#pragma once
// Engine fixture plus a clean player store: run flags, configuration readers
// and level state back to their start values around every test.
#include <map>
#include <optional>
#include <string>

#include "engine/testing/EngineTest.h"
#include "progression/economy/LevelState.h"
#include "progression/economy/PlayerDataStore.h"
#include "progression/economy/StoreConfig.h"

namespace game {

class StoreTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StoreConfig::Reset();
    LevelState::Reset();
  }
  void TearDown() override {
    StoreConfig::Reset();
    LevelState::Reset();
    EngineTest::TearDown();
  }
  // Overrides configuration values by name for this test.
  void SetConfig(std::map<std::string, int> ints, std::map<std::string, std::string> texts = {}) {
    StoreConfig::SetReaders(
        [ints](const std::string& n) -> std::optional<int> {
          auto it = ints.find(n);
          if (it == ints.end()) return std::nullopt;
          return it->second;
        },
        [texts](const std::string& n) -> std::optional<std::string> {
          auto it = texts.find(n);
          if (it == texts.end()) return std::nullopt;
          return it->second;
        });
  }
};

}  // namespace game
