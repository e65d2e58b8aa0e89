// Truncated and mutated chart texts: every read either gives a usable chart
// or reports a failure; nothing crashes, hangs or leaves a tempo that divides
// by zero.
#include <cmath>
#include <random>

#include "content/charts/ChartFileData.h"
#include "content/delivery/StageMapBuilder.h"
#include "core/music/MusicController.h"
#include "core/play/controller/GameController.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "tests/core/play/chart/ChartFixture.h"
#include "tests/core/play/scene/DemoPlayFixture.h"

namespace game::test {
namespace {

const char* kCompact =
    R"({"c1":2,"e1":3,"bpm":128,"speed_offset":0.25,"g1":[{"o1":[[{"h1":1,"f1":true,"b1":0.5,"n1":0.25,)"
    R"("q1":"x","bpm":140},{"h1":6,"f1":false,"b1":1.0,"midi":60,"o1":[{"h1":1,"b1":1.1}]}],)"
    R"({"k":{"h1":-1,"b1":1.5,"bpm":90}}]}]})";
const char* kSection = R"({"song":{"song":"Fuzz Song","bpm":140,"speed":1.1,"partner":"p","notes":[)"
                       R"({"sectionBeats":4,"mustHitSection":true,"sectionNotes":[[0,1,0],[500,5,250,"t",64]]},)"
                       R"({"changeBPM":true,"bpm":100,"partnerSection":true,"sectionNotes":[]},)"
                       R"({"sectionBeats":2,"changeBPM":true,"bpm":180,"sectionNotes":[[2500,2,0,7],[2600,-1,0]]}]}})";
const char* kFile =
    R"({"song":{"song":"F"},"notes":[{"lengthInSteps":16,"bpm":120,"changeBPM":false,"mustHitSection":true,)"
    R"("typeOfSection":0,"sectionNotes":[[0,1,0],[100,2,50]]}]})";

class ChartFuzzTest : public ChartTest {
 protected:
  void Check(LevelData* chart, const std::string& text) {
    ChartReadResult result = chart->Init(Text("fuzz", text));
    if (!result.ok()) {
      EXPECT_FALSE(result.error.empty());
      return;
    }
    ASSERT_FALSE(chart->boxes.empty());
    EXPECT_GT(chart->bpm, 0) << text;
    EXPECT_TRUE(std::isfinite(chart->TimePerBeat()));
    for (const auto& n : chart->boxes) {
      EXPECT_TRUE(std::isfinite(n.start_time));
      EXPECT_GE(n.length, 0.0f);
      EXPECT_GE(n.note_id, -1);
    }
    for (float t : {-1.0f, 0.0f, 0.5f, 1.0f, 2.5f, 1e6f}) EXPECT_TRUE(std::isfinite(chart->BpmByTime(t))) << text;
    EXPECT_LE(chart->bpm, LevelData::kMaxBpm) << text;
    // The rest of the note preparation the play asks of a chart.
    chart->CalculateOffsetSortingOrderForEachNote(6.25f);
    if (auto gap = chart->CalculateAvarageTimeBetweenTwoNote()) {
      EXPECT_TRUE(std::isfinite(*gap)) << text;
    }
    chart->SetupNoteMainOrSub();
    chart->SetupTurnInfo();
    EXPECT_GE(chart->ReachableNotes(0, 60), 0);
    // The same text as a voice chart sung against itself.
    LevelData* voice = NewChart("Voice");
    if (voice->Init(Text("voice", text))) {
      voice->PrepareVoiceData(*chart, nullptr);
      EXPECT_LE(voice->GetNextNote(1e6f).size(), voice->boxes.size());
    }
    Object::DestroyImmediate(voice->gameObject());
    chart->CaculateMidi();
  }

  static void CheckFile(const std::string& text) {
    try {
      ChartFileData::Parse(text);
    } catch (const ChartFileError&) {
    }
  }

 public:
  static std::vector<std::string> Mutations(const std::string& seed, int count, unsigned rngSeed) {
    static const std::string pieces[] = {"[",  "]",    "{",    "}",    "\"",           ",",         ":",  "-",
                                         "0",  "1e9",  "null", "true", "sectionNotes", "\"bpm\":0", "[]", "{}",
                                         "-1", "1e38", "\\"};
    std::mt19937 rng(rngSeed);
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
      std::string t = seed;
      int edits = 1 + static_cast<int>(rng() % 4);
      for (int e = 0; e < edits && !t.empty(); ++e) {
        size_t at = rng() % t.size();
        switch (rng() % 3) {
          case 0: t.erase(at, 1 + rng() % 6); break;
          case 1: t.insert(at, pieces[rng() % std::size(pieces)]); break;
          default: t[at] = static_cast<char>(32 + rng() % 95); break;
        }
      }
      out.push_back(std::move(t));
    }
    return out;
  }
};

TEST_F(ChartFuzzTest, TruncatedTextsLoadOrFail) {
  engine::LogCapture quiet;
  LevelData* chart = NewChart();
  for (const std::string seed : {kCompact, kSection}) {
    for (size_t n = 0; n <= seed.size(); ++n) Check(chart, seed.substr(0, n));
  }
  for (size_t n = 0; n <= std::string(kFile).size(); ++n) CheckFile(std::string(kFile).substr(0, n));
}

TEST_F(ChartFuzzTest, MutatedTextsLoadOrFail) {
  engine::LogCapture quiet;
  Playing(ChartPlayContext::kEasy);
  LevelData* chart = NewChart();
  int loaded = 0, failed = 0;
  unsigned seed = 1;
  for (const std::string text : {kCompact, kSection}) {
    for (const auto& m : Mutations(text, 1500, seed++)) {
      size_t before = quiet.Count(engine::LogLevel::Error);
      Check(chart, m);
      (quiet.Count(engine::LogLevel::Error) > before ? failed : loaded)++;
    }
  }
  for (const auto& m : Mutations(kFile, 1500, 99)) CheckFile(m);
  // Both outcomes occur, so the mutations reach past the parser.
  EXPECT_GT(loaded, 100);
  EXPECT_GT(failed, 100);
}

// A sample of the loading mutations, each played for a few seconds in the
// game scene as a shipped song's chart: the load fails cleanly or the play
// runs with a note speed and tempo in range.
class ChartFuzzPlayTest : public DemoPlayFixture {};

TEST_F(ChartFuzzPlayTest, MutatedChartsLoadIntoAPlayOrFailItsLoad) {
  engine::LogCapture quiet;
  std::vector<std::shared_ptr<engine::TextAsset>> texts;
  int played = 0, refused = 0;
  unsigned seed = 7;
  for (const auto& [song, source] : {std::pair{"neon-stride", kSection}, std::pair{"echo-bloom", kCompact}}) {
    int taken = 0;
    for (const std::string& text : ChartFuzzTest::Mutations(source, 400, seed++)) {
      // Only texts the reader takes reach a play; a dozen of each format.
      if (taken == 12) break;
      LevelData* probe = GameObject::Create("Probe")->AddComponent<LevelData>();
      auto asset = std::make_shared<engine::TextAsset>();
      asset->text = text;
      const bool reads = probe->Init(asset.get()).ok();
      Object::DestroyImmediate(probe->gameObject());
      if (!reads) continue;
      ++taken;
      SCOPED_TRACE(text);
      ChooseSong(song, Difficulty::normal);
      GameObject* stage = StageMapBuilder::LoadTemplate(std::string("maps/") + song);
      ASSERT_NE(stage, nullptr);
      stage->GetComponent<MapData>()->noteDatas[1] = asset.get();
      texts.push_back(asset);
      LoadGameScene();
      GameConfig::AUTO_PLAY = true;
      RunUntil([&] { return !gc->LevelLoadError().empty() || gc->musicController->GetCurrentTimePlay() > 2.0f; },
               60 * 12);
      if (!gc->LevelLoadError().empty()) {
        ++refused;
        continue;
      }
      ++played;
      EXPECT_TRUE(gc->isPlaying());
      EXPECT_TRUE(std::isfinite(gc->speed.boxSpeed) && gc->speed.boxSpeed > 0);
      EXPECT_TRUE(std::isfinite(gc->songClock.travel));
      auto* music = Object::FindObjectOfType<MusicController>();
      ASSERT_NE(music, nullptr);
      EXPECT_TRUE(music->bpm > 0 && music->bpm <= LevelData::kMaxBpm);
      gc->ForEachLiveBox([](BoxBase* b) { EXPECT_TRUE(std::isfinite(b->transform()->position().y)); });
    }
  }
  EXPECT_GT(played, 4);
  EXPECT_GT(refused, 0) << "some mutations leave nothing to play";
}

}  // namespace
}  // namespace game::test
