#pragma once
// The preview's voice switch: on and off marks over the previewed
// character's stored voice setting.
#include <memory>

#include "content/resources/CharacterResource.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace game {

class CharacterVoiceButton : public engine::CopyableComponent<CharacterVoiceButton, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "CharacterVoiceButton"; }

  engine::Ref<engine::GameObject> gEnable;   // shown while the voice is on
  engine::Ref<engine::GameObject> gDisable;  // shown while it is off

  void Enable(std::shared_ptr<CharacterResource> resource);
  // The switch's click.
  void OnTogged();
  const std::shared_ptr<CharacterResource>& resource() const { return resource_; }

 private:
  void ShowMarks(bool on);
  std::shared_ptr<CharacterResource> resource_;
};

}  // namespace game
