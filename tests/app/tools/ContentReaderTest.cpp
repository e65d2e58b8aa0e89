// The checked-in demo content read by the game's own readers: the charts by
// the play's chart loader (built-in lookup by chart name, as a play finds
// them), and the catalogue by the song catalogue reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include "app/tools/AtlasAnimation.h"
#include "app/tools/Charts.h"
#include "app/tools/ContentBuilder.h"
#include "base/config/GameConfig.h"
#include "content/songs/SongData.h"
#include "core/play/chart/LevelData.h"
#include "core/stage_animation/MainAnimation.h"
#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/image/ImageResources.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"
#include "engine/testing/EngineTest.h"
#include "progression/achievements/AchievementReader.h"
#include "progression/challenges/BaseChallenge.h"

#include <nlohmann/json.hpp>

namespace content {
namespace {

// Sets what the game's loaders read against the plans the content was generated from: DemoSongs,
// MakeLongSong, MakeEchoBloom and MakePalCheer give the expected values. The fixture's SetUp must
// run first, because it installs a chart play context and points the engine's streaming assets
// path at ReaderAssetsDir, where charts are then found by name. The long-song test builds a folder
// of its own and moves that path there before it reads. RB_ASSETS names the assets folder when set
// and not empty; otherwise the relative "assets" makes the result depend on the working directory.
std::string ReaderAssetsDir() {
  const char* env = std::getenv("RB_ASSETS");
  return env && *env ? env : "assets";
}

class GameReadsContentTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    game::ChartPlayContext::provider = [] { return game::ChartPlayContext{}; };
    engine::Application::set_streamingAssetsPath(ReaderAssetsDir());
  }
  void TearDown() override {
    // The provider is static, so left in place it would carry over into whatever test runs next in
    // the process.
    game::ChartPlayContext::provider = nullptr;
    EngineTest::TearDown();
  }
  // Each call adds a new loader to an object of its own, so a loop over difficulties never reads
  // into fields an earlier chart has filled.
  game::LevelData* NewChart() { return Create("Music")->AddComponent<game::LevelData>(); }
};

TEST_F(GameReadsContentTest, ChartLoaderReadsEveryDifficultyAsPlanned) {
  for (const SongPlan& plan : DemoSongs()) {
    for (Difficulty d : kDifficulties) {
      // The suffix picks the file: neon-stride with "-hard" is read from
      // Level/neon-stride-hard.json.
      const std::string chartName = plan.id + DifficultySuffix(d);
      SCOPED_TRACE(chartName);
      game::LevelData* chart = NewChart();
      ASSERT_TRUE(chart->Init(plan.id, chartName, nullptr)) << "built-in Level/" << chartName;
      auto want = ChartNotes(plan, d);
      EXPECT_EQ(chart->numNote, static_cast<int>(want.size()));
      // Fatal on a mismatch, since the comparison loop below runs to the size of got and uses the
      // same index on expected.
      ASSERT_EQ(chart->NotesAsRead().size(), want.size());
      EXPECT_EQ(chart->bpm, plan.tempo.BpmAtBar(0));

      // Sorted by time as the loader leaves them; notes at one time in any order.
      auto byTime = [](const auto& a, const auto& b) {
        // Equal times are ordered by note id, so a chord such as (2.0, 3) and (2.0, 1) comes out
        // the same way in both lists.
        return a.first != b.first ? a.first < b.first : a.second < b.second;
      };
      std::vector<std::pair<float, int>> got, expected;
      int partner = 0, tagged = 0, holds = 0;
      for (const auto& n : chart->NotesAsRead()) {
        got.emplace_back(n.start_time, n.note_id);
        partner += n.partnerSection;
        tagged += !n.note_tag.empty();
        holds += n.IsLongNote();
      }
      // The plan counts in steps and its tempo map turns them into seconds, so the expected times
      // already include any tempo change.
      for (const auto& n : want) expected.emplace_back(static_cast<float>(plan.tempo.TimeAtStep(n.step)), n.id);
      std::sort(got.begin(), got.end(), byTime);
      std::sort(expected.begin(), expected.end(), byTime);
      for (size_t i = 0; i < got.size(); ++i) {
        // Start times are floats, which lie about 8e-6 apart near 67 s: 1e-4 allows for rounding,
        // while a slip of one 16th at 150 BPM, 0.1 s, still fails.
        EXPECT_NEAR(got[i].first, expected[i].first, 1e-4) << i;
        EXPECT_EQ(got[i].second, expected[i].second) << i;
      }
      EXPECT_GT(tagged, 0);
      EXPECT_GT(holds, 0);
      // Among the demo songs the voiced one ships in the compact format and the unvoiced one in
      // the section format, so hasVoice tells the formats apart here. The else branch expects
      // neon-stride by name: another demo song without a voice would need its own expectations.
      if (plan.hasVoice) {
        EXPECT_EQ(partner, 0) << "compact charts have no partner notes";
        EXPECT_FALSE(chart->level.has_value());
      } else {
        EXPECT_GT(partner, 0);
        ASSERT_TRUE(chart->level.has_value()) << "section format";
        EXPECT_EQ(chart->level->song.song, "neon-stride");
        // The tempo change at bar 16 (32 s) as a span from 120 to 150.
        const auto& spans = chart->listBPMChanged;
        auto change = std::find_if(spans.begin(), spans.end(), [](const auto& s) { return s.toBpm == 150; });
        // Fatal, because the next lines dereference the iterator, which is end() when no span
        // reaches 150.
        ASSERT_NE(change, spans.end());
        EXPECT_EQ(change->fromBpm, 120);
        EXPECT_NEAR(change->startTime, 32.0f, 1e-4);
        // Beats count from the start of the song: 16 bars of 4 beats make 64, and 64 * 60 / 120
        // gives the 32 s above.
        EXPECT_EQ(change->curBeatAtStartTime, 64);
      }
    }
  }
}

// A folder of long songs for measuring: every difficulty charts the asked
// number of notes, spread over the sung bars, and the catalogue holds those
// songs alone.
TEST_F(GameReadsContentTest, LongSongsChartTheirNoteCountOnEveryDifficulty) {
  namespace fs = std::filesystem;
  // Built apart from the checked-in assets; the streaming assets path moves here only once the
  // build has succeeded.
  const fs::path dir = fs::path(dataDir()) / "long";
  BuildOptions options;
  options.audio = false;
  // Id, seconds and notes. Only the first song's charts are read below; the second is there for
  // the catalogue's list and leaves its note count at 0.
  options.longSongs = {{"long-20s", 20, 300}, {"long-8s", 8, 0}};
  ASSERT_TRUE(BuildContent(dir.string(), options).ok);
  engine::Application::set_streamingAssetsPath(dir.string());
  // Made with the same arguments as the first long song above, so its tempo and length describe
  // the charts just written. Change both together.
  const SongPlan plan = MakeLongSong("long-20s", 20, 300);
  for (Difficulty d : kDifficulties) {
    SCOPED_TRACE(DifficultySuffix(d));
    game::LevelData* chart = NewChart();
    ASSERT_TRUE(chart->Init("long-20s", "long-20s" + DifficultySuffix(d), nullptr));
    ASSERT_EQ(chart->numNote, 300);
    float first = 1e9f, last = 0;
    int holds = 0, player = 0;
    for (const auto& n : chart->NotesAsRead()) {
      first = std::min(first, n.start_time);
      last = std::max(last, n.start_time);
      holds += n.IsLongNote();
      player += n.mustHitSection;
    }
    EXPECT_NEAR(first, plan.tempo.TimeAtBar(2), 1e-3) << "from the first sung bar";
    // Together with the next check this shows the notes run to the end of the song: the last
    // starts after 19 s, yet not past the planned music.
    EXPECT_GT(last, 19.0f);
    EXPECT_LE(last, static_cast<float>(plan.MusicSeconds()));
    // One note in ten is a hold: 300 / 10 = 30.
    EXPECT_EQ(holds, 30);
    // The player's share must lie between one third and two thirds of the 300 notes.
    EXPECT_GT(player, 100);
    EXPECT_LT(player, 200);
  }
  auto text = engine::File::ReadAllText((dir / "SongData.json").string());
  ASSERT_TRUE(text);
  const nlohmann::json catalogue = engine::Json::ParseDocument(*text).value.value();
  std::vector<std::string> ids;
  for (const auto& song : catalogue.at("listSong")) ids.push_back(song.at("id").get<std::string>());
  // Compared as a list, so the order of the options counts too, and a demo song left in the
  // catalogue would fail it.
  EXPECT_EQ(ids, (std::vector<std::string>{"long-20s", "long-8s"}));
}

TEST_F(GameReadsContentTest, VoiceChartReadsWithThePitchesSung) {
  SongPlan plan = MakeEchoBloom();
  auto text = engine::File::ReadAllText(ReaderAssetsDir() + "/Level/" + plan.id + "-voice.json");
  ASSERT_TRUE(text);
  // The voice chart is not looked up by chart name: its text is wrapped in an asset and given to
  // the Init overload that takes one.
  auto asset = std::make_shared<engine::TextAsset>();
  asset->name = plan.id + "-voice";
  asset->text = *text;
  game::LevelData* voice = NewChart();
  ASSERT_TRUE(voice->Init(asset.get()));
  ASSERT_EQ(voice->NotesAsRead().size(), plan.melody.size());
  // 1000 lies above every MIDI pitch (0 to 127), so the first note read replaces it.
  int lowest = 1000, highest = 0;
  for (const auto& n : voice->NotesAsRead()) lowest = std::min(lowest, n.midi), highest = std::max(highest, n.midi);
  // The chart holds the opponent's notes 12 semitones under the melody's pitch, so the floor is an
  // octave below the key root.
  EXPECT_GE(lowest, plan.keyRoot - 12);
  EXPECT_LE(highest, plan.keyRoot + 30);
}

TEST_F(GameReadsContentTest, AtlasAnimationInitialisesFromEitherKeySet) {
  engine::RegisterImageLoaders();
  const AtlasAnimationFiles& files = PalCheerFiles();
  // 0 means no file read yet. The long-key file comes first and sets the count that the short-key
  // file, holding the same animation, must match.
  size_t records = 0;
  for (const std::string& path : {files.longKeys, files.shortKeys}) {
    auto* player = Create("Pal")->AddComponent<game::MainAnimation>();
    ASSERT_TRUE(player->Init(engine::Resources::Load<engine::TextAsset>(path),
                             engine::Resources::Load<engine::TextAsset>(files.spriteMap),
                             engine::Resources::Load<engine::Texture2D>(files.atlasPicture),
                             engine::Resources::LoadAll<engine::Sprite>(files.spriteFolder)))
        << player->initError();
    // Init gets no argument for the key set, so the player has to tell the two apart itself.
    EXPECT_EQ(player->shortKeys, path == files.shortKeys);
    EXPECT_EQ(player->SpriteDICT.size(), MakePalCheer().regions.size());
    if (records == 0) records = player->LayerStateObjDICT.Count();
    EXPECT_EQ(player->LayerStateObjDICT.Count(), records) << path;
  }
  // Without this, two files that both read as empty would agree at 0 and pass.
  EXPECT_GT(records, 10u);
}

TEST_F(GameReadsContentTest, CatalogueReaderFindsTheDemoWeek) {
  auto data = game::SongData::LoadFile(ReaderAssetsDir() + "/SongData.json");
  ASSERT_NE(data, nullptr);
  std::string week;
  for (const SongPlan& plan : DemoSongs()) {
    // Stops at the first entry with the id. The demo event lists the songs again in weeks of its
    // own further down, and those entries would break the shared week check.
    auto it =
        std::find_if(data->listSong.begin(), data->listSong.end(), [&](const auto& s) { return s->id == plan.id; });
    ASSERT_NE(it, data->listSong.end()) << plan.id;
    const game::Song& s = **it;
    if (week.empty()) week = s.weekId;
    EXPECT_EQ(s.weekId, week);
    EXPECT_TRUE(s.isIncludeInBuild);
    EXPECT_EQ(s.hasVocal, plan.hasVoice);
    auto names = MusicFileNames(plan);
    EXPECT_EQ(s.GetInstFileName(), names[0]);
    // The second name is the voice track's, which only a voiced song has.
    if (plan.hasVoice) {
      EXPECT_EQ(s.GetVoicesFileName(), names[1]);
    }
  }
}

// The demo achievements and challenge, read as the game reads them: no load
// error, every filter family, hidden and lost-play kinds, three tasks, and
// the demo stage's clip firing the event an achievement waits for.
TEST_F(GameReadsContentTest, TheDemoAchievementsAndChallengeReadWithoutErrors) {
  std::vector<std::string> errors;
  auto collection = game::AchievementReader::ReadCollection(
      engine::File::ReadAllText(ReaderAssetsDir() + "/achievements/AchievementCollection.json").value_or(""), "demo",
      &errors);
  ASSERT_NE(collection, nullptr);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  // The same list is passed on to the challenge reader below.
  EXPECT_TRUE(errors.empty()) << errors.front();
  std::set<std::string> kinds, filterKinds;
  for (const auto& a : collection->allAchievements) {
    kinds.insert(a->TypeName());
    for (const auto& f : a->Filters()) filterKinds.insert(f->TypeName());
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"GeneralAchievement", "HiddenAchievement", "LostGameAchievement"}));
  // Only presence is checked, so further filter kinds may appear, while the achievement kinds
  // above must match exactly.
  for (const char* kind : {"SongFilter", "ScoreFilter", "PerfectFilter", "GoodFilter", "AccuracyFilter",
                           "TopPercentFilter", "MaxTopPercentFilter", "DifficultyModeFilter", "ActionEventFilter",
                           "LimitLaneFilter", "PlayAtDayOfWeekFilter", "StoryModeWeekFilter", "CombinedFilter",
                           "OrFilter", "MultipleFilter", "NoneVolatineCountableFilter", "VolatineCountableFilter"})
    EXPECT_TRUE(filterKinds.count(kind)) << kind;

  // Called before and after the read, so that neither an earlier test's challenges nor this one's
  // carry over.
  game::AchievementReader::ForgetChallenges();
  auto challenge = game::AchievementReader::ReadChallenge(
      engine::File::ReadAllText(ReaderAssetsDir() + "/challenges/first-steps.json").value_or(""), "demo", &errors);
  ASSERT_NE(challenge, nullptr);
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(challenge->ChallengeAchievements().size(), 3u);
  game::AchievementReader::ForgetChallenges();

  const auto map = engine::Json::ParseDocument(
      engine::File::ReadAllText(ReaderAssetsDir() + "/maps/neon-stride.json").value_or("{}"));
  ASSERT_TRUE(map.value);
  // dump() without an indent writes no spaces, so the text searched for has none after the colon.
  EXPECT_NE(map.value->dump().find(R"("actionEvent":"pal-cheer")"), std::string::npos);
}

}  // namespace
}  // namespace content
