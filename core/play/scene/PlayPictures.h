#pragma once
// The play scene's own pictures, drawn in code: lane arrows for the notes and
// the tap targets, hold bodies and caps, a hit ring and a plain white square
// for bars and strips. Each is made once per run and shared.
#include <memory>

#include "engine/image/Sprite.h"

namespace game {

class PlayPictures {
 public:
  // Lanes 0-3 point left, down, up, right; a note is 0.8 world units across.
  static std::shared_ptr<engine::Sprite> NoteHead(int lane);
  // Frames of a lane's note head whose rim swells and settles again.
  static constexpr int kPulseFrames = 4;
  static std::shared_ptr<engine::Sprite> NoteHeadPulse(int lane, int frame);
  static std::shared_ptr<engine::Sprite> TapTarget(int lane);
  // The shipped note skin's lane target: the lane's colour, a white rim.
  static std::shared_ptr<engine::Sprite> GlowTarget(int lane);
  // One unit tall from its bottom edge, so a scale of the hold's length stretches it.
  static std::shared_ptr<engine::Sprite> HoldBody(int lane);
  static std::shared_ptr<engine::Sprite> HoldEnd(int lane);
  // Frames of a hold body with a light band climbing it.
  static std::shared_ptr<engine::Sprite> HoldBodyPulse(int lane, int frame);
  static std::shared_ptr<engine::Sprite> HitRing();
  // 1 x 1 world unit (8 x 8 pixels), white.
  static std::shared_ptr<engine::Sprite> White();
  static engine::Color LaneColor(int lane);
};

}  // namespace game
