#include "core/scoring/ScoringPlay.h"

#include "core/timing/DoTrigger.h"
#include "engine/settings/Settings.h"
#include "ui/settings/SettingController.h"

namespace game {

IScoringPlayController* ScoringPlay::Controller() {
  IScoringPlayControllerSource* source = IScoringPlayControllerSource::current;
  return source ? source->ScoringController() : nullptr;
}

void ScoringPlay::Fire(const engine::Ref<DoTrigger>& trigger) {
  if (DoTrigger* t = trigger.get()) t->Trigger();
}

bool ScoringDisplay::IsShowRatingStatus() {
  return isShowRatingStatus ? isShowRatingStatus() : SettingController::IsShowRatingStatus();
}
bool ScoringDisplay::IsShowComboStatus() {
  return isShowComboStatus ? isShowComboStatus() : SettingController::IsShowComboStatus();
}
bool ScoringDisplay::IsShowHUD() { return isShowHUD ? isShowHUD() : SettingController::IsShowHUD(); }

}  // namespace game
