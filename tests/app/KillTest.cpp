// The game killed with SIGKILL at random points, as a phone kills an app in
// the background: on the result screen of a play (one that ends as a
// headless run does, and one that stays on the screen as the window does),
// in the middle of a song's download, in the middle of restoring a
// backup into the settings, and right after the backend's restore reply. Child processes of this test run the game from
// a common starting point, a few at a time, each on a data folder of its
// own, and are killed; the next run's view of that folder, read afresh,
// holds what the game had shown kept, or the state before it, and never a
// damaged store.
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "app/Game.h"
#include "app/HeadlessPlay.h"
#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/BackupData.h"
#include "base/store/PlayerDataStore.h"
#include "content/delivery/AssetDeliveryDownload.h"
#include "content/delivery/DownloadServices.h"
#include "content/delivery/SongArchiveCheck.h"
#include "content/resources/SelectedCharacterResource.h"
#include "content/songs/Song.h"
#include "content/songs/SongData.h"
#include "content/songs/SongUrlCollection.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "core/music/MusicController.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/LevelController.h"
#include "core/play/session/RunningPlay.h"
#include "engine/app/Application.h"
#include "engine/archives/AssetArchiveWriter.h"
#include "engine/files/File.h"
#include "engine/json/Json.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SqliteSettingsStore.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"
#include "engine/text/DateTime.h"
#include "engine/time/EngineLoop.h"
#include "engine/ui/Button.h"
#include "misc/ads/AdsManager.h"
#include "misc/ads/AdsManagerLinks.h"
#include "modes/landscape/LandscapeMode.h"
#include "modes/shooting/ShootingScreens.h"
#include "modes/shooting/WeaponSelect.h"
#include "modes/shooting/WeaponShopData.h"
#include "online/clients/BackendSettings.h"
#include "online/clients/BackupClient.h"
#include "online/clients/ServiceClientBase.h"
#include "online/play/MatchRecorder.h"
#include "platform/PlatformServices.h"
#include "platform/ads/LocalAdsService.h"
#include "progression/achievements/AchievementEventHandler.h"
#include "progression/achievements/AchievementOverlay.h"
#include "progression/activities/FinishedSongActivity.h"
#include "progression/challenges/GameActivityCenter.h"
#include "progression/events/EventController.h"
#include "progression/events/EventDataRewards.h"
#include "progression/events/EventRewardGrant.h"
#include "progression/gacha/GachaController.h"
#include "progression/gacha/GachaInstall.h"
#include "progression/gacha/GachaPopup.h"
#include "progression/rewards/AdAccumulateRewardController.h"
#include "progression/rewards/CoinRewardInfo.h"
#include "progression/rewards/CoinRewardPanel.h"
#include "progression/rewards/KezWeekClear.h"
#include "progression/rewards/LoginBonusItem.h"
#include "progression/rewards/RewardSystem.h"
#include "tests/app/ChartTimeline.h"
#include "tests/app/ContentServerProcess.h"
#include "tests/app/PlayerTap.h"
#include "tests/app/TouchPlay.h"
#include "tests/content/net/HttpTestSupport.h"
#include "tests/ui/sceneflow/PopupDouble.h"
#include "tests/ui/sceneflow/SceneAdsDouble.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "tests/ui/selection/HubButtons.h"
#include "tests/ui/selection_screens/FreePlayFixture.h"
#include "ui/dialogs/CommonPopup.h"
#include "ui/profile/PlayerInfo.h"
#include "ui/sceneflow/LoadingTemplates.h"
#include "ui/selection/CharacterSelectCell.h"
#include "ui/selection/SelectionHubScene.h"
#include "ui/toolkit/SceneController.h"

extern char** environ;

namespace app {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Snapshot = engine::MemorySettingsStore::Snapshot;

// The rounds fork children of the test's process, which must not carry
// threads a child would wait on (a fork keeps only the forking one), so each
// kill test runs in a fresh process of its own: true there; in the calling
// process it runs that one, passes its output on and says whether it passed.
bool InFreshProcess() {
  if (const char* fresh = std::getenv("RB_KILL_TEST_FRESH"); fresh && std::string(fresh) == "1") return true;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  std::vector<std::string> env{"RB_KILL_TEST_FRESH=1"};
  // The one case runs whole there: no shard of the caller's applies to it.
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("GTEST_", 0) != 0) env.emplace_back(*e);
  std::vector<char*> envp, argv;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string self = "/proc/self/exe", brief = "--gtest_brief=1";
  argv = {self.data(), filter.data(), brief.data(), nullptr};
  int fds[2];
  if (::pipe(fds) != 0) {
    ADD_FAILURE() << "no pipe";
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t got; spawned == 0 && (got = ::read(fds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
  ::close(fds[0]);
  int status = 0;
  if (spawned == 0) ::waitpid(pid, &status, 0);
  EXPECT_TRUE(spawned == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  return false;
}

struct Report {
  char kind = 0;
  int a = 0, b = 0;
};

void Send(int fd, char kind, int a = 0, int b = 0) {
  Report r{kind, a, b};
  (void)!::write(fd, &r, sizeof r);
}

// One round: a child running the game in `dir` (the folder of its slot),
// killed `delay` after it sends the report kind `trigger`, or once it has
// ended by itself.
struct Round {
  int index = 0;
  int slot = 0;
  std::string dir;
  int atFrame = -1;  // for children that announce a frame
  pid_t pid = -1;
  int reports = -1;
  char trigger = 'r';
  std::chrono::microseconds delay{0};
  std::optional<Clock::time_point> killAt;
  std::vector<Report> said;
  bool ended = false;  // the child ended by itself before the kill
  // The child waits after its 'r' to be killed there: a round sure to die
  // before what it races, however late a loaded machine reads the report.
  bool holdAtReady = false;
};

// Half the rounds die the moment the screen shows what was bought ('b'),
// half anywhere in the 4 ms around the tap.
void KillAtShownOrAround(Round& r, std::mt19937& random) {
  if (r.index % 2 == 0) {
    r.trigger = 'b';
  } else {
    r.trigger = 'r';
    r.delay = std::chrono::microseconds(random() % 4000);
  }
}

// Whether the round's child showed the item bought; a tap that bought
// nothing ('x') fails the round.
bool ShownBought(const Round& r) {
  bool shown = false;
  for (const Report& s : r.said) {
    EXPECT_NE(s.kind, 'x') << "the tap bought nothing";
    shown = shown || s.kind == 'b';
  }
  return shown;
}

// Round i plays source i % sources, that source's plans in turn: every
// source gets the same share of the rounds.
template <class Plan>
const Plan& KillPlanOfRound(const std::vector<Plan>& plans, int sources, int round) {
  const int source = round % sources;
  std::vector<const Plan*> mine;
  for (const Plan& p : plans)
    if (static_cast<int>(p.source) == source) mine.push_back(&p);
  return *mine[static_cast<size_t>(round / sources) % mine.size()];
}

// Runs `rounds` rounds, `parallel` at a time. `child(round, out)` is the
// child's body (it never returns); `plan(round)` sets the trigger and
// delay; `check(round)` looks at what the round left.
void RunRounds(int rounds, int parallel, const std::string& base, const std::function<void(Round&, int out)>& child,
               const std::function<void(Round&)>& plan, const std::function<void(const Round&)>& check) {
  std::vector<Round> running;
  int next = 0;
  // Only this call's own failures stop it.
  const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
  const int partsBefore = result->total_part_count();
  auto failed = [&] { return result->total_part_count() > partsBefore; };
  const auto deadline = Clock::now() + std::chrono::minutes(10);  // a safety stop, not a timing check
  while ((next < rounds || !running.empty()) && !failed()) {
    while (next < rounds && static_cast<int>(running.size()) < parallel) {
      Round r;
      r.index = next++;
      for (bool taken = true; taken; ++r.slot) {
        taken = false;
        for (const Round& other : running) taken = taken || other.slot == r.slot;
        if (!taken) break;
      }
      r.dir = base + "/slot-" + std::to_string(r.slot);
      plan(r);
      int fds[2];
      ASSERT_EQ(::pipe(fds), 0);
      r.pid = ::fork();
      ASSERT_GE(r.pid, 0);
      if (r.pid == 0) {
        ::close(fds[0]);
        child(r, fds[1]);
        _exit(0);
      }
      ::close(fds[1]);
      r.reports = fds[0];
      running.push_back(std::move(r));
    }
    std::vector<pollfd> fds;
    for (const Round& r : running) fds.push_back({r.reports, POLLIN, 0});
    ::poll(fds.data(), fds.size(), 1);
    for (size_t i = 0; i < running.size();) {
      Round& r = running[i];
      Report got;
      bool gone = false;
      while ((fds[i].revents & (POLLIN | POLLHUP)) && !gone) {
        pollfd one{r.reports, POLLIN, 0};
        if (::poll(&one, 1, 0) != 1) break;
        if (::read(r.reports, &got, sizeof got) != static_cast<ssize_t>(sizeof got)) {
          gone = true;
          break;
        }
        r.said.push_back(got);
        if (got.kind == r.trigger && !r.killAt) r.killAt = Clock::now() + r.delay;
        if (got.kind == 'e') r.ended = true;
      }
      const bool due = r.killAt && Clock::now() >= *r.killAt;
      if (!due && !gone && !r.ended && Clock::now() < deadline) {
        ++i;
        continue;
      }
      ::kill(r.pid, SIGKILL);
      ::waitpid(r.pid, nullptr, 0);
      for (Report late; ::read(r.reports, &late, sizeof late) == static_cast<ssize_t>(sizeof late);)
        r.said.push_back(late);
      ::close(r.reports);
      {
        SCOPED_TRACE("round " + std::to_string(r.index));
        check(r);
      }
      running.erase(running.begin() + static_cast<long>(i));
      fds.erase(fds.begin() + static_cast<long>(i));
    }
    if (failed()) {
      for (Round& r : running) {
        ::kill(r.pid, SIGKILL);
        ::waitpid(r.pid, nullptr, 0);
        ::close(r.reports);
      }
      running.clear();
      break;
    }
  }
}

// The rounds' data folders, removed afterwards: in memory where the system
// has such a folder. A kill loses nothing the kernel holds, so the disk
// would add only its waits.
class RoundsFolder {
 public:
  explicit RoundsFolder(const std::string& name) {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    path_ = (base / ("rb-kill-" + std::to_string(::getpid()) + "-" + name)).string();
    fs::remove_all(path_, ec);
    fs::create_directories(path_, ec);
  }
  ~RoundsFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  RoundsFolder(const RoundsFolder&) = delete;
  RoundsFolder& operator=(const RoundsFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// What the next run finds in the settings file, and whether it had to be moved aside.
struct Stored {
  bool opened = false;
  bool movedAside = false;
  std::unique_ptr<engine::SqliteSettingsStore> store;
  int Int(const std::string& key, int fallback) const {
    const engine::SettingValue* v = store ? store->Find(key) : nullptr;
    return v ? v->intValue : fallback;
  }
};

Stored ReadStore(const std::string& path) {
  Stored s;
  s.store = engine::SqliteSettingsStore::Open(path);
  s.opened = s.store != nullptr;
  s.movedAside = s.store && !s.store->movedAsidePath().empty();
  return s;
}

// The settings a child starts with, as a process of the game holds them:
// on disk what the game had saved so far, in memory (not yet saved) what it
// had changed since.
void InstallStore(const std::string& path, const engine::MemorySettingsStore& game) {
  // Copied first: opening the file drops the store the game had.
  const Snapshot saved = game.committed(), values = game.TakeSnapshot();
  fs::create_directories(fs::path(path).parent_path());
  fs::remove(path);
  for (const char* side : {"-wal", "-shm", "-journal"}) fs::remove(path + side);
  {
    auto store = engine::SqliteSettingsStore::Open(path);
    if (!store) _exit(3);
    for (const auto& [key, value] : saved) store->Set(key, value);
    if (!store->Save()) _exit(3);
  }
  engine::Settings::Open(path);
  for (const auto& [key, value] : values) {
    auto it = saved.find(key);
    if (it == saved.end() || !(it->second == value)) engine::Settings::Store().Set(key, value);
  }
  for (const auto& [key, value] : saved)
    if (!values.count(key)) engine::Settings::DeleteKey(key);
}

// ---------------------------------------------------------------- the result screen

class ResultScreenKillTest : public engine::EngineTest {};

// A play at its song's last second, killed at random on its way to its
// grant and a little past it, which comes after the end of the song's
// panels: `rounds` rounds, what each left handed to `found`. The first
// child runs unkilled to the grant, to time it.
void KillOnTheWayToTheGrant(HeadlessPlay& play, const std::string& folder, int rounds, unsigned seed,
                            const std::function<void(const Stored&)>& found) {
  auto nearEnd = [] {
    game::GameController* gc = game::RunningPlay::Controller();
    return gc && gc->isPlaying() && gc->musicController &&
           gc->MusicLength() - gc->musicController->GetCurrentTimePlay() < 1.0f;
  };
  while (!nearEnd() && play.frames() < HeadlessPlay::kDefaultFrameLimit) play.Step();
  ASSERT_TRUE(nearEnd());
  engine::MemorySettingsStore* game = engine::Settings::InMemory();
  ASSERT_NE(game, nullptr);
  const int coinsBefore = game::PlayerDataStore::GetPlayerCoin();
  auto playToTheGrant = [&](Round& r, int out) {
    InstallStore(r.dir + "/settings.db", *game);
    engine::Application::set_persistentDataPath(r.dir);
    Send(out, 'r');
    if (r.holdAtReady)
      for (;;) ::pause();
    const auto began = Clock::now();
    for (;;) {
      play.Step(0.25);
      if (game::PlayerDataStore::GetPlayerCoin() != coinsBefore) {
        Send(out, 'g',
             static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - began).count()));
        for (;;) play.Step(0.25);
      }
    }
  };
  int grantAfterUs = -1;
  RunRounds(
      1, 1, folder + "/timing", playToTheGrant, [](Round& r) { r.trigger = 'g'; },
      [&](const Round& r) {
        for (const Report& s : r.said)
          if (s.kind == 'g') grantAfterUs = s.a;
      });
  ASSERT_GT(grantAfterUs, 0) << "the play granted nothing";
  std::mt19937 random(seed);
  RunRounds(
      rounds, 4, folder + "/grant", playToTheGrant,
      [&](Round& r) {
        // A few rounds die at the play's first step or well after the grant, so
        // both sides of it are met however the machine's load moves the rest.
        if (r.index % 10 == 0) {
          r.holdAtReady = true;
          return;
        }
        if (r.index % 10 == 1) {
          r.trigger = 'g';
          r.delay = std::chrono::microseconds(grantAfterUs);
          return;
        }
        r.delay = std::chrono::microseconds(random() % static_cast<unsigned>(grantAfterUs * 11 / 10));
      },
      [&](const Round& r) {
        const Stored stored = ReadStore(r.dir + "/settings.db");
        ASSERT_TRUE(stored.opened);
        EXPECT_FALSE(stored.movedAside) << "the store was damaged";
        found(stored);
      });
}

TEST_F(ResultScreenKillTest, AKilledPlayKeepsWhatItsResultScreenShowedOrTheStateBefore) {
  if (!InFreshProcess()) return;
  int notes = 0;
  RunOptions options;
  options.inputFile = testing::WriteChartTimeline(dataDir() + "/touches.txt", 0, &notes);
  HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  // The achievements' rewards are grants of their own, on their own time
  // (the reward kill test's matter): here only the play's own grant counts.
  game::GameConfig::IS_REWARD_ACHIEVEMENT_ENABLED = 0;
  const std::string bestKey = "high_score_FreePlay_neon-stride";
  const int coinsBefore = game::PlayerDataStore::GetPlayerCoin();
  const int bestBefore = engine::Settings::GetInt(bestKey, 0);
  const RoundsFolder folder("result");

  // Killed on the way to the play's coins, in 100 rounds: the next run
  // finds the coins before the play, or with its prize; the best at most
  // the play's.
  std::vector<int> coinsFound, bestsFound;
  KillOnTheWayToTheGrant(play, folder.path(), 100, 11, [&](const Stored& stored) {
    coinsFound.push_back(stored.Int("PlayerCoin", coinsBefore));
    bestsFound.push_back(stored.Int(bestKey, bestBefore));
  });
  if (HasFatalFailure()) return;
  engine::MemorySettingsStore& game = settings();
  std::mt19937 random(12);

  // The screen, shown: what it shows is what the next run must find.
  ASSERT_TRUE(play.RunToResult());
  const PlayReport shown = play.Report();
  ASSERT_GT(shown.playerCoin, coinsBefore) << "the winning play grants coins";
  for (int coins : coinsFound)
    EXPECT_TRUE(coins == coinsBefore || coins == shown.playerCoin)
        << coins << " found; before " << coinsBefore << ", shown " << shown.playerCoin;
  for (int best : bestsFound) EXPECT_TRUE(best >= bestBefore && best <= shown.highScore) << best;
  EXPECT_NE(std::count(coinsFound.begin(), coinsFound.end(), shown.playerCoin), 0) << "some kills came after the grant";
  for (bool window : {false, true}) {
    SCOPED_TRACE(window ? "window play" : "headless play");
    // A window stays on the screen, frames on the real clock, until it is
    // closed (here: killed); a headless run saves and ends.
    RunRounds(
        100, 4, folder.path() + (window ? "/window" : "/headless"),
        [&](Round& r, int out) {
          InstallStore(r.dir + "/settings.db", game);
          engine::Application::set_persistentDataPath(r.dir);
          Send(out, 'r');
          if (!window) {
            engine::Settings::Save();
            Send(out, 'e');
            _exit(0);
          }
          for (auto last = Clock::now();;) {
            const auto now = Clock::now();
            play.Step(std::min(0.05, std::chrono::duration<double>(now - last).count()));
            last = now;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
          }
        },
        [&](Round& r) { r.delay = std::chrono::microseconds(random() % (window ? 30000 : 3000)); },
        [&](const Round& r) {
          const Stored found = ReadStore(r.dir + "/settings.db");
          ASSERT_TRUE(found.opened);
          EXPECT_FALSE(found.movedAside) << "the store was damaged";
          EXPECT_EQ(found.Int("PlayerCoin", coinsBefore), shown.playerCoin) << "the coins the screen showed are kept";
          EXPECT_EQ(found.Int(bestKey, bestBefore), shown.highScore) << "the best the screen showed is kept";
        });
  }
}

// A challenge task won by touches: the next run finds its coins with the
// task done, as the result showed them, or neither (a task done without its
// coins would never pay them).
TEST_F(ResultScreenKillTest, AKilledChallengeWinKeepsItsCoinsWithTheTaskDoneOrNeither) {
  if (!InFreshProcess()) return;
  int notes = 0;
  RunOptions options;
  options.challengeId = "first-steps";
  options.challengeGoal = "clean-stride";
  options.mode = game::GameMode::Challenge;
  options.inputFile = testing::WriteChartTimeline(dataDir() + "/touches.txt", 0, &notes);
  HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  game::GameConfig::IS_REWARD_ACHIEVEMENT_ENABLED = 0;
  const std::string doneKey = "ChallengeStorage_GetOver_first-steps_clean-stride";
  const int coinsBefore = game::PlayerDataStore::GetPlayerCoin();
  const RoundsFolder folder("challenge");
  struct Found {
    int coins;
    bool done;
  };
  std::vector<Found> found;
  KillOnTheWayToTheGrant(play, folder.path(), 100, 13, [&](const Stored& stored) {
    found.push_back({stored.Int("PlayerCoin", coinsBefore), stored.Int(doneKey, 0) == 1});
  });
  if (HasFatalFailure()) return;
  ASSERT_TRUE(play.RunToResult());
  const PlayReport shown = play.Report();
  ASSERT_TRUE(shown.goalPassed) << "the touches win the task";
  ASSERT_GT(shown.playerCoin, coinsBefore) << "the won task pays coins";
  int paid = 0;
  for (const Found& f : found) {
    EXPECT_EQ(f.coins, f.done ? shown.playerCoin : coinsBefore) << "done " << f.done;
    paid += f.done ? 1 : 0;
  }
  EXPECT_GT(paid, 0) << "some kills came after the grant";
  EXPECT_LT(paid, static_cast<int>(found.size())) << "some kills came before it";
}

// A banner click paid with a lucky star: back in the play the click is used
// up on the disk before the popup gives the star, so a kill anywhere around
// it leaves the click to pay (no star given) or used up, never a star given
// and the click still there to give another.
TEST_F(ResultScreenKillTest, AKilledBannerClickGivesItsLuckyStarOnce) {
  if (!InFreshProcess()) return;
  engine::Clock::SetFakeUtcNow(engine::DateTime::UtcNow());
  RunOptions options;
  options.platformArgs = {"--ads=completed"};  // a run with a banner to tap
  HeadlessPlay play(options);
  ASSERT_TRUE(StartTouchPlay(play));
  game::GameConfig::BANNER_CLICK_REWARD_ENABLE = 1;
  game::PlayerDataStore::SetNumTimePlayGame(20);
  auto* ads = dynamic_cast<platform::LocalAdsService*>(&platform::PlatformServices::ads());
  ASSERT_NE(ads, nullptr);
  game::AdsManager::Instance().showBannerView(false);
  ads->FlushEvents();
  play.Step();
  ASSERT_TRUE(ads->ClickBanner());
  for (int i = 0; i < 3; ++i) {
    ads->FlushEvents();
    play.Step();
  }
  const std::string clicked = game::PlayerDataStore::GetLastTimeOutGame();
  ASSERT_FALSE(clicked.empty()) << "the click was recorded";
  auto* host = engine::Object::FindObjectOfType<game::AdsHost>();
  ASSERT_NE(host, nullptr);
  engine::MemorySettingsStore& game = settings();
  auto starShown = [] {
    game::CommonPopup* p = game::CommonPopup::ins();
    return p && p->container->activeSelf() && p->messageText->text.find("lucky star") != std::string::npos;
  };
  // The child: a few milliseconds of the play on the real clock, then away
  // 12 s and back; 'p' once the star shows.
  auto child = [&](Round& r, int out) {
    InstallStore(r.dir + "/settings.db", game);
    engine::Application::set_persistentDataPath(r.dir);
    Send(out, 'r');
    if (r.holdAtReady)
      for (;;) ::pause();
    const auto began = Clock::now();
    while (Clock::now() - began < std::chrono::milliseconds(4)) {
      play.Step(0.001);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    host->OnApplicationPause(true);
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(12));
    host->OnApplicationPause(false);
    play.Step();
    Send(out, starShown() ? 'p' : 'x',
         static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - began).count()));
    for (;;) ::pause();
  };
  const RoundsFolder folder("star");
  int shownAfterUs = -1;
  RunRounds(
      1, 1, folder.path() + "/timing", child, [](Round& r) { r.trigger = 'p'; },
      [&](const Round& r) {
        for (const Report& s : r.said)
          if (s.kind == 'p') shownAfterUs = s.a;
      });
  ASSERT_GT(shownAfterUs, 0) << "the return showed no lucky star";
  std::mt19937 random(14);
  int given = 0, kept = 0;
  RunRounds(
      100, 4, folder.path() + "/rounds", child,
      [&](Round& r) {
        // A few rounds die before the return or once the star shows, so both
        // sides are met however the machine's load moves the rest.
        if (r.index % 10 == 0) {
          r.holdAtReady = true;
          return;
        }
        if (r.index % 10 == 1) {
          r.trigger = 'p';
          return;
        }
        r.delay = std::chrono::microseconds(random() % static_cast<unsigned>(shownAfterUs * 3 / 2));
      },
      [&](const Round& r) {
        bool shown = false;
        for (const Report& s : r.said) {
          EXPECT_NE(s.kind, 'x') << "the return showed no lucky star";
          shown = shown || s.kind == 'p';
        }
        const Stored stored = ReadStore(r.dir + "/settings.db");
        ASSERT_TRUE(stored.opened);
        EXPECT_FALSE(stored.movedAside) << "the store was damaged";
        const engine::SettingValue* click = stored.store->Find("last_time_out_game");
        const std::string left = click ? click->stringValue : std::string();
        EXPECT_TRUE(left.empty() || left == clicked) << left;
        if (shown) {
          EXPECT_EQ(left, "") << "the star was given and its click is still there";
          ++given;
        }
        if (left == clicked) ++kept;
      });
  EXPECT_GT(given, 0) << "some kills came after the star";
  EXPECT_GT(kept, 0) << "some kills came before the click was used up";
  engine::Clock::Reset();
}

// ---------------------------------------------------------------- a download

class DownloadKillTest : public engine::EngineTest {
 protected:
  engine::SlotRestore keep{game::AssetDeliveryDownload::assetClient};
};

TEST_F(DownloadKillTest, AKilledDownloadLeavesNoArchiveOrAWholeCheckedOne) {
  if (!InFreshProcess()) return;
  game::AssetDeliveryDownload::assetClient = game::GatewayAssetClient;
  // A song archive of 60 KB that does not compress, served at 1.2 MB a second.
  engine::AssetArchiveWriter w;
  w.name = "drift";
  w.AddText("maps/drift.json", R"({"name": "drift", "bpm": 120, "noteDatas": ["Level/drift"]})");
  std::vector<uint8_t> noise(60 * 1024);
  std::mt19937 bytes(3);
  for (auto& b : noise) b = static_cast<uint8_t>(bytes());
  w.Add("MusicData/drift.ogg", "audio", std::move(noise));
  const std::string served = dataDir() + "/served";
  fs::create_directories(served);
  ASSERT_TRUE(w.WriteToFile(served + "/drift"));
  const std::string sha256 = game::SongArchiveCheck::Sha256OfFile(served + "/drift");
  testing::ContentServerProcess server(served, {"--rate", "1200000"});
  ASSERT_TRUE(server.started()) << server.output();

  auto song = std::make_shared<game::Song>();
  song->id = "drift";
  song->songName = "Drift";
  song->isIncludeInBuild = false;
  song->songUrlCollection = std::make_shared<game::SongUrlCollection>();
  for (auto& u : song->songUrlCollection->SongUrls()) {
    u.assetUrl = server.Url("/drift");
    u.sha256 = sha256;
  }

  auto download = [&](Round& r, int out) {
    engine::Application::set_persistentDataPath(r.dir);
    engine::Settings::Open(r.dir + "/settings.db");
    auto* host = engine::GameObject::Create("Host")->AddComponent<download_test::TestHost>();
    bool done = false;
    host->StartCoroutine(game::AssetDeliveryDownload::Instance().DownloadMap(
        song, false, [&] { done = true; }, [&] { done = true; }, nullptr));
    Send(out, 'r');
    while (!done) {
      engine::EngineLoop::RunFrame();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    engine::Settings::Save();
    Send(out, 'e');
    _exit(0);
  };
  std::mt19937 random(5);
  int whole = 0;
  const RoundsFolder rounds("download");
  RunRounds(
      100, 4, rounds.path(), download,
      [&](Round& r) {
        fs::remove_all(r.dir);
        // The transfer takes some 50 ms, the check a little more.
        r.delay = std::chrono::microseconds(random() % 90000);
      },
      [&](const Round& r) {
        const std::string archive = r.dir + "/bundles/drift";
        if (engine::File::Exists(archive)) {
          ++whole;
          EXPECT_TRUE(game::SongArchiveCheck::CheckSong(archive, *song)) << "a partial archive was left as the song's";
        }
        for (const auto& e : fs::directory_iterator(r.dir))
          EXPECT_EQ(e.path().filename().string().find(".damaged"), std::string::npos) << e.path();
        const Stored found = ReadStore(r.dir + "/settings.db");
        ASSERT_TRUE(found.opened);
        EXPECT_FALSE(found.movedAside);
      });
  // Kills both before and after the archive was in place.
  EXPECT_GT(whole, 0);
  EXPECT_LT(whole, 100);
}

// ---------------------------------------------------------------- a backup restored

class BackupKillTest : public engine::EngineTest {};

TEST_F(BackupKillTest, AKilledRestoreLeavesTheWholeBackupOrNoneOfIt) {
  if (!InFreshProcess()) return;
  // Backups of 200 best scores each, restored one after another into the
  // settings; every entry of backup n holds n. Each round goes on from the
  // last restore its folder kept.
  const auto key = [](int i) { return "high_score_FreePlay_backed-up-" + std::to_string(i); };
  std::vector<int> from(4, 1);  // by slot
  auto restoreUntilKilled = [&](Round& r, int out) {
    engine::Settings::Open(r.dir + "/settings.db");
    Send(out, 'r');
    for (int n = from[r.slot];; ++n) {
      for (int i = 0; i < 200; ++i)
        game::BackupData(key(i), std::to_string(n), static_cast<int>(game::TypeCode::Int32)).WriteToSettings();
      if (engine::Settings::Save()) Send(out, 's', n);
    }
  };
  std::mt19937 random(9);
  int kept = 0;
  const RoundsFolder rounds("backup");
  RunRounds(
      100, 4, rounds.path(), restoreUntilKilled,
      [&](Round& r) {
        fs::create_directories(r.dir);
        r.delay = std::chrono::microseconds(random() % 30000);
      },
      [&](const Round& r) {
        int acked = 0;
        for (const Report& s : r.said)
          if (s.kind == 's') acked = s.a;
        const Stored found = ReadStore(r.dir + "/settings.db");
        ASSERT_TRUE(found.opened);
        EXPECT_FALSE(found.movedAside);
        // One backup whole: every entry alike, none of another restore.
        const int first = found.Int(key(0), 0);
        for (int i = 1; i < 200; ++i) EXPECT_EQ(found.Int(key(i), 0), first) << i;
        // The last restore said saved, or the one after it (killed before it could say so).
        int& start = from[r.slot];
        EXPECT_GE(first, acked > 0 ? acked : start - 1);
        EXPECT_LE(first, acked > 0 ? acked + 1 : start);
        if (first >= start) ++kept;
        start = std::max(start, first + 1);
      });
  EXPECT_GT(kept, 0);
}

// ---------------------------------------------------------------- a restore through the backend

// rb_backend as a process of its own (the rounds' parent must hold no
// threads), with the backup service's token.
class BackendProcess {
 public:
  explicit BackendProcess(const std::string& dir) : dir_(dir) {
    fs::create_directories(dir);
    {
      std::FILE* config = std::fopen((dir + "/config.json").c_str(), "w");
      if (!config) return;
      std::fputs("{\"generalToken\": \"kill-token\"}", config);
      std::fclose(config);
    }
    server_ = std::make_unique<app::testing::ServerProcess>(
        RB_BACKEND, std::vector<std::string>{"--data", dir + "/data", "--config", dir + "/config.json"});
  }
  BackendProcess(const BackendProcess&) = delete;
  BackendProcess& operator=(const BackendProcess&) = delete;

  int port() const { return server_ ? server_->port() : 0; }
  std::string Url() const { return server_ ? server_->Url("") : ""; }
  // Whether the backend still keeps a backup under the id, read from its database.
  bool Keeps(const std::string& backupId) const {
    sqlite3* db = nullptr;
    bool kept = false;
    if (sqlite3_open_v2((dir_ + "/data/backend.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_busy_timeout(db, 2000);
      sqlite3_stmt* s = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT 1 FROM backups WHERE backup_id = ?", -1, &s, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(s, 1, backupId.c_str(), -1, SQLITE_TRANSIENT);
        kept = sqlite3_step(s) == SQLITE_ROW;
      }
      sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return kept;
  }

 private:
  std::string dir_;
  std::unique_ptr<app::testing::ServerProcess> server_;
};

// The game's HTTP client, telling the round when a restore's reply came
// ('r'), or losing the first `drops` of them on the way ('d').
class TellingHttp : public game::IHttpRequestClient {
 public:
  TellingHttp(std::shared_ptr<game::IHttpRequestClient> inner, int out, int drops)
      : inner_(std::move(inner)), out_(out), drops_(drops) {}
  Clock::time_point repliedAt;
  game::HttpRoutine Get(const std::string& url, std::optional<game::HttpHeaders> headers,
                        std::optional<game::HttpQueries> queries) override {
    return Told(inner_->Get(url, std::move(headers), std::move(queries)));
  }
  game::HttpRoutine PutJsonText(const std::string& url, std::string json,
                                std::optional<game::HttpHeaders> headers) override {
    return inner_->PutJsonText(url, std::move(json), std::move(headers));
  }
  game::HttpRoutine PostJsonText(const std::string& url, std::string json,
                                 std::optional<game::HttpHeaders> headers) override {
    return inner_->PostJsonText(url, std::move(json), std::move(headers));
  }

 private:
  game::HttpRoutine Told(game::HttpRoutine inner) {
    while (inner.MoveNext()) {
      if (!inner.HasValue()) {
        co_await engine::Wait(inner.Current());
        continue;
      }
      game::HttpResult value = inner.Value();
      if (game::As<game::HttpClientResponse>(value)) {
        if (drops_ > 0) {
          --drops_;
          Send(out_, 'd');
          value = std::make_shared<game::HttpError>("Connection error", "the reply was lost");
        } else {
          repliedAt = Clock::now();
          Send(out_, 'r');
        }
      }
      co_yield value;
    }
  }

  std::shared_ptr<game::IHttpRequestClient> inner_;
  int out_;
  int drops_;
};

class RestoreKillTest : public engine::EngineTest {
 protected:
  static constexpr int kEntries = 200;
  static std::string Key(int i) { return "high_score_FreePlay_restored-" + std::to_string(i); }
  static std::string BackupIdOf(int round) {
    char id[40];
    std::snprintf(id, sizeof id, "0f1e2d3c-4b5a-4978-8695-%012d", round);
    return id;
  }
  // A backup for each round under an id of its own, every entry holding the
  // round's number; `refused` adds one entry this build does not restore.
  static bool Upload(const BackendProcess& backend, const std::string& key, int round, bool refused) {
    engine::OrderedJson entries = engine::OrderedJson::array();
    for (int i = 0; i < kEntries; ++i)
      entries.push_back({{"data", std::to_string(round)}, {"key", Key(i)}, {"typeCode", 9}});
    if (refused) entries.push_back({{"data", "x"}, {"key", "BackendDeviceKey"}, {"typeCode", 18}});
    const engine::OrderedJson body{{"deviceId", "uploader"},
                                   {"gamePackageId", "pkg"},
                                   {"os", "android"},
                                   {"backupDatas", entries},
                                   {"backupDataId", BackupIdOf(round)}};
    httplib::Client c("127.0.0.1", backend.port());
    auto res = c.Post("/clientData/backup", {{"deviceKey", key}, {"cloudToken", "kill-token"}}, body.dump(),
                      "application/json");
    return res && res->status == 200;
  }
  static std::string RegisterUploader(const BackendProcess& backend) {
    httplib::Client c("127.0.0.1", backend.port());
    auto res = c.Post("/identity/register", R"({"deviceId":"uploader"})", "application/json");
    if (!res || res->status != 200) return "";
    auto parsed = engine::Json::ParseOrderedDocument(res->body);
    return parsed ? parsed->value("deviceKey", "") : "";
  }
  // The child: a fresh device restores its round's backup (asking again
  // after a lost reply) and reports 's' once the restore said saved (with the
  // microseconds since the reply), 'f' with the cause when it failed, 'e' once
  // the backend has heard of the save; it stays until killed.
  static void RestoreUntilKilled(const Round& r, int out, const std::string& url, int drops) {
    std::error_code ec;
    fs::remove_all(r.dir, ec);
    fs::create_directories(r.dir, ec);
    engine::Application::set_persistentDataPath(r.dir);
    engine::Settings::Open(r.dir + "/settings.db");
    engine::SystemInfo::deviceUniqueIdentifier = "restorer-" + std::to_string(r.index);
    game::GameConfig::IS_CALL_API_REQUEST = 1;
    game::GameConfig::request_time_out = 5000;
    game::BackendSettings backend;
    backend.baseUrl = url;
    backend.generalToken = "kill-token";
    game::BackendSettings::Current() = backend;
    auto* host = engine::GameObject::Create("RestoreHost")->AddComponent<download_test::TestHost>();
    auto http = std::make_shared<TellingHttp>(game::ServiceClientBase::MakeBackendHttp(), out, drops);
    game::BackupClient client(host, http);
    int asked = 0;
    bool saved = false;
    std::function<void()> ask = [&] {
      ++asked;
      client.Restore(
          BackupIdOf(r.index),
          [&] {
            saved = true;
            Send(out, 's',
                 static_cast<int>(
                     std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - http->repliedAt).count()));
          },
          [&](game::RestoreFailure why) {
            Send(out, 'f', static_cast<int>(why));
            // Asked again, as the player would after a lost reply.
            if (why == game::RestoreFailure::NoNetwork && asked < 3) ask();
          });
    };
    ask();
    for (bool told = false;;) {
      engine::EngineLoop::RunFrame();
      // Ended once the backend has heard the restore was saved.
      if (saved && !told && game::ServiceClientBase::ExchangesInFlight() == 0) {
        told = true;
        Send(out, 'e');
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
  // What a round left: on the device the round's whole backup or nothing of
  // it; on the backend the backup wherever the device has not saved it.
  static bool CheckRound(const Round& r, const BackendProcess& backend) {
    const Stored found = ReadStore(r.dir + "/settings.db");
    EXPECT_TRUE(found.opened);
    EXPECT_FALSE(found.movedAside) << "the store was damaged";
    int restored = 0;
    for (int i = 0; i < kEntries; ++i) {
      const int value = found.Int(Key(i), -1);
      if (value == -1) continue;
      EXPECT_EQ(value, r.index) << Key(i);
      ++restored;
    }
    EXPECT_TRUE(restored == 0 || restored == kEntries) << restored << " entries of " << kEntries;
    if (restored == 0) {
      EXPECT_TRUE(backend.Keeps(BackupIdOf(r.index))) << "lost on both sides";
    }
    return restored == kEntries;
  }
};

TEST_F(RestoreKillTest, ARestoreKilledAfterTheReplyOrCutOffOrRefusedLosesNothing) {
  if (!InFreshProcess()) return;
  const RoundsFolder folder("restore");
  const BackendProcess backend(folder.path() + "/backend");
  ASSERT_GT(backend.port(), 0) << "rb_backend did not start";
  const std::string uploader = RegisterUploader(backend);
  ASSERT_FALSE(uploader.empty());
  const std::string url = backend.Url();
  int round = 0;  // every round, of every kind, has a backup id of its own

  // Timed once, unkilled to its end: from the reply to the saved restore.
  int savedAfterUs = -1;
  {
    const int base = round;
    ASSERT_TRUE(Upload(backend, uploader, base, false));
    RunRounds(
        1, 1, folder.path() + "/timing", [&](Round& r, int out) { RestoreUntilKilled(r, out, url, 0); },
        [&](Round& r) {
          r.index = base;
          r.trigger = 'e';
        },
        [&](const Round& r) {
          for (const Report& s : r.said)
            if (s.kind == 's') savedAfterUs = s.a;
          EXPECT_TRUE(CheckRound(r, backend)) << "an unkilled restore saves";
          EXPECT_FALSE(backend.Keeps(BackupIdOf(r.index))) << "a saved restore is confirmed and dropped";
        });
    ++round;
  }
  ASSERT_GT(savedAfterUs, 0) << "the restore did not save";

  std::mt19937 random(13);
  struct Kind {
    const char* what;
    int drops;
    bool refused;
  };
  for (const Kind kind : {Kind{"killed after the reply", 0, false}, Kind{"the reply lost, then asked again", 1, false},
                          Kind{"a refused entry", 0, true}}) {
    SCOPED_TRACE(kind.what);
    const int base = round;
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(Upload(backend, uploader, base + i, kind.refused));
    int saved = 0, unsaved = 0;
    RunRounds(
        100, 4, folder.path() + "/rounds", [&](Round& r, int out) { RestoreUntilKilled(r, out, url, kind.drops); },
        [&](Round& r) {
          // The kill falls from the reply to a little past the save; a quarter
          // of the rounds die at the reply itself and a quarter once saved, so
          // both sides are met however loaded the machine is.
          const unsigned spread = random() % static_cast<unsigned>(savedAfterUs * 3 / 2 + 1);
          if (r.index % 4 == 0) r.delay = std::chrono::microseconds(0);
          else if (r.index % 4 == 1 && !kind.refused) r.trigger = 's';
          else r.delay = std::chrono::microseconds(spread);
          r.index += base;
        },
        [&](const Round& r) {
          (CheckRound(r, backend) ? saved : unsaved)++;
          if (kind.drops > 0) {
            bool lost = false;
            for (const Report& s : r.said) lost = lost || s.kind == 'd';
            EXPECT_TRUE(lost) << "the first reply was lost";
          }
          if (kind.refused) {
            bool refusedSaid = false;
            for (const Report& s : r.said)
              refusedSaid = refusedSaid || (s.kind == 'f' && s.a == static_cast<int>(game::RestoreFailure::Refused));
            const bool ended = std::any_of(r.said.begin(), r.said.end(), [](const Report& s) { return s.kind == 'f'; });
            if (ended) {
              EXPECT_TRUE(refusedSaid) << "a refused backup says so";
            }
          }
        });
    round += 100;
    if (kind.refused) {
      EXPECT_EQ(saved, 0) << "a refused backup writes nothing";
    } else {
      EXPECT_GT(saved, 0) << "some kills came after the save";
      EXPECT_GT(unsaved, 0) << "some kills came before the save";
    }
  }
}

// ---------------------------------------------------------------- reward grants

// The reward sources killed at each step of their grant: between the mark,
// the effects and the save, and inside the gacha's spin, whose claim waits;
// among them a story week's clear, whose mark is the week's completion.
// Each source is killed in 100 rounds of its own. The next run, after it
// finishes what waits, holds one grant and its mark, or neither; finishing
// again grants nothing more.
class RewardGrantKillTest : public engine::EngineTest {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  static constexpr int kRewardCoins = 25;
  // What the rewards need to unlock from: one partner.
  static void RewardSources() {
    auto partners = std::make_shared<game::CharacterResourceCollection>();
    auto pal = std::make_shared<game::CharacterResource>();
    pal->id = "pal";
    partners->characterResources.push_back(pal);
    game::SelectedCharacterResource::Instance().partners = partners;
  }
  // A round's store, fresh (the slot's folder held an earlier round), and the rewards' sources.
  static void FreshRound(const Round& r) {
    engine::Application::set_persistentDataPath(r.dir);
    std::error_code ec;
    fs::remove_all(r.dir, ec);
    fs::create_directories(r.dir, ec);
    engine::Settings::Open(r.dir + "/settings.db");
    RewardSources();
  }
  static constexpr int kWeekClearCoins = 7;
  // Two one-song story weeks, "wk" then "wn", on a level controller.
  static game::LevelController* StoryWeeks() {
    auto data = std::make_shared<game::SongData>();
    for (const char* week : {"wk", "wn"}) {
      auto song = std::make_shared<game::Song>();
      song->id = std::string("song-") + week;
      song->weekId = week;
      song->singer = week;
      song->numCoinBonusNormal = kWeekClearCoins;
      data->listSong.push_back(song);
    }
    auto* go = engine::GameObject::Create("LevelController");
    go->SetActive(false);
    auto* level = go->AddComponent<game::LevelController>();
    level->songData = std::move(data);
    go->SetActive(true);
    return level;
  }
  static game::RewardRefs RewardsOfTheGrant() {
    return {std::make_shared<game::RewardData>("coins", game::RewardKind::GET_COIN, kRewardCoins),
            std::make_shared<game::RewardData>("pal", game::RewardKind::UNLOCK_CHARACTER_PARTNER, 1)};
  }
};

// Rewarded advertisements that answer twice.
class RewardedAdsTwice : public game::test::SceneAdsDouble {
 public:
  void ShowAdsAndLoading(bool, std::function<void(bool)> cb, std::function<void()>) override {
    if (cb) cb(false);
  }
  void ShowRewardedAd(std::function<void()> onReward, std::function<void()>, std::function<void()>, bool) override {
    onReward();
    onReward();
  }
  bool IsRewardedInterstitialAdReady() override { return true; }
  void ShowRewardedInterstitialAd(std::function<void()> onReward, std::function<void()>,
                                  std::function<void()>) override {
    onReward();
    onReward();
  }
};

TEST_F(RewardGrantKillTest, AKilledGrantLeavesOneGrantWithItsMarkOrNeither) {
  const engine::SlotRestore keep(game::RewardSystem::onGrantStep);
  if (!InFreshProcess()) return;
  const RoundsFolder folder("rewards");
  using Step = game::RewardSystem::GrantStep;
  // Where a round stops: at a step of the grant, or (for the gacha) a few
  // milliseconds into its spin.
  struct Plan {
    // 0 a login day, 1 a gacha draw, 2 the watched-ads reward, 3 a story week's clear,
    // 4 the wheel's advert offer
    int source;
    Step at;
    bool inWait;
  };
  std::vector<Plan> plans;
  for (Step at : {Step::Marked, Step::EffectsWritten, Step::BeforeSave, Step::Saved}) plans.push_back({0, at, false});
  for (Step at : {Step::Marked, Step::BeforeSave, Step::PendingSaved, Step::EffectsWritten, Step::Saved})
    plans.push_back({1, at, false});
  plans.push_back({1, Step::PendingSaved, true});
  for (Step at : {Step::BeforeSave, Step::EffectsWritten}) plans.push_back({2, at, false});
  plans.push_back({2, Step::PendingSaved, true});
  for (Step at : {Step::Marked, Step::EffectsWritten, Step::BeforeSave, Step::Saved}) plans.push_back({3, at, false});
  for (Step at : {Step::Marked, Step::BeforeSave, Step::Saved}) plans.push_back({4, at, false});
  constexpr int kGrantSources = 5;  // 100 rounds each
  std::mt19937 random(36);
  const int defaultCoins = game::PlayerDataStore::GetPlayerCoin();
  auto child = [&](Round& r, int out) {
    const Plan plan = KillPlanOfRound(plans, kGrantSources, r.index);
    FreshRound(r);
    // The gacha's price is on disk before the draw.
    game::PlayerDataStore::AddGachaItem("ticket", 1);
    engine::Settings::Save();
    game::RewardSystem::onGrantStep = [&](Step step) {
      if (step != plan.at) return;
      Send(out, 'k');
      if (!plan.inWait)
        for (;;) ::pause();
    };
    if (plan.source == 0) {
      game::LoginBonusDayMaster day;
      day.day = 1;
      for (const auto& reward : RewardsOfTheGrant())
        day.rewards.push_back(std::static_pointer_cast<game::RewardData>(reward));
      game::PlayerDataStore::SetLoginDay("kill", 1);
      auto* tile = engine::GameObject::CreateUI("Day1")->AddComponent<game::LoginBonusItem>();
      tile->Init("kill", day, nullptr);
      tile->ClaimReward();
      tile->ClaimReward();  // a double tap
    } else if (plan.source == 2) {
      // The fourth interstitial: its popup plays the last step and grants.
      game::AdAccumulateRewardController* ads = game::AdAccumulateRewardController::Instance();
      game::PlayerDataStore::SetNumAdAccumulate(3);
      engine::Settings::Save();
      ads->OnWatchAd(nullptr);
      while (!game::RewardSystem::PendingMarks().empty()) engine::EngineLoop::RunFrames(1);
    } else if (plan.source == 3) {
      // The last song of a story week: its clear opens the next week, shown twice.
      game::LevelController* level = StoryWeeks();
      level->SetGameMode(game::GameMode::StoryMode);
      level->currentSongId = 0;
      level->currentWeek = level->GetCurrentSong()->week;
      auto* panel = engine::GameObject::CreateUI("WeekClear");
      panel->SetActive(false);
      panel->AddComponent<game::KezWeekClear>();
      for (int shown = 0; shown < 2; ++shown) {
        panel->SetActive(true);
        engine::EngineLoop::RunFrames(1);
        panel->SetActive(false);
      }
    } else {
      // The hub's wheel as shipped: the popup template, a gacha spending the
      // ticket; for the offer a spin of three, short of two, which an advert
      // answering twice pays, and a second SPIN while it pays.
      game::GachaInstall::Install();
      auto* root = engine::Object::Instantiate(engine::Templates::Get(game::GachaController::kPopupTemplate));
      auto* popup = root->GetComponent<game::GachaPopup>();
      auto gacha = std::make_shared<game::GachaMaster>();
      gacha->id = "wheel";
      gacha->itemRequire = std::make_shared<game::ItemMaster>();
      gacha->itemRequire->id = "ticket";
      gacha->numItemPerRound = plan.source == 4 ? 3 : 1;
      game::GachaRewardMaster entry;
      entry.reward = std::make_shared<game::RewardData>("coins", game::RewardKind::GET_COIN, kRewardCoins);
      gacha->listRewards.push_back(entry);
      popup->Open(gacha);
      if (plan.source == 4) {
        game::SceneFlowServices::ads = std::make_shared<RewardedAdsTwice>();
        popup->DrawGacha();
        popup->DrawGacha();
        // The count of 3 at its end.
        popup->adOffer->OnCountDownFinished(true);
      } else {
        popup->DrawGacha();
      }
      while (!game::RewardSystem::PendingMarks().empty()) engine::EngineLoop::RunFrames(1);
    }
    Send(out, 'e');
    for (;;) ::pause();
  };
  int granted = 0, refused = 0, waited = 0, weekKept = 0, weekLost = 0;
  RunRounds(
      100 * kGrantSources, 4, folder.path(), child,
      [&](Round& r) {
        r.trigger = 'k';
        const Plan plan = KillPlanOfRound(plans, kGrantSources, r.index);
        r.delay = std::chrono::microseconds(plan.inWait ? 1000 + random() % 20000 : 0);
      },
      [&](const Round& r) {
        const Plan plan = KillPlanOfRound(plans, kGrantSources, r.index);
        SCOPED_TRACE("source " + std::to_string(plan.source) + " step " + std::to_string(static_cast<int>(plan.at)));
        {
          const Stored found = ReadStore(r.dir + "/settings.db");
          ASSERT_TRUE(found.opened);
          EXPECT_FALSE(found.movedAside) << "the store was damaged";
          if (found.store && found.store->Find(game::RewardSystem::kPendingIndexKey)) ++waited;
        }
        // The next run: the store read afresh, what waits finished, twice.
        engine::Settings::Open(r.dir + "/settings.db");
        RewardSources();
        game::RewardSystem* system = game::RewardSystem::ins();
        system->FinishAllPendingClaims();
        system->FinishAllPendingClaims();
        const int tickets = engine::Settings::GetInt("gachaItem_ticket", 0);
        const bool marked = plan.source == 0   ? game::PlayerDataStore::IsLoginBonusRewardClaimed("kill", 1)
                            : plan.source == 1 ? tickets == 0
                            : plan.source == 3 ? game::PlayerDataStore::IsWeekCompleted(game::GameMode::StoryMode, "wk")
                            : plan.source == 4 ? tickets == 3
                                               : game::PlayerDataStore::GetNumAdAccumulateRewardReceived() == 1;
        if (plan.source == 4) {
          EXPECT_TRUE(tickets == 1 || tickets == 3) << tickets << ": the offer pays the two once";
        }
        // The watched-ads list's first reward is 40 coins; the week's one song pays its clear bonus;
        // the offer pays tickets only.
        const int rewardCoins = plan.source == 2   ? 40
                                : plan.source == 3 ? kWeekClearCoins
                                : plan.source == 4 ? 0
                                                   : kRewardCoins;
        const int coins = game::PlayerDataStore::GetPlayerCoin();
        EXPECT_EQ(coins, defaultCoins + (marked ? rewardCoins : 0)) << "marked " << marked;
        if (plan.source == 0) {
          EXPECT_EQ(game::PlayerDataStore::IsResourceUnlocked(game::CharacterResourceCollection::PARTNER_PREFIX, "pal"),
                    marked);
        }
        if (plan.source == 3) {
          EXPECT_EQ(game::PlayerDataStore::IsWeekUnlocked(game::GameMode::StoryMode, "wn"), marked);
          (marked ? weekKept : weekLost) += 1;
        }
        EXPECT_TRUE(game::RewardSystem::PendingMarks().empty());
        (marked ? granted : refused) += 1;
        engine::Object::DestroyImmediate(system->gameObject());
        engine::Settings::UseInMemory();
      });
  // Both outcomes happened, and some kills caught a claim waiting.
  EXPECT_GT(granted, 0);
  EXPECT_GT(refused, 0);
  EXPECT_GT(waited, 0);
  EXPECT_GT(weekKept, 0);
  EXPECT_GT(weekLost, 0);
}

// The grants that wait or come from a screen: an achievement's hand-over,
// kept while its card shows and handed over 4 s later (or at the next
// start); an event week's rewards claimed on the event scene's reward row
// and through the week item's grant; and a result's coin boost, answered
// twice by the advertisement. Killed between mark, effects and save and
// inside the hand-over's wait, the next run holds one grant with its mark,
// or neither.

TEST_F(RewardGrantKillTest, AKilledHandOverEventWeekOrCoinBoostLeavesOneGrantWithItsMarkOrNeither) {
  const engine::SlotRestore keep(game::RewardSystem::onGrantStep);
  if (!InFreshProcess()) return;
  platform::PlatformServices::Start({});
  RegisterGame();
  game::PlayerDataStore::ThisRun().loginBonusShown = true;
  game::GameConfig::LOCAL_ADS_BANNER_ENABLE = 0;
  game::SceneFlowServices::ads = std::make_shared<RewardedAdsTwice>();
  const RoundsFolder folder("waits");
  using Step = game::RewardSystem::GrantStep;
  enum Source { HandOver, EventRow, EventItem, CoinBoost };
  // Where a round stops: at the nth time the grant reaches a step, or a few
  // milliseconds into the hand-over's wait; none runs to the end.
  struct Plan {
    Source source;
    std::optional<Step> at;
    int nth = 1;
    bool inWait = false;
  };
  std::vector<Plan> plans;
  for (Step at : {Step::Marked, Step::BeforeSave, Step::PendingSaved, Step::EffectsWritten, Step::Saved})
    plans.push_back({HandOver, at});
  plans.push_back({HandOver, Step::BeforeSave, 2});
  plans.push_back({HandOver, Step::PendingSaved, 1, true});
  plans.push_back({HandOver, Step::PendingSaved, 1, true});
  for (Source source : {EventRow, EventItem, CoinBoost})
    for (Step at : {Step::Marked, Step::EffectsWritten, Step::BeforeSave, Step::Saved}) plans.push_back({source, at});
  const std::string eventId = "kill-fest";
  const std::string rowMark = game::EventRewardGrant::Mark(eventId, eventId + "-0");
  // The event record's week keeps its own mark, by the week's number.
  const std::string itemMark = game::EventDataRewards::Mark(eventId, 0);
  const std::string boostMark = game::CoinRewardInfo::ClaimKey("kill");
  const std::string handOverMark = "first-stride";
  const int defaultCoins = game::PlayerDataStore::GetPlayerCoin();

  auto child = [&](const Plan& plan, Round& r, int out) {
    FreshRound(r);
    int reached = 0;
    game::RewardSystem::onGrantStep = [&](Step step) {
      if (!plan.at || step != *plan.at || ++reached != plan.nth) return;
      Send(out, 'k');
      if (!plan.inWait)
        for (;;) ::pause();
    };
    if (plan.source == HandOver || plan.source == EventRow) {
      engine::SceneManager::LoadSceneNow(game::SceneController::SCENE_MODE_SELECT);
      engine::EngineLoop::RunFrames(2);
    }
    if (plan.source == HandOver) {
      // A player's own win of the demo song: its achievements collect, their rewards follow.
      auto record = std::make_shared<game::MatchRecorder>();
      record->SongId = "neon-stride";
      record->Score = 5000;
      game::GameActivityCenter::Instance()->PushActivity(std::make_shared<game::FinishedSongActivity>(record));
      engine::EngineLoop::RunFrames(2);
      while (engine::Settings::HasKey(game::AchievementEventHandler::kPendingKey)) engine::EngineLoop::RunFrames(1);
    } else if (plan.source == EventRow) {
      // A one-week event, cleared, its coins waiting on the reward row: tapped twice.
      auto event = std::make_shared<game::EventDataMaster>();
      event->eventId = event->eventName = eventId;
      game::EventWeekData week;
      week.weekId = eventId + "-0";
      week.weekName = "opening";
      week.rewards = {"event-coins-50"};
      event->eventWeeksData.push_back(week);
      auto& masters = game::LevelController::ins->songData->eventDataMasters;
      masters.insert(masters.begin(), event);
      engine::Settings::SetInt(eventId + "current-week-unlock", 1);
      engine::SceneManager::LoadSceneNow(game::SceneController::SCENE_MODE_SELECT);
      engine::EngineLoop::RunFrames(2);
      if (!PlayerTap("btnRegularEvent", 600)) _exit(4);
      engine::EngineLoop::RunUntil([] { return engine::Object::FindObjectOfType<game::EventController>(); }, 600);
      engine::EngineLoop::RunFrames(2);
      auto* row = UiRoute::FindTarget({"RewardRow:0"});
      auto* button = row ? row->GetComponent<engine::Button>() : nullptr;
      if (!button) _exit(5);
      button->onClick.Invoke();
      button->onClick.Invoke();
    } else if (plan.source == EventItem) {
      game::EventData data;
      data.eventId = eventId;
      game::EventReward partner;
      partner.weekIndex = 0;
      partner.rewardType = game::EventRewardType::Partner;
      partner.rewardId = "pal";
      data.listEventReward.push_back(partner);
      game::EventDataRewards::GrantWeekRewards(data, 0);
      game::EventDataRewards::GrantWeekRewards(data, 0);
    } else {
      auto* screen = engine::GameObject::CreateUI("Screen");
      auto* info = game::BuildCoinRewardPanel(screen->transform())->GetComponent<game::CoinRewardInfo>();
      info->claimId = "kill";
      info->gameObject()->SetActive(true);
      info->SetInfo(10, 1);
      info->boostCoinSlider->set_value(0.5f);
      info->OnBoostSliderUpdate();
      info->OnBoostCoin();
      info->OnBoostCoin();  // a second press
    }
    Send(out, 'e');
    for (;;) ::pause();
  };

  // What the next run holds after it finishes what waits: the achievements'
  // hand-over runs at their handler's start, as at a start of the game.
  struct Found {
    bool marked = false;
    int coins = 0;
    bool partner = false;
    bool waiting = false;
  };
  auto restart = [&](const Plan& plan, const Round& r) {
    {
      const Stored found = ReadStore(r.dir + "/settings.db");
      EXPECT_TRUE(found.opened);
      EXPECT_FALSE(found.movedAside) << "the store was damaged";
    }
    engine::Settings::Open(r.dir + "/settings.db");
    RewardSources();
    if (engine::GameObject* overlay = engine::GameObject::Find(game::AchievementOverlay::kObjectName))
      engine::Object::DestroyImmediate(overlay);
    game::AchievementOverlay::Ensure();
    engine::EngineLoop::RunFrames(1);
    game::RewardSystem* system = game::RewardSystem::ins();
    system->FinishAllPendingClaims();
    Found f;
    f.marked = plan.source == HandOver
                   ? game::ApplicationStorageRegistry::Instance().AchievementProgress().IsCollected(handOverMark)
                   : game::RewardSystem::IsClaimed(plan.source == EventRow    ? rowMark
                                                   : plan.source == EventItem ? itemMark
                                                                              : boostMark);
    f.coins = game::PlayerDataStore::GetPlayerCoin() - defaultCoins;
    f.partner = game::PlayerDataStore::IsResourceUnlocked(game::CharacterResourceCollection::PARTNER_PREFIX, "pal");
    f.waiting = engine::Settings::HasKey(game::AchievementEventHandler::kPendingKey) ||
                !game::RewardSystem::PendingMarks().empty();
    engine::Object::DestroyImmediate(system->gameObject());
    engine::Settings::UseInMemory();
    return f;
  };

  // The hand-over's coins, from a round left to finish.
  int handOverCoins = -1;
  RunRounds(
      1, 1, folder.path() + "/whole",
      [&](Round& r, int out) {
        child({HandOver, std::nullopt}, r, out);
      },
      [](Round& r) { r.trigger = 'e'; },
      [&](const Round& r) {
        const Found f = restart({HandOver, std::nullopt}, r);
        EXPECT_TRUE(f.marked);
        handOverCoins = f.coins;
      });
  ASSERT_GT(handOverCoins, 0) << "the demo win hands over coins";

  constexpr int kWaitSources = 4;  // 100 rounds each
  std::mt19937 random(37);
  std::map<Source, std::pair<int, int>> outcomes;  // marked, unmarked
  RunRounds(
      100 * kWaitSources, 4, folder.path() + "/rounds",
      [&](Round& r, int out) { child(KillPlanOfRound(plans, kWaitSources, r.index), r, out); },
      [&](Round& r) {
        r.trigger = 'k';
        const Plan& plan = KillPlanOfRound(plans, kWaitSources, r.index);
        r.delay = std::chrono::microseconds(plan.inWait ? 1000 + random() % 40000 : 0);
      },
      [&](const Round& r) {
        const Plan& plan = KillPlanOfRound(plans, kWaitSources, r.index);
        SCOPED_TRACE("source " + std::to_string(plan.source) + " step " + std::to_string(static_cast<int>(*plan.at)) +
                     " #" + std::to_string(plan.nth));
        // A wait may run out before its kill; a step is always reached.
        if (!plan.inWait) {
          EXPECT_FALSE(r.ended) << "the round ran out before its kill point";
        }
        const Found f = restart(plan, r);
        const int coins = plan.source == HandOver    ? handOverCoins
                          : plan.source == EventRow  ? 50
                          : plan.source == CoinBoost ? 40
                                                     : 0;
        EXPECT_EQ(f.coins, f.marked ? coins : 0) << "marked " << f.marked;
        if (plan.source == EventItem) {
          EXPECT_EQ(f.partner, f.marked);
        }
        EXPECT_FALSE(f.waiting) << "the restart finished what waited";
        auto& [marked, unmarked] = outcomes[plan.source];
        (f.marked ? marked : unmarked) += 1;
      });
  // Every source was caught both before its mark reached the disk and after.
  for (Source source : {HandOver, EventRow, EventItem, CoinBoost}) {
    EXPECT_GT(outcomes[source].first, 0) << source;
    EXPECT_GT(outcomes[source].second, 0) << source;
  }
  game::SceneFlowServices::ads.reset();
  game::GameConfig::ResetToDefaults();
  platform::PlatformServices::Reset();
}

// ---------------------------------------------------------------- purchases

// The ways a player buys or unlocks in the shops: the weapon shop by coins
// and by an advertisement, a hero by coins and by an advertisement on the
// selection hub, and coins for an advertisement; the shops' buttons tapped
// twice, each advertisement answering twice. Killed at a random moment from the tap to
// a little after, or the moment the screen shows the item bought, the next
// run holds the item with its price paid (or its coins granted) once, or
// neither; shown bought, it holds both.
class PurchaseKillTest : public engine::EngineTest {};

// A question answered with its first button at once.
class YesPopup : public game::test::PopupDouble {
 public:
  void ShowWithIcon(const std::string&, const std::string&, const Buttons& buttons, bool) override {
    if (!buttons.empty() && buttons.front().second) buttons.front().second();
  }
  void Hide() override {}
};

TEST_F(PurchaseKillTest, AKilledPurchaseKeepsWhatTheScreenShowedBoughtAndChargesOnce) {
  if (!InFreshProcess()) return;
  enum Path { WeaponByAd, HeroByCoins, HeroByAd, CoinsByAd };
  struct Way {
    Path path;
    const char* key;  // the unlock (or count) the purchase writes to 1
    int price;        // negative: coins it pays
  };
  const Way ways[] = {{WeaponByAd, "UnlockWeaponlaser-blade-2", 0},
                      {HeroByCoins, "UnlockCharacterrival", 120},
                      {HeroByAd, "UnlockCharacterrival", 0},
                      {CoinsByAd, "NumTimeGetMoreCoinByAdsInDay", -game::GameConfig::NUM_COIN_GET_MORE_BY_ADS}};
  constexpr int kCoins = 600;
  auto child = [&](const Way& way, Round& r, int out) {
    engine::Application::set_persistentDataPath(r.dir);
    std::error_code ec;
    fs::remove_all(r.dir, ec);
    fs::create_directories(r.dir, ec);
    engine::Settings::Open(r.dir + "/settings.db");
    game::PlayerDataStore::SetPlayerCoin(kCoins);
    if (!engine::Settings::Save()) _exit(3);
    game::SceneFlowServices::ads = std::make_shared<RewardedAdsTwice>();
    game::SceneFlowServices::showToast = [](const std::string&) {};
    std::function<void()> tap;
    // A tap on a button while it shows: once the item is bought it is gone.
    auto tapShown = [](const char* name) {
      return [name] {
        if (engine::GameObject* button = engine::GameObject::Find(name))
          button->GetComponent<engine::Button>()->onClick.Invoke();
      };
    };
    if (way.path == CoinsByAd) {
      // The offer's question answered yes, the advertisement answering twice.
      game::SceneFlowServices::popup = std::make_shared<YesPopup>();
      auto* info = engine::GameObject::CreateUI("Coins")->AddComponent<game::PlayerInfo>();
      tap = [info] { info->OnAddMoreCoin(); };
    } else if (way.path == HeroByCoins || way.path == HeroByAd) {
      engine::Application::set_streamingAssetsPath(std::getenv("RB_ASSETS") ? std::getenv("RB_ASSETS") : "assets");
      game::GameConfig::IS_CALL_API_REQUEST = 0;
      game::RegisterLoadingTemplates();
      game::SelectionHubScene::Register();
      if (!engine::SceneManager::LoadSceneNow(game::SelectionHubScene::kSceneName)) _exit(4);
      engine::EngineLoop::RunFrames(3);
      if (way.path == HeroByAd) {
        // The rival offered for an advertisement in place of its price.
        auto* rival = engine::GameObject::Find("rival")->GetComponent<game::CharacterSelectCell>();
        rival->coin = 0;
        rival->canUnlockByAds = true;
      }
      game::PressButton("rival");
      engine::EngineLoop::RunFrames(3);
      tap = tapShown(way.path == HeroByAd ? "UnlockAds" : "UnlockCoin");
    } else {
      game::WeaponShopData stock;
      stock.weapons = {{"laser-blade-1", "w/a", 0}, {"laser-blade-2", "w/b", 0}, {"plasma-saber", "w/c", 500}};
      stock.defaults = {"laser-blade-1"};
      // The locked blade in use: the one the advert button unlocks.
      engine::Settings::SetString(game::WeaponSelect::kInUseKey, "laser-blade-2");
      game::WeaponSelect* shop =
          game::ShootingScreens::BuildShop(engine::GameObject::CreateUI("Area")->transform(), stock);
      shop->Open();
      tap = [shop] { shop->OnPreviewUnlockWithAds(); };
    }
    Send(out, 'r');
    tap();
    // The screen now shows it bought.
    Send(out, engine::Settings::GetInt(way.key, 0) == 1 ? 'b' : 'x');
    // A second tap; another watched advertisement for coins pays again, as it should.
    if (way.path != CoinsByAd) tap();
    engine::EngineLoop::RunFrames(2);
    Send(out, 'e');
    for (;;) ::pause();
  };
  const RoundsFolder folder("purchases");
  std::mt19937 random(23);
  for (const Way& way : ways) {
    SCOPED_TRACE(way.key);
    int kept = 0, lost = 0, killedShown = 0;
    RunRounds(
        100, 4, folder.path() + "/" + way.key, [&](Round& r, int out) { child(way, r, out); },
        [&](Round& r) { KillAtShownOrAround(r, random); },
        [&](const Round& r) {
          const bool shown = ShownBought(r);
          const Stored found = ReadStore(r.dir + "/settings.db");
          ASSERT_TRUE(found.opened);
          EXPECT_FALSE(found.movedAside) << "the store was damaged";
          const bool owned = found.Int(way.key, 0) == 1;
          const int coins = found.Int("PlayerCoin", -1);
          EXPECT_EQ(coins, owned ? kCoins - way.price : kCoins) << "owned " << owned << ": paid once, or not at all";
          if (shown) {
            EXPECT_TRUE(owned) << "shown bought, lost by the kill";
            ++killedShown;
          }
          (owned ? kept : lost) += 1;
        });
    EXPECT_GE(killedShown, 50) << "half the rounds were killed as the screen showed the item bought";
    EXPECT_GT(kept, 0);
  }
}

// ---------------------------------------------------------------- song and mode unlocks

// A locked song unlocked on its free-play row, by its last advertisement and
// by coins, and a landscape row's rising notes (a mode of the song) unlocked
// by an advertisement; the catalogue is the test's own. Killed at a random
// moment around the tap, or the moment the row shows it unlocked, the next
// run holds the unlock with its price paid once, or neither.
class UnlockKillTest : public game::test::FreePlayFixture {};

TEST_F(UnlockKillTest, AKilledSongOrModeUnlockKeepsWhatTheRowShowedAndChargesOnce) {
  if (!InFreshProcess()) return;
  enum Path { SongByAd, SongByCoins, RisingByAd };
  struct Way {
    Path path;
    const char* key;  // the unlock the tap writes to 1
    const char* button;
    int price;
  };
  const Way ways[] = {{SongByAd, "unlock_song_FreePlay_lantern", "UnlockByAds", 0},
                      {SongByCoins, "unlock_song_FreePlay_lantern", "UnlockByCoin", 120},
                      {RisingByAd, "FreePlayLandscape-unlock-note_up-lantern", "UnlockGroup/NoteDirection", 0}};
  constexpr int kCoins = 300;
  auto child = [&](const Way& way, Round& r, int out) {
    engine::Application::set_persistentDataPath(r.dir);
    std::error_code ec;
    fs::remove_all(r.dir, ec);
    fs::create_directories(r.dir, ec);
    engine::Settings::Open(r.dir + "/settings.db");
    game::PlayerDataStore::SetPlayerCoin(kCoins);
    game::GameConfig::IS_LOCK_NOTE_UP = 1;
    game::GameConfig::IS_COIN_SYSTEM_ENABLED = 1;
    auto song = MakeSong("lantern");
    song->hasNoteUpMode = true;
    song->unlockType = game::SongUnlockType::ALL;
    song->NumCoinUnlockRuntime = -1;  // the configured 120
    if (way.path == SongByAd) {
      // Two of its three advertisements watched before.
      game::PlayerDataStore::SetSongAdsCount(game::GameMode::FreePlay, song->id, 2);
    } else if (way.path == RisingByAd) {
      game::LandscapeMode::Install();
      level->gameMode = game::GameMode::FreePlayLandscape;
      game::PlayerDataStore::SetSongUnlocked(game::GameMode::FreePlayLandscape, song->id, 1);
    }
    if (!engine::Settings::Save()) _exit(3);
    game::SceneFlowServices::ads = std::make_shared<RewardedAdsTwice>();
    SetCatalogue({song});
    if (!engine::SceneManager::LoadSceneNow(game::FreePlayScene::kSceneName)) _exit(4);
    engine::EngineLoop::RunFrames(3);
    auto* shown = engine::Object::FindObjectOfType<game::FreePlayController>();
    if (!shown || !shown->listSongController) _exit(4);
    engine::RecycledList* rows = shown->listSongController->scroller.get();
    rows->JumpToDataIndex(0);
    engine::EngineLoop::RunFrames(1);
    auto* row = dynamic_cast<game::SongUI*>(rows->GetCellViewAtDataIndex(0));
    engine::Transform* button = row ? row->transform()->Find(way.button) : nullptr;
    if (!button) _exit(5);
    // A tap on the button while it shows: once the unlock is made it is gone.
    // The sideways row keeps its direction selector hidden: it is driven as it stands.
    auto tap = [button, hidden = way.path == RisingByAd] {
      if (hidden || button->gameObject()->activeInHierarchy())
        button->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    };
    Send(out, 'r');
    tap();
    // The row now shows it unlocked.
    const bool unlocked =
        way.path == RisingByAd ? song->IsNoteUpUnlocked(game::GameMode::FreePlayLandscape) : row->isUnlocked;
    Send(out, unlocked && engine::Settings::GetInt(way.key, 0) == 1 ? 'b' : 'x');
    tap();
    engine::EngineLoop::RunFrames(2);
    Send(out, 'e');
    for (;;) ::pause();
  };
  const RoundsFolder folder("unlocks");
  std::mt19937 random(29);
  for (const Way& way : ways) {
    SCOPED_TRACE(way.button);
    int kept = 0, killedShown = 0;
    RunRounds(
        100, 4, folder.path() + "/" + std::to_string(way.path), [&](Round& r, int out) { child(way, r, out); },
        [&](Round& r) { KillAtShownOrAround(r, random); },
        [&](const Round& r) {
          const bool shown = ShownBought(r);
          const Stored found = ReadStore(r.dir + "/settings.db");
          ASSERT_TRUE(found.opened);
          EXPECT_FALSE(found.movedAside) << "the store was damaged";
          const bool owned = found.Int(way.key, 0) == 1;
          EXPECT_EQ(found.Int("PlayerCoin", -1), owned ? kCoins - way.price : kCoins)
              << "owned " << owned << ": paid once, or not at all";
          if (shown) {
            EXPECT_TRUE(owned) << "shown unlocked, lost by the kill";
            ++killedShown;
          }
          kept += owned ? 1 : 0;
        });
    EXPECT_GE(killedShown, 50) << "half the rounds were killed as the row showed the unlock";
    EXPECT_GT(kept, 0);
  }
}

}  // namespace
}  // namespace app
