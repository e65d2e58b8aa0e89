/*
 * Runs the result scene with recording doubles so a test can see what it asks of its services.
 * SetUp puts one RecordingServices object into six service slots, so calls to different services
 * share one log in the order they came. A test fills the play data with SetPlay, loads the scene
 * with OpenResult, then reads the log, the played requests or the controller. Ad callbacks that
 * would come later are held until the test runs them.
 */
#pragma once
// The result scene over a small catalogue: a level controller, the last
// play's data, stand-in game scenes, and one recording double for every
// service the scene reaches.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "core/results/GameResultSceneController.h"
#include "core/results/KezGameResult.h"
#include "core/results/ResultScene.h"
#include "core/results/ResultServices.h"
#include "core/stage/BoostState.h"
#include "engine/objects/Instantiate.h"
#include "online/backup/DataTransaction.h"
#include "tests/core/play/level/LevelFixture.h"
#include "tests/core/results/ResultServicesRestore.h"

namespace game::testing {

struct RecordingServices : IResultAds,
                           IResultLoading,
                           IResultAudio,
                           IGameActivityQueue,
                           IResultLeaderboards,
                           IResultPlatform {
  std::vector<std::string> log;
  // Ads: when adShown, the close callback waits for CloseAd().
  bool adShown = false;
  std::vector<std::function<void(bool)>> openAds;
  bool rewardedAvailable = true;
  // Reward callbacks of ads that were available. Nothing in this struct runs them: a test calls
  // one to stand for an ad watched to its end.
  std::vector<std::function<void()>> rewards;
  // Activities.
  struct Activity {
    std::shared_ptr<MatchRecorder> record;
    bool won;
    std::string id;
  };
  std::vector<Activity> activities;
  // Leaderboards.
  bool playerName = true, players = false, ppEnabled = false;
  std::vector<std::pair<GameMode, int>> posts;

  void ShowAdsAndLoading(bool, std::function<void(bool)> onDone) override {
    log.push_back("Ads");
    // Without an ad the callback runs inside the caller's own call, with false. An ad closed later
    // through CloseAd passes true.
    if (!adShown) return onDone(false);
    openAds.push_back(std::move(onDone));
  }
  void CloseAd() {
    // The list is moved out before the loop because a callback may ask for another ad, and a push
    // into openAds while it is being walked would invalidate the iterators.
    auto pending = std::move(openAds);
    openAds.clear();
    for (auto& f : pending) f(true);
  }
  void ShowRewardedAd(std::function<void()> onRewarded, std::function<void()> onFailed, bool) override {
    log.push_back("Rewarded");
    // Failure is reported at once, before this call returns, and the reward callback is dropped.
    if (!rewardedAvailable) return onFailed();
    rewards.push_back(std::move(onRewarded));
  }
  void HoldAppOpenAds() override { log.push_back("HoldAppOpen"); }
  void ShowBanner(const std::string& id) override { log.push_back("Banner:" + id); }
  void StartLoading() override { log.push_back("StartLoading"); }
  void EndLoading() override { log.push_back("EndLoading"); }
  void StartLoadingIcon() override { log.push_back("StartLoadingIcon"); }
  void EndLoadingIcon() override { log.push_back("EndLoadingIcon"); }
  float IconAnimTime() override { return 0.5f; }
  void PlaySFX(const std::string& name, const std::string&, float) override { log.push_back("SFX:" + name); }
  void StopBGM() override { log.push_back("StopBGM"); }
  // Reads the clip's name, so the scene must pass a clip that is not null.
  void FadeInBGM(std::shared_ptr<engine::AudioClip> clip) override { log.push_back("BGM:" + clip->name); }
  void PushPlayActivity(std::shared_ptr<MatchRecorder> record, bool won, const std::string& id) override {
    // Kept in its own list, not in the log, so a test can check the record and the outcome as
    // values.
    activities.push_back({std::move(record), won, id});
  }
  bool HasPlayerName() override { return playerName; }
  bool HasPlayers(GameMode) override { return players; }
  void PostScore(GameMode mode, int best) override { posts.emplace_back(mode, best); }
  bool IsSongLeaderboardEnable() override { return false; }
  bool IsSongLeaderboardMode(GameMode) override { return false; }
  void OpenSongLeaderboard(const Song&) override { log.push_back("SongBoard"); }
  bool IsPPRankingEnabled() override { return ppEnabled; }
  void FillPPRankingPanel(engine::GameObject*) override {}
  void RequestStoreReview(engine::Transform* over) override {
    log.push_back("Review");
    reviewOver = over;
  }
  engine::Transform* reviewOver = nullptr;
  void Toast(const std::string& text) override { log.push_back("Toast:" + text); }
  void DesignEvent(const std::string& name) override { log.push_back("Event:" + name); }
  void SetScreenOrientation(const std::string& scene) override { log.push_back("Orientation:" + scene); }

  int Count(const std::string& entry) const {
    int n = 0;
    // Each comparison adds 0 or 1, and only whole entries match: Count("Banner") does not find
    // "Banner:x", while Count("StopBGM") finds every stop.
    for (const auto& l : log) n += l == entry;
    return n;
  }
};

class ResultTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // Has to come before the slots are filled below, since it copies what they hold at the moment
    // it is built.
    restore = std::make_unique<testing::ResultServicesRestore>();
    services = std::make_shared<RecordingServices>();
    ResultServices::ads = services;
    ResultServices::loading = services;
    ResultServices::audio = services;
    ResultServices::activities = services;
    ResultServices::leaderboards = services;
    ResultServices::platform = services;
    // The lambda holds this fixture's address, so the slot must be given back before the fixture
    // is destroyed. TearDown does that through restore.
    ResultServices::playSong = [this](const PlaySongRequest& r) { played.push_back(r); };
    // Songs are locked until paid for, so unlock rules are visible.
    GameConfig::NUMBER_ADS_TO_UNLOCK_SONG = 3;
    for (const auto& name :
         {SceneController::SCENE_GAME, SceneController::SCENE_MODE_SELECT, SceneController::SCENE_EVENT_REGULAR,
          SceneController::SCENE_GAME_LANDSCAPE, SceneController::SCENE_GAME_BOUNCEWAY}) {
      // An empty builder is enough: a test only needs the scene to load so that ActiveScene can
      // name it.
      engine::SceneManager::Register(name, [] {});
    }
    RegisterResultScene();
    level = ThreeWeeks();
    data = DataTransaction::Instance();
    // A fresh recorder for each test. SetPlay writes through this pointer, so it must exist before
    // SetPlay is called.
    data->matchRecorder = std::make_shared<MatchRecorder>();
  }
  void TearDown() override {
    // The slots go back first, while the objects of the level fixture still stand.
    restore.reset();
    LevelTest::TearDown();
  }

  // The default counts make a play of 10 notes, 8 + 1 + 1, with none bad or missed. The outcome is
  // written both to the play data and to the recorder, so the two agree.
  void SetPlay(bool won, int perfect = 8, int good = 1, int cool = 1, int bad = 0, int miss = 0) {
    data->gameResult = won ? GameResult::WIN : GameResult::LOSE;
    data->perfectCount = perfect;
    data->goodCount = good;
    data->coolCount = cool;
    data->badCount = bad;
    data->missCount = miss;
    data->topPercent = 50;
    data->matchRecorder->IsWin = won;
  }

  // Opens the result scene as the play controller does and runs its first frame.
  void OpenResult() {
    engine::SceneManager::LoadSceneNow(SceneController::SCENE_GAME_RESULT);
    // Looked up only after the load, which creates the scene's objects. Both pointers are borrowed
    // from the scene and go stale when another scene replaces it.
    controller = GameResultSceneController::ins.get();
    screen = engine::Object::FindObjectOfType<KezGameResult>(true);
    RunFrame();
  }

  std::string ActiveScene() const { return engine::SceneManager::GetActiveScene().name; }
  // Looks at the object's own switch only, so it can be true under a parent that is switched off.
  // An empty reference counts as not active.
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go.get() && go->activeSelf(); }

  std::unique_ptr<testing::ResultServicesRestore> restore;
  std::shared_ptr<RecordingServices> services;
  std::vector<PlaySongRequest> played;
  LevelController* level = nullptr;
  DataTransaction* data = nullptr;
  GameResultSceneController* controller = nullptr;
  KezGameResult* screen = nullptr;
};

}  // namespace game::testing
