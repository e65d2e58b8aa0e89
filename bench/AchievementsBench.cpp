// The achievements' per-play and per-update costs: a finished play offered
// to 500 uncollected achievements over a catalogue of 10,000 songs, beside
// asking their filters in a plain loop; and a five-goal challenge task's
// IsBroken and DescribeResult on each live update of a running play,
// beside comparing the five counts by hand.
#include <benchmark/benchmark.h>

#include <string>

#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/time/EngineLoop.h"
#include "online/play/MatchRecorder.h"
#include "progression/achievements/AchievementReader.h"
#include "progression/achievements/ChallengeAchievement.h"
#include "progression/activities/FinishedSongActivity.h"
#include "progression/challenges/BaseChallenge.h"
#include "progression/economy/MatchRecordEvent.h"

using namespace game;

namespace {

constexpr int kAchievements = 500;
constexpr int kSongs = 10000;

// Prepares the state the achievement code runs against. The engine is reset first, so the
// controller and its songs are created in the fresh one, and settings stay in memory so a run
// leaves nothing on disk.
void World() {
  engine::EngineLoop::ResetEngine();
  engine::Settings::UseInMemory();
  auto* level = engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
  LevelController::ins = level;
  for (int i = 0; i < kSongs; ++i) {
    auto s = std::make_shared<Song>();
    s->id = "song-" + std::to_string(i);
    s->songName = "Song " + std::to_string(i);
    // Weeks run from 0 to 39, which leaves the recorded play's week 41 outside every week filter.
    s->week = i % 40;
    level->listSong.push_back(s);
  }
}

// Filters no ordinary play meets, so every achievement stays uncollected.
std::string CollectionJson() {
  std::string filters, achievements;
  for (int i = 0; i < kAchievements; ++i) {
    const std::string n = std::to_string(i);
    // Both lists take their separating comma here, before each element except the first, to keep
    // the JSON valid.
    if (i) filters += ",", achievements += ",";
    // Four filter shapes rotate, so each serves 125 of the 500 achievements.
    switch (i % 4) {
      case 0: filters += R"({"id":"f)" + n + R"(","type":"ScoreFilter","score":9000000,"compareModes":2})"; break;
      case 1:
        filters += R"({"id":"f)" + n + R"(","type":"SongFilter","targetSpecificSong":true,"songId":"song-)" +
                   std::to_string(i * 17 % kSongs) + R"("})";
        break;
      case 2: filters += R"({"id":"f)" + n + R"(","type":"WeekFilter","week":)" + std::to_string(i % 40) + "}"; break;
      default:
        // This shape needs three entries: a week filter and a miss filter, then a combined one
        // that refers to both by id. The two parts come first in the list, and only the combined
        // one carries the "f" id that the achievement names.
        filters += R"({"id":"w)" + n + R"(","type":"WeekFilter","week":)" + std::to_string(i % 40) + "},";
        filters += R"({"id":"m)" + n + R"(","type":"MissFilter","totalMiss":0,"compareModes":1},)";
        filters += R"({"id":"f)" + n + R"(","type":"StoryModeWeekFilter","weekFilter":"w)" + n +
                   R"(","missFilter":"m)" + n + R"("})";
    }
    // Every achievement names exactly one filter, f0 for a0 and so on, so a case above must always
    // emit an "f" entry.
    achievements += R"({"id":"a)" + n + R"(","filters":["f)" + n + R"("]})";
  }
  return R"({"filters":[)" + filters + R"(],"achievements":[)" + achievements + "]}";
}

// The values are chosen to miss the filters of CollectionJson: score 1000 against 9000000, week 41
// against 0 to 39, and a song that no filter targets. Changing one may let achievements be
// collected, and the iterations would then no longer do equal work.
std::shared_ptr<MatchRecorder> Record() {
  auto r = std::make_shared<MatchRecorder>();
  r->SongId = "song-9999";
  r->Week = 41;
  r->Score = 1000;
  r->MissCount = 3;
  return r;
}

void BM_CollectionIsMatched(benchmark::State& state) {
  World();
  auto collection = AchievementReader::ReadCollection(CollectionJson(), "bench");
  // Parsing and building the activity stay outside the timed loop, so only the matching is
  // measured.
  FinishedSongActivity played(Record());
  for (auto _ : state) benchmark::DoNotOptimize(collection->IsMatched(&played));
  // Counts 500 items per iteration, so the reported rate is per achievement and compares directly
  // with the plain loop below.
  state.SetItemsProcessed(state.iterations() * kAchievements);
}
BENCHMARK(BM_CollectionIsMatched)->Unit(benchmark::kMicrosecond);

// The baseline: the same collection and record values, but each achievement's filters are asked
// directly, with no early exit. The sum is kept so that the calls cannot be optimised away.
void BM_CollectionFiltersInAPlainLoop(benchmark::State& state) {
  World();
  auto collection = AchievementReader::ReadCollection(CollectionJson(), "bench");
  MatchRecordEvent event(Record());
  for (auto _ : state) {
    int met = 0;
    for (const auto& a : collection->allAchievements)
      for (const auto& f : a->Filters()) met += f->IsMatched(&event) ? 1 : 0;
    benchmark::DoNotOptimize(met);
  }
  state.SetItemsProcessed(state.iterations() * kAchievements);
}
BENCHMARK(BM_CollectionFiltersInAPlainLoop)->Unit(benchmark::kMicrosecond);

// The song filter is attached through "songFilter", apart from the five goals listed in "filters".
// The limits of those goals are repeated by hand in BM_TaskCountsCompared, so the two must change
// together.
constexpr const char* kTask = R"({"id":"bench","filters":[
  {"id":"song","type":"SongFilter","targetSpecificSong":true,"songId":"song-1"},
  {"id":"score","type":"ScoreFilter","score":50000,"compareModes":2},
  {"id":"perfect","type":"PerfectFilter","perfect":100,"compareModes":2},
  {"id":"good","type":"GoodFilter","good":40,"compareModes":1},
  {"id":"cool","type":"CoolFilter","cool":10,"compareModes":1},
  {"id":"miss","type":"MissFilter","totalMiss":3,"compareModes":1}],
  "challengeAchievements":[{"id":"five","songFilter":"song","filters":["score","perfect","good","cool","miss"]}]})";

// A running play's counts as they grow frame by frame.
void Advance(MatchRecorder& record, int frame) {
  // The score first exceeds 50000 at frame 5001, the perfect count cycles through 0 to 199 and so
  // crosses 100 repeatedly, and the good count peaks at 29, under its limit of 40. Cool and miss
  // counts are left untouched.
  record.Score = frame * 10;
  record.PerfectCount = frame % 200;
  record.GoodCount = frame % 30;
}

void BM_TaskLiveUpdate(benchmark::State& state) {
  World();
  AchievementReader::ForgetChallenges();
  // The JSON holds a single challenge achievement, so front() is the five-goal task.
  auto task = AchievementReader::ReadChallenge(kTask, "bench")->ChallengeAchievements().front();
  MatchRecorder record;
  int frame = 0;
  for (auto _ : state) {
    // Advance is timed here and in the hand-written baseline alike, so the difference between the
    // two results comes from the task's own calls.
    Advance(record, frame++);
    benchmark::DoNotOptimize(task->IsBroken(record));
    benchmark::DoNotOptimize(task->DescribeResult(record));
  }
}
BENCHMARK(BM_TaskLiveUpdate);

// Needs no World, since it touches nothing but the record's own counts.
void BM_TaskCountsCompared(benchmark::State& state) {
  MatchRecorder record;
  int frame = 0;
  for (auto _ : state) {
    Advance(record, frame++);
    // An upper limit is broken as soon as it is reached, so a third miss already counts; score and
    // perfect are instead goals to exceed, checked below.
    const bool broken = record.GoodCount >= 40 || record.CoolCount >= 10 || record.MissCount >= 3;
    benchmark::DoNotOptimize(broken);
    benchmark::DoNotOptimize(record.Score > 50000 && record.PerfectCount > 100);
  }
}
BENCHMARK(BM_TaskCountsCompared);

}  // namespace
