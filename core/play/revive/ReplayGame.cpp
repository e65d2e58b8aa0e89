/*
 * Runs the panel shown after a failed song, which either revives the play or ends it as lost.
 * Showing it starts the countdown and picks the revive button; the countdown's end asks for an
 * advert, while the free and skip paths act on the play directly. An advert's outcome arrives
 * later through callbacks that are built once per panel.
 */
#include "core/play/revive/ReplayGame.h"

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "core/play/revive/PlayPanelServices.h"
#include "engine/objects/WhileAlive.h"

namespace game {

namespace {

// The play this panel belongs to, as the scene hands it down.
void Revive(const ReplayGame* panel, bool halfHealth) {
  if (!panel) return;
  if (auto* controller = panel->Play()) controller->Revival(halfHealth);
}

void GameOver(const ReplayGame* panel) {
  if (!panel) return;
  if (auto* controller = panel->Play()) controller->gameOver();
}

bool IsEarlyFail(const ReplayGame& panel) {
  // The limit itself still counts as early.
  return PlayPanelServices::SongTime(panel) <= static_cast<float>(GameConfig::TIME_PLAY_SONG_FREE_REVIVAL);
}

}  // namespace

const PlaySession* ReplayGame::Session() const { return session_.Of(this); }

bool ReplayGame::IsFreeRevivalOffered() const {
  // Food mode is ruled out before the other tests, so not even an early fail is free there.
  // Without a session the remaining tests decide.
  if (const PlaySession* session = Session(); session && session->mode() == GameMode::Food) return false;
  if (!PlayerDataStore::ThisRun().freeRevivalUsed &&
      PlayerDataStore::GetNumTimePlayGame() <= GameConfig::TIME_PLAY_GAME_FREE_REVIVAL)
    return true;
  return IsEarlyFail(*this);
}

void ReplayGame::OnEnable() {
  if (txtCountDown != nullptr) {
    // The label may outlive the panel: the end callback checks it is still there.
    txtCountDown->StartRun(COUNT_DOWN_SECONDS, engine::WhileAlive(this, &ReplayGame::OnCountDownFinished), [](int) {});
  }
  if (btnRevival == nullptr || btnFreeRevival == nullptr) return;
  const bool free = IsFreeRevivalOffered();
  btnFreeRevival->SetActive(free);
  btnRevival->SetActive(!free);
}

void ReplayGame::OnDisable() {
  if (!onGone) return;
  // Moved out and cleared before the call, so a callback that hides the panel again does not run
  // twice, and one that sets a new onGone does not lose it.
  auto gone = std::move(onGone);
  onGone = nullptr;
  gone();
}

void ReplayGame::OnCountDownFinished(bool finished) {
  (void)finished;
  ShowAdsRewardToRevival();
  gameObject()->SetActive(false);
}

void ReplayGame::BuildAdCallbacks() {
  if (callbacksBuilt_) return;
  callbacksBuilt_ = true;
  // The advert may close after the panel has gone, so the callbacks hold a Ref, not this. On null,
  // Revive and GameOver do nothing, but the overlay is still ended.
  Ref<ReplayGame> self(this);
  auto revive = [self] {
    Revive(self.get(), false);
    PlayPanelServices::EndLoading(0.5f);
    PlayPanelServices::StopBGM();
  };
  auto lose = [self] {
    GameOver(self.get());
    PlayPanelServices::EndLoading(0.5f);
  };
  // Practice revives with or without an advert. A shown one revives on its close, so reviving here
  // as well would do it twice.
  onPracticeShown_ = [revive](bool shown) {
    if (!shown) revive();
  };
  onPracticeClosed_ = revive;
  onRewardSuccess_ = revive;
  onRewardFailed_ = lose;
  onRewardSkipped_ = lose;
}

void ReplayGame::ShowAdsRewardToRevival() {
  BuildAdCallbacks();
  if (const PlaySession* session = Session(); session && session->IsPracticeMode())
    PlayPanelServices::Ads().ShowAdsAndLoading(true, onPracticeShown_, onPracticeClosed_);
  else PlayPanelServices::Ads().ShowRewardedInterstitialAd(onRewardSuccess_, onRewardFailed_, onRewardSkipped_);
}

void ReplayGame::FreeRevival() {
  gameObject()->SetActive(false);
  // An early fail comes back with half health, any other free revival with full health.
  Revive(this, IsEarlyFail(*this));
  PlayPanelServices::StopBGM();
}

void ReplayGame::Skip() {
  gameObject()->SetActive(false);
  GameOver(this);
  if (txtCountDown != nullptr) txtCountDown->Stop();
}

}  // namespace game
