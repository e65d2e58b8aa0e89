/*
 * Runs a repeating test in which a note falls at constant speed and a sound starts a set lead
 * before the note's arrival. Enabling the panel loads the selected device's latency, silences the
 * background music and starts the cycle; disabling it undoes the silence. Times and heights
 * convert through one scale of units per second, so the latency line and the tap line can be
 * compared by eye. Changes stay in the panel until the done button stores them.
 */
#include "core/music/SettingAdjustLatencyAudioController.h"

#include <algorithm>
#include <cmath>

#include "base/audio/AudioManager2.h"
#include "base/config/GameConfig.h"
#include "base/settings/StoredSettings.h"
#include "core/music/MusicNoteUI.h"
#include "core/music/SettingMusicDelayController.h"
#include "engine/math/Mathf.h"
#include "engine/objects/Instantiate.h"
#include "engine/text/Number.h"
#include "engine/time/Time.h"
#include "ui/settings/SettingController.h"

namespace game {

namespace {
// The bound is the same either side of zero, so a latency may be negative.
float ClampLatency(float v) {
  const float max = static_cast<float>(GameConfig::MAX_LATENCY_AUDIO_TIME);
  return std::clamp(v, -max, max);
}
// Half to the even neighbour, as the platform rounds.
float RoundEven(float v) { return std::nearbyint(v); }
}  // namespace

// Leaves the panel in PREPARING, so Update does nothing until OnClickButtonStart.
void SettingAdjustLatencyAudioController::ResetAdjustLatency() {
  state = AdjustLatencyState::PREPARING;
  soundLeadTime = GameConfig::DELAY_TIME_PLAY_MUSIC + GameConfig::DELAY_TIME_CUSTOM_DEFAULT;
  const Vector3 start = defaultNoteTransform ? LocalPositionOf(*defaultNoteTransform) : Vector3();
  if (Transform* n = noteTransform.get()) SetLocalPosition(*n, start);
  // The line for zero latency is at height 0, so the start height gives the fall time: 350 units
  // take 1 second.
  noteArriveTime = start.y / kUnitsPerSecond;
  // The tap line waits far outside the note area until the first tap places it.
  if (Transform* t = lineTouchTransform.get()) SetLocalPosition(*t, Vector3(0, 9999, 0));
  latencyTime = ClampLatency(StoredSettings::GetTimeNoteDelay(StoredSettings::CurrentAudioOutputDeviceSelected));
  ShowLatency();
}

void SettingAdjustLatencyAudioController::ShowLatency() {
  if (Text* t = offsetTimeText.get()) t->text = Number::ToString(latencyTime) + "ms";
  // A positive latency puts the line below zero: 100 ms gives -35 units, where the note is 100 ms
  // after its arrival.
  if (Transform* l = lineTransform.get()) SetLocalPosition(*l, Vector3(0, -latencyTime * kUnitsPerSecond / 1000.0f, 0));
}

void SettingAdjustLatencyAudioController::OnEnable() {
  // Built with the settings, the line is written anew in the language picked since.
  if (Text* t = deviceLatencyText.get()) t->text = SettingMusicDelayController::DeviceLatencyText();
  // The reset must come before the start, as it sets the state back to PREPARING.
  ResetAdjustLatency();
  AudioManager2* audio = AudioManager2::Instance();
  // Noted before the pause, so that OnDisable resumes only music that was playing.
  wasBgmPlaying = audio && audio->IsPlayingBGM();
  if (audio) audio->PauseBGM();
  SetPausedPlayAside(true);
  OnClickButtonStart();
}

void SettingAdjustLatencyAudioController::OnClickButtonStart() {
  if (GameObject* b = startButton.get()) b->SetActive(false);
  state = AdjustLatencyState::PLAYING;
}

void SettingAdjustLatencyAudioController::Update() {
  if (state != AdjustLatencyState::PLAYING) return;
  const float dt = Time::deltaTime();
  cycleTime += dt;
  // A new cycle puts the note back at its start height and lets the sound play once more.
  if (cycleTime >= kCycleSeconds) {
    isSoundPlayed = false;
    cycleTime = 0;
    if (Transform* n = noteTransform.get(); n && defaultNoteTransform)
      SetLocalPosition(*n, LocalPositionOf(*defaultNoteTransform));
  } else if (Transform* n = noteTransform.get()) {
    Vector3 p = LocalPositionOf(*n);
    p.y -= kUnitsPerSecond * dt;
    SetLocalPosition(*n, p);
  }
  // The sound starts once per cycle. With an arrival at 1.2 s and a lead of 0.5 s, it starts just
  // after 0.7 s.
  if (!isSoundPlayed && cycleTime > noteArriveTime - soundLeadTime) {
    isSoundPlayed = true;
    if (AudioSource* s = audioSource.get()) {
      // At the game's volume, as the tap test's song: nothing when it is at nothing.
      s->volume = StoredSettings::StoredVolume();
      s->set_time(0);
      s->PlayOneShot(clip.get());
    }
  }
}

// Reads the note's height at the tap as a time, rounded to whole steps. With a step of 10 ms, a
// height of -33 is -94.3 ms, which rounds to -90 and reads "90ms": a positive reading is a tap
// after the arrival.
void SettingAdjustLatencyAudioController::OnClickButtonTouchNote() {
  if (state != AdjustLatencyState::PLAYING) return;
  const float y = noteTransform ? LocalPositionOf(*noteTransform).y : 0.0f;
  const float step = static_cast<float>(GameConfig::ADJUST_LATENCY_TIME_STEP);
  const float n = RoundEven(y * 1000.0f / kUnitsPerSecond / step);
  const int d = static_cast<int>(step * n);
  // A tap further off than any latency reaches draws its line at that bound,
  // the furthest the latency line can go, inside the note area; its reading
  // still says how far off it was.
  if (Transform* t = lineTouchTransform.get())
    SetLocalPosition(*t, Vector3(0, RoundEven(ClampLatency(static_cast<float>(d)) * kUnitsPerSecond / 1000.0f), 0));
  if (Text* t = offsetTimeTouchText.get()) t->text = std::to_string(-d) + "ms";
}

// A smaller latency moves the line up; nothing is stored yet.
void SettingAdjustLatencyAudioController::DecreaseOffsetTime() {
  latencyTime = ClampLatency(latencyTime - static_cast<float>(GameConfig::ADJUST_LATENCY_TIME_STEP));
  ShowLatency();
}

void SettingAdjustLatencyAudioController::InCreaseOffsetTime() {
  latencyTime = ClampLatency(latencyTime + static_cast<float>(GameConfig::ADJUST_LATENCY_TIME_STEP));
  ShowLatency();
}

// An empty device name stands for the speaker, which has its own default; any other output gets
// the Bluetooth one.
void SettingAdjustLatencyAudioController::OnClickButtonResetOffsetTime() {
  latencyTime = StoredSettings::CurrentAudioOutputDeviceSelected.empty() ? StoredSettings::SpeakerDefaultDelay()
                                                                         : GameConfig::DEFAULT_LATENCY_BLUETOOTH_TIME;
  ShowLatency();
}

// Stored before the panel closes, because closing runs OnDisable, which refreshes the delay text
// of the settings.
void SettingAdjustLatencyAudioController::OnClickButtonDone() {
  StoredSettings::SetTimeNoteDelay(latencyTime, StoredSettings::CurrentAudioOutputDeviceSelected);
  gameObject()->SetActive(false);
}

// Undoes OnEnable however the panel was closed, so the music and the paused play don't depend on
// the done button.
void SettingAdjustLatencyAudioController::OnDisable() {
  if (SettingController* settings = Object::FindObjectOfType<SettingController>()) settings->UpdateDelayTimeText();
  if (wasBgmPlaying)
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlayBGM();
  SetPausedPlayAside(false);
}

}  // namespace game
