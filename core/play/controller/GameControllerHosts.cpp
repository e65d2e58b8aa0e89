// The play controller as host of the in-play display, the lose sequence, the
// camera effects and the chart events.
#include "core/music/MusicController.h"
#include "core/play/config/GameConfig.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/LevelController.h"
#include "core/stage/Character.h"
#include "engine/objects/Messages.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "ui/settings/SettingController.h"
#include "ui/toolkit/TextAnimation.h"

namespace game {

namespace {
// Chart event items name their listeners by method ("Focus Character").
[[maybe_unused]] const bool kFocusMessage =
    Messages::Register<GameController, const std::string&>("FocusCharacter", &GameController::FocusCharacter);

// A lyric line typed on the map's text animation.
class TextAnimationLyric : public ILyricText {
 public:
  Ref<TextAnimation> animation;
  void Play(const std::string& text) override {
    if (TextAnimation* a = animation.get()) a->Play(text);
  }
};

MusicPlayer* PlayerOf(BPMTick* ticker) {
  auto* music = dynamic_cast<MusicController*>(ticker);
  return music ? music->musicPlayer.get() : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- camera and chart events

PlayCamera& GameController::GetPlayCamera() {
  if (!playCamera) playCamera = std::make_unique<PlayCamera>(*this);
  return *playCamera;
}

ChartEventEffects& GameController::GetChartEventEffects() {
  if (!chartEventEffects) chartEventEffects = std::make_unique<ChartEventEffects>(*this, GetPlayCamera());
  return *chartEventEffects;
}

void GameController::HandleEvent(NoteEventItem& item) { GetChartEventEffects().HandleEvent(item); }

void GameController::FocusCharacter(const std::string& side) {
  MapData* map = mapData.get();
  if (!map) return;
  Character* who = nullptr;
  switch (Character::GetCharacterType(side)) {
    case CharacterType::Hero: who = map->CurrentMyPlayer(); break;
    case CharacterType::Opponent: who = map->CurrentOpPlayer(); break;
    case CharacterType::Partner: who = map->CurrentPartnerPlayer(); break;
  }
  if (who) GetPlayCamera().FocusCharacter(who);
}

void GameController::CheckFocusCharacterChange(BoxBase* box) {
  // Only a play whose scene set the camera up follows its notes.
  if (!playCamera || !box) return;
  FocusNote note;
  note.boxBaseData = &box->boxBaseData;
  note.isOpponent = box->isOpponent;
  note.noteTag = box->noteTag;
  note.objectTag = box->gameObject() ? box->gameObject()->tag : std::string();
  playCamera->CheckFocusCharacterChange(note);
}

void GameController::UpdateCameraFocus(float deltaTime) {
  if (playCamera) playCamera->UpdateFocusTimer(deltaTime);
}

void GameController::FollowCameraFocus(float deltaTime) {
  if (playCamera) playCamera->FollowFocusObject(deltaTime);
}

bool GameController::IsCameraEffectEnable() const {
  static const std::string key = "IsCameraEffectEnable";  // read on every chart event
  return Settings::GetInt(key, 1) > 0;
}

float GameController::GetMapZoomSetting(const std::string& id) const {
  return SettingController::GetMapZoomSetting(id);
}

bool GameController::IsShowNoteSplash() const {
  static const std::string key = "is_show_note_splash";  // read on every chart event
  return Settings::GetInt(key, 1) > 0;
}

// The language index the settings screen stores.
int GameController::CurrentLanguage() const { return SettingController::CurrentLanguage(); }

int GameController::SettingLanguageEnable() const { return GameConfig::SETTING_LANGUAGE_ENABLE; }

float GameController::MinTimeChangeFocus() const { return GameConfig::MIN_TIME_CHANGE_FOCUS; }

float GameController::timePerBeat() const {
  BPMTick* ticker = beatTicker.get();
  return ticker && ticker->bpm > 0 ? BPMTick::SecondsPerBeat(ticker->bpm) : 0.5f;
}

float GameController::bpm() const {
  BPMTick* ticker = beatTicker.get();
  return ticker ? static_cast<float>(ticker->bpm) : 0.0f;
}

float GameController::TimeSinceLevelLoad() const { return Time::timeSinceLevelLoad(); }

bool GameController::isSwapCharacter() const { return playContext.IsSwapCharacter(); }

// The returned target is good until the next lookup: the chart event plays
// its line at once.
ILyricText* GameController::FindTextAnimation(Transform* root, const std::string& nameOrPath) {
  static TextAnimationLyric target;
  target.animation = Ref<TextAnimation>();
  if (!root) return nullptr;
  TextAnimation* found = nullptr;
  if (nameOrPath.empty()) {
    found = root->gameObject()->GetComponentInChildren<TextAnimation>(true);
  } else if (Transform* named = root->Find(nameOrPath)) {
    found = named->gameObject()->GetComponent<TextAnimation>();
  }
  if (!found) return nullptr;
  target.animation = Ref<TextAnimation>(found);
  return &target;
}

// ---------------------------------------------------------------- in-play display

IGameUIHost::ScoreInfo GameController::GetScoreInfo() {
  ScoreInfo info;
  info.score = score;
  info.missCount = missCount;
  info.accuracy = GetAccuracy();
  info.speedRate = GetSpeedRate();
  info.ratingFC = GetRatingFC();
  return info;
}

Transform* GameController::GetTapArea(int index) {
  if (index == 0) return tTapArea.get();
  if (index == 1) return tTapArea2.get();
  return nullptr;
}

int GameController::GetBpm() {
  BPMTick* ticker = beatTicker.get();
  return ticker ? ticker->bpm : 0;
}

void GameController::SetVolume(bool isVoice, float factor) {
  if (MusicPlayer* player = PlayerOf(beatTicker.get())) player->SetVolume(isVoice, factor);
}

// ---------------------------------------------------------------- lose sequence

std::vector<Vector3> GameController::GetDefaultBoxPositions() {
  std::vector<Vector3> out;
  for (const Ref<Transform>& anchor : defaulBoxPos) out.push_back(anchor ? anchor->position() : Vector3());
  return out;
}

GameObject* GameController::CreateSquareNote(int lane) {
  GameObject* source = boxSquarePrefab.get();
  if (!source) return nullptr;
  Transform* parent = boxsContainer ? boxsContainer.get() : transform();
  GameObject* note = Object::Instantiate(source, parent, false);
  // The copy shows; it is not a note of the chart.
  note->SetActive(false);
  if (BoxBase* box = note->GetComponent<BoxBase>()) {
    box->SetInfo(this);
    box->lane = ((lane % kLanes) + kLanes) % kLanes;
    box->noteId = box->lane;
    box->isOpponent = false;
    box->isNoteDownToUp = isNoteDownToUp;
    box->ignoreTouch = true;
    box->setScaleBox(GameConfig::DEFAULT_BOX_SIZE * GameConfig::NOTE_SCALE_RATIO);
  }
  return note;
}

PreGameOverNoteInfo GameController::DescribeNote(GameObject* note) {
  PreGameOverNoteInfo info;
  if (!note) return info;
  if (BoxBase* box = note->GetComponent<BoxBase>()) {
    info.lane = box->lane;
    info.isNoteDownToUp = box->isNoteDownToUp;
    info.length = box->lengthNote;
  }
  info.icon = note->GetComponentInChildren<SpriteRenderer>(true);
  return info;
}

void GameController::UpdateHealthBar(float duration) {
  (void)duration;  // the bar eases on its own
  RedrawHealthBar();
}

void GameController::PlayerMissNote(int lane) {
  MapData* map = mapData.get();
  if (Character* player = map ? map->CurrentMyPlayer() : nullptr) player->MissNote(lane);
}

}  // namespace game
