#pragma once
// A timeline of tweens and calls played as one tween. Tweens added here stop
// running on their own; the sequence's id, kill and complete cover them.
// Calls run when playback passes their time going forward.
#include <vector>

#include "engine/objects/RecycledBlocks.h"
#include "engine/tweens/Tween.h"

namespace engine {

class Sequence : public Tween {
  struct Key {};

 public:
  explicit Sequence(Key) : Tween(0) {}
  static SequencePtr Create();

  // At the current end of the timeline.
  SequencePtr Append(TweenPtr tween);
  // Alongside the tween last appended, inserted or joined (same start time).
  SequencePtr Join(TweenPtr tween);
  SequencePtr Insert(float time, TweenPtr tween);
  // Before everything already in, which moves back by the tween's length.
  SequencePtr Prepend(TweenPtr tween);
  SequencePtr AppendInterval(float seconds);
  SequencePtr PrependInterval(float seconds);
  SequencePtr AppendCallback(Callback cb);
  SequencePtr InsertCallback(float time, Callback cb);

 protected:
  void ApplyCycle(int cycle, double fraction) override;
  void BeginCycle(int cycle) override;
  void Killed() override;
  void Release() override;
  void Unstart() override;

 private:
  struct Item {
    double start = 0;
    double span = 0;
    TweenPtr tween;
    Callback call;
  };
  struct MoveScope;
  bool CanAdd(const TweenPtr& tween) const;
  void ReleaseItems();
  void Place(double start, TweenPtr tween, Callback call);
  void Shift(double by);
  void MoveTo(double time);
  SequencePtr Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

  std::vector<Item, detail::RecycledAllocator<Item>> items_;  // by start time, insertion order among equals
  double lastStart_ = 0;
  double time_ = -1;  // timeline position; -1 before anything ran
  int moving_ = 0;
  bool releaseAfterMove_ = false;
};

}  // namespace engine
