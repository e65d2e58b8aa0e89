/*
 * Puts the shared state that granting reads into a known shape before each test, and gives tests
 * short ways to build rewards and to look at the outcome. Candidates come from process-wide
 * singletons, from the level controller made here, and from the stored settings that say what is
 * already unlocked. A test builds its records, hands them to the reward system, then reads back
 * the stored unlocks and the popup that is on screen.
 */
#pragma once
// A reward system with things to unlock: three partners, two note skins,
// three songs (two offering their background), three story weeks with the
// first one open, and a popup that records what it showed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "content/resources/SelectedCharacterResource.h"
#include "content/resources/SelectedCustomResources.h"
#include "content/songs/Song.h"
#include "content/songs/SongData.h"
#include "core/play/level/LevelController.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "progression/rewards/RewardReceivedPopup.h"
#include "progression/rewards/RewardSystem.h"

namespace game {

class RewardFixture : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // With 1, a background reward unlocks under "MAP-" and a music reward under "SONG-"; tests
    // that need another setting overwrite it.
    GameConfig::CUSTOM_MAP_OR_SONG_ENABLE = 1;
    SelectedCharacterResource& selected = SelectedCharacterResource::Instance();
    selected.partners = Characters({"pal", "fox", "owl"});
    // Of these three only "rival" can be won: the reward system passes over the starting hero and
    // default- ids.
    selected.heroes = Characters({"hero", "default-hero", "rival"});
    auto notes = std::make_shared<ListNoteResourceCollection>();
    for (const char* id : {"neon", "wood"}) {
      auto n = std::make_shared<NoteThemeDataResource>();
      n->id = id;
      notes->listNotesThemeData.push_back(n);
    }
    SelectedNoteResource::Instance().noteCollection = notes;
    level = engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
    level->songData = std::make_shared<SongData>();
    // The first element spells out the pair type, and the bare braces after it are converted to
    // it.
    for (auto [id, background] : {std::pair{"drift", true}, {"bloom", true}, {"quiet", false}}) {
      auto s = std::make_shared<Song>();
      s->id = s->songName = id;
      s->isSelectBackground = background;
      level->songData->listSong.push_back(s);
    }
    // Weeks already in the list would add candidates, so it is emptied to leave exactly weeks 0 to
    // 2.
    level->weeksInfo.clear();
    for (int w = 0; w < 3; ++w) {
      WeekInfo info;
      info.week = w;
      info.weekId = "week" + std::to_string(w);
      info.weekName = "Week " + std::to_string(w);
      level->weeksInfo.push_back(info);
    }
    // Leaves week1 and week2 as the locked weeks an UNLOCK_WEEK reward can pick from.
    PlayerDataStore::SetWeekUnlocked(GameMode::StoryMode, "week0", 1);
  }

  static std::shared_ptr<CharacterResourceCollection> Characters(std::vector<std::string> ids) {
    auto c = std::make_shared<CharacterResourceCollection>();
    for (const auto& id : ids) {
      auto r = std::make_shared<CharacterResource>();
      r->id = id;
      c->characterResources.push_back(r);
    }
    return c;
  }
  // An empty special id leaves the choice to the reward system; for GET_ITEM the record's own id
  // then names the item.
  static std::shared_ptr<IReward> Reward(RewardKind kind, int num, const std::string& special = "",
                                         const std::string& id = "r") {
    auto r = std::make_shared<RewardData>(id, kind, num);
    r->specialRewardId = special;
    return r;
  }
  static RewardSystem& System() { return *RewardSystem::ins(); }
  // Null means no system, no popup yet, or a popup that is switched off. Only the portrait field
  // is looked at, so a landscape popup is not seen here.
  static RewardReceivedPopup* ShownPopup() {
    RewardSystem* s = RewardSystem::Existing();
    RewardReceivedPopup* p = s ? s->rewardReceivedPopup.get() : nullptr;
    return p && p->gameObject()->activeSelf() ? p : nullptr;
  }
  // Counts instead of naming ids, because a test cannot know which candidate was picked. Only the
  // ids passed in are looked at.
  static int Unlocked(const std::string& prefix, const std::vector<std::string>& ids) {
    int n = 0;
    for (const auto& id : ids) n += PlayerDataStore::IsResourceUnlocked(prefix, id) ? 1 : 0;
    return n;
  }

  LevelController* level = nullptr;
};

}  // namespace game
