#include "core/play/revive/PauseGameUI.h"

#include "base/config/GameConfig.h"
#include "core/play/revive/PlayPanelServices.h"
#include "engine/time/Time.h"

namespace game {

void PauseGameUI::OnBtnReplayClick() {
  // The pause screen holds time at 0; the wait below runs in game time.
  Time::set_timeScale(1);
  StartCoroutine(ReplayRoutine());
}

Routine PauseGameUI::ReplayRoutine() {
  PlayPanelServices::StopBGM();
  PlayPanelServices::ResetBoosts();
  if (auto* controller = ReplayAbove(*this, replay_)) controller->StartLoadNextLevel();
  co_await Seconds(GameConfig::ANIM_TIME);
  if (auto* controller = ReplayAbove(*this, replay_)) controller->ReplayLevel();
}

}  // namespace game
