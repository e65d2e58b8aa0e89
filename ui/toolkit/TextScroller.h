#pragma once
// Runs one line of text across the screen like a marquee, pass after pass,
// for names too wide for their box: 200 x speed units a second, left to
// right (from its own width off the left edge to the screen's right edge)
// or right to left.
#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Text.h"

namespace game {

class TextScroller : public engine::CopyableComponent<TextScroller, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "TextScroller"; }

  engine::Ref<engine::Text> uiText;
  float speed = 1;
  bool moveRight = true;
  int numberTextDupplicate = 1;
  float offsetX = 0;
  bool auToStart = true;
  float offsetOverflow = 0;
  engine::Vector3 startPosition;
  bool isInitialised = false;

  void Awake() override { Init(); }
  void Start() override;
  void Init();
  void MoveText();
  void OnTextChange();
  bool IsOverflow() const;
  void Stop();

  // One pass's ends and length for a text this wide on a screen this wide.
  struct Pass {
    float from, to, seconds;
  };
  Pass PassFor(float textWidth, float screenWidth) const;
  const engine::TweenPtr& runningPass() const { return pass_; }

 private:
  void StartPass();
  void KillPass();
  engine::TweenPtr pass_;
};

}  // namespace game
