/*
 * Runs AssetDeliveryDownload against a scratch assets folder and checks which map file a song
 * gets, how long the built template lives and how a song that cannot be delivered reports it.
 * Every map file has its own bpm, so BpmOf shows which file an object came from. Lookups read the
 * difficulty from the LevelController that SetUp installs, so a test sets gameDifficultMode before
 * it calls GetMap. Check opens a song's bundle and hands back the progress reported so far; a test
 * that skips it exercises the lookup without an open bundle.
 */
#include "content/delivery/AssetDeliveryDownload.h"

#include <gtest/gtest.h>

#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "core/stage/MapData.h"
#include "engine/objects/Instantiate.h"
#include "engine/routines/Routines.h"
#include "tests/content/delivery/DeliveryFixture.h"

namespace game {
namespace {

using namespace engine;

class AssetDeliveryDownloadTest : public DeliveryFixture {
 protected:
  void SetUp() override {
    DeliveryFixture::SetUp();
    // Has to come before the first Write, which resolves its paths against the scratch folder set
    // here.
    UseScratchAssets();
    // Each map tells itself apart by its tempo; the hard one calls its object as the song does.
    Write("characters/a/a.json", R"({"name": "a"})");
    // The character entry is named "singer" while its resource file says "a"; the later lookup of
    // "singer" shows that the entry's name is the one that counts.
    Write("maps/song.json",
          R"({"name": "song", "bpm": 101, "characters": [{"name": "singer", "resource": "characters/a/a"}]})");
    Write("maps/song-hard.json", R"({"name": "song", "bpm": 102})");
    Write("maps/other.json", R"({"name": "other", "bpm": 103})");
    // There is no plain onlyhard.json beside it, so a song "onlyhard" has nothing to fall back on
    // outside the harder modes.
    Write("maps/onlyhard-hard.json", R"({"name": "onlyhard-hard", "bpm": 104})");
    level = Create("level")->AddComponent<LevelController>();
    LevelController::ins = level;
  }
  void TearDown() override {
    // The static pointer refers to a component of this test's engine, so it is cleared before the
    // base class tears that engine down.
    LevelController::ins = nullptr;
    DeliveryFixture::TearDown();
  }

  // With builtIn false the song may only come from a delivery, even when a map file with its id
  // exists. All songs share one weekId, so only the id tells them apart.
  static std::shared_ptr<Song> MakeSong(const std::string& id, bool builtIn = true) {
    auto s = std::make_shared<Song>();
    s->id = id;
    s->weekId = "week-test";
    s->isIncludeInBuild = builtIn;
    return s;
  }
  static int BpmOf(GameObject* map) { return map ? map->GetComponent<MapData>()->bpm : -1; }
  // Runs the routine on a host object; the progress values it reported.
  std::vector<float> Check(const std::shared_ptr<Song>& song) {
    // Shared with the callback because the routine can still be running when this function
    // returns. The return value is a snapshot, while last goes on filling: for a song outside the
    // build the snapshot is empty and *last holds 1.0 two frames later.
    auto progress = std::make_shared<std::vector<float>>();
    Routines::StartDetached(AssetDeliveryDownload::Instance().CheckAndDownloadMap(
        song, false, false, [progress](float p) { progress->push_back(p); }));
    last = progress;
    return *progress;
  }

  // The run's, so looked up after SetUp's fresh engine.
  static AssetDeliveryDownload& Delivery() { return AssetDeliveryDownload::Instance(); }
  LevelController* level = nullptr;
  std::shared_ptr<std::vector<float>> last;
};

TEST_F(AssetDeliveryDownloadTest, DifficultyMapFirstThenTheSongsOwnOffNormal) {
  struct Case {
    const char* id;
    Difficulty difficulty;
    int bpm;  // -1: no map
  };
  // At hell "song" takes song-hard.json (102), as there is no file of its own for that mode. At
  // easy it falls back to song.json (101), while "onlyhard" finds nothing and gives -1.
  const Case cases[] = {
      {"song", Difficulty::normal, 101},  {"song", Difficulty::hard, 102},     {"song", Difficulty::hell, 102},
      {"song", Difficulty::easy, 101},    {"onlyhard", Difficulty::hard, 104}, {"onlyhard", Difficulty::normal, -1},
      {"onlyhard", Difficulty::easy, -1},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.id) + " " + std::to_string(static_cast<int>(k.difficulty)));
    level->gameDifficultMode = k.difficulty;
    // A fresh Song is made for each case, so the lookup must work from the id and the current
    // difficulty, not from a song opened earlier.
    EXPECT_EQ(BpmOf(Delivery().GetMap(*MakeSong(k.id))), k.bpm);
  }

  // With the song's bundle open at hard, normal still gets its own file, not
  // the hard map whose object bears the song's name.
  level->gameDifficultMode = Difficulty::hard;
  auto song = MakeSong("song");
  Check(song);
  EXPECT_EQ(BpmOf(Delivery().GetMap(*song)), 102);
  level->gameDifficultMode = Difficulty::normal;
  EXPECT_EQ(BpmOf(Delivery().GetMap(*song)), 101);
  level->gameDifficultMode = Difficulty::hard;
  EXPECT_EQ(BpmOf(Delivery().GetMap(*song)), 102);
}

TEST_F(AssetDeliveryDownloadTest, BuiltInSongOpensAtOnceAndKeepsItsTemplate) {
  auto song = MakeSong("song");
  EXPECT_EQ(Delivery().GetMapAssetFromBunlde("song"), nullptr) << "nothing open yet";
  // Check runs no frames, so a value in its snapshot proves that the routine finished during the
  // call that started it.
  EXPECT_EQ(Check(song), std::vector<float>{1.0f}) << "ends in its first step";
  EXPECT_TRUE(Delivery().IsLoaded(*song));
  GameObject* map = Delivery().GetMap(*song);
  ASSERT_NE(map, nullptr);
  // The template stays inactive and serves only as the source for copies.
  EXPECT_FALSE(map->activeSelf());
  EXPECT_EQ(Delivery().GetMap(*song), map) << "built once";
  EXPECT_EQ(Delivery().GetMapAssetFromBunlde("song"), map);
  EXPECT_EQ(Delivery().GetMapAssetFromBunlde("other"), nullptr) << "not part of the open bundle";
  GameObject* singer = Delivery().GetMapAssetFromBunlde("singer");
  ASSERT_NE(singer, nullptr) << "parts of the bundle's maps by name";
  EXPECT_EQ(singer->transform()->parent(), map->transform());

  // Copying must leave the template alone: the second Check and GetMap below still lead to the
  // same object.
  GameObject* copy = Instantiate(map);
  EXPECT_NE(copy, map);
  EXPECT_EQ(BpmOf(copy), 101);
  EXPECT_EQ(Check(song), std::vector<float>{1.0f}) << "already open";
  EXPECT_EQ(Delivery().GetMap(*song), map);
}

TEST_F(AssetDeliveryDownloadTest, UnloadKeepsTheSameSongsTemplatesOnly) {
  auto song = MakeSong("song");
  Check(song);
  // A Ref compares equal to null once its object is destroyed, which is how the test sees the
  // unload; a raw pointer would just dangle.
  Ref<GameObject> map = Delivery().GetMap(*song);
  ASSERT_NE(map, nullptr);

  // This is a second Song object with the same id, so "same song" is decided by id and not by
  // pointer.
  Delivery().UnloadAllCurrentAssets(*MakeSong("song"));
  EXPECT_NE(map, nullptr) << "same song: kept";
  EXPECT_EQ(Delivery().GetMapAssetFromBunlde("song"), map.get());

  Delivery().UnloadAllCurrentAssets(*MakeSong("other"));
  EXPECT_EQ(map, nullptr) << "another song: destroyed";
  EXPECT_EQ(Delivery().GetMapAssetFromBunlde("song"), nullptr);
  EXPECT_EQ(Delivery().LoadedBundleCount(), 0u);
  GameObject* again = Delivery().GetMap(*song);
  ASSERT_NE(again, nullptr) << "a built-in song still finds its map file";
  EXPECT_EQ(BpmOf(again), 101);

  // Maps asked for without opening count as loaded: the next unload frees them too.
  Ref<GameObject> other = Delivery().GetMap(*MakeSong("other"));
  ASSERT_NE(other, nullptr);
  // "third" has no map file and needs none: that its id differs from the loaded map's is enough to
  // free it.
  Delivery().UnloadAllCurrentAssets(*MakeSong("third"));
  EXPECT_EQ(other, nullptr);
}

TEST_F(AssetDeliveryDownloadTest, SongOutsideTheBuildFailsItsDeliveryAndHasNoMap) {
  auto song = MakeSong("song", false);
  LogCapture log;
  EXPECT_TRUE(Check(song).empty()) << "the failure comes a frame later";
  RunFrames(2);
  EXPECT_EQ(*last, std::vector<float>{1.0f});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Couldn't load pack week-test : Not support asset delivery"));
  EXPECT_TRUE(Delivery().isDone);
  // maps/song.json exists and carries this id, so the null result comes from the song not being in
  // the build, not from a missing file.
  EXPECT_EQ(Delivery().GetMap(*song), nullptr) << "the map file is not its delivery";
  EXPECT_FALSE(Delivery().IsLoaded(*song));
  EXPECT_FALSE(Delivery().IsDownloaded(*song));
}

TEST_F(AssetDeliveryDownloadTest, MissingOrUnsafeSongsGiveNoMapAndSayWhy) {
  struct Case {
    const char* id;
    const char* logged;
  };
  // "../maps/song" would resolve to the existing maps/song.json, so getting no map shows that the
  // name itself is refused before the file is looked for.
  const Case cases[] = {
      {"ghost", "Stage map maps/ghost.json not found"},
      {"../maps/song", "is not a safe file name"},
      {"a/b", "is not a safe file name"},
      {"", "is not a safe file name"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.id);
    // Made anew for each case and before Check, so a message from an earlier case cannot satisfy
    // this one.
    LogCapture log;
    auto song = MakeSong(k.id);
    Check(song);
    EXPECT_EQ(Delivery().GetMap(*song), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, k.logged));
  }
}

TEST_F(AssetDeliveryDownloadTest, DownloadedMeansTheCacheFileOrTheDiagnosticSwitch) {
  auto builtIn = MakeSong("song");
  EXPECT_FALSE(Delivery().IsDownloaded(*builtIn)) << "callers test isIncludeInBuild themselves";
  Delivery().diagnosticsOn = true;
  EXPECT_TRUE(Delivery().IsDownloaded(*builtIn));
  // Switched off again, or the remote song below would count as downloaded without any cache file.
  Delivery().diagnosticsOn = false;

  auto remote = MakeSong("remote", false);
  for (auto& u : remote->songUrlCollection->SongUrls()) u.assetUrl = "https://example.invalid/remote";
  EXPECT_FALSE(Delivery().IsDownloaded(*remote));
  auto path = remote->GetCachedAssetPath(Difficulty::normal);
  ASSERT_TRUE(path.has_value());
  std::filesystem::create_directories(std::filesystem::path(*path).parent_path());
  // The text is no real archive, so the check goes by the file's presence. The temporary stream
  // closes at the end of the statement, which puts the file on disk before it is asked about.
  std::ofstream(*path) << "archive";
  EXPECT_TRUE(Delivery().IsDownloaded(*remote));
}

}  // namespace
}  // namespace game
