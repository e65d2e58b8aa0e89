#pragma once
// The avatar picker: a drop-down of the song data's character icons with the
// stored avatar preselected; choosing one stores its name as the player's
// avatar and asks for a full-screen advertisement.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/image/Sprite.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"

namespace game {

class LevelController;

class NormalPlayerUI : public engine::CopyableComponent<NormalPlayerUI, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "NormalPlayerUI"; }

  engine::Ref<engine::Dropdown> dropdownAvatar;
  engine::Ref<engine::Image> imgAvatar;
  // The level whose song data the icons come from, handed in by the screen's wiring.
  engine::Ref<LevelController> level;
  using Icons = std::optional<std::vector<std::shared_ptr<engine::Sprite>>>;
  // Taken from the song data by the first panel that starts, then shared for the run (GameRun).
  static Icons& AvatarIcons();

  void Start() override;
  void UpdateAvatar(int index);
};

}  // namespace game
