#pragma once
// The player's settings: the stored values the play reads (note delay per
// output device, volume, tap-area height, lane-hop sensitivity) as static
// properties with their keys and defaults, and the settings screen's rows
// that change the tap-area height and the sensitivity. Every read goes to the
// stored settings again, so a change is seen by the next reader at once.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
using namespace engine;

// What the settings screen changes on a running play.
class ISettingsPlay {
 public:
  virtual ~ISettingsPlay() = default;
  // Notes travel upwards (also in the two-player mode): the tap areas stay put.
  virtual bool IsHasNoteDownToUp() = 0;
  virtual void LoadTapAreaPositionConfig() = 0;
  virtual void UpdateTapAreaPosition(float duration) = 0;
  virtual float CalculateTapAreaPositionY() = 0;
  // Moves the container of every note up by dy world units.
  virtual void UpdateBoxPosition(float dy) = 0;
  virtual void SetTapAreaTransparent() = 0;
  virtual void LoadNoteTimeDelayConfig() = 0;
};

class SettingController : public CopyableComponent<SettingController, Behaviour> {
 public:
  std::string TypeName() const override { return "SettingController"; }

  // ---- stored settings ----
  static constexpr float kNoCustomTapAreaPosition = -999;
  static inline const std::string kTimeNoteDelayKey = "timeNoteDelay";
  static inline const std::string kBluetoothDevice = "bluetooth";

  // Note delay in milliseconds of an output device ("" the internal speaker).
  // Unstored, the speaker's is the output latency the audio device reports.
  static float GetTimeNoteDelay(const std::string& deviceKey);
  static void SetTimeNoteDelay(float value, const std::string& deviceKey);
  static float SpeakerDefaultDelay();
  static int VolumeLevel();
  static void SetVolumeLevel(int level);
  static bool TapAreaTransparentEnabled();
  static void SetTapAreaTransparentEnabled(bool on);
  // 0 low, 1 medium, 2 high, 3 custom.
  static int TapAreaPositionSetting();
  static void SetTapAreaPositionSetting(int setting);
  // A screen height in pixels; -999 when none (or custom heights are off).
  static float CustomTapAreaPosition();
  static void SetCustomTapAreaPosition(float pixels);
  static bool HasCustomTapAreaPosition() { return CustomTapAreaPosition() != kNoCustomTapAreaPosition; }
  // The tap-area height in world units the setting stands for.
  static float TapAreaPosition();
  static float PlayerSensitivity();
  static void SetPlayerSensitivity(float value);

  // ---- process-wide values ----
  static inline float CurrentVolume = 1;
  static inline std::string CurrentAudioOutputDeviceSelected;
  // Pushes CurrentVolume to the audio manager and the adverts.
  static void ApplyVolume();
  static void ResetProcessValues();

  // The running play, when there is one.
  static ISettingsPlay* RunningPlay();

  // ---- the tap-area and sensitivity rows of the screen ----
  static inline const std::string kAdjustTapAreaScreen = "Prefabs/SettingAdjustTapAreaPositionScreen";
  std::vector<std::string> tapAreaPositionOptions{"LOW", "MEDIUM", "HIGH"};
  float lastTapAreaPositionY = 0;
  Ref<GameObject> adjustTapAreaScreen;
  Ref<Text> txtTapAreaPositionSetting;
  Ref<Text> txtBouncewayPlayerSensitivity;

  // The row's first fill: a stored custom choice without a height falls back.
  void InitTapAreaRow();
  void OnAddTapAreaPosition();
  void OnMinusTapAreaPosition();
  void OnShowCustomTapAreaPositionScreen();
  void OnUpdateCustomTapAreaPosition(float position);
  void OnAddBouncewayePlayerSensitivity();
  void OnMinusBouncewayPlayerSensitivity();
  void RefreshTapAreaPosition();

  // ---- the output device, volume and note delay rows ----
  Ref<Image> buttonInternalSpeaker;
  Ref<Image> buttonHeadphones;
  Ref<Text> txtDelayTime;
  std::vector<Ref<GameObject>> volumeIcons;
  float deviceDelayOnEnable = 0;
  float bluetoothDelayOnEnable = 0;

  // Selects the connected device and notes both delays (the screen opens).
  void InitAudioRows();
  void OnEnable() override { InitAudioRows(); }
  void OnDisable() override { ReportLatencyChange(); }
  void OnIncreaseVolume();
  void OnDecreaseVolume();
  void OnSelectInternalDeviceSpeakerSetting();
  void OnSelectBluetoothDeviceSpeakerSetting();
  void OnAddDelayTime();
  void OnMinusDelayTime();
  void OnUpdateVolumeUI(int level);
  void UpdateAudioOutputDeviceSelected();
  void UpdateDelayTimeText();
  // Reports a changed delay to the analytics (the screen closes).
  void ReportLatencyChange();
  void RemapRefs(const RefRemap& remap) override;

 private:
  void StoreSensitivity(float s);
  void StepDelay(float step);
  void StepVolume(int step);
};

}  // namespace game
