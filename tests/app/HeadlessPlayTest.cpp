// Whole plays of the demo song in process: touches written from its chart
// land on the real scene's tap areas through its camera.
#include "app/HeadlessPlay.h"
#include "core/play/scene/PlayScene.h"
#include "engine/input/Screen.h"
#include "engine/objects/Instantiate.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>

#include "app/TouchScriptPlayer.h"
#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/settings/StoredSettings.h"
#include "base/store/PlayerDataStore.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "core/music/DebugMusicTimebar.h"
#include "core/play/controller/GameController.h"
#include "core/play/controller/PlayLoadStages.h"
#include "core/play/level/LevelController.h"
#include "core/play/session/RunningPlay.h"
#include "core/results/KezGameResult.h"
#include "core/results/ResultServices.h"
#include "core/stage_animation/AtlasFrameDriver.h"
#include "core/stage_animation/MainAnimation.h"
#include "engine/app/Application.h"
#include "engine/app/QualitySettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/files/File.h"
#include "engine/json/Json.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "online/backup/DataTransaction.h"
#include "online/ranking/PlayerPPSystem.h"
#include "online/stores/LocalObjectStore.h"
#include "platform/PlatformServices.h"
#include "platform/analytics/LocalAnalyticsService.h"
#include "progression/achievements/AchievementEventHandler.h"
#include "progression/achievements/AchievementNotificationController.h"
#include "progression/achievements/AchievementNotificationItemController.h"
#include "progression/achievements/AchievementReader.h"
#include "progression/achievements/AchievementServices.h"
#include "tests/app/ChartTimeline.h"
#include "tests/app/TouchPlay.h"
#include "ui/popups/ToastManager.h"
#include "ui/sceneflow/SceneLoadingIcon.h"
#include "ui/toolkit/SceneController.h"

namespace app {
namespace {

class HeadlessSongTest : public engine::EngineTest {
 protected:
  // A timeline touching each of the player's notes at its time (held for
  // long notes), on the lane moved by `laneShift`, up to `untilMs` of the chart.
  std::string TimelineFromChart(int laneShift, int* playerNotes, double untilMs = 1e12, double lateSeconds = 0) {
    const std::string path = dataDir() + "/touches-" + std::to_string(laneShift) + "-" +
                             std::to_string(static_cast<long long>(untilMs)) + "-" +
                             std::to_string(static_cast<int>(lateSeconds * 1000)) + ".txt";
    return testing::WriteChartTimeline(path, laneShift, playerNotes, untilMs, lateSeconds);
  }

  // `atResult` looks at the running game once the result screen is up.
  PlayReport PlayWith(const std::string& input, std::vector<std::string>* screen = nullptr,
                      const std::function<void()>& atResult = {}) {
    RunOptions options;
    options.inputFile = input;
    HeadlessPlay play(options);
    std::string error;
    EXPECT_TRUE(play.Start(error)) << error;
    EXPECT_TRUE(play.RunToResult());
    EXPECT_TRUE(play.firstPlayingFrame());
    if (screen) *screen = play.ScreenLines();
    if (atResult) atResult();
    return play.Report();
  }

  // The progression events the play wrote to the game's analytics file.
  static std::vector<nlohmann::json> ProgressionEvents() {
    auto& analytics = dynamic_cast<platform::LocalAnalyticsService&>(platform::PlatformServices::analytics());
    std::ifstream in(analytics.filePath());
    std::vector<nlohmann::json> out;
    for (std::string line; std::getline(in, line);) {
      nlohmann::json e = engine::Json::ParseDocument(line).value.value();
      if (e.value("category", "") == "progression") out.push_back(e);
    }
    return out;
  }
  static int Pulses(platform::HapticType type) {
    return dynamic_cast<platform::LocalHapticsService&>(platform::PlatformServices::haptics()).Count(type);
  }
  static std::string SongIndexName() {
    return game::GameModeName(game::GameMode::FreePlay) + "_song_index_" +
           std::to_string(game::LevelController::ins->currentSongId);
  }
};

TEST_F(HeadlessSongTest, TouchingEveryNoteOnItsLaneWinsWithAFullCombo) {
  int notes = 0;
  const std::string input = TimelineFromChart(0, &notes);
  ASSERT_GT(notes, 50);
  std::vector<std::string> screen;
  const PlayReport r = PlayWith(input, &screen, [&] {
    // The start is reported; a won play goes on from the result screen.
    const auto events = ProgressionEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["status"], "Start");
    EXPECT_EQ(events[0]["progression"], SongIndexName());
    // Every hit pulsed (held notes again as they are held); nothing failed.
    EXPECT_GE(Pulses(platform::HapticType::MediumImpact), notes);
    EXPECT_EQ(Pulses(platform::HapticType::Failure), 0);
    // What the result screen shows is already saved: a run killed there keeps it.
    const auto& saved = settings().committed();
    ASSERT_TRUE(saved.count("PlayerCoin"));
    EXPECT_EQ(saved.at("PlayerCoin").intValue, game::PlayerDataStore::GetPlayerCoin());
    ASSERT_TRUE(saved.count("Rating_FreePlay_neon-stride_normal"));
    EXPECT_EQ(saved.at("Rating_FreePlay_neon-stride_normal").intValue,
              engine::Settings::GetInt("Rating_FreePlay_neon-stride_normal"));
  });
  EXPECT_EQ(r.result, "WIN");
  EXPECT_FALSE(r.autoplay);
  EXPECT_EQ(r.perfect + r.good, notes);
  EXPECT_EQ(r.miss, 0);
  EXPECT_EQ(r.maxCombo, notes);
  EXPECT_GT(r.score, 0);
  ASSERT_FALSE(screen.empty());
  EXPECT_EQ(screen.front(), "VICTORY");
  EXPECT_EQ(r.wrongPresses, 0);
  EXPECT_EQ(r.clearPercent, 100);
  EXPECT_EQ(r.perfectPercent, 100.0f * static_cast<float>(r.perfect) / static_cast<float>(notes));
  EXPECT_GE(r.topPercent, 1);
  EXPECT_GT(r.maxHealth, 0);
  EXPECT_GT(r.health, 0);
  EXPECT_LE(r.health, r.maxHealth);
  // A first ranked win is the song's best; its coins go to the player's.
  EXPECT_TRUE(r.newHighScore);
  EXPECT_EQ(r.highScore, r.score);
  EXPECT_GT(r.coins, 0);
  EXPECT_GE(r.playerCoin, r.coins);

  // The same play again matches the best without beating it.
  const PlayReport again = PlayWith(input);
  EXPECT_EQ(again.score, r.score);
  EXPECT_FALSE(again.newHighScore);
  EXPECT_EQ(again.highScore, r.score);
  EXPECT_EQ(again.playerCoin, r.playerCoin + again.coins);
}

// The note delay the delay screens store moves the notes for the next
// play: touches that late count as on-time touches do without a delay.
TEST_F(HeadlessSongTest, TheGameStartsWithTheStoredSettingsApplied) {
  engine::Settings::SetInt("volume_level", 4);
  engine::Settings::SetInt("setting_quality", 1);
  engine::Settings::SetInt("isVibration", 0);
  HeadlessPlay play(RunOptions{});
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  EXPECT_FLOAT_EQ(game::StoredSettings::CurrentVolume, 0.4f);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
  EXPECT_FALSE(platform::PlatformServices::haptics().enabled);
  EXPECT_EQ(engine::Settings::GetInt("CurrentLanguage", -1), 1) << "the first run took the device's language";
  play.Stop();
  platform::PlatformServices::haptics().enabled = true;
  engine::QualitySettings::ResetForTests();
  game::StoredSettings::ResetProcessValues();
}

TEST_F(HeadlessSongTest, AStoredNoteDelayMakesLateTouchesCountAsOnTime) {
  int notes = 0;
  const PlayReport onTime = PlayWith(TimelineFromChart(0, &notes));
  const std::string late = TimelineFromChart(0, &notes, 1e12, 0.080);
  const PlayReport lateNoDelay = PlayWith(late);
  game::StoredSettings::SetTimeNoteDelay(80, "");
  const PlayReport lateWithDelay = PlayWith(late);
  EXPECT_NE(lateNoDelay.perfect, onTime.perfect);
  EXPECT_EQ(lateWithDelay.perfect, onTime.perfect);
  EXPECT_EQ(lateWithDelay.good, onTime.good);
  EXPECT_EQ(lateWithDelay.miss, onTime.miss);
  EXPECT_EQ(lateWithDelay.maxCombo, onTime.maxCombo);
}

// With latency adjustment on, a wireless output plays with the delay kept
// for it, while the built-in speaker keeps its own.
TEST_F(HeadlessSongTest, ABluetoothOutputPlaysWithItsOwnNoteDelay) {
  // The outputs the device reports, as the data folder's platform file names them.
  auto outputs = [this](const std::string& list) {
    std::ofstream(dataDir() + "/platform.json") << R"({"device": {"audioOutputs": [)" << list << "]}}";
  };
  int notes = 0;
  const PlayReport onTime = PlayWith(TimelineFromChart(0, &notes));
  const std::string late = TimelineFromChart(0, &notes, 1e12, 0.080);
  const int saved = game::GameConfig::ADJUST_LATENCY_ENABLE;
  game::GameConfig::ADJUST_LATENCY_ENABLE = 1;
  game::StoredSettings::SetTimeNoteDelay(0, "");
  game::StoredSettings::SetTimeNoteDelay(80, game::StoredSettings::kBluetoothDevice);
  outputs("2, 4");  // speaker and wired headphones
  const PlayReport wired = PlayWith(late);
  outputs("2, 8");  // and a wireless headset
  const PlayReport wireless = PlayWith(late);
  std::filesystem::remove(dataDir() + "/platform.json");
  game::GameConfig::ADJUST_LATENCY_ENABLE = saved;
  EXPECT_NE(wired.perfect, onTime.perfect);
  EXPECT_EQ(wireless.perfect, onTime.perfect);
  EXPECT_EQ(wireless.miss, onTime.miss);
}

TEST_F(HeadlessSongTest, TheStagesCheeringPalPlaysThroughTheSong) {
  int notes = 0;
  RunOptions options;
  options.inputFile = TimelineFromChart(0, &notes);
  HeadlessPlay play(options);
  ASSERT_TRUE(StartTouchPlay(play));
  for (int i = 0; i < 60; ++i) play.Step();
  // One copy on the play's stage: the map's own, initialised from the long-key file.
  const auto players = engine::Object::FindObjectsOfType<game::MainAnimation>();
  ASSERT_EQ(players.size(), 1u);
  game::MainAnimation* pal = players[0];
  ASSERT_TRUE(pal->isInitialised()) << pal->initError();
  EXPECT_FALSE(pal->shortKeys);
  EXPECT_EQ(pal->gameObject()->name, "pal-cheer");
  auto* driver = pal->GetComponent<game::AtlasFrameDriver>();
  ASSERT_NE(driver, nullptr);
  EXPECT_GE(driver->framesShown(), 11) << "a second of song at 12 frames a second";
  int shown = 0;
  for (auto& [name, record] : pal->LayerStateObjDICT)
    if (record->spriteRenderer && record->spriteRenderer->sprite && record->spriteRenderer->isVisible()) ++shown;
  EXPECT_GE(shown, 4) << "the frame's sprites are on screen";
}

TEST_F(HeadlessSongTest, TheChosenSkinAndLowLineStayClearOfTheBannerAtAnyAspect) {
  struct Case {
    int width, height, banner;
  };
  // 9:16, wider, and taller than the layout (where the fit scales the line up).
  for (const Case& c : {Case{450, 800, 120}, Case{600, 800, 150}, Case{400, 1000, 150}}) {
    engine::Screen::SetResolution(c.width, c.height);
    RunOptions options;
    options.tapArea = "low";
    options.noteSkin = game::kShippedNoteSkin;
    options.bannerPixels = c.banner;
    HeadlessPlay play(options);
    ASSERT_TRUE(StartTouchPlay(play));
    for (int i = 0; i < 90; ++i) play.Step();
    game::GameController* gc = game::RunningPlay::Controller();
    ASSERT_NE(gc, nullptr);
    ASSERT_TRUE(gc->TapArea());
    EXPECT_EQ(gc->TapArea()->gameObject()->name.rfind("GlowTapArea", 0), 0u) << "the shipped skin's row";
    // The tap line in screen pixels from the bottom: the low line's 2 units above the banner.
    engine::Camera* cam = gc->Wiring().mainCamera.get();
    const float pixelsPerUnit = c.height / (2 * cam->orthographicSize);
    const float lineY = cam->WorldToScreenPoint(gc->TapArea()->position()).y;
    EXPECT_NEAR(lineY, c.banner + 2 * pixelsPerUnit, 1.0f) << c.width << "x" << c.height;
    play.Stop();
  }
}

// Keeps the answer to each PP post for later, as a network client does.
class LateLeaderboard : public game::IPPLeaderboard {
 public:
  std::vector<game::PlayerPPPost> posts;
  std::vector<int> totals;
  std::vector<std::function<void()>> answers;
  void PostPlayerPP(const game::PlayerPPPost& post, std::function<void()> onSuccess, std::function<void()>) override {
    posts.push_back(post);
    answers.push_back(std::move(onSuccess));
  }
  void PostTotalPP(int total, std::function<void()>, std::function<void()>) override { totals.push_back(total); }
};

TEST_F(HeadlessSongTest, ANamedPlayersWinEarnsPerformancePointsAndItsLateAnswerPostsTheTotal) {
  auto board = std::make_shared<LateLeaderboard>();
  game::PPLeaderboardClient() = board;
  int notes = 0;
  RunOptions options;
  options.inputFile = TimelineFromChart(0, &notes);
  PlayReport r;
  {
    HeadlessPlay play(options);
    std::string error;
    ASSERT_TRUE(play.Start(error)) << error;
    game::ApplicationStorageRegistry::Instance().PlayerData().SetPlayerName("hero");
    ASSERT_TRUE(play.RunToResult());
    r = play.Report();
  }  // the play, its scene and its controller are gone
  game::PPLeaderboardClient().reset();
  ASSERT_EQ(r.result, "WIN");
  ASSERT_EQ(r.maxCombo, notes);
  // The song record's maxPP of 100 at normal (x 1.5) is the base; a full
  // combo earns it in proportion to the accuracy, rounded up.
  const int expected =
      static_cast<int>(std::ceil(static_cast<float>(notes) * r.accuracy * 150.0f / static_cast<float>(notes) / 100.0f));
  EXPECT_GT(expected, 100);
  EXPECT_EQ(r.performancePoints, expected);
  ASSERT_EQ(board->posts.size(), 1u);
  EXPECT_EQ(board->posts[0].songId, "neon-stride");
  EXPECT_EQ(board->posts[0].basePP, 150);
  EXPECT_EQ(board->posts[0].pp, expected);
  ASSERT_EQ(board->answers.size(), 1u);
  board->answers[0]();
  EXPECT_EQ(board->totals, std::vector<int>{expected}) << "the total of the stored best PP";
}

// The song points' file cannot be written (a folder stands where it goes):
// the won play still reaches its result, says so once on screen and in the
// log, and keeps its best, its coins and its top points.
TEST_F(HeadlessSongTest, AWonPlayWhoseSongPointsCannotBeWrittenStillReachesItsResult) {
  const engine::SlotRestore keep(game::SceneFlowServices::showToast);
  auto board = std::make_shared<LateLeaderboard>();
  game::PPLeaderboardClient() = board;
  const auto blocked = game::LocalObjectStore::PathFor(game::PlayerPPSystem::AllSongPPKey());
  ASSERT_TRUE(blocked);
  std::filesystem::create_directories(*blocked);
  int notes = 0;
  RunOptions options;
  options.inputFile = TimelineFromChart(0, &notes);
  std::vector<std::string> toasts, errors;
  PlayReport r;
  {
    HeadlessPlay play(options);
    play.onLog = [&](engine::LogLevel level, const std::string& text) {
      if (level == engine::LogLevel::Error) errors.push_back(text);
    };
    std::string error;
    ASSERT_TRUE(play.Start(error)) << error;
    game::SceneFlowServices::showToast = [&](const std::string& text) { toasts.push_back(text); };
    game::ApplicationStorageRegistry::Instance().PlayerData().SetPlayerName("hero");
    ASSERT_TRUE(play.RunToResult());
    r = play.Report();
  }
  game::PPLeaderboardClient().reset();
  EXPECT_EQ(r.result, "WIN");
  EXPECT_GT(r.performancePoints, 0);
  EXPECT_EQ(std::count(toasts.begin(), toasts.end(), game::PlayerPPSystem::kSongPPNotKept), 1);
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                          [](const std::string& e) { return e.find("points are not kept") != std::string::npos; }),
            1);
  // What the play earned elsewhere is stored.
  EXPECT_TRUE(r.newHighScore);
  EXPECT_EQ(game::PlayerDataStore::GetHighScore(game::GameMode::FreePlay, "neon-stride"), r.highScore);
  EXPECT_EQ(game::PlayerDataStore::GetPlayerCoin(), r.playerCoin);
  const auto top = game::PlayerPPSystem().LoadTopPPList().listPlayerPP;
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].pp, r.performancePoints);
  EXPECT_EQ(board->posts.size(), 1u) << "the post goes out as ever";
  EXPECT_TRUE(std::filesystem::is_directory(*blocked)) << "nothing moved aside";
}

TEST_F(HeadlessSongTest, TouchingTheWrongLanesLosesAfterTheGameOverScreen) {
  int notes = 0;
  const PlayReport r = PlayWith(TimelineFromChart(2, &notes), nullptr, [&] {
    const auto events = ProgressionEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["status"], "Start");
    EXPECT_EQ(events[1]["status"], "Fail");
    EXPECT_EQ(events[1]["progression"], SongIndexName());
    EXPECT_EQ(events[1]["score"], 0);
    EXPECT_EQ(Pulses(platform::HapticType::Failure), 1);
    EXPECT_EQ(Pulses(platform::HapticType::MediumImpact), 0);
    // The result screen offers other songs, each row showing its own.
    auto* result = engine::Object::FindObjectOfType<game::KezGameResult>(true);
    ASSERT_NE(result, nullptr);
    ASSERT_FALSE(result->recommendedRows.empty());
    EXPECT_EQ(result->recommendedRows.front()->song, game::LevelController::ins->GetNextSong());
    for (const auto& row : result->recommendedRows) {
      ASSERT_TRUE(row.get() && row->song);
      EXPECT_TRUE(row->gameObject()->activeInHierarchy());
      EXPECT_EQ(row->songNameTxt->text, row->song->songName);
      EXPECT_EQ(row->singerTxt->text, row->song->singer);
    }
  });
  EXPECT_EQ(r.result, "LOSE");
  EXPECT_EQ(r.perfect + r.good + r.cool + r.bad, 0);
  EXPECT_GT(r.miss, 0);
  EXPECT_EQ(r.rating, "Bad");
  EXPECT_EQ(r.coins, 0);
  // Every press landed on a lane whose note was elsewhere.
  EXPECT_GT(r.wrongPresses, 0);
  EXPECT_LE(r.wrongPresses, r.misses);
  EXPECT_EQ(r.health, 0);
  EXPECT_GT(r.maxHealth, 0);
  EXPECT_EQ(r.clearPercent, 0);
  EXPECT_FALSE(r.newHighScore);
}

// The rewards the achievements hand over, in order.
class RecordedRewards : public game::IAchievementRewards {
 public:
  std::vector<std::string> ids;
  void HandleReceivedRewards(const std::vector<std::shared_ptr<game::IReward>>& rewards) override {
    for (const auto& r : rewards) ids.push_back(r->Id());
  }
};

bool Has(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Frames until the play has collected the achievement (its activity was handled).
// The time of a timeline's last touch, in seconds of the song.
double LastTouchSeconds(const std::string& timeline) {
  double last = 0;
  std::ifstream touches(timeline);
  for (std::string line; std::getline(touches, line);)
    if (!line.empty() && line[0] != '#') last = std::max(last, std::stod(line));
  return last;
}

void StepUntilCollected(HeadlessPlay& play, const std::string& id) {
  const auto& collected = game::AchievementServices::CollectedThisRun();
  while (!Has(collected, id) && play.frames() < HeadlessPlay::kDefaultFrameLimit) play.Step();
}

// Time passing in frames of 1/30 s, as a running game's does.
void StepFor(HeadlessPlay& play, double seconds) {
  for (double t = 0; t < seconds - 1e-6; t += 1.0 / 30) play.Step(1.0 / 30);
}

// The demo achievements a player's own play meets are collected and shown
// on the panel; their rewards follow 4 s later in order; the stage's cheer
// (a clip's action event) collects during the play.
TEST_F(HeadlessSongTest, APlayersWinCollectsTheDemoAchievementsItMeetsAndRewardsThem4sLater) {
  const engine::SlotRestore keep(game::AchievementServices::rewards);  // past the play's teardown
  int notes = 0;
  const std::string input = TimelineFromChart(0, &notes);
  RunOptions options;
  options.inputFile = input;
  HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  auto rewards = std::make_shared<RecordedRewards>();
  game::AchievementServices::rewards = rewards;
  // Up to the frame the won play is handed to the achievements.
  StepUntilCollected(play, "first-stride");
  const auto& collected = game::AchievementServices::CollectedThisRun();
  for (const char* id : {"first-stride", "cheered-on", "free-spirit", "score-chaser"})
    EXPECT_TRUE(Has(collected, id)) << id;
  EXPECT_FALSE(Has(collected, "tough-crowd"));
  EXPECT_FALSE(Has(collected, "echo-hard"));
  // The cheer came mid-song: its reward is in; the win's wait their 4 s.
  EXPECT_EQ(rewards->ids, (std::vector<std::string>{"coins-20"}));
  EXPECT_TRUE(engine::Settings::HasKey(game::AchievementEventHandler::kPendingKey));
  auto* panel = engine::Object::FindObjectOfType<game::AchievementNotificationController>();
  ASSERT_NE(panel, nullptr);
  std::vector<std::string> shown;
  for (auto* item : panel->GetComponentsInChildren<game::AchievementNotificationItemController>())
    shown.push_back(item->txtTitle->text);
  EXPECT_TRUE(Has(shown, "First Stride"));
  EXPECT_TRUE(Has(shown, "Score Chaser"));
  StepFor(play, 3.5);
  EXPECT_EQ(rewards->ids.size(), 1u);
  StepFor(play, 1);
  EXPECT_EQ(rewards->ids, (std::vector<std::string>{"coins-20", "coins-50", "coins-200"}));
  EXPECT_FALSE(engine::Settings::HasKey(game::AchievementEventHandler::kPendingKey));
  ASSERT_TRUE(play.RunToResult());
  const PlayReport r = play.Report();
  EXPECT_EQ(r.result, "WIN");
  for (const std::string& line : r.SummaryLines())
    if (line.rfind("reward: ", 0) == 0 || line.rfind("achievement: ", 0) == 0) shown.push_back(line);
  EXPECT_TRUE(Has(shown, "achievement: first-stride"));
  EXPECT_TRUE(Has(shown, "reward: coins-50"));
  play.Stop();

  // Collected once: the same play again collects none of them.
  HeadlessPlay again(options);
  ASSERT_TRUE(again.Start(error)) << error;
  ASSERT_TRUE(again.RunToResult());
  EXPECT_FALSE(Has(again.Report().achievements, "first-stride"));
  EXPECT_FALSE(Has(again.Report().achievements, "cheered-on"));
}

TEST_F(HeadlessSongTest, AStopWithinTheRewardsWaitHandsThemOverAtTheNextStart) {
  int notes = 0;
  RunOptions options;
  options.inputFile = TimelineFromChart(0, &notes);
  {
    HeadlessPlay play(options);
    std::string error;
    ASSERT_TRUE(play.Start(error)) << error;
    StepUntilCollected(play, "first-stride");
    ASSERT_TRUE(Has(game::AchievementServices::CollectedThisRun(), "first-stride"));
    StepFor(play, 1);
    EXPECT_TRUE(engine::Settings::HasKey(game::AchievementEventHandler::kPendingKey));
  }  // the game stops within the 4 s
  auto rewards = std::make_shared<RecordedRewards>();
  RunOptions next;
  next.inputFile = TimelineFromChart(2, &notes);                       // a lost play: nothing new
  const engine::SlotRestore keep(game::AchievementServices::rewards);  // past the play's teardown
  HeadlessPlay play(next);
  game::AchievementServices::rewards = rewards;
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  StepFor(play, 0.5);
  EXPECT_TRUE(Has(rewards->ids, "coins-50"));
  EXPECT_TRUE(Has(rewards->ids, "coins-200"));
  EXPECT_FALSE(engine::Settings::HasKey(game::AchievementEventHandler::kPendingKey));
  ASSERT_TRUE(play.RunToResult());
  // The lost play's own achievement, its reward after the wait.
  EXPECT_EQ(play.Report().achievements, (std::vector<std::string>{"tough-crowd"}));
  StepFor(play, 4.5);
  EXPECT_TRUE(Has(rewards->ids, "coins-10"));
}

// A play's frames write nothing to the disk, and with every demo achievement
// collected already its activities (the stage's cheers among them) leave
// nothing waiting either; what they count goes to the disk off the frame.
TEST_F(HeadlessSongTest, APlaysFramesSaveNothingAndActivitiesThatCollectNothingLeaveNothing) {
  const auto collection = game::AchievementReader::ReadCollection(
      engine::File::ReadAllText(engine::Application::streamingAssetsPath() + "/achievements/AchievementCollection.json")
          .value_or(""),
      "demo");
  ASSERT_FALSE(collection->allAchievements.empty());
  for (const auto& a : collection->allAchievements)
    game::ApplicationStorageRegistry::Instance().AchievementProgress().MarkCollected(a->Id());
  engine::Settings::Save();
  int notes = 0;
  RunOptions options;
  options.inputFile = TimelineFromChart(0, &notes);
  HeadlessPlay play(options);
  ASSERT_TRUE(StartTouchPlay(play));
  ASSERT_TRUE(game::RunningPlay::IsPlaying());
  // Up to the last touch: the play's end saves its result, the frames before it nothing.
  const double lastTouch = LastTouchSeconds(options.inputFile);
  ASSERT_GT(lastTouch, 20);
  const int commits = settings().commitCount();
  int frames = 0;
  while (game::RunningPlay::IsPlaying() && game::RunningPlay::SongTime() < lastTouch &&
         play.frames() < HeadlessPlay::kDefaultFrameLimit) {
    play.Step();
    ++frames;
    EXPECT_FALSE(engine::Settings::HasKey(game::AchievementEventHandler::kPendingKey));
  }
  EXPECT_GT(frames, 600);
  EXPECT_EQ(settings().commitCount(), commits) << "saves during the play's frames";
  const int background = settings().backgroundCommitCount();
  ASSERT_TRUE(play.RunToResult());
  EXPECT_EQ(play.Report().result, "WIN");
  StepFor(play, 5);
  EXPECT_TRUE(play.Report().achievements.empty());
  // The finished play's counts, nothing collected: saved off the frame.
  EXPECT_GT(settings().backgroundCommitCount(), background);
  EXPECT_FALSE(engine::Settings::HasKey(game::AchievementEventHandler::kPendingKey));
}

// An achievement collected mid-song (the stage's cheer) goes to the disk in
// the frame it is collected, off the frame; nothing during the play's frames
// waits for the disk.
TEST_F(HeadlessSongTest, AnAchievementCollectedMidSongIsSavedOffTheFrameAtOnce) {
  int notes = 0;
  RunOptions options;
  options.inputFile = TimelineFromChart(0, &notes);
  HeadlessPlay play(options);
  ASSERT_TRUE(StartTouchPlay(play));
  ASSERT_TRUE(game::RunningPlay::IsPlaying());
  const auto savedCollected = [&](const std::string& id) {
    for (const auto& [key, value] : settings().committed())
      if (key.ends_with("Collected_" + id)) return true;
    return false;
  };
  const int commits = settings().commitCount();
  const int background = settings().backgroundCommitCount();
  const auto& collected = game::AchievementServices::CollectedThisRun();
  const double lastTouch = LastTouchSeconds(options.inputFile);
  bool savedInItsFrame = false;
  while (game::RunningPlay::IsPlaying() && game::RunningPlay::SongTime() < lastTouch &&
         play.frames() < HeadlessPlay::kDefaultFrameLimit) {
    const bool before = Has(collected, "cheered-on");
    play.Step();
    if (!before && Has(collected, "cheered-on")) savedInItsFrame = savedCollected("cheered-on");
  }
  ASSERT_TRUE(Has(collected, "cheered-on"));
  EXPECT_TRUE(savedInItsFrame);
  EXPECT_EQ(settings().commitCount() - commits, settings().backgroundCommitCount() - background)
      << "synchronous saves during the play's frames";
}

TEST_F(HeadlessSongTest, AnAutoPlayCollectsNoAchievements) {
  RunOptions options;  // no touches: auto play
  HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  ASSERT_TRUE(play.RunToResult());
  EXPECT_EQ(play.Report().result, "WIN");
  EXPECT_TRUE(play.Report().achievements.empty());
  EXPECT_FALSE(game::ApplicationStorageRegistry::Instance().AchievementProgress().IsCollected("first-stride"));
}

// Presses the active button of that name; false when there is none.
bool Press(const std::string& name) {
  for (engine::Button* b : engine::Object::FindObjectsOfType<engine::Button>())
    if (b->gameObject()->name == name && b->gameObject()->activeInHierarchy() && b->Press()) return true;
  return false;
}

TEST_F(HeadlessSongTest, StoryReplayOfALostSongTakesItsScoreOutOfTheRun) {
  int notes = 0;
  // The first try hits the notes of the first 20 s and then none: points, then a loss.
  RunOptions options;
  options.inputFile = TimelineFromChart(0, &notes, 20000);
  const std::string everyNote = TimelineFromChart(0, &notes);
  HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  // The story's own choice of the song, made before its scene loads.
  game::LevelController* level = game::LevelController::ins;
  level->StartGame(game::GameMode::StoryMode, RunOptions::kDemoSong, false);
  const int playsBefore = engine::Settings::GetInt("number_time_play_song", 0);
  ASSERT_TRUE(play.RunToResult());
  const PlayReport lost = play.Report();
  ASSERT_EQ(lost.result, "LOSE");
  ASSERT_GT(lost.score, 0);
  EXPECT_EQ(level->currentScore, lost.score);
  EXPECT_EQ(game::DataTransaction::Instance()->songScore, lost.score);

  // The second try touches every note; the result screen's replay starts it.
  auto* touches = engine::Object::FindObjectOfType<TouchScriptPlayer>();
  ASSERT_NE(touches, nullptr);
  engine::GameObject* holder = touches->gameObject();
  engine::Object::DestroyImmediate(touches);
  holder->AddComponent<TouchScriptPlayer>()->script = *TouchScript::LoadFile(everyNote);
  ASSERT_TRUE(Press("btnReplay"));
  // After a loss the replay offers a boost first; closing it goes on.
  auto replayed = [&] {
    game::GameController* gc = game::RunningPlay::Controller();
    return gc && gc->StageMap() && gc->LevelLoaded();
  };
  for (int frame = 0; frame < 60 * 10 && !replayed(); ++frame) {
    play.Step();
    Press("btnClose");
  }
  ASSERT_TRUE(replayed());
  EXPECT_EQ(level->currentScore, 0);
  EXPECT_EQ(game::DataTransaction::Instance()->songScore, 0);
  EXPECT_EQ(engine::Settings::GetInt("number_time_play_song", 0), playsBefore + 2);

  ASSERT_TRUE(play.RunToResult());
  const PlayReport won = play.Report();
  ASSERT_EQ(won.result, "WIN");
  ASSERT_GT(won.score, lost.score);
  EXPECT_EQ(level->currentScore, won.score);
  EXPECT_EQ(level->weekScore, won.score);
  EXPECT_EQ(engine::Settings::GetInt("high_score_StoryMode_mode-story", 0), won.score);
}

TEST_F(HeadlessSongTest, InDebugModeThePlayShowsTheSeekBarThatJumpsItWhereReleased) {
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "debug mode" : "a player's play");
    RunOptions options;
    options.debugMode = debug;
    HeadlessPlay play(options);
    ASSERT_TRUE(StartTouchPlay(play));
    play.Step();
    auto* bar = engine::Object::FindObjectOfType<game::DebugMusicTimebar>(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->gameObject()->activeInHierarchy(), debug);
    if (debug) {
      game::GameController* gc = game::RunningPlay::Controller();
      ASSERT_TRUE(gc);
      engine::EventSystem::PointerDown(bar->gameObject());
      bar->sliderTime->set_value(0.5f);
      engine::EventSystem::PointerUp(bar->gameObject());
      EXPECT_NEAR(gc->musicController->GetCurrentTimePlay(), game::MusicTimeBar::SongDuration(*gc) * 0.5f, 0.05f);
      EXPECT_TRUE(gc->isUnrankedPlay);
    }
    play.Stop();
    EXPECT_FALSE(game::PlayerDataStore::ThisRun().debugMode) << "the run's debug mode ends with it";
  }
}

TEST_F(HeadlessSongTest, AutoPlayStopsAtTheFrameLimitShortOfTheResult) {
  HeadlessPlay play(RunOptions{});
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  EXPECT_FALSE(play.RunToResult(120));
  EXPECT_EQ(play.frames(), 120);
  EXPECT_FALSE(play.isResultShown());
  // Going on from there still finishes the play.
  EXPECT_TRUE(play.RunToResult());
  EXPECT_EQ(play.Report().result, "WIN");
}

// A play that cannot start ends at once with the cause, not at the frame limit.
TEST_F(HeadlessSongTest, AChartWithNoNoteToPlayEndsTheRunAtOnceWithItsCause) {
  // The shipped assets, but the practice song's charts hold no note.
  namespace fs = std::filesystem;
  const fs::path shipped = engine::Application::streamingAssetsPath();
  const fs::path assets = dataDir() + "/assets";
  fs::create_directories(assets / "Level");
  for (const auto& entry : fs::directory_iterator(shipped))
    if (entry.path().filename() != "Level")
      fs::create_directory_symlink(entry.path(), assets / entry.path().filename());
  for (const auto& entry : fs::directory_iterator(shipped / "Level")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("tutorial", 0) == 0 && name != "tutorial-events.json")
      std::ofstream(assets / "Level" / name) << R"({"song": {"song": "tutorial", "bpm": 120, "notes": []}})";
    else fs::create_symlink(entry.path(), assets / "Level" / name);
  }
  RunOptions options;
  options.song = "tutorial";
  options.assets = assets.string();
  HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  EXPECT_FALSE(play.RunToResult());
  EXPECT_EQ(play.failure().rfind("the play of 'tutorial' cannot start: ", 0), 0u) << play.failure();
  EXPECT_LT(play.frames(), 600) << "ended at the failure, not at the frame limit";
  EXPECT_FALSE(play.firstPlayingFrame());
}

// An auto play records no best, and its result screen says so as the summary
// does; the screen's loading cover, toasts and orientation are the game's.
TEST_F(HeadlessSongTest, AnAutoPlaysResultShowsNoNewBestAndUsesTheGamesScreens) {
  HeadlessPlay play(RunOptions{});
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  ASSERT_TRUE(play.RunToResult());
  const PlayReport report = play.Report();
  EXPECT_TRUE(report.autoplay);
  EXPECT_FALSE(report.newHighScore);
  auto* screen = engine::Object::FindObjectOfType<game::KezGameResult>();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->gNewHighScore);
  EXPECT_FALSE(screen->gNewHighScore->activeSelf()) << "the badge goes by the same rule";

  game::ResultServices::Platform().Toast("Unlocked successfully");
  play.Step();
  EXPECT_EQ(engine::Object::FindObjectsOfType<game::Toast>().size(), 1u);
  game::ResultServices::Platform().SetScreenOrientation(game::SceneController::SCENE_GAME_LANDSCAPE);
  play.Step();
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
  game::ResultServices::Platform().SetScreenOrientation(game::SceneController::SCENE_GAME);
  play.Step();
  // HOME leaves behind the game's loading cover.
  ASSERT_TRUE(screen->btnHome);
  ASSERT_TRUE(screen->btnHome->GetComponent<engine::Button>()->Press());
  play.Step();
  game::SceneLoadingIcon* cover = game::SceneLoadingIcon::instance.get();
  ASSERT_NE(cover, nullptr);
  ASSERT_TRUE(cover->bg);
  EXPECT_TRUE(cover->bg->activeInHierarchy());
}

// The load reports its stages by event, in order and timed; the game's debug
// switch stays as the player left it, so the load runs as a player's would.
TEST_F(HeadlessSongTest, TheLoadReportsItsStagesInOrderWithTheDebugLogOff) {
  std::vector<std::string> stages, debugLines;
  {
    RunOptions options;
    options.verbose = true;
    HeadlessPlay play(options);
    play.onStage = [&](const std::string& stage) { stages.push_back(stage); };
    play.onLog = [&](engine::LogLevel, const std::string& line) {
      if (line.rfind("[DEBUG]", 0) == 0) debugLines.push_back(line);
    };
    ASSERT_TRUE(StartTouchPlay(play));
    EXPECT_FALSE(game::PlayerDataStore::ThisRun().debugMode);
  }
  EXPECT_EQ(game::PlayLoadStages::onStage.Count(), 0);  // the player let go of the load
  EXPECT_TRUE(debugLines.empty()) << debugLines.front();

  const std::regex shape(R"((.+) \((\d+\.\d{3}) s\))");
  std::vector<std::string> names;
  double last = 0;
  for (const std::string& stage : stages) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(stage, m, shape)) << stage;
    names.push_back(m[1]);
    const double seconds = std::stod(m[2]);
    EXPECT_GE(seconds, last) << stage;
    last = seconds;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"CheckAndDownloadMap in game", "mapdata", "character", "all level"}));
}

// The song decodes while the count-in runs; what plays is its file's samples.
TEST_F(HeadlessSongTest, TheSongPlaysItsFilesSamplesFromTheFirstPlayingFrame) {
  const std::string file = engine::Application::streamingAssetsPath() + "/MusicData/neon-stride.mp3";
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
  ASSERT_NE(sf, nullptr) << file;
  std::vector<float> full(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
  const sf_count_t read = sf_readf_float(sf, full.data(), info.frames);
  sf_close(sf);
  ASSERT_EQ(read, info.frames);

  HeadlessPlay play(RunOptions{});
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  while (!play.firstPlayingFrame() && play.frames() < 600) play.Step();
  ASSERT_TRUE(play.firstPlayingFrame());
  engine::AudioSource* music = nullptr;
  for (auto* s : engine::Object::FindObjectsOfType<engine::AudioSource>())
    if (s->clip() && s->clip()->name == "neon-stride") music = s;
  ASSERT_NE(music, nullptr);
  engine::AudioClip* clip = music->clip();
  EXPECT_EQ(clip->samples(), static_cast<int>(info.frames));
  EXPECT_EQ(clip->frequency(), info.samplerate);
  for (int at : {clip->samples() - 64, clip->samples() / 2, music->timeSamples()}) {
    std::vector<float> got(64 * static_cast<size_t>(info.channels));
    ASSERT_TRUE(clip->GetData(got, at));
    const auto from = full.begin() + static_cast<std::ptrdiff_t>(at) * info.channels;
    EXPECT_TRUE(std::equal(got.begin(), got.end(), from)) << "frame " << at;
  }
}

}  // namespace
}  // namespace app
