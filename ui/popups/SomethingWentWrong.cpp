#include "ui/popups/SomethingWentWrong.h"

#include "core/play/scene/PanelLooks.h"
#include "core/play/scene/PanelPictures.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "misc/ads/BannerArea.h"
#include "ui/toolkit/BackKey.h"

namespace game {

void SomethingWentWrong::ShowWarning(const std::string& message) {
  if (Text* t = txtContent.get()) t->text = message;
  gameObject()->SetActive(true);
  // Over what opened since it was built (a board brought to the front), or the player never reads it.
  BannerArea::RaiseOverSiblings(transform());
}

void SomethingWentWrong::Hide() { gameObject()->SetActive(false); }

SomethingWentWrong* SomethingWentWrong::BuildPanel(Transform* area, const std::string& name) {
  GameObject* panel = GameObject::CreateUI(name, area);
  StretchRect(panel);
  Image* dim = AddPicture(panel->transform(), "Dim", nullptr, Color(0, 0, 0, 0.6f));
  StretchRect(dim->gameObject());
  dim->raycastTarget = true;
  Image* card =
      AddPicture(panel->transform(), "Card",
                 PanelPictures::Card(620, 320, 28, PanelColors::cardFill, PanelColors::cardRim), Color::white());
  PlaceCentred(card->gameObject(), {0, 0}, {620, 320});
  auto* warning = panel->AddComponent<SomethingWentWrong>();
  warning->txtContent =
      AddLabel(card->transform(), "Content", "", 28, TextAnchor::MiddleCenter, PanelColors::lavender, true);
  StretchRect(warning->txtContent->gameObject(), {-40, -40});
  panel->AddComponent<Button>()->onClick.AddPersistentListener(warning, &SomethingWentWrong::Hide, "Hide");
  // A notice goes as a tap anywhere sends it: the back key too.
  BackKey::Mark(panel);
  panel->SetActive(false);
  return warning;
}

}  // namespace game
