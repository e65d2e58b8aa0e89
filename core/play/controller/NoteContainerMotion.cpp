/*
 * Places the note container from the scroll clock plus a kept shift, then refreshes the live
 * boxes' cached positions, last of all so that they see any recentring.
 */
#include "core/play/controller/NoteContainerMotion.h"

#include <cmath>

#include "core/notes/box/BoxBase.h"
#include "engine/objects/Transform.h"

namespace game {

void NoteContainerMotion::Place() {
  Transform* c = container_.get();
  if (!c) return;
  c->localPosition.y = static_cast<float>(LocalY());
  if (std::fabs(c->localPosition.y) > kRecentreDistance) Recentre();
  RefreshLiveBoxes();
}

void NoteContainerMotion::Moved() {
  // LocalY solved for the shift: falling, with time 10, speed 2 and y at -15, it becomes -15 + 20
  // = 5.
  if (Transform* c = container_.get()) shift_ = c->localPosition.y - (rising ? 1 : -1) * scroll_.time * speed_;
}

void NoteContainerMotion::Nudge(float dy) {
  Transform* c = container_.get();
  if (!c) return;
  c->localPosition.y += dy;
  shift_ += dy;
}

void NoteContainerMotion::RefreshLiveBoxes() {
  boxes_.ForEachLiveBox([](BoxBase* b) { b->RefreshPosition(); });
}

// At y = -40 the shift grows by 40, the container returns to 0 and each live note moves by -40
// instead. Place has already checked the container, which is used unchecked here.
void NoteContainerMotion::Recentre() {
  Transform* c = container_.get();
  const double shift = c->localPosition.y;
  shift_ -= shift;
  c->localPosition.y = static_cast<float>(LocalY());
  boxes_.ForEachLiveBox([&](BoxBase* b) {
    Transform* t = b->transform();
    t->localPosition.y = static_cast<float>(t->localPosition.y + shift);
  });
}

}  // namespace game
