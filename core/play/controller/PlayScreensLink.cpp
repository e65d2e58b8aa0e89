/*
 * Answers the in-play display and the lose sequence from the controller's current state and passes
 * their commands on to it. Scores, tempo, lane positions and touch sprites are copied out at the
 * call, so a caller must ask again to see later changes. CreateSquareNote makes a note for show,
 * and DescribeNote reads a note back into plain values.
 */
#include "core/play/controller/PlayScreensLink.h"

#include "base/config/GameConfig.h"
#include "core/play/controller/GameController.h"
#include "core/stage/Character.h"
#include "engine/objects/Instantiate.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// ---------------------------------------------------------------- in-play display

IGameUIHost::ScoreInfo PlayScreensLink::GetScoreInfo() {
  ScoreInfo info;
  info.score = gc_.tally.score;
  info.missCount = gc_.tally.missCount;
  info.accuracy = gc_.GetAccuracy();
  info.speedRate = gc_.GetSpeedRate();
  info.ratingFC = gc_.GetRatingFC();
  // This mark is asked of the class, not of this controller, unlike the other values.
  info.autoPlayTriggered = GameController::AutoPlayTriggered();
  return info;
}

bool PlayScreensLink::IsTwoDrummelPlay() { return gc_.IsTwoDrummelPlay(); }

Transform* PlayScreensLink::GetTapArea(int index) {
  if (index == 0) return gc_.TapArea();
  if (index == 1) return gc_.SecondTapArea();
  return nullptr;
}

void PlayScreensLink::UpdateTapAreaPosition(float duration) { gc_.UpdateTapAreaPosition(duration); }

MapData* PlayScreensLink::GetMapData() { return gc_.GetMapData(); }

int PlayScreensLink::GetBpm() {
  // Without a beat ticker the tempo reads 0, so callers must check before dividing by it.
  BPMTick* ticker = gc_.songClock.beats.get();
  return ticker ? ticker->bpm : 0;
}

void PlayScreensLink::SetVolume(bool isVoice, float factor) { gc_.SetVolume(isVoice, factor); }

void PlayScreensLink::PauseGame() { gc_.PauseGame(); }

void PlayScreensLink::ResumeGame() { gc_.ResumeGame(); }

void PlayScreensLink::GoToHome() { gc_.GoToHome(); }

void PlayScreensLink::CheckAndShowRevivalPopup() { gc_.CheckAndShowRevivalPopup(); }

// ---------------------------------------------------------------- lose sequence

void PlayScreensLink::StartSlowMotion() { gc_.StartSlowMotion(); }

void PlayScreensLink::FinishSlowMotion() { gc_.FinishSlowMotion(); }

Vector3 PlayScreensLink::GetPerfectAreaPosition(bool downToUp) { return gc_.GetPerfectAreaPosition(downToUp); }

std::vector<Vector3> PlayScreensLink::GetDefaultBoxPositions() {
  std::vector<Vector3> out;
  // An unset anchor still adds a zero vector; skipping it would shift the index of every position
  // after it.
  for (const Ref<Transform>& anchor : gc_.LaneAnchors()) out.push_back(anchor ? anchor->position() : Vector3());
  return out;
}

std::vector<std::vector<std::shared_ptr<Sprite>>> PlayScreensLink::GetTouchEffectSprites() {
  std::vector<std::vector<std::shared_ptr<Sprite>>> lanes;
  lanes.reserve(gc_.TouchEffects().size());
  // An empty list holds the place of a missing effect, which keeps lane and index in step.
  for (const Ref<ImageAnimate>& effect : gc_.TouchEffects())
    lanes.push_back(effect ? effect->spriteList : std::vector<std::shared_ptr<Sprite>>{});
  return lanes;
}

bool PlayScreensLink::IsNoteDownToUp() { return gc_.isNoteDownToUp; }

Transform* PlayScreensLink::ControllerNode() { return gc_.transform(); }

GameObject* PlayScreensLink::CreateSquareNote(int lane) {
  GameObject* source = gc_.ShortNoteTemplate();
  if (!source) return nullptr;
  // The copy goes under the box container if one is wired, otherwise under the controller's own
  // node.
  Transform* parent = gc_.Wiring().boxsContainer ? gc_.Wiring().boxsContainer.get() : gc_.transform();
  GameObject* note = Object::Instantiate(source, parent, false);
  // The copy shows; it is not a note of the chart.
  note->SetActive(false);
  // A template without a BoxBase still gives a copy, but with no lane, direction or scale set.
  if (BoxBase* box = note->GetComponent<BoxBase>()) {
    constexpr int kLanes = GameController::kLanes;
    box->SetInfo(&gc_);
    // Brings any lane into 0 to kLanes - 1. The second remainder is for negatives, as % keeps
    // their sign: if kLanes were 4, lane 5 would give 1, and lane -1 would give (-1 + 4) % 4 = 3.
    box->lane = ((lane % kLanes) + kLanes) % kLanes;
    box->noteId = box->lane;
    box->isOpponent = false;
    box->isNoteDownToUp = gc_.isNoteDownToUp;
    box->ignoreTouch = true;
    box->setScaleBox(GameConfig::DEFAULT_BOX_SIZE * GameConfig::NOTE_SCALE_RATIO);
  }
  // The note is still inactive here, so it stays hidden until the caller activates it.
  return note;
}

PreGameOverNoteInfo PlayScreensLink::DescribeNote(GameObject* note) {
  PreGameOverNoteInfo info;
  // No note gives the default info. A note without a BoxBase keeps the default lane, direction and
  // length but still has its icon looked up.
  if (!note) return info;
  if (BoxBase* box = note->GetComponent<BoxBase>()) {
    info.lane = box->lane;
    info.isNoteDownToUp = box->isNoteDownToUp;
    info.length = box->lengthNote;
  }
  info.icon = note->GetComponentInChildren<SpriteRenderer>(true);
  return info;
}

void PlayScreensLink::UpdateHealthBar(float duration) {
  (void)duration;  // the bar eases on its own
  gc_.RedrawHealthBar();
}

void PlayScreensLink::PlayerMissNote(int lane) {
  MapData* map = gc_.StageMap();
  // With no map or no current player the miss is dropped.
  if (Character* player = map ? map->CurrentMyPlayer() : nullptr) player->MissNote(lane);
}

}  // namespace game
