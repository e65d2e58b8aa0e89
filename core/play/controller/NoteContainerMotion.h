#pragma once
// Where the note container stands. It is placed from the scroll clock and
// the speed each frame, never moved by the frame time, so no error builds
// up; moves the clock does not make (a rollback, a skip, a nudge) are kept
// as a shift. Far from the origin the container and its notes move back
// together, so positions stay exact in float however long the song.
#include "core/play/controller/NoteBoxPools.h"
#include "core/timing/SongClock.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

namespace engine {
class Transform;
}

namespace game {

class NoteContainerMotion {
 public:
  // Beyond this the container and its notes are moved back near the origin.
  static constexpr float kRecentreDistance = 32;

  // Rising notes: the container climbs as the scroll clock runs.
  bool rising = false;

  NoteContainerMotion(Ref<engine::Transform>& container, NoteBoxPools& boxes, const ScrollClock& scroll,
                      const float& speed)
      : container_(container), boxes_(boxes), scroll_(scroll), speed_(speed) {}

  // The container's local y for the scroll clock and speed of now.
  double LocalY() const { return shift_ + (rising ? 1 : -1) * scroll_.time * speed_; }
  // The container stands this far above where the scroll clock alone puts
  // it; note heights are given relative to it.
  double Shift() const { return shift_; }
  // The frame's place, recentred when far, and the live notes' cached
  // positions with it.
  void Place();
  // The container was moved by other than the scroll clock: note where it stands.
  void Moved();
  // Moves the container by dy and keeps the move.
  void Nudge(float dy);
  // Hit tests read the cached positions: keep them in step with the container.
  void RefreshLiveBoxes();

 private:
  void Recentre();

  Ref<engine::Transform>& container_;
  NoteBoxPools& boxes_;
  const ScrollClock& scroll_;
  const float& speed_;
  double shift_ = 0;
};

}  // namespace game
