/*
 * Builds a LevelController whose surroundings are under the test's control. SetUp puts recording
 * doubles into the LevelServices slots, then a test describes songs as SongSpec rows, turns them
 * into a catalogue and wakes a controller over it. The doubles are shared between the slots and
 * the fixture, so a test can change their answers or read their records while the controller runs.
 * Changes that should affect waking have to be made before MakeController.
 */
#pragma once
// A level controller over a small catalogue, on the headless engine with
// in-memory settings, with recording doubles for the services it calls.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "content/songs/SongData.h"
#include "core/play/level/GameStatic.h"
#include "core/play/level/LevelController.h"
#include "core/play/level/LevelServices.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"

namespace game {

// Keeps each answer callback without calling it, so a test can reply later, with success or
// failure, or not at all.
struct FakeLeaderboard : ISongLeaderboard {
  struct Post {
    std::string songId;
    GameMode mode;
    float score;
    std::function<void(bool)> answer;
  };
  bool enabled = true;
  std::vector<Post> posts;
  bool IsSongLeaderboardEnable() override { return enabled; }
  void PostSongScore(const Song& song, GameMode mode, float score, std::function<void(bool)> onAnswer) override {
    posts.push_back({song.id, mode, score, std::move(onAnswer)});
  }
};

struct FakeEvents : IEventService {
  std::shared_ptr<EventDataMaster> current;
  std::vector<std::string> activeWeekIds;
  // The raw pointer is valid only as long as current holds the event. An empty current reads as
  // null, meaning that no event is being played.
  const EventDataMaster* currentEvent() const override { return current.get(); }
  std::vector<std::string> GetActiveEventWeekIds() const override { return activeWeekIds; }
};

struct FakeHost : ILevelHost {
  int lastSongScore = 0;
  int bannerCount = 0;
  std::map<std::string, int> remote;
  std::vector<std::string> mapLoads;
  std::vector<std::string> musicPlayed;
  std::optional<int> GetRemoteInt(const std::string& key) override {
    auto it = remote.find(key);
    // A missing key is reported as no value, not as 0, so the caller's own default applies.
    if (it == remote.end()) return std::nullopt;
    return it->second;
  }
  int WeekBannerCount() override { return bannerCount; }
  int LastPlaySongScore() override { return lastSongScore; }
  std::shared_ptr<MapLoad> BeginMapLoad(const std::string& path) override {
    mapLoads.push_back(path);
    // The load is finished when it is returned and carries a new object named after the path, so
    // callers need not wait for frames.
    auto load = std::make_shared<MapLoad>();
    load->isDone = true;
    load->produced = true;
    load->asset = engine::GameObject::Create(path);
    return load;
  }
  void PlayPreloadedMapMusic(engine::GameObject* map) override { musicPlayed.push_back(map ? map->name : ""); }
};

// Tests fill this by position, as in {"s4", "z", "", false, false}, so a new field belongs at the
// end. The defaults describe a song without a mod that is listed in ordinary modes.
struct SongSpec {
  std::string id;
  std::string weekId;
  std::string modId = "";
  bool freePlayOnly = false;
  bool noteUp = true;
  bool vocal = true;
};

class LevelTest : public engine::EngineTest {
 protected:
  // Constructed with the fixture, hence before SetUp overwrites these slots. A further slot
  // replaced in SetUp should be named here too.
  engine::SlotRestore keep{LevelServices::songLeaderboard, LevelServices::host, LevelServices::makeEventService};
  void SetUp() override {
    EngineTest::SetUp();
    // Coin pricing and the mod rule stay out of the way unless a test asks.
    GameConfig::NUM_SONG_BEFORE_SONG_MUST_UNLOCK_BY_COIN = 0;
    GameConfig::MIN_WEEK_IN_MOD_TO_UNLOCK_FIRST_WEEK = 0;
    leaderboard = std::make_shared<FakeLeaderboard>();
    events = std::make_shared<FakeEvents>();
    host = std::make_shared<FakeHost>();
    LevelServices::songLeaderboard = leaderboard;
    LevelServices::host = host;
    // Reads events when called and captures the fixture, so it must not be used after the test
    // ends.
    LevelServices::makeEventService = [this] { return events; };
  }

  static std::shared_ptr<SongData> Catalogue(const std::vector<SongSpec>& specs) {
    auto data = std::make_shared<SongData>();
    for (const auto& s : specs) {
      auto song = std::make_shared<Song>();
      song->id = s.id;
      song->songName = "Song " + s.id;
      song->singer = "Singer " + s.weekId;
      song->weekId = s.weekId;
      song->modId = s.modId;
      song->isFreePlayOnly = s.freePlayOnly;
      song->hasNoteUpMode = s.noteUp;
      song->hasVocal = s.vocal;
      data->listSong.push_back(song);
    }
    return data;
  }

  // The catalogue is in place before the controller wakes.
  LevelController* MakeController(std::shared_ptr<SongData> data) {
    auto* go = Create("LevelController");
    go->SetActive(false);
    auto* c = go->AddComponent<LevelController>();
    c->songData = std::move(data);
    // Waking prepares the song list, so everything the controller reads at that point has to be
    // set above this line.
    go->SetActive(true);
    return c;
  }

  // Three weeks of two songs: a1 a2 | b1 b2 | c1 c2.
  LevelController* ThreeWeeks() {
    return MakeController(
        Catalogue({{"a1", "wa"}, {"a2", "wa"}, {"b1", "wb"}, {"b2", "wb"}, {"c1", "wc"}, {"c2", "wc"}}));
  }

  static std::vector<std::string> Ids(const LevelController::SongList& list) {
    std::vector<std::string> out;
    // A null entry becomes visible text, so a comparison fails with a readable list instead of a
    // crash.
    for (const auto& s : list) out.push_back(s ? s->id : "<none>");
    return out;
  }

  std::shared_ptr<FakeLeaderboard> leaderboard;
  std::shared_ptr<FakeEvents> events;
  std::shared_ptr<FakeHost> host;
};

}  // namespace game
