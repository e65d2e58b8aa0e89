#pragma once
// One skill button: a tap triggers an active skill when the button is
// usable; a countdown shows the effect's seconds left and a cover over the
// icon drains while the skill refills, both on game time.
#include <functional>
#include <memory>
#include <string>

#include "content/resources/CharacterSkill.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class SkillItemController : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "SkillItemController"; }

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> imgRefill;  // fill 0: uncovered, 1: the whole icon
  engine::Ref<engine::Text> countDown;
  engine::Ref<engine::Text> extraInfo;
  std::shared_ptr<ISkill> skill;
  std::function<void(ISkill&)> onSkillClicked;
  bool isInteractable = false;
  float elapsedTime = 0;
  bool isInUse = false;

  void Show(std::shared_ptr<ISkill> shown, bool interactable, std::function<void(ISkill&)> onClicked);
  void OnClick();
  void Start() override;
  void Update() override;

 private:
  void ShowCountDown(bool shown);
  void SetRefill(float fill);
};

}  // namespace game
