#pragma once
// A platform of the lane-hop track, or the floor strip under one: the note
// it stands for, its time and lane, its arrow icon and the box the ball
// lands on.
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "modes/bounceway/BouncewayLevelData.h"

namespace game {
using namespace engine;

class Platform : public CopyableComponent<Platform, Behaviour> {
 public:
  std::string TypeName() const override { return "Platform"; }
  float timePlay = 0;
  int currentLane = 2;
  int noteID = -1;
  const BouncewayNoteData* noteData = nullptr;
  // The arrow icon of its note; none until a note gives it one.
  Ref<SpriteRenderer> icon;
  // Half the box the ball lands on, in world units.
  Vector3 halfSize{0.9f, 0.15f, 0.9f};
  // Shown for a while after a miss over it (the strip's blink).
  Ref<GameObject> failEffect;

  void Reset();
  void SetSprite(int id, std::shared_ptr<Sprite> sprite);
  void SetSpriteColor(Color color);
  // A landing: "Hit", and "Perfect" too for a close one.
  void Hit(bool perfect);
  void PlayFailEff();
};

}  // namespace game
