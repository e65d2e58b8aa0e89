/*
 * Pushes stored settings into the running systems and drives the tap-area and sensitivity rows.
 * The tap-area row stores an index into tapAreaPositionOptions, where index 3 is the custom height
 * and exists once one has been set. Each change to that row stores first and then calls
 * RefreshTapAreaPosition, which updates the label and any running play. The custom height comes
 * back from the adjust screen through OnUpdateCustomTapAreaPosition.
 */
#include "ui/settings/SettingController.h"

#include <algorithm>
#include <cmath>

#include "base/audio/AudioManager2.h"
#include "base/config/GameConfig.h"
#include "base/localisation/TextTranslatorUI.h"
#include "base/sceneflow/SceneFlowServices.h"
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
#include "ui/settings/AdjustTapAreaPositionController.h"

namespace game {

void SettingController::ApplySetting() {
  SettingDefaultLanguage();
  platform::PlatformServices::haptics().enabled = isVibration();
  QualitySettings::SetQualityLevel(Quality());
  SetFPS();
  // Must be set before ApplyVolume, which reads CurrentVolume; a stored level of 7 becomes 0.7.
  CurrentVolume = static_cast<float>(VolumeLevel()) / 10.0f;
  ApplyVolume();
}

void SettingController::SetFPS() {
  const int fps = FPS();
  // A stored rate of zero or less is passed on as -1.
  Application::targetFrameRate = fps > 0 ? fps : -1;
}

void SettingController::ApplyVolume() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->SetGameVolume(CurrentVolume);
  if (MusicPlayerScreen* player = MusicPlayerScreen::ins.get()) player->ChangeVolume(CurrentVolume);
  platform::PlatformServices::ads().SetApplicationVolume(CurrentVolume);
}

// The settings screen opens over a paused play, in the play's own scene.
ISettingsPlay* SettingController::RunningPlay() { return engine::Dependencies::InActiveScene<ISettingsPlay>(); }
GameController* SettingController::RunningGame() { return engine::Dependencies::InActiveScene<GameController>(); }

// ---------------------------------------------------------------- tap-area row

void SettingController::InitTapAreaRow() {
  // The custom entry is appended without a check for an earlier one, so a second run on the same
  // list would duplicate it.
  tapRowReady_ = true;
  if (HasCustomTapAreaPosition()) {
    tapAreaPositionOptions.push_back(Number::ToString(CustomTapAreaPosition()));
  } else if (TapAreaPositionSetting() == 3) {
    // Index 3 without a custom height has no entry to name, so the choice falls back to the
    // configured default.
    SetTapAreaPositionSetting(GameConfig::TAP_AREA_POS_SETTING);
  }
  RefreshTapAreaPosition();
}

void SettingController::OnAddTapAreaPosition() {
  const int count = static_cast<int>(tapAreaPositionOptions.size());
  // Wraps past the end: with three options, 2 goes to 0. The list must not be empty, as its size
  // is the divisor.
  SetTapAreaPositionSetting((TapAreaPositionSetting() + 1) % count);
  RefreshTapAreaPosition();
}

void SettingController::OnMinusTapAreaPosition() {
  const int count = static_cast<int>(tapAreaPositionOptions.size());
  const int setting = TapAreaPositionSetting();
  // Zero is replaced by count before subtracting, because -1 % 4 is -1 in C++; with four options,
  // 0 goes to 3.
  SetTapAreaPositionSetting(((setting == 0 ? count : setting) - 1) % count);
  RefreshTapAreaPosition();
}

void SettingController::RefreshTapAreaPosition() {
  const int setting = TapAreaPositionSetting();
  if (Text* label = txtTapAreaPositionSetting.get()) {
    if (setting == 3 && HasCustomTapAreaPosition()) {
      // A custom height is a number, so it bypasses translation.
      InScriptTextTranslatorUI::SetPlainText(label, Number::ToString(CustomTapAreaPosition()));
    } else if (setting >= 0 && setting < static_cast<int>(tapAreaPositionOptions.size())) {
      const std::string& choice = tapAreaPositionOptions[static_cast<size_t>(setting)];
      InScriptTextTranslatorUI::SetTranslatedText(label, choice, SceneFlowServices::TranslateContent(choice));
    }
  }
  float y = TapAreaPosition();
  // While IsHasNoteDownToUp() is true the play is left untouched, and only the label and the
  // remembered height change.
  if (ISettingsPlay* play = RunningPlay(); play && !play->IsHasNoteDownToUp()) {
    play->LoadTapAreaPositionConfig();
    play->UpdateTapAreaPosition(0.5f);
    // Asked for after the new configuration is loaded and applied, so y is the play's own result.
    // Going from 300 to 340 shifts the notes by 40; a remembered height of 0 skips the shift.
    y = play->CalculateTapAreaPositionY();
    // The notes on their way keep their distance to the tap areas.
    if (lastTapAreaPositionY != 0) play->UpdateBoxPosition(y - lastTapAreaPositionY);
  }
  lastTapAreaPositionY = y;
}

void SettingController::OnShowCustomTapAreaPositionScreen() {
  // The screen is created on first use and then reused; Show puts its preview back at the stored
  // height at each opening.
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
  // Read back from the setting, so the label shows the value as stored.
  const std::string text = Number::ToString(CustomTapAreaPosition());
  if (tapAreaPositionOptions.size() == 3) tapAreaPositionOptions.push_back(text);
  else if (tapAreaPositionOptions.size() > 3) tapAreaPositionOptions[3] = text;
  // Selected after the list has its fourth entry, so that index 3 is valid when the row refreshes.
  SetTapAreaPositionSetting(3);
  RefreshTapAreaPosition();
}

// ---------------------------------------------------------------- sensitivity row

void SettingController::OnAddBouncewayePlayerSensitivity() {
  // Steps are clamped here to at most 10, and to at least 0.5 in the minus handler.
  StoreSensitivity(std::min(PlayerSensitivity() + 0.1f, 10.0f));
}

void SettingController::OnMinusBouncewayPlayerSensitivity() {
  StoreSensitivity(std::max(PlayerSensitivity() - 0.1f, 0.5f));
}

void SettingController::StoreSensitivity(float s) {
  // Stops float error building up over repeated steps: 1.2000001 becomes 12 after scaling and
  // rounding, then 1.2.
  s = Mathf::Round(s * 10.0f) / 10.0f;  // to the nearest tenth, a tie to the even one
  SetPlayerSensitivity(s);
  if (Text* label = txtBouncewayPlayerSensitivity.get()) label->text = Number::ToString(s);
}

}  // namespace game
