// The song clock on a chart read by the chart reader from the map.
#include <gtest/gtest.h>

#include "core/music/MusicController.h"
#include "core/stage/MapData.h"
#include "tests/core/play/chart/ChartFixture.h"

namespace game {
namespace {

// Hands the controller a real map and leaves LoadChart and LoadVoiceChart as the base class has
// them, so these tests read actual chart text. SkipTime and startGame do nothing: no music is
// loaded here, and a test asks for notes itself.
class MapHost : public MusicPlayHost {
 public:
  MapData* map = nullptr;
  MusicMapData music;
  void SkipTime(float) override {}
  void startGame(int) override {}
  MapData* mapData() override { return map; }
  MusicMapData* musicMapData() override { return withVoice ? &music : nullptr; }
  bool withVoice = false;
  std::string gameDifficultyText() const override { return "-normal"; }
};

class MusicControllerChartTest : public test::ChartTest {};

TEST_F(MusicControllerChartTest, ReadsTheMapChartAndReleasesItsNotes) {
  Playing(1);
  auto* map = Create("Map")->AddComponent<MapData>();
  // The notes stand out of time order, 500 last, so the sort check below can fail. Their times are
  // in milliseconds while the clock counts seconds: 1000 must become 1.0 for GetNextNote(100.0f)
  // to release it.
  const char* text =
      R"({"song":{"bpm":150,"notes":[{"mustHitSection":true,"sectionNotes":[[1000,1,0],[2000,2,0],[500,3,0]]}]}})";
  map->noteDatas = {Ref<engine::TextAsset>(Text("easy", text)), Ref<engine::TextAsset>(Text("normal", text))};
  MapHost host;
  host.map = map;
  auto* controller = Create("Music")->AddComponent<MusicController>();
  Song song;
  song.id = "tutorial";
  controller->Init(song, &host);
  ASSERT_TRUE(controller->levelData);
  EXPECT_EQ(controller->bpm, 150);
  ASSERT_EQ(controller->levelData->boxes.size(), 3u);
  std::vector<float> released;
  while (BoxBaseData* n = controller->GetNextNote(100.0f)) released.push_back(n->start_time);
  ASSERT_EQ(released.size(), 3u);
  EXPECT_TRUE(std::is_sorted(released.begin(), released.end())) << "chart order is start order";
  EXPECT_FALSE(song.hasVocal) << "no map clips, no vocal track";
}

TEST_F(MusicControllerChartTest, EverySetUpDeliversTheVoiceChartAfresh) {
  Playing(1);
  auto* map = Create("Map")->AddComponent<MapData>();
  // The side of a voice note comes from this chart, since the voice sections name none: 1000 and
  // 1050 fall by the player's note at 1000, 3000 by the opponent's.
  const char* play = R"({"song":{"bpm":120,"notes":[{"mustHitSection":true,"sectionNotes":[[1000,1,0]]},)"
                     R"({"mustHitSection":false,"sectionNotes":[[3000,2,0]]}]}})";
  map->noteDatas = {Ref<engine::TextAsset>(Text("normal", play))};
  // Voice notes near each play note, pitches 60 and 64 by the player, 48 by the opponent.
  map->voiceData = Text("voice", R"({"song":{"bpm":120,"notes":[{"sectionNotes":[)"
                                 R"([1000,0,0,"",60],[1050,0,0,"",64],[3000,0,0,"",48]]}]}})");
  MapHost host;
  host.map = map;
  host.withVoice = true;
  host.music.hasVoicePlayer = true;
  auto* controller = Create("Music")->AddComponent<MusicController>();
  Song song;
  song.id = "tutorial";
  // Both passes read the same map. The last check of a pass takes all three voice notes, so a
  // second Init that kept the old position would deliver none, and one that kept adding would
  // count four hero pitches instead of two. The hero average is (60 + 64) / 2 = 62.
  for (int setUp = 0; setUp < 2; ++setUp) {
    SCOPED_TRACE(setUp);
    controller->Init(song, &host);
    LevelData* voice = controller->voiceData.get();
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->lastPassedNoteIndex, -1);
    EXPECT_EQ(voice->averageHeroMidi, 62);
    EXPECT_EQ(voice->heroMidiNoteCount, 2);
    EXPECT_EQ(voice->averageOpMidi, 48);
    EXPECT_EQ(voice->GetNextNote(10.0f).size(), 3u);
  }
}

}  // namespace
}  // namespace game
