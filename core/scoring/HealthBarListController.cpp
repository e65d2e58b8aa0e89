/*
 * Supplies the health bar collection to the selection list and dresses each previewed bar with the
 * chosen characters' faces. A missing bar, icon or face leaves the preview as it is.
 */
#include "core/scoring/HealthBarListController.h"

#include "content/resources/SelectedCharacterResource.h"
#include "content/resources/SelectedCustomResources.h"
#include "core/scoring/HealthBar.h"
#include "engine/ui/Image.h"

namespace game {

namespace {

std::shared_ptr<engine::Sprite> FaceOf(const std::shared_ptr<SelectedCharacter>& who) {
  return who && who->Resource() ? who->Resource()->Icon() : nullptr;
}

void ShowFace(engine::Image* icon, const std::shared_ptr<engine::Sprite>& face) {
  if (icon && face) icon->sprite = face;
}

}  // namespace

std::shared_ptr<CustomObjectCollection> HealthBarListController::GetCollection() {
  return SelectedHealthBarResource::Instance().healthBarCollection;
}

void HealthBarListController::OnPreviewCreated(engine::GameObject* preview) {
  HealthBar* bar = preview ? preview->GetComponent<HealthBar>() : nullptr;
  if (!bar) return;
  SelectedCharacterResource& chosen = SelectedCharacterResource::Instance();
  const std::shared_ptr<SelectedCharacter> hero = chosen.Hero();
  ShowFace(bar->myIcon.get(), FaceOf(hero));
  std::shared_ptr<engine::Sprite> theirs = FaceOf(chosen.Opponent());
  // The default opponent is each song's own: the first other one stands in.
  if (!theirs && chosen.opponents) {
    const std::string mine = hero && hero->Resource() ? hero->Resource()->Id() : std::string();
    // Passes over empty records, the hero's own id and records without an icon. The assignment
    // inside the condition keeps the first icon found and ends the loop; if none is found, theirs
    // stays null and ShowFace changes nothing.
    for (const auto& record : chosen.opponents->Resources())
      if (record && record->Id() != mine && (theirs = record->Icon())) break;
  }
  ShowFace(bar->opIcon.get(), theirs);
}

}  // namespace game
