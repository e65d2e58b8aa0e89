#pragma once
// How a screen object comes into view. It keeps the place the object rests
// at (`DefaultPosition`: the anchored position of a layout object, else the
// local position); Play brings the object back there. Whether it is shown
// stays with the caller.
#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"

namespace game {
using namespace engine;

class ShowAnimation : public CopyableComponent<ShowAnimation, Behaviour> {
 public:
  std::string TypeName() const override { return "ShowAnimation"; }

  Vector3 DefaultPosition;
  int showAnimType = 0;  // the look of the entrance; all kinds end at DefaultPosition
  int playCount = 0;

  void Play();
};

}  // namespace game
