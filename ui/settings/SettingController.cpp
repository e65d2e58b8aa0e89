#include "ui/settings/SettingController.h"

#include <algorithm>
#include <cmath>

#include "core/music/MusicPlayerScreen.h"
#include "core/play/config/GameConfig.h"
#include "core/play/level/GameStatic.h"
#include "engine/audio/AudioSettings.h"
#include "engine/math/Mathf.h"
#include "engine/objects/Templates.h"
#include "engine/render/Camera.h"
#include "engine/settings/Settings.h"
#include "engine/text/Number.h"
#include "modes/bounceway/BouncewayConfig.h"
#include "platform/PlatformServices.h"
#include "ui/audio/AudioManager2.h"
#include "ui/sceneflow/SceneFlowServices.h"
#include "ui/settings/AdjustTapAreaPositionController.h"

namespace game {

namespace {
const char* kVolumeLevel = "volume_level";
const char* kTapAreaTransparent = "tap_area_transparent";
const char* kTapAreaPosition = "tap_area_position";
const char* kCustomTapAreaPosition = "custom_tap_area_position2";
const char* kPlayerSensitivity = "player_sensitivity";

void SetFlushed(const std::string& key, int v) {
  Settings::SetInt(key, v);
  Settings::Save();
}
void SetFlushed(const std::string& key, float v) {
  Settings::SetFloat(key, v);
  Settings::Save();
}
}  // namespace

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

int SettingController::VolumeLevel() { return Settings::GetInt(kVolumeLevel, 10); }
void SettingController::SetVolumeLevel(int level) { Settings::SetInt(kVolumeLevel, level); }

bool SettingController::TapAreaTransparentEnabled() { return Settings::GetInt(kTapAreaTransparent, 1) > 0; }
void SettingController::SetTapAreaTransparentEnabled(bool on) { Settings::SetInt(kTapAreaTransparent, on ? 1 : 0); }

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
  return Settings::GetFloat(kPlayerSensitivity, BouncewayConfig::DEFAULT_SENSITIVITY);
}
void SettingController::SetPlayerSensitivity(float value) { SetFlushed(kPlayerSensitivity, value); }

void SettingController::ApplyVolume() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->SetGameVolume(CurrentVolume);
  platform::PlatformServices::ads().SetApplicationVolume(CurrentVolume);
  if (MusicPlayerScreen* player = MusicPlayerScreen::ins.get()) player->ChangeVolume(CurrentVolume);
}

void SettingController::ResetProcessValues() {
  CurrentVolume = 1;
  CurrentAudioOutputDeviceSelected.clear();
}

ISettingsPlay* SettingController::RunningPlay() { return GameStatic::GameControllerAs<ISettingsPlay>(); }

// ---------------------------------------------------------------- tap-area row

void SettingController::InitTapAreaRow() {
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
      label->text = Number::ToString(CustomTapAreaPosition());
    } else if (setting >= 0 && setting < static_cast<int>(tapAreaPositionOptions.size())) {
      label->text = SceneFlowServices::TranslateContent(tapAreaPositionOptions[static_cast<size_t>(setting)]);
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
