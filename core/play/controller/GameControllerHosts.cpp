// The play controller's own steps behind its screen and effects links, the
// chart events and camera focus it drives, and the install that puts its
// links where the screens find them.
#include "base/settings/StoredSettings.h"
#include "core/music/MusicController.h"
#include "core/play/controller/GameController.h"
#include "core/play/controller/PlayHostInstall.h"
#include "core/stage/Character.h"
#include "engine/objects/Dependencies.h"
#include "engine/objects/Messages.h"
#include "engine/settings/Settings.h"

namespace game {

namespace {
// Chart event items name their listeners by method ("Focus Character").
[[maybe_unused]] const bool kFocusMessage =
    Messages::Register<GameController, const std::string&>("FocusCharacter", &GameController::FocusCharacter);

MusicPlayer* PlayerOf(BPMTick* ticker) {
  auto* music = dynamic_cast<MusicController*>(ticker);
  return music ? music->musicPlayer.get() : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- camera and chart events

void GameController::FocusCharacter(const std::string& side) {
  MapData* map = mapData.get();
  if (!map) return;
  Character* who = nullptr;
  switch (Character::GetCharacterType(side)) {
    case CharacterType::Hero: who = map->CurrentMyPlayer(); break;
    case CharacterType::Opponent: who = map->CurrentOpPlayer(); break;
    case CharacterType::Partner: who = map->CurrentPartnerPlayer(); break;
  }
  if (who) effectsLink.GetPlayCamera().FocusCharacter(who);
}

void GameController::CheckFocusCharacterChange(BoxBase* box) {
  // Only a play whose scene set the camera up follows its notes.
  PlayCamera* camera = effectsLink.ExistingCamera();
  if (!camera || !box) return;
  FocusNote note;
  note.boxBaseData = &box->boxBaseData;
  note.isOpponent = box->isOpponent;
  note.noteTag = box->noteTag;
  note.objectTag = box->gameObject() ? box->gameObject()->tag : std::string();
  camera->CheckFocusCharacterChange(note);
}

bool GameController::IsCameraEffectEnable() const {
  static const std::string key = "IsCameraEffectEnable";  // read on every chart event
  return Settings::GetInt(key, 1) > 0;
}

float GameController::GetMapZoomSetting(const std::string& id) const { return StoredSettings::GetMapZoomSetting(id); }

bool GameController::IsShowNoteSplash() const {
  static const std::string key = "is_show_note_splash";  // read on every chart event
  return Settings::GetInt(key, 1) > 0;
}

// The language index the settings screen stores.
int GameController::CurrentLanguage() const { return StoredSettings::CurrentLanguage(); }

float GameController::timePerBeat() const {
  BPMTick* ticker = songClock.beats.get();
  return ticker && ticker->bpm > 0 ? BPMTick::SecondsPerBeat(ticker->bpm) : 0.5f;
}

float GameController::bpm() const {
  BPMTick* ticker = songClock.beats.get();
  return ticker ? static_cast<float>(ticker->bpm) : 0.0f;
}

bool GameController::isSwapCharacter() const { return session->IsSwapCharacter(); }

// ---------------------------------------------------------------- screens

void GameController::SetVolume(bool isVoice, float factor) {
  if (MusicPlayer* player = PlayerOf(songClock.beats.get())) player->SetVolume(isVoice, factor);
}

// ---------------------------------------------------------------- install

void HandDownPlayHosts(GameController& controller, engine::Dependencies& to) {
  to.Provide<IGameUIHost>(&controller.Screens(), &controller);
  to.Provide<IPreGameOverHost>(&controller.Screens(), &controller);
  to.Provide<IScoringPlayController>(controller.ScoringController(), &controller);
}

}  // namespace game
