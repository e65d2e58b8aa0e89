#pragma once
// Engine fixture for the player stores; the engine's reset puts the run
// flags and the game configuration they read back to their start values.
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "base/store/LevelState.h"
#include "base/store/PlayerDataStore.h"
#include "base/store/StoreConfig.h"
#include "engine/testing/EngineTest.h"

namespace game {

class StoreTest : public engine::EngineTest {
 protected:
  // Sets game configuration values by name for this test, as the remote
  // configuration does, and links the stores to it as the game does.
  void SetConfig(const std::map<std::string, int>& ints, const std::map<std::string, std::string>& texts = {}) {
    for (const auto& [name, value] : ints) ASSERT_TRUE(GameConfig::SetInt(name, value)) << name;
    for (const auto& [name, value] : texts) ASSERT_TRUE(GameConfig::SetString(name, value)) << name;
    GameConfig::LinkToStores();
  }
};

}  // namespace game
