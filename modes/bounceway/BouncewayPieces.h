#pragma once
// A platform of the lane-hop track, or the floor plate under one: the note it
// stands for, its time and lane, the note's picture, and on a plate the blink
// after a miss.
#include <memory>
#include <string>
#include <vector>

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
  static constexpr float kBlinkStep = 0.1f;
  static constexpr int kBlinkLoops = 3;

  Ref<Animator> anim;
  // One picture per note kind 0 to 3, for the one-argument SetSprite.
  std::vector<std::shared_ptr<Sprite>> noteSprites;
  // The note's picture on the platform.
  Ref<SpriteRenderer> sprite;
  float timePlay = 0;
  int currentLane = 2;
  int star = 0;
  int noteID = -1;
  const BouncewayNoteData* noteData = nullptr;
  // A plate's own renderer, the one that blinks; platforms have none.
  Ref<SpriteRenderer> meshRenderer;
  // Half the box the ball lands on, in world units.
  Vector3 halfSize{0.9f, 0.15f, 0.9f};

  void SetSprite(int kind, std::shared_ptr<Sprite> picture);
  void SetSprite(int kind);
  // The picture takes the colour's red, green and blue; its alpha stays.
  void SetSpriteColor(Color color);
  // A landing: "Hit", and "Perfect" too for a close one.
  void Hit(bool perfect);
  // A plate blinks three times (0.1 s up, 0.1 s down); a second miss restarts it.
  void PlayFailEff();
  // A plate stops blinking and goes clear at once.
  void Reset();
};

}  // namespace game
