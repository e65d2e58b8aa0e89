#include "core/music/MusicNoteUI.h"

#include <cmath>

#include "core/music/MusicPlayer.h"
#include "core/music/SettingMusicDelayController.h"

namespace game {

void MusicNoteUI::SetInfo(SettingMusicDelayController* o, int i, float start, float x, float y, float z) {
  owner = o;
  id = i;
  startTime = start;
  isTouched = false;
  SetLocalPosition(*transform(), Vector3(x, y, z));
  if (Text* t = offsetTimeText.get()) t->text.clear();
}

bool MusicNoteUI::IsMoving() const {
  if (isTouched || owner == nullptr) return false;
  return owner->MusicTime() >= startTime + owner->offsetTime / 1000.0f - owner->timeMoving;
}

void MusicNoteUI::OnTouchedNote() {
  isTouched = true;
  if (Text* t = offsetTimeText.get()) {
    const float late = (owner ? owner->MusicTime() : startTime) - startTime;
    t->text = std::to_string(static_cast<long long>(std::floor(late * 1000.0f))) + "ms";
  }
}

void MusicNoteUI::Update() {
  // Placed from the music clock, not stepped per frame: the marker meets the
  // line exactly at its time however uneven the frames.
  if (!IsMoving()) return;
  Vector3 p = LocalPositionOf(*transform());
  p.y = owner->timeLineSpeed * (startTime + owner->offsetTime / 1000.0f - owner->MusicTime());
  SetLocalPosition(*transform(), p);
}

}  // namespace game
