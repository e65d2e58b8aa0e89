/*
 * Rebuilds the row from a list of skills: Show empties the container, copies the template for each
 * skill present, places the copy and hands it the skill and the tap callback. The container's
 * children are the only record of the buttons, so Items reads them back from there and Clear
 * destroys what Items finds.
 */
#include "progression/rewards/SkillContainerController.h"

#include "engine/objects/GameObject.h"

namespace game {
using namespace engine;

void SkillContainerController::Show(const CharacterSkills& skills, bool interactable,
                                    std::function<void(ISkill&)> onSkillClicked) {
  Clear();
  Transform* parent = container.get();
  SkillItemController* source = itemTemplate.get();
  if (!parent || !source) return;
  // Empty entries take no place, so the centring needs the count of real skills before the first
  // button is placed.
  int shown = 0;
  for (const auto& skill : skills) shown += skill ? 1 : 0;
  int index = 0;
  for (const auto& skill : skills) {
    if (!skill) continue;
    GameObject* copy = Object::Instantiate(source->gameObject(), parent, false);
    copy->transform()->localScale = Vector3(1, 1, 1);
    // Named by the skill's kind, so a player's script can point at one.
    if (auto* kind = dynamic_cast<Object*>(skill.get())) copy->name = "SkillItem:" + kind->TypeName();
    // With a spacing of 136, three buttons land at -136, 0 and 136, two at -68 and 68.
    if (auto* rect = dynamic_cast<RectTransform*>(copy->transform()); rect && spacing > 0)
      rect->anchoredPosition = Vector2((static_cast<float>(index) - static_cast<float>(shown - 1) / 2) * spacing, 0);
    ++index;
    copy->SetActive(true);
    if (auto* item = copy->GetComponent<SkillItemController>()) item->Show(skill, interactable, onSkillClicked);
  }
}

void SkillContainerController::Clear() {
  Transform* parent = container.get();
  if (!parent) return;
  // Gone at once: a Show that follows counts only its own buttons.
  for (SkillItemController* item : Items()) Object::DestroyImmediate(item->gameObject());
}

// The buttons stay in place; Show does not make the bar active again, so the caller must.
void SkillContainerController::Hide() { gameObject()->SetActive(false); }

std::vector<SkillItemController*> SkillContainerController::Items() const {
  std::vector<SkillItemController*> items;
  Transform* parent = container.get();
  if (!parent) return items;
  for (int i = 0; i < parent->childCount(); ++i)
    if (auto* item = parent->GetChild(i)->gameObject()->GetComponent<SkillItemController>()) items.push_back(item);
  return items;
}

}  // namespace game
