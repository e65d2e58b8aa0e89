#pragma once
// The word on a role sign: the signs are badges of the role's colour, and
// the word on the one an image shows is a label in the player's language,
// set over it whenever the image's badge changes (the role switch, a list
// row's mark). A word too long for the badge is set smaller.
#include <memory>
#include <string>
#include <vector>

#include "engine/image/Sprite.h"
#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class RoleSignCaption : public engine::CopyableComponent<RoleSignCaption, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "RoleSignCaption"; }

  struct Badge {
    std::shared_ptr<engine::Sprite> sprite;
    std::string word;  // English; shown translated
    engine::Color ink;
  };

  engine::Ref<engine::Image> sign;
  engine::Ref<engine::Text> caption;
  std::vector<Badge> badges;
  // The caption's designed type and the least it is set at.
  int largest = 28;
  int smallest = 16;

  void Start() override { Refresh(); }
  void LateUpdate() override { Refresh(); }
  // Writes the word of the badge shown (none: no word), fitted to the badge.
  void Refresh();

 private:
  const engine::Sprite* shown_ = nullptr;
  bool written_ = false;
  std::string fitted_;
};

}  // namespace game
