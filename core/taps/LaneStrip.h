#pragma once
// A lane's dark strip under a tap row's target, laid out for 9:16: from
// below the screen's foot up over the stage's foot. A taller window's fit
// moves the row lower on a taller view; the strip keeps its share of the
// screen only if it grows about the row as the view did.
#include <cmath>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Transform.h"

namespace game {

class LaneStrip : public engine::CopyableComponent<LaneStrip, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "LaneStrip"; }
  // Its middle and length along the row, as laid out: each fit starts from
  // here, so a window turned wide and tall again finds it as a fresh start.
  float restY = 0, restLength = 0;

  // Places a strip at its 9:16 middle and length and keeps them as its rest.
  static void Lay(engine::Transform* strip, float y, float length);
  // Every strip of the row at the view's growth over 9:16 (1 for 9:16 and
  // wider); given the world y of the screen's foot and top, a strip whose far
  // end falls short of the edge beyond it (a row set high) runs on past it.
  static void FitRow(engine::Transform* row, float grow, float footY = NAN, float topY = NAN);
};

}  // namespace game
