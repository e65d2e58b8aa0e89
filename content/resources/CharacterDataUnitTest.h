#pragma once
// A developer's check that character objects carry what every stage
// character needs (the stage character component, its idle clip, both
// icons and its animator). It only writes its findings to the log.
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace game {

class CharacterDataUnitTest : public engine::CopyableComponent<CharacterDataUnitTest, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "CharacterDataUnitTest"; }

  std::vector<engine::Ref<engine::GameObject>> listCharacters;

  // Objects named with "default-" are placeholders and are left alone.
  static void CheckCharacter(const engine::GameObject* object);
  void Start() override;
};

}  // namespace game
