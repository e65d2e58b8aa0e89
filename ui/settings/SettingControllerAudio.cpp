// The settings screen's rows for the output device, the game volume and the
// note delay of the selected device.
#include <algorithm>

#include "base/config/GameConfig.h"
#include "core/stage/AudioDeviceUtils.h"
#include "engine/text/Number.h"
#include "platform/PlatformServices.h"
#include "ui/settings/SettingController.h"

namespace game {

// Runs from both OnEnable and Start, so a device picked by hand holds only until the next run. The
// two delays are noted before the player can step them, because ReportLatencyChange compares
// against these values when the screen closes.
void SettingController::InitAudioRows() {
  // With ADJUST_LATENCY_ENABLE below 1 the connection is not even asked for, and the empty name,
  // which stands for the speaker, is selected.
  const bool bluetooth = GameConfig::ADJUST_LATENCY_ENABLE >= 1 && AudioDeviceUtils::IsBluetoothOutputConnected();
  CurrentAudioOutputDeviceSelected = bluetooth ? kBluetoothDevice : std::string();
  deviceDelayOnEnable = GetTimeNoteDelay("");
  bluetoothDelayOnEnable = GetTimeNoteDelay(kBluetoothDevice);
  UpdateAudioOutputDeviceSelected();
  UpdateDelayTimeText();
  OnUpdateVolumeUI(VolumeLevel());
}

void SettingController::UpdateAudioOutputDeviceSelected() {
  const Color green(0, 1, 0, 1), white(1, 1, 1, 1);
  const bool speaker = CurrentAudioOutputDeviceSelected.empty();
  if (Image* b = buttonInternalSpeaker.get()) b->color = speaker ? green : white;
  if (Image* b = buttonHeadphones.get())
    b->color = CurrentAudioOutputDeviceSelected == kBluetoothDevice ? green : white;
}

// Reads the stored delay of the selected device, so it has to run after a store and after a change
// of device.
void SettingController::UpdateDelayTimeText() {
  if (Text* t = txtDelayTime.get())
    t->text = Number::ToString(GetTimeNoteDelay(CurrentAudioOutputDeviceSelected)) + "ms";
}

void SettingController::OnSelectInternalDeviceSpeakerSetting() {
  CurrentAudioOutputDeviceSelected.clear();
  UpdateAudioOutputDeviceSelected();
  UpdateDelayTimeText();
}

void SettingController::OnSelectBluetoothDeviceSpeakerSetting() {
  CurrentAudioOutputDeviceSelected = kBluetoothDevice;
  UpdateAudioOutputDeviceSelected();
  UpdateDelayTimeText();
}

// Example with a limit of 300 and a step of 20: 290 goes to 300, not 310, and a step back from
// there gives 280. The limit must not be negative, since std::clamp needs its low bound at or
// below its high one.
void SettingController::StepDelay(float step) {
  const float max = static_cast<float>(GameConfig::MAX_LATENCY_AUDIO_TIME);
  const float d = std::clamp(GetTimeNoteDelay(CurrentAudioOutputDeviceSelected) + step, -max, max);
  SetTimeNoteDelay(d, CurrentAudioOutputDeviceSelected);
  UpdateDelayTimeText();
}

void SettingController::OnAddDelayTime() { StepDelay(static_cast<float>(GameConfig::ADJUST_LATENCY_TIME_STEP)); }
void SettingController::OnMinusDelayTime() { StepDelay(-static_cast<float>(GameConfig::ADJUST_LATENCY_TIME_STEP)); }

// Level 7 stepped up stores 8, lights eight icons and sets CurrentVolume to 0.8; at 10 or 0 a
// further step outwards changes nothing. CurrentVolume is set before ApplyVolume, which pushes it
// on.
void SettingController::StepVolume(int step) {
  SetVolumeLevel(std::clamp(VolumeLevel() + step, 0, 10));
  const int level = VolumeLevel();
  OnUpdateVolumeUI(level);
  CurrentVolume = static_cast<float>(level) / 10.0f;
  ApplyVolume();
}

void SettingController::OnIncreaseVolume() { StepVolume(1); }
void SettingController::OnDecreaseVolume() { StepVolume(-1); }

// Level 3 shows icons 0, 1 and 2 and hides the rest; level 0 hides them all.
void SettingController::OnUpdateVolumeUI(int level) {
  for (size_t i = 0; i < volumeIcons.size(); ++i)
    if (GameObject* icon = volumeIcons[i].get()) icon->SetActive(static_cast<int>(i) < level);
}

// Compares with the delays noted by InitAudioRows, so closing the screen with both unchanged sends
// no event.
void SettingController::ReportLatencyChange() {
  const std::string model = platform::PlatformServices::device().deviceModel();
  const float speaker = GetTimeNoteDelay("");
  const float bluetooth = GetTimeNoteDelay(kBluetoothDevice);
  auto& analytics = platform::PlatformServices::analytics();
  if (deviceDelayOnEnable != speaker) analytics.NewDesignEvent("AdjustLatency:" + model + ":device", speaker);
  else if (bluetoothDelayOnEnable != bluetooth)
    analytics.NewDesignEvent("AdjustLatency:" + model + ":bluetooth", bluetooth);
}

}  // namespace game
