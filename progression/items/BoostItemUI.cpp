#include "progression/items/BoostItemUI.h"

#include "core/play/level/LevelController.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "progression/items/BoostItem.h"
#include "ui/selection/SelectCharacterViewUI.h"
#include "ui/selection_screens/FreePlayController.h"

namespace game {

bool BoostItemUI::IsShownInMode(GameMode mode) {
  return mode != GameMode::CharacterTest && mode != GameMode::CharacterTestV2;
}

// One list serves several modes (free play, the hop, the sideways play, the
// voice test): what the bar shows is read from the mode each time it shows.
// The bar itself stays active, so a mode that hides it does not keep it
// hidden from the next one.
void BoostItemUI::OnEnable() {
  const LevelController* level = LevelController::ins;
  const bool shown = !level || IsShownInMode(level->gameMode);
  engine::Transform* bar = transform();
  for (int i = 0; i < bar->childCount(); ++i) {
    engine::GameObject* child = bar->GetChild(i)->gameObject();
    if (auto* boost = child->GetComponent<BoostItem>())
      child->SetActive(shown && BoostItem::IsAvailable(boost->boostType, boost->level ? boost->level : level));
    else if (child->GetComponent<engine::Button>() || child->name == kBackdrop) child->SetActive(shown);
    else if (!shown) child->SetActive(false);  // the speed chooser goes with its button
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
