#include "progression/events/EventScene.h"

#include "core/play/level/LevelController.h"
#include "core/play/scene/PanelLooks.h"
#include "core/play/scene/PanelPictures.h"
#include "engine/image/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "misc/ads/BannerArea.h"
#include "progression/events/EventController.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/CanvasFitting.h"
#include "ui/toolkit/ScreenLayout.h"

namespace game {
using namespace engine;

namespace {

const Color kEventBackdrop(0.1f, 0.07f, 0.2f, 1);
constexpr float kEventRowWidth = 420;
constexpr float kEventRowHeight = 150;
// How far the list stands in from the right side in a wide window.
constexpr float kEventWideMargin = 20;
// The reference of a window near square (less than 8:7 wide): there the tall
// layout fits at a larger scale than the turned frame would.
constexpr Vector2 kEventNearSquare(560, 700);
// What the event record's offer takes of the list's foot while it shows.
constexpr float kEventOfferRoom = 140;

Button* EventSceneButton(Transform* parent, const std::string& name, const std::string& label, Color color,
                         Vector2 position) {
  ButtonLook look;
  look.label = label;
  look.color = color;
  look.size = Vector2(190, 84);
  look.fontSize = 30;
  // The controller adds its listener when the scene starts.
  GameObject* go = AddPressButton(parent, name, look, Vector2(0, 0), [] {});
  PlaceRect(go, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, position, look.size);
  return go->GetComponent<Button>();
}

GameObject* EventMark(Transform* parent, const std::string& name, const std::string& text, Color color,
                      Vector2 position) {
  Text* t = layout::TranslatedLabel(parent, name, text, 22, Vector2(1, 0.5f), position, Vector2(120, 30));
  t->color = color;
  return t->gameObject();
}

// The glow mark of a prize waiting for its tap: a gold star in the corner.
GameObject* GlowMark(Transform* parent, Vector2 position) {
  RectTransform* mark = layout::Box("Glow", parent, Vector2(1, 0.5f), position, Vector2(36, 36));
  Image* picture = layout::Fill(mark, PanelColors::gold);
  picture->sprite = PanelPictures::IconSprite(PanelPictures::Icon::Star);
  picture->preserveAspect = true;
  picture->raycastTarget = false;
  return mark->gameObject();
}

// The next mark: a chevron up the list, towards the row that follows.
GameObject* NextMark(Transform* parent, Vector2 position) {
  RectTransform* mark = layout::Box("Next", parent, Vector2(1, 0.5f), position, Vector2(32, 20));
  Image* picture = layout::Fill(mark, PanelColors::lavender);
  picture->sprite = Resources::Load<Sprite>("ui/events/next");
  picture->preserveAspect = true;
  picture->raycastTarget = false;
  return mark->gameObject();
}

constexpr int kRowRadius = 18;
// How far the plate stands in from the frame, and the texts from the plate.
constexpr float kRowRim = 4;
constexpr float kRowTextInset = 16;

// A row's rounded frame, white so the claim state's colour tints it.
Image* RowFrame(RectTransform* row, float w, float h) {
  Image* frame = layout::Fill(row, Color::white());
  frame->sprite = PanelPictures::Button(static_cast<int>(w), static_cast<int>(h), kRowRadius);
  return frame;
}

// The plate inside the frame, rounded as the frame is, so the rim shows at the corners too.
void RowPlate(RectTransform* row, float w, float h, Color fill) {
  const Vector2 size(w - 2 * kRowRim, h - 2 * kRowRim);
  RectTransform* plate = layout::Box("Plate", row, Vector2(0.5f, 0.5f), Vector2(0, 0), size);
  Image* face = layout::Fill(plate, Color::white());
  face->sprite = PanelPictures::Card(static_cast<int>(size.x), static_cast<int>(size.y),
                                     kRowRadius - static_cast<int>(kRowRim), fill, fill);
}

// The x of a left-aligned label's centre that keeps its text kRowTextInset in from the plate.
float LabelCentre(float width) { return kRowRim + kRowTextInset + width / 2; }

// One week row: name, a difficulty icon each, marks and three track labels.
GameObject* EventWeekTemplate(Transform* templates) {
  RectTransform* row =
      layout::Box("WeekRow", templates, Vector2(0.5f, 1), Vector2(0, 0), Vector2(kEventRowWidth, kEventRowHeight - 10));
  auto* ui = row->gameObject()->AddComponent<WeekEventRegularItemUI>();
  ui->bg = RowFrame(row, kEventRowWidth, kEventRowHeight - 10);
  RowPlate(row, kEventRowWidth, kEventRowHeight - 10, Color(0.16f, 0.12f, 0.3f, 1));
  ui->txtName = layout::CodeLabel(row, "WeekName", "", 28, Vector2(0, 1), Vector2(LabelCentre(240), -26),
                                  Vector2(240, 36), TextAnchor::MiddleLeft);
  const char* words[] = {"EASY", "NORMAL", "HARD", "HELL"};
  const Color tints[] = {Color(0.4f, 0.9f, 0.5f, 1), Color(0.4f, 0.7f, 1, 1), Color(1, 0.6f, 0.3f, 1),
                         Color(1, 0.3f, 0.35f, 1)};
  Ref<GameObject>* icons[] = {&ui->iconEasy, &ui->iconNormal, &ui->iconHard, &ui->iconHell};
  for (int i = 0; i < 4; ++i)
    *icons[i] = EventMark(row, std::string("Icon") + words[i], words[i], tints[i], Vector2(-70, 44));
  ui->gFinished = EventMark(row, "Finished", "CLEARED", PanelColors::gold, Vector2(-70, 10));
  ui->gNext = NextMark(row, Vector2(-70, -44));
  for (int j = 0; j < 3; ++j)
    ui->listTxtTrackName.emplace_back(layout::CodeLabel(row, "Track" + std::to_string(j), "", 20, Vector2(0, 1),
                                                        Vector2(LabelCentre(240), -62 - 26.0f * static_cast<float>(j)),
                                                        Vector2(240, 26), TextAnchor::MiddleLeft));
  return row->gameObject();
}

// One reward row: a background that shows the claim state, marks and the
// reward items' holder with its item template.
GameObject* EventRewardTemplate(Transform* templates) {
  RectTransform* row = layout::Box("RewardRow", templates, Vector2(0.5f, 1), Vector2(0, 0),
                                   Vector2(kEventRowWidth - 40, kEventRowHeight - 20));
  auto* ui = row->gameObject()->AddComponent<WeekEventRewardRegularItemUI>();
  ui->bg = RowFrame(row, kEventRowWidth - 40, kEventRowHeight - 20);
  RowPlate(row, kEventRowWidth - 40, kEventRowHeight - 20, Color(0.22f, 0.14f, 0.32f, 1));
  // Room for the caption in every language, short of the received mark.
  layout::TranslatedLabel(row, "Caption", "REWARDS", 22, Vector2(0, 1), Vector2(LabelCentre(200), -22),
                          Vector2(200, 28), TextAnchor::MiddleLeft);
  ui->gFinished = EventMark(row, "Received", "RECEIVED", PanelColors::gold, Vector2(-70, 36));
  ui->gNext = NextMark(row, Vector2(-70, -40));
  RectTransform* holder = layout::Box("Rewards", row, Vector2(0, 0.5f), Vector2(160, -10), Vector2(260, 60));
  ui->tRewardHolder = holder;
  // The reward's icon on the item itself, its amount to the right.
  RectTransform* item = layout::Box("RewardItem", row, Vector2(0, 0.5f), Vector2(0, 0), Vector2(28, 28));
  layout::Fill(item, Color::white())->preserveAspect = true;
  layout::CodeLabel(item, "Amount", "", 20, Vector2(1, 0.5f), Vector2(108, 0), Vector2(200, 30),
                    TextAnchor::MiddleLeft);
  item->gameObject()->SetActive(false);
  ui->gPrefabRewardItem = item->gameObject();
  return row->gameObject();
}

// A reward item of the event record: its picture with the kind's caption below.
GameObject* EventDataRewardItem(RectTransform* parent) {
  RectTransform* item = layout::Box("RewardItem", parent, Vector2(0.5f, 0.5f), Vector2(0, 10), Vector2(130, 64));
  Image* icon = layout::Fill(item, Color::white());
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  // 18 units: PARTENAIRE and ADVERSAIRE, the longest, keep inside the item's width.
  layout::CodeLabel(item, "Caption", "", 18, Vector2(0.5f, 0), Vector2(0, -14), Vector2(130, 26));
  item->gameObject()->SetActive(false);
  return item->gameObject();
}

// The event record's rewards of the week cleared last, waiting for a tap.
WeekEventItem* EventDataOffer(Transform* area) {
  RectTransform* row = layout::Box("EventBonus", area, Vector2(0.5f, 0), Vector2(0, 195), Vector2(kEventRowWidth, 130));
  layout::Fill(row, Color(0.3f, 0.2f, 0.45f, 1));
  auto* item = row->gameObject()->AddComponent<WeekEventItem>();
  item->type = WeekEventItem::RowType::reward;
  // As wide as the card's top leaves beside the glow, so the caption keeps on one line in a narrow window.
  layout::TranslatedLabel(row, "Title", "EVENT BONUS: TAP", 22, Vector2(0, 1), Vector2(150, -20), Vector2(280, 30),
                          TextAnchor::MiddleLeft);
  item->gGlow = GlowMark(row, Vector2(-30, -20));
  item->gFinished = EventMark(row, "Received", "RECEIVED", PanelColors::gold, Vector2(-70, 40));
  item->gNext = NextMark(row, Vector2(-70, -40));
  // The items' pictures stand under the title with their captions above the
  // card's foot: an item is 64 tall, its caption 14 to 40 under it.
  RectTransform* holder = layout::Box("Rewards", row, Vector2(0.5f, 0.5f), Vector2(-40, 6), Vector2(260, 100));
  item->tRewardHolder = holder;
  item->gPrefabRewardItem = EventDataRewardItem(row);
  row->gameObject()->SetActive(false);
  return item;
}

// The received-reward panel: the claimed rewards' items over the list.
// The received-reward panel on a dim that takes every tap: the list under it
// waits for the reload.
WeekEventItem* EventRewardPanel(Transform* area, Ref<GameObject>& cover) {
  GameObject* dim = GameObject::CreateUI("RewardCover", area);
  StretchRect(dim);
  layout::Fill(dynamic_cast<RectTransform*>(dim->transform()), Color(0, 0, 0, 0.5f))->raycastTarget = true;
  dim->SetActive(false);
  cover = Ref<GameObject>(dim);
  RectTransform* panel =
      layout::Box("RewardReceived", dim->transform(), Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(400, 300));
  layout::Fill(panel, Color(0.3f, 0.2f, 0.45f, 1));
  auto* item = panel->gameObject()->AddComponent<WeekEventItem>();
  item->type = WeekEventItem::RowType::reward;
  layout::TranslatedLabel(panel, "Title", "REWARD RECEIVED", 30, Vector2(0.5f, 1), Vector2(0, -40), Vector2(380, 44));
  item->gGlow = GlowMark(panel, Vector2(-40, -40));
  item->gFinished = EventMark(panel, "Received", "RECEIVED", PanelColors::gold, Vector2(-80, 120));
  item->gNext = NextMark(panel, Vector2(-80, -120));
  RectTransform* holder = layout::Box("Rewards", panel, Vector2(0.5f, 0.5f), Vector2(0, -10), Vector2(360, 120));
  item->tRewardHolder = holder;
  item->gPrefabRewardItem = EventDataRewardItem(panel);
  return item;
}

// In a window wider than tall the canvas is a turned 800 x 450 frame: the
// name and the buttons stand in a left column, the list down the right, as
// tall as the frame (short of a rim), so none of them covers another and a
// list of two weeks with rewards shows whole. The list keeps its margin from
// the window's right side in a window nearer square than 16:9 (4:3, say),
// where the frame is no wider than the pieces.
// The list's places in a wide window and near square, its foot raised by `room`.
ShapeRects::Place WideListPlace(float room) {
  return {.at = Vector2(-kEventWideMargin, room / 2),
          .size = Vector2(440, 440 - room),
          .anchorMin = Vector2(1, 0.5f),
          .anchorMax = Vector2(1, 0.5f),
          .pivot = Vector2(1, 0.5f)};
}

// Near square the list keeps 95 units under the frame's top (the name's foot
// is 78) and 131 over its foot (the buttons'), so a banner shortening the
// frame shortens the list instead of raising it into the name.
ShapeRects::Place NearSquareListPlace(float room) {
  constexpr float kHead = 95, kFoot = 131;
  return {.at = Vector2(0, (kFoot + room - kHead) / 2),
          .size = Vector2(440, -(kHead + kFoot + room)),
          .anchorMin = Vector2(0.5f, 0),
          .anchorMax = Vector2(0.5f, 1),
          .pivot = Vector2(0.5f, 0.5f)};
}

ShapeRects* ShapeEventWhenWide(GameObject* area) {
  auto* places = area->AddComponent<ShapeRects>();
  places->Add({{"EventName", {-225, -70}, {330, 56}},
               {"btnNext", {-225, 170}},
               {"btnQuit", {-225, 70}},
               {"EventBonus", {170, 80}}});
  places->Add("WeekList", WideListPlace(0));
  // Near square the tall layout stands down the window, the list shortened
  // to the room between the name and the buttons, its sides well clear of
  // the window's edges.
  places->AddNearSquare("EventName", {.at = {0, -50}, .size = Vector2(520, 56)});
  // (The screen stands on a dock above the banner's strip, 10 units tall with no banner.)
  places->AddNearSquare("WeekList", NearSquareListPlace(0));
  return places;
}

}  // namespace

void EventScene::Build() {
  GameObject* root = layout::ScreenCanvas("EventCanvas", kEventBackdrop)->gameObject();
  // Laid out for a 450 x 800 screen and scaled to the window, its reference turned in a wide one.
  layout::GrowWithScreen(root);
  Transform* area = FitCanvasToScreen(root);
  auto* aspect = root->AddComponent<ReferenceFollowsAspect>();
  aspect->portrait = Vector2(450, 800);
  aspect->nearSquare = kEventNearSquare;
  auto* controller = root->AddComponent<EventController>();
  controller->txtName =
      layout::CodeLabel(area, "EventName", "", 36, Vector2(0.5f, 1), Vector2(0, -60), Vector2(440, 56));

  // Tall, the list runs down from under the name to over the buttons: 580
  // units in a 450 x 800 frame, shorter when a banner takes the foot.
  RectTransform* view = layout::Box("WeekList", area, Vector2(0.5f, 0.5f), Vector2(0, 10), Vector2(440, 580));
  view->anchorMin = Vector2(0.5f, 0);
  view->anchorMax = Vector2(0.5f, 1);
  view->sizeDelta = Vector2(440, -220);
  layout::Fill(view, Color(0, 0, 0, 0.25f));
  RectTransform* content = layout::Box("Content", view, Vector2(0.5f, 1), Vector2(0, 0), Vector2(440, 0));
  content->pivot = Vector2(0.5f, 1);
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  controller->scrollbar = scroll;
  controller->tListHolder = content;

  // The row templates stay hidden in the scene; the list holds their copies.
  GameObject* templates = GameObject::CreateUI("Templates", area);
  templates->SetActive(false);
  controller->gWeekItem = EventWeekTemplate(templates->transform());
  controller->gRewardItem = EventRewardTemplate(templates->transform());

  controller->btnQuit = EventSceneButton(area, "btnQuit", "QUIT", PanelColors::home, Vector2(-105, 70));
  controller->btnNext = EventSceneButton(area, "btnNext", "NEXT", PanelColors::go, Vector2(105, 70));
  controller->gEventDataReward = EventDataOffer(area);
  controller->gRewardReceive = EventRewardPanel(area, controller->gRewardCover);
  // While the offer shows the list ends above it in every shape of the window
  // (near square too, where the list runs down to the buttons), and keeps so as the shape changes.
  Ref<ShapeRects> places(ShapeEventWhenWide(area->gameObject()));
  controller->onOfferShown = [places] {
    ShapeRects* p = places.get();
    if (!p) return;
    p->Add("WeekList", WideListPlace(kEventOfferRoom));
    p->AddNearSquare("WeekList", NearSquareListPlace(kEventOfferRoom));
    p->ShiftTall("WeekList", Vector2(0, kEventOfferRoom / 2), Vector2(0, -kEventOfferRoom));
  };
  // Above the advertising banner; in a wide window the turned frame (450
  // units tall) is scaled down whole to the room the banner leaves.
  BannerArea::StandAboveFitted(area->gameObject(), "EventDock", 450, {0.5f, 0.5f});
  // The event record lives in the song catalogue: the scene hands it over.
  if (LevelController* level = LevelController::ins) level->eventSongData = level->songData;
}

void EventScene::Register() {
  if (!SceneManager::IsRegistered(SceneController::SCENE_EVENT_REGULAR))
    SceneManager::Register(SceneController::SCENE_EVENT_REGULAR, Build);
}

}  // namespace game
