// The settings screen's life cycle, its switches, and the language, server,
// frame-rate, quality and map-zoom rows.
#include <algorithm>

#include "base/audio/AudioManager2.h"
#include "base/config/GameConfig.h"
#include "base/localisation/LanguageChoice.h"
#include "base/localisation/TextTranslatorUI.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "core/play/chart/LevelData.h"
#include "core/play/controller/GameController.h"
#include "core/play/controller/SceneFeedback.h"
#include "core/play/ui/GameUI.h"
#include "engine/app/QualitySettings.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "engine/text/Format.h"
#include "engine/text/Number.h"
#include "platform/PlatformServices.h"
#include "ui/localisation/LanguageSettingPopup.h"
#include "ui/settings/SettingController.h"
#include "ui/toolkit/CheckBoxAnimation.h"

namespace game {

namespace {
// One switch: its reader, its writer, and what a change does at once.
struct Switch {
  bool (*read)();
  void (*write)(bool);
  // Receives the new value once it is stored; null where storing is all a click has to do.
  void (*after)(bool);
};

// The flag is not handed on: SetTapAreaTransparent takes no value, and the setting is already
// stored when this runs.
void PlayTapAreasTransparent(bool) {
  if (ISettingsPlay* play = SettingController::RunningPlay()) play->SetTapAreaTransparent();
}
// Unlike the other play hooks this one writes the new value straight into the scene. Without a
// play, or with a feedback object that is not a SceneFeedback, the cast or the check yields null
// and only the stored setting changes.
void PlayTouchEffectRepeating(bool on) {
  if (GameController* gc = SettingController::RunningGame())
    if (auto* scene = dynamic_cast<SceneFeedback*>(gc->Wiring().feedback)) scene->isTouchEffectRepeatingEnable = on;
}
void PlayNoteSetup(bool) {
  if (GameController* gc = SettingController::RunningGame())
    if (LevelData* chart = gc->Chart()) chart->SetupNoteMainOrSub();
}

// In the order of the screen's check boxes.
const std::array<Switch, SettingController::kSwitches>& Switches() {
  using S = SettingController;
  // An entry's place is the index that SwitchValue, OnSwitchClick, the click handlers and the
  // `switches` array share. Moving an entry alone would make a check box show and flip another
  // setting. The table must also hold exactly kSwitches entries: a shorter list would still
  // compile and leave null readers at its end.
  static const std::array<Switch, S::kSwitches> table = {{
      {&S::isSfxOn, &S::SetIsSfxOn,
       [](bool on) {
         if (AudioManager2* a = AudioManager2::Instance()) a->EffectOn(on);
       }},
      {&S::isBgMusicOn, &S::SetIsBgMusicOn,
       [](bool on) {
         if (AudioManager2* a = AudioManager2::Instance()) a->MusicOn(on);
       }},
      {&S::isVibration, &S::SetIsVibration, [](bool on) { platform::PlatformServices::haptics().enabled = on; }},
      {&S::isDisplayOpNote, &S::SetIsDisplayOpNote, nullptr},
      {&S::IsShowRating, &S::SetIsShowRating, nullptr},
      {&S::IsShowCombo, &S::SetIsShowCombo, nullptr},
      {&S::IsShowNoteSplash, &S::SetIsShowNoteSplash, nullptr},
      {&S::isFlashLightEnable, &S::SetIsFlashLightEnable, nullptr},
      {&S::IsCameraEffectEnable, &S::SetIsCameraEffectEnable, nullptr},
      {&S::IsShowFPS, &S::SetIsShowFPS, nullptr},
      {&S::IsShowSongLength, &S::SetIsShowSongLength, nullptr},
      {&S::IsShowHUD, &S::SetIsShowHUD, nullptr},
      {&S::IsGunSFXOn, &S::SetIsGunSFXOn, nullptr},
      {&S::IsCombineNote, &S::SetIsCombineNote, nullptr},
      {&S::TapAreaTransparentEnabled, &S::SetTapAreaTransparentEnabled, &PlayTapAreasTransparent},
      {&S::MultiNoteHitEffectEnable, &S::SetMultiNoteHitEffectEnable, &PlayNoteSetup},
      {&S::IsTouchEffectRepeatingEnable, &S::SetIsTouchEffectRepeatingEnable, &PlayTouchEffectRepeating},
  }};
  return table;
}
}  // namespace

// Takes the elements by reference, so the remap works on the stored refs and not on copies.
void SettingController::RemapRefs(const RefRemap& remap) {
  for (auto& icon : volumeIcons) remap(icon);
  for (auto& box : switches) remap(box);
}

// ---------------------------------------------------------------- panels over the screen

void SettingController::OnShowMusicDelayScreen() {
  if (GameObject* panel = musicDelayPanel.get()) panel->SetActive(true);
}

void SettingController::OnShowAdjustLatencyScreen() {
  if (GameObject* panel = adjustLatencyPanel.get()) panel->SetActive(true);
}

void SettingController::OnShowLanguageList() {
  // The popup is made on the first click and reused after that. If its template is not registered
  // the click does nothing, and the next one tries again.
  if (!languagePopup) {
    GameObject* source = Templates::Get(LanguageSettingPopup::kTemplateName);
    if (!source) return;
    languagePopup = Ref<GameObject>(Object::Instantiate(source));
  }
  languagePopup->SetActive(true);
}

void SettingController::OnShowCredits() {
  if (GameObject* panel = creditsPanel.get()) panel->SetActive(true);
}

void SettingController::OnHideCredits() {
  if (GameObject* panel = creditsPanel.get()) panel->SetActive(false);
}

// ---------------------------------------------------------------- life cycle

void SettingController::OnEnable() {
  // OnDisable compares with this to decide whether texts outside the screen need a refresh.
  languageOnEnable = CurrentLanguage();
  InitAudioRows();
}

void SettingController::Start() {
  // A maximum of 120 gives the choices 30, 60 and 120; one of 60 or less keeps the default pair.
  if (maxFPS() > 60) fpsOptions = {30, 60, maxFPS()};
  const auto at = std::find(fpsOptions.begin(), fpsOptions.end(), FPS());
  // -1 marks a stored rate that is not among the choices, such as the one shown as Auto. Both
  // arrows cope with it: stepping up goes from -1 to 0, the first choice, and stepping down goes
  // to -2, which wraps to the last.
  fpsIndex = at == fpsOptions.end() ? -1 : static_cast<int>(at - fpsOptions.begin());
  for (int i = 0; i < kSwitches; ++i)
    if (CheckBoxAnimation* box = switches[static_cast<size_t>(i)].get()) box->Init(SwitchValue(i));
  InitAudioRows();
  InScriptTextTranslatorUI::SetPlainText(txtBouncewayPlayerSensitivity.get(), Number::ToString(PlayerSensitivity()));
  RefreshQuality();
  ShowFps();
  if (!tapRowReady_) InitTapAreaRow();
  OnUpdateLanguageText();
  OnUpdateServerText();
  ShowZoom(txtCommonMapZoomSetting.get(), CommonMapZoom());
  if (Text* t = txtCurrentMapZoomSetting.get()) {
    // The song zoom is stored per song, so without a play there is nothing to show. The label's
    // parent is the whole row, and hiding it takes the caption and arrows away too.
    if (GameController* gc = RunningGame()) ShowZoom(t, GetMapZoomSetting(gc->songID));
    else if (Transform* row = t->transform()->parent()) row->gameObject()->SetActive(false);
  }
  if (CheckBoxAnimation* b = settingEnableRemoteConfig.get()) b->Init(PlayerDataStore::IsRemoteConfigEnabled());
  if (CheckBoxAnimation* b = settingEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA.get())
    b->Init(PlayerDataStore::IsRemoteLoadSongDataEnabled());
  if (CheckBoxAnimation* b = settingEnableRemoteConfig_CHARACTER_CLOUD_URL.get())
    b->Init(PlayerDataStore::IsRemoteCharacterCloudUrlEnabled());
  // Filled without notifying, so that loading the stored text does not count as an edit by the
  // developer.
  if (InputField* f = debugSongDataUrl.get()) f->SetTextWithoutNotify(PlayerDataStore::GetDebugSongDataUrl());
  // 1 is the top of the list, 0 its foot.
  if (ScrollRect* s = scrollRect.get()) s->set_verticalNormalizedPosition(1);
  if (GameObject* debug = debugGameObject.get()) debug->SetActive(PlayerDataStore::ThisRun().debugMode);
}

// The close button merely hides the object, so the closing work sits here. A running play takes
// over the note delay, the play screen's settings and the map size at this point, not at each
// click in the rows.
void SettingController::OnDisable() {
  if (GameController* gc = RunningGame()) {
    gc->LoadNoteTimeDelayConfig();
    if (GameUI* ui = Object::FindObjectOfType<GameUI>()) ui->ApplySetting();
    gc->UpdateMapSize();
  }
  // Null asks for every loaded scene; while the screen is open only its own texts are refreshed. A
  // player who steps from language 1 to 2 and back to 1 causes no refresh here.
  if (CurrentLanguage() != languageOnEnable && refreshTranslatedTexts) refreshTranslatedTexts(nullptr);
  ReportLatencyChange();
}

// ---------------------------------------------------------------- switches

bool SettingController::SwitchValue(int index) {
  if (index < 0 || index >= kSwitches) return false;
  return Switches()[static_cast<size_t>(index)].read();
}

// Flips the stored value, not the look of the check box, which toggles itself through its own
// click listener. The write comes before the follow-up because some follow-ups ignore their
// argument and depend on the setting being stored. An index outside the table is ignored.
void SettingController::OnSwitchClick(int index) {
  if (index < 0 || index >= kSwitches) return;
  const Switch& s = Switches()[static_cast<size_t>(index)];
  const bool on = !s.read();
  s.write(on);
  if (s.after) s.after(on);
}

// The numbers in these handlers are places in the table of Switches(). A switch inserted in the
// middle shifts every number after it, and the screen's row list has to follow the same order.
void SettingController::OnSfxClick() { OnSwitchClick(0); }
void SettingController::OnBgMusicClick() { OnSwitchClick(1); }
void SettingController::OnVibrationClick() { OnSwitchClick(2); }
void SettingController::OnDisPlayOpNoteClick() { OnSwitchClick(3); }
void SettingController::OnShowRatingClick() { OnSwitchClick(4); }
void SettingController::OnShowComboClick() { OnSwitchClick(5); }
void SettingController::OnShowNoteSplashClick() { OnSwitchClick(6); }
void SettingController::OnShowFlashLightClick() { OnSwitchClick(7); }
void SettingController::OnShowCameraEffectClick() { OnSwitchClick(8); }
void SettingController::OnShowFPSClick() { OnSwitchClick(9); }
void SettingController::OnShowSongLengthClick() { OnSwitchClick(10); }
void SettingController::OnShowHUDClick() { OnSwitchClick(11); }
void SettingController::OnGunSFXClick() { OnSwitchClick(12); }
void SettingController::OnCombineNoteClick() { OnSwitchClick(13); }
void SettingController::OnTapAreaTransparentClick() { OnSwitchClick(14); }
void SettingController::OnMultiNoteHitEffectClick() { OnSwitchClick(15); }
void SettingController::OnTouchEffectRepeatingClick() { OnSwitchClick(16); }

// A rate of zero or less means the platform's own and is shown as the translated word; a positive
// one is a plain number that needs no translation.
void SettingController::ShowFps() {
  const int fps = FPS();
  if (fps > 0) InScriptTextTranslatorUI::SetPlainText(txtFPSSetting.get(), Number::ToString(fps));
  else
    InScriptTextTranslatorUI::SetTranslatedText(txtFPSSetting.get(), kAutoFps,
                                                SceneFlowServices::TranslateContent(kAutoFps));
}

// Any stored value other than 1 becomes 1, and 1 becomes 0. This setting is not part of the switch
// table, as its row has a button instead of a check box.
void SettingController::OnNoteDirectionClick() { SetCurrentNoteDirection(CurrentNoteDirection() == 1 ? 0 : 1); }

// ---------------------------------------------------------------- language and server

void SettingController::OnNextLanguageIndex() {
  SetCurrentLanguage(LanguageChoice::NextOffered(CurrentLanguage(), 1));
  OnUpdateLanguageText();
}

void SettingController::OnPreviousLanguageIndex() {
  SetCurrentLanguage(LanguageChoice::NextOffered(CurrentLanguage(), -1));
  OnUpdateLanguageText();
}

// Besides the language's name this refreshes the texts under the settings screen, so the player
// sees the new language at once. The other scenes wait for OnDisable. Start calls it too, when the
// hook may still be unset.
void SettingController::OnUpdateLanguageText() {
  InScriptTextTranslatorUI::SetPlainText(txtLanguageSetting.get(), CurrentLanguageName());
  if (refreshTranslatedTexts) refreshTranslatedTexts(gameObject());
}

void SettingController::OnNextServer() {
  SetIsUseMainServer(!IsUseMainServer());
  OnUpdateServerText();
}
// With two servers a step either way is the same toggle.
void SettingController::OnPreviousServer() { OnNextServer(); }

void SettingController::OnUpdateServerText() {
  InScriptTextTranslatorUI::SetPlainText(txtServerSetting.get(), IsUseMainServer() ? "S1" : "S2");
}

// ---------------------------------------------------------------- frame rate and quality

void SettingController::OnIncreaseFPS() {
  if (fpsOptions.empty()) return;
  // Wraps past the end: with 30, 60 and 120, a step up from index 2 lands on 0.
  if (++fpsIndex >= static_cast<int>(fpsOptions.size())) fpsIndex = 0;
  ApplyFPSOption();
}

void SettingController::OnDecreaseFPS() {
  if (fpsOptions.empty()) return;
  if (--fpsIndex < 0) fpsIndex = static_cast<int>(fpsOptions.size()) - 1;
  ApplyFPSOption();
}

// Expects fpsIndex to be inside fpsOptions, which both callers ensure by wrapping it first. The
// rate is stored first because ShowFps reads it back from the settings.
void SettingController::ApplyFPSOption() {
  SetFPSSetting(fpsOptions[static_cast<size_t>(fpsIndex)]);
  ShowFps();
  SetFPS();
}

void SettingController::OnAddQuality() {
  const int n = static_cast<int>(QualitySettings::names.size());
  if (n == 0) return;
  // Wraps round: with three levels, 2 goes to 0. The check for no levels above also keeps the
  // remainder from dividing by zero.
  SetQuality((Quality() + 1) % n);
  RefreshQuality();
}

void SettingController::OnMinusQuality() {
  const int n = static_cast<int>(QualitySettings::names.size());
  if (n == 0) return;
  const int q = Quality();
  // Zero is replaced by n before subtracting, so the remainder is never taken of -1. With three
  // levels 0 gives (3 - 1) % 3 = 2, and 2 gives 1.
  SetQuality(((q == 0 ? n : q) - 1) % n);
  RefreshQuality();
}

// Shows the stored level and also applies it to the engine, so Start and both arrows go through
// here. The range check guards the lookup of the name; a level without one leaves the label as it
// was.
void SettingController::RefreshQuality() {
  const int q = Quality();
  const auto& names = QualitySettings::names;
  if (q >= 0 && q < static_cast<int>(names.size()))
    InScriptTextTranslatorUI::SetTranslatedText(txtQualitySetting.get(), names[static_cast<size_t>(q)],
                                                SceneFlowServices::TranslateContent(names[static_cast<size_t>(q)]));
  QualitySettings::SetQualityLevel(q);
}

// ---------------------------------------------------------------- map zoom

void SettingController::ShowZoom(Text* label, float zoom) {
  // One decimal hides the rounding left by repeated steps of 0.1f: a value like 1.2000001 reads
  // 1.2.
  InScriptTextTranslatorUI::SetPlainText(label, Format("{0:0.0}", zoom));
}

void SettingController::OnNextCommonMapZoom() {
  SetCommonMapZoom(CommonMapZoom() + 0.1f);
  ShowZoom(txtCommonMapZoomSetting.get(), CommonMapZoom());
}

void SettingController::OnPreviousCommonMapZoom() {
  // Stops at zero: 0.05 less a step gives 0, not a negative zoom. The step up has no upper limit
  // here.
  SetCommonMapZoom(std::max(CommonMapZoom() - 0.1f, 0.0f));
  ShowZoom(txtCommonMapZoomSetting.get(), CommonMapZoom());
}

void SettingController::OnNextCurrentMapZoom() {
  GameController* gc = RunningGame();
  if (!gc) return;  // the row is hidden without a play
  // Stored under the play's songID, so other songs keep their own zoom. The play itself is told
  // through UpdateMapSize in OnDisable, not on each step.
  const float z = GetMapZoomSetting(gc->songID) + 0.1f;
  SetMapZoomSetting(gc->songID, z);
  ShowZoom(txtCurrentMapZoomSetting.get(), z);
}

void SettingController::OnPreviousCurrentMapZoom() {
  GameController* gc = RunningGame();
  if (!gc) return;
  // The same floor of zero as for the common zoom; the clamped value is what gets both stored and
  // shown.
  const float z = std::max(GetMapZoomSetting(gc->songID) - 0.1f, 0.0f);
  SetMapZoomSetting(gc->songID, z);
  ShowZoom(txtCurrentMapZoomSetting.get(), z);
}

}  // namespace game
