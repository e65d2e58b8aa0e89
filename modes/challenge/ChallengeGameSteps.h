#pragma once
// The challenge steps over a mode's play controller: the play is the
// mode's, but its scoring changes go to the activity centre as live
// updates, the end of the song as a finished activity, and the play ends
// when the judge says the goal broke or the finished activity comes back.
// The outcome (code, coins, the finished or broken record) is left in
// DataTransaction and the challenge result scene opens. A play records and
// pays once, and a finished song counts as a win only when it met the goal.
#include <memory>
#include <string>
#include <type_traits>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/LevelController.h"
#include "core/play/revive/PlayPanelServices.h"
#include "core/play/ui/PlayScreenLinks.h"
#include "engine/text/Guid.h"
#include "online/backup/DataTransaction.h"
#include "progression/achievements/ChallengeAchievement.h"
#include "progression/activities/ChallengeBrokenActivity.h"
#include "progression/activities/ChallengeLiveUpdateActivity.h"
#include "progression/activities/FinishedSongActivity.h"
#include "progression/challenges/BaseChallenge.h"
#include "progression/challenges/GameActivityCenter.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/toolkit/SceneController.h"

namespace game {

template <class Mode>
class ChallengeGameSteps : public Mode, public GameActivityHandler {
  static_assert(std::is_base_of_v<GameController, Mode>, "a challenge runs over a play controller");

 public:
  // What a restart preloads: this kind's own challenge scene (the maker sets it).
  std::string challengeSceneName = SceneController::SCENE_GAME_CHALLENGE;

  // --- the handler ---
  const std::string& Id() const override { return handlerId_; }
  const HandlesActivitiesAttribute& HandledActivities() const override {
    static const HandlesActivitiesAttribute kinds{{"ChallengeBrokenActivity", "FinishedSongActivity"}};
    return kinds;
  }
  void Handle(const std::shared_ptr<GameActivity>& activity) override {
    if (!activity) return;
    DataTransaction* dt = DataTransaction::Instance();
    if (auto* broken = dynamic_cast<const ChallengeBrokenActivity*>(activity.get())) {
      DebugLogger::LogInfo("Broke Challenge!!!");
      this->PauseGame();
      // The play hid the banner; a broken play's end shows it again, as a
      // finished or lost play's does, for its result and the map after it.
      PlayScreenServices::Ads().showBannerView(false);
      if (dt) dt->onBrokeChallengeContext = broken->BrokenContext();
      this->GoToResultScreen(GameResult::CHALLENGE_BROKEN);
      return;
    }
    if (auto finished = std::dynamic_pointer_cast<FinishedSongActivity>(activity)) {
      if (dt) dt->onFinishedSongActivity = finished;
      const auto& record = this->playResultRecord;
      this->GoToResultScreen(record && record->IsWin ? GameResult::WIN : GameResult::LOSE);
    }
  }
  void Dispose() {
    if (GameActivityCenter* center = GameActivityCenter::Existing()) center->Unregister(this);
  }

  // --- the replaced steps ---
  void Start() override {
    Mode::Start();
    if (GameActivityCenter* center = GameActivityCenter::Instance()) center->Register(this);
  }
  void OnDestroy() override {
    Dispose();
    Mode::OnDestroy();
  }
  void MissNote(int lane, int damage, const std::string& tag) override {
    Mode::MissNote(lane, damage, tag);
    PushProgress();
  }
  void updateScore(int newScore) override {
    Mode::updateScore(newScore);
    PushProgress();
  }
  void MissPressButton(int lane, bool noteDownToUp) override {
    Mode::MissPressButton(lane, noteDownToUp);
    if (pushesWrongPresses) PushProgress();
  }
  TextScoreBonusEffect::RatingState PlayBoxTouchedEffectText(BoxBase* box) override {
    const TextScoreBonusEffect::RatingState grade = Mode::PlayBoxTouchedEffectText(box);
    PushProgress();
    return grade;
  }
  // The lost play is announced, and kept as a finished one for the result.
  void gameOver() override {
    this->RecordChallengeBroken();
    if (this->playResultRecord) this->playResultRecord->IsWin = false;
    if (DataTransaction* dt = DataTransaction::Instance())
      dt->onFinishedSongActivity = std::make_shared<FinishedSongActivity>(this->playResultRecord);
    Mode::gameOver();
  }
  // The song ended: the result opens once the finished activity comes back.
  void GoToWinResult() override {
    this->FillPlayResult();
    this->PushFinishedGameActivity();
  }
  void GoToResultScreen(GameResult result) override {
    if (resultRecorded_) return;
    resultRecorded_ = true;
    this->SaveGameResult(result);
    this->LoadOutcomeScene(SceneController::SCENE_CHALLENGE_GAME_RESULT);
  }
  // The code and the coins only: the rating, the stored best and the
  // performance points are not a challenge's.
  void SaveGameResult(GameResult result) override {
    if (result == GameResult::WIN && !GoalMet()) result = GameResult::LOSE;
    DataTransaction* dt = DataTransaction::Instance();
    if (!dt) return;
    dt->gameResult = result;
    dt->matchRecorder = this->playResultRecord;
    dt->coinBonus = 0;
    // The task's mark goes into its coins' save: a stop keeps both or neither.
    // A challenge no play passes pays the coins and keeps its task to do.
    const std::shared_ptr<BaseChallenge>& playing = BaseChallenge::PlayingChallenge();
    if (result == GameResult::WIN && playing && playing->PassesByPlay())
      BaseChallenge::PlayingChallengeAchievement()->MarkGotOver(playing->id);
    this->GrantCoinBonus(result);
    PlayerDataStore::FlushGranted("the challenge play's coins and its task");
  }
  int GetCoinBonus(GameResult result) override {
    DataTransaction* dt = DataTransaction::Instance();
    if (dt) dt->xCoinTimes = 1;
    if (result != GameResult::WIN || !GoalMet()) return 0;
    const Difficulty d = this->session->difficulty();
    const Song* record = this->SongRecord().get();
    const int b = record ? record->GetCoinBonus(d) : -1;
    return b == -1 ? GetDefaultCoinBonus(d) : b;
  }
  int GetDefaultCoinBonus(Difficulty difficulty) override {
    switch (difficulty) {
      case Difficulty::easy: return GameConfig::NUM_COIN_BONUS_EACH_SONG_CHALLENGE_EASY;
      case Difficulty::hard: return GameConfig::NUM_COIN_BONUS_EACH_SONG_CHALLENGE_HARD;
      case Difficulty::hell: return GameConfig::NUM_COIN_BONUS_EACH_SONG_CHALLENGE_HELL;
      default: return GameConfig::NUM_COIN_BONUS_EACH_SONG_CHALLENGE;
    }
  }
  void StartLoadNextLevel() override {
    if (this->nextSceneOperation) return;
    this->nextSceneOperation = this->Services().loadSceneAsync ? this->Services().loadSceneAsync(challengeSceneName)
                                                               : SceneManager::LoadSceneAsync(challengeSceneName);
    if (this->nextSceneOperation) this->nextSceneOperation->allowSceneActivation = false;
  }

  // The play screen's way out to the menu, or to the running event's scene:
  // the music stops and the loading cover and the banner show first.
  void GoToModeSelect() {
    PlayPanelServices::StopBGM();
    if (SceneLoading* loading = SceneLoading::Instance()) loading->StartLoading();
    PlayScreenServices::Ads().showBannerView(false);
    this->StartCoroutine(ModeSelectRoutine());
  }
  Routine ModeSelectRoutine() {
    co_await Seconds(modeSelectWait);
    const LevelController* level = LevelController::ins;
    const bool inEvent = level && !level->EventIdText().empty();
    this->LoadAfterAdvert(inEvent ? SceneController::SCENE_EVENT_REGULAR : SceneController::SCENE_MODE_SELECT);
  }

  // The play's record as it stands, to the judge and the live text.
  void PushProgress() {
    this->FillPlayResult();
    if (!this->playResultRecord) return;
    if (GameActivityCenter* center = GameActivityCenter::Instance())
      center->PushActivity(std::make_shared<ChallengeLiveUpdateActivity>(this->playResultRecord));
  }
  // The selected task met by the play's finished activity.
  static bool GoalMet() {
    const DataTransaction* dt = DataTransaction::Instance();
    const ChallengeAchievementPtr& goal = BaseChallenge::PlayingChallengeAchievement();
    return goal && dt && dt->onFinishedSongActivity && goal->IsMatched(dt->onFinishedSongActivity.get());
  }

 protected:
  // A mode whose wrong presses are not scoring events turns this off.
  bool pushesWrongPresses = true;
  // How long the way out to the menu waits before its advert.
  float modeSelectWait = GameConfig::ANIM_TIME;

 private:
  std::string handlerId_ = engine::Guid::NewGuid().ToString();
  bool resultRecorded_ = false;
};

}  // namespace game
