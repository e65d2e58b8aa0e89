#pragma once
// Punch and shake: a Vector3 moved through a path of offsets from the value
// it had at start, ending back on that value. The path's keys are spread
// evenly over the duration; the ease reshapes time along the path.
#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/objects/RecycledBlocks.h"
#include "engine/tweens/Tween.h"

namespace engine {

class OffsetTween : public Tween {
  struct Key {};

 public:
  using Getter = std::function<Vector3()>;
  using Setter = std::function<void(Vector3)>;
  // Kept in recycled blocks, so a stream of shakes leaves the heap alone.
  using Path = std::vector<Vector3, detail::RecycledAllocator<Vector3>>;
  // The offsets to build when the tween starts (shakes draw fresh random ones).
  struct PathSpec {
    enum class Kind { Punch, Shake };
    Kind kind = Kind::Shake;
    Vector3 amount;  // the punch, or the shake's strength
    float duration = 0;
    int vibrato = 10;
    float shape = 0;  // a punch's elasticity, a shake's randomness
    bool fadeOut = true;
  };

  OffsetTween(Key, Getter getter, Setter setter, PathSpec path, float duration);
  static std::shared_ptr<OffsetTween> Create(Getter getter, Setter setter, PathSpec path, float duration);

  // Toward `punch` and back, swinging past the start `vibrato` times in all;
  // elasticity 0..1 is how far each swing goes back past the start.
  static std::vector<Vector3> PunchPath(Vector3 punch, int vibrato, float elasticity);
  // `vibrato` shakes per second of `duration`; each turns roughly back on the
  // last, off by up to `randomness` degrees. fadeOut shrinks them to nothing.
  static std::vector<Vector3> ShakePath(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut);

  const Path& path() const { return path_; }

 protected:
  void Startup() override;
  void ApplyCycle(int cycle, double fraction) override;

 private:
  template <class Keys>
  static void PunchInto(Keys& keys, Vector3 punch, int vibrato, float elasticity);
  template <class Keys>
  static void ShakeInto(Keys& keys, Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut);

  Getter getter_;
  Setter setter_;
  PathSpec spec_;
  Vector3 base_;
  Path path_;  // offsets after the start; the last one is zero
};

}  // namespace engine
