#pragma once
// The settings screen, which edits the player's stored settings
// (StoredSettings, whose readers it inherits) over menus or over a running
// play, and the start-up step that pushes the settings into the engine.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/settings/StoredSettings.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {
using namespace engine;

class CheckBoxAnimation;
class GameController;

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

class SettingController : public CopyableComponent<SettingController, Behaviour>, public StoredSettings {
 public:
  std::string TypeName() const override { return "SettingController"; }

  // Start-up: language default, vibration, quality, frame rate, volume.
  static void ApplySetting();
  // Pushes CurrentVolume to the audio manager, the music player and the adverts.
  static void ApplyVolume();
  static void SetFPS();

  // The running play, when there is one.
  static ISettingsPlay* RunningPlay();
  static GameController* RunningGame();

  // ---- the screen ----
  // Refreshes the translated texts under an object (none: every loaded
  // scene) after a language change; nothing until the translator fills it.
  static inline std::function<void(GameObject* under)> refreshTranslatedTexts;
  // The frame-rate row's text for the platform's own rate.
  static inline const std::string kAutoFps = "Auto";
  static constexpr int kSwitches = 17;
  // Set in the template: the check boxes in the order of the switch handlers.
  std::array<Ref<CheckBoxAnimation>, kSwitches> switches;
  Ref<Text> txtQualitySetting;
  Ref<Text> txtFPSSetting;
  Ref<Text> txtLanguageSetting;
  Ref<Text> txtServerSetting;
  Ref<Text> txtCommonMapZoomSetting;
  Ref<Text> txtCurrentMapZoomSetting;
  Ref<GameObject> debugGameObject;
  Ref<CheckBoxAnimation> settingEnableRemoteConfig;
  Ref<CheckBoxAnimation> settingEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA;
  Ref<CheckBoxAnimation> settingEnableRemoteConfig_CHARACTER_CLOUD_URL;
  Ref<InputField> debugSongDataUrl;
  Ref<ScrollRect> scrollRect;

  std::vector<int> fpsOptions{30, 60};
  int fpsIndex = 0;
  int languageOnEnable = 1;
  int debugTapCount = 0;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  // The close button: hiding the panel runs its closing steps.
  void OnClickClose() { gameObject()->SetActive(false); }

  // Switches: each stores the negation of its setting.
  void OnSfxClick();
  void OnBgMusicClick();
  void OnVibrationClick();
  void OnDisPlayOpNoteClick();
  void OnShowRatingClick();
  void OnShowComboClick();
  void OnShowNoteSplashClick();
  void OnShowFlashLightClick();
  void OnShowCameraEffectClick();
  void OnShowFPSClick();
  void OnShowSongLengthClick();
  void OnShowHUDClick();
  void OnGunSFXClick();
  void OnCombineNoteClick();
  void OnTapAreaTransparentClick();
  void OnMultiNoteHitEffectClick();
  void OnTouchEffectRepeatingClick();
  void OnNoteDirectionClick();
  // The switch handler of a check box, by its place in `switches`.
  void OnSwitchClick(int index);
  static bool SwitchValue(int index);

  void OnNextLanguageIndex();
  void OnPreviousLanguageIndex();
  void OnUpdateLanguageText();
  void OnNextServer();
  void OnPreviousServer();
  void OnUpdateServerText();

  void OnIncreaseFPS();
  void OnDecreaseFPS();
  void OnAddQuality();
  void OnMinusQuality();
  void OnNextCommonMapZoom();
  void OnPreviousCommonMapZoom();
  void OnNextCurrentMapZoom();
  void OnPreviousCurrentMapZoom();
  void RefreshQuality();

  // Maintenance rows.
  static constexpr const char* kCacheImageFolder = "CloudBannerImage";
  void OClearCachedDataButtonClicked();
  void OnClearData();
  void OnRestartApp();
  void OnClickEnableDebugMode();
  void ToogleEnableRemoteConfig();
  void ToggleEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA();
  void ToggleEnableRemoteConfig_CHARACTER_CLOUD_URL();
  void OnSongDataUrlChanged();
  // Debug builds only: release builds never open the debug mode, whatever
  // remote configuration says.
  static bool DebugModeAllowed();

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

  // ---- the note-delay and latency panels, the language list, the credits ----
  // The two delay panels' templates; the screen's template holds a hidden copy of each.
  static inline const std::string kMusicDelayPanel = "Prefabs/SettingMusicDelayPanel";
  static inline const std::string kAdjustLatencyPanel = "Prefabs/SettingAdjustLatencyAudioPanel";
  Ref<GameObject> musicDelayPanel;
  Ref<GameObject> adjustLatencyPanel;
  Ref<GameObject> languagePopup;  // made from its template on first use
  Ref<GameObject> creditsPanel;
  void OnShowMusicDelayScreen();
  void OnShowAdjustLatencyScreen();
  void OnShowLanguageList();
  // The credits roll over the screen, and its way back.
  void OnShowCredits();
  void OnHideCredits();

  // ---- the output device, volume and note delay rows ----
  Ref<Image> buttonInternalSpeaker;
  Ref<Image> buttonHeadphones;
  Ref<Text> txtDelayTime;
  std::vector<Ref<GameObject>> volumeIcons;
  float deviceDelayOnEnable = 0;
  float bluetoothDelayOnEnable = 0;

  // Selects the connected device and notes both delays (the screen opens).
  void InitAudioRows();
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
  void ApplyFPSOption();
  // The frame-rate row: the rate, or "Auto" in the player's language.
  void ShowFps();
  void ShowZoom(Text* label, float zoom);
  bool tapRowReady_ = false;
};

}  // namespace game
