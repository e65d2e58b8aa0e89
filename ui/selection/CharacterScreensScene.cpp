#include "ui/selection/CharacterScreensScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/localisation/TextTranslatorUI.h"
#include "content/characters/CharacterGif.h"
#include "content/resources/CharacterResourceCollection.h"
#include "content/resources/SelectedCharacterResource.h"
#include "core/play/scene/PanelLooks.h"
#include "core/play/scene/PanelPictures.h"
#include "core/stage/ViewFitsFrame.h"
#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/objects/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "misc/ads/BannerArea.h"
#include "progression/rewards/SkillBar.h"
#include "ui/selection/CharacterBuilderView.h"
#include "ui/selection/CustomCharacterListController.h"
#include "ui/selection/DownloadArrow.h"
#include "ui/selection/FormColumn.h"
#include "ui/selection/GifDataBoxNearSquare.h"
#include "ui/selection/GifPreviewNotice.h"
#include "ui/selection/PreviewFitsRoom.h"
#include "ui/selection/PreviewStagePin.h"
#include "ui/selection/RoleSignCaption.h"
#include "ui/selection/RowsUnderStage.h"
#include "ui/selection/SelectionHubScene.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/LabelFitsScreen.h"
#include "ui/toolkit/MotionEffects.h"
#include "ui/toolkit/ScreenLayout.h"
#include "ui/toolkit/ScreenTrip.h"

namespace game {

using namespace engine;

namespace {

const Color kCharacterBackdrop(0.09f, 0.05f, 0.18f, 1);

// A wide window's canvas is 720 units tall: the list's buttons and preview
// stand in the left column, its rows down the right one.
constexpr float kCollectionWideHeight = 720;
constexpr float kCollectionLeftX = -330;
constexpr float kCollectionRightX = 320;
// The preview's stage: its floor in each shape (wide, canvas units over the
// frame's foot) and its size.
const Vector3 kCollectionTallStage(0, -0.1f, 0);
constexpr float kCollectionWideFloor = 80;
constexpr float kCollectionTallStageScale = 2, kCollectionWideStageScale = 3;

GameObject* AddButton(Transform* parent, const std::string& name, const std::string& label, Color color, Vector2 at,
                      Vector2 size, std::function<void()> onClick) {
  GameObject* go = GameObject::CreateUI(name, parent);
  go->AddComponent<Button>()->onClick.AddListener(std::move(onClick));
  DressButton(go, {label, color, std::nullopt, size, ButtonLook::Shape::Wide, 28});
  TextTranslatorUI::AddTo(go->GetComponentInChildren<Text>(true));
  PlaceRect(go, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, at, size);
  return go;
}

GameObject* AddButton(Transform* parent, const std::string& label, Color color, Vector2 at, Vector2 size,
                      std::function<void()> onClick) {
  return AddButton(parent, label, label, color, at, size, std::move(onClick));
}

// Tall, a piece of the block under the title hangs from the canvas's top: a
// window narrower than 9:16 makes the canvas taller than its 1280-unit frame,
// and that room goes to the preview about the middle, not between the title
// and the buttons (which would come down over a locked row's face). Its wide
// place keeps the anchors it was built on.
ShapeRects::Place HangFromTop(GameObject* go, Vector2 wideAt, Vector2 wideSize) {
  auto* rect = static_cast<RectTransform*>(go->transform());
  ShapeRects::Place wide{wideAt, wideSize, rect->anchorMin, rect->anchorMax, rect->pivot};
  rect->anchoredPosition.y += (rect->anchorMin.y - 1) * 1280;
  rect->anchorMin.y = rect->anchorMax.y = 1;
  return wide;
}

// A locked row's FREE (an advert) and BUY (coins, its price beside it), on
// the guide's line: the guide speaks only of a row neither may unlock.
void AddUnlockButtons(CharacterSelect* list, ShapeRects* wide) {
  Ref<CharacterSelect> self(list);
  constexpr float kFromFoot = 606;
  const Vector2 size(260, 70);
  list->gButtonUnlockAds =
      AddButton(list->transform(), "UnlockAds", "FREE", PanelColors::advert, {0, kFromFoot}, size, [self] {
        if (self) self->OnPreviewUnlockWithAds();
      });
  // The list writes "FREE" or "EVENT" here itself, translated.
  InScriptTextTranslatorUI::AddTo(list->gButtonUnlockAds->GetComponentInChildren<Text>(true));
  list->gButtonUnlockCoin =
      AddButton(list->transform(), "UnlockCoin", "BUY", PanelColors::advert, {-80, kFromFoot}, size, [self] {
        if (self) self->OnUnlockWithCoin();
      });
  // The price goes with BUY: a free or owned row shows none.
  GameObject* pill = GameObject::CreateUI("PricePill", list->gButtonUnlockCoin->transform());
  PlaceRect(pill, {1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {16, 0}, {160, 56});
  Image* coin = AddPicture(pill->transform(), "CoinIcon", Resources::Load<Sprite>("ui/selection/coin"), Color::white());
  PlaceRect(coin->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {44, 44});
  list->tCoinNumber = AddLabel(pill->transform(), "Price", "", 34, TextAnchor::MiddleLeft, PanelColors::gold, true);
  PlaceRect(list->tCoinNumber->gameObject(), {0, 0}, {1, 1}, {0, 0.5f}, {52, 0}, {-52, 0});
  wide->Add(list->gButtonUnlockAds.get(), {kCollectionLeftX, 150}, size);
  wide->Add(list->gButtonUnlockCoin.get(), {kCollectionLeftX - 80, 150}, size);
  for (const Ref<GameObject>& button : {list->gButtonUnlockAds, list->gButtonUnlockCoin})
    button->SetActive(false);  // until a locked row is tapped
}

// The role signs, player, partner and opponent: a w x h badge of the role's
// colour each, the role's word set over it in the player's language.
std::vector<RoleSignCaption::Badge> RoleBadges(int w, int h) {
  struct Role {
    const char* word;
    Color fill, rim;
  };
  // Green and red a shade darker inside their rim, for white type to read on them.
  auto dark = [](Color c) { return Color(c.r * 0.62f, c.g * 0.62f, c.b * 0.62f, 1); };
  const Role roles[] = {{"PLAYER", dark(PanelColors::go), PanelColors::go},
                        {"PARTNER", PanelColors::gold, dark(PanelColors::gold)},
                        {"OPPONENT", dark(PanelColors::danger), PanelColors::danger}};
  std::vector<RoleSignCaption::Badge> badges;
  for (const Role& r : roles)
    badges.push_back({PanelPictures::Card(w, h, h / 2, r.fill, r.rim), r.word, CaptionColor(r.fill)});
  return badges;
}

std::vector<std::shared_ptr<Sprite>> Sprites(const std::vector<RoleSignCaption::Badge>& badges) {
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (const RoleSignCaption::Badge& b : badges) sprites.push_back(b.sprite);
  return sprites;
}

// A role sign under `parent` showing `first` (none: hidden until a role is set).
Image* AddRoleSign(Transform* parent, const std::string& name, const std::vector<RoleSignCaption::Badge>& badges,
                   std::shared_ptr<Sprite> first, int fontSize) {
  Image* sign = AddPicture(parent, name, std::move(first), Color::white());
  Text* word = AddLabel(sign->transform(), "Word", "", fontSize, TextAnchor::MiddleCenter, Color::white(), true);
  // Clear of the badge's rounded ends.
  StretchRect(word->gameObject(), {-20, 0});
  // Flat type on the flat badge: a shadow only blurs the dark word on gold.
  if (auto* shadow = word->gameObject()->GetComponent<Shadow>()) shadow->effectColor = Color(0, 0, 0, 0);
  InScriptTextTranslatorUI::AddTo(word);
  auto* caption = sign->gameObject()->AddComponent<RoleSignCaption>();
  caption->sign = sign;
  caption->caption = word;
  caption->badges = badges;
  caption->largest = fontSize;
  caption->smallest = fontSize * 2 / 3;
  return sign;
}

// The sign over the lists and the builder, and the mark of a row's role.
constexpr int kSignW = 190, kSignH = 64, kMarkW = 150, kMarkH = 44;

// A row: card, icon, name, and the lock, selected, in-use and role marks.
CharacterSelectCell* RowTemplate(Transform* parent, bool custom) {
  GameObject* row = GameObject::CreateUI("CharacterRow", parent);
  row->SetActive(false);
  auto* face = row->AddComponent<Image>();
  face->sprite = PanelPictures::Button(660, 250, 28);
  face->color = PanelColors::rowFill;
  PlaceRect(row, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 250});
  CharacterSelectCell* cell =
      custom ? row->AddComponent<CustomCharacterSelectCell>() : row->AddComponent<CharacterSelectCell>();
  // Bound to the cell, so each row the list copies calls its own.
  row->AddComponent<Button>()->onClick.AddPersistentListener(cell, &CharacterSelectCell::OnClick, "OnClick");
  cell->image = AddPicture(row->transform(), "Icon", nullptr, Color::white());
  PlaceRect(cell->image->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {24, 0}, {200, 200});
  cell->txtName = AddLabel(row->transform(), "Name", "", 34, TextAnchor::MiddleLeft, Color::white(), true);
  // Its right end short of the in-use star, which stands 90 to 146 in from the row's side.
  PlaceRect(cell->txtName->gameObject(), {0, 0}, {1, 1}, {0, 0.5f}, {250, 0}, {-410, 0});
  // A made character's name of a dozen wide letters set smaller, clear of the marks.
  ShrinkToFitBox(*cell->txtName, 13);
  auto mark = [&](const std::string& name, std::shared_ptr<Sprite> sprite, Color color, float x) {
    Image* m = AddPicture(row->transform(), name, std::move(sprite), color);
    PlaceRect(m->gameObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {x, 0}, {56, 56});
    return m->gameObject();
  };
  cell->gLock = mark("Lock", PanelPictures::IconSprite(PanelPictures::Icon::Lock), PanelColors::lavender, -24);
  cell->gInUse = mark("InUse", PanelPictures::IconSprite(PanelPictures::Icon::Star), PanelColors::gold, -90);
  Image* rim = AddPicture(row->transform(), "Selected",
                          PanelPictures::Card(660, 250, 28, Color(0, 0, 0, 0), PanelColors::gold), Color::white());
  StretchRect(rim->gameObject());
  rim->raycastTarget = false;
  cell->gSelect = rim->gameObject();
  GameObject* download = DownloadArrow::AddTo(*cell, row->transform(), 56);
  PlaceRect(download, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-156, 0}, {56, 56});
  if (auto* customCell = dynamic_cast<CustomCharacterSelectCell*>(cell)) {
    const auto marks = RoleBadges(kMarkW, kMarkH);
    customCell->imageType = AddRoleSign(row->transform(), "Role", marks, nullptr, 22);
    PlaceRect(customCell->imageType->gameObject(), {1, 1}, {1, 1}, {1, 1}, {-16, -12}, {kMarkW, kMarkH});
    customCell->typeSprites = Sprites(marks);
  }
  return cell;
}

// One list panel: the preview above, the rows below, the Use button.
template <class List>
List* BuildListPanel(GameObject* screen, Transform* preview, const std::string& name, bool custom, ShapeRects* wide) {
  GameObject* panel = GameObject::CreateUI(name, screen->transform());
  panel->SetActive(false);
  StretchRect(panel);
  auto* list = panel->AddComponent<List>();
  list->tCharacterShow = preview;
  list->isResetPosition = true;
  list->imgCharacterAvatar = AddPicture(panel->transform(), "Avatar", nullptr, Color::white());
  PlaceRect(list->imgCharacterAvatar->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -270}, {300, 300});
  wide->Add(list->imgCharacterAvatar->gameObject(), {kCollectionLeftX, -260}, {200, 200});
  list->imgCharacterAvatar->gameObject()->SetActive(false);
  list->guideText = AddLabel(panel->transform(), "Guide", "", 30, TextAnchor::MiddleCenter, PanelColors::lavender);
  PlaceRect(list->guideText->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -600}, {660, 60});
  wide->Add(list->guideText->gameObject(), {kCollectionLeftX, -650}, {600, 60});
  // One line under the figure: a longer language's guide is set smaller, not cut.
  GameObject* guide = list->guideText->gameObject();
  guide->AddComponent<LabelFitsScreen>()->smallest = 18;
  // The tapped character's name and what its row says of it: left of the
  // figure and of a locked one's face, under the buttons and the hero's
  // skills when they show; wide, above FREE and BUY. The face's rect starts
  // 210 in, in both shapes.
  constexpr float kTextColumn = 180;
  Text* title = AddLabel(panel->transform(), "Name", "", 34, TextAnchor::UpperLeft, PanelColors::gold, true);
  PlaceRect(title->gameObject(), {0, 1}, {0, 1}, {0, 1}, {24, -340}, {kTextColumn, 48});
  wide->Add(title->gameObject(), {24, -318}, {kTextColumn, 44});
  // Smaller still for a made character's name of a dozen wide letters.
  title->gameObject()->AddComponent<LabelFitsScreen>()->smallest = 13;
  list->tName = title;
  list->tDescription =
      AddLabel(panel->transform(), "Description", "", 22, TextAnchor::UpperLeft, PanelColors::lavender);
  PlaceRect(list->tDescription->gameObject(), {0, 1}, {0, 1}, {0, 1}, {24, -392}, {kTextColumn, 170});
  wide->Add(list->tDescription->gameObject(), {24, -366}, {kTextColumn, 124});
  // A served character's longer line set smaller, whole in its column.
  ShrinkToFitBox(*list->tDescription, 16);

  GameObject* view = GameObject::CreateUI("Scroll", panel->transform());
  constexpr float kTallListHeight = 560;
  PlaceRect(view, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {660, kTallListHeight});
  // Tall, a banner raising the rows' foot shortens them instead, their top
  // kept where a 720 x 1280 frame has it (70 units under the middle): the
  // preview's stage stands about the middle, and no row covers its figure.
  auto* under = panel->AddComponent<RowsUnderStage>();
  under->rows = static_cast<RectTransform*>(view->transform());
  under->height = kTallListHeight;
  under->clearance = 1280.0f / 2 - kTallListHeight - BannerArea::kBareStrip;
  under->floor = BannerArea::kBareStrip;
  // The rows stand above the advertising banner, a wide window's column scaled down whole to the room it leaves.
  BannerFitFrame* fit = BannerArea::StandAboveFitted(view, "ScrollDock", kCollectionWideHeight, {0.5f, 0.5f});
  // Wide, the preview's floor is a mark of that frame in the left column, so
  // the figure shrinks and rises with the rows and keeps its feet clear of the banner.
  GameObject* mark = GameObject::CreateUI("StageMark", fit->transform());
  PlaceRect(mark, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0}, {1, 1});
  wide->Add(mark, {kCollectionLeftX, kCollectionWideFloor}, {1, 1});
  auto* pin = panel->AddComponent<PreviewStagePin>();
  pin->mark = static_cast<RectTransform*>(mark->transform());
  pin->stage = preview;
  pin->tallPlace = kCollectionTallStage;
  pin->tallScale = kCollectionTallStageScale;
  pin->wideScale = kCollectionWideStageScale;
  // Room over and under the rows: the chosen one's rim stands past its row.
  constexpr float kListMargin = 16;
  // Wide, the rows hang from the middle of their frame: a window nearer square
  // centres the 16:9 places in the canvas's whole height, which a banner's
  // dock does not have, and rows standing on their foot would rise off its top.
  const engine::Vector2 middle(0.5f, 0.5f);
  wide->Add(view, ShapeRects::Place{{kCollectionRightX, 0},
                                    engine::Vector2(600, kCollectionWideHeight - 2 * kListMargin),
                                    middle,
                                    middle,
                                    middle,
                                    std::nullopt});
  auto* recycled = layout::VerticalList(view, 12);
  list->scroller = recycled;
  list->cellView = RowTemplate(panel->transform(), custom);
  AddUnlockButtons(list, wide);
  return list;
}

// The hero collection's list, and the custom characters' list behind the "Custom" button.
void BuildList() {
  GameObject* screen = SelectionHubScene::TitledScreen("CharacterListCanvas", "CHARACTERS", kCharacterBackdrop);
  // Its tall layout fills the 1280-unit frame (Use and Custom under the title,
  // the rows on the foot): a tablet's tall window keeps the frame's height.
  if (auto* squarer = screen->GetComponent<NearSquareKeepsWidth>()) squarer->tallKeepsHeight = true;
  GameObject* preview = GameObject::Create("CharacterShow");
  preview->transform()->set_position(kCollectionTallStage);
  preview->transform()->localScale = Vector3(kCollectionTallStageScale, kCollectionTallStageScale, 1);
  auto* wide = screen->AddComponent<ShapeRects>();
  if (Transform* title = screen->transform()->Find("Title")) {
    // Tall, the title keeps between BACK and its mirror at the right; a longer
    // word of another language is set smaller there.
    PlaceRect(title->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -24}, {360, 64});
    title->gameObject()->AddComponent<LabelFitsScreen>()->smallest = 30;
    wide->Add(title->gameObject(), {-250, -24}, {440, 64});
  }

  auto* heroes =
      BuildListPanel<CharacterResourceCollectionController>(screen, preview->transform(), "HeroList", false, wide);
  heroes->collectionResourcePath = SelectedCharacterResource::kCollectionFolder + "heroes";
  heroes->listSpriteDefault = {CharacterResourceCollection::DEFAULT_HERO};
  // Small, between the buttons and the preview's head.
  heroes->skillContainer = BuildSkillBar(screen->transform(), {0, 338});
  heroes->skillContainer->transform()->localScale = Vector3(0.6f, 0.6f, 1);
  if (auto* bar = dynamic_cast<RectTransform*>(heroes->skillContainer->transform()))
    wide->Add(bar->gameObject(), HangFromTop(bar->gameObject(), {kCollectionLeftX, 68},
                                             bar->sizeDelta));  // just under the builder
  auto* custom = BuildListPanel<CustomCharacterListController>(screen, preview->transform(), "CustomList", true, wide);
  const auto signs = RoleBadges(kSignW, kSignH);
  custom->spritesIcon = Sprites(signs);
  custom->imgIconType = AddRoleSign(custom->transform(), "RoleSign", signs, custom->spritesIcon[0], 28);
  PlaceRect(custom->imgIconType->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {-90, -100}, {kSignW, kSignH});
  // Wide: the second row of the left column, the role sign, its switch and the builder.
  constexpr float kCollectionWideRow = 470;
  wide->Add(custom->imgIconType->gameObject(), {-530, -(kCollectionWideHeight - kCollectionWideRow - 64)}, {190, 64});
  GameObject* role = AddButton(custom->transform(), "Role", PanelColors::go, {95, 1280 - 164}, {150, 64},
                               [custom] { custom->OnSwitchCharacterType(); });
  wide->Add(role, HangFromTop(role, {-340, kCollectionWideRow}, {150, 64}));

  // The list on screen, shared by the two buttons.
  auto shown = std::make_shared<Ref<CharacterResourceCollectionController>>(heroes);
  GameObject* use = AddButton(screen->transform(), "Use", PanelColors::go, {-170, 1020}, {300, 76}, [shown] {
    if (CharacterResourceCollectionController* list = shown->get()) list->UseCell(list->selectedCell.get());
  });
  // Each list shows Use only for a tapped row that is neither locked nor in use.
  heroes->gButtonUse = use;
  custom->gButtonUse = use;
  Ref<CharacterResourceCollectionController> heroList(heroes), customList(custom);
  Ref<GameObject> useButton(use);
  AddButton(screen->transform(), "Custom", PanelColors::gold, {170, 1020}, {300, 76},
            [shown, heroList, customList, useButton] {
              if (!heroList || !customList) return;
              const bool toCustom = heroList->gameObject()->activeSelf();
              heroList->gameObject()->SetActive(!toCustom);
              customList->gameObject()->SetActive(toCustom);
              *shown = toCustom ? customList : heroList;
              // Use follows the list now shown, not the row tapped in the other one.
              if (GameObject* b = useButton.get()) {
                const CharacterSelectCell* row = (*shown)->selectedCell.get();
                b->SetActive(!row || (!row->isLock && !row->isInUse));
              }
              // The other list's previews are gone; their assets may go too.
              CharacterResourceCollectionController::ClearCollection();
            });
  // The builder makes the GIF characters the custom list shows; right of the
  // custom list's Role, in its row and at its size, clear of it and of the edge.
  AddButton(screen->transform(), "Builder", PanelColors::advert, {265, 1116}, {150, 64},
            [] { ScreenTrip::Go(CharacterScreensScene::kBuilderSceneName); });
  // Wide: Use and Custom under the title, the builder in the row below.
  struct WideButton {
    const char* name;
    Vector2 at, size;
  };
  for (const WideButton& b : {WideButton{"Use", {-480, 550}, {280, 76}}, WideButton{"Custom", {-180, 550}, {280, 76}},
                              WideButton{"Builder", {-150, kCollectionWideRow + 2}, {170, 60}}})
    if (Transform* button = screen->transform()->Find(b.name))
      wide->Add(button->gameObject(), HangFromTop(button->gameObject(), b.at, b.size));
  // The preview stands in the world: wide, in the left column under the
  // buttons, grown to the column (each list's pin keeps it on its mark there).
  Ref<Transform> stage(preview->transform());
  wide->onShape = [stage](bool isWide) {
    if (Transform* t = stage.get(); t && !isWide) t->set_position(kCollectionTallStage);
  };
  // A figure taller than the hero is shrunk to stand clear under the buttons.
  auto* room = screen->AddComponent<PreviewFitsRoom>();
  room->stage = preview->transform();
  for (const char* name : {"Use", "Custom", "Builder"})
    if (Transform* button = screen->transform()->Find(name))
      room->ceilings.emplace_back(static_cast<RectTransform*>(button));
  // And under the hero's skills while they show: over a banner the figure
  // rises with the rows into their row.
  if (auto* row = dynamic_cast<RectTransform*>(heroes->skillContainer->container.get()))
    room->ceilings.emplace_back(row);
  ScreenTrip::AddBackButton(screen->transform());
  heroes->gameObject()->SetActive(true);
}

// The form's element templates, kept inactive under `parent`, and the
// scrolled column the form is built into, hidden until the Form button.
GameObject* BuildForm(CharacterBuilderView* view, Transform* parent) {
  GameObject* templates = GameObject::CreateUI("FormTemplates", parent);
  templates->SetActive(false);
  const Color fieldFill(0.16f, 0.12f, 0.3f, 1);
  auto input = [&](Transform* under, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                   Vector2 at, Vector2 size) {
    GameObject* go = GameObject::CreateUI(name, under);
    auto* face = go->AddComponent<Image>();
    face->sprite = PanelPictures::Button(300, 52, 12);
    face->color = fieldFill;
    PlaceRect(go, anchorMin, anchorMax, pivot, at, size);
    auto* field = go->AddComponent<InputField>();
    Text* typed = AddLabel(go->transform(), "Text", "", 24, TextAnchor::MiddleLeft, Color::white());
    StretchRect(typed->gameObject(), {-24, -8});
    field->textComponent = typed;
    return field;
  };
  Text* label = AddLabel(templates->transform(), "Label", "", 28, TextAnchor::MiddleLeft, PanelColors::gold, true);
  PlaceRect(label->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 44});
  view->labelTemplate = label;
  view->inputFieldTemplate = input(templates->transform(), "Input", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 52});
  Text* inlineLabel = AddLabel(templates->transform(), "Inline", "", 24, TextAnchor::MiddleLeft, PanelColors::lavender);
  PlaceRect(inlineLabel->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 52});
  input(inlineLabel->transform(), "Field", {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {280, 0});
  view->inlineInputTemplate = inlineLabel;

  GameObject* toggleRow = GameObject::CreateUI("Toggle", templates->transform());
  PlaceRect(toggleRow, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 52});
  auto* toggle = toggleRow->AddComponent<Toggle>();
  Image* box = AddPicture(toggleRow->transform(), "Box", PanelPictures::Button(44, 44, 10), fieldFill);
  PlaceRect(box->gameObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-118, 0}, {44, 44});
  Image* check =
      AddPicture(box->transform(), "Check", PanelPictures::IconSprite(PanelPictures::Icon::Star), PanelColors::gold);
  StretchRect(check->gameObject(), {-8, -8});
  toggle->graphic = check;
  toggle->targetGraphic = box;
  Text* toggleText = AddLabel(toggleRow->transform(), "Label", "", 24, TextAnchor::MiddleLeft, PanelColors::lavender);
  StretchRect(toggleText->gameObject());
  view->toggleTemplate = toggle;

  GameObject* panel = GameObject::CreateUI("FormPanel", parent);
  auto* card = panel->AddComponent<Image>();
  card->sprite = PanelPictures::Card(660, 800, 24, PanelColors::cardFill, PanelColors::cardRim);
  PlaceRect(panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 150}, {660, 800});
  auto* scroll = panel->AddComponent<ScrollRect>();
  scroll->viewport = dynamic_cast<RectTransform*>(panel->transform());
  GameObject* column = GameObject::CreateUI("FormFields", panel->transform());
  PlaceRect(column, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  column->AddComponent<FormColumn>();
  scroll->content = dynamic_cast<RectTransform*>(column->transform());
  view->transformInputFieldHolder = column->transform();
  panel->SetActive(false);
  return panel;
}

// A record's JSON runs to a hundred lines: the text grows to all of them
// (wrapped ones too) and the data box scrolls it.
class GifDataBoxLines : public CopyableComponent<GifDataBoxLines, Behaviour> {
 public:
  std::string TypeName() const override { return "GifDataBoxLines"; }
  Ref<Text> text;
  Ref<RectTransform> view;
  void LateUpdate() override { Fit(); }
  void Fit() {
    Text* t = text.get();
    RectTransform* v = view.get();
    auto* r = t ? dynamic_cast<RectTransform*>(t->transform()) : nullptr;
    if (!r || !v) return;
    const auto size = static_cast<float>(t->fontSize);
    // Wide enough for the window's fonts at any size: a line a little
    // taller and letters a little wider than they are drawn.
    const float perLine = std::max(1.0f, std::floor(v->rect().width / (size * kLetterWidth)));
    float lines = 0;
    const std::string& all = t->text;
    for (size_t start = 0; start <= all.size();) {
      size_t end = all.find('\n', start);
      if (end == std::string::npos) end = all.size();
      lines += std::max(1.0f, std::ceil(static_cast<float>(Utf16Length(all.substr(start, end - start))) / perLine));
      start = end + 1;
    }
    const float height = std::max(v->rect().height, lines * size * kLinePitch + size);
    if (r->sizeDelta.y != height) r->sizeDelta = Vector2(0, height);
  }

 private:
  static constexpr float kLetterWidth = 0.66f;
  static constexpr float kLinePitch = 1.3f;
};

void ScrollDataBox(InputField* box) {
  Text* typed = box ? box->textComponent.get() : nullptr;
  if (!typed) return;
  GameObject* viewport = GameObject::CreateUI("Lines", box->transform());
  StretchRect(viewport, {-24, -16});
  typed->transform()->SetParent(viewport->transform(), false);
  PlaceRect(typed->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  auto* scroll = box->gameObject()->AddComponent<ScrollRect>();
  scroll->viewport = dynamic_cast<RectTransform*>(viewport->transform());
  scroll->content = dynamic_cast<RectTransform*>(typed->transform());
  scroll->horizontal = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  auto* lines = box->gameObject()->AddComponent<GifDataBoxLines>();
  lines->text = typed;
  lines->view = scroll->viewport;
  lines->Fit();
}

// Where the builder's parts stand in a wide window, on a 1280 x 720 canvas:
// the id and data boxes on the left, the preview between its arrows in the
// middle, the role, icons, health colour and the short-worded buttons on the
// right. The title is not among them: it keeps to the window's top, level
// with BACK, however tall the canvas grows (see BuildBuilder). Update, Save, Load and Remove stand in two rows under
// the preview and the right column together, wide enough for a translation's long word to keep the type of its
// neighbours. The parts keep their tall anchors: the boxes and buttons the bottom's middle, the role sign, icons and
// health colour the top's.
std::vector<WideSpot> GifBuilderWidePlaces() {
  return {
      {"Builder/IdBox", {-395, 565}, {450, 60}},
      {"Builder/DataBox", {-395, 25}, {450, 530}},
      {"Builder/FormPanel", {-230, 195}, {780, 430}},  // over the boxes and the preview, above the rows
      {"Builder/Status", {0, 205}, {320, 50}},
      {"Builder/NoPreview", {0, 270}, {310, 330}},
      {"Builder/<", {-115, 330}, {76, 80}},  // slimmer, leaving the grown character room between them
      {"Builder/>", {115, 330}, {76, 80}},
      {"Builder/RoleSign", {285, -118}},
      {"Builder/Role", {510, 538}},
      {"Builder/Icon", {275, -197}},
      {"Builder/IconDie", {395, -197}},
      {"Builder/IconFull", {515, -197}},
      {"Builder/HealthBarRim", {395, -307}},
      {"Builder/HealthBarColor", {395, -313}},
      {"Builder/Reset", {280, 283}, {210, 64}},
      {"Builder/Use", {510, 283}, {210, 64}},
      {"Builder/Form", {280, 203}, {210, 64}},
      {"Builder/JSON", {510, 203}, {210, 64}},
      {"Builder/Update", {37, 105}, {374, 70}},
      {"Builder/Save", {429, 105}, {374, 70}},
      {"Builder/Load", {37, 25}, {374, 70}},
      {"Builder/Remove", {429, 25}, {374, 70}},
  };
}

// The record's lines in the type of the screen's small texts (the notice
// card's and BACK's), and a little larger across the room near square,
// where the canvas is drawn smaller.
constexpr int kDataFontSize = 22;
constexpr int kRoomyDataFontSize = 26;
// Spread near square, the layout keeps this far over the window's foot and
// under its top, where the title's two lines stand.
constexpr float kGifBuilderFoot = GifDataBoxNearSquare::kMargin;
constexpr float kGifBuilderHead = 12 + 84 + 12;
// The character's size between the wide preview's arrows against its size on stage.
constexpr float kGifBuilderWidePreviewScale = 1.5f;

void BuildBuilder() {
  GameObject* canvas = SelectionHubScene::TitledScreen("GifBuilderCanvas", "GIF CHARACTER BUILDER", kCharacterBackdrop);
  // Its tall layout fills the 1280-unit frame: a tall window wider than 9:16 keeps the frame's height.
  if (auto* squarer = canvas->GetComponent<NearSquareKeepsWidth>()) squarer->tallKeepsHeight = true;
  // A wide window turns the canvas, so the boxes keep readable type beside the preview.
  canvas->AddComponent<ReferenceFollowsAspect>();
  // Whole above the advertising banner, the title with the rest.
  Transform* area = BannerArea::ScreenAbove(canvas->transform());
  if (Transform* t = canvas->transform()->Find("Title")) t->SetParent(area, false);
  GameObject* screen = area->gameObject();
  // The preview's stage stands in the same frame: a banner shrinks it with the rows.
  if (Camera* cam = Camera::main()) {
    auto* fit = cam->gameObject()->AddComponent<ViewFitsFrame>();
    fit->frame = dynamic_cast<RectTransform*>(area);
    fit->size = cam->orthographicSize;
  }
  // The long title on two lines between BACK and the corner across from it.
  if (Transform* t = screen->transform()->Find("Title"); Text* title = t ? t->GetComponent<Text>() : nullptr) {
    title->fontSize = 34;
    title->horizontalOverflow = HorizontalWrapMode::Wrap;
    PlaceRect(title->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -12}, {380, 84});
  }
  GameObject* floor = GameObject::Create("Floor");
  floor->transform()->localPosition = Vector3(0, 0.4f, 0);
  GameObject* shown = Object::Instantiate(CharacterGif::TemplateFor(std::make_shared<CharacterGifData>()));
  shown->name = "BuilderCharacter";
  shown->SetActive(true);

  GameObject* panel = GameObject::CreateUI("Builder", screen->transform());
  panel->SetActive(false);
  StretchRect(panel);
  auto* view = panel->AddComponent<CharacterBuilderView>();
  view->bpm = 100;
  view->character = shown->GetComponent<CharacterGif>();
  view->tFloor = floor->transform();
  const auto signs = RoleBadges(kSignW, kSignH);
  view->spritesIcon = Sprites(signs);
  view->imgIconType = AddRoleSign(panel->transform(), "RoleSign", signs, view->spritesIcon[0], 28);
  PlaceRect(view->imgIconType->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {-90, -100}, {kSignW, kSignH});
  AddButton(panel->transform(), "Role", PanelColors::go, {95, 1280 - 164}, {150, 64},
            [view] { view->OnSwitchCharacterType(); });
  // The shipped GIF character as the sample, in the builder's own text form.
  if (auto text = File::ReadAllText(Application::streamingAssetsPath() + "/characters/glim/glim.gif.json"))
    if (auto sample = CharacterGifData::FromJson(*text)) {
      const std::string json = sample->ToJson();
      view->sampleData = std::make_shared<TextAsset>("glim.gif", engine::Bytes(json.begin(), json.end()));
    }

  auto icon = [&](const std::string& name, float x) {
    Image* i = AddPicture(panel->transform(), name, nullptr, Color::white());
    PlaceRect(i->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {x, -180}, {96, 96});
    i->preserveAspect = true;
    // Shown once the character brings its icon, never as a white box before.
    i->gameObject()->SetActive(false);
    return i;
  };
  view->imgIcon = icon("Icon", -120);
  view->imgIconDie = icon("IconDie", 0);
  view->imgIconFull = icon("IconFull", 120);
  // A rim around the colour, so a dark one (or none yet) still reads as the health bar's swatch.
  Image* rim = AddPicture(panel->transform(), "HealthBarRim",
                          PanelPictures::Card(372, 36, 18, Color(0, 0, 0, 0), PanelColors::cardRim), Color::white());
  PlaceRect(rim->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -284}, {372, 36});
  view->imgHealthBarColor =
      AddPicture(panel->transform(), "HealthBarColor", PanelPictures::Button(360, 24, 12), Color::white());
  PlaceRect(view->imgHealthBarColor->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -290}, {360, 24});
  // In the preview's place while the character draws no pose, saying why.
  GameObject* noPreview = GameObject::CreateUI("NoPreview", panel->transform());
  PlaceRect(noPreview, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 640}, {420, 310});
  auto* notice = noPreview->AddComponent<GifPreviewNotice>();
  notice->view = view;
  Image* noticeCard =
      AddPicture(noPreview->transform(), "Card",
                 PanelPictures::Card(420, 310, 24, PanelColors::cardFill, PanelColors::cardRim), Color::white());
  StretchRect(noticeCard->gameObject());
  notice->card = noticeCard->gameObject();
  // The card's upper part: in a wide window the arrows stand over its lower sides.
  notice->message =
      AddLabel(noticeCard->transform(), "Message", "", 24, TextAnchor::MiddleCenter, PanelColors::lavender);
  notice->message->horizontalOverflow = HorizontalWrapMode::Wrap;
  PlaceRect(notice->message->gameObject(), {0, 0.45f}, {1, 1}, {0.5f, 0.5f}, {0, -6}, {-40, -28});
  view->statusText = AddLabel(panel->transform(), "Status", "", 30, TextAnchor::MiddleCenter, PanelColors::lavender);
  PlaceRect(view->statusText->gameObject(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 560}, {660, 50});

  auto field = [&](const std::string& name, Vector2 at, Vector2 size, int fontSize) {
    GameObject* go = GameObject::CreateUI(name, panel->transform());
    auto* face = go->AddComponent<Image>();
    face->sprite = PanelPictures::Button(static_cast<int>(size.x), static_cast<int>(size.y), 16);
    face->color = Color(0.16f, 0.12f, 0.3f, 1);
    PlaceRect(go, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, at, size);
    auto* input = go->AddComponent<InputField>();
    input->lineType = InputField::LineType::MultiLineNewline;
    Text* typed = AddLabel(go->transform(), "Text", "", fontSize, TextAnchor::UpperLeft, Color::white());
    PlaceRect(typed->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-24, -16});
    input->textComponent = typed;
    return input;
  };
  view->inputFieldId = field("IdBox", {0, 470}, {660, 60}, 28);
  // One line, a name's length: a longer id ran off every screen that shows it.
  view->inputFieldId->lineType = InputField::LineType::SingleLine;
  view->inputFieldId->characterLimit = CharacterBuilderView::kIdLetters;
  view->inputFieldData = field("DataBox", {0, 170}, {660, 290}, kDataFontSize);
  // A record's addresses are longer than the box is wide.
  if (Text* lines = view->inputFieldData->textComponent.get()) lines->cutsLongWords = true;
  ScrollDataBox(view->inputFieldData.get());

  const float row = 96;
  // Two rows the data box's width under it: a long word (a translation's
  // "save" or "remove") keeps the type of its neighbours.
  const Vector2 pair{326, 60};
  AddButton(panel->transform(), "Update", PanelColors::go, {-167, 96}, pair, [view] { view->OnUpdateButtonClick(); });
  AddButton(panel->transform(), "Save", PanelColors::gold, {167, 96}, pair, [view] { view->OnSaveButtonClick(); });
  AddButton(panel->transform(), "Load", PanelColors::go, {-167, 28}, pair, [view] { view->OnLoadButtonClick(); });
  AddButton(panel->transform(), "Remove", PanelColors::danger, {167, 28}, pair,
            [view] { view->OnRemoveButtonClick(); });
  AddButton(panel->transform(), "<", PanelColors::go, {-280, 60 + row * 6.2f}, {90, 80},
            [view] { view->OnLeftButtonClick(); });
  AddButton(panel->transform(), ">", PanelColors::go, {280, 60 + row * 6.2f}, {90, 80},
            [view] { view->OnRightButtonClick(); });
  // Use takes the room between Role and the corner.
  AddButton(panel->transform(), "Use", PanelColors::gold, {262, 1280 - 164}, {156, 64},
            [view] { view->UseThisCharacter(); });
  AddButton(panel->transform(), "Reset", PanelColors::danger, {-275, 1280 - 164}, {130, 64},
            [view] { view->ResetCharacter(); });
  // The form over the preview; JSON writes its edits back into the data box and closes it.
  // What the form covers goes while it is open, so no tap reaches it through the form.
  Ref<GameObject> form(BuildForm(view, panel->transform()));
  auto covered = std::make_shared<std::vector<Ref<GameObject>>>();
  for (const char* name : {"IdBox", "DataBox", "Status", "<", ">", "NoPreview"})
    if (Transform* t = panel->transform()->Find(name)) covered->emplace_back(t->gameObject());
  auto open = [form, covered](bool shown) {
    if (form) form->SetActive(shown);
    for (const Ref<GameObject>& go : *covered)
      if (go) go->SetActive(!shown);
  };
  AddButton(panel->transform(), "Form", PanelColors::go, {-270, 1020}, {150, 64}, [view, open] {
    view->LoadListCharacterDataIntoTextField();
    open(true);
  });
  AddButton(panel->transform(), "JSON", PanelColors::gold, {270, 1020}, {150, 64}, [view, open] {
    view->CharacterDataToJson();
    open(false);
  });
  panel->SetActive(true);
  ScreenTrip::AddBackButton(screen->transform());
  // Tall, the row beside the role sign and Form and JSON under it hang from
  // the top with the sign and icons, as the collection's block does (see
  // HangFromTop): a phone narrower than 9:16 left a gap under the sign.
  std::vector<WideSpot> wideSpots = GifBuilderWidePlaces();
  std::vector<std::pair<std::string, ShapeRects::Place>> hung;
  for (auto spot = wideSpots.begin(); spot != wideSpots.end();) {
    Transform* t = screen->transform()->Find(spot->path);
    const bool underSign = spot->path == "Builder/Role" || spot->path == "Builder/Use" ||
                           spot->path == "Builder/Reset" || spot->path == "Builder/Form" ||
                           spot->path == "Builder/JSON";
    if (!t || !underSign) {
      ++spot;
      continue;
    }
    const Vector2 tallSize = static_cast<RectTransform*>(t)->sizeDelta;
    hung.emplace_back(spot->path,
                      HangFromTop(t->gameObject(), spot->at, spot->size == Vector2(0, 0) ? tallSize : spot->size));
    spot = wideSpots.erase(spot);
  }
  auto* places = screen->AddComponent<ShapeRects>();
  places->Add(wideSpots);
  for (const auto& [path, place] : hung) places->Add(path, place);
  // A wide window gives the title one line. Anchored at the top it would
  // move down with the layout when the canvas grows taller near square,
  // so it is widened here instead of placed with the others.
  // The character grows to fill the wide preview's room, which is taller
  // against the window than the tall one's: at stage size it stood a
  // thumbnail there, a fifth of the window's height.
  Transform* titleT = screen->transform()->Find("Title");
  places->onShape = [title = Ref<RectTransform>(titleT ? dynamic_cast<RectTransform*>(titleT) : nullptr),
                     view = Ref<CharacterBuilderView>(view)](bool wide) {
    if (RectTransform* r = title.get()) r->sizeDelta = wide ? Vector2(560, 84) : Vector2(380, 84);
    if (CharacterBuilderView* v = view.get()) {
      v->previewScale = wide ? kGifBuilderWidePreviewScale : 1;
      v->PlaceCharacter();
    }
  };
  // Near square the canvas is taller than the wide layout: its rows spread
  // from under the title down to the window's foot, the preview's card and
  // the form growing with them (the data box reaches down on its own, see
  // below), and the character stands where its card went.
  places->spread = ShapeRects::Spread{
      kGifBuilderFoot,
      kGifBuilderHead,
      {"Builder/NoPreview", "Builder/FormPanel"},
      [floor = Ref<GameObject>(floor), shown = Ref<GameObject>(shown), rest = floor->transform()->localPosition.y,
       card = Ref<Image>(noticeCard), place = Ref<RectTransform>(dynamic_cast<RectTransform*>(noPreview->transform())),
       canvas = Ref<GameObject>(screen)](float by, float up) {
        // The card's picture drawn at the size it now stands at, its corners round.
        Image* c = card.get();
        const RectTransform* p = place.get();
        if (c && p)
          c->sprite = PanelPictures::Card(static_cast<int>(p->sizeDelta.x), static_cast<int>(p->sizeDelta.y), 24,
                                          PanelColors::cardFill, PanelColors::cardRim);
        GameObject* f = floor.get();
        if (!f) return;
        Vector3 at = f->transform()->localPosition;
        // The camera's middle is the frame's: the floor moves as a piece there would.
        const float moved = rest * by + up * WorldPerCanvasUnit(canvas.get()) - at.y;
        at.y += moved;
        f->transform()->localPosition = at;
        if (GameObject* c = shown.get()) {
          Vector3 standing = c->transform()->localPosition;
          standing.y += moved;
          c->transform()->localPosition = standing;
        }
      }};
  screen->AddComponent<ButtonFacesFollowShape>();
  // After the places: near square the data box reaches down its column into the room under them.
  auto* nearSquare = screen->AddComponent<GifDataBoxNearSquare>();
  nearSquare->box = Ref<RectTransform>(dynamic_cast<RectTransform*>(view->inputFieldData->transform()));
  nearSquare->idBox = Ref<RectTransform>(dynamic_cast<RectTransform*>(view->inputFieldId->transform()));
  nearSquare->text = view->inputFieldData->textComponent;
  nearSquare->fontSize = kDataFontSize;
  nearSquare->roomyFontSize = kRoomyDataFontSize;
  nearSquare->layoutBottom = 25;  // where the wide places set their lowest pieces
  for (const WideSpot& spot : GifBuilderWidePlaces())
    if (spot.path == "Builder/DataBox") {
      // Its wide place stands on its foot's middle.
      nearSquare->columnX = spot.at.x;
      nearSquare->columnWidth = spot.size.x;
    }
}

}  // namespace

void CharacterScreensScene::Register() {
  if (!SceneManager::IsRegistered(kListSceneName)) SceneManager::Register(kListSceneName, BuildList);
  if (!SceneManager::IsRegistered(kBuilderSceneName)) SceneManager::Register(kBuilderSceneName, BuildBuilder);
}

}  // namespace game
