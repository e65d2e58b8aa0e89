// The content checks: over the shipped catalogue and maps they find nothing
// wanting (the build's own content check), and they name what a catalogue or
// map lacks.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "content/delivery/StageMapBuilder.h"
#include "content/songs/SongData.h"
#include "content/songs/SongDataUnitTest.h"
#include "content/songs/TestMap.h"
#include "core/play/level/LevelController.h"
#include "core/stage/MapData.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "tests/content/delivery/DeliveryFixture.h"

namespace game {
namespace {

using namespace engine;

// Runs the song check and the map check over real and made-up content, then drives the TestMap
// harness that plays a chosen song or the scene's own map. The checks answer in two ways, by error
// lines in the log and by a returned count, so the tests capture the log and compare both.
// MakeSong and MapNamed build the smallest inputs that can fail in a known way. Logging of
// findings depends on a run-wide debug flag, which the fixture raises before each test and lowers
// after it.
class SongContentChecksTest : public DeliveryFixture {
 protected:
  void SetUp() override {
    DeliveryFixture::SetUp();
    PlayerDataStore::ThisRun().debugMode = true;  // the findings are debug lines
    SongData::RegisterResourceLoader();
  }
  void TearDown() override {
    PlayerDataStore::ThisRun().debugMode = false;
    // The list is static, so without this the clips of one test would live on into the next.
    clips.clear();
    DeliveryFixture::TearDown();
  }
  // With no fileId the check looks for the chart under the id; with one, under the fileId.
  static std::shared_ptr<Song> MakeSong(const std::string& id, bool builtIn, const std::string& fileId = "") {
    auto s = std::make_shared<Song>();
    s->id = id;
    s->fileId = fileId;
    s->isIncludeInBuild = builtIn;
    return s;
  }
  // An empty clip name leaves that field unset, which is how a test gets a map without music or
  // without a voice track.
  static MapData* MapNamed(const std::string& name, const std::string& inst, const std::string& voice) {
    GameObject* go = Create(name);
    auto* map = go->AddComponent<MapData>();
    if (!inst.empty()) {
      // The map is handed only a raw pointer, so this list is the owner. Growth of the vector
      // moves the shared pointers, not the clips, and earlier maps keep valid addresses.
      clips.push_back(AudioClip::Create(inst, 10, 1, 100));
      map->musicInst = clips.back().get();
    }
    if (!voice.empty()) {
      clips.push_back(AudioClip::Create(voice, 10, 1, 100));
      map->musicVoice = clips.back().get();
    }
    return map;
  }
  static inline std::vector<std::shared_ptr<AudioClip>> clips;
};

TEST_F(SongContentChecksTest, TheShippedCatalogueAndMapsHaveEverythingTheyName) {
  UseShippedAssets();
  LogCapture log;
  auto* songs = Create("SongCheck")->AddComponent<SongDataUnitTest>();
  // Assigning after AddComponent is early enough, because the check waits for the first frame.
  songs->songData = Resources::Load<SongData>("SongData");
  ASSERT_NE(songs->songData, nullptr);
  // An empty list would pass the check without a finding and prove nothing; the map list gets the
  // same guard below.
  ASSERT_FALSE(songs->songData->listSong.empty());
  auto* maps = Create("MapCheck")->AddComponent<MapDataUnitTest>();
  for (const auto& entry : std::filesystem::directory_iterator(ShippedAssets() + "/maps")) {
    // The songs' dialogue scripts lie beside their stages as text files.
    if (entry.path().extension() != ".json") continue;
    // Templates are named without their extension: maps/a.json is loaded as "maps/a".
    GameObject* map = StageMapBuilder::LoadTemplate("maps/" + entry.path().stem().string());
    ASSERT_NE(map, nullptr) << entry.path();
    maps->listMap.emplace_back(map->GetComponent<MapData>());
  }
  ASSERT_FALSE(maps->listMap.empty());
  RunFrame();  // both check on their first frame
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  // Repeats each error as its own failure, so the report names the missing asset and not just a
  // count.
  for (const auto& line : log.Texts(LogLevel::Error)) ADD_FAILURE() << line;
  // Silence alone could also mean that a check never ran; these lines show that both did.
  EXPECT_TRUE(log.Contains("Hoan thanh unit test songData"));
  EXPECT_TRUE(log.Contains("TestAllMusicFileInMapData"));
  EXPECT_EQ(songs->CheckSongs(), 0);
  EXPECT_EQ(maps->CheckMusicFiles(), 0);
}

TEST_F(SongContentChecksTest, EachSongLacksItsMapOnlyInTheBuildAndItsChartAlways) {
  UseScratchAssets();
  Write("maps/whole.json", "{}");
  Write("Level/whole.json", "{}");
  Write("Level/chart-file.json", "{}");
  Write("Level/blank.json", "");
  auto data = std::make_shared<SongData>();
  // Expected findings: "whole" none; "mapless" one, since its chart is found by fileId but its map
  // is absent; "outside" one, for the chart, as a song outside the build needs no map; "blank"
  // one, because an empty chart file counts as missing; "../x" two, map and chart.
  data->listSong = {MakeSong("whole", true), MakeSong("mapless", true, "chart-file"), MakeSong("outside", false),
                    MakeSong("blank", false), MakeSong("../x", true)};
  SongDataUnitTest check;
  check.songData = data;
  LogCapture log;
  // The result counts songs at fault, not findings: four songs here produce five error lines.
  EXPECT_EQ(check.CheckSongs(), 4);
  const std::vector<std::string> errors = log.Texts(LogLevel::Error);
  // Lines come in list order, and a song's map is reported before its chart.
  const std::vector<std::string> expected = {
      "[DEBUG] Thieu map trong build mapless", "[DEBUG] Thieu level trong build outside",
      "[DEBUG] Thieu level trong build blank", "[DEBUG] Thieu map trong build ../x",
      "[DEBUG] Thieu level trong build ../x",
  };
  EXPECT_EQ(errors, expected);
  EXPECT_TRUE(log.Contains("Hoan thanh unit test songData"));
}

TEST_F(SongContentChecksTest, MusicNamesMustBeInTheMapName) {
  struct Case {
    const char* clip;
    const char* map;
    bool fits;
  };
  // The clip's name without its suffix must occur somewhere in the map's name, ignoring case:
  // "AlphaSong_Inst" gives "alphasong", which "Stage-AlphaSong" contains and "Beta" does not.
  // "_Inst" leaves an empty name, which fits any map.
  const Case cases[] = {
      {"AlphaSong_Inst", "alphasong", true},
      {"AlphaSong_Inst", "Stage-AlphaSong", true},
      {"AlphaSong_Inst", "Beta", false},
      {"Whole", "the-whole-stage", true},
      {"Whole", "part", false},
      {"_Inst", "anything", true},
  };
  for (const auto& k : cases)
    EXPECT_EQ(MapDataUnitTest::MusicNameFits(k.clip, k.map), k.fits) << k.clip << " / " << k.map;

  auto* check = Create("Check")->AddComponent<MapDataUnitTest>();
  // "alpha" has no voice clip and is still in order, while a missing instrumental is a finding.
  // "beta" and "delta" each have one clip that fits and one that doesn't, so both tracks are shown
  // to be checked separately.
  check->listMap = {MapNamed("silent", "", ""), MapNamed("alpha", "Alpha_Inst", ""),
                    MapNamed("beta", "Beta_Inst", "Gamma_Voices"), MapNamed("delta", "Other_Inst", "Delta_Voices")};
  LogCapture log;
  EXPECT_EQ(check->CheckMusicFiles(), 3);
  const std::vector<std::string> expected = {
      "[DEBUG] Chua gan file nhac cho map silent",
      "[DEBUG] File nhac voice gan vao map bi sai ten beta",
      "[DEBUG] File nhac inst gan vao map bi sai ten delta",
  };
  EXPECT_EQ(log.Texts(LogLevel::Error), expected);
}

TEST_F(SongContentChecksTest, TheHarnessTakesTheSceneMapOrOnlyRegistersForAChosenSong) {
  // An empty scene is enough: it only gives the load at the end somewhere to go.
  SceneManager::Register("Next", [] {});
  MapData* first = MapNamed("first", "", "");
  MapNamed("second", "", "");
  GameObject* harnessObject = Create("Harness");
  auto* harness = harnessObject->AddComponent<TestMap>();
  EXPECT_EQ(TestMap::Instance, harness);
  EXPECT_EQ(harness->mapData.get(), first) << "the first active map of the scene";
  EXPECT_FALSE(first->gameObject()->activeSelf()) << "kept aside for the play";
  GameObject* played = TestMap::MapForPlay();
  ASSERT_NE(played, nullptr);
  EXPECT_NE(played, first->gameObject()) << "a map without a parent is played as a copy";
  EXPECT_NE(played->GetComponent<MapData>(), nullptr);
  first->transform()->SetParent(Create("Stage")->transform(), false);
  EXPECT_EQ(TestMap::MapForPlay(), first->gameObject()) << "one with a parent is played itself";

  // With a chosen song it keeps no map.
  Object::DestroyImmediate(harnessObject);
  EXPECT_EQ(TestMap::Instance, nullptr);
  GameObject* other = Create("Chosen");
  // The first harness took its map during AddComponent. On an inactive object that step waits for
  // activation, which leaves time to set testSong.
  other->SetActive(false);
  auto* chosen = other->AddComponent<TestMap>();
  chosen->testSong = "neon-stride";
  other->SetActive(true);
  // The map "second" still exists, yet none is taken once a song is chosen.
  EXPECT_EQ(chosen->mapData, nullptr);
  EXPECT_EQ(TestMap::MapForPlay(), nullptr);
  SceneManager::LoadSceneNow("Next");
  EXPECT_EQ(TestMap::Instance, chosen) << "it survives scene loads";
}

TEST_F(SongContentChecksTest, TestingASongClearsExpiredArchivesAndPutsTheExpiryBack) {
  UseShippedAssets();
  auto* level = Create("Level")->AddComponent<LevelController>();
  auto song = level->GetSong("neon-stride");
  ASSERT_NE(song, nullptr);
  // A song whose archive was fetched years ago: still fresh under the player's expiry.
  Settings::SetString("SongAssetKey_neon-stride", "01/01/2020 10:00");
  // Test changes this global while it works; the copy taken here shows afterwards that the
  // player's value is back.
  const int expiry = GameConfig::NUM_HOUR_EXPIRE_DOWNLOAD_DATA;
  auto* harness = Create("Harness")->AddComponent<TestMap>();
  // The typed empty pointer selects the overload that takes a song, not the one that takes an id.
  harness->Test(std::shared_ptr<Song>());
  EXPECT_TRUE(Settings::HasKey("SongAssetKey_neon-stride")) << "no song: nothing happens";
  harness->Test("no-such-song");
  EXPECT_TRUE(Settings::HasKey("SongAssetKey_neon-stride"));
  harness->Test(song);
  EXPECT_EQ(GameConfig::NUM_HOUR_EXPIRE_DOWNLOAD_DATA, expiry);
#ifdef NDEBUG
  EXPECT_TRUE(Settings::HasKey("SongAssetKey_neon-stride")) << "a debug build tool";
#else
  EXPECT_FALSE(Settings::HasKey("SongAssetKey_neon-stride")) << "every archive counted as expired";
  EXPECT_TRUE(harness->isLoadingSceneStarted()) << "the song's play is on its way";
#endif
}

}  // namespace
}  // namespace game
