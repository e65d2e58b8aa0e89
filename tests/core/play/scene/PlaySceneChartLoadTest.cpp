// Charts that ask the impossible, loaded through the game scene in place of
// a shipped song's chart: absurd tempos and sections play on in range, a
// chart that leaves nothing to play fails its load instead of winning, and a
// chart's speed sets the play's note speed.
#include <gtest/gtest.h>

#include <memory>

#include "content/delivery/StageMapBuilder.h"
#include "core/play/controller/GameController.h"
#include "core/play/session/RunningPlay.h"
#include "core/stage/MapData.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/resources/TextAsset.h"
#include "engine/scenes/SceneManager.h"
#include "online/backup/DataTransaction.h"
#include "tests/core/play/scene/DemoPlayFixture.h"

namespace game {
namespace {

class PlaySceneChartLoadTest : public DemoPlayFixture {
 protected:
  // The shipped stage of the song plays `text` as its normal chart.
  void UseChart(const std::string& song, const std::string& text) {
    ChooseSong(song, Difficulty::normal);
    GameObject* stage = StageMapBuilder::LoadTemplate("maps/" + song);
    ASSERT_NE(stage, nullptr);
    MapData* map = stage->GetComponent<MapData>();
    ASSERT_GT(map->noteDatas.size(), 1u);
    chart = std::make_shared<TextAsset>();
    chart->name = song;
    chart->text = text;
    map->noteDatas[1] = chart.get();
  }
  // Loads the play and runs it until it plays or its load fails.
  void LoadAndSettle(bool autoPlay = false) {
    LoadGameScene();
    // The previous play's end switched auto play off as its scene went.
    GameConfig::AUTO_PLAY = autoPlay;
    RunUntil([&] { return !gc->LevelLoadError().empty() || (gc->isPlaying() && gc->Boxes().generatedNoteCount > 0); },
             60 * 20);
  }
  static std::string Section(const std::string& head, const std::string& sections) {
    return R"({"song":{"song":"Edge",)" + head + R"("notes":[)" + sections + "]}}";
  }

  std::shared_ptr<TextAsset> chart;
};

TEST_F(PlaySceneChartLoadTest, AbsurdTemposAndSectionsPlayInRange) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"tempo 1e12", Section(R"("bpm":1e12,)", R"({"mustHitSection":true,"sectionNotes":[[6000,1,0],[7000,2,0]]})")},
      {"section of 2147483647 beats",
       Section(R"("bpm":100,)", R"({"sectionBeats":2147483647,"mustHitSection":true,"sectionNotes":[[6000,1,0]]},)"
                                R"({"changeBPM":true,"bpm":1e12,"mustHitSection":true,"sectionNotes":[[7000,2,0]]})")},
      {"compact tempo marks", R"({"e1":2,"bpm":2147483647,"g1":[{"o1":[[{"h1":1,"f1":true,"b1":6,)"
                              R"("bpm":99999999999},{"h1":2,"f1":true,"b1":7}]]}]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    UseChart("neon-stride", c.text);
    LoadAndSettle(true);
    ASSERT_TRUE(gc->LevelLoadError().empty()) << gc->LevelLoadError();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "out of range") || log.Contains(LogLevel::Warning, "change ignored"));
    // The song clock's beats follow a tempo in range while both notes are played.
    auto* music = Object::FindObjectOfType<MusicController>();
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(RunUntil([&] { return gc->tally.perfectCount + gc->tally.missCount >= 2; }, 60 * 20));
    EXPECT_EQ(gc->tally.perfectCount, 2);
    EXPECT_GT(music->bpm, 0);
    EXPECT_LE(music->bpm, LevelData::kMaxBpm);
    EXPECT_GT(music->beatIndex, 0);
  }
}

TEST_F(PlaySceneChartLoadTest, AChartWithNothingToPlayFailsItsLoad) {
  struct Case {
    const char* name;
    std::string song;
    std::string text;
  };
  const Case cases[] = {
      {"every note after the music", "neon-stride",
       Section(R"("bpm":120,)", R"({"mustHitSection":true,"sectionNotes":[[900000,1,0],[900500,2,0]]})")},
      {"a stated count of 0", "echo-bloom",
       R"({"e1":0,"bpm":96,"g1":[{"o1":[[{"h1":1,"f1":true,"b1":2},)"
       R"({"h1":2,"f1":true,"b1":3}]]}]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    UseChart(c.song, c.text);
    LoadAndSettle();
    EXPECT_EQ(gc->LevelLoadError(), "The chart leaves no note to play before the music ends");
    EXPECT_FALSE(gc->LevelLoaded());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "notes stated"));
    // No play starts, so no result is won.
    RunFrames(60 * 5);
    EXPECT_FALSE(gc->isPlaying());
    EXPECT_EQ(gc->Boxes().generatedNoteCount, 0);
    DataTransaction* dt = DataTransaction::Instance();
    EXPECT_FALSE(dt && dt->matchRecorder && dt->matchRecorder->IsWin);
  }
}

TEST_F(PlaySceneChartLoadTest, AChartOfTheOpponentsNotesOnlyPlaysToAResultWithNothingJudged) {
  UseChart("neon-stride",
           Section(R"("bpm":120,)", R"({"mustHitSection":false,"sectionNotes":[[2000,1,0],[2500,2,0]]})"));
  LoadAndSettle();
  ASSERT_TRUE(gc->LevelLoadError().empty()) << gc->LevelLoadError();
  EXPECT_TRUE(gc->isPlaying());
  float perfectPercent = -1;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (GameController* play = RunningPlay::Controller()) perfectPercent = play->GetPerfectPercent();
        return SceneManager::GetActiveScene().name == SceneController::SCENE_GAME_RESULT;
      },
      60 * 60 * 5));
  EXPECT_FLOAT_EQ(perfectPercent, 0);
  DataTransaction* dt = DataTransaction::Instance();
  ASSERT_TRUE(dt);
  EXPECT_EQ(dt->perfectCount + dt->goodCount + dt->coolCount + dt->badCount + dt->missCount, 0);
  EXPECT_FLOAT_EQ(dt->gameAccuracy, 100);
  EXPECT_EQ(dt->topPercent, 1);
  EXPECT_EQ(dt->ratingFC, "?");
}

TEST_F(PlaySceneChartLoadTest, TheChartsSpeedSetsTheNoteSpeed) {
  struct Case {
    const char* name;
    std::string song;
    std::string text;
    float speed;  // at normal, whose song speed multiple is 1
  };
  const Case cases[] = {
      {"section speed 1.5", "neon-stride",
       Section(R"("bpm":120,"speed":1.5,)", R"({"mustHitSection":true,"sectionNotes":[[2000,1,0],[2500,2,0]]})"),
       6.25f + 0.5f * 6.25f},
      {"compact speed offset 2", "echo-bloom",
       R"({"e1":2,"bpm":96,"speed_offset":2,"g1":[{"o1":[[{"h1":1,"f1":true,"b1":2},{"h1":2,"f1":true,"b1":3}]]}]})",
       6.25f + 2.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseChart(c.song, c.text);
    LoadAndSettle();
    ASSERT_TRUE(gc->LevelLoadError().empty()) << gc->LevelLoadError();
    EXPECT_NEAR(gc->speed.boxSpeed, c.speed, 1e-4f);
    EXPECT_NEAR(gc->songClock.travel, gc->distanceMoving / c.speed, 1e-5f);
  }
}

}  // namespace
}  // namespace game
