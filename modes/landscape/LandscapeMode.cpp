/*
 * Builds the sideways free play's menu pieces in code. Install hands the free-play scene a row
 * entry made of functions: one that adds the row component, one that lays out the layout chooser
 * and one that fits the direction toggle into a row. Both builders follow the same path: create
 * the objects, add the controlling component, then store the created objects in its fields and
 * connect the buttons to its methods. From then on the components, not these builders, respond to
 * presses.
 */
#include "modes/landscape/LandscapeMode.h"

#include <functional>
#include <string>

#include "base/localisation/TextTranslatorUI.h"
#include "core/play/scene/PanelLooks.h"
#include "engine/objects/Transform.h"
#include "engine/objects/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "modes/landscape/BeatRecorderPanel.h"
#include "ui/selection_screens/FreePlayScene.h"
#include "ui/selection_screens/GameLandscapeSongUI.h"
#include "ui/selection_screens/SelectGameNoteDirection.h"
#include "ui/selection_screens/SelectMode.h"
#include "ui/selection_screens/SelectTapAreaControlMode.h"

namespace game {

namespace {

// Lane x of each layout's picture, in canvas units: the player's lanes then the opponent's.
constexpr float kLandscapePreviewLanes[3][2][4] = {
    {{30, 60, 90, 120}, {-120, -90, -60, -30}},
    {{-150, -120, 120, 150}, {-45, -15, 15, 45}},
    {{-135, -45, 45, 135}, {-18, -6, 6, 18}},
};

// Packs the arguments into a ButtonLook; look fields not named here keep their defaults. The
// handler is moved into the button.
GameObject* LandscapeButton(Transform* parent, const std::string& name, const std::string& label, Color color,
                            Vector2 at, Vector2 size, std::function<void()> handler, int fontSize = 30) {
  ButtonLook look;
  look.label = label;
  look.color = color;
  look.size = size;
  look.fontSize = fontSize;
  return AddPressButton(parent, name, look, at, std::move(handler));
}

// A wide screen in small with the layout's lanes: the player's bright, the opponent's dim.
GameObject* LandscapePreview(Transform* parent, int layout) {
  // The layout index runs from 0 to 2 and picks a row of the lane table unchecked, while object
  // names count from 1: index 2 makes previewControl3.
  GameObject* preview = GameObject::CreateUI("previewControl" + std::to_string(layout + 1), parent);
  // The picture is 360 by 203, close to 16:9, so lane x runs from -180 at its left edge to 180 at
  // its right.
  PlaceCentred(preview, {0, 170}, {360, 203});
  Image* screen = AddPicture(preview->transform(), "Screen", nullptr, Color(0.05f, 0.03f, 0.12f, 1));
  // The picture's parts take no raycasts, so they cannot catch presses.
  screen->raycastTarget = false;
  StretchRect(screen->gameObject());
  for (int side = 0; side < 2; ++side)
    for (int lane = 0; lane < 4; ++lane) {
      Image* strip = AddPicture(preview->transform(), "Lane", nullptr,
                                side == 0 ? PanelColors::gold : Color(0.6f, 0.55f, 0.8f, 0.6f));
      strip->raycastTarget = false;
      PlaceCentred(strip->gameObject(), {kLandscapePreviewLanes[layout][side][lane], -10}, {18, 150});
    }
  // Lines at -90, 0 and 90 cut the width into four parts of 90. The player's lanes of this layout,
  // at -135, -45, 45 and 135, stand in the middle of those parts.
  if (layout == 2)
    for (int quarter = 1; quarter < 4; ++quarter) {
      Image* line = AddPicture(preview->transform(), "Quarter", nullptr, Color(0.85f, 0.8f, 1, 0.4f));
      line->raycastTarget = false;
      PlaceCentred(line->gameObject(), {-180 + 90.0f * static_cast<float>(quarter), 0}, {3, 203});
    }
  return preview;
}

}  // namespace

void LandscapeMode::BuildControlModePanel(Transform* screen) {
  GameObject* root = GameObject::CreateUI("SelectTapAreaControlMode", screen);
  StretchRect(root);
  // The chooser sits on the root and the visible parts under Container, so hiding the container
  // leaves the chooser's own object active.
  auto* chooser = root->AddComponent<SelectTapAreaControlMode>();
  GameObject* container = GameObject::CreateUI("Container", root->transform());
  StretchRect(container);
  AddDim(container, Color(0, 0, 0, 0.7f));
  AddCard(container, {0, 0}, {640, 860});
  Transform* t = container->transform();
  Text* title = AddLabel(t, "Title", "HOW DO YOU HOLD IT?", 40, TextAnchor::MiddleCenter, PanelColors::gold, true);
  PlaceCentred(title->gameObject(), {0, 360}, {600, 60});
  TextTranslatorUI::AddTo(title);
  // These arrays run in parallel: entry k of the previews, faces, picks and labels all belong to
  // layout k + 1. A new order in one must be made in the others too, or a button would choose a
  // layout other than the one it names.
  Ref<GameObject>* previews[] = {&chooser->tapAreaControl1, &chooser->tapAreaControl2, &chooser->tapAreaControl3};
  Ref<Image>* faces[] = {&chooser->imageButtonControl1, &chooser->imageButtonControl2, &chooser->imageButtonControl3};
  void (SelectTapAreaControlMode::*picks[])() = {&SelectTapAreaControlMode::OnSelectControlMode1,
                                                 &SelectTapAreaControlMode::OnSelectControlMode2,
                                                 &SelectTapAreaControlMode::OnSelectControlMode3};
  const char* labels[] = {"LANES", "SPLIT", "QUARTERS"};
  for (int k = 0; k < 3; ++k) {
    *previews[k] = LandscapePreview(t, k);
    // Buttons stand at x -200, 0 and 200; at 180 wide they leave gaps of 20 and span 580 of the
    // card's 640.
    GameObject* button = LandscapeButton(t, "btnControl" + std::to_string(k + 1), labels[k], PanelColors::muted,
                                         {-200 + 200.0f * static_cast<float>(k), -30}, {180, 90},
                                         engine::WhileAlive(chooser, picks[k]), 26);
    *faces[k] = button->GetComponent<Image>();
    // The chooser tints these faces white, or green for the chosen layout: dark letters read on both.
    if (Text* label = button->GetComponentInChildren<Text>(true)) label->color = Color(0.11f, 0.06f, 0.22f, 1);
  }
  LandscapeButton(t, "btnPlay", "PLAY", PanelColors::go, {0, -180}, {280, 100},
                  engine::WhileAlive(chooser, &SelectTapAreaControlMode::OnPlaySong));
  LandscapeButton(t, "btnClose", "CLOSE", PanelColors::home, {0, -300}, {280, 80},
                  engine::WhileAlive(chooser, &SelectTapAreaControlMode::Hide));
  // The chooser gets its container before it is switched off, since this reference is its way to
  // show the panel again.
  chooser->container = container;
  container->SetActive(false);
}

void LandscapeMode::BuildDirectionToggle(SongUI& row) {
  // Both the difficulty selector and the unlock group are optional: without the first nothing is
  // hidden below, and without the second the toggle hangs on the row itself.
  GameObject* difficulty = row.selectMode ? row.selectMode->gameObject() : nullptr;
  Transform* parent = row.unlockGroup ? row.unlockGroup->transform() : row.transform();
  // Wider than the difficulty it stands for and reaching further left, where
  // the row has room: the lock goes inside its right end, clear of the star.
  constexpr Vector2 kSize{140, 44};
  constexpr float kLock = 24, kLockMargin = 8;
  ButtonLook look;
  look.color = PanelColors::muted;
  look.size = kSize;
  GameObject* toggle = GameObject::CreateUI("NoteDirection", parent);
  toggle->AddComponent<Button>();
  DressButton(toggle, look);
  // Anchored and pivoted at the parent's left middle: the toggle starts 276 from the left edge,
  // ends at 416 and sits 28 below the middle.
  PlaceRect(toggle, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {276, -28}, kSize);
  // Switched off rather than destroyed, so the row's selectMode reference still points at a live
  // object.
  if (difficulty) difficulty->SetActive(false);
  auto* selector = toggle->AddComponent<SelectGameNoteDirection>();
  // Tabs and names share their order: the first is the falling direction, the second the rising
  // one.
  Ref<TabHeader>* tabs[] = {&selector->tabNoteDown, &selector->tabNoteUp};
  const char* names[][2] = {{"TabDown", "FALL"}, {"TabUp", "RISE"}};
  for (int k = 0; k < 2; ++k) {
    Text* label =
        AddLabel(toggle->transform(), names[k][0], names[k][1], 22, TextAnchor::MiddleCenter, Color::white(), true);
    TextTranslatorUI::AddTo(label);
    StretchRect(label->gameObject());
    auto* tab = label->gameObject()->AddComponent<TabHeader>();
    // Each tab lists just its own label. Both labels are stretched over the same button, so their
    // words would overlap if shown together.
    tab->listObjActive = {Ref<GameObject>(label->gameObject())};
    *tabs[k] = tab;
  }
  // Rising stays locked per song until an advertisement is watched; while
  // the lock shows, the labels keep to the room left of it.
  GameObject* lock = GameObject::CreateUI("Lock", toggle->transform());
  Image* mark =
      AddPicture(lock->transform(), "Mark", PanelPictures::IconSprite(PanelPictures::Icon::Lock), PanelColors::gold);
  mark->raycastTarget = false;
  StretchRect(mark->gameObject());
  PlaceRect(lock, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-kLockMargin, 0}, {kLock, kLock});
  selector->iconNoteUpLock = lock;
  // 24 for the lock, 8 for its margin and 4 of spacing make 36, which leaves 104 of the toggle's
  // 140 for the label.
  selector->lockRoom = kLock + kLockMargin + 4;
  // The whole toggle is one button that swaps the direction; the labels have no press handlers of
  // their own.
  toggle->GetComponent<Button>()->onClick.AddPersistentListener(selector, &SelectGameNoteDirection::SwapGameNote);
  row.selectGameNoteDirection = selector;
}

void LandscapeMode::Install() {
  // The entry's fields go by position: mode, row name, row component maker, screen builder, row
  // builder.
  FreePlayScene::AddModeRow({GameMode::FreePlayLandscape, "LandscapeSongRow",
                             [](GameObject& row) -> SongUI* { return row.AddComponent<GameLandscapeSongUI>(); },
                             &LandscapeMode::BuildControlModePanel, &LandscapeMode::BuildDirectionToggle});
  BeatRecorderPanel::Register();
}

}  // namespace game
