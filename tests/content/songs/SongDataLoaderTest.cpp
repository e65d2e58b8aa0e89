// The catalogue refresh against a real HTTP server on 127.0.0.1: main first,
// ads after it, the device copy while it is fresh, rejection of catalogues
// with songs that cannot be had, and the address remembered only once its
// catalogue is in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/net/HttpRequestClient.h"
#include "content/songs/SongDataLoaderController.h"
#include "core/play/level/LevelController.h"
#include "engine/archives/AssetArchiveWriter.h"
#include "engine/files/File.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SlotRestore.h"
#include "tests/content/delivery/DeliveryFixture.h"
#include "tests/content/net/DownloadTestServer.h"
#include "tests/content/net/HttpTestSupport.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"

namespace game {
namespace {

using namespace engine;
using download_test::DownloadTestServer;

// A catalogue archive: one song that downloads from `address`, and one of the build.
std::vector<uint8_t> Catalogue(const std::string& songId, const std::string& address) {
  AssetArchiveWriter w;
  w.name = "songdata";
  // Placed first so that the loader has to find the catalogue by its entry name and can't just
  // take the first entry.
  w.AddText("readme.txt", "not the catalogue");
  // The second song leaves out isIncludeInBuild, which reads as true, so it needs no download
  // address.
  w.AddText("SongData.asset", R"({"listSong": [{"id": ")" + songId +
                                  R"(", "songName": "Far Away", "isIncludeInBuild": false,)"
                                  R"( "songUrlCollection": {"songUrls": [{"difficultMode": 1, "assetUrl": ")" +
                                  address + R"("}]}}, {"id": "neon-stride", "songName": "Neon Stride"}]})");
  return w.ToBytes();
}

// Serves catalogue archives from a local server, runs frames until a loader has settled both the
// main and the ads catalogue, and then looks at what the level controller holds, what the settings
// remember and how many requests arrived. Settled does not mean succeeded: a failed or
// switched-off catalogue settles too, so the tests check the outcome separately. A test may
// replace its loader to imitate another start of the game; the server, its hit counts and the
// stored settings carry over, as does the told counter unless the test clears it.
class SongDataLoaderTest : public DeliveryFixture {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  // Both slots are static, and the hook set in SetUp captures this fixture, so it must not stay in
  // place after the test.
  engine::SlotRestore keep{HttpRequestClient::limits(), SongDataLoaderController::isRemoteConfigLoaded};
  void SetUp() override {
    DeliveryFixture::SetUp();
    UseShippedAssets();
    HttpRequestClient::limits().getTimeoutSeconds = 5;
    level = Create("level")->AddComponent<LevelController>();
    // Kept so that tests can tell by pointer whether the list was replaced.
    builtIn = level->songData;
    // Reads the member on each call, so a test can hold the loader back and release it later.
    SongDataLoaderController::isRemoteConfigLoaded = [this] { return remoteLoaded; };
    // The two song addresses differ on purpose: "/files/far" starts at the host's root,
    // "promo-archive" is relative to the catalogue's own address.
    server.Serve("main", Catalogue("far", "/files/far"));
    server.Serve("ads", Catalogue("promo", "promo-archive"));
  }

  // Everything is set before the loader's first frame. An empty ads argument leaves
  // SONG_DATA_ADS_URL as it was, so tests that want no ads catalogue also reset defaultSongDataAds
  // before running a frame.
  SongDataLoaderController* MakeLoader(const std::string& main = "/files/main", const std::string& ads = "/files/ads") {
    loader = Create("loader")->AddComponent<SongDataLoaderController>();
    loader->defaultSongData = std::make_shared<SongData>();
    loader->defaultSongData->cloudSongDataUrl = main.empty() ? "" : server.Url(main);
    loader->defaultSongDataAds = std::make_shared<SongData>();
    if (!ads.empty()) GameConfig::SONG_DATA_ADS_URL = server.Url(ads);
    loader->onDownloadedSongData.Add([this] { ++told; });
    return loader;
  }
  bool RunUntilSettled() {
    return download_test::RunFramesUntil(
        [&] { return loader->isDownloadedSongData && loader->isDownloadedSongDataAds; });
  }
  // An empty result means that no address has been remembered.
  static std::string StoredUrl() { return Settings::GetString("SongDataUrlDownloaded", ""); }

  LevelController* level = nullptr;
  std::shared_ptr<SongData> builtIn;
  SongDataLoaderController* loader = nullptr;
  DownloadTestServer server;
  bool remoteLoaded = true;
  int told = 0;
};

TEST_F(SongDataLoaderTest, TheMainCatalogueInstallsThenTheAdsOneFollows) {
  remoteLoaded = false;
  MakeLoader();
  RunFrames(5);
  EXPECT_FALSE(loader->isStartDownloadSongData) << "nothing before remote configuration";
  remoteLoaded = true;
  RunFrame();
  EXPECT_TRUE(loader->isStartDownloadSongData);
  EXPECT_FALSE(loader->isStartDownloadSongDataAds) << "the ads catalogue waits for the main one";
  // Stops between the two catalogues; once both have settled, the order of the requests could no
  // longer be seen.
  ASSERT_TRUE(download_test::RunFramesUntil([&] { return loader->isDownloadedSongData; }));
  EXPECT_EQ(server.Hits("/files/ads"), 0);
  ASSERT_TRUE(RunUntilSettled());

  ASSERT_NE(level->songData, builtIn);
  ASSERT_NE(level->GetSong("far"), nullptr);
  EXPECT_EQ(level->GetSong("far")->AssetUrl().value_or(""), server.Url("/files/far"))
      << "an address on the catalogue's host";
  // The main catalogue raises the event; the ads one that followed did not add a second call.
  EXPECT_EQ(told, 1);
  EXPECT_EQ(StoredUrl(), server.Url("/files/main"));
  EXPECT_NE(Settings::GetString("CachedSongDataKey", ""), "");
  ASSERT_NE(level->songDataAds, nullptr);
  ASSERT_EQ(level->songDataAds->listSong.size(), 2u);
  // The served file says nothing of a type, so the loader marks the ads songs itself.
  EXPECT_EQ(level->songDataAds->listSong[0]->songType, SongType::ADS);
  EXPECT_EQ(level->songDataAds->listSong[0]->AssetUrl().value_or(""), server.Url("/files/promo-archive"))
      << "beside the ads catalogue's own address";
  EXPECT_EQ(Settings::GetString("SongDataAdsUrlDownloaded", ""), server.Url("/files/ads"));

  // A fresh copy of the same address is taken from the device, and its time stays.
  const std::string stamp = Settings::GetString("CachedSongDataKey", "");
  // Removed at once so that the old loader can't run beside the new one. Settings and the device
  // copy remain, as after a restart.
  Object::DestroyImmediate(loader->gameObject());
  told = 0;
  MakeLoader();
  ASSERT_TRUE(RunUntilSettled());
  EXPECT_EQ(server.Hits("/files/main"), 1);
  // Listeners are told of a catalogue taken from the device just as of a downloaded one.
  EXPECT_EQ(told, 1);
  // The age counts from the download. If reading the copy renewed the time, a game started often
  // enough would never fetch again.
  EXPECT_EQ(Settings::GetString("CachedSongDataKey", ""), stamp);
}

TEST_F(SongDataLoaderTest, SwitchesSettleACatalogueWithoutAnyRequest) {
  struct Case {
    int callApi, main, ads;
    bool mainStarts, adsStartsAtOnce;
  };
  // With requests off, neither catalogue starts. With only main off, main settles at once and ads
  // can start in the same first frame. With only ads off, main is fetched and ads never starts.
  const Case cases[] = {
      {0, 1, 1, false, false},
      {1, 0, 1, false, true},
      {1, 1, 0, true, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.callApi) + std::to_string(k.main) + std::to_string(k.ads));
    GameConfig::IS_CALL_API_REQUEST = k.callApi;
    GameConfig::ENABLE_TO_LOAD_SONG_DATA = k.main;
    GameConfig::ENABLE_TO_LOAD_SONG_DATA_ADS = k.ads;
    if (loader) Object::DestroyImmediate(loader->gameObject());
    // Forgets what an earlier case stored, so that no catalogue is taken as fresh where the case
    // expects a request.
    Settings::DeleteAll();
    MakeLoader();
    RunFrame();
    EXPECT_EQ(loader->isStartDownloadSongData, k.mainStarts);
    EXPECT_EQ(loader->isStartDownloadSongDataAds, k.adsStartsAtOnce);
    if (!k.mainStarts) {
      EXPECT_TRUE(loader->isDownloadedSongData);
    }
    ASSERT_TRUE(RunUntilSettled());
    if (k.callApi == 0) {
      EXPECT_EQ(StoredUrl(), "") << "nothing stored";
      EXPECT_EQ(told, 0);
    }
  }
  // The hits add up over all three cases: main was fetched in the third only, ads in the second
  // only.
  EXPECT_EQ(server.Hits("/files/main"), 1);
  EXPECT_EQ(server.Hits("/files/ads"), 1);
}

TEST_F(SongDataLoaderTest, ACatalogueThatCannotBeHadKeepsTheBuiltInOneAndItsAddressUnknown) {
  server.Serve("unsourced", [] {
    AssetArchiveWriter w;
    // The song is neither in the build nor has a download address, so it can't be played, and one
    // such song rejects the whole catalogue.
    w.AddText("SongData.asset", R"({"listSong": [{"id": "lost", "songName": "Lost", "isIncludeInBuild": false}]})");
    return w.ToBytes();
  }());
  server.Serve("nothing", std::string("garbage"));
  // Three kinds of failure: an archive that opens but holds an unobtainable song, bytes that are
  // no archive, and a file the server doesn't have.
  for (const char* file : {"/files/unsourced", "/files/nothing", "/files/absent"}) {
    SCOPED_TRACE(file);
    if (loader) Object::DestroyImmediate(loader->gameObject());
    MakeLoader(file, "");
    loader->defaultSongDataAds.reset();
    LogCapture log;
    ASSERT_TRUE(RunUntilSettled());
    // The same object as before, not merely an equal list.
    EXPECT_EQ(level->songData, builtIn);
    EXPECT_EQ(told, 0);
    EXPECT_EQ(StoredUrl(), "") << "a failed download is fetched again next run";
    EXPECT_FALSE(File::Exists(SongData::AbsoluteCachedSongDataAssetPath()));
    if (std::string(file) == "/files/unsourced") {
      EXPECT_TRUE(log.Contains(LogLevel::Error, "song name : Lost - song count error : 1"));
    }
  }
  // An installed catalogue, then a failing new address: the old address stays remembered.
  Object::DestroyImmediate(loader->gameObject());
  MakeLoader("/files/main", "");
  loader->defaultSongDataAds.reset();
  ASSERT_TRUE(RunUntilSettled());
  Object::DestroyImmediate(loader->gameObject());
  MakeLoader("/files/absent", "");
  loader->defaultSongDataAds.reset();
  ASSERT_TRUE(RunUntilSettled());
  // The address is replaced only on success, so it still belongs to the catalogue that was really
  // installed.
  EXPECT_EQ(StoredUrl(), server.Url("/files/main"));
}

TEST_F(SongDataLoaderTest, AFailedFetchKeepsItsCauseAndTellsThePlayerInTheirWords) {
  server.Serve("nothing", std::string("garbage"));
  struct Case {
    std::string address;
    const char* cause;
    // Refers to the loader's own constants, so a change of wording there needs no change here.
    const std::string& shown;  // what the toast says of it
  };
  using Loader = SongDataLoaderController;
  // Each row causes one kind of failure: a missing file, a server that answers with an error, a
  // reply that arrives but can't be read, and no connection at all.
  const Case cases[] = {
      {server.Url("/status/404"), "404", Loader::kShownNotOnServer},
      {server.Url("/status/503"), "503", Loader::kShownRefused},
      {server.Url("/files/nothing"), "is not an asset archive", Loader::kShownDamaged},
      // A port nobody listens on.
      {"http://127.0.0.1:1/SongData/catalogue", "Cannot connect to destination host", Loader::kShownNoConnection},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    if (loader) Object::DestroyImmediate(loader->gameObject());
    MakeLoader("", "");
    // Set directly because MakeLoader puts the test server's address in front, and the last case
    // lies outside that server.
    loader->defaultSongData->cloudSongDataUrl = c.address;
    loader->defaultSongDataAds.reset();
    LogCapture log;
    std::vector<std::string> toasts;
    // Captures a local list by reference, so the slot is emptied again before the list goes out of
    // scope.
    SceneFlowServices::showToast = [&toasts](const std::string& text) { toasts.push_back(text); };
    ASSERT_TRUE(RunUntilSettled());
    EXPECT_NE(loader->songDataError.find(c.cause), std::string::npos) << loader->songDataError;
    // Comparing the whole list also proves that the player is told exactly once.
    EXPECT_EQ(toasts, std::vector<std::string>{std::string(Loader::kFailedToast) + " " + c.shown + "."})
        << "the window says it in the player's words, not the web layer's";
    SceneFlowServices::showToast = nullptr;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Song catalogue from " + c.address + " failed: " + loader->songDataError))
        << "said even with the debug log off";
  }
}

TEST_F(SongDataLoaderTest, ADeviceCopyThatDoesNotReadIsFetchedAgainInTheSameRun) {
  MakeLoader("/files/main", "");
  loader->defaultSongDataAds.reset();
  ASSERT_TRUE(RunUntilSettled());
  ASSERT_EQ(server.Hits("/files/main"), 1);
  // Only the file is spoiled. The stored address and time still call it fresh, so the loader tries
  // it before the server.
  ASSERT_TRUE(File::WriteAllText(SongData::AbsoluteCachedSongDataAssetPath(), "damaged on the device"));
  Object::DestroyImmediate(loader->gameObject());
  // Puts the built-in list back, so that finding "far" at the end can only be the second loader's
  // work.
  level->PrepareListSong(builtIn);
  MakeLoader("/files/main", "");
  loader->defaultSongDataAds.reset();
  ASSERT_TRUE(RunUntilSettled());
  EXPECT_EQ(server.Hits("/files/main"), 2) << "fetched again at once";
  EXPECT_NE(level->GetSong("far"), nullptr);
  // A bad copy that was replaced in the same run leaves no error behind.
  EXPECT_TRUE(loader->songDataError.empty()) << loader->songDataError;
}

TEST_F(SongDataLoaderTest, AServedCatalogueKeepsTheBuiltInPracticeSong) {
  MakeLoader("/files/main", "");
  loader->defaultSongDataAds.reset();
  auto practice = std::make_shared<Song>();
  practice->id = Song::TutorialId;
  practice->isIncludeInBuild = true;
  // Added to the defaults, not to the served archive, so the loader has to carry it over into the
  // new list.
  loader->defaultSongData->listSong.push_back(practice);
  ASSERT_TRUE(RunUntilSettled());
  ASSERT_NE(level->GetSong("far"), nullptr) << "the served catalogue is in";
  // Pointer equality: the default's own entry is used, with all its settings.
  EXPECT_EQ(level->GetSong(Song::TutorialId), practice);
}

// A mod's song under a shipped song's id, or one the catalogue lists twice,
// would share the best and the downloaded copy the game keeps by id: the
// later entry is left out, the shipped song and the first entry kept.
TEST_F(SongDataLoaderTest, AServedSongUnderAShippedOrEarlierEntrysIdIsLeftOut) {
  AssetArchiveWriter w;
  w.name = "songdata";
  // Traced entry by entry: "Neon Stride" and "Neon Event" share an id but both belong to the
  // build, so both stay. "Far Away" is the first of its id and stays; "Far Again" goes. "Copy"
  // goes because its id is in the default list, and "Neon Copy" because its id is a build song's.
  // Three of six remain.
  w.AddText("SongData.asset",
            R"({"listSong": [)"
            R"({"id": "neon-stride", "songName": "Neon Stride"},)"
            R"({"id": "neon-stride", "songName": "Neon Event", "weekId": "event-week-1"},)"
            R"({"id": "far", "songName": "Far Away", "isIncludeInBuild": false, "songUrlCollection":)"
            R"( {"songUrls": [{"difficultMode": 1, "assetUrl": "/files/far"}]}},)"
            R"({"id": "far", "songName": "Far Again", "isIncludeInBuild": false, "songUrlCollection":)"
            R"( {"songUrls": [{"difficultMode": 1, "assetUrl": "/files/again"}]}},)"
            R"({"id": "tutorial-copy", "songName": "Copy", "isIncludeInBuild": false,)"
            R"( "songUrlCollection": {"songUrls": [{"difficultMode": 1, "assetUrl": "/files/c"}]}},)"
            R"({"id": "neon-stride", "songName": "Neon Copy", "isIncludeInBuild": false,)"
            R"( "songUrlCollection": {"songUrls": [{"difficultMode": 1, "assetUrl": "/files/n"}]}}]})");
  server.Serve("main", w.ToBytes());
  MakeLoader("/files/main", "");
  loader->defaultSongDataAds.reset();
  auto shipped = std::make_shared<Song>();
  shipped->id = "tutorial-copy";
  loader->defaultSongData->listSong.push_back(shipped);  // shipped, though this catalogue does not list it so
  ASSERT_TRUE(RunUntilSettled());
  std::vector<std::string> listed;
  // Names are compared because the kept entries still share an id.
  for (const auto& s : level->songData->listSong) listed.push_back(s->songName);
  EXPECT_EQ(listed, (std::vector<std::string>{"Neon Stride", "Neon Event", "Far Away"}));
  ASSERT_NE(level->GetSong("neon-stride"), nullptr);
  EXPECT_TRUE(level->GetSong("neon-stride")->isIncludeInBuild) << "the shipped song, not the copy";
  // Leaving entries out is not a failure; the rest of the catalogue is installed as usual.
  EXPECT_TRUE(loader->songDataError.empty()) << loader->songDataError;
}

TEST_F(SongDataLoaderTest, ProgressShowsTwoDecimalsAndNothingAtZero) {
  // Zero gives an empty text rather than "0.00%", so nothing is shown before any progress.
  EXPECT_EQ(SongDataLoaderController::ProgressText(0), "");
  // The argument is a fraction from 0 to 1: 0.425 becomes 42.50.
  EXPECT_EQ(SongDataLoaderController::ProgressText(0.425f), "Loading Song Data: 42.50%");
  EXPECT_EQ(SongDataLoaderController::ProgressText(1), "Loading Song Data: 100.00%");
}

}  // namespace
}  // namespace game
