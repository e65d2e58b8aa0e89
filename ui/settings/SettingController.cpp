#include "ui/settings/SettingController.h"

#include <algorithm>
#include <cmath>

#include "base/config/GameConfig.h"
#include "core/music/MusicPlayerScreen.h"
#include "core/play/controller/GameController.h"
#include "engine/app/Application.h"
#include "engine/app/QualitySettings.h"
#include "engine/audio/AudioSettings.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/objects/Dependencies.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "engine/render/Camera.h"
#include "engine/settings/Settings.h"
#include "engine/text/Number.h"
#include "platform/PlatformServices.h"
#include "ui/audio/AudioManager2.h"
#include "ui/localisation/TextTranslatorUI.h"
#include "ui/sceneflow/SceneFlowServices.h"
#include "ui/settings/AdjustTapAreaPositionController.h"

namespace game {

namespace {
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
const std::string kMapZoomPrefix = "map_zoom_";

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
void SetFlag(const char* key, bool on) { Settings::SetInt(key, on ? 1 : 0); }
void SetFlagFlushed(const char* key, bool on) { SetFlushed(key, on ? 1 : 0); }

// The device's language as the game's language code.
std::string CodeForDeviceLanguage(const std::string& language) {
  static const std::pair<const char*, const char*> kCodes[] = {
      {"Chinese", "zh-CN"}, {"French", "fr"},     {"German", "de"},  {"Italian", "it"}, {"Japanese", "ja"},
      {"Korean", "ko"},     {"Portuguese", "pt"}, {"Russian", "ru"}, {"Spanish", "es"}, {"Vietnamese", "vi"}};
  for (const auto& [name, code] : kCodes)
    if (language == name) return code;
  return "en";
}
}  // namespace

// ---------------------------------------------------------------- store

int SettingController::CurrentLanguage() {
  const int stored = Settings::GetInt(kLanguageKey, 1);
  const int count = static_cast<int>(GameConfig::LANGUAGES_CODE.size());
  return stored >= 0 && stored < count ? stored : 1;
}
void SettingController::SetCurrentLanguage(int index) { Settings::SetInt(kLanguageKey, index); }

std::string SettingController::CurrentLanguageCode() {
  const auto& codes = GameConfig::LANGUAGES_CODE;
  const auto i = static_cast<size_t>(CurrentLanguage());
  return i < codes.size() ? codes[i] : "en";
}

std::string SettingController::CurrentLanguageName() {
  const auto& names = GameConfig::LANGUAGES_NAME;
  const auto i = static_cast<size_t>(CurrentLanguage());
  return i < names.size() ? names[i] : "English";
}

int SettingController::VolumeLevel() { return Settings::GetInt(kVolumeLevel, 10); }
void SettingController::SetVolumeLevel(int level) { Settings::SetInt(kVolumeLevel, level); }
float SettingController::StoredVolume() { return static_cast<float>(std::clamp(VolumeLevel(), 0, 10)) / 10.0f; }

int SettingController::Quality() {
  const int stored = Settings::GetInt(kQuality, GameConfig::DEFAULT_QUALITY_LEVEL);
  return stored >= 0 && stored < static_cast<int>(QualitySettings::names.size()) ? stored
                                                                                 : GameConfig::DEFAULT_QUALITY_LEVEL;
}
void SettingController::SetQuality(int level) { SetFlushed(kQuality, level); }

int SettingController::maxFPS() {
  if (cachedMaxFPS == -1)
    for (const Resolution& r : Screen::resolutions()) cachedMaxFPS = std::max(cachedMaxFPS, r.refreshRate);
  return cachedMaxFPS;
}

int SettingController::FPS() {
  const int highest = maxFPS();
  // No refresh rate known: the platform's own rate.
  const int def = highest <= 0 ? -1 : std::min(GameConfig::DEFAULT_FPS, highest);
  return Settings::GetInt(kFps, def);
}
void SettingController::SetFPSSetting(int fps) { SetFlushed(kFps, fps); }

bool SettingController::IsShowFPS() {
  static const std::string key = "is_show_fps";
  return Flag(key);
}
void SettingController::SetIsShowFPS(bool on) { SetFlag("is_show_fps", on); }
bool SettingController::IsShowHUD() {
  static const std::string key = "is_show_hud";
  return Flag(key);
}
void SettingController::SetIsShowHUD(bool on) { SetFlag("is_show_hud", on); }
bool SettingController::IsShowRating() {
  static const std::string key = "is_show_rating";
  return Flag(key);
}
void SettingController::SetIsShowRating(bool on) { SetFlag("is_show_rating", on); }
bool SettingController::IsShowCombo() {
  static const std::string key = "is_show_combo";
  return Flag(key);
}
void SettingController::SetIsShowCombo(bool on) { SetFlag("is_show_combo", on); }
bool SettingController::IsShowSongLength() {
  static const std::string key = "is_show_song_length";
  return Flag(key);
}
void SettingController::SetIsShowSongLength(bool on) { SetFlag("is_show_song_length", on); }
bool SettingController::isVibration() {
  static const std::string key = "isVibration";
  return Flag(key);
}
void SettingController::SetIsVibration(bool on) { SetFlag("isVibration", on); }
bool SettingController::isSfxOn() {
  static const std::string key = "isSfxOn";
  return Flag(key);
}
void SettingController::SetIsSfxOn(bool on) { SetFlag("isSfxOn", on); }
bool SettingController::isBgMusicOn() {
  static const std::string key = "isBgMusicOn";
  return Flag(key);
}
void SettingController::SetIsBgMusicOn(bool on) { SetFlag("isBgMusicOn", on); }
bool SettingController::isDisplayOpNote() {
  static const std::string key = "isDisplayOpNote";
  return Flag(key);
}
void SettingController::SetIsDisplayOpNote(bool on) { SetFlag("isDisplayOpNote", on); }
bool SettingController::IsShowNoteSplash() {
  static const std::string key = "is_show_note_splash";
  return Flag(key);
}
void SettingController::SetIsShowNoteSplash(bool on) { SetFlag("is_show_note_splash", on); }
bool SettingController::isFlashLightEnable() {
  static const std::string key = "IsFlashLightEnable";
  return Flag(key);
}
void SettingController::SetIsFlashLightEnable(bool on) { SetFlagFlushed("IsFlashLightEnable", on); }
bool SettingController::IsCameraEffectEnable() {
  static const std::string key = "IsCameraEffectEnable";
  return Flag(key);
}
void SettingController::SetIsCameraEffectEnable(bool on) { SetFlagFlushed("IsCameraEffectEnable", on); }
bool SettingController::IsGunSFXOn() {
  static const std::string key = "isGunSFXOn";
  return Flag(key);
}
void SettingController::SetIsGunSFXOn(bool on) { SetFlag("isGunSFXOn", on); }
bool SettingController::IsCombineNote() {
  static const std::string key = "is_combine_note";
  return Flag(key);
}
void SettingController::SetIsCombineNote(bool on) { SetFlagFlushed("is_combine_note", on); }
bool SettingController::TapAreaTransparentEnabled() {
  static const std::string key = kTapAreaTransparent;
  return Flag(key);
}
void SettingController::SetTapAreaTransparentEnabled(bool on) { SetFlag(kTapAreaTransparent, on); }
bool SettingController::MultiNoteHitEffectEnable() {
  static const std::string key = "multi_note_hit_effect";
  return Flag(key);
}
void SettingController::SetMultiNoteHitEffectEnable(bool on) { SetFlag("multi_note_hit_effect", on); }
bool SettingController::IsTouchEffectRepeatingEnable() {
  static const std::string key = "is_touch_effect_repeating";
  return Flag(key);
}
void SettingController::SetIsTouchEffectRepeatingEnable(bool on) { SetFlag("is_touch_effect_repeating", on); }
bool SettingController::IsUseMainServer() {
  static const std::string key = "is_use_main_server";
  return Flag(key);
}
void SettingController::SetIsUseMainServer(bool on) { SetFlag("is_use_main_server", on); }

int SettingController::CurrentNoteDirection() {
  return Settings::GetInt(kNoteDirection, GameConfig::DEFAULT_NOTE_DIRECTION);
}
void SettingController::SetCurrentNoteDirection(int direction) { SetFlushed(kNoteDirection, direction); }

float SettingController::CommonMapZoom() { return Settings::GetFloat(kCommonMapZoom, 1.0f); }
void SettingController::SetCommonMapZoom(float zoom) { Settings::SetFloat(kCommonMapZoom, zoom); }
float SettingController::GetMapZoomSetting(const std::string& songId) {
  return Settings::GetFloat(kMapZoomPrefix + songId, CommonMapZoom());
}
void SettingController::SetMapZoomSetting(const std::string& songId, float zoom) {
  Settings::SetFloat(kMapZoomPrefix + songId, zoom);
}

float SettingController::GetTimeNoteDelay(const std::string& deviceKey) {
  const float def = deviceKey.empty() ? SpeakerDefaultDelay() : GameConfig::DEFAULT_LATENCY_BLUETOOTH_TIME;
  return Settings::GetFloat(kTimeNoteDelayKey + deviceKey, def);
}

float SettingController::SpeakerDefaultDelay() {
  // Whole milliseconds, as the delay rows step it.
  const double latencyMs = AudioSettings::device().outputLatency() * 1000.0;
  return GameConfig::DEFAULT_LATENCY_TIME + static_cast<float>(std::round(latencyMs));
}

void SettingController::SetTimeNoteDelay(float value, const std::string& deviceKey) {
  Settings::SetFloat(kTimeNoteDelayKey + deviceKey, value);
}

int SettingController::TapAreaPositionSetting() {
  const int stored = Settings::GetInt(kTapAreaPosition, GameConfig::TAP_AREA_POS_SETTING);
  // Only 0 to 3 name a choice; anything else (a restored or edited store) is the default.
  return stored >= 0 && stored <= 3 ? stored : GameConfig::TAP_AREA_POS_SETTING;
}
void SettingController::SetTapAreaPositionSetting(int setting) { SetFlushed(kTapAreaPosition, setting); }

float SettingController::CustomTapAreaPosition() {
  if (GameConfig::CUSTOM_TAP_AREA_POSITION_ENABLE == 0) return kNoCustomTapAreaPosition;
  return Settings::GetFloat(kCustomTapAreaPosition, kNoCustomTapAreaPosition);
}
void SettingController::SetCustomTapAreaPosition(float pixels) { SetFlushed(kCustomTapAreaPosition, pixels); }

float SettingController::TapAreaPosition() {
  const int setting = TapAreaPositionSetting();
  if (setting == 3 && HasCustomTapAreaPosition()) {
    if (Camera* cam = Camera::main()) {
      const Vector3 world = cam->ScreenToWorldPoint(Vector3(0, CustomTapAreaPosition(), 0));
      // The height as a 9:16 screen would show it, cut to two decimals.
      const double scaled = static_cast<double>(world.y) * cam->aspect() / 0.5625 * 100.0;
      return static_cast<float>(std::trunc(static_cast<float>(scaled))) / 100.0f;
    }
  }
  if (setting == 1) return GameConfig::LINE_POS_Y;
  if (setting == 2) return GameConfig::LINE_POS_Y_HIGH;
  return GameConfig::LINE_POS_Y_LOW;
}

float SettingController::PlayerSensitivity() {
  return Settings::GetFloat(kPlayerSensitivity, kDefaultPlayerSensitivity);
}
void SettingController::SetPlayerSensitivity(float value) { SetFlushed(kPlayerSensitivity, value); }

void SettingController::SettingDefaultLanguage() {
  if (Settings::HasKey(kLanguageKey)) return;
  const std::string code = CodeForDeviceLanguage(platform::PlatformServices::device().systemLanguage());
  const auto& codes = GameConfig::LANGUAGES_CODE;
  const auto at = std::find(codes.begin(), codes.end(), code);
  SetCurrentLanguage(at == codes.end() ? 1 : static_cast<int>(at - codes.begin()));
}

void SettingController::ApplySetting() {
  SettingDefaultLanguage();
  platform::PlatformServices::haptics().enabled = isVibration();
  QualitySettings::SetQualityLevel(Quality());
  SetFPS();
  CurrentVolume = static_cast<float>(VolumeLevel()) / 10.0f;
  ApplyVolume();
}

void SettingController::SetFPS() {
  const int fps = FPS();
  Application::targetFrameRate = fps > 0 ? fps : -1;
}

void SettingController::ApplyVolume() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->SetGameVolume(CurrentVolume);
  if (MusicPlayerScreen* player = MusicPlayerScreen::ins.get()) player->ChangeVolume(CurrentVolume);
  platform::PlatformServices::ads().SetApplicationVolume(CurrentVolume);
}

void SettingController::ResetProcessValues() {
  CurrentVolume = 1;
  CurrentAudioOutputDeviceSelected.clear();
  cachedMaxFPS = -1;
}

// The settings screen opens over a paused play, in the play's own scene.
ISettingsPlay* SettingController::RunningPlay() { return engine::Dependencies::InActiveScene<ISettingsPlay>(); }
GameController* SettingController::RunningGame() { return engine::Dependencies::InActiveScene<GameController>(); }

// ---------------------------------------------------------------- tap-area row

void SettingController::InitTapAreaRow() {
  tapRowReady_ = true;
  if (HasCustomTapAreaPosition()) {
    tapAreaPositionOptions.push_back(Number::ToString(CustomTapAreaPosition()));
  } else if (TapAreaPositionSetting() == 3) {
    SetTapAreaPositionSetting(GameConfig::TAP_AREA_POS_SETTING);
  }
  RefreshTapAreaPosition();
}

void SettingController::OnAddTapAreaPosition() {
  const int count = static_cast<int>(tapAreaPositionOptions.size());
  SetTapAreaPositionSetting((TapAreaPositionSetting() + 1) % count);
  RefreshTapAreaPosition();
}

void SettingController::OnMinusTapAreaPosition() {
  const int count = static_cast<int>(tapAreaPositionOptions.size());
  const int setting = TapAreaPositionSetting();
  SetTapAreaPositionSetting(((setting == 0 ? count : setting) - 1) % count);
  RefreshTapAreaPosition();
}

void SettingController::RefreshTapAreaPosition() {
  const int setting = TapAreaPositionSetting();
  if (Text* label = txtTapAreaPositionSetting.get()) {
    if (setting == 3 && HasCustomTapAreaPosition()) {
      InScriptTextTranslatorUI::SetPlainText(label, Number::ToString(CustomTapAreaPosition()));
    } else if (setting >= 0 && setting < static_cast<int>(tapAreaPositionOptions.size())) {
      const std::string& choice = tapAreaPositionOptions[static_cast<size_t>(setting)];
      InScriptTextTranslatorUI::SetTranslatedText(label, choice, SceneFlowServices::TranslateContent(choice));
    }
  }
  float y = TapAreaPosition();
  if (ISettingsPlay* play = RunningPlay(); play && !play->IsHasNoteDownToUp()) {
    play->LoadTapAreaPositionConfig();
    play->UpdateTapAreaPosition(0.5f);
    y = play->CalculateTapAreaPositionY();
    // The notes on their way keep their distance to the tap areas.
    if (lastTapAreaPositionY != 0) play->UpdateBoxPosition(y - lastTapAreaPositionY);
  }
  lastTapAreaPositionY = y;
}

void SettingController::OnShowCustomTapAreaPositionScreen() {
  if (!adjustTapAreaScreen) {
    if (!Templates::Has(kAdjustTapAreaScreen)) return;
    GameObject* screen = Object::Instantiate(Templates::Get(kAdjustTapAreaScreen));
    adjustTapAreaScreen = Ref<GameObject>(screen);
    if (auto* adjust = screen->GetComponent<AdjustTapAreaPositionController>())
      adjust->settingController = Ref<SettingController>(this);
  }
  adjustTapAreaScreen->SetActive(true);
  if (auto* adjust = adjustTapAreaScreen->GetComponent<AdjustTapAreaPositionController>()) adjust->Show();
}

void SettingController::OnUpdateCustomTapAreaPosition(float position) {
  SetCustomTapAreaPosition(position);
  const std::string text = Number::ToString(CustomTapAreaPosition());
  if (tapAreaPositionOptions.size() == 3) tapAreaPositionOptions.push_back(text);
  else if (tapAreaPositionOptions.size() > 3) tapAreaPositionOptions[3] = text;
  SetTapAreaPositionSetting(3);
  RefreshTapAreaPosition();
}

// ---------------------------------------------------------------- sensitivity row

void SettingController::OnAddBouncewayePlayerSensitivity() {
  StoreSensitivity(std::min(PlayerSensitivity() + 0.1f, 10.0f));
}

void SettingController::OnMinusBouncewayPlayerSensitivity() {
  StoreSensitivity(std::max(PlayerSensitivity() - 0.1f, 0.5f));
}

void SettingController::StoreSensitivity(float s) {
  s = Mathf::Round(s * 10.0f) / 10.0f;  // to the nearest tenth, a tie to the even one
  SetPlayerSensitivity(s);
  if (Text* label = txtBouncewayPlayerSensitivity.get()) label->text = Number::ToString(s);
}

}  // namespace game
