/*
 * Reads and writes the player's choices in the key-value store behind Settings, giving a default
 * for a key that was never written. The numeric setters store what they are given unchecked; where
 * a range matters, the reader replaces or clamps a bad value, so read through these methods rather
 * than from the store. Some setters also call Save at once, while the others only write. Several
 * defaults depend on the configuration, the screen or the audio device, so an unset choice can
 * change with them. The highest refresh rate is kept in memory until ResetProcessValues clears it.
 */
#include "base/settings/StoredSettings.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/config/GameConfig.h"
#include "engine/app/QualitySettings.h"
#include "engine/audio/AudioSettings.h"
#include "engine/input/Screen.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/settings/Settings.h"
#include "platform/PlatformServices.h"

namespace game {
using namespace engine;

namespace {
// These strings are the names under which values are already stored: changing one makes the reader
// miss the old value and return its default.
const char* kVolumeLevel = "volume_level";
const char* kQuality = "setting_quality";
const char* kFps = "setting_fps";
const char* kTapAreaTransparent = "tap_area_transparent";
const char* kTapAreaPosition = "tap_area_position";
const char* kCustomTapAreaPosition = "custom_tap_area_position2";
const char* kPlayerSensitivity = "player_sensitivity";
// The lane-hop ball's sideways speed until the player moves it.
constexpr float kDefaultPlayerSensitivity = 2.7f;
const char* kNoteDirection = "currentNoteDirection";
const char* kCommonMapZoom = "common_map_zoom";
// The song's id is appended, so song "abc" is stored under "map_zoom_abc".
const std::string kMapZoomPrefix = "map_zoom_";

// The type of the second argument picks the overload, and with it SetInt or SetFloat; it must
// agree with the getter the reader uses for that key.
void SetFlushed(const std::string& key, int v) {
  Settings::SetInt(key, v);
  Settings::Save();
}
void SetFlushed(const std::string& key, float v) {
  Settings::SetFloat(key, v);
  Settings::Save();
}
// Stored flags: above 0 is on, written as 1 or 0. Readers keep their key
// made once: the play and its events read some of them every frame.
bool Flag(const std::string& key) { return Settings::GetInt(key, 1) > 0; }
// Only writes; SetFlagFlushed is the form that also saves at once.
void SetFlag(const char* key, bool on) { Settings::SetInt(key, on ? 1 : 0); }
void SetFlagFlushed(const char* key, bool on) { SetFlushed(key, on ? 1 : 0); }

// The device's language as the game's language code.
std::string CodeForDeviceLanguage(const std::string& language) {
  static const std::pair<const char*, const char*> kCodes[] = {
      {"Chinese", "zh-CN"}, {"French", "fr"},     {"German", "de"},  {"Italian", "it"}, {"Japanese", "ja"},
      {"Korean", "ko"},     {"Portuguese", "pt"}, {"Russian", "ru"}, {"Spanish", "es"}, {"Vietnamese", "vi"}};
  // The match is exact and case-sensitive: "French" gives "fr", while "french" or a language not
  // in the list ends at "en".
  for (const auto& [name, code] : kCodes)
    if (language == name) return code;
  return "en";
}
}  // namespace

// An index outside the code list, negative or left from a longer list, reads as 1. With 5 codes, 4
// is kept and 5 becomes 1. The stored value itself is not corrected.
int StoredSettings::CurrentLanguage() {
  const int stored = Settings::GetInt(kLanguageKey, 1);
  const int count = static_cast<int>(GameConfig::LANGUAGES_CODE.size());
  return stored >= 0 && stored < count ? stored : 1;
}
void StoredSettings::SetCurrentLanguage(int index) { Settings::SetInt(kLanguageKey, index); }

std::string StoredSettings::CurrentLanguageCode() {
  const auto& codes = GameConfig::LANGUAGES_CODE;
  const auto i = static_cast<size_t>(CurrentLanguage());
  // CurrentLanguage can answer 1 even when the list has fewer than two codes, so the index is
  // checked again before use.
  return i < codes.size() ? codes[i] : "en";
}

std::string StoredSettings::CurrentLanguageName() {
  const auto& names = GameConfig::LANGUAGES_NAME;
  const auto i = static_cast<size_t>(CurrentLanguage());
  // The index was checked against the codes, not the names; a shorter name list would otherwise be
  // read past its end.
  return i < names.size() ? names[i] : "English";
}

int StoredSettings::VolumeLevel() { return Settings::GetInt(kVolumeLevel, 10); }
void StoredSettings::SetVolumeLevel(int level) { Settings::SetInt(kVolumeLevel, level); }
// Turns the 0 to 10 level into a 0 to 1 volume: 7 gives 0.7, while a stored 14 gives 1 and -3
// gives 0. VolumeLevel itself returns the stored number unclamped.
float StoredSettings::StoredVolume() { return static_cast<float>(std::clamp(VolumeLevel(), 0, 10)) / 10.0f; }

// A level is valid only as an index into the quality names, so a stored level beyond a shortened
// list falls back to the default. The default is returned without that check.
int StoredSettings::Quality() {
  const int stored = Settings::GetInt(kQuality, GameConfig::DEFAULT_QUALITY_LEVEL);
  return stored >= 0 && stored < static_cast<int>(QualitySettings::names.size()) ? stored
                                                                                 : GameConfig::DEFAULT_QUALITY_LEVEL;
}
void StoredSettings::SetQuality(int level) { SetFlushed(kQuality, level); }

int StoredSettings::maxFPS() {
  // -1 means not yet known. Rates of 60 and 120 leave 120 cached; an empty list leaves -1, so the
  // next call asks the screen again.
  if (cachedMaxFPS == -1)
    for (const Resolution& r : Screen::resolutions()) cachedMaxFPS = std::max(cachedMaxFPS, r.refreshRate);
  return cachedMaxFPS;
}

int StoredSettings::FPS() {
  const int highest = maxFPS();
  // No refresh rate known: the platform's own rate.
  const int def = highest <= 0 ? -1 : std::min(GameConfig::DEFAULT_FPS, highest);
  // The screen's limit shapes only the default: with a default of 120 on a 60 Hz screen an unset
  // rate reads 60, but a stored 120 is returned as it is.
  return Settings::GetInt(kFps, def);
}
void StoredSettings::SetFPSSetting(int fps) { SetFlushed(kFps, fps); }

// This and the flag readers below go through Flag, which takes a missing key as 1: each of these
// options is on until it is switched off.
bool StoredSettings::IsShowFPS() {
  static const std::string key = "is_show_fps";
  return Flag(key);
}
// The key is spelled here and again in the reader; the two must stay identical, or the switch
// would write a value nobody reads.
void StoredSettings::SetIsShowFPS(bool on) { SetFlag("is_show_fps", on); }
bool StoredSettings::IsShowHUD() {
  static const std::string key = "is_show_hud";
  return Flag(key);
}
void StoredSettings::SetIsShowHUD(bool on) { SetFlag("is_show_hud", on); }
bool StoredSettings::IsShowRating() {
  static const std::string key = "is_show_rating";
  return Flag(key);
}
void StoredSettings::SetIsShowRating(bool on) { SetFlag("is_show_rating", on); }
bool StoredSettings::IsShowCombo() {
  static const std::string key = "is_show_combo";
  return Flag(key);
}
void StoredSettings::SetIsShowCombo(bool on) { SetFlag("is_show_combo", on); }
bool StoredSettings::IsShowSongLength() {
  static const std::string key = "is_show_song_length";
  return Flag(key);
}
void StoredSettings::SetIsShowSongLength(bool on) { SetFlag("is_show_song_length", on); }
bool StoredSettings::isVibration() {
  static const std::string key = "isVibration";
  return Flag(key);
}
void StoredSettings::SetIsVibration(bool on) { SetFlag("isVibration", on); }
bool StoredSettings::isSfxOn() {
  static const std::string key = "isSfxOn";
  return Flag(key);
}
void StoredSettings::SetIsSfxOn(bool on) { SetFlag("isSfxOn", on); }
bool StoredSettings::isBgMusicOn() {
  static const std::string key = "isBgMusicOn";
  return Flag(key);
}
void StoredSettings::SetIsBgMusicOn(bool on) { SetFlag("isBgMusicOn", on); }
bool StoredSettings::isDisplayOpNote() {
  static const std::string key = "isDisplayOpNote";
  return Flag(key);
}
void StoredSettings::SetIsDisplayOpNote(bool on) { SetFlag("isDisplayOpNote", on); }
bool StoredSettings::IsShowNoteSplash() {
  static const std::string key = "is_show_note_splash";
  return Flag(key);
}
void StoredSettings::SetIsShowNoteSplash(bool on) { SetFlag("is_show_note_splash", on); }
bool StoredSettings::isFlashLightEnable() {
  static const std::string key = "IsFlashLightEnable";
  return Flag(key);
}
// Saved at once, as are the camera effect and note combining flags; the other flag setters here
// only write.
void StoredSettings::SetIsFlashLightEnable(bool on) { SetFlagFlushed("IsFlashLightEnable", on); }
bool StoredSettings::IsCameraEffectEnable() {
  static const std::string key = "IsCameraEffectEnable";
  return Flag(key);
}
void StoredSettings::SetIsCameraEffectEnable(bool on) { SetFlagFlushed("IsCameraEffectEnable", on); }
bool StoredSettings::IsGunSFXOn() {
  // The key's spelling differs from the method's name and must stay so, since stored choices are
  // found by it.
  static const std::string key = "isGunSFXOn";
  return Flag(key);
}
void StoredSettings::SetIsGunSFXOn(bool on) { SetFlag("isGunSFXOn", on); }
bool StoredSettings::IsCombineNote() {
  static const std::string key = "is_combine_note";
  return Flag(key);
}
void StoredSettings::SetIsCombineNote(bool on) { SetFlagFlushed("is_combine_note", on); }
bool StoredSettings::TapAreaTransparentEnabled() {
  static const std::string key = kTapAreaTransparent;
  return Flag(key);
}
void StoredSettings::SetTapAreaTransparentEnabled(bool on) { SetFlag(kTapAreaTransparent, on); }
bool StoredSettings::MultiNoteHitEffectEnable() {
  static const std::string key = "multi_note_hit_effect";
  return Flag(key);
}
void StoredSettings::SetMultiNoteHitEffectEnable(bool on) { SetFlag("multi_note_hit_effect", on); }
bool StoredSettings::IsTouchEffectRepeatingEnable() {
  static const std::string key = "is_touch_effect_repeating";
  return Flag(key);
}
void StoredSettings::SetIsTouchEffectRepeatingEnable(bool on) { SetFlag("is_touch_effect_repeating", on); }
bool StoredSettings::IsUseMainServer() {
  static const std::string key = "is_use_main_server";
  return Flag(key);
}
void StoredSettings::SetIsUseMainServer(bool on) { SetFlag("is_use_main_server", on); }

// Returned without a range check, so callers get whatever number was stored.
int StoredSettings::CurrentNoteDirection() {
  return Settings::GetInt(kNoteDirection, GameConfig::DEFAULT_NOTE_DIRECTION);
}
void StoredSettings::SetCurrentNoteDirection(int direction) { SetFlushed(kNoteDirection, direction); }

float StoredSettings::CommonMapZoom() { return Settings::GetFloat(kCommonMapZoom, 1.0f); }
void StoredSettings::SetCommonMapZoom(float zoom) { Settings::SetFloat(kCommonMapZoom, zoom); }
float StoredSettings::GetMapZoomSetting(const std::string& songId) {
  // A song without a zoom of its own follows the common one, including later changes to it: with a
  // common zoom of 1.2 it reads 1.2 until SetMapZoomSetting gives it a value.
  return Settings::GetFloat(kMapZoomPrefix + songId, CommonMapZoom());
}
void StoredSettings::SetMapZoomSetting(const std::string& songId, float zoom) {
  Settings::SetFloat(kMapZoomPrefix + songId, zoom);
}

// Each output device has its own delay, stored under the prefix followed by its key. An empty key
// means the speaker, whose default includes the measured latency; other devices start from the
// configured Bluetooth value. A stored delay replaces the default entirely, with no latency added.
float StoredSettings::GetTimeNoteDelay(const std::string& deviceKey) {
  const float def = deviceKey.empty() ? SpeakerDefaultDelay() : GameConfig::DEFAULT_LATENCY_BLUETOOTH_TIME;
  return Settings::GetFloat(kTimeNoteDelayKey + deviceKey, def);
}

float StoredSettings::SpeakerDefaultDelay() {
  // Whole milliseconds, as the delay rows step it.
  const double latencyMs = AudioSettings::device().outputLatency() * 1000.0;
  // A latency of 0.0234 seconds becomes 23.4 and then 23 milliseconds, added to the configured
  // base.
  return GameConfig::DEFAULT_LATENCY_TIME + static_cast<float>(std::round(latencyMs));
}

void StoredSettings::SetTimeNoteDelay(float value, const std::string& deviceKey) {
  // The key must be built just as GetTimeNoteDelay builds it, or the device would go on reading
  // its default.
  Settings::SetFloat(kTimeNoteDelayKey + deviceKey, value);
}

int StoredSettings::TapAreaPositionSetting() {
  const int stored = Settings::GetInt(kTapAreaPosition, GameConfig::TAP_AREA_POS_SETTING);
  // Only 0 to 3 name a choice; anything else (a restored or edited store) is the default.
  return stored >= 0 && stored <= 3 ? stored : GameConfig::TAP_AREA_POS_SETTING;
}
void StoredSettings::SetTapAreaPositionSetting(int setting) { SetFlushed(kTapAreaPosition, setting); }

float StoredSettings::CustomTapAreaPosition() {
  // Switching the feature off only hides a stored position; it is not erased and counts again once
  // the feature is on.
  if (GameConfig::CUSTOM_TAP_AREA_POSITION_ENABLE == 0) return kNoCustomTapAreaPosition;
  return Settings::GetFloat(kCustomTapAreaPosition, kNoCustomTapAreaPosition);
}
// Takes screen pixels, not world units; TapAreaPosition converts them through the camera when it
// reads them.
void StoredSettings::SetCustomTapAreaPosition(float pixels) { SetFlushed(kCustomTapAreaPosition, pixels); }

// Gives the line's height in world units. Choices 1 and 2 map to fixed heights; 0 gives the low
// one, and so does 3 when there is no custom position or no main camera to convert it.
float StoredSettings::TapAreaPosition() {
  const int setting = TapAreaPositionSetting();
  if (setting == 3 && HasCustomTapAreaPosition()) {
    if (Camera* cam = Camera::main()) {
      const Vector3 world = cam->ScreenToWorldPoint(Vector3(0, CustomTapAreaPosition(), 0));
      // The height as a 9:16 screen would show it, cut to two decimals.
      const double scaled = static_cast<double>(world.y) * cam->aspect() / 0.5625 * 100.0;
      // Truncation goes toward zero. A world height of -2.5 at aspect 0.5 gives -2.5 * 0.5 /
      // 0.5625 * 100 = -222.2, cut to -222 and returned as -2.22. At exactly 9:16 the aspect
      // factor is 1 and only the cut remains.
      return static_cast<float>(std::trunc(static_cast<float>(scaled))) / 100.0f;
    }
  }
  if (setting == 1) return GameConfig::LINE_POS_Y;
  if (setting == 2) return GameConfig::LINE_POS_Y_HIGH;
  return GameConfig::LINE_POS_Y_LOW;
}

float StoredSettings::PlayerSensitivity() { return Settings::GetFloat(kPlayerSensitivity, kDefaultPlayerSensitivity); }
void StoredSettings::SetPlayerSensitivity(float value) { SetFlushed(kPlayerSensitivity, value); }

void StoredSettings::SettingDefaultLanguage() {
  // Any stored language, chosen by the player or set here on an earlier run, is kept, so a later
  // change of the device's language has no effect.
  if (Settings::HasKey(kLanguageKey)) return;
  const std::string code = CodeForDeviceLanguage(platform::PlatformServices::device().systemLanguage());
  const auto& codes = GameConfig::LANGUAGES_CODE;
  const auto at = std::find(codes.begin(), codes.end(), code);
  // The position in the code list is what gets stored, so reordering that list would change the
  // meaning of saved choices. A code missing from the list stores 1.
  SetCurrentLanguage(at == codes.end() ? 1 : static_cast<int>(at - codes.begin()));
}

// Touches only values held in memory; the stored settings stay. Clearing the cached rate makes the
// next maxFPS call read the screen's resolutions again.
void StoredSettings::ResetProcessValues() {
  CurrentVolume = 1;
  CurrentAudioOutputDeviceSelected.clear();
  cachedMaxFPS = -1;
}

}  // namespace game
