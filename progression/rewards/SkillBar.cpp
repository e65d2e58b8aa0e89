/*
 * Builds the bar's objects in code and wires them to the controller: a row that receives the
 * buttons and, beside it, one hidden button kept as the template. The row starts empty;
 * SkillContainerController::Show later copies the template into it, and SkillItemController drives
 * the icon, cover and labels wired here.
 */
#include "progression/rewards/SkillBar.h"

#include "core/play/scene/PanelLooks.h"
#include "engine/ui/Button.h"

namespace game {
using namespace engine;

namespace {
constexpr float kSkillButton = 120;

SkillItemController* SkillButtonTemplate(Transform* parent) {
  GameObject* button = GameObject::CreateUI("SkillItem", parent);
  PlaceCentred(button, {0, 0}, {kSkillButton, kSkillButton});
  Image* face = button->AddComponent<Image>();
  face->sprite = PanelPictures::Disc(static_cast<int>(kSkillButton));
  face->color = Color(0.11f, 0.06f, 0.22f, 0.9f);
  button->AddComponent<Button>();
  auto* item = button->AddComponent<SkillItemController>();
  item->icon = AddPicture(button->transform(), "icon", nullptr, Color::white());
  PlaceCentred(item->icon->gameObject(), {0, 0}, {kSkillButton - 16, kSkillButton - 16});
  // The cover drains from full to nothing while the skill refills.
  Image* cover = AddPicture(button->transform(), "imgRefill", PanelPictures::Disc(static_cast<int>(kSkillButton)),
                            Color(0, 0, 0, 0.65f));
  PlaceCentred(cover->gameObject(), {0, 0}, {kSkillButton, kSkillButton});
  cover->type = ImageType::Filled;
  cover->fillMethod = FillMethod::Vertical;
  // The cover spans the whole button, so it must let taps through to the face beneath.
  cover->raycastTarget = false;
  cover->set_fillAmount(0);
  item->imgRefill = cover;
  item->countDown =
      AddLabel(button->transform(), "countDown", "", 44, TextAnchor::MiddleCenter, PanelColors::gold, true);
  StretchRect(item->countDown->gameObject());
  item->extraInfo = AddLabel(button->transform(), "extraInfo", "", 28, TextAnchor::LowerRight, Color::white(), true);
  StretchRect(item->extraInfo->gameObject());
  button->SetActive(false);
  return item;
}
}  // namespace

SkillContainerController* BuildSkillBar(Transform* parent, Vector2 position) {
  GameObject* bar = GameObject::CreateUI("SkillBar", parent);
  // 540 units wide: four buttons at a step of 136 span 3 * 136 + 120 = 528 and fit, while five
  // would need 664.
  PlaceCentred(bar, position, {4 * kSkillButton + 60, kSkillButton});
  auto* controller = bar->AddComponent<SkillContainerController>();
  GameObject* row = GameObject::CreateUI("Skills", bar->transform());
  StretchRect(row);
  controller->container = row->transform();
  // Under the bar, not the row: Clear destroys the skill items directly under the container, so a
  // template in the row would go with them.
  controller->itemTemplate = SkillButtonTemplate(bar->transform());
  controller->spacing = kSkillButton + 16;
  return controller;
}

}  // namespace game
