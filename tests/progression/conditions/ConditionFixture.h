/*
 * Gives the condition tests a small fixed world and short ways to build what filters are asked
 * about. A Play holds plain values, which Record turns into a match record and Event wraps as an
 * achievement event; ActionFired does the same for a named action. ConditionTest owns a level
 * controller and publishes it through the static LevelController::ins between SetUp and TearDown,
 * so code that reads the list that way works only in that span. A derived fixture that overrides
 * these calls the base SetUp first and the base TearDown last.
 */
#pragma once
// A headless engine with a small song list (three weeks, five songs) as
// the level controller's current list, translation off, and makers for the
// records and events the conditions are asked about.
#include <memory>
#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "online/play/TwoDrummelPlayResult.h"
#include "progression/conditions/ActionEvent.h"
#include "progression/conditions/BaseAchievementFilter.h"
#include "progression/economy/ActionAchievementEvent.h"
#include "progression/economy/MatchRecordEvent.h"

namespace game {

// A leaf that answers as told and counts the calls that reach it.
class Probe : public BaseAchievementFilter {
 public:
  bool answer = true;
  // Shows where a grouping filter stopped: a probe behind the deciding one keeps its old number.
  int asked = 0;
  ::game::AchievementProgress Progress() const override { return ::game::AchievementProgress::None(); }
  bool IsMatched(const IAchievementEvent*) override {
    // The event is not looked at, so a null one is counted and answered like any other.
    ++asked;
    return answer;
  }
  std::string Description() const override { return answer ? "yes" : "no"; }

  static std::shared_ptr<Probe> Make(bool answer) {
    auto p = engine::CreateInstance<Probe>();
    p->answer = answer;
    return p;
  }
};

// The values of a play; unset ones are those of an ordinary free play.
struct Play {
  int score = 0, perfect = 0, good = 0, cool = 0, miss = 0, top = 50;
  float accuracy = 0;
  GameMode mode = GameMode::FreePlay;
  Difficulty difficulty = Difficulty::easy;
  int week = 1;
  std::string weekId = "w1";
  std::string songId = "s1";
  std::vector<int> lanes = {};  // initialised, so designated initialisers may leave it out
  engine::DateTime date = engine::DateTime(2024, 6, 3, 12, 0, 0);  // a Monday
  bool versus = false, clearWeek = false, tryWeek = false;

  std::shared_ptr<MatchRecorder> Record() const {
    // The versus subtype is kept behind the base pointer, so a filter can still tell such a play
    // by its dynamic type.
    std::shared_ptr<MatchRecorder> r =
        versus ? std::make_shared<TwoDrummelPlayResult>() : std::make_shared<MatchRecorder>();
    r->Score = score;
    r->PerfectCount = perfect;
    r->GoodCount = good;
    r->CoolCount = cool;
    r->MissCount = miss;
    r->TopPercent = top;
    r->Accuracy = accuracy;
    r->SetGameMode(mode);
    r->Difficulty = difficulty;
    r->Week = week;
    r->WeekId = weekId;
    r->SongId = songId;
    for (int lane : lanes) r->AddPressedLane(lane);
    r->Date = date;
    r->IsClearWeek = clearWeek;
    r->IsTryWeek = tryWeek;
    return r;
  }
  // Builds a new record on each call, so two events made from one Play share no record.
  std::shared_ptr<MatchRecordEvent> Event() const { return std::make_shared<MatchRecordEvent>(Record()); }
};

inline std::shared_ptr<ActionAchievementEvent> ActionFired(const std::string& eventId) {
  auto e = engine::CreateInstance<ActionEvent>();
  e->eventId = eventId;
  return std::make_shared<ActionAchievementEvent>(e);
}

class ConditionTest : public engine::EngineTest {
 protected:
  struct SongSpec {
    std::string id, name, singer;
    int week;
    std::string weekId;
  };

  void SetUp() override {
    EngineTest::SetUp();
    GameConfig::SETTING_LANGUAGE_ENABLE = 0;
    PlayerDataStore::ThisRun().debugMode = false;
    level_ = std::make_unique<LevelController>();
    // A plain pointer to the object that level_ owns.
    LevelController::ins = level_.get();
    // Week 2 is left out on purpose of the gap it makes, and week 3 has three songs by two
    // singers. The order counts, because a week can be named by the singer of its first song.
    SetSongs({{"s1", "Echo Bloom", "hero", 1, "w1"},
              {"s2", "Night Drive", "rival", 3, "w3"},
              {"s3", "Pal Parade", "pal", 3, "w3"},
              {"s4", "Glass Tide", "pal", 3, "w3"},
              {"s5", "Last Lantern", "hero", 4, "w4"}});
  }
  void TearDown() override {
    // Cleared before the controller is destroyed, so the static pointer never refers to a dead
    // object.
    LevelController::ins = nullptr;
    level_.reset();
    // The culture is global, so one set by a test must not reach the next.
    engine::Culture::SetCurrent(engine::Culture::Invariant);
    EngineTest::TearDown();
  }

  // Replaces the whole list, so a test can call it again with songs of its own.
  void SetSongs(const std::vector<SongSpec>& songs) {
    level_->listSong.clear();
    for (const auto& s : songs) {
      auto song = std::make_shared<Song>();
      song->id = s.id;
      song->songName = s.name;
      song->singer = s.singer;
      song->week = s.week;
      song->weekId = s.weekId;
      song->opCharacterIcon = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2),
                                                     engine::Rect(0, 0, 2, 2), engine::Vector2(0.5f, 0.5f));
      // The icon is named after the song, for example "s1-icon", so a test can tell whose icon it
      // was given.
      song->opCharacterIcon->name = s.id + "-icon";
      level_->listSong.push_back(song);
    }
  }
  LevelController& level() { return *level_; }

 private:
  std::unique_ptr<LevelController> level_;
};

}  // namespace game
