#pragma once
// What the two character-test plays share: the player cannot lose. Any tap
// claims the next player note, a tap ahead of its note pulls the music and
// the notes forward to it, an untouched note near the line halts the play
// until the next tap, the camera never changes focus and the health bar
// keeps its look.
#include <vector>

#include "core/play/controller/GameController.h"

namespace game {

class CharacterTestPlay : public GameController {
 public:
  std::string TypeName() const override { return "CharacterTestPlay"; }

  void HandleTouch() override;
  void CheckFocusCharacterChange(BoxBase* /*box*/) override {}
  // The plain bar stays: no character's skin replaces it.
  void LoadCustomCharacterHealthBar(Character* /*my*/, Character* /*op*/) override {}
  int GetCoinBonus(GameResult result) override;

  // The player's notes a touch may act on, in the order it tries them.
  virtual std::vector<BoxBase*> CollectTouchCandidates(bool longOnly, bool wantTouched, int touchIndex);
  // Halts the play while an untouched player note stands past the halting line.
  void PauseAtLineIfUntouched();
  // How far before the line (negative: past it) an untouched note halts the play.
  virtual float PauseLineOffset() const = 0;

  // Taps seen and the seconds the last one pulled the music forward (0: none).
  int tapCount = 0;
  float lastMusicJump = 0;

 protected:
  // A tap claims `note`: the music and the notes jump to it when it is still
  // ahead, then it is touched.
  virtual void ClaimNote(BoxBase* note, int touchIndex, Vector3 world);
  // The tap's lane, when it is not the note's, puts the note off its pitch.
  void PitchForPressedLane(BoxBase* note, Vector3 world);
  // The seconds the music moves for a tap on `note` (0: it stays).
  virtual float MusicJumpFor(const BoxBase& note) const = 0;
  // Candidates sorted for a claim (lowest first by default).
  virtual void SortCandidates(std::vector<BoxBase*>& found) const;

 private:
  void HandleFingers();
  void HandleMouse();
  Vector3 ToWorld(Vector2 screen) const;
};

}  // namespace game
