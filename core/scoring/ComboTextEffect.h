#pragma once
// The number of notes the player hit in a turn, drawn with digit sprites
// aligned on the last slot: pops up, stays a moment and hides.
#include <memory>
#include <string>
#include <vector>

#include "engine/image/Sprite.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
using namespace engine;

class ComboTextEffect : public Behaviour {
 public:
  std::string TypeName() const override { return "ComboTextEffect"; }

  Ref<Transform> container;
  std::vector<Ref<SpriteRenderer>> numSprites;
  std::vector<std::shared_ptr<Sprite>> numSpritesSource;  // indexed by digit

  void RemapRefs(const RefRemap& remap) override;

  void ShowComboText(int count);
  void HideComboText();
};

}  // namespace game
