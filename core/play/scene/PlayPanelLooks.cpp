/*
 * Gives the play's panels their look and layout: pause button and screen, count-in, skip button,
 * game over and the two revival offers. The objects already exist in the play's UI; they are
 * reached through GameUI's references or by child name, then given faces, captions, positions and
 * added pieces such as dims, cards and titles. DressPlayPanels runs the helpers in turn, and a
 * panel or button that is missing is passed over, leaving the rest dressed.
 */
#include "core/play/scene/PlayPanelLooks.h"

#include "base/localisation/TextTranslatorUI.h"
#include "core/play/scene/PanelLooks.h"
#include "core/play/scene/StagePicture.h"
#include "core/play/ui/GameOverController.h"
#include "core/play/ui/GameUI.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"

namespace game {

using namespace engine;
using Icon = PanelPictures::Icon;

namespace {

// Null for a null panel as well as for a name that isn't found. Button accepts that null, so a
// renamed child silently keeps its old look.
GameObject* ChildOf(GameObject* panel, const std::string& name) {
  Transform* t = panel ? panel->transform()->Find(name) : nullptr;
  return t ? t->gameObject() : nullptr;
}

// A dressed button whose caption follows the player's language.
void Caption(GameObject* button, const ButtonLook& look) {
  DressButton(button, look);
  TextTranslatorUI::AddTo(button->GetComponentInChildren<Text>(true));
}

void Button(GameObject* button, Vector2 offset, const ButtonLook& look) {
  if (!button) return;
  Caption(button, look);
  // The rectangle takes its size from the look, so a button's face and its placed area can't drift
  // apart.
  PlaceCentred(button, offset, look.size);
}

// The panel must not be null; callers return before this. The box is 1.4 times the font size high,
// so a 64 title gets 89.6 units.
Text* Title(GameObject* panel, const std::string& text, float y, int size, Color color) {
  Text* t = AddLabel(panel->transform(), "txtTitle", text, size, TextAnchor::MiddleCenter, color, true);
  TextTranslatorUI::AddTo(t);
  PlaceCentred(t->gameObject(), {0, y}, {680, size * 1.4f});
  return t;
}

void DressPauseButton(GameUI& ui) {
  GameObject* pause = ui.buttonPause.get();
  if (!pause) return;
  // A dark disc in the top-left corner, under the time bar and clear of the lanes.
  DressButton(pause, {"", Color(0.3f, 0.2f, 0.52f, 0.9f), Icon::Pause, {60, 60}, ButtonLook::Shape::Round});
  // Placed from the corner, not through Button, so the size is written both here and in the look;
  // change the two together.
  PlaceRect(pause, {0, 1}, {0, 1}, {0, 1}, {12, -58}, {60, 60});
}

void DressPauseScreen(GameObject* screen) {
  if (!screen) return;
  StretchRect(screen);
  AddDim(screen, Color(0, 0, 0, 0.62f));
  // Centred at 10 and 720 high, the card reaches from -350 to 370, which holds the title at 275
  // and the buttons stepping down by 125 to -250.
  AddCard(screen, {0, 10}, {540, 720});
  Title(screen, "PAUSED", 275, 64, Color::white());
  Button(ChildOf(screen, "btnResume"), {0, 125}, {"Resume", PanelColors::go, Icon::Play});
  Button(ChildOf(screen, "btnReplay"), {0, 0}, {"Replay", PanelColors::replay, Icon::Replay});
  Button(ChildOf(screen, "btnSettings"), {0, -125}, {"Settings", PanelColors::muted, std::nullopt});
  Button(ChildOf(screen, "btnExit"), {0, -250}, {"Exit", PanelColors::home, Icon::Home});
}

void DressCountIn(GameUI& ui) {
  if (GameObject* holder = ui.gStartGameCountDown.get()) StretchRect(holder);
  // 0 go, 1 set, 2 ready: "GO", "1", "2" (the count's "3" is heard only).
  static const char* const kWords[] = {"GO", "1", "2"};
  // Bounded by the list and by the three words: a shorter list is fine, and entries past the third
  // are left untouched.
  for (size_t i = 0; i < ui.listCountDown.size() && i < 3; ++i) {
    GameObject* sign = ui.listCountDown[i].get();
    auto* image = sign ? sign->GetComponent<Image>() : nullptr;
    if (!image) continue;
    image->sprite = PanelPictures::Sign(kWords[i], i == 0 ? PanelColors::gold : Color::white());
    image->raycastTarget = false;
    const Rect r = image->sprite->rect();
    // Shown at twice the sprite's own rect, so the size follows the word's width: a 50 x 30
    // picture would stand 100 x 60.
    PlaceCentred(sign, {0, 60}, {r.width * 2, r.height * 2});
  }
}

void DressSkipButton(GameUI& ui) {
  GameObject* skip = ui.gButtonSkip.get();
  if (!skip) return;
  Caption(skip, {"Skip", PanelColors::muted, Icon::Skip, {220, 84}, ButtonLook::Shape::Wide, 32});
  // Top right, clear of the dialogue box that opens the story's stages.
  PlaceRect(skip, {1, 1}, {1, 1}, {1, 1}, {-28, -40}, {220, 84});
}

// Without a GameOverController the picture and the Next button are skipped, but the title, Retry
// and Home are still dressed.
void DressGameOver(GameObject* panel, Camera* stageCamera) {
  if (!panel) return;
  StretchRect(panel);
  AddDim(panel, Color(0.09f, 0.01f, 0.07f, 0.86f));
  auto* over = panel->GetComponent<GameOverController>();
  // The character's picture stands on the stage: it glides in stage units
  // from where the character stood to the stage's centre.
  if (over && over->charSprite) {
    GameObject* pic = over->charSprite->gameObject();
    // The pivot is at the bottom centre, so the picture's position is where its feet stand.
    PlaceRect(pic, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {}, {160, 240});
    auto* image = pic->AddComponent<Image>();
    image->raycastTarget = false;
    auto* stand = pic->AddComponent<StagePicture>();
    stand->stageCamera = Ref<Camera>(stageCamera);
    stand->picture = Ref<Image>(image);
  }
  Title(panel, "GAME OVER", -40, 84, PanelColors::danger);
  // Grows in to 0.6 of this once the picture has arrived.
  if (over && over->btnNext) {
    // Drawn large because of that scale: at 0.6 the 560 x 160 face ends up 336 x 96 and the 60
    // caption reads as 36.
    const ButtonLook next{"Next", PanelColors::go, Icon::Next, {560, 160}, ButtonLook::Shape::Wide, 60};
    Button(over->btnNext->gameObject(), {0, -200}, next);
  }
  // Centres 150 either side of the middle and 270 wide, the pair leaves a gap of 30 between them.
  Button(ChildOf(panel, "btnReplay"), {-150, -380}, {"Retry", PanelColors::replay, Icon::Replay, {270, 100}});
  Button(ChildOf(panel, "btnHome"), {150, -380}, {"Home", PanelColors::home, Icon::Home, {270, 100}});
}

// Dresses both offers. With countsDown the middle holds a ring around the running seconds;
// otherwise a heart fills the same 180 x 180 place, so the rest of the layout is shared.
void DressRevivalOffer(GameObject* panel, bool countsDown) {
  if (!panel) return;
  StretchRect(panel);
  AddDim(panel, Color(0.03f, 0.01f, 0.08f, 0.72f));
  AddCard(panel, {0, 0}, {580, 700});
  Title(panel, "SECOND CHANCE", 280, 52, PanelColors::gold);
  Text* line = AddLabel(panel->transform(), "txtOffer", countsDown ? "An advert revives you in" : "Revive and play on",
                        30, TextAnchor::MiddleCenter, PanelColors::lavender);
  TextTranslatorUI::AddTo(line);
  PlaceCentred(line->gameObject(), {0, 215}, {540, 44});
  if (countsDown) {
    Image* ring = AddPicture(panel->transform(), "CountRing", PanelPictures::Ring(180, 14), PanelColors::gold);
    PlaceCentred(ring->gameObject(), {0, 75}, {180, 180});
    if (GameObject* label = ChildOf(panel, "txtCountDown")) {
      // The label was in the panel before the ring was added; moved to the end of the siblings, it
      // is drawn over the ring.
      label->transform()->SetAsLastSibling();
      PlaceCentred(label, {0, 75}, {180, 180});
      // The count writes its seconds: only the font follows the language.
      InScriptTextTranslatorUI::AddTo(
          StyleLabel(label->GetComponent<Text>(), 96, TextAnchor::MiddleCenter, Color::white(), true));
    }
  } else {
    Image* heart = AddPicture(panel->transform(), "Heart", PanelPictures::IconSprite(Icon::Heart), PanelColors::danger);
    PlaceCentred(heart->gameObject(), {0, 75}, {180, 180});
  }
  // One of the two revival buttons shows, in the same place.
  Button(ChildOf(panel, "btnFreeRevival"), {0, -100}, {"Revive free", PanelColors::go, Icon::Heart, {460, 110}});
  Button(ChildOf(panel, "btnRevival"), {0, -100},
         {"Watch ad to revive", PanelColors::advert, Icon::Advert, {460, 110}, ButtonLook::Shape::Wide, 32});
  // Spans -277 to -193, clear of the revival buttons, whose lower edge is at -155, and inside the
  // card's bottom at -350.
  Button(ChildOf(panel, "btnSkip"), {0, -235},
         {"No thanks", PanelColors::muted, std::nullopt, {300, 84}, ButtonLook::Shape::Wide, 32});
}

}  // namespace

// Meant to run once on a built UI: the game over picture gains a new Image and StagePicture by
// AddComponent on each call.
void DressPlayPanels(GameUI& ui, Camera* stageCamera) {
  DressPauseButton(ui);
  DressPauseScreen(ChildOf(ui.gameObject(), "PauseScreen"));
  DressCountIn(ui);
  DressSkipButton(ui);
  DressGameOver(ui.gGameOver.get(), stageCamera);
  DressRevivalOffer(ui.gReplayScreen.get(), false);
  DressRevivalOffer(ui.gReplayAutoScreen.get(), true);
}

}  // namespace game
