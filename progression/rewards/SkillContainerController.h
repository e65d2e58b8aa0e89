#pragma once
// The skill bar: one button per skill, in the order given, made from the
// scene's button template under the container. The play shows its
// character's active skills as usable buttons; the character screen shows
// every skill of the previewed character, answering a tap with its popup.
#include <functional>
#include <memory>
#include <string>

#include "core/play/controller/LevelLoadServices.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "progression/rewards/SkillItemController.h"

namespace game {

class SkillContainerController : public engine::Behaviour, public ISkillContainer {
 public:
  std::string TypeName() const override { return "SkillContainerController"; }

  engine::Ref<engine::Transform> container;
  engine::Ref<SkillItemController> itemTemplate;
  // Canvas units between the buttons' centres, the row centred; 0 keeps
  // the template's place.
  float spacing = 0;

  void Show(const CharacterSkills& skills, bool interactable, std::function<void(ISkill&)> onSkillClicked) override;
  void Clear() override;
  void Hide();
  // The buttons shown now, in order.
  std::vector<SkillItemController*> Items() const;
};

}  // namespace game
