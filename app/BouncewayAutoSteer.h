#pragma once
// Auto play of the lane-hop mode: nobody drags the ball, so a finger is put
// down once the ball runs and slid each frame to where the ball lands on the
// platform it is jumping to. Follows whichever play is current, across scene
// loads; does nothing in other modes.
#include "engine/objects/Behaviour.h"

namespace app {

class BouncewayAutoSteer : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "BouncewayAutoSteer"; }
  static constexpr int kFinger = 0;
  void Update() override;

 private:
  bool held_ = false;
};

}  // namespace app
