#include "modes/versus/TwoDrummelScene.h"

#include "base/localisation/TextTranslatorUI.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/PanelLooks.h"
#include "core/play/scene/PlayPictures.h"
#include "core/play/scene/PlayScene.h"
#include "core/play/scene/PlaySceneLooks.h"
#include "core/play/ui/GameUI.h"
#include "core/results/AnnouncementBand.h"
#include "engine/objects/WhileAlive.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "misc/ads/BannerArea.h"
#include "modes/versus/TwoDrummelGameController.h"
#include "modes/versus/TwoDrummelGameResult.h"
#include "modes/versus/TwoDrummelGameResultController.h"
#include "modes/versus/TwoDrummelHealthBar.h"
#include "modes/versus/TwoDrummelResultShape.h"
#include "modes/versus/TwoDrummelSongUI.h"
#include "modes/versus/TwoDrummelSongUIDetail.h"
#include "ui/selection_screens/FreePlayScene.h"
#include "ui/toolkit/BackKey.h"
#include "ui/toolkit/CanvasFitting.h"
#include "ui/toolkit/SceneController.h"

namespace game {

namespace {

// The lower half's lanes stand at these x; the upper half mirrors them.
constexpr float kVersusLaneX[4] = {-3, -1, 1, 3};
constexpr float kVersusAnchorY = 10;
constexpr float kVersusExitY = 8;
constexpr float kVersusMaskSize = 20;
// The bar's texts stand this far above and below its middle: past half the
// 100-unit faces, with room to spare for their 40-unit rows.
constexpr float kVersusBarTextY = 50 + 10 + 20;

GameObject* VersusButton(Transform* parent, const std::string& name, const std::string& label, Color color, Vector2 at,
                         Vector2 size, std::function<void()> handler) {
  ButtonLook look;
  look.label = label;
  look.color = color;
  look.size = size;
  look.fontSize = 30;
  return AddPressButton(parent, name, look, at, std::move(handler));
}

Text* VersusLabel(Transform* parent, const std::string& name, int size, Vector2 at, Vector2 box, Color color) {
  Text* text = AddLabel(parent, name, "", size, TextAnchor::MiddleCenter, color, true);
  PlaceCentred(text->gameObject(), at, box);
  return text;
}

// One player's column of the result panel: icon, tag and figures.
GameObject* VersusResultColumn(Transform* parent, const std::string& name, float x, Ref<Image>& icon, Ref<Text>& tag,
                               Ref<Text>& info) {
  GameObject* column = GameObject::CreateUI(name, parent);
  PlaceCentred(column, {x, 0}, {320, 520});
  column->SetActive(false);
  icon = AddPicture(column->transform(), "Icon", nullptr, Color::white());
  PlaceCentred(icon->gameObject(), {0, 170}, {160, 160});
  tag = VersusLabel(column->transform(), "txtTag", 44, {0, 50}, {300, 60}, PanelColors::gold);
  Text* figures =
      AddLabel(column->transform(), "txtInformation", "", 28, TextAnchor::UpperCenter, PanelColors::lavender, false);
  // Its lines, down to the band the achievement cards stand in.
  PlaceCentred(figures->gameObject(), {0, -95}, {300, 250});
  info = figures;
  return column;
}

void BuildTwoDrummelResultScene() {
  LevelController& level = LevelController::Ensure();
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->AddComponent<Camera>()->backgroundColor = Color(0.09f, 0.05f, 0.18f, 1);
  GameObject* canvas = GameObject::CreateUI("TwoDrummelResultCanvas");
  canvas->AddComponent<Canvas>();
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(720, 1280);
  scaler->matchWidthOrHeight = 0.5f;
  Transform* area = FitCanvasToScreen(canvas);

  GameObject* panelObject = GameObject::CreateUI("TwoDrummelResult", area);
  StretchRect(panelObject);
  panelObject->SetActive(false);
  auto* panel = panelObject->AddComponent<TwoDrummelGameResult>();
  Transform* t = panelObject->transform();
  AddCard(panelObject, {0, 0}, TwoDrummelResultShape::kTallCard);
  panel->gameResult = VersusLabel(t, "txtOutcome", 64, {0, 400}, {640, 90}, PanelColors::gold);
  panel->gameResult->gameObject()->SetActive(false);
  panel->firstPlayerContainer = VersusResultColumn(t, "FirstPlayer", -170, panel->firstPlayerIcon,
                                                   panel->txtFirstPlayerTag, panel->firstPlayerGameInformation);
  panel->secondPlayerContainer = VersusResultColumn(t, "SecondPlayer", 170, panel->secondPlayerIcon,
                                                    panel->txtSecondPlayerTag, panel->secondPlayerGameInformation);
  // The achievements the play collected stand between the players and the
  // buttons, not over the outcome; shown while they do.
  GameObject* band = GameObject::CreateUI("AnnouncementArea", t);
  PlaceCentred(band, {0, -201}, {600, 134});
  band->SetActive(false);
  panelObject->AddComponent<AnnouncementBand>()->area = static_cast<RectTransform*>(band->transform());
  // The buttons stand clear of the card's foot (500 units under the middle), HOME too.
  GameObject* buttons = GameObject::CreateUI("Buttons", t);
  StretchRect(buttons);
  buttons->SetActive(false);
  panel->buttonContainer = buttons;
  Ref<TwoDrummelGameResult> p(panel);
  panel->btnReplay =
      VersusButton(buttons->transform(), "btnReplay", "REPLAY", PanelColors::replay, {0, -320}, {300, 100}, [p] {
        if (TwoDrummelGameResult* r = p.get()) r->OnClickBtnReplay();
      });
  panel->btnUnlockAndReplay = VersusButton(buttons->transform(), "btnUnlockAndReplay", "UNLOCK", PanelColors::advert,
                                           {0, -320}, {300, 100}, [p] {
                                             if (TwoDrummelGameResult* r = p.get()) r->OnClickBtnUnlockAndReplay();
                                           });

  GameObject* root = GameObject::Create("TwoDrummelGameResultScene");
  auto* controller = root->AddComponent<TwoDrummelGameResultController>();
  controller->playLevel = &level;
  controller->twoDrummelGameResult = panel;
  controller->gGameResult = panelObject;
  Ref<TwoDrummelGameResultController> c(controller);
  // HOME is the result's way back: the back key presses it too.
  BackKey::Mark(VersusButton(buttons->transform(), "btnHome", "HOME", PanelColors::home, {0, -432}, {300, 90}, [c] {
    if (TwoDrummelGameResultController* r = c.get()) r->OnBtnHomeClick();
  }));
  // The card stands above the advertising banner, scaled down whole where
  // a wide window leaves it less room than its shape needs.
  BannerArea::StandAbove(panelObject, "TwoDrummelResultDock");
  auto* fit = panelObject->AddComponent<BannerFitFrame>();
  fit->height = TwoDrummelResultShape::kTallNeeds;
  fit->pinned = Vector2(0.5f, 0.5f);
  panelObject->AddComponent<TwoDrummelResultShape>();
}

// The character panel over the versus list: the song's two characters, the
// mark on the one player 1 plays, the picks, play and close.
void BuildTwoDrummelSidePanel(Transform* screen) {
  GameObject* root = GameObject::CreateUI(TwoDrummelSongUIDetail::kObjectName, screen);
  StretchRect(root);
  auto* panel = root->AddComponent<TwoDrummelSongUIDetail>();
  GameObject* container = GameObject::CreateUI("Container", root->transform());
  StretchRect(container);
  AddDim(container, Color(0, 0, 0, 0.7f));
  AddCard(container, {0, 0}, {640, 900});
  Transform* t = container->transform();
  Text* title = VersusLabel(t, "Title", 40, {0, 380}, {600, 60}, PanelColors::gold);
  title->text = "WHO PLAYS WHOM";
  TextTranslatorUI::AddTo(title);
  // Player 2's side at the top, turned to them; player 1's at the bottom.
  auto side = [&](const std::string& name, float x, Ref<Image>& picture, Ref<GameObject>& mark,
                  void (TwoDrummelSongUIDetail::*pick)()) {
    GameObject* button =
        VersusButton(t, name, "", PanelColors::muted, {x, 80}, {240, 320}, engine::WhileAlive(panel, pick));
    picture = AddPicture(button->transform(), "Character", nullptr, Color::white());
    PlaceCentred(picture->gameObject(), {0, 20}, {200, 200});
    picture->raycastTarget = false;
    Text* label = VersusLabel(button->transform(), "txtPlayer1", 26, {0, -130}, {220, 40}, PanelColors::gold);
    label->text = "PLAYER 1";
    TextTranslatorUI::AddTo(label);
    mark = label->gameObject();
  };
  side("btnCharacter1", -150, panel->character1, panel->selectCharacter1, &TwoDrummelSongUIDetail::SelectCharacter1);
  side("btnCharacter2", 150, panel->character2, panel->selectCharacter2, &TwoDrummelSongUIDetail::SelectCharacter2);
  VersusButton(t, "btnRandom", "RANDOM", PanelColors::advert, {0, -170}, {280, 80},
               engine::WhileAlive(panel, &TwoDrummelSongUIDetail::SelectRandomCharacter));
  VersusButton(t, "btnPlay", "PLAY", PanelColors::go, {0, -280}, {280, 100},
               engine::WhileAlive(panel, &TwoDrummelSongUIDetail::PlaySong));
  VersusButton(t, "btnClose", "CLOSE", PanelColors::home, {0, -390}, {280, 80},
               engine::WhileAlive(panel, &TwoDrummelSongUIDetail::Hide));
  panel->container = container;
  container->SetActive(false);
}

}  // namespace

GameController* MakeTwoDrummelGameController(GameObject& root, const LevelController* level) {
  (void)level;  // the play's session answers the side choice
  auto* gc = root.AddComponent<TwoDrummelGameController>();
  Transform* r = root.transform();
  GameObject* container = GameObject::Create("Boxes2", r);
  gc->boxsContainer2 = container->transform();
  for (int i = 0; i < 4; ++i) {
    Transform* a = GameObject::Create("UpperLane" + std::to_string(i), r)->transform();
    // Player 2 sits opposite: their first lane is on the world's right.
    a->localPosition = Vector3(-kVersusLaneX[i], -kVersusAnchorY, 0);
    gc->defaulBoxPos2.emplace_back(a);
  }
  Transform* exit = GameObject::Create("Bottom2", r)->transform();
  exit->localPosition = Vector3(0, kVersusExitY, 0);
  gc->bottom2Transform = exit;
  gc->upperBottomPosition = exit->position();
  // Upper-half notes are drawn inside it, lower-half ones outside.
  GameObject* maskObject = GameObject::Create("SpriteMask", r);
  auto* mask = maskObject->AddComponent<SpriteMask>();
  mask->sprite = PlayPictures::White();
  maskObject->transform()->localPosition = Vector3(0, kVersusMaskSize / 2, 0);
  maskObject->transform()->localScale = Vector3(kVersusMaskSize, kVersusMaskSize, 1);
  gc->spriteMask = mask;
  return gc;
}

TwoDrummelHealthBar* InstallTwoDrummelHealthBar(TwoDrummelGameController& gc) {
  HealthBar* core = gc.Health().healthBarWidget.get();
  Transform* place = core ? core->transform() : nullptr;
  Transform* parent = place ? place->parent() : nullptr;
  // Across the split, which the banner does not move: not on the dock over the banner.
  if (parent && parent->gameObject()->name == kHealthBarDockName && parent->parent()) {
    place = parent;
    parent = parent->parent();
  }
  if (!parent) return nullptr;
  GameObject* go = GameObject::CreateUI("TwoDrummelHealthBar", parent);
  // In the scene bar's place among the play's lines, so the pause card and its dim stand over it too.
  go->transform()->SetSiblingIndex(place->GetSiblingIndex() + 1);
  auto* bar = go->AddComponent<TwoDrummelHealthBar>();
  bar->fillImage = GameObject::CreateUI("Fill", go->transform())->AddComponent<Image>();
  bar->iconSlider = GameObject::CreateUI("IconSlider", go->transform())->AddComponent<Slider>();
  bar->myIcon = GameObject::CreateUI("MyIcon", bar->iconSlider->transform())->AddComponent<Image>();
  bar->opIcon = GameObject::CreateUI("OpIcon", bar->iconSlider->transform())->AddComponent<Image>();
  DressHealthBarTemplate(*bar);
  // Across the split, between the two players.
  PlaceRect(go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kHealthBarWidth, 26});
  Transform* t = go->transform();
  // Laid out for player 1 on the opponent's character: the song's own side
  // above, towards the upper half; the bar turns over for the other choice.
  // The faces ride the whole bar, so the texts keep clear of them above and below.
  bar->txtPlayerHealth = VersusLabel(t, "txtPlayerHealth", 30, {-200, kVersusBarTextY}, {160, 40}, PanelColors::gold);
  bar->txtPlayerScoreRatio =
      VersusLabel(t, "txtPlayerScoreRatio", 22, {200, kVersusBarTextY}, {200, 40}, PanelColors::lavender);
  bar->txtOpponentHealth =
      VersusLabel(t, "txtOpponentHealth", 30, {-200, -kVersusBarTextY}, {160, 40}, PanelColors::gold);
  bar->txtOpponentScoreRatio =
      VersusLabel(t, "txtOpponentScoreRatio", 22, {200, -kVersusBarTextY}, {200, 40}, PanelColors::lavender);
  bar->isSelectPlayer1 = gc.Session()->IsSelectPlayer1();
  // The versus bar stands for the scene's bar, also in the list the play shows at its start.
  if (auto* ui = Object::FindObjectOfType<GameUI>())
    for (Ref<GameObject>& shown : ui->listStartGame)
      if (shown.get() == core->gameObject()) shown = Ref<GameObject>(go);
  core->gameObject()->SetActive(false);
  gc.LinkHealthBar(bar);
  return bar;
}

void RegisterTwoDrummelScenes() {
  RegisterPlaySceneAs(SceneController::SCENE_GAME_TWO_DRUMMEL);
  FreePlayScene::AddModeRow({GameMode::TwoDrummel,
                             "TwoDrummelSongRow",
                             [](GameObject& row) -> SongUI* { return row.AddComponent<TwoDrummelSongUI>(); },
                             BuildTwoDrummelSidePanel,
                             {}});
  SceneManager::Register(SceneController::SCENE_TWO_DRUMMEL_GAME_RESULT, BuildTwoDrummelResultScene);
}

}  // namespace game
