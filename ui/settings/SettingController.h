#pragma once
// The player's settings: one static property per stored setting, each with
// its key and default (the play, the display, the audio and the translator
// read them when they need a value), the start-up step that pushes them into
// the engine, and the settings screen that edits them over menus or over a
// running play. Every read goes to the stored settings again, so a change is
// seen by the next reader at once.
#include <array>
#include <functional>
#include <string>
#include <vector>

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

class SettingController : public CopyableComponent<SettingController, Behaviour> {
 public:
  std::string TypeName() const override { return "SettingController"; }

  // ---- stored settings ----
  static constexpr float kNoCustomTapAreaPosition = -999;
  static inline const std::string kTimeNoteDelayKey = "timeNoteDelay";
  static inline const std::string kBluetoothDevice = "bluetooth";
  static inline const std::string kLanguageKey = "CurrentLanguage";

  // An index into the game's language lists; a stored index outside them
  // (a restored backup, say) reads as English.
  static int CurrentLanguage();
  static void SetCurrentLanguage(int index);
  static std::string CurrentLanguageCode();
  static std::string CurrentLanguageName();
  static int VolumeLevel();
  static void SetVolumeLevel(int level);
  // The stored level as a game volume, 0 to 1.
  static float StoredVolume();
  static int Quality();
  static void SetQuality(int level);
  // The target frame rate; -1 (no refresh rate known) is the platform's own.
  static int FPS();
  static void SetFPSSetting(int fps);

  static bool IsShowFPS();
  static void SetIsShowFPS(bool on);
  static bool IsShowHUD();
  static void SetIsShowHUD(bool on);
  static bool IsShowRating();
  static void SetIsShowRating(bool on);
  static bool IsShowCombo();
  static void SetIsShowCombo(bool on);
  static bool IsShowSongLength();
  static void SetIsShowSongLength(bool on);
  static bool isVibration();
  static void SetIsVibration(bool on);
  static bool isSfxOn();
  static void SetIsSfxOn(bool on);
  static bool isBgMusicOn();
  static void SetIsBgMusicOn(bool on);
  static bool isDisplayOpNote();
  static void SetIsDisplayOpNote(bool on);
  static bool IsShowNoteSplash();
  static void SetIsShowNoteSplash(bool on);
  static bool isFlashLightEnable();
  static void SetIsFlashLightEnable(bool on);
  static bool IsCameraEffectEnable();
  static void SetIsCameraEffectEnable(bool on);
  static bool IsGunSFXOn();
  static void SetIsGunSFXOn(bool on);
  static bool IsCombineNote();
  static void SetIsCombineNote(bool on);
  static bool TapAreaTransparentEnabled();
  static void SetTapAreaTransparentEnabled(bool on);
  static bool MultiNoteHitEffectEnable();
  static void SetMultiNoteHitEffectEnable(bool on);
  static bool IsTouchEffectRepeatingEnable();
  static void SetIsTouchEffectRepeatingEnable(bool on);
  static bool IsUseMainServer();
  static void SetIsUseMainServer(bool on);
  static int CurrentNoteDirection();
  static void SetCurrentNoteDirection(int direction);
  static float CommonMapZoom();
  static void SetCommonMapZoom(float zoom);
  // A song's own zoom; a song without one follows the common zoom.
  static float GetMapZoomSetting(const std::string& songId);
  static void SetMapZoomSetting(const std::string& songId, float zoom);

  static bool IsShowFPSStatus() { return IsShowFPS() && IsShowHUD(); }
  static bool IsShowRatingStatus() { return IsShowRating() && IsShowHUD(); }
  static bool IsShowComboStatus() { return IsShowCombo() && IsShowHUD(); }
  static bool IsShowSongLengthStatus() { return IsShowSongLength() && IsShowHUD(); }

  // Note delay in milliseconds of an output device ("" the internal speaker).
  // Unstored, the speaker's is the output latency the audio device reports.
  static float GetTimeNoteDelay(const std::string& deviceKey);
  static void SetTimeNoteDelay(float value, const std::string& deviceKey);
  static float SpeakerDefaultDelay();
  // 0 low, 1 medium, 2 high, 3 custom; a stored value outside them reads as the default.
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
  // The highest refresh rate the screen reports; -1 while it reports none.
  static int maxFPS();

  // ---- process-wide values ----
  static inline float CurrentVolume = 1;
  static inline std::string CurrentAudioOutputDeviceSelected;
  static inline int cachedMaxFPS = -1;
  // First run: the language from the device's.
  static void SettingDefaultLanguage();
  // Start-up: language default, vibration, quality, frame rate, volume.
  static void ApplySetting();
  // Pushes CurrentVolume to the audio manager, the music player and the adverts.
  static void ApplyVolume();
  static void SetFPS();
  static void ResetProcessValues();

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
