#include "ui/dialogs/TutorialTemplates.h"

#include <string>

#include "engine/image/Sprite.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/TutorialController.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/ScreenLayout.h"

namespace game {

namespace {

// Over the notes (and the rival's raised one).
constexpr int kMarkerOrder = TutorialController::kRaisedNoteOrder + 10;
// Over the play's screens, under the common popup and the toasts.
constexpr int kDialogueCanvasOrder = 900;

// The picture stands above the marker's point, so the hand's fingertip or
// the sign's foot rests on the note.
void BuildMarker(GameObject& root, const std::string& picture) {
  GameObject* art = GameObject::Create("Picture", root.transform());
  art->transform()->localPosition = Vector3(0, 0.75f, 0);
  auto* renderer = art->AddComponent<SpriteRenderer>();
  renderer->sprite = Resources::Load<Sprite>("ui/tutorial/" + picture);
  renderer->sortingOrder = kMarkerOrder;
}

void BuildDialogue(GameObject& root, const std::string& scriptId) {
  root.AddComponent<Canvas>()->sortingOrder = kDialogueCanvasOrder;
  auto* scaler = root.AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(1080, 1920);
  scaler->matchWidthOrHeight = 1;
  // A wide window turns the reference, so the lines keep their size there
  // instead of shrinking with its height; a narrow one keeps the box whole.
  auto* aspect = root.AddComponent<ReferenceFollowsAspect>();
  aspect->portrait = Vector2(1080, 1920);
  aspect->narrowFollowsWidth = true;
  auto* dialog = root.AddComponent<Dialog>();
  dialog->dialogTextId = scriptId;
  // In the upper half of the screen: the play reads presses only down at
  // its line, so a tap on the box never touches a note. Just under the
  // play's top strip and short, so in a wide window too it leaves the note
  // at the line and the marker over it in sight.
  RectTransform* box =
      layout::Box("DialogBox", root.transform(), Vector2(0.5f, 1), Vector2(0, -290), Vector2(960, 170));
  layout::Fill(box, Color(0.1f, 0.08f, 0.22f, 0.94f));
  RectTransform* rim = layout::Box("Rim", box, Vector2(0.5f, 0), Vector2(0, 6), Vector2(960, 12));
  layout::Fill(rim, Color(1.0f, 0.84f, 0.35f, 1));
  auto* button = box->gameObject()->AddComponent<Button>();
  button->onClick.AddPersistentListener(dialog, &Dialog::OnSkip, "OnSkip");
  dialog->dialogText = layout::Label(box, "Text", "", 40, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(900, 150));
  // Shown by its load, not by its creation.
  root.SetActive(false);
}

}  // namespace

void RegisterTutorialTemplates() {
  Templates::Register(TutorialController::kHandTemplate, [](GameObject& root) { BuildMarker(root, "hand"); });
  Templates::Register(TutorialController::kWarningTemplate, [](GameObject& root) { BuildMarker(root, "warning"); });
  for (const std::string* name : {&TutorialController::kOpponentNoteTemplate, &TutorialController::kLongNoteTemplate,
                                  &TutorialController::kWrongTapTemplate})
    Templates::RegisterUI(*name, [id = *name](GameObject& root) { BuildDialogue(root, id); });
  Templates::RegisterUI(TutorialController::kWinDialogTemplate,
                        [](GameObject& root) { BuildDialogue(root, TutorialController::kWinScript); });
  Templates::RegisterUI(TutorialController::kLoseDialogTemplate,
                        [](GameObject& root) { BuildDialogue(root, TutorialController::kLoseScript); });
}

}  // namespace game
