#include "progression/achievements/AchievementScreens.h"

#include <memory>

#include "base/localisation/TextTranslatorUI.h"
#include "core/play/scene/PanelLooks.h"
#include "engine/objects/Templates.h"
#include "engine/objects/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextFit.h"
#include "progression/achievements/AchievementCenterController.h"
#include "progression/achievements/AchievementServices.h"
#include "progression/achievements/ChallengeAchievementItemController.h"
#include "progression/challenges/ChallengeController.h"
#include "progression/challenges/ChallengeItemController.h"
#include "ui/toolkit/ButtonController.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/ChildStack.h"

namespace game {

using namespace engine;

namespace {

constexpr float kListWidth = 680;
constexpr float kWideListWidth = 1240;
constexpr float kRowHeight = 200;
const Color kBackdrop(0.09f, 0.05f, 0.18f, 1);
const Color kBar(0.12f, 0.07f, 0.24f, 1);

GameObject* AddButton(Transform* parent, const std::string& name, const std::string& label, Color color, Vector2 anchor,
                      Vector2 position, Vector2 size, std::function<void()> onClick) {
  GameObject* go = GameObject::CreateUI(name, parent);
  auto* button = go->AddComponent<Button>();
  if (onClick) button->onClick.AddListener(std::move(onClick));
  go->AddComponent<ButtonController>();
  ButtonLook look;
  look.label = label;
  look.color = color;
  look.size = size;
  look.fontSize = size.y >= 90 ? 34 : 26;
  DressButton(go, look);
  TextTranslatorUI::AddTo(go->GetComponentInChildren<Text>(true));
  PlaceRect(go, anchor, anchor, {0.5f, 0.5f}, position, size);
  return go;
}

Text* AddTranslatedLabel(Transform* parent, const std::string& name, const std::string& text, int size,
                         Color color = PanelColors::gold) {
  Text* t = AddLabel(parent, name, text, size, TextAnchor::MiddleCenter, color, true);
  TextTranslatorUI::AddTo(t);
  return t;
}

// A full panel that keeps taps off what lies behind it.
GameObject* AddPanel(Transform* area, const std::string& name) {
  GameObject* panel = GameObject::CreateUI(name, area);
  StretchRect(panel);
  Image* back = AddPicture(panel->transform(), "Backdrop", nullptr, kBackdrop, true);
  StretchRect(back->gameObject());
  back->raycastTarget = true;
  return panel;
}

// A scrolling column between the panel's top and bottom bars; returns its
// content, which stacks its rows. The bars come later, so they cover rows
// scrolled past the column's ends (the view does not clip).
Transform* AddScrollColumn(GameObject* panel, float top, float bottom) {
  GameObject* view = GameObject::CreateUI("List", panel->transform());
  PlaceRect(view, {0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {0, -top}, {kListWidth, -(top + bottom)});
  Image* face = view->AddComponent<Image>();
  face->color = Color(0, 0, 0, 0);
  face->raycastTarget = true;
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  GameObject* content = GameObject::CreateUI("Content", view->transform());
  PlaceRect(content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  auto* stack = content->AddComponent<ChildStack>();
  stack->spacing = 12;
  stack->padding = 8;
  scroll->content = dynamic_cast<RectTransform*>(content->transform());
  scroll->viewport = dynamic_cast<RectTransform*>(view->transform());
  return content->transform();
}

GameObject* AddBar(GameObject* panel, const std::string& name, bool top, float height) {
  GameObject* bar = GameObject::CreateUI(name, panel->transform());
  const float edge = top ? 1.0f : 0.0f;
  PlaceRect(bar, {0, edge}, {1, edge}, {0.5f, edge}, {0, 0}, {0, height});
  Image* fill = AddPicture(bar->transform(), "Fill", nullptr, kBar, true);
  StretchRect(fill->gameObject());
  fill->raycastTarget = true;
  return bar;
}

// ---- achievement rows ----

void BuildAchievementRow(GameObject& root) {
  PlaceRect(&root, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {kListWidth, kRowHeight});
  auto* row = root.AddComponent<AchievementItemController>();
  Transform* t = root.transform();
  Image* face = root.AddComponent<Image>();
  face->sprite = PanelPictures::Card(static_cast<int>(kListWidth), static_cast<int>(kRowHeight), 24,
                                     PanelColors::cardFill, PanelColors::cardRim);
  face->raycastTarget = true;
  root.AddComponent<Button>()->onClick.AddPersistentListener(row, &AchievementItemController::OnClick);
  root.AddComponent<ButtonController>();

  row->icon = AddPicture(t, "Icon", nullptr, Color::white());
  PlaceRect(row->icon->gameObject(), {0, 1}, {0, 1}, {0, 1}, {20, -20}, {110, 110});
  row->secondaryIcon = AddPicture(t, "SecondaryIcon", nullptr, Color::white());
  PlaceRect(row->secondaryIcon->gameObject(), {0, 1}, {0, 1}, {0, 1}, {96, -96}, {50, 50});
  row->secondaryIcon->gameObject()->SetActive(false);
  row->txtTitle = AddLabel(t, "Title", "", 28, TextAnchor::UpperLeft, PanelColors::gold, true);
  PlaceRect(row->txtTitle->gameObject(), {0, 1}, {1, 1}, {0, 1}, {150, -16}, {-380, 38});
  // A long title (French's "Deux fois aujourd'hui") set smaller, on its one line.
  ShrinkToFitBox(*row->txtTitle, 20);
  row->txtContent = AddLabel(t, "Content", "", 22, TextAnchor::UpperLeft, PanelColors::lavender);
  PlaceRect(row->txtContent->gameObject(), {0, 1}, {1, 1}, {0, 1}, {150, -58}, {-380, 90});
  // A served achievement's longer line set smaller, whole in its row.
  ShrinkToFitBox(*row->txtContent, 16);
  row->txtReward = AddLabel(t, "Reward", "", 20, TextAnchor::UpperLeft, Color::white());
  PlaceRect(row->txtReward->gameObject(), {1, 1}, {1, 1}, {1, 1}, {-18, -16}, {210, 168});

  GameObject* progressObject = GameObject::CreateUI("Progress", t);
  PlaceRect(progressObject, {0, 0}, {0, 0}, {0, 0}, {150, 18}, {300, 28});
  row->progressContainer = progressObject;
  Image* track = AddPicture(progressObject->transform(), "Track", PanelPictures::Button(240, 24, 12),
                            Color(0.3f, 0.25f, 0.45f, 1));
  PlaceRect(track->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {200, 22});
  row->progress = AddPicture(track->transform(), "Fill", PanelPictures::Button(240, 24, 12), PanelColors::go);
  row->progress->type = ImageType::Filled;
  row->progress->fillMethod = FillMethod::Horizontal;
  StretchRect(row->progress->gameObject());
  row->txtProgressDetail =
      AddLabel(progressObject->transform(), "Detail", "", 22, TextAnchor::MiddleLeft, Color::white(), true);
  PlaceRect(row->txtProgressDetail->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {212, 0}, {100, 28});
  progressObject->SetActive(false);

  // Over a row not yet collected: a veil and a lock on the icon.
  Image* veil = AddPicture(t, "Blur", nullptr, Color(0.05f, 0.03f, 0.1f, 0.45f));
  StretchRect(veil->gameObject());
  row->blur = veil->gameObject();
  Image* lock = AddPicture(t, "Locked", PanelPictures::IconSprite(PanelPictures::Icon::Lock), PanelColors::lavender);
  PlaceRect(lock->gameObject(), {0, 1}, {0, 1}, {0, 1}, {45, -45}, {60, 60});
  row->locked = lock->gameObject();
}

// ---- challenge tasks ----

// A task tile of a given size: the song's opponent, the title, the marks.
struct TaskTileLook {
  float width, height, radius, icon, iconX, titleX, titleRightGap, titleInset, mark, markX;
  int fontSize;
};

void BuildTaskTile(GameObject& root, const TaskTileLook& l) {
  PlaceRect(&root, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {l.width, l.height});
  auto* item = root.AddComponent<ChallengeAchievementItemController>();
  Transform* t = root.transform();
  Image* face = root.AddComponent<Image>();
  face->sprite = PanelPictures::Card(static_cast<int>(l.width), static_cast<int>(l.height), static_cast<int>(l.radius),
                                     PanelColors::cardFill, PanelColors::cardRim);
  face->raycastTarget = true;
  root.AddComponent<Button>()->onClick.AddPersistentListener(item, &ChallengeAchievementItemController::OnClick);
  root.AddComponent<ButtonController>();
  item->icon = AddPicture(t, "Icon", nullptr, Color::white());
  PlaceRect(item->icon->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {l.iconX, 0}, {l.icon, l.icon});
  item->txtTitle = AddLabel(t, "Title", "", l.fontSize, TextAnchor::MiddleLeft, PanelColors::gold, true);
  // The title keeps inside the tile's rounded rim, top and bottom.
  PlaceRect(item->txtTitle->gameObject(), {0, 0}, {1, 1}, {0, 0.5f}, {l.titleX, 0},
            {-l.titleRightGap, -2 * l.titleInset});
  Image* done = AddPicture(t, "Collected", PanelPictures::IconSprite(PanelPictures::Icon::Star), PanelColors::gold);
  PlaceRect(done->gameObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-l.markX, 0}, {l.mark, l.mark});
  item->collectedIcon = done->gameObject();
  Image* byAds = AddPicture(t, "ByPass", PanelPictures::IconSprite(PanelPictures::Icon::Advert), PanelColors::advert);
  PlaceRect(byAds->gameObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-l.markX, 0}, {l.mark, l.mark});
  item->byPassIcon = byAds->gameObject();
}

// ---- the road map ----

constexpr float kMapItemWidth = 214;
constexpr float kMapItemHeight = 310;  // the card and the connector below it
constexpr float kMapTileHeight = 80;   // three lines of a task's name inside the rim, three tiles a card
const Color kConnector(0.95f, 0.8f, 0.35f, 1);

// A task on a map item: the same tile, small.
void BuildGoalTile(GameObject& root) {
  // The face and the mark kept small, so the name has the width of its
  // words: a large window's pixels set them wider, yet in three lines. The
  // mark stands inside the rim, not on it.
  BuildTaskTile(root, {kMapItemWidth - 16, kMapTileHeight, 14, 44, 6, 54, 82, 6, 20, 8, 18});
}

// One challenge of the map: its name, connectors, task tiles and lock.
void BuildMapItem(GameObject& root) {
  PlaceRect(&root, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {kMapItemWidth, kMapItemHeight - 40});
  auto* item = root.AddComponent<ChallengeItemController>();
  Transform* t = root.transform();
  // Half bars towards the row's neighbours, a bar down to what follows.
  item->left = AddPicture(t, "Left", nullptr, kConnector);
  PlaceRect(item->left->gameObject(), {0, 1}, {0, 1}, {1, 0.5f}, {kMapItemWidth / 2, -20}, {kMapItemWidth / 2 + 10, 8});
  item->right = AddPicture(t, "Right", nullptr, kConnector);
  PlaceRect(item->right->gameObject(), {1, 1}, {1, 1}, {0, 0.5f}, {-kMapItemWidth / 2, -20},
            {kMapItemWidth / 2 + 10, 8});
  Image* bottom = AddPicture(t, "Bottom", nullptr, kConnector);
  PlaceRect(bottom->gameObject(), {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, 0}, {8, 40});
  item->bottom = bottom->gameObject();
  Image* face = AddPicture(t, "Card",
                           PanelPictures::Card(static_cast<int>(kMapItemWidth), static_cast<int>(kMapItemHeight - 40),
                                               22, PanelColors::cardFill, PanelColors::cardRim),
                           Color::white());
  StretchRect(face->gameObject());
  // A challenge is its tasks: its id is the designers', not a title for the player.
  GameObject* tiles = GameObject::CreateUI("Tasks", t);
  PlaceRect(tiles, {0, 1}, {1, 1}, {0.5f, 1}, {0, -12}, {0, kMapItemHeight - 60});
  auto* stack = tiles->AddComponent<ChildStack>();
  stack->spacing = 4;
  stack->padding = 0;
  // What a stack puts first: the tiles follow it.
  PlaceRect(GameObject::CreateUI("Top", tiles->transform()), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {1, 1});
  item->challengeAchievementContainer = tiles->transform();
  item->challengeAchievementPrefab = Templates::Get(AchievementScreens::kGoalTileTemplate);
  // Over the card and its tiles; taps still reach the tiles (their panel tells it is locked).
  GameObject* lock = GameObject::CreateUI("Locked", t);
  StretchRect(lock);
  Image* veil = AddPicture(lock->transform(), "Veil", nullptr, Color(0.05f, 0.03f, 0.1f, 0.6f));
  StretchRect(veil->gameObject());
  Image* padlock = AddPicture(lock->transform(), "Lock", PanelPictures::IconSprite(PanelPictures::Icon::Lock),
                              PanelColors::lavender);
  // Low on the card, clear of the tiles' titles.
  PlaceRect(padlock->gameObject(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 12}, {64, 64});
  item->lockObject = lock;
}

// A fork: its items are placed side by side by the map.
void BuildForkRow(GameObject& root) { PlaceRect(&root, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {kListWidth, 1}); }

TabHeader* AddModeTab(Transform* parent, const std::string& name, const std::string& label, float x,
                      std::function<void()> select) {
  GameObject* go = AddButton(parent, name, label, PanelColors::muted, {0.5f, 0.5f}, {x, -160}, {150, 64}, nullptr);
  auto* tab = go->AddComponent<TabHeader>();
  Image* rim = AddPicture(go->transform(), "Selected",
                          PanelPictures::Card(150, 64, 24, Color(0, 0, 0, 0), PanelColors::gold), Color::white());
  StretchRect(rim->gameObject());
  rim->gameObject()->SetActive(false);
  tab->listObjActive.emplace_back(rim->gameObject());
  tab->text = go->GetComponentInChildren<Text>(true);
  Ref<TabHeader> self(tab);
  go->GetComponent<Button>()->onClick.AddListener([self, select = std::move(select)] {
    select();
    if (TabHeader* h = self.get()) h->setActive(true);
  });
  return tab;
}

ChallengeAchievementDetail* BuildTaskPanel(Transform* area) {
  GameObject* panel = GameObject::CreateUI("TaskPanel", area);
  StretchRect(panel);
  AddDim(panel, Color(0, 0, 0, 0.7f));
  // Tall enough for CLOSE at its foot, with the title still inside at its top.
  constexpr Vector2 kCardAt{0, 20}, kCard{660, 900};
  Image* card = AddCard(panel, kCardAt, kCard);
  // The row of mode tabs nearly spans the card: a wide window, which scales
  // the panel down, widens the card to keep room round the row.
  constexpr float kWideCardWidth = 720;
  auto* places = panel->AddComponent<ShapeRects>();
  places->Add(card->gameObject(), kCardAt, {kWideCardWidth, kCard.y});
  places->onShape = [face = Ref<Image>(card), kCard, kWideCardWidth](bool wide) {
    if (Image* c = face.get())
      c->sprite = PanelPictures::Card(static_cast<int>(wide ? kWideCardWidth : kCard.x), static_cast<int>(kCard.y), 36,
                                      PanelColors::cardFill, PanelColors::cardRim);
  };
  auto* detail = panel->AddComponent<ChallengeAchievementDetail>();
  Transform* t = panel->transform();
  detail->txtTitle = AddLabel(t, "Title", "", 34, TextAnchor::MiddleCenter, PanelColors::gold, true);
  PlaceCentred(detail->txtTitle->gameObject(), {0, 420}, {600, 50});
  // One line between the rim and the face: a long name (French) is set smaller.
  ShrinkToFitBox(*detail->txtTitle, 20);
  detail->imgIcon = AddPicture(t, "Icon", nullptr, Color::white());
  PlaceCentred(detail->imgIcon->gameObject(), {-200, 280}, {160, 160});
  GameObject* difficulty = GameObject::CreateUI("Difficulty", t);
  PlaceCentred(difficulty, {110, 300}, {300, 50});
  const auto marker = [&](const char* name, const char* label, Color color) {
    Text* text = AddTranslatedLabel(difficulty->transform(), name, label, 34, color);
    StretchRect(text->gameObject());
    text->gameObject()->SetActive(false);
    return Ref<GameObject>(text->gameObject());
  };
  detail->gameDificultModeEasy = marker("Easy", "EASY", PanelColors::go);
  detail->gameDificultModeNormal = marker("Normal", "NORMAL", PanelColors::replay);
  detail->gameDificultModeHard = marker("Hard", "HARD", PanelColors::advert);
  detail->gameDificultModeHell = marker("Hell", "HELL", PanelColors::danger);
  Image* ads = AddPicture(t, "AdsIcon", PanelPictures::IconSprite(PanelPictures::Icon::Advert), PanelColors::advert);
  PlaceCentred(ads->gameObject(), {110, 240}, {60, 60});
  detail->adsIcon = ads->gameObject();
  Text* goals = AddTranslatedLabel(t, "GoalsTitle", "GOALS", 26, PanelColors::lavender);
  PlaceCentred(goals->gameObject(), {0, 160}, {600, 36});
  detail->txtDescription = AddLabel(t, "Description", "", 26, TextAnchor::UpperCenter, Color::white());
  PlaceCentred(detail->txtDescription->gameObject(), {0, 20}, {600, 250});
  ShrinkToFitBox(*detail->txtDescription, 16);

  GameObject* tabs = GameObject::CreateUI("Modes", t);
  PlaceCentred(tabs, {0, 0}, {660, 0});
  tabs->AddComponent<TabController>();
  detail->noteDownButton = AddModeTab(tabs->transform(), "tabNotesDown", "DOWN", -240,
                                      engine::WhileAlive(detail, &ChallengeAchievementDetail::SelectNoteDownMode));
  detail->noteUpButton = AddModeTab(tabs->transform(), "tabNotesUp", "UP", -80,
                                    engine::WhileAlive(detail, &ChallengeAchievementDetail::SelectNoteUpMode));
  detail->bouncewayButton = AddModeTab(tabs->transform(), "tabBounceway", "BOUNCE", 80,
                                       engine::WhileAlive(detail, &ChallengeAchievementDetail::SelectBouncewayMode));
  detail->shootingGameButton =
      AddModeTab(tabs->transform(), "tabShooting", "SHOOT", 240,
                 engine::WhileAlive(detail, &ChallengeAchievementDetail::SelectShootingGameMode));
  AddButton(t, "btnPlayTask", "PLAY", PanelColors::go, {0.5f, 0.5f}, {0, -265}, {360, 104},
            engine::WhileAlive(detail, &ChallengeAchievementDetail::OnPlayButtonClicked));
  AddButton(t, "btnCloseTask", "CLOSE", PanelColors::muted, {0.5f, 0.5f}, {0, -370}, {260, 80},
            [p = Ref<GameObject>(panel)] {
              if (GameObject* g = p.get()) g->SetActive(false);
            });
  panel->SetActive(false);
  return detail;
}

}  // namespace

void AchievementScreens::RegisterTemplates() {
  Templates::RegisterUI(kAchievementRowTemplate, BuildAchievementRow);
  Templates::RegisterUI(kGoalTileTemplate, BuildGoalTile);
  Templates::RegisterUI(kMapItemTemplate, BuildMapItem);
  Templates::RegisterUI(kForkRowTemplate, BuildForkRow);
}

AchievementCenterController* AchievementScreens::BuildAchievementScreen(Transform* area) {
  if (!Templates::Has(kAchievementRowTemplate)) RegisterTemplates();
  GameObject* panel = AddPanel(area, "Achievements");
  auto* screen = panel->AddComponent<AchievementCenterController>();
  auto* list = panel->AddComponent<AchievementListController>();
  screen->achievementListController = list;
  list->collectionResourcePath = AchievementServices::kCollectionPath;
  list->achievementItemPrefab = Templates::Get(kAchievementRowTemplate);
  list->achievementContainer = AddScrollColumn(panel, 140, 150);
  GameObject* header = AddBar(panel, "Header", true, 140);
  Text* title = AddTranslatedLabel(header->transform(), "Heading", "ACHIEVEMENTS", 44);
  StretchRect(title->gameObject());
  GameObject* footer = AddBar(panel, "Footer", false, 150);
  AddButton(footer->transform(), "btnBack", "BACK", PanelColors::home, {0.5f, 0.5f}, {0, 0}, {300, 84},
            [p = Ref<GameObject>(panel)] {
              if (GameObject* g = p.get()) g->SetActive(false);
            });
  // Wide: lower bars and the rows two a line across the width.
  Ref<ChildStack> rows(list->achievementContainer->gameObject()->GetComponent<ChildStack>());
  PlaceWhenWide(
      panel, {{"Header", {0, 0}, {0, 100}}, {"Footer", {0, 0}, {0, 110}}, {"List", {0, -100}, {kWideListWidth, -210}}},
      720, [rows](bool wide) {
        if (ChildStack* stack = rows.get()) stack->SetColumnsKeepingTop(wide ? 2 : 1);
      });
  panel->SetActive(false);
  return screen;
}

namespace {
// The challenge screens' header and BACK footer; BACK hides the panel first.
void AddChallengeFrame(GameObject* panel, std::function<void()> onBack) {
  GameObject* header = AddBar(panel, "Header", true, 140);
  Text* title = AddTranslatedLabel(header->transform(), "Heading", "CHALLENGE", 44);
  StretchRect(title->gameObject());
  GameObject* footer = AddBar(panel, "Footer", false, 150);
  AddButton(footer->transform(), "btnBack", "BACK", PanelColors::home, {0.5f, 0.5f}, {0, 0}, {300, 84},
            [p = Ref<GameObject>(panel), onBack = std::move(onBack)] {
              if (GameObject* g = p.get()) g->SetActive(false);
              if (onBack) onBack();
            });
}
}  // namespace

ChallengeController* AchievementScreens::BuildChallengeMapScreen(Transform* area, const std::string& roadMapPath,
                                                                 std::function<void()> onBack) {
  if (!Templates::Has(kMapItemTemplate)) RegisterTemplates();
  GameObject* panel = AddPanel(area, "Challenge");
  panel->SetActive(false);
  auto* map = panel->AddComponent<ChallengeController>();
  map->roadMapPath = roadMapPath;
  map->singleChallengePrefab = Templates::Get(kMapItemTemplate);
  map->forkChallengePrefab = Templates::Get(kForkRowTemplate);
  Transform* content = AddScrollColumn(panel, 140, 150);
  // The map places its rows itself.
  if (auto* stack = content->gameObject()->GetComponent<ChildStack>()) GameObject::DestroyImmediate(stack);
  map->rootContainer = content;
  map->scrollContainer = content->parent()->gameObject()->GetComponent<ScrollRect>();
  AddChallengeFrame(panel, std::move(onBack));
  map->challengeAchievementDetail = BuildTaskPanel(panel->transform());
  // Wide: the map on a frame a tall window's height, its tasks' names as
  // readable as there, and the task panel, taller, scaled down to stand inside it.
  PlaceWhenWide(
      panel, {{"Header", {0, 0}, {0, 100}}, {"Footer", {0, 0}, {0, 110}}, {"List", {0, -100}, {kWideListWidth, -210}}},
      720);
  if (auto* frame = panel->GetComponent<WideFrame>()) frame->Fit(map->challengeAchievementDetail->gameObject(), 960);
  return map;
}

}  // namespace game
