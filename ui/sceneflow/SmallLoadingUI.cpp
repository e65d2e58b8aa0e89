/*
 * Spawns one persistent indicator on first use and shows or hides it by switching its whole
 * object, with the background switched separately.
 */
#include "ui/sceneflow/SmallLoadingUI.h"

#include "engine/objects/Templates.h"

namespace game {

SmallLoadingUI* SmallLoadingUI::Instance() {
  if (instance == nullptr) instance = Templates::SpawnPersistent<SmallLoadingUI>(kTemplateName);
  return instance.get();
}

void SmallLoadingUI::ShowLoading(bool showBackground) {
  gameObject()->SetActive(true);
  if (bg != nullptr) bg->SetActive(showBackground);
}

void SmallLoadingUI::HideLoading() { gameObject()->SetActive(false); }

}  // namespace game
