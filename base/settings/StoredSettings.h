#pragma once
// The player's stored settings: one static property per setting, each with
// its key and default (the play, the display, the audio and the translator
// read them when they need a value), and the few process-wide values the
// settings set. Every read goes to the stored settings again, so a change is
// seen by the next reader at once. The settings screen (ui/settings/) edits them.
#include <string>

namespace game {

class StoredSettings {
 public:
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
  // First run: the language from the device's.
  static void SettingDefaultLanguage();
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
  static void ResetProcessValues();
};

}  // namespace game
