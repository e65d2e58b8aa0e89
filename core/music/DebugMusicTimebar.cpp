/*
 * Lets a tester drag the song slider and seek on release. Dragging only refreshes the two time
 * texts; OnPointerUp seeks, and only if the value differs from lastSliderValue, which Start first
 * sets. The slider value is a fraction of the song's duration. A separate small component keeps
 * its target's active state equal to the debug mode flag.
 */
#include "core/music/DebugMusicTimebar.h"

#include <cmath>
#include <cstdio>

#include "base/store/PlayerDataStore.h"
#include "core/notes/INoteHost.h"
#include "engine/log/Debug.h"

namespace game {

namespace {
std::string General(float v) {
  char shown[32];  // as a stream writes a float
  std::snprintf(shown, sizeof shown, "%g", static_cast<double>(v));
  return shown;
}
}  // namespace

std::string DebugMusicTimebar::TenthsText(float seconds) {
  return General(static_cast<float>(std::trunc(seconds * 10.0f)) / 10.0f);
}

void DebugMusicTimebar::Start() {
  Slider* slider = sliderTime.get();
  if (!slider) return;
  if (!subscribed_) {
    // The listener holds a Ref, so a slider that outlives this bar calls nothing.
    Ref<DebugMusicTimebar> self(this);
    slider->onValueChanged.AddListener(this, [self](float v) {
      if (self) self->OnSliderValueChanged(v);
    });
    subscribed_ = true;
  }
  lastSliderValue = slider->value();
}

void DebugMusicTimebar::ShowTimeAt(float value) {
  INoteHost* play = Play();
  if (!play) return;
  const float duration = SongDuration(*play);
  const float at = duration * value;
  if (Text* t = txtTime.get()) t->text = TenthsText(at);
  // Rounded up: at 0.125 of 100 seconds, 87.5 remain and 88 is shown.
  if (Text* t = txtTimeLeft.get()) t->text = FormatSeconds(static_cast<long long>(std::ceil(duration - at)));
}

void DebugMusicTimebar::OnSliderValueChanged(float) {
  if (Slider* slider = sliderTime.get()) ShowTimeAt(slider->value());
}

void DebugMusicTimebar::OnPointerUp(PointerEventData&) {
  Slider* slider = sliderTime.get();
  if (!slider || slider->value() == lastSliderValue) return;
  Debug::Log("sliderTime value changed from " + General(lastSliderValue) + " to " + General(slider->value()));
  lastSliderValue = slider->value();
  ShowTimeAt(lastSliderValue);
  INoteHost* play = Play();
  if (!play) return;
  // The song's start time is added only here: 0.25 of 100 seconds with a start time of 2 seeks to
  // 27.
  play->DebugSeekToTime(SongDuration(*play) * lastSliderValue + SongStartTime());
}

void DebugModeShown::Update() {
  GameObject* go = target.get();
  if (go && go->activeSelf() != PlayerDataStore::ThisRun().debugMode)
    go->SetActive(PlayerDataStore::ThisRun().debugMode);
}

}  // namespace game
