// The custom-music screen: the player's music loaded from the data folder or
// a real local server (and refused elsewhere), analysed, then a free play of
// the stored or a random song's chart with that music, behind a rewarded
// advertisement and, after enough plays, an interstitial.
#include "content/songs/RhythmDataConverter.h"
#include "tests/ui/sceneflow/SceneAdsDouble.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/resources/SelectionStore.h"
#include "content/songs/Song.h"
#include "content/songs/SongData.h"
#include "core/play/level/LevelController.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioFile.h"
#include "engine/log/Debug.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "tests/content/net/DownloadTestServer.h"
#include "tests/content/net/HttpTestSupport.h"
#include "tests/platform/rhythm/ClickTrack.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"

namespace game {
namespace {

using namespace engine;
namespace fs = std::filesystem;

// Three seconds of mono clicks, the first at 0.25 s and then one every 0.5 s: 0.25, 0.75, 1.25,
// 1.75, 2.25 and 2.75. These are the six onsets the analysis test expects.
std::vector<uint8_t> ClickWav() {
  return AudioFile::Encode(AudioFileFormat::Wav16, rhythm_test::ClickTrack(3.0f, 0.25f, 0.5f), 1, 44100);
}

// Creates the folders first, since a stream does not make them and "music" may not exist yet. The
// temporary stream closes at the end of its statement, so the file is complete on return.
void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Answers within the call itself, so a test sets the outcome beforehand through shown.
class RecordingAds : public game::test::SceneAdsDouble {
 public:
  int asked = 0;
  bool shown = false;
  void ShowAdsAndLoading(bool isMain, std::function<void(bool)> cb, std::function<void()> cbClose) override {
    ++asked;
    // The screen must ask with isMain false; any other request fails the test that made it.
    EXPECT_FALSE(isMain);
    cb(shown);
    // The close callback comes only after an advertisement was shown. The screen therefore has to
    // go on from two places: from cb when nothing was shown, and from the close otherwise.
    if (shown) cbClose();
  }
};

// Puts two songs in a real LevelController and fills the static advert and toast slots with
// lambdas that count or record, so that a test can follow the screen from its music to the play
// scene.
class RhythmDataConverterTest : public EngineTest {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void SetUp() override {
    EngineTest::SetUp();
    level = Create("Level")->AddComponent<LevelController>();
    auto data = std::make_shared<SongData>();
    // Two songs, so a random choice has more than one valid result; the tests accept either id.
    for (const char* id : {"tide", "ember"}) {
      auto s = std::make_shared<Song>();
      s->id = id;
      s->songName = id;
      s->weekId = "w-custom";
      data->listSong.push_back(s);
    }
    level->PrepareListSong(data);
    // The play scene is just a root object, as the tests only check that it became the active
    // scene.
    SceneManager::Register("Game", [] { GameObject::Create("GameRoot"); });
    SceneManager::Register("CustomMusic", [] {});
    // Grants or refuses at once, as rewardedFills says, and counts the requests in both cases.
    RhythmDataConverter::showRewardedAd = [this](std::function<void()> success, std::function<void()> failure) {
      ++rewardedAsked;
      if (rewardedFills) success();
      else failure();
    };
    SceneFlowServices::showToast = [this](const std::string& message) { toasts.push_back(message); };
    SceneFlowServices::ads = ads;
  }
  void TearDown() override {
    // The slots are static and their lambdas hold this fixture's address, so they must be emptied
    // before the fixture goes away.
    RhythmDataConverter::showRewardedAd = nullptr;
    SceneFlowServices::showToast = nullptr;
    SceneFlowServices::ads = nullptr;
    SceneManager::Unregister("Game");
    SceneManager::Unregister("CustomMusic");
    EngineTest::TearDown();
  }

  RhythmDataConverter* MakeScreen() {
    GameObject* go = Create("CustomMusic");
    Object::DontDestroyOnLoad(go);  // read after the play scene replaced the screen
    auto* screen = go->AddComponent<RhythmDataConverter>();
    screen->analyzer = go->AddComponent<platform::RhythmAnalyzer>();
    return screen;
  }
  static bool GameSceneActive() { return SceneManager::GetActiveScene().name == "Game"; }

  // Runs LoadAudioClip to its end; the clip it handed over.
  std::shared_ptr<AudioClip> Load(RhythmDataConverter* screen, const std::string& url) {
    // A failed load hands over a null clip, so the clip alone cannot tell "failed" from "not
    // finished yet"; the flag can.
    bool done = false;
    std::shared_ptr<AudioClip> clip;
    screen->StartCoroutine(screen->LoadAudioClip(url, [&](std::shared_ptr<AudioClip> c) {
      clip = std::move(c);
      done = true;
    }));
    EXPECT_TRUE(download_test::RunFramesUntil([&] { return done; })) << url;
    return clip;
  }

  LevelController* level = nullptr;
  std::shared_ptr<RecordingAds> ads = std::make_shared<RecordingAds>();
  int rewardedAsked = 0;
  bool rewardedFills = true;
  std::vector<std::string> toasts;
};

TEST_F(RhythmDataConverterTest, MusicFromTheDataFolderOrTheWebOnly) {
  download_test::DownloadTestServer server;
  server.Serve("clicks.wav", ClickWav());
  server.Serve("noise.wav", std::string("not a sound file"));
  // The same sound lies in the data folder and on the server, so the accepted cases differ only in
  // how it is addressed.
  WriteFile(fs::path(dataDir()) / "music" / "clicks.wav", ClickWav());
  // The process id keeps test runs side by side from sharing, or removing, each other's file.
  const fs::path outside = fs::temp_directory_path() / ("rb-outside-" + std::to_string(::getpid()) + ".wav");
  // The file really exists and is a valid sound, so its refusal below is due to its place, not to
  // a failed read.
  WriteFile(outside, ClickWav());
  struct Case {
    std::string url;
    bool loads;
  };
  // Three ways in that work, then server errors, bytes that are no sound, a missing file, two
  // routes to the file outside the data folder and a scheme that is not accepted. The "../" entry
  // is worked out from the real folders: with data in /tmp/d and the file at /tmp/x.wav it becomes
  // ../x.wav.
  const std::vector<Case> cases = {
      {"music/clicks.wav", true},
      {"file://" + dataDir() + "/music/clicks.wav", true},
      {server.Url("/files/clicks.wav"), true},
      {server.Url("/files/gone.wav"), false},
      {server.Url("/status/500"), false},
      {server.Url("/files/noise.wav"), false},
      {"music/missing.wav", false},
      {"file://" + outside.string(), false},
      {"../" + fs::relative(outside, fs::path(dataDir()).parent_path()).string(), false},
      {"ftp://127.0.0.1/clicks.wav", false},
  };
  RhythmDataConverter* screen = MakeScreen();
  for (const Case& k : cases) {
    // A fresh capture for each case, so an error logged by an earlier one cannot satisfy this one.
    LogCapture log;
    auto clip = Load(screen, k.url);
    EXPECT_EQ(clip != nullptr, k.loads) << k.url;
    if (clip) EXPECT_NEAR(clip->length(), 3.0f, 0.01f) << k.url;
    else EXPECT_TRUE(log.Contains("File load error.\n")) << k.url;
  }
  fs::remove(outside);
}

TEST_F(RhythmDataConverterTest, AnalysedMusicPlaysARandomSongsChartWhenNoneIsStored) {
  WriteFile(fs::path(dataDir()) / "music" / "clicks.wav", ClickWav());
  // One play short of the threshold, the highest count at which no interstitial is asked for.
  PlayerDataStore::SetNumTimePlayGame(GameConfig::TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS - 1);
  // This id belongs to neither song in the list, so the screen has to choose one itself.
  ASSERT_EQ(SelectionStore::Get().GetInUseMap(), "default-map");
  RhythmDataConverter* screen = MakeScreen();
  screen->analyzer->windowsPerFrame = 8;
  screen->musicAddress = "music/clicks.wav";
  LogCapture log;
  screen->StartLoadData();
  ASSERT_TRUE(download_test::RunFramesUntil(GameSceneActive));

  ASSERT_NE(screen->customClip, nullptr);  // the routine ran on; the screen's fields stay readable
  // The level gets the very clip that was loaded, not a copy: the two pointers are equal.
  EXPECT_EQ(level->customAudioClip, screen->customClip);
  EXPECT_EQ(screen->rhythmData->Onsets().count(), 6);
  EXPECT_TRUE(log.Contains("Onset count 6"));
  const std::string stored = SelectionStore::Get().GetInUseMap();
  // The random choice is written back to the store, so the stored id and the level's current song
  // have to agree.
  EXPECT_TRUE(stored == "tide" || stored == "ember") << stored;
  ASSERT_NE(level->GetCurrentSong(), nullptr);
  EXPECT_EQ(level->GetCurrentSong()->id, stored);
  EXPECT_EQ(level->gameMode, GameMode::FreePlay);
  EXPECT_EQ(rewardedAsked, 1);
  EXPECT_EQ(ads->asked, 0) << "fewer plays than the threshold: no interstitial";
}

TEST_F(RhythmDataConverterTest, StoredChartAndTheInterstitialAfterEnoughPlays) {
  // This is the key that GetInUseMap reads, so the screen finds a stored chart and chooses none at
  // random.
  SelectionStore::Get().SetValue("MAP-InUseCharacter", "ember");
  // Exactly at the threshold the interstitial is already due.
  PlayerDataStore::SetNumTimePlayGame(GameConfig::TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS);
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "interstitial shown" : "none shown");
    // Leaves the play scene of the round before. Without this GameSceneActive would be true at
    // once in the second round, and the wait below would prove nothing.
    ASSERT_TRUE(SceneManager::LoadSceneNow("CustomMusic"));
    ads->asked = 0;
    ads->shown = shown;
    RhythmDataConverter* screen = MakeScreen();
    // One second of mono sound put straight into the field, so AnalyzeClip can run without the
    // loading step.
    screen->customClip = AudioClip::Create("custom", 44100, 1, 44100);
    screen->StartCoroutine(screen->AnalyzeClip());
    ASSERT_TRUE(download_test::RunFramesUntil(GameSceneActive));
    // Asked once in both rounds, and the game starts either way: a missing interstitial does not
    // hold the player back.
    EXPECT_EQ(ads->asked, 1);
    EXPECT_EQ(SelectionStore::Get().GetInUseMap(), "ember");
    ASSERT_NE(level->GetCurrentSong(), nullptr);
    EXPECT_EQ(level->GetCurrentSong()->id, "ember");
  }
}

// No advertisement to be had, and the advert slot the game forgot to fill
// (named in an error): either way no game and the same toast.
TEST_F(RhythmDataConverterTest, NoRewardedAdvertisementNoGame) {
  // The filled slot has to come first, because the second round empties it and nothing fills it
  // again before TearDown.
  for (const bool slotFilled : {true, false}) {
    rewardedFills = false;
    if (!slotFilled) RhythmDataConverter::showRewardedAd = nullptr;
    toasts.clear();
    RhythmDataConverter* screen = MakeScreen();
    screen->customClip = AudioClip::Create("custom", 44100, 1, 44100);
    LogCapture log;
    screen->StartCoroutine(screen->AnalyzeClip());
    // With an empty slot nothing can raise the counter, so that round waits for the toast instead.
    ASSERT_TRUE(RunUntil([&] { return slotFilled ? rewardedAsked == 1 : !toasts.empty(); }));
    // Leaves time for a scene change that should not happen; checked at once, a late one would go
    // unnoticed.
    RunSeconds(2);
    EXPECT_FALSE(GameSceneActive()) << slotFilled;
    EXPECT_TRUE(log.Contains("No ads avaiable now")) << slotFilled;
    // The error must appear in the round with the empty slot and be absent in the other, where the
    // refusal is an ordinary outcome.
    EXPECT_EQ(log.Contains(LogLevel::Error, "RhythmDataConverter::showRewardedAd is not installed"), !slotFilled);
    // Comparing the whole list also checks that the toast appears once and not twice.
    EXPECT_EQ(toasts, std::vector<std::string>{"No ads or network is not available, please try again later"})
        << slotFilled;
  }
}

TEST_F(RhythmDataConverterTest, LoadingProgressInWholePercent) {
  const std::vector<std::pair<float, std::string>> cases = {
      {0.0f, "0%"}, {0.5f, "50%"}, {0.999f, "99%"}, {1.0f, "100%"}};
  // The percentage is cut, not rounded: 0.999 gives 99.9 and shows as 99%, so 100% does not appear
  // before the load is complete.
  for (const auto& [progress, text] : cases) EXPECT_EQ(RhythmDataConverter::ProgressText(progress), text) << progress;
}

}  // namespace
}  // namespace game
