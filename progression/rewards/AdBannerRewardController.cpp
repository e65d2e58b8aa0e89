/*
 * Turns the time a player spends away after a banner click into a popup and, past a set limit, a
 * reward. SetTimeClickBanner stores the moment of the click in the player data, and
 * CheckAndShowPopupAfterClickBanner later reads and clears it, so the two meet only through that
 * stored text. isGetReward is set once a reward is decided and keeps later checks quiet until a
 * scene unloads. The popup's button undoes the pause that the check began.
 */
#include "progression/rewards/AdBannerRewardController.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "base/config/GameConfig.h"
#include "base/localisation/TextTranslator.h"
#include "base/store/GameClock.h"
#include "base/store/PlayerDataStore.h"
#include "core/play/session/RunningPlay.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "ui/dialogs/CommonPopup.h"
#include "ui/toolkit/SceneController.h"

namespace game {

namespace {

std::string BannerTranslated(const std::string& text) {
  TextTranslator* t = TextTranslator::Instance();
  return t ? t->GetCurrentLanguageTextByContentDefault(text) : text;
}

bool BannerRewardScene() {
  return SceneController::IsSceneCanGetRewardFromBannerAd(engine::SceneManager::GetActiveScene().name);
}

}  // namespace

void AdBannerRewardController::OnInstanceCreated() {
  Singleton<AdBannerRewardController>::OnInstanceCreated();
  engine::SceneManager::sceneUnloaded.Add(this, &AdBannerRewardController::OnSceneUnloaded);
}

void AdBannerRewardController::OnDestroy() {
  engine::SceneManager::sceneUnloaded.Remove(this, &AdBannerRewardController::OnSceneUnloaded);
}

void AdBannerRewardController::OnSceneUnloaded(engine::Scene scene) {
  (void)scene;
  isGetReward = false;
}

void AdBannerRewardController::SetTimeClickBanner() {
  if (GameConfig::BANNER_CLICK_REWARD_ENABLE < 1) return;
  // A click outside a running or preparing play overwrites any earlier time with an empty text,
  // which the check reads as no click.
  if (BannerRewardScene() && (RunningPlay::IsPlaying() || RunningPlay::IsPreparing()))
    PlayerDataStore::SetLastTimeOutGame(GameClock::GetNow());
  else PlayerDataStore::SetLastTimeOutGame(std::string());
  engine::Settings::Save();
}

void AdBannerRewardController::CheckAndShowPopupAfterClickBanner() {
  if (GameConfig::BANNER_CLICK_REWARD_ENABLE < 1 || !BannerRewardScene()) return;
  const std::string clicked = PlayerDataStore::GetLastTimeOutGame();
  // These early exits come before the stored click is cleared, so it stays stored.
  if (PlayerDataStore::GetNumTimePlayGame() < GameConfig::NUMBER_TIME_PLAY_GAME_TO_SHOW_BANNER_REWARD ||
      clicked.empty())
    return;
  // Read before the pause below; the button's handler needs the state from before it.
  const bool isGamePlaying = RunningPlay::IsPlaying();
  const engine::DateTime clickedAt = PlayerDataStore::ParseStoredDate("last_time_out_game", clicked);
  const double out = (GameClock::GetNow() - clickedAt).TotalSeconds();
  // Whole seconds, cut down: with a limit of 10, 10.9 becomes 10 and still counts. The clamp keeps
  // the cast within int, since a date that did not parse lies too far back to fit.
  const int secondsOut = static_cast<int>(std::clamp(std::trunc(out), -2.0e9, 2.0e9));
  // The click is used up whatever follows: one popup per click.
  PlayerDataStore::SetLastTimeOutGame(std::string());
  engine::Settings::Save();
  // A stored time that does not read is no click at all.
  if (clickedAt == engine::DateTime::MinValue) return;
  if (isGetReward) return;
  const int timeOut = GameConfig::TIME_OUT_GAME_AFTER_CLICK_BANNER;
  const bool reward = secondsOut >= timeOut;
  std::function<void(bool)> resume;
  if (isGamePlaying) {
    resume = RunningPlay::Pause();
    engine::Time::set_timeScale(0);
  }
  // Set when the reward is decided, not when OK is pressed, so a further return in this scene
  // opens no second popup.
  if (reward) isGetReward = true;
  const std::string seconds =
      "<color=#ff0000>" + std::to_string(secondsOut) + "/" + std::to_string(timeOut) + "s</color>";
  const std::string message =
      engine::Format(BannerTranslated(reward ? "\nYou are out game {0}\nYou are received a lucky star item!"
                                             : "\nYou are out game {0}\n"),
                     seconds);
  CommonPopup* popup = CommonPopup::ins();
  if (!popup) return;
  // The handler captures copies and not the controller, so it does not depend on this object when
  // pressed. Time runs again before resume receives the reward flag.
  popup->Show(
      BannerTranslated("PAUSE TIME"), message, BannerTranslated("OK"),
      [resume, isGamePlaying, reward] {
        if (CommonPopup* p = CommonPopup::ins()) p->Hide();
        if (!isGamePlaying) return;  // a play not yet running has nothing to resume
        engine::Time::set_timeScale(1);
        if (resume) resume(reward);
      },
      false);
}

}  // namespace game
