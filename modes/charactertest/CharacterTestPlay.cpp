/*
 * Turns fingers or the mouse into claims, holds and releases of the player's notes, and halts the
 * play when an untouched note gets too close. HandleTouch picks one input path per call; each path
 * asks CollectTouchCandidates which notes the touch may act on. A new tap takes the first of them
 * through ClaimNote, which may move the music and the notes forward together. Derived classes set
 * the halting distance and the size of the jump, and may replace the order of candidates or the
 * claim itself.
 */
#include "modes/charactertest/CharacterTestPlay.h"

#include <algorithm>

#include "base/config/GameConfig.h"
#include "engine/input/Input.h"
#include "engine/objects/Transform.h"

namespace game {

// Only a win pays. A figure of -1 means the song has none for this difficulty, so the configured
// amount is paid; a stored 0 is a real figure and pays nothing.
int CharacterTestPlay::GetCoinBonus(GameResult result) {
  if (result != GameResult::WIN) return 0;
  const Song* record = SongRecord().get();
  const int n = record ? record->GetCoinBonus(session->difficulty()) : -1;
  // No character coin multiplier: the test character is not the player's own.
  return n == -1 ? GameConfig::NUM_COIN_BONUS_EACH_SONG_CHARACTER_TEST : n;
}

// With longOnly the plain pool is skipped and a special pool counts only when its key contains
// "long"; the long pool is searched in both cases. Opponent notes are left out, and the result is
// sorted before it is returned.
std::vector<BoxBase*> CharacterTestPlay::CollectTouchCandidates(bool longOnly, bool wantTouched, int touchIndex) {
  std::vector<BoxBase*> found;
  auto take = [&](SceneObjectPool& pool, bool longPool) {
    for (size_t i = 0; i < pool.usedItems.size(); ++i) {
      BoxBase* b = LiveBox(pool, i);
      if (!b || b->isOpponent) continue;
      // A note with touchIndex -1 belongs to no finger yet. For finger 1, notes marked -1 or 1
      // pass and a note marked 0 is left to finger 0.
      if (b->touchIndex != -1 && b->touchIndex != touchIndex) continue;
      // A held note is a candidate until its touch ends, touched or not.
      const bool fits = longPool ? (!wantTouched || b->isTouched) && !b->IsTouchEnd() : b->isTouched == wantTouched;
      if (fits && std::find(found.begin(), found.end(), b) == found.end()) found.push_back(b);
    }
  };
  if (!longOnly) take(boxes.boxSquarePool, false);
  for (auto& [key, pool] : boxes.specialBoxPoolHash) {
    if (longOnly && key.find("long") == std::string::npos) continue;
    take(*pool, false);
  }
  take(boxes.boxSquareLongPool, true);
  SortCandidates(found);
  return found;
}

void CharacterTestPlay::SortCandidates(std::vector<BoxBase*>& found) const {
  // The stable sort keeps notes of equal height in the order the pools gave them, so a chord is
  // claimed in a steady order.
  std::stable_sort(found.begin(), found.end(), [](BoxBase* a, BoxBase* b) {
    return a->transform()->localPosition.y < b->transform()->localPosition.y;
  });
}

// Skipped while the play is preparing or already halted, so a standing pause is not overridden by
// a new one.
void CharacterTestPlay::PauseAtLineIfUntouched() {
  if (gameState == GameState::PREPARING || gameState == GameState::PAUSE || gameState == GameState::PAUSE_TUTORIAL)
    return;
  // An auto play waits at the line too, for a note it has not reached: the next tap takes that one.
  const float offset = PauseLineOffset();
  const bool autoPlays = GameConfig::AUTO_PLAY || IsAutoPlayTriggered() || session->IsBotPlay();
  for (SceneObjectPool* pool : {&boxes.boxSquarePool, &boxes.boxSquareLongPool})
    for (size_t i = 0; i < pool->usedItems.size(); ++i) {
      BoxBase* b = LiveBox(*pool, i);
      if (!b || b->isTouched || b->isOpponent || !IsBoxOverLine(b, offset)) continue;
      // A note already at the line is the auto play's to take on its own update;
      // a halt now would stop that update and hold the play for ever.
      if (autoPlays && b->isMustTouch && b->boxPosition.y <= tTapAreaPosition.y) continue;
      PauseTutorial();
    }
}

// The jump is reset first, so a tap that moves nothing reports 0. Any move is finished before
// TouchBox runs, so the touch is handled with the notes already at their new place.
void CharacterTestPlay::ClaimNote(BoxBase* note, int touchIndex, Vector3 world) {
  ++tapCount;
  lastMusicJump = 0;
  const float jump = MusicJumpFor(*note);
  if (jump > 0 && musicController && Wiring().boxsContainer) {
    // The music and the notes move together, so the note meets the line as the music reaches it.
    musicController->SetTimePlayMusic(static_cast<float>(songClock.Now()) + jump);
    songClock.scroll.Shift(jump);
    // A jump in seconds becomes a distance through the box speed: 0.4 s at speed 5 lowers the
    // container by 2 units while the music and the scroll gain 0.4 s.
    Wiring().boxsContainer->localPosition.y -= jump * speed.boxSpeed;
    containerMotion.Moved();
    boxContainerPosition = Wiring().boxsContainer->position();
    containerMotion.RefreshLiveBoxes();
    lastMusicJump = jump;
  }
  PitchForPressedLane(note, world);
  TouchBox(note, touchIndex, world, Vector2(world.x, world.y));
}

void CharacterTestPlay::PitchForPressedLane(BoxBase* note, Vector3 world) {
  // A step of semitones per lane away.
  const int pressed = GetLanePress(world.x);
  // Counted from the chart's own pitch, so a second call does not add to the first. A press in
  // lane 3 on a note of lane 1 shifts it by two steps, the right lane by none, and a negative lane
  // leaves the pitch alone.
  if (pressed >= 0)
    note->midi = note->boxBaseData.midi + (pressed - note->lane) * GameConfig::OFFSET_MIDI_NOTE_ID_WRONG;
}

Vector3 CharacterTestPlay::ToWorld(Vector2 screen) const {
  // Without a camera the screen position is used unchanged as the world position.
  if (Camera* camera = Wiring().mainCamera.get()) return camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0));
  return {screen.x, screen.y, 0};
}

void CharacterTestPlay::HandleFingers() {
  const int count = Input::touchCount();
  if (count == 0) {
    touchInput.heldBoxObjects.clear();
    return;
  }
  for (int i = 0; i < count; ++i) {
    const engine::Touch t = Input::GetTouch(i);
    const Vector3 w = ToWorld(t.position);
    switch (t.phase) {
      case TouchPhase::Began: {
        std::vector<BoxBase*> c = CollectTouchCandidates(false, false, i);
        if (c.empty()) break;
        touchInput.heldBoxObjects.emplace_back(c.front()->gameObject());
        // Marked before the claim so that another finger landing in the same update passes this
        // note by: finger 0 gets the lowest note and finger 1 the next one.
        c.front()->touchIndex = i;
        ClaimNote(c.front(), i, w);
        break;
      }
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        for (BoxBase* b : CollectTouchCandidates(true, false, i)) HoldLongBox(b, i, w);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        for (BoxBase* b : CollectTouchCandidates(false, true, i)) ReleaseBox(b, i);
        break;
    }
  }
}

// The mouse plays as finger 0. Press, hold and release are checked one after another, not as
// alternatives, so a press and its release within one update are both handled.
void CharacterTestPlay::HandleMouse() {
  const Vector3 m = Input::mousePosition();
  const Vector3 w = ToWorld(Vector2(m.x, m.y));
  if (Input::GetMouseButtonDown(0)) {
    std::vector<BoxBase*> c = CollectTouchCandidates(false, false, 0);
    if (!c.empty()) {
      touchInput.heldBoxObjects.emplace_back(c.front()->gameObject());
      ClaimNote(c.front(), 0, w);
    }
  }
  if (Input::GetMouseButton(0))
    for (BoxBase* b : CollectTouchCandidates(true, false, 0)) HoldLongBox(b, 0, w);
  if (Input::GetMouseButtonUp(0) && !touchInput.heldBoxObjects.empty()) {
    GameObject* first = touchInput.heldBoxObjects.front().get();
    ReleaseBox(first ? first->GetComponent<BoxBase>() : nullptr, 0);
  }
}

void CharacterTestPlay::HandleTouch() {
  if (Input::touchSupported()) HandleFingers();
  else HandleMouse();
  // Checked after the input, so a note touched in this update no longer counts as untouched and
  // does not halt the play.
  PauseAtLineIfUntouched();
}

}  // namespace game
