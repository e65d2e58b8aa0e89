#include "progression/items/BoostItemUI.h"

#include "core/play/level/LevelController.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "progression/items/BoostItem.h"
#include "ui/selection/SelectCharacterViewUI.h"
#include "ui/selection_screens/FreePlayController.h"

namespace game {

bool BoostItemUI::IsShownInMode(GameMode mode) {
  return mode != GameMode::CharacterTest && mode != GameMode::CharacterTestV2;
}

// The mode is read once, as the bar starts.
void BoostItemUI::Start() {
  const LevelController* level = LevelController::ins;
  if (level && !IsShownInMode(level->gameMode)) gameObject()->SetActive(false);
}

// The hop list opened after free play has no GHOST nor STAR, and free play after it has them again.
void BoostItemUI::OnEnable() {
  engine::Transform* bar = transform();
  for (int i = 0; i < bar->childCount(); ++i) {
    engine::Transform* child = bar->GetChild(i);
    if (auto* boost = child->GetComponent<BoostItem>())
      child->gameObject()->SetActive(
          BoostItem::IsAvailable(boost->boostType, boost->level ? boost->level : LevelController::ins));
  }
}

void BoostItemUI::HideFreePlay() {
  if (auto* freePlay = engine::Object::FindObjectOfType<FreePlayController>(false))
    freePlay->gameObject()->SetActive(false);
}

void BoostItemUI::OpenInView(void (SelectCharacterViewUI::*open)()) {
  if (auto* view = engine::Object::FindObjectOfType<SelectCharacterViewUI>(true)) {
    if (showView) showView();
    (view->*open)();
  }
  HideFreePlay();
}

void BoostItemUI::OnClickListSongs() { OpenInView(&SelectCharacterViewUI::OpenListSongs); }
void BoostItemUI::OnClickListMaps() { OpenInView(&SelectCharacterViewUI::OpenListMaps); }
void BoostItemUI::OnClickListNotes() { OpenInView(&SelectCharacterViewUI::OpenListNotes); }
void BoostItemUI::OnClickListHealthBars() { OpenInView(&SelectCharacterViewUI::OpenListHealthBars); }
void BoostItemUI::OnClickListHeroes() { OpenInView(&SelectCharacterViewUI::OpenListHeroes); }
void BoostItemUI::OnClickComboTextButton() { OpenInView(&SelectCharacterViewUI::OpenListComboText); }
void BoostItemUI::OnClickCountDownButton() { OpenInView(&SelectCharacterViewUI::OpenListCountDownStartGame); }
void BoostItemUI::OnClickTouchEffectButton() { OpenInView(&SelectCharacterViewUI::OpenListTouchEffect); }

}  // namespace game
