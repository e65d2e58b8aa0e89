#pragma once
// The tutorial play: watches the running play every frame and pauses it with
// a hint at four moments: a hand over each note the player let pass, and
// once each a dialogue about the rival's notes, one about long notes and one
// after the first miss or wrong tap. A note touch ends any tutorial pause;
// a dialogue's end ends its own. The play controller adds it to its own
// object for the tutorial song in story mode.
#include <functional>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace game {
using namespace engine;
class BoxBase;
class GameController;

class TutorialController : public Behaviour {
 public:
  static inline const std::string kHandTemplate = "tutorial-hand";
  static inline const std::string kWarningTemplate = "tutorial-warning";
  static inline const std::string kOpponentNoteTemplate = "tutorial-opponent-note";
  static inline const std::string kLongNoteTemplate = "tutorial-long-note";
  static inline const std::string kWrongTapTemplate = "tutorial-wrong-tap";
  // The dialogues that close the first play after installation, won or lost.
  static inline const std::string kWinDialogTemplate = "maps/TutorialWinDialogCanvas";
  static inline const std::string kLoseDialogTemplate = "maps/TutorialLoseDialogCanvas";
  static inline const std::string kWinScript = "tutorial-win";
  static inline const std::string kLoseScript = "tutorial-lose";
  // The rival's note under its hint is drawn above the hint.
  static constexpr int kRaisedNoteOrder = 200;

  std::string TypeName() const override { return "TutorialController"; }

  Ref<GameObject> marker;  // the hand or warning on screen now; one at a time
  bool opponentNoteShown = false;
  bool longNoteShown = false;
  bool wrongTapShown = false;

  void Start() override;
  void Update() override;
  void OnTouchBox(BoxBase* box);
  void OnMissOrWrongTap(BoxBase* box);

 private:
  GameController* Play();
  void ShowOpponentNoteHint(GameController& play, BoxBase& note);
  void ShowLongNoteHint(GameController& play, BoxBase& note);
  // The previous marker goes first, so a frame that finds two notes leaves one.
  void PlaceMarker(GameController& play, const std::string& templateName, float x);
  void RemoveMarker();
  // Plays the dialogue object's own script. `onEnd` runs once: when the
  // dialogue ends, or at once when it cannot show (no template, no box, no
  // script), so that no hint holds the play for a script that is not there.
  void ShowDialogue(const std::string& templateName, std::function<void()> onEnd);
  // The end action of a dialogue hint: nothing once the tutorial is gone.
  std::function<void()> ResumeAfterDialogue(std::function<void(TutorialController&)> also = nullptr);

  Ref<GameController> play_;
};

}  // namespace game
