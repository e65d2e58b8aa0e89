/*
 * Pauses the play when a note or tap calls for a hint, then resumes it on a note touch or when the
 * hint's dialogue ends. Update finds hints by scanning the notes, while two callbacks from the
 * play controller report touches and misses. Each hint pauses first, then places the single
 * marker, and where it has a dialogue hands over an end action that undoes both. The shown flags
 * keep the dialogue hints to one time each.
 */
#include "ui/dialogs/TutorialController.h"

#include "base/config/GameConfig.h"
#include "core/play/controller/GameController.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "ui/dialogs/Dialog.h"

namespace game {

GameController* TutorialController::Play() {
  // Looked up on first use and again if the reference has become empty; callers must still expect
  // null.
  if (!play_) play_ = GetComponent<GameController>();
  return play_.get();
}

void TutorialController::Start() {
  if (GameController* play = Play()) {
    play->onTouchBox.Add(this, &TutorialController::OnTouchBox);
    play->onMissOrWrongTapBox.Add(this, &TutorialController::OnMissOrWrongTap);
  }
  // The rival's notes wait until the player has learnt to touch their own.
  GameConfig::IS_SHOW_OP_NOTE_IN_TUTORIAL = 0;
}

void TutorialController::Update() {
  GameController* play = Play();
  // Only a running play is watched: a lost one would take a new hint every
  // frame, as no pause holds it.
  if (!play || play->gameState != GameState::PLAYING) return;
  // Both lists are scanned to their ends, also once a hint has paused the play.
  const float passed = GameConfig::OFFSET_BOX_TOUCHED * 0.5f;
  SceneObjectPool& notes = play->Boxes().boxSquarePool;
  for (size_t i = 0; i < notes.usedItems.size(); ++i) {
    BoxBase* note = GameController::LiveBox(notes, i);
    if (!note) continue;
    // No shown flag here: the hand returns for each own note that gets this far untouched.
    if (!note->isTouched && !note->isOpponent && play->IsBoxOverLine(note, passed)) {
      play->PauseTutorial();
      PlaceMarker(*play, kHandTemplate, note->transform()->position().x);
    } else if (!opponentNoteShown && GameConfig::IS_SHOW_OP_NOTE_IN_TUTORIAL >= 1 && note->isOpponent &&
               play->IsBoxTouchLine(note)) {
      ShowOpponentNoteHint(*play, *note);
    }
  }
  SceneObjectPool& longNotes = play->Boxes().boxSquareLongPool;
  for (size_t i = 0; i < longNotes.usedItems.size(); ++i) {
    BoxBase* note = GameController::LiveBox(longNotes, i);
    // ShowLongNoteHint sets longNoteShown at once, so a second long note at the line in the same
    // scan is passed over.
    if (note && !note->isTouched && !longNoteShown && !note->isOpponent && play->IsBoxTouchLine(note))
      ShowLongNoteHint(*play, *note);
  }
}

void TutorialController::ShowOpponentNoteHint(GameController& play, BoxBase& note) {
  opponentNoteShown = true;
  play.PauseTutorial();
  PlaceMarker(play, kWarningTemplate, note.transform()->position().x);
  Ref<SpriteRenderer> icon = note.icon;
  // The old order is read before the icon is raised, as the end action needs it to put the icon
  // back.
  const int order = icon ? icon->sortingOrder : 0;
  if (icon) icon->sortingOrder = kRaisedNoteOrder;
  // The order goes back only to the same note: a pooled box may carry another by then.
  ShowDialogue(kOpponentNoteTemplate,
               ResumeAfterDialogue([icon, order, box = Ref<BoxBase>(&note), id = note.boxID](TutorialController&) {
                 // Both references may be empty by the time the dialogue ends, so box and icon are
                 // fetched afresh and the id compared with the one captured at the start.
                 BoxBase* b = box.get();
                 if (SpriteRenderer* r = icon.get(); r && b && b->boxID == id) r->sortingOrder = order;
               }));
}

void TutorialController::ShowLongNoteHint(GameController& play, BoxBase& note) {
  longNoteShown = true;
  play.PauseTutorial();
  PlaceMarker(play, kHandTemplate, note.transform()->position().x);
  ShowDialogue(kLongNoteTemplate, ResumeAfterDialogue());
}

void TutorialController::OnTouchBox(BoxBase* box) {
  (void)box;
  GameController* play = Play();
  // Touches during normal play end here, so only one that ends a tutorial pause goes on to allow
  // the rival's note hint.
  if (!play || play->gameState != GameState::PAUSE_TUTORIAL || !play->canTouchedNote) return;
  play->ResumeTutorial();
  RemoveMarker();
  GameConfig::IS_SHOW_OP_NOTE_IN_TUTORIAL = 1;
}

void TutorialController::OnMissOrWrongTap(BoxBase* box) {
  (void)box;
  GameController* play = Play();
  // A miss reported while a hint already holds the play is ignored and does not use up this
  // one-time hint.
  if (!play || play->gameState != GameState::PLAYING || !play->canTouchedNote || wrongTapShown) return;
  wrongTapShown = true;
  play->PauseTutorial();
  PlaceMarker(*play, kWarningTemplate, 0);
  ShowDialogue(kWrongTapTemplate, ResumeAfterDialogue());
}

std::function<void()> TutorialController::ResumeAfterDialogue(std::function<void(TutorialController&)> also) {
  // The dialogue may outlive this component, so the action holds a reference it can test instead
  // of a bare this. When the tutorial is gone, the extra action is skipped as well.
  return [self = Ref<TutorialController>(this), also = std::move(also)] {
    TutorialController* tutorial = self.get();
    if (!tutorial) return;
    if (GameController* play = tutorial->Play()) play->ResumeTutorial();
    if (also) also(*tutorial);
    tutorial->RemoveMarker();
  };
}

void TutorialController::PlaceMarker(GameController& play, const std::string& templateName, float x) {
  // This runs before the template is looked up, so a missing template leaves no marker rather than
  // the old one.
  RemoveMarker();
  auto source = Resources::Load<GameObject>(templateName);
  if (!source) {
    Debug::LogError("Tutorial marker not found: " + templateName);
    return;
  }
  // The marker sits at the height of the tap area, or at its stored position when there is no such
  // object.
  const float y = play.TapArea() ? play.TapArea()->position().y : play.tTapAreaPosition.y;
  GameObject* copy = Object::Instantiate(source.get(), Vector3(x, y, 0), Quaternion::identity(), nullptr);
  copy->SetActive(true);
  marker = copy;
}

void TutorialController::RemoveMarker() {
  if (GameObject* m = marker.get()) Object::Destroy(m);
  marker = nullptr;
}

void TutorialController::ShowDialogue(const std::string& templateName, std::function<void()> onEnd) {
  // The flag is shared because the callback is copied: the copy given to the dialogue and the one
  // called here must see the same value for the end action to run once.
  auto ended = std::make_shared<bool>(false);
  auto once = [ended, onEnd = std::move(onEnd)] {
    if (*ended) return;
    *ended = true;
    if (onEnd) onEnd();
  };
  auto source = Resources::Load<GameObject>(templateName);
  GameObject* box = source ? Object::Instantiate(source.get()) : nullptr;
  Dialog* dialog = box ? box->GetComponent<Dialog>() : nullptr;
  if (!dialog) {
    Debug::LogError("Tutorial dialogue not found: " + templateName);
    if (box) Object::Destroy(box);
    // The caller has already paused the play, so the end action must run here too or nothing would
    // resume it.
    once();
    return;
  }
  // The load may run the end action before it returns, so the flag is tested first and the box is
  // looked at only if the dialogue has not ended.
  dialog->Load("", once);
  // A dialogue whose script is missing hides itself without its end action.
  if (!*ended && !box->activeSelf()) once();
}

}  // namespace game
