#include "core/music/MusicNoteUI.h"

#include <cmath>

#include "core/music/MusicPlayer.h"
#include "core/music/SettingMusicDelayController.h"

namespace game {

void MusicNoteUI::SetInfo(SettingMusicDelayController* o, int i, float start, float x, float y, float z) {
  delayController = o;
  id = i;
  startTime = start;
  isTouched = false;
  SetLocalPosition(*transform(), Vector3(x, y, z));
  if (Text* t = offsetTimeText.get()) t->text.clear();
}

bool MusicNoteUI::IsMoving() const {
  if (isTouched || delayController == nullptr) return false;
  return delayController->MusicTime() >=
         startTime + delayController->offsetTime / 1000.0f - delayController->timeMoving;
}

void MusicNoteUI::OnTouchedNote() {
  isTouched = true;
  if (Text* t = offsetTimeText.get()) {
    const double late = static_cast<double>(delayController ? delayController->MusicTime() : startTime) - startTime;
    // Rounded down to whole milliseconds; float noise under a microsecond
    // (23 ms early read as 23.000002) does not cost a whole one.
    const double ms = std::round(late * 1e6) / 1e3;
    t->text = std::to_string(static_cast<long long>(std::floor(ms))) + "ms";
  }
}

void MusicNoteUI::Update() {
  // Placed from the music clock, not stepped per frame: the marker meets the
  // line exactly at its time however uneven the frames.
  if (!IsMoving()) return;
  Vector3 p = LocalPositionOf(*transform());
  p.y = delayController->timeLineSpeed *
        (startTime + delayController->offsetTime / 1000.0f - delayController->MusicTime());
  SetLocalPosition(*transform(), p);
}

}  // namespace game
