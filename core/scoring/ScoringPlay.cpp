#include "core/scoring/ScoringPlay.h"

#include "core/play/level/GameStatic.h"
#include "engine/settings/Settings.h"

namespace game {

IScoringPlayController* ScoringPlay::Controller() {
  if (auto* direct = GameStatic::GameControllerAs<IScoringPlayController>()) return direct;
  auto* source = GameStatic::GameControllerAs<IScoringPlayControllerSource>();
  return source ? source->ScoringController() : nullptr;
}

void ScoringPlay::Fire(const engine::Ref<engine::Component>& trigger) {
  if (auto* t = dynamic_cast<ITriggerable*>(trigger.get())) t->Trigger();
}

bool ScoringDisplay::IsShowRatingStatus() {
  return isShowRatingStatus ? isShowRatingStatus() : engine::Settings::GetInt("is_show_rating", 1) == 1;
}
bool ScoringDisplay::IsShowComboStatus() {
  return isShowComboStatus ? isShowComboStatus() : engine::Settings::GetInt("is_show_combo", 1) == 1;
}
bool ScoringDisplay::IsShowHUD() { return isShowHUD ? isShowHUD() : engine::Settings::GetInt("is_show_hud", 1) == 1; }

}  // namespace game
