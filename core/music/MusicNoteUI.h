#pragma once
// A note marker of the note-delay screen: it waits at its start height and
// falls onto the time line so that it reaches it at its chart time plus the
// screen's delay; a matched tap stops it and shows how late it came.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Text.h"

namespace game {
using namespace engine;

class SettingMusicDelayController;

// A panel object's local position; a UI object is placed by its anchored
// position, so both are kept alike.
inline Vector3 LocalPositionOf(const Transform& t) {
  if (auto* r = dynamic_cast<const RectTransform*>(&t))
    return Vector3(r->anchoredPosition.x, r->anchoredPosition.y, t.localPosition.z);
  return t.localPosition;
}
inline void SetLocalPosition(Transform& t, Vector3 p) {
  t.localPosition = p;
  if (auto* r = dynamic_cast<RectTransform*>(&t)) r->anchoredPosition = Vector2(p.x, p.y);
}

class MusicNoteUI : public CopyableComponent<MusicNoteUI, Behaviour> {
 public:
  std::string TypeName() const override { return "MusicNoteUI"; }

  int id = 0;
  float startTime = 0;  // chart time, seconds of music
  bool isTouched = false;
  Ref<Text> offsetTimeText;
  // The screen that made the marker; it outlives its markers.
  SettingMusicDelayController* delayController = nullptr;

  // Places the marker and clears its reading.
  void SetInfo(SettingMusicDelayController* controller, int id, float startTime, float x, float y, float z);
  // Falling: not touched and the music is within the fall time of its arrival.
  bool IsMoving() const;
  // Stops where it is and shows the tap's offset in whole milliseconds.
  void OnTouchedNote();
  void Update() override;
};

}  // namespace game
