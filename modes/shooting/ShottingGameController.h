#pragma once
// The shooting play: the core play's chart, clock, judgement, score and
// health, with a gun in place of the lanes. A finger's drag slides the gun's
// sight along the tap line; a note is hit when it crosses the sight while
// the finger is down, and a long note is held while the sight stays on it.
#include <optional>
#include <string>

#include "core/play/controller/GameController.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class GunController;
class GunsConfig;

class ShottingGameController : public GameController {
 public:
  std::string TypeName() const override { return "ShottingGameController"; }

  Ref<Transform> gunContainerTrans;
  Ref<SpriteRenderer> tapLineRenderer;
  float hitTolerance = 0.3f;
  Ref<GunController> currentGun;
  // The tap line is shown (the scene may hide it).
  bool tapAreaVisible = true;
  // The scene's tap line, used where the level brings no tap area of its own.
  Ref<GameObject> tapLineTemplate;

  // The two hit tests of a sight at `sight` against a note; bounds count.
  static bool InStrictZone(Vector3 sight, const BoxBase& box);
  static bool InLenientZone(Vector3 sight, const BoxBase& box, float margin);
  // The lenient zone's margin at the current note speed, in 0..1.
  float LenientMargin() const;

  // --- the core steps this mode replaces ---
  void PlayTouchAnim(int lane, bool downToUp) override;
  Routine LoadLevel(std::shared_ptr<Song> song) override;
  void HandleTouch() override;
  void StopLoopTouchAnime(int lane, bool downToUp) override;
  int GetDefaultCoinBonus(Difficulty difficulty) override;
  void LoadTapAreaPositionConfig() override;
  float CalculateTapAreaPositionY() override;
  void Start() override;
  bool IsHasNoteDownToUp() override { return true; }
  void StartLoopTouchAnim(int lane, bool downToUp) override;
  void UpdateTapAreaPosition(float duration) override;
  Routine SetUpTapAreas() override;
  Routine GoToHomeRoutine() override;
  // The gun hides while the stage's intro plays and once the play has ended.
  void BeginStartAnimations() override;
  void OnStartAnimationsFinished() override;
  void GoToResultScreen(GameResult result) override;
  void ShowGameOver() override;

  // One frame of fire, and the finger lifted.
  void FireAtNotes();
  void ReleaseHeldNotes();
  // In auto play the gun is the player: each frame its sight is dragged
  // over the note nearest the line (or the long note it holds), and it
  // fires once that note reaches the line; the finger lifts in between.
  // Without a gun in sight the notes play themselves, as in the core play.
  void AutoFire();
  bool IsAutoPlayTriggered() const override;

  // What the gun did this play: its shots at notes and the sight's reach while firing.
  struct GunRecord {
    int shots = 0;      // single shots
    int loopShots = 0;  // looping shots started on long notes
    float minSightX = 0, maxSightX = 0;
  };
  GunRecord gunRecord;
  // Makes the gun of the chosen id under the container (the default gun for
  // an id the list lacks); none when there is no such gun.
  GunController* CreateGun(const GunsConfig& guns, const std::string& chosenId);

 protected:
  // The gun in or out of sight (a challenge form hides it on its own way out).
  void ShowGun(bool shown);

 private:
  // The gun's body stands between the sight's line and the view's foot, clear of the play's bar.
  void FitGun();
  // The play's bar at the foot (health, faces and number) where the main
  // camera draws it, in world units; none without one shown.
  std::optional<Rect> FootBarBox() const;
  // The current gun, in sight, is this play's.
  GunController* GunInPlay() const;
  void RecordSight(float x);

  std::vector<BoxBase*> handled_;
  bool autoFiring_ = false;
};

}  // namespace game
