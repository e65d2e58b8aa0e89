/*
 * Turns one flag into a pair of animations: Init sets it without motion, Toggle flips it, and both
 * end in ApplyState, which shows one object and hides the other.
 */
#include "ui/toolkit/CheckBoxAnimation.h"

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace game {
using namespace engine;

void CheckBoxAnimation::Init(bool state) {
  isEnable = state;
  ApplyState(false);
}

void CheckBoxAnimation::Toggle() {
  isEnable = !isEnable;
  ApplyState(Time::timeScale() > 0);
}

void CheckBoxAnimation::ApplyState(bool animate) {
  ImageAnimate* shown = isEnable ? enable.get() : disable.get();
  ImageAnimate* hidden = isEnable ? disable.get() : enable.get();
  // A box set before its animations started still shows the right frames.
  for (ImageAnimate* a : {shown, hidden})
    if (a && a->activeSprites.empty()) a->activeSprites = a->spriteList;
  if (shown) {
    if (animate) shown->Play();
    else shown->UpdateSprite(static_cast<int>(shown->spriteList.size()) - 1);
    shown->gameObject()->SetActive(true);
  }
  if (hidden) {
    hidden->gameObject()->SetActive(false);
    // Rewound while hidden, so its next showing does not open on the last frame it reached.
    hidden->UpdateSprite(0);
  }
}

}  // namespace game
