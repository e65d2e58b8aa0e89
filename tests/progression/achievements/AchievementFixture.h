#pragma once
// Achievements read from JSON, as the game reads its collection, over the
// conditions' song list; plays pushed as the game's activities.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/settings/Settings.h"
#include "progression/achievements/AchievementReader.h"
#include "progression/activities/FinishedSongActivity.h"
#include "progression/activities/LostGameActivity.h"
#include "progression/economy/ActionEventActivity.h"
#include "tests/progression/conditions/ConditionFixture.h"

namespace game {

class AchievementTest : public ConditionTest {
 protected:
  // The collection of a text's "filters" and "achievements"; no load errors.
  std::shared_ptr<AchievementCollection> Collection(const std::string& json) {
    std::vector<std::string> errors;
    auto c = AchievementReader::ReadCollection(json, "test", &errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    return c;
  }
  static std::shared_ptr<FinishedSongActivity> Finished(const Play& p = {}) {
    return std::make_shared<FinishedSongActivity>(p.Record());
  }
  static std::shared_ptr<LostGameActivity> Lost(const Play& p = {}) {
    return std::make_shared<LostGameActivity>(p.Record());
  }
  static std::shared_ptr<ActionEventActivity> Fired(const std::string& eventId) {
    auto e = engine::CreateInstance<ActionEvent>();
    e->eventId = eventId;
    return std::make_shared<ActionEventActivity>(e);
  }
  static std::vector<std::string> Ids(const AchievementList& list) {
    std::vector<std::string> ids;
    for (const auto& a : list) ids.push_back(a->Id());
    return ids;
  }
  // The stored settings in a file of this test's data folder; Reopen is a restart.
  void UseFile() {
    path_ = dataDir() + "/settings.db";
    ASSERT_TRUE(engine::Settings::Open(path_));
  }
  void Reopen() {
    engine::Settings::Close();
    ASSERT_TRUE(engine::Settings::Open(path_));
  }
  void TearDown() override {
    if (!path_.empty()) engine::Settings::Close();
    ConditionTest::TearDown();
  }

 private:
  std::string path_;
};

}  // namespace game
