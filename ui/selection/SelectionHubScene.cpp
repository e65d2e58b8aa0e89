#include "ui/selection/SelectionHubScene.h"

#include <memory>
#include <string>
#include <vector>

#include "base/localisation/TextTranslatorUI.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/resources/CharacterConfig.h"
#include "content/resources/CharacterResource.h"
#include "content/resources/CharacterResourceCollection.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/CardFollowsRect.h"
#include "core/play/scene/PanelLooks.h"
#include "core/play/ui/CountDownStartGameListController.h"
#include "core/scoring/ComboTextListController.h"
#include "core/scoring/HealthBarListController.h"
#include "core/scoring/HealthBarSelectCell.h"
#include "core/stage/Character.h"
#include "core/taps/TouchEffectListController.h"
#include "engine/image/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextFit.h"
#include "misc/ads/BannerArea.h"
#include "modes/charactertest/CharacterTestSongUI.h"
#include "online/stores/ProfileStorage.h"
#include "ui/selection/CharacterTestList.h"
#include "ui/selection/CharacterVoiceButton.h"
#include "ui/selection/DownloadArrow.h"
#include "ui/selection/GridPlacement.h"
#include "ui/selection/HeroCardSelect.h"
#include "ui/selection/ListNoteSelect.h"
#include "ui/selection/ListSongSelectController.h"
#include "ui/selection/MapSelect.h"
#include "ui/selection/MapSelectCell.h"
#include "ui/selection/PreviewStagePin.h"
#include "ui/selection/SelectCharacterViewUI.h"
#include "ui/selection/SelectionHubController.h"
#include "ui/selection/SongSelectCell.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/LabelFitsScreen.h"
#include "ui/toolkit/ObjectDisplayController.h"
#include "ui/toolkit/ScreenLayout.h"

namespace game {
using namespace engine;

namespace {

const Color kBackdrop(0.08f, 0.05f, 0.16f, 1);

// A wide window lays the lists out on a frame 720 units tall: the tabs over
// the preview in the left column, the rows and details in the right one,
// each 600 wide and 20 from the window's edge at 16:9.
constexpr float kWideLeftX = -320;
constexpr float kWideRightX = 320;
constexpr float kWideFrameHeight = 720;
// Room over and under a wide list's rows: the chosen one's rim stands past its row.
constexpr float kWideListMargin = 16;
// A wide frame's row of cells stands this high, as clear of the window's foot
// as the hub's bottom row, with the details card just above it.
constexpr float kWideCellsFromFoot = 24;
constexpr float kWideCardFromFoot = kWideCellsFromFoot + 140;
constexpr float kTallFrameHeight = 1280;
// A kind drawn on the canvas (the bars, faces beside them) is previewed this
// high in a tall window: midway between the hub's fourth row of tabs and the
// guide line over the details card.
constexpr float kTallCanvasPreviewAt = 780;
// The map list's description stands under the picture of the chosen map, up to this far over the foot.
constexpr float kMapDescriptionTop = 360;
// The mode hub's camera (the engine's default view), which its character screen's previews are placed for.
constexpr float kHubCameraSize = 5;
// The hero preview fills the room between the tabs and the details card: drawn
// this much larger than the stage draws it, its feet this far under the stage's
// place (world units in a tall window, frame units in a wide one).
constexpr float kHeroPreviewScale = 1.8f;
constexpr Vector3 kTallHeroDrop{0, -0.85f, 0};
constexpr Vector2 kWideHeroDrop{0, -134};
// The preview stage's place in a wide frame: under the tabs, from the frame's middle.
constexpr Vector2 kWideStageAt{kWideLeftX, -170};
// The note lanes reach far above their targets: in a wide frame the note
// preview stands this much lower, the lanes' tops under the tabs.
constexpr Vector2 kWideNoteDrop{0, -80};

std::shared_ptr<Sprite> Picture(const std::string& name) { return Resources::Load<Sprite>("ui/selection/" + name); }

// The shipped panel is a small picture: each card wearing it is drawn again
// at its own size, with the panel's round, so a large window keeps it crisp.
constexpr int kPanelRadius = 26;

GameObject* Screen(const std::string& name, const std::string& title, float cameraSize = 3.2f) {
  LevelController::Ensure();
  return SelectionHubScene::TitledScreen(name, title, kBackdrop, cameraSize);
}

// A button placed from the bottom centre.
GameObject* AddButton(Transform* parent, const std::string& name, const std::string& label, Color color, Vector2 at,
                      Vector2 size, std::function<void()> onClick) {
  GameObject* go = GameObject::CreateUI(name, parent);
  auto* button = go->AddComponent<Button>();
  if (onClick) button->onClick.AddListener(std::move(onClick));
  DressButton(go, {label, color, std::nullopt, size, ButtonLook::Shape::Wide, 28});
  TextTranslatorUI::AddTo(go->GetComponentInChildren<Text>(true));
  PlaceRect(go, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, at, size);
  return go;
}

GameObject* Mark(Transform* parent, const std::string& name, const std::string& picture, Vector2 at, Vector2 size) {
  Image* m = AddPicture(parent, name, Picture(picture), Color::white());
  PlaceRect(m->gameObject(), {1, 1}, {1, 1}, {1, 1}, at, size);
  m->raycastTarget = false;
  return m->gameObject();
}

// The shared look of a cell: card, icon, name and the three marks.
void DressCell(CharacterSelectCell* cell, GameObject* row) {
  auto* face = row->AddComponent<Image>();
  face->sprite = Picture("row");
  // Persistent, so a copy of a row template calls its own cell.
  row->AddComponent<Button>()->onClick.AddPersistentListener(cell, &CharacterSelectCell::OnClick, "OnClick");
  cell->image = AddPicture(row->transform(), "Icon", nullptr, Color::white());
  cell->image->preserveAspect = true;
  cell->image->raycastTarget = false;
  PlaceRect(cell->image->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {12, 8}, {96, 96});
  cell->txtName = AddLabel(row->transform(), "Name", "", 26, TextAnchor::LowerCenter, Color::white(), true);
  PlaceRect(cell->txtName->gameObject(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 6}, {0, 34});
  cell->gLock = Mark(row->transform(), "Lock", "lock", {-10, -10}, {44, 44});
  cell->gInUse = Mark(row->transform(), "InUse", "in-use", {-58, -10}, {44, 44});
  Image* rim = AddPicture(row->transform(), "Selected", Picture("row-selected"), Color::white());
  StretchRect(rim->gameObject());
  rim->raycastTarget = false;
  cell->gSelect = rim->gameObject();
}

struct HeroEntry {
  const char* id;
  const char* name;
  const char* description;
  int coin;
  bool byAds;
  const char* eventId;
};

// The details card of a list: the selected entry's name, description and
// price, and its use, advertisement and coin buttons in one place.
Image* BuildDetailsCard(GameObject* panel, CharacterSelect* list, ShapeRects* wide) {
  Image* card = AddPicture(panel->transform(), "Details", Picture("panel"), Color::white());
  CardFollowsRect::AddTo(card->gameObject(), kPanelRadius);
  PlaceRect(card->gameObject(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 330}, {660, 300});
  wide->Add(card->gameObject(), {kWideRightX, kWideCardFromFoot}, {600, 300});
  list->tName = AddLabel(card->transform(), "Name", "", 40, TextAnchor::UpperLeft, PanelColors::gold, true);
  // Left of the coin and its price, a longer name set smaller there.
  PlaceRect(list->tName->gameObject(), {0, 1}, {1, 1}, {0, 1}, {28, -20}, {-204, 52});
  list->tName->gameObject()->AddComponent<LabelFitsScreen>()->smallest = 26;
  list->tDescription = AddLabel(card->transform(), "Description", "", 26, TextAnchor::UpperLeft, PanelColors::lavender);
  PlaceRect(list->tDescription->gameObject(), {0, 1}, {1, 1}, {0, 1}, {28, -80}, {-56, 90});
  // A served entry's longer words set smaller, whole over the buttons.
  ShrinkToFitBox(*list->tDescription, 16);
  // The coin and its number in one, so an owned character can hide both.
  GameObject* pill = GameObject::CreateUI("PricePill", card->transform());
  StretchRect(pill);
  // Until an entry for coins is shown: nothing priced, no lone coin.
  list->pricePill = pill;
  pill->SetActive(false);
  Image* coinIcon = AddPicture(pill->transform(), "CoinIcon", Picture("coin"), Color::white());
  PlaceRect(coinIcon->gameObject(), {1, 1}, {1, 1}, {1, 1}, {-120, -22}, {44, 44});
  list->tCoinNumber = AddLabel(pill->transform(), "Price", "", 34, TextAnchor::MiddleLeft, PanelColors::gold, true);
  PlaceRect(list->tCoinNumber->gameObject(), {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {96, 48});

  Ref<CharacterSelect> self(list);
  list->gButtonUse = AddButton(card->transform(), "Use", "USE", PanelColors::go, {0, 20}, {260, 80}, [self] {
    if (self) self->OnPreviewUse();
  });
  list->gButtonUnlockAds =
      AddButton(card->transform(), "UnlockAds", "FREE", PanelColors::advert, {0, 20}, {260, 80}, [self] {
        if (self) self->OnPreviewUnlockWithAds();
      });
  // The list writes "FREE" or "EVENT" here itself, translated.
  InScriptTextTranslatorUI::AddTo(list->gButtonUnlockAds->GetComponentInChildren<Text>(true));
  Image* adBadge = AddPicture(list->gButtonUnlockAds->transform(), "InUse", Picture("in-use"), Color::white());
  PlaceRect(adBadge->gameObject(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-8, -8}, {36, 36});
  list->gButtonUnlockCoin =
      AddButton(card->transform(), "UnlockCoin", "BUY", PanelColors::advert, {0, 20}, {260, 80}, [self] {
        if (self) self->OnUnlockWithCoin();
      });
  for (const Ref<GameObject>& button : {list->gButtonUse, list->gButtonUnlockAds, list->gButtonUnlockCoin})
    button->SetActive(false);  // until an entry is selected
  return card;
}

// The hero list: three cells in the scene, free, for coins and from an event.
CharacterSelect* BuildHeroList(Transform* container, Transform* stage, ShapeRects* wide) {
  GameObject* panel = GameObject::CreateUI("ListIconCharacter", container);
  panel->SetActive(false);
  StretchRect(panel);
  auto* list = panel->AddComponent<HeroCardSelect>();
  list->selectId = "";
  list->listSpriteDefault = {CharacterResourceCollection::DEFAULT_HERO};
  list->tCharacterShow = stage;
  list->isLoadAsync = true;
  Image* card = BuildDetailsCard(panel, list, wide);

  GameObject* voice = GameObject::CreateUI("Voice", card->transform());
  PlaceRect(voice, {1, 0}, {1, 0}, {1, 0}, {-20, 24}, {72, 72});
  auto* toggle = voice->AddComponent<CharacterVoiceButton>();
  voice->AddComponent<Image>()->color = Color(0, 0, 0, 0);
  voice->AddComponent<Button>()->onClick.AddListener([toggle] { toggle->OnTogged(); });
  toggle->gEnable = AddPicture(voice->transform(), "On", Picture("voice-on"), Color::white())->gameObject();
  toggle->gDisable = AddPicture(voice->transform(), "Off", Picture("voice-off"), Color::white())->gameObject();
  StretchRect(toggle->gEnable.get());
  StretchRect(toggle->gDisable.get());
  list->gButtonVoice = voice;
  voice->SetActive(false);

  GameObject* icons = GameObject::CreateUI("Icons", panel->transform());
  PlaceRect(icons, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 150}, {680, 130});
  wide->Add(icons, {kWideRightX, kWideCellsFromFoot}, {600, 130});
  list->tParentIcon = icons->transform();
  static const HeroEntry kEntries[] = {
      {"hero", "Hero", "The one with the microphone.", 0, true, ""},
      {"rival", "Rival", "Sings back every note, louder.", 120, false, ""},
      {"pal", "Pal", "Cheers from the side. Found in the character test.", 0, true,
       SelectionHubScene::kCharacterTestSceneName},
  };
  float x = -225;
  for (const HeroEntry& e : kEntries) {
    GameObject* row = GameObject::CreateUI(e.id, icons->transform());
    PlaceRect(row, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {215, 120});
    wide->Add(row, {x * 200 / 225, 0}, {194, 120});
    x += 225;
    auto* cell = row->AddComponent<CharacterSelectCell>();
    DressCell(cell, row);
    // A tile is short: the face lifted and the name set under its chin, never over it.
    PlaceRect(cell->image->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {12, 18}, {76, 76});
    cell->txtName->fontSize = 24;
    PlaceRect(cell->txtName->gameObject(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 6}, {0, 30});
    auto resource = std::make_shared<CharacterResource>();
    resource->id = e.id;
    resource->Name = e.name;
    resource->canUnlockByAds = e.byAds;
    cell->character = resource;
    cell->characterModel = e.id;
    cell->sprite = Resources::Load<Sprite>(std::string("characters/") + e.id + "/icon");
    cell->txtName->text = e.name;
    cell->coin = e.coin;
    cell->canUnlockByAds = e.byAds;
    cell->eventId = e.eventId;
    cell->characterDescription = SceneFlowServices::TranslateContent(e.description);
  }
  // Off the icons' row: the card alone shows a character from the content host.
  GameObject* spare = GameObject::CreateUI("InUseCell", panel->transform());
  spare->SetActive(false);
  auto* spareCell = spare->AddComponent<CharacterSelectCell>();
  DressCell(spareCell, spare);
  list->spareCell = spareCell;
  return list;
}

// A vertical scroller of song rows: its recycled list, rows spaced apart.
RecycledList* BuildSongScroller(Transform* panel, Vector2 anchor, Vector2 at, Vector2 size) {
  GameObject* view = GameObject::CreateUI("Scroll", panel);
  PlaceRect(view, anchor, anchor, anchor, at, size);
  return layout::VerticalList(view, 12);
}

CharacterSelect* BuildSongList(Transform* container, ShapeRects* wide) {
  GameObject* panel = GameObject::CreateUI("ListSong", container);
  panel->SetActive(false);
  StretchRect(panel);
  auto* list = panel->AddComponent<ListSongSelectController>();
  list->selectId = "SONG-";
  list->listSpriteDefault = {ListSongSelectController::kDefaultSongId};
  list->guideText = AddLabel(panel->transform(), "Guide", "", 24, TextAnchor::MiddleCenter, PanelColors::lavender);
  // One line: a longer language's guide (an event-only entry's) is set smaller, not cut.
  GameObject* guide = list->guideText->gameObject();
  guide->AddComponent<LabelFitsScreen>()->smallest = 16;
  // Below the screens' grid of list buttons, which reaches 390 down.
  PlaceRect(list->guideText->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -394}, {680, 36});
  list->tDescription = AddLabel(panel->transform(), "Description", "", 26, TextAnchor::MiddleCenter, Color::white());
  PlaceRect(list->tDescription->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -432}, {680, 44});
  ShrinkToFitBox(*list->tDescription, 16);
  Ref<CharacterSelect> self(list);
  list->gButtonUse = AddButton(panel->transform(), "Use", "USE", PanelColors::go, {0, 1280 - 556}, {300, 76}, [self] {
    if (self) self->OnPreviewUse();
  });
  list->gButtonUse->SetActive(false);

  // Rows run off the bottom of the screen, below everything else.
  list->scroller = BuildSongScroller(panel->transform(), {0.5f, 0}, {0, 0}, {640, 1280 - 570});
  // Wide: the guide, description and Use under the tabs, the rows down the right column.
  wide->Add(list->guideText->gameObject(), {kWideLeftX, -398}, {600, 64});
  wide->Add(list->tDescription->gameObject(), {kWideLeftX, -470}, {600, 44});
  wide->Add(list->gButtonUse.get(), {kWideLeftX, 150}, {300, 76});
  wide->Add(list->scroller->gameObject(), {kWideRightX, kWideListMargin},
            {600, kWideFrameHeight - 2 * kWideListMargin});

  GameObject* row = GameObject::CreateUI("SongRow", panel->transform());
  row->SetActive(false);
  PlaceRect(row, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, ListSongSelectController::kRowHeight});
  auto* cell = row->AddComponent<SongSelectCell>();
  DressCell(cell, row);
  row->GetComponent<Image>()->sprite = Picture("map-row");
  cell->gSelect->GetComponent<Image>()->sprite = Picture("map-row-selected");
  cell->txtName->gameObject()->SetActive(false);
  PlaceRect(cell->image->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {24, 0}, {200, 200});
  cell->text = AddLabel(row->transform(), "Label", "", 32, TextAnchor::MiddleLeft, Color::white(), true);
  PlaceRect(cell->text->gameObject(), {0, 0}, {1, 1}, {0, 0.5f}, {250, 0}, {-300, 0});
  list->cellView = cell;
  return list;
}

// A pick-one list of one cosmetic kind: its cells in a row that scrolls
// sideways, the details card, the guide to a locked entry, the avatar of a
// locked entry and the preview area (the stage, or a place on the canvas for
// a kind drawn on the canvas).
template <class Controller, class Cell = CharacterSelectCell>
Controller* BuildPickOneList(Transform* container, const std::string& objectName, const std::string& selectId,
                             const std::string& defaultId, Transform* stage, ShapeRects* wide) {
  GameObject* panel = GameObject::CreateUI(objectName, container);
  panel->SetActive(false);
  StretchRect(panel);
  auto* list = panel->AddComponent<Controller>();
  list->selectId = selectId;
  list->listSpriteDefault = {defaultId};
  BuildDetailsCard(panel, list, wide);
  list->guideText = AddLabel(panel->transform(), "Guide", "", 26, TextAnchor::MiddleCenter, PanelColors::lavender);
  // One line: a longer language's guide (an event-only entry's) is set smaller, not cut.
  GameObject* guide = list->guideText->gameObject();
  guide->AddComponent<LabelFitsScreen>()->smallest = 16;
  PlaceRect(list->guideText->gameObject(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 650}, {680, 44});
  wide->Add(list->guideText->gameObject(), {kWideLeftX, 10}, {600, 44});
  list->imgCharacterAvatar = AddPicture(panel->transform(), "Avatar", nullptr, Color::white());
  // Where the previews stand: between the tabs' lowest row (its foot 881 up)
  // and the guide line, as clear of the row as the rows are of each other.
  PlaceRect(list->imgCharacterAvatar->gameObject(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 781}, {170, 170});
  wide->Add(list->imgCharacterAvatar->gameObject(), {kWideLeftX, kWideFrameHeight / 2 + kWideStageAt.y}, {240, 240});
  list->imgCharacterAvatar->gameObject()->SetActive(false);
  if (stage) {
    list->tCharacterShow = stage;
  } else {
    GameObject* area = GameObject::CreateUI("PreviewArea", panel->transform());
    PlaceRect(area, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, kTallCanvasPreviewAt}, {640, 200});
    wide->Add(area, {kWideLeftX, kWideFrameHeight / 2 + kWideStageAt.y}, {600, 200});
    list->tCharacterShow = area->transform();
  }

  GameObject* view = GameObject::CreateUI("Scroll", panel->transform());
  PlaceRect(view, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 150}, {680, 130});
  wide->Add(view, {kWideRightX, kWideCellsFromFoot}, {600, 130});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->vertical = false;
  GameObject* content = GameObject::CreateUI("Content", view->transform());
  PlaceRect(content, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
  scroll->content = dynamic_cast<RectTransform*>(content->transform());
  scroll->viewport = dynamic_cast<RectTransform*>(view->transform());
  auto* recycled = view->AddComponent<RecycledList>();
  recycled->scrollRect = scroll;
  recycled->scrollDirection = RecycledList::ScrollDirection::Horizontal;
  recycled->spacing = 12;
  list->scroller = recycled;

  GameObject* row = GameObject::CreateUI("Cell", panel->transform());
  row->SetActive(false);
  PlaceRect(row, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {list->GetCellViewSize(recycled, 0), 0});
  auto* cell = row->AddComponent<Cell>();
  DressCell(cell, row);
  // The name along the foot of the card, the icon (when the entry has one)
  // above it; the name inside the chosen card's rim, which would cut its foot.
  PlaceRect(cell->image->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {12, 16}, {80, 80});
  cell->txtName->fontSize = 22;
  PlaceRect(cell->txtName->gameObject(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 12}, {-24, 28});
  // An entry from the content host: fetched by its arrow, beside the marks.
  PlaceRect(DownloadArrow::AddTo(*cell, row->transform(), 44), {1, 1}, {1, 1}, {1, 1}, {-106, -10}, {44, 44});
  list->cellView = cell;
  return list;
}

// The map list: the search field over the rows on the left, the chosen
// row's picture, title and preview button on the right over its use and
// unlock buttons; the previewed map stands in the right column.
MapSelect* BuildMapList(Transform* container, ShapeRects* wide, MapListTop top) {
  GameObject* panel = GameObject::CreateUI("ListMap", container);
  panel->SetActive(false);
  // A portrait-wide column: a landscape window keeps the rows and the chosen
  // row's panel side by side in its middle.
  PlaceRect(panel, {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {720, 0});
  auto* list = panel->AddComponent<MapSelect>();
  list->selectId = "MAP-";
  list->prefabFolder = "maps";
  list->listSpriteDefault = {MapSelect::kDefaultMapId};
  // The map stands where its picture was, in the right column (see MapArea).
  GameObject* mapStage = GameObject::Create("MapShow");
  list->tCharacterShow = mapStage->transform();
  list->isResetPosition = false;
  list->customScale = 0.6f;
  Transform* t = panel->transform();

  GameObject* search = GameObject::CreateUI("MapSearch", t);
  auto* face = search->AddComponent<Image>();
  face->sprite = PanelPictures::Button(300, 52, 12);
  face->color = Color(0.16f, 0.12f, 0.3f, 1);
  PlaceRect(search, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top.tall}, {660, 60});
  auto* field = search->AddComponent<InputField>();
  Text* typed = AddLabel(search->transform(), "Text", "", 28, TextAnchor::MiddleLeft, Color::white());
  StretchRect(typed->gameObject(), {-24, -8});
  field->textComponent = typed;
  Text* hint = AddLabel(search->transform(), "Placeholder", "Search", 28, TextAnchor::MiddleLeft, PanelColors::muted);
  TextTranslatorUI::AddTo(hint);
  StretchRect(hint->gameObject(), {-24, -8});
  field->placeholder = hint;
  field->onValueChanged.AddListener(list, [self = Ref<MapSelect>(list)](const std::string&) {
    if (self) self->OnSearchValueChanged();
  });
  list->searchInputField = field;
  list->guideText = AddLabel(t, "Guide", "", 24, TextAnchor::MiddleCenter, PanelColors::lavender);
  // One line: a longer language's guide (an event-only entry's) is set smaller, not cut.
  GameObject* guide = list->guideText->gameObject();
  guide->AddComponent<LabelFitsScreen>()->smallest = 16;
  PlaceRect(list->guideText->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top.tall - 65}, {680, 36});

  // The cards and the chosen one's place beside them, from under the guide line.
  const float cardsTop = top.tall + 110;
  list->scroller = BuildSongScroller(t, {0, 0}, {20, 20}, {400, 0});
  // Down to the foot of a window of any height: more cards scroll inside.
  PlaceRect(list->scroller->gameObject(), {0, 0}, {0, 1}, {0, 0}, {20, 20}, {400, -cardsTop - 20});
  // Wide: the search, the guide, the chosen row's text and its buttons one
  // under another in the left column, under its heading; the cards down the
  // right column, the chosen one's place beside them at their top. A frame
  // taller than 16:9 (a window near square) gives the cards its height.
  wide->Add(panel, {kWideRightX, 0}, {620, 0});
  const float toLeft = kWideLeftX - kWideRightX;
  // The search stands below what heads the left column, the guide line under it, over the description.
  wide->Add(search, {toLeft, -top.wide}, {600, 60});
  wide->Add(list->guideText->gameObject(), {toLeft, -top.wide - 60}, {600, 34});
  wide->Add(list->scroller->gameObject(), {10, kWideListMargin}, {330, -2 * kWideListMargin});
  GameObject* row = GameObject::CreateUI("MapRow", t);
  row->SetActive(false);
  PlaceRect(row, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, MapSelect::kRowHeight});
  auto* cell = row->AddComponent<MapSelectCell>();
  DressCell(cell, row);
  row->GetComponent<Image>()->sprite = Picture("map-row");
  cell->gSelect->GetComponent<Image>()->sprite = Picture("map-row-selected");
  cell->txtName->gameObject()->SetActive(false);
  // The face a little short of the title's three lines, never over their top.
  PlaceRect(cell->image->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -16}, {144, 144});
  cell->text = AddLabel(row->transform(), "Label", "", 26, TextAnchor::MiddleCenter, Color::white(), true);
  // Three lines with room to spare: small type takes taller lines than its size.
  PlaceRect(cell->text->gameObject(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {-24, 108});
  // The marks stand inside the chosen card's rim, in the top corners beside
  // the icon of a card as narrow as a wide window's.
  PlaceRect(cell->gLock.get(), {1, 1}, {1, 1}, {1, 1}, {-24, -30}, {44, 44});
  PlaceRect(cell->gInUse.get(), {0, 1}, {0, 1}, {0, 1}, {24, -30}, {44, 44});
  list->cellView = cell;

  // The right column.
  GameObject* preview = GameObject::CreateUI("PreviewContainer", t);
  PlaceRect(preview, {1, 1}, {1, 1}, {1, 1}, {-20, -cardsTop}, {270, 390});
  preview->AddComponent<Image>()->sprite = Picture("panel");
  CardFollowsRect::AddTo(preview, kPanelRadius);
  list->iconChar = AddPicture(preview->transform(), "Icon", nullptr, Color::white());
  PlaceRect(list->iconChar->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -14}, {150, 150});
  list->textInfo = AddLabel(preview->transform(), "Title", "", 24, TextAnchor::MiddleCenter, Color::white(), true);
  PlaceRect(list->textInfo->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -166}, {-20, 124});
  Ref<MapSelect> self(list);
  list->buttonPreview =
      AddButton(preview->transform(), "btnPreview", "PREVIEW", PanelColors::replay, {0, 14}, {220, 64}, [self] {
        if (self) self->PreviewMap(0);
      });
  preview->SetActive(false);
  list->previewContainer = preview;
  wide->Add(preview, {-10, -kWideListMargin}, {260, 390});
  // The previewed map stands where the panel was: it is hidden meanwhile.
  GameObject* area = GameObject::CreateUI("MapArea", t);
  // As tall as the room down to the description over the foot's buttons.
  PlaceRect(area, {1, 1}, {1, 1}, {1, 1}, {-20, -cardsTop}, {270, 1280 - cardsTop - kMapDescriptionTop - 10});
  wide->Add(area, {-10, -kWideListMargin}, {260, 390});
  list->previewArea = dynamic_cast<RectTransform*>(area->transform());

  list->tDescription = AddLabel(t, "Description", "", 24, TextAnchor::UpperCenter, PanelColors::lavender);
  PlaceRect(list->tDescription->gameObject(), {1, 0}, {1, 0}, {1, 0}, {-20, 190}, {270, kMapDescriptionTop - 190});
  ShrinkToFitBox(*list->tDescription, 16);
  // Under the guide line, its right edge at the left column's.
  const float wideTextTop = top.wide + 100;
  wide->Add(list->tDescription->gameObject(), ShapeRects::Place{{kWideLeftX + 300 - (kWideRightX + 310), -wideTextTop},
                                                                Vector2(600, 90),
                                                                Vector2(1, 1),
                                                                Vector2(1, 1),
                                                                Vector2(1, 1),
                                                                std::nullopt});
  list->gButtonUse = AddButton(t, "Use", "USE", PanelColors::go, {185, 120}, {250, 80}, [self] {
    if (self) self->OnPreviewUse();
  });
  list->gButtonUnlockAds = AddButton(t, "UnlockAds", "FREE", PanelColors::advert, {185, 120}, {250, 80}, [self] {
    if (self) self->OnPreviewUnlockWithAds();
  });
  InScriptTextTranslatorUI::AddTo(list->gButtonUnlockAds->GetComponentInChildren<Text>(true));
  list->gButtonUnlockCoin = AddButton(t, "UnlockCoin", "BUY", PanelColors::advert, {185, 120}, {250, 80}, [self] {
    if (self) self->OnUnlockWithCoin();
  });
  for (const Ref<GameObject>& button : {list->gButtonUse, list->gButtonUnlockAds, list->gButtonUnlockCoin}) {
    wide->Add(button.get(), ShapeRects::Place{{toLeft, -wideTextTop - 100},
                                              Vector2(250, 80),
                                              Vector2(0.5f, 1),
                                              Vector2(0.5f, 1),
                                              Vector2(0.5f, 1),
                                              std::nullopt});
    button->SetActive(false);
  }
  return list;
}

// The note colours of a theme: one icon per lane (a tap picks the lane),
// red, green and blue sliders, and a button that closes them.
ColorPicker* BuildNoteColors(Transform* parent, ListNoteSelect* list, ShapeRects* wide) {
  GameObject* holder = GameObject::CreateUI("ColorPicker", parent);
  StretchRect(holder);
  auto* picker = holder->AddComponent<ColorPicker>();
  Image* card = AddPicture(holder->transform(), "Panel", Picture("panel"), Color::white());
  CardFollowsRect::AddTo(card->gameObject(), kPanelRadius);
  // Between the details card (its top 630 up) and the tabs' lowest row (its
  // foot 881 up), as clear of each as the rows are of each other.
  PlaceRect(card->gameObject(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 756}, {600, 220});
  // Wide, between the details card's top and the frame's.
  wide->Add(card->gameObject(), {kWideRightX, 592}, {600, 220});
  picker->container = card->gameObject();
  for (int lane = 0; lane < 4; ++lane) {
    const float x = -195.0f + 90.0f * static_cast<float>(lane);
    GameObject* mark =
        AddPicture(card->transform(), "Selected" + std::to_string(lane), Picture("row-selected"), Color::white())
            ->gameObject();
    PlaceRect(mark, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {x, -54}, {80, 80});
    Image* icon = AddPicture(card->transform(), "Lane" + std::to_string(lane), nullptr, Color::white());
    PlaceRect(icon->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {x, -54}, {64, 64});
    icon->gameObject()->AddComponent<Button>()->onClick.AddListener([r = Ref<ColorPicker>(picker), lane] {
      if (ColorPicker* c = r.get()) c->OnSelectNote(lane);
    });
    picker->listNotesIcon.emplace_back(icon);
    picker->listNotesSelected.emplace_back(mark);
  }
  const char* names[3] = {"Red", "Green", "Blue"};
  const Color tints[3] = {Color(0.9f, 0.3f, 0.3f, 1), Color(0.3f, 0.85f, 0.4f, 1), Color(0.35f, 0.5f, 1, 1)};
  Ref<Slider>* slots[3] = {&picker->rSlider, &picker->gSlider, &picker->bSlider};
  for (int i = 0; i < 3; ++i) {
    Image* bar = AddPicture(card->transform(), names[i], nullptr, tints[i]);
    PlaceRect(bar->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {-60, -120.0f - 32.0f * static_cast<float>(i)},
              {360, 14});
    auto* slider = bar->gameObject()->AddComponent<Slider>();
    Image* handle = AddPicture(bar->transform(), "Handle", nullptr, Color::white());
    PlaceRect(handle->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {18, 30});
    slider->handleRect = dynamic_cast<RectTransform*>(handle->transform());
    slider->set_minValue(0);
    slider->set_maxValue(1);
    slider->SetValueWithoutNotify(1);
    slider->onValueChanged.AddListener([r = Ref<ColorPicker>(picker)](float) {
      if (ColorPicker* c = r.get()) c->OnColorChangedSlider();
    });
    *slots[i] = slider;
  }
  Ref<ListNoteSelect> self(list);
  AddButton(card->transform(), "btnCloseColors", "DONE", PanelColors::home, {205, 20}, {150, 60}, [self] {
    if (self) self->CloseColorPicker();
  });
  card->gameObject()->SetActive(false);
  holder->SetActive(false);
  return picker;
}

void BuildHub() {
  // The panel is the hub's: seen from as far as the hub's camera sees it, its
  // previews stand under the tabs as they do there, not behind them.
  GameObject* canvas = Screen("SelectionCanvas", "PICK YOUR LOOK", kHubCameraSize);
  // Its tabs stand from the 1280-unit frame's foot: a tablet's tall window keeps the frame's height.
  if (auto* squarer = canvas->GetComponent<NearSquareKeepsWidth>()) squarer->tallKeepsHeight = true;
  // Whole above the advertising banner, the title with the rest; the previews' pin follows its scale.
  Transform* area = BannerArea::ScreenAbove(canvas->transform());
  if (Transform* title = canvas->transform()->Find("Title")) title->SetParent(area, false);
  GameObject* screen = area->gameObject();
  GameObject* controller = GameObject::Create("SceneController");
  controller->AddComponent<SelectionHubController>();
  SelectCharacterViewUI* hub = SelectionHubScene::BuildPanel(screen->transform());
  Ref<SelectCharacterViewUI> self(hub);
  const float y = 1280 - 150;
  AddButton(screen->transform(), "TabHeroes", "HEROES", PanelColors::replay, {-230, y}, {210, 72}, [self] {
    if (self) self->OpenListHeroes();
  });
  AddButton(screen->transform(), "TabSongs", "SONGS", PanelColors::replay, {0, y}, {210, 72}, [self] {
    if (self) self->OpenListSongs();
  });
  Ref<SelectionHubController> scenes(controller->GetComponent<SelectionHubController>());
  AddButton(screen->transform(), "TabTest", "TEST", PanelColors::home, {230, y}, {210, 72}, [scenes] {
    if (scenes) scenes->LoadScene(SelectionHubScene::kCharacterTestSceneName);
  });
  const float below = y - 85;
  AddButton(screen->transform(), "TabTouchEffects", "EFFECTS", PanelColors::replay, {-230, below}, {210, 72}, [self] {
    if (self) self->OpenListTouchEffect();
  });
  AddButton(screen->transform(), "TabHealthBars", "BARS", PanelColors::replay, {0, below}, {210, 72}, [self] {
    if (self) self->OpenListHealthBars();
  });
  AddButton(screen->transform(), "TabCountIns", "COUNT-IN", PanelColors::replay, {230, below}, {210, 72}, [self] {
    if (self) self->OpenListCountDownStartGame();
  });
  const float third = below - 85;
  AddButton(screen->transform(), "TabNotes", "NOTES", PanelColors::replay, {-230, third}, {210, 72}, [self] {
    if (self) self->OpenListNotes();
  });
  AddButton(screen->transform(), "TabComboTexts", "COMBOS", PanelColors::replay, {0, third}, {210, 72}, [self] {
    if (self) self->OpenListComboText();
  });
  AddButton(screen->transform(), "TabMaps", "MAPS", PanelColors::replay, {230, third}, {210, 72}, [self] {
    if (self) self->OpenListMaps();
  });
  // Wide: the title and the tabs over the preview in the left column, as the hub's character screen has them.
  auto* wide = screen->AddComponent<ShapeRects>();
  for (int i = 0; i < screen->transform()->childCount(); ++i) {
    auto* r = dynamic_cast<RectTransform*>(screen->transform()->GetChild(i));
    if (!r) continue;
    if (r->gameObject()->name == "Title") {
      wide->Add(r->gameObject(), {kWideLeftX, r->anchoredPosition.y}, {600, r->sizeDelta.y});
    } else if (r->gameObject()->name.starts_with("Tab")) {
      const Vector2 at = r->anchoredPosition;
      wide->Add(r->gameObject(), {kWideLeftX + at.x * 205 / 230, at.y - (kTallFrameHeight - kWideFrameHeight) - 30},
                {190, r->sizeDelta.y});
    }
  }
  hub->Open();
}

void BuildCharacterTest() {
  GameObject* screen = Screen("CharacterTestCanvas", "CHARACTER TEST");
  GameObject* root = GameObject::Create("SceneController");
  auto* scene = root->AddComponent<SelectCharacterController>();
  auto* list = root->AddComponent<ListCharacterController>();
  scene->listCharacterController = list;
  list->characterConfig = std::make_shared<CharacterConfig>(CharacterConfig::LoadShipped());

  GameObject* grid = GameObject::CreateUI("Characters", screen->transform());
  PlaceRect(grid, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -110}, {669, 200});
  auto* placement = grid->AddComponent<GridPlacement>();
  list->container = grid->transform();
  // Wide: the characters in one row of five across the screen.
  constexpr int kWideColumns = 5;
  auto* wide = screen->AddComponent<ShapeRects>();
  wide->Add(grid, {0, -110}, {kWideColumns * placement->cell.x + (kWideColumns - 1) * placement->gap.x, 200});
  wide->onShape = [columns = Ref<GridPlacement>(placement)](bool isWide) {
    if (GridPlacement* g = columns.get()) g->columns = isWide ? kWideColumns : 3;
  };

  GameObject* item = GameObject::CreateUI("CharacterItem", screen->transform());
  item->SetActive(false);
  PlaceRect(item, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {215, 190});
  item->AddComponent<Image>()->sprite = Picture("test-tile");
  auto* ui = item->AddComponent<CharacterItemUI>();
  ui->icon = AddPicture(item->transform(), "Icon", nullptr, Color::white());
  PlaceRect(ui->icon->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -12}, {110, 110});
  ui->iconLock = AddButton(item->transform(), "Unlock", "FREE", PanelColors::advert, {0, 8}, {180, 56}, nullptr);
  ui->iconLock->GetComponent<Button>()->onClick.AddPersistentListener(ui, &CharacterItemUI::UnlockCharacter,
                                                                      "UnlockCharacter");
  ui->btnDetail = AddButton(item->transform(), "Detail", "SONGS", PanelColors::go, {0, 8}, {180, 56}, nullptr);
  ui->btnDetail->GetComponent<Button>()->onClick.AddPersistentListener(ui, &CharacterItemUI::ShowCharacterDetail,
                                                                       "ShowCharacterDetail");
  list->itemPrefab = ui;

  GameObject* detail = GameObject::CreateUI("Detail", screen->transform());
  StretchRect(detail);  // the box stands on the screen's foot, not on a default square's
  // Above the advertising banner, scaled down whole to the room a banner leaves a wide window.
  Transform* detailDock =
      BannerArea::StandAboveFitted(detail, "DetailDock", kWideFrameHeight, {0.5f, 0.5f})->transform()->parent();
  auto* panel = detail->AddComponent<CharacterDetailUI>();
  // The open box holds the screen: a dim over the list behind takes the taps beside it.
  GameObject* shade = GameObject::CreateUI("Shade", detail->transform());
  StretchRect(shade);
  AddDim(shade, Color(0, 0, 0, 0.6f));
  GameObject* box = GameObject::CreateUI("Box", shade->transform());
  // From above BACK to under the title, a wide window's short height too.
  PlaceRect(box, {0.5f, 0}, {0.5f, 1}, {0.5f, 0}, {0, 120}, {680, -230});
  box->AddComponent<Image>()->sprite = Picture("panel");
  CardFollowsRect::AddTo(box, kPanelRadius);
  shade->SetActive(false);
  panel->container = shade;
  panel->icon = AddPicture(box->transform(), "Icon", nullptr, Color::white());
  PlaceRect(panel->icon->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -20}, {140, 140});
  GameObject* songs = GameObject::CreateUI("Songs", box->transform());
  PlaceRect(songs, {0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {0, -180}, {640, -290});
  auto* stack = songs->AddComponent<GridPlacement>();
  stack->columns = 1;
  stack->cell = Vector2(640, 90);
  panel->listSongContainer = songs->transform();
  GameObject* rowTemplate = GameObject::CreateUI("SongRow", screen->transform());
  rowTemplate->SetActive(false);
  rowTemplate->AddComponent<Image>()->sprite = Picture("test-song-row");
  auto* songRow = rowTemplate->AddComponent<CharacterTestSongUI>();
  songRow->gameMode = GameMode::CharacterTest;
  songRow->indexTxt = AddLabel(rowTemplate->transform(), "Index", "", 30, TextAnchor::MiddleLeft, PanelColors::gold);
  PlaceRect(songRow->indexTxt->gameObject(), {0, 0}, {0, 1}, {0, 0.5f}, {24, 0}, {60, 0});
  songRow->songNameTxt = AddLabel(rowTemplate->transform(), "Name", "", 30, TextAnchor::MiddleLeft, Color::white());
  PlaceRect(songRow->songNameTxt->gameObject(), {0, 0}, {1, 1}, {0, 0.5f}, {90, 0}, {-260, 0});
  songRow->numAdsRemainText =
      AddLabel(rowTemplate->transform(), "Ads", "", 26, TextAnchor::MiddleRight, PanelColors::advert);
  PlaceRect(songRow->numAdsRemainText->gameObject(), {1, 0}, {1, 1}, {1, 0.5f}, {-130, 0}, {120, 0});
  songRow->iconLock = Mark(rowTemplate->transform(), "Lock", "lock", {-16, -22}, {44, 44});
  // PLAY while the song is open to the character, FREE (an advertisement) while it is not.
  GameObject* open = GameObject::CreateUI("UnlockGroup", rowTemplate->transform());
  StretchRect(open);
  songRow->unlockGroup = open;
  // Persistent listeners: each copied row calls its own copy.
  AddButton(open->transform(), "Play", "PLAY", PanelColors::go, {255, 12}, {110, 66}, nullptr)
      ->GetComponent<Button>()
      ->onClick.AddPersistentListener(static_cast<SongUI*>(songRow), &SongUI::Play, "Play");
  songRow->unlockButton =
      AddButton(rowTemplate->transform(), "Unlock", "FREE", PanelColors::advert, {255, 12}, {110, 66}, nullptr);
  songRow->unlockButton->GetComponent<Button>()->onClick.AddPersistentListener(
      static_cast<SongUI*>(songRow), &SongUI::viewAdsToUnlock, "viewAdsToUnlock");
  panel->songUIPrefab = songRow;
  Ref<CharacterDetailUI> shownPanel(panel);
  AddButton(box->transform(), "Close", "CLOSE", PanelColors::muted, {0, 24}, {240, 70}, [shownPanel] {
    if (shownPanel) shownPanel->Hide();
  });
  Ref<SelectCharacterController> back(scene);
  // BACK stands above the banner too.
  AddButton(BannerArea::DockAbove(screen->transform()), "Back", "BACK", PanelColors::home, {0, 20}, {260, 76}, [back] {
    if (back) back->OnBackButtonClick();
  });
  // The open box holds the screen, BACK too: its CLOSE goes first, for the back key as well.
  detailDock->SetAsLastSibling();
}

}  // namespace

GameObject* SelectionHubScene::TitledScreen(const std::string& name, const std::string& title, Color backdrop,
                                            float cameraSize) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  auto* cam = cameraObject->AddComponent<Camera>();
  cam->orthographicSize = cameraSize;
  cam->backgroundColor = backdrop;
  cameraObject->transform()->set_position(Vector3(0, 0, -10));
  GameObject* screen = GameObject::CreateUI(name);
  screen->AddComponent<Canvas>();
  auto* scaler = screen->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(720, 1280);
  scaler->matchWidthOrHeight = 0.5f;
  screen->AddComponent<NearSquareKeepsWidth>();
  Text* heading = AddLabel(screen->transform(), "Title", title, 44, TextAnchor::MiddleCenter, PanelColors::gold, true);
  TextTranslatorUI::AddTo(heading);
  // Near the top and only as tall as its line, so it stands clear above a
  // grid of tabs under it.
  PlaceRect(heading->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -10}, {660, 52});
  return screen;
}

SelectCharacterViewUI* SelectionHubScene::BuildPanel(Transform* parent, MapListTop mapsTop) {
  GameObject* root = GameObject::CreateUI("SelectCharacterViewUI", parent);
  StretchRect(root);
  auto* hub = root->AddComponent<SelectCharacterViewUI>();
  GameObject* shown = GameObject::CreateUI("Display", root->transform());
  StretchRect(shown);
  shown->SetActive(false);
  hub->objectDisplayController = shown->AddComponent<ObjectDisplayController>();
  GameObject* container = GameObject::CreateUI("Container", shown->transform());
  StretchRect(container);
  container->SetActive(false);
  hub->container = container;
  GameObject* stage = GameObject::Create("CharacterShow");
  const Vector3 tallStage(0, 0.9f, 0);
  stage->transform()->set_position(tallStage);
  auto* wide = root->AddComponent<ShapeRects>();
  CharacterSelect* heroes = BuildHeroList(container->transform(), stage->transform(), wide);
  heroes->customScale = kHeroPreviewScale;
  heroes->stageOffset = kTallHeroDrop;
  CharacterSelect* songs = BuildSongList(container->transform(), wide);
  CharacterSelect* effects =
      BuildPickOneList<TouchEffectListController>(container->transform(), "ListIconTouchEffect", "toucheffect-",
                                                  ProfileStorage::DefaultTouchEffect, stage->transform(), wide);
  // The bars are drawn on the canvas: their preview stands on it.
  CharacterSelect* bars = BuildPickOneList<HealthBarListController, HealthBarSelectCell>(
      container->transform(), "ListIconHealthBar", "healthbar-", ProfileStorage::DefaultHealthBar, nullptr, wide);
  CharacterSelect* countIns = BuildPickOneList<CountDownStartGameListController>(
      container->transform(), "ListIconCountDownStartGame", "countdown-", ProfileStorage::DefaultCountDown,
      stage->transform(), wide);
  auto* notes = BuildPickOneList<ListNoteSelect>(container->transform(), "ListNote", "NOTE-",
                                                 ListNoteSelect::kDefaultNoteId, stage->transform(), wide);
  notes->colorPicker = BuildNoteColors(notes->transform(), notes, wide);
  // The four lanes' notes stand within the portrait screen's width.
  notes->customScale = 0.75f;
  CharacterSelect* combos =
      BuildPickOneList<ComboTextListController>(container->transform(), "ListIconComboText", "combotext-",
                                                ProfileStorage::DefaultComboText, stage->transform(), wide);
  CharacterSelect* maps = BuildMapList(container->transform(), wide, mapsTop);
  hub->listHeroes = heroes;
  hub->listNotes = notes;
  hub->listComboText = combos;
  hub->listMaps = maps;
  hub->listSongs = songs;
  hub->listTouchEffect = effects;
  hub->listHealthBars = bars;
  hub->countDownStartGame = countIns;
  // The previews stand in the world: a wide frame puts them in its columns.
  Ref<Transform> looks(stage->transform());
  Ref<CharacterSelect> heroList(heroes), noteList(notes);
  wide->onShape = [looks, heroList, noteList, tallStage](bool isWide) {
    Transform* shown = looks.get();
    const float perUnit = shown ? WorldPerCanvasUnit(heroList ? heroList->gameObject() : nullptr) : 0;
    const auto world = [perUnit](Vector2 at) { return Vector3(at.x * perUnit, at.y * perUnit, 0); };
    if (Transform* t = looks.get()) t->set_position(isWide ? world(kWideStageAt) : tallStage);
    // A hero is drawn as large as a tall window draws it, the one shown too.
    if (CharacterSelect* list = heroList.get()) {
      const float k = (isWide ? kTallFrameHeight / kWideFrameHeight : 1) * kHeroPreviewScale;
      list->stageOffset = isWide ? world(kWideHeroDrop) : kTallHeroDrop;
      // Set from the figure's own size, as the list stages it: scaling what it
      // has now would keep a shrink the room fit gave it in the old shape.
      if (Transform* t = looks.get(); t && list->gameObject()->activeInHierarchy())
        for (int i = 0; i < t->childCount(); ++i) {
          Transform* figure = t->GetChild(i);
          if (auto* character = figure->gameObject()->GetComponent<Character>()) {
            const float own = character->characterSelectionScale * k;
            figure->localScale = Vector3(own, own, own);
          } else {
            figure->localScale = figure->localScale * (k / list->customScale);
          }
          figure->localPosition = list->stageOffset;
        }
      list->customScale = k;
    }
    if (CharacterSelect* list = noteList.get()) {
      list->stageOffset = isWide ? world(kWideNoteDrop) : Vector3(0, 0, 0);
      if (Transform* t = looks.get(); t && list->gameObject()->activeInHierarchy())
        for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->localPosition = list->stageOffset;
    }
  };
  // A wide frame scaled down over a banner takes the previews along.
  GameObject* mark = GameObject::CreateUI("StageMark", root->transform());
  PlaceRect(mark, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1});
  wide->Add(mark, kWideStageAt, {1, 1});
  auto* pin = root->AddComponent<PreviewStagePin>();
  pin->mark = static_cast<RectTransform*>(mark->transform());
  pin->stage = stage->transform();
  pin->tallPlace = tallStage;
  // One list on screen at a time: opening one closes the others.
  const std::vector<CharacterSelect*> lists{heroes, songs, effects, bars, countIns, notes, combos, maps};
  for (CharacterSelect* list : lists)
    for (CharacterSelect* other : lists)
      if (other != list) list->listDisable.emplace_back(other->gameObject());
  return hub;
}

void SelectionHubScene::Register() {
  SceneManager::Register(kSceneName, [] { BuildHub(); });
  SceneManager::Register(kCharacterTestSceneName, [] { BuildCharacterTest(); });
}

}  // namespace game
