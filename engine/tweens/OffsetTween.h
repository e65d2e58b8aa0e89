#pragma once
// Punch and shake: a Vector3 moved through a path of offsets from the value
// it had at start, ending back on that value. The path's keys are spread
// evenly over the duration; the ease reshapes time along the path.
#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/tweens/Tween.h"

namespace engine {

class OffsetTween : public Tween {
  struct Key {};

 public:
  using Getter = std::function<Vector3()>;
  using Setter = std::function<void(Vector3)>;
  // Builds the offsets when the tween starts (shakes draw fresh random ones).
  using PathMaker = std::function<std::vector<Vector3>()>;

  OffsetTween(Key, Getter getter, Setter setter, PathMaker path, float duration);
  static std::shared_ptr<OffsetTween> Create(Getter getter, Setter setter, PathMaker path, float duration);

  // Toward `punch` and back, swinging past the start `vibrato` times in all;
  // elasticity 0..1 is how far each swing goes back past the start.
  static std::vector<Vector3> PunchPath(Vector3 punch, int vibrato, float elasticity);
  // `vibrato` shakes per second of `duration`; each turns roughly back on the
  // last, off by up to `randomness` degrees. fadeOut shrinks them to nothing.
  static std::vector<Vector3> ShakePath(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut);

  const std::vector<Vector3>& path() const { return path_; }

 protected:
  void Startup() override;
  void ApplyCycle(int cycle, double fraction) override;

 private:
  Getter getter_;
  Setter setter_;
  PathMaker maker_;
  Vector3 base_;
  std::vector<Vector3> path_;  // offsets after the start; the last one is zero
};

}  // namespace engine
