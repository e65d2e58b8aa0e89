#include "ui/selection_screens/FreePlayScene.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/localisation/TextTranslatorUI.h"
#include "content/delivery/DownloadManager.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/ButtonFaceLayout.h"
#include "core/play/scene/PanelLooks.h"
#include "core/play/scene/PlayHudNumbers.h"
#include "core/play/ui/SongOptionPopup.h"
#include "core/play/ui/SongOptionScenes.h"
#include "core/scoring/PlayOutcome.h"
#include "core/stage_animation/MainAnimation.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextFit.h"
#include "misc/ads/BannerArea.h"
#include "progression/rewards/HighScore.h"
#include "ui/selection_screens/CoinLabel.h"
#include "ui/selection_screens/FreePlayController.h"
#include "ui/selection_screens/FreePlayTabsScene.h"
#include "ui/selection_screens/ListSongController.h"
#include "ui/selection_screens/PracticeFreePlayTabHeaderController.h"
#include "ui/selection_screens/PracticeSongUI.h"
#include "ui/selection_screens/SelectMode.h"
#include "ui/selection_screens/SongUI.h"
#include "ui/selection_screens/TabHeader.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/CanvasFitting.h"
#include "ui/toolkit/LabelFitsScreen.h"
#include "ui/toolkit/NumberDisplays.h"
#include "ui/toolkit/ScreenLayout.h"
#include "ui/toolkit/UnitAfterDigits.h"

namespace game {

using namespace engine;

namespace {

constexpr float kWidth = FreePlayScene::kRowWidth;
constexpr float kRowHeight = 150;
// The row's card (centred on the row) and the gold stripe down its left edge,
// rim included, as the content tool draws them.
constexpr Vector2 kCardSize{660, 136};
constexpr float kStripeWidth = 13;
// The NEW mark stands this far clear of the stripe and of the song's name;
// the name and the singer start right of the room a language's longer word
// ("NOUV.") takes at the mark's full size, as readable as the singer's.
constexpr float kNewMargin = 8;
constexpr int kNewSize = 22;
constexpr float kNameLeft = 118;
// Where the name's and the singer's boxes end: the name short of the board
// button, the singer short of the difficulty.
constexpr float kNameRight = 400, kSingerRight = 290;
constexpr int kTempoDigits = 3;
// The tempo's digit pictures and its word, as large as the boost bar's words under the list.
constexpr float kTempoDigitW = 18;
constexpr float kTempoHeight = 26;
constexpr int kTempoUnitSize = 20;
// The play's rating stands after the tempo's word, on its line.
constexpr Vector2 kRatingAt{144, -44};
constexpr float kRatingSize = 36;
// The title, the tab strip and its search row above the list.
constexpr float kHeaderHeight = 340;
// The strip's rows start under the title.
constexpr float kStripTop = 60;
// The middle of the strip's search buttons, under the screen's top.
constexpr float kSearchRow = kStripTop + 180;
// Near square: the least height of the tall frame, which leaves the list
// three whole rows, and RANDOM's and TOP's size beside the search buttons
// (clear of the search box under them).
constexpr float kNearSquareHeight = 890;
constexpr Vector2 kNearSquareButton{300, 70};
// Wide: RANDOM's and TOP's size side by side in the left column.
constexpr Vector2 kWideFootButton{250, 90};
const Color kBackdrop(0.08f, 0.05f, 0.17f, 1);
// Over the hub and the list, under the settings and the popups.
constexpr int kOptionsSortingOrder = 500;

std::shared_ptr<Sprite> Picture(const char* path, int w, int h) {
  if (auto sprite = Resources::Load<Sprite>(path)) return sprite;
  // Assets not generated yet: the kit's plain face.
  return PanelPictures::Button(w, h, 24);
}

GameObject* AddButton(Transform* parent, const std::string& name, const ButtonLook& look) {
  GameObject* go = GameObject::CreateUI(name, parent);
  go->AddComponent<Button>();
  DressButton(go, look);
  TextTranslatorUI::AddTo(go->GetComponentInChildren<Text>(true));
  return go;
}

// An unlock offer's count beside its icon: the face centres the two
// together, as it does a caption, so a longer price keeps clear of the icon.
Text* AddOfferCount(GameObject* button, const std::string& name, Color face) {
  Text* count = AddLabel(button->transform(), name, "", 26, TextAnchor::MiddleCenter, CaptionColor(face), true);
  auto* layout = button->GetComponent<ButtonFaceLayout>();
  layout->fontSize = 26;
  layout->label = count;
  layout->Lay();
  return count;
}

template <class C>
void OnTap(GameObject* button, C* target, void (C::*method)()) {
  button->GetComponent<Button>()->onClick.AddPersistentListener(target, method);
}

// One song row: number, name and singer on a card; a lock with the ads and
// coin offers while locked; the like star, play and download while unlocked.
SongUI* BuildRowWith(Transform* parent, const std::string& name, const std::function<SongUI*(GameObject&)>& addEntry) {
  GameObject* go = GameObject::CreateUI(name, parent);
  go->SetActive(false);
  PlaceRect(go, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kRowHeight});
  SongUI* row = addEntry(*go);
  Transform* t = go->transform();
  row->mainBackground = AddPicture(t, "Background", Picture(FreePlayScene::kSongRowPicture, 660, 136), Color::white());
  PlaceCentred(row->mainBackground->gameObject(), {0, 0}, kCardSize);
  // Where the card's stripe lies, for the pieces that keep clear of it.
  GameObject* stripe = GameObject::CreateUI("Stripe", row->mainBackground->transform());
  PlaceRect(stripe, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {kStripeWidth, 0});
  // A tap on the card (not on its buttons) opens the song's play options.
  row->mainBackground->raycastTarget = true;
  row->mainBackground->gameObject()->AddComponent<Button>();
  OnTap(row->mainBackground->gameObject(), row, &SongUI::OnClickCustomSongOptionPopup);
  row->backgroundColor = {Color(0.55f, 0.5f, 0.65f, 1), Color::white()};
  row->indexTxt = AddLabel(t, "Index", "", 30, TextAnchor::MiddleCenter, PanelColors::gold, true);
  PlaceRect(row->indexTxt->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {70, 60});
  row->fitsNamesToBoxes = true;
  row->songNameTxt = AddLabel(t, "SongName", "", 34, TextAnchor::MiddleLeft, Color::white(), true);
  PlaceRect(row->songNameTxt->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {kNameLeft, 34},
            {kNameRight - kNameLeft, 44});
  row->singerTxt = AddLabel(t, "Singer", "", 24, TextAnchor::MiddleLeft, PanelColors::lavender);
  PlaceRect(row->singerTxt->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {kNameLeft, -2},
            {kSingerRight - kNameLeft, 32});
  // The tempo in digit pictures under the row number.
  GameObject* tempo = GameObject::CreateUI("Bpm", t);
  PlaceRect(tempo, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, -44}, {kTempoDigits * kTempoDigitW, kTempoHeight});
  auto* digits = tempo->AddComponent<NumberSprite>();
  digits->numberSprites = PlayHudNumbers::DigitSprites();
  // BPM right after the tempo's last digit: a two-digit one leaves no empty slot before it.
  auto* follow = tempo->AddComponent<UnitAfterDigits>();
  follow->gap = 8;
  for (int i = 0; i < kTempoDigits; ++i) {
    Image* slot = AddPicture(tempo->transform(), "Digit" + std::to_string(i), nullptr, PanelColors::lavender);
    slot->raycastTarget = false;
    slot->gameObject()->SetActive(false);
    PlaceRect(slot->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {static_cast<float>(i) * kTempoDigitW, 0},
              {kTempoDigitW - 2, kTempoHeight});
    digits->numberImages.emplace_back(slot);
    follow->slots.emplace_back(static_cast<RectTransform*>(slot->transform()));
  }
  Text* tempoUnit =
      AddLabel(tempo->transform(), "Unit", "BPM", kTempoUnitSize, TextAnchor::MiddleLeft, PanelColors::lavender);
  PlaceRect(tempoUnit->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {kTempoDigits * kTempoDigitW + 6, 0},
            {56, kTempoHeight});
  follow->unit = static_cast<RectTransform*>(tempoUnit->transform());
  row->numberSpriteBPM = digits;

  GameObject* unlockGroup = GameObject::CreateUI("UnlockGroup", t);
  StretchRect(unlockGroup);
  row->unlockGroup = unlockGroup;
  // The song's best in the row's mode, over the play button; hidden without one.
  Text* best = AddLabel(unlockGroup->transform(), "Highscore", "", 18, TextAnchor::MiddleRight, PanelColors::gold);
  PlaceRect(best->gameObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-24, 54}, {180, 24});
  // A best of seven digits keeps to one line, in smaller type.
  engine::ShrinkToFitBox(*best, 15);
  best->raycastTarget = false;
  best->gameObject()->AddComponent<HighScore>();
  GameObject* play = AddButton(unlockGroup->transform(), "Play", {"PLAY", PanelColors::go, std::nullopt, {150, 80}});
  PlaceRect(play, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-24, 0}, {150, 80});
  OnTap(play, row, &SongUI::Play);
  OnTap(play, row, &SongUI::OnBtnPlayClick);
  // The difficulty the play starts at: a tap steps to the next one.
  GameObject* difficulty =
      AddButton(unlockGroup->transform(), "Difficulty", {"", PanelColors::muted, std::nullopt, {120, 44}});
  PlaceRect(difficulty, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {296, -28}, {120, 44});
  auto* selector = difficulty->AddComponent<SelectMode>();
  for (const char* name : {"EASY", "NORMAL", "HARD", "HELL"}) {
    Text* label = AddLabel(difficulty->transform(), name, name, 22, TextAnchor::MiddleCenter, Color::white(), true);
    TextTranslatorUI::AddTo(label);
    StretchRect(label->gameObject());
    selector->listDifficultMode.emplace_back(label->gameObject());
  }
  row->selectMode = selector;
  OnTap(difficulty, selector, &SelectMode::OnClickCurrentMode);
  // Wired and shown by the row when song boards apply; in the top strip, left
  // of the best, where it covers neither the difficulty nor the star.
  GameObject* board =
      AddButton(unlockGroup->transform(), "Leaderboard",
                {"", PanelColors::replay, PanelPictures::Icon::Podium, {40, 40}, ButtonLook::Shape::Round});
  PlaceRect(board, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-214, 46}, {40, 40});
  row->songLeaderboardButton = board->GetComponent<Button>();
  board->SetActive(false);

  GameObject* star = AddButton(
      t, "Like", {"", PanelColors::muted, PanelPictures::Icon::StarHollow, {64, 64}, ButtonLook::Shape::Round});
  // Below the board button, which sits over it in the top strip.
  PlaceRect(star, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-190, -10}, {64, 64});
  auto* header = star->AddComponent<TabHeader>();
  Image* on =
      AddPicture(star->transform(), "On", PanelPictures::IconSprite(PanelPictures::Icon::Star), PanelColors::gold);
  StretchRect(on->gameObject());
  on->raycastTarget = false;
  header->listObjActive = {Ref<GameObject>(on->gameObject())};
  row->favoriteStar = header;
  OnTap(star, row, &SongUI::toggleLikeSong);

  GameObject* lock = GameObject::CreateUI("Lock", t);
  Image* lockMark = AddPicture(lock->transform(), "Mark", PanelPictures::IconSprite(PanelPictures::Icon::Lock),
                               PanelColors::lavender);
  StretchRect(lockMark->gameObject());
  PlaceRect(lock, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {380, 0}, {40, 40});
  row->iconLock = lock;
  GameObject* ads = AddButton(t, "UnlockByAds", {"", PanelColors::advert, PanelPictures::Icon::Advert, {120, 64}});
  PlaceRect(ads, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-152, 0}, {120, 64});
  row->numAdsRemainText = AddOfferCount(ads, "Count", PanelColors::advert);
  row->unlockButton = ads;
  OnTap(ads, row, &SongUI::viewAdsToUnlock);
  GameObject* coin = AddButton(t, "UnlockByCoin", {"", PanelColors::gold, PanelPictures::Icon::Coin, {120, 64}});
  PlaceRect(coin, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-24, 0}, {120, 64});
  row->numCoinNeedText = AddOfferCount(coin, "Price", PanelColors::gold);
  row->unlockByCoinObject = coin;
  OnTap(coin, row, &SongUI::OnClickUnlockByCoin);

  // Under the singer, right of the tempo: clear of the difficulty, the
  // star and PLAY of an unlocked row and of the lock and offers of a locked one.
  // Wide enough for the French word to read on a small phone.
  GameObject* download =
      AddButton(t, "Download", {"GET", PanelColors::replay, std::nullopt, {130, 40}, ButtonLook::Shape::Wide, 22});
  PlaceRect(download, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {152, -44}, {130, 40});
  auto* downloadButton = download->AddComponent<DownloadButtonUI>();
  GameObject* spinner = GameObject::CreateUI("Loading", download->transform());
  Image* spin = AddPicture(spinner->transform(), "Disc", PanelPictures::Disc(40), PanelColors::lavender);
  StretchRect(spin->gameObject());
  PlaceCentred(spinner, {0, 0}, {40, 40});
  spinner->transform()->SetAsFirstSibling();  // turning behind the caption, not over its letters
  spinner->SetActive(false);
  downloadButton->iconLoading = spinner;
  row->downloadButton = downloadButton;
  OnTap(download, row, &SongUI::DownloadSong);
  download->SetActive(false);

  // Between the stripe and the name, over the row number; a word longer still
  // is set smaller rather than run onto either.
  Text* fresh = AddLabel(t, "New", "NEW", kNewSize, TextAnchor::MiddleCenter, PanelColors::danger, true);
  TextTranslatorUI::AddTo(fresh);
  const float newLeft = (kWidth - kCardSize.x) / 2 + kStripeWidth + kNewMargin;
  PlaceRect(fresh->gameObject(), {0, 1}, {0, 1}, {0, 1}, {newLeft, -14}, {kNameLeft - kNewMargin / 2 - newLeft, 28});
  fresh->gameObject()->AddComponent<LabelFitsScreen>()->smallest = 12;
  row->gNewIcon = fresh->gameObject();
  fresh->gameObject()->SetActive(false);
  // The rating right of the tempo, under the singer: clear of NEW, the
  // number and the download button.
  GameObject* badge = GameObject::CreateUI("Rating", t);
  row->ratingImage = badge->AddComponent<Image>();
  PlaceRect(badge, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, kRatingAt, {kRatingSize, kRatingSize});
  badge->SetActive(false);
  // Grown from the badge's left edge, the new rating flies in from the right
  // and stays on the screen at its largest.
  GameObject* flying = GameObject::CreateUI("RatingFly", t);
  row->animRatingImage = flying->AddComponent<Image>();
  PlaceRect(flying, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, kRatingAt, {kRatingSize, kRatingSize});
  flying->SetActive(false);
  // One badge per rating, None to PerfectGold: stars from hollow to gold.
  for (int i = 0; i <= static_cast<int>(RatingLevel::PerfectGold); ++i)
    row->ratingSprites.push_back(
        PanelPictures::IconSprite(i < 3 ? PanelPictures::Icon::StarHollow : PanelPictures::Icon::Star));
  return row;
}

template <class Row = SongUI>
SongUI* BuildRow(Transform* parent, const std::string& name) {
  return BuildRowWith(parent, name, [](GameObject& go) -> SongUI* { return go.AddComponent<Row>(); });
}

SongUI* BuildNoticeRow(Transform* parent) {
  GameObject* go = GameObject::CreateUI("NoticeRow", parent);
  go->SetActive(false);
  PlaceRect(go, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, ListSongController::NOTICE_ROW_SIZE});
  auto* row = go->AddComponent<SongUI>();
  Image* face =
      AddPicture(go->transform(), "Background", Picture(FreePlayScene::kNoticeRowPicture, 660, 100), Color::white());
  PlaceCentred(face->gameObject(), {0, 0}, {660, 100});
  Text* line = AddLabel(go->transform(), "Text", "Clear the song before with 3 stars to unlock the next", 24,
                        TextAnchor::MiddleCenter, PanelColors::lavender);
  TextTranslatorUI::AddTo(line);
  PlaceCentred(line->gameObject(), {0, 0}, {620, 90});
  return row;
}

// The screen in a wide window: the header's parts in the left column, the
// random and top buttons at its foot, the list and the boost bar under it
// down the right.
constexpr const char* kListDock = FreePlayScene::kListDock;
std::string Docked(const char* dock, const char* part) { return std::string(dock) + "/" + part; }

WideFrame* ShapeScreen(GameObject* root) {
  auto* frame = root->AddComponent<WideFrame>();
  frame->wideHeight = FreePlayScene::kWideSize.y;
  frame->wideWidth = FreePlayScene::kWideSize.x;
  // Near square the two columns would not stand side by side at a readable size.
  frame->tallBelowAspect = 1.25f;
  frame->tallWidth = 880;
  frame->tallLeastHeight = kNearSquareHeight;
  // There the mode rows' panels (the versus characters) shrink to the room above the banner as in a wide one.
  frame->fitsNearSquare = true;
  Transform* t = root->transform();
  const float side = FreePlayScene::kWideSide;
  // The list's column, right of the left one, with a margin round it.
  constexpr float kMargin = 20;
  const float listX = -kMargin - kWidth / 2;
  float listFoot = kMargin;
  auto* places = root->AddComponent<ShapeRects>();
  auto place = [places](const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 at,
                        Vector2 size) {
    places->Add(name, {.at = at, .size = size, .anchorMin = anchorMin, .anchorMax = anchorMax, .pivot = pivot});
  };
  if (auto* bar = dynamic_cast<RectTransform*>(t->Find(Docked(FreePlayScene::kButtonDock, "BoostBar")))) {
    const float height = bar->sizeDelta.y;
    place(Docked(FreePlayScene::kButtonDock, "BoostBar"), {1, 0}, {1, 0}, {0.5f, 0}, {listX, kMargin / 2},
          {kWidth + 2 * kMargin, height});
    listFoot = kMargin / 2 + height + kMargin / 2;
  }
  place(Docked(kListDock, "SongScroll"), {1, 0}, {1, 1}, {0.5f, 1}, {listX, -kMargin}, {kWidth, -kMargin - listFoot});
  // Near square the frame is short: RANDOM and TOP go up beside the search
  // buttons, so the rows run down to the boost bar at the foot.
  // Down to the bar's top: the rows' pictures keep their own gap above it.
  const float squareFoot = listFoot > kMargin ? listFoot - kMargin / 2 : kMargin;
  places->AddNearSquare(Docked(kListDock, "SongScroll"),
                        {.at = {0, -kHeaderHeight}, .size = Vector2(kWidth, -kHeaderHeight - squareFoot)});
  places->AddNearSquare(Docked(FreePlayScene::kButtonDock, "BoostBar"), {.at = {0, kMargin / 2}});
  const Vector2 corner{1, 1}, edge{1, 0.5f};
  places->AddNearSquare(Docked(FreePlayScene::kButtonDock, "RandomPlay"), {.at = {-kMargin, -kSearchRow},
                                                                           .size = kNearSquareButton,
                                                                           .anchorMin = corner,
                                                                           .anchorMax = corner,
                                                                           .pivot = edge});
  places->AddNearSquare(Docked(FreePlayScene::kButtonDock, "GoToTop"),
                        {.at = {-2 * kMargin - kNearSquareButton.x, -kSearchRow},
                         .size = kNearSquareButton,
                         .anchorMin = corner,
                         .anchorMax = corner,
                         .pivot = edge});
  place("NoMatch", {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {listX, 0}, {600, 80});
  place("Header", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {side, kHeaderHeight});
  place("Title", {0, 1}, {0, 1}, {0.5f, 1}, {side / 2 + 50, -24}, {420, 70});
  place("Tabs", {0, 0}, {0, 1}, {0.5f, 0.5f}, {side / 2, -kStripTop / 2}, {side, -kStripTop});
  // Right of the strip's pin, search and jump buttons.
  place("Coins", {0, 1}, {0, 1}, {1, 0.5f}, {side - kMargin, -kStripTop - 180}, {170, 60});
  // RANDOM and TOP side by side at the column's foot: a banner raising the
  // foot leaves them clear of the search row.
  const float apart = (kWideFootButton.x + kMargin) / 2;
  for (const auto& [part, x] : {std::pair{"RandomPlay", side / 2 - apart}, std::pair{"GoToTop", side / 2 + apart}}) {
    place(Docked(FreePlayScene::kButtonDock, part), {0, 0}, {0, 0}, {0.5f, 0}, {x, 30}, kWideFootButton);
    // Their faces and labels were laid for the tall size: laid again for the column's.
    if (Transform* button = t->Find(Docked(FreePlayScene::kButtonDock, part)))
      button->gameObject()->AddComponent<ButtonFacesFollowShape>();
  }
  return frame;
}

void Build() {
  LevelController::Ensure();
  if (!DownloadManager::Instance) DownloadManager::EnsureInstance();
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  auto* cam = cameraObject->AddComponent<Camera>();
  cam->backgroundColor = kBackdrop;
  cameraObject->transform()->set_position(Vector3(0, 0, -10));

  GameObject* canvas = GameObject::CreateUI("FreePlayCanvas");
  canvas->AddComponent<Canvas>();
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(720, 1280);
  scaler->matchWidthOrHeight = 0.5f;
  Image* back = AddPicture(canvas->transform(), "Backdrop", nullptr, kBackdrop, true);
  StretchRect(back->gameObject());
  Transform* area = FitCanvasToScreen(canvas);
  FreePlayController* screen = FreePlayScene::BuildScreen(area);
  screen->gameObject()->SetActive(true);
}

}  // namespace

void FreePlayScene::AddModeRow(ModeRow row) {
  for (ModeRow& known : modeRows)
    if (known.mode == row.mode) {
      known = std::move(row);
      return;
    }
  modeRows.push_back(std::move(row));
}

FreePlayController* FreePlayScene::BuildScreen(Transform* parent) {
  GameObject* root = GameObject::CreateUI("FreePlay", parent);
  root->SetActive(false);
  StretchRect(root);
  Transform* t = root->transform();
  auto* screen = root->AddComponent<FreePlayController>();
  // Opaque and catching taps: the hub's own buttons stay out of reach below.
  Image* backdrop = AddPicture(t, "Backdrop", nullptr, kBackdrop, true);
  StretchRect(backdrop->gameObject());
  backdrop->raycastTarget = true;

  // The list first, so the header draws over rows scrolled under it.
  GameObject* view = GameObject::CreateUI("SongScroll", t);
  PlaceRect(view, {0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {0, -kHeaderHeight}, {kWidth, -kHeaderHeight - 130});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  GameObject* content = GameObject::CreateUI("Content", view->transform());
  PlaceRect(content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  scroll->content = dynamic_cast<RectTransform*>(content->transform());
  scroll->viewport = dynamic_cast<RectTransform*>(view->transform());
  auto* recycled = view->AddComponent<RecycledList>();
  recycled->scrollRect = scroll;
  recycled->spacing = 0;  // the row pictures keep their own gaps

  GameObject* listObject = GameObject::CreateUI("ListSong", t);
  auto* list = listObject->AddComponent<ListSongController>();
  list->scroller = recycled;
  list->elementSize = kRowHeight;
  GameObject* templates = GameObject::CreateUI("RowTemplates", t);
  templates->SetActive(false);
  list->songPrefab = BuildRow(templates->transform(), "SongRow");
  list->songPrefab->gameObject()->SetActive(true);  // active inside the asleep holder: copies wake up
  list->textNoticeSongPrefab = BuildNoticeRow(templates->transform());
  list->textNoticeSongPrefab->gameObject()->SetActive(true);
  screen->listSongController = list;
  screen->freePlaySettings.push_back(
      {GameMode::FreePlay, list->songPrefab, {}, {}, list->textNoticeSongPrefab, {}, {}});
  SongUI* practice = BuildRow<PracticeSongUI>(templates->transform(), "PracticeSongRow");
  practice->gameObject()->SetActive(true);
  screen->freePlaySettings.push_back({GameMode::PracticeFreePlay, practice, practice, {}, {}, {}, {}});
  for (const ModeRow& mode : modeRows) {
    SongUI* row = BuildRowWith(templates->transform(), mode.name, mode.add);
    if (mode.dress) mode.dress(*row);
    row->gameObject()->SetActive(true);
    screen->freePlaySettings.push_back({mode.mode, row, row, {}, list->textNoticeSongPrefab, {}, {}});
  }

  Image* header = AddPicture(t, "Header", nullptr, kBackdrop);
  PlaceRect(header->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kHeaderHeight});
  Text* title = AddLabel(t, "Title", "FREE PLAY", 44, TextAnchor::MiddleCenter, PanelColors::gold, true);
  TextTranslatorUI::AddTo(title);
  screen->title = title;
  // Between the home button and the coins; a mode's longer heading (a
  // language's words) is set smaller to stand there.
  PlaceRect(title->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -24}, {320, 70});
  title->gameObject()->AddComponent<LabelFitsScreen>()->smallest = 28;
  GameObject* backButton =
      AddButton(t, "Back", {"", PanelColors::home, PanelPictures::Icon::Home, {80, 80}, ButtonLook::Shape::Round});
  PlaceRect(backButton, {0, 1}, {0, 1}, {0, 1}, {20, -20}, {80, 80});
  OnTap(backButton, static_cast<FreePlayController*>(screen), &FreePlayController::OnBackButtonClick);
  GameObject* coins = GameObject::CreateUI("Coins", t);
  PlaceRect(coins, {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {170, 60});
  Image* coinIcon =
      AddPicture(coins->transform(), "Icon", PanelPictures::IconSprite(PanelPictures::Icon::Coin), PanelColors::gold);
  PlaceRect(coinIcon->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {48, 48});
  auto* coinLabel = coins->AddComponent<CoinLabel>();
  coinLabel->text = AddLabel(coins->transform(), "Balance", "0", 30, TextAnchor::MiddleRight, Color::white(), true);
  // Beside the icon, never over it: a balance of seven digits is set smaller.
  PlaceRect(coinLabel->text->gameObject(), {0, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {-52, 0});
  engine::ShrinkToFitBox(*coinLabel->text, 18);

  // The tab strip under the title, with its pin and search; the practice
  // bar stands in its place in practice free play.
  GameObject* tabs = GameObject::CreateUI("Tabs", t);
  PlaceRect(tabs, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -kStripTop / 2}, {0, -kStripTop});
  FreePlayTabsScene::BuildTabStrip(tabs->transform());
  PracticeFreePlayTabHeaderController* practiceBar = FreePlayTabsScene::BuildPracticeTabBar(tabs->transform(), 40);
  practiceBar->listSongController = list;
  if (GameObject* box = practiceBar->gSearchBox.get()) {
    Ref<ListSongController> owner(list);
    box->GetComponent<InputField>()->onValueChanged.AddListener([owner](const std::string& text) {
      if (ListSongController* l = owner.get()) l->OnSearchSong(text);
    });
  }
  screen->practiceTabBar = practiceBar->gameObject();
  practiceBar->gameObject()->SetActive(false);
  list->informText = AddLabel(t, "NoMatch", "No song found", 30, TextAnchor::MiddleCenter, PanelColors::lavender);
  TextTranslatorUI::AddTo(list->informText.get());
  PlaceRect(list->informText->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 80});
  list->informText->gameObject()->SetActive(false);

  GameObject* random = AddButton(t, "RandomPlay", {"RANDOM", PanelColors::advert, std::nullopt, {300, 90}});
  PlaceRect(random, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-170, 30}, {300, 90});
  OnTap(random, list, &ListSongController::OnClickPlayRandomSong);
  GameObject* top = AddButton(t, "GoToTop", {"TOP", PanelColors::replay, std::nullopt, {300, 90}});
  PlaceRect(top, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {170, 30}, {300, 90});
  OnTap(top, list, &ListSongController::ScrollToTop);
  list->btnGoToTop = top;
  top->SetActive(false);

  if (FreePlayScene::buildBoostBar) {
    FreePlayScene::buildBoostBar(t);
    // The rows end above the boost bar: none scrolls under it.
    if (auto* bar = dynamic_cast<RectTransform*>(t->Find("BoostBar")))
      if (auto* rows = dynamic_cast<RectTransform*>(view->transform()))
        rows->sizeDelta = Vector2(rows->sizeDelta.x, -kHeaderHeight - 130 - bar->sizeDelta.y);
  }

  // The last free-play result's rating: a dim over the whole screen that
  // holds off taps while it shows, the song's row on it and the hero above
  // the row; hiding the dim hides them all.
  GameObject* ratingLayer = GameObject::CreateUI("RatingLayer", t);
  StretchRect(ratingLayer);
  Image* dim = AddPicture(ratingLayer->transform(), "Dim", nullptr, Color(0, 0, 0, 0.8f));
  StretchRect(dim->gameObject());
  dim->raycastTarget = true;
  list->ratingBgImg = dim;
  SongUI* ratingRow = BuildRow(dim->transform(), "RatingRow");
  PlaceRect(ratingRow->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kWidth, kRowHeight});
  list->ratingSongUI = ratingRow;
  GameObject* hero = GameObject::CreateUI("Hero", dim->transform());
  PlaceRect(hero, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, kRowHeight / 2 + 8}, {160, 160});
  Image* face = AddPicture(hero->transform(), "Icon", Resources::Load<Sprite>("characters/hero/icon"), Color::white());
  StretchRect(face->gameObject());
  face->preserveAspect = true;
  // The states the rating plays: the wait before it, then the cheer or the sigh.
  auto heroStates = std::make_shared<AnimatorController>();
  heroStates->name = "free-play-hero";
  for (const char* state : {"Prepare", "Yay", "Ehh"})
    heroStates->AddState(state, std::make_shared<AnimationClip>(state, 1.0f));
  hero->AddComponent<Animator>()->set_runtimeAnimatorController(heroStates);
  list->freeplayHeroAnim = hero->AddComponent<MainAnimation>();
  dim->gameObject()->SetActive(false);

  // A row's own options (a tap on its card), over the list on a canvas of their own.
  GameObject* optionsCanvas = GameObject::CreateUI("SongOptionCanvas");
  optionsCanvas->AddComponent<Canvas>()->sortingOrder = kOptionsSortingOrder;
  layout::GrowWithScreen(optionsCanvas);
  SongOptionPopup* options = SongOptionScenes::BuildPopup(FitCanvasToScreen(optionsCanvas), true);
  options->Hide();
  options->gameObject()->SetActive(true);
  // Its frame fits the room above the advertising banner, so PLAY and the rest stay in reach.
  BannerArea::StandAbove(options->gameObject(), "SongOptionDock");
  // The list's end, RANDOM, TOP and the boost bar stand above the
  // advertising banner, each in its place among the screen's parts (the list
  // under the header); the rest of the screen keeps its size.
  BannerArea::StandAbove(view, kListDock);
  RectTransform* dock = BannerArea::StandAbove(random, kButtonDock);
  for (const char* part : {"GoToTop", "BoostBar"})
    if (Transform* piece = t->Find(part)) piece->SetParent(dock, false);
  // What the modes' rows open goes over the whole screen, header included.
  const int ownParts = t->childCount();
  for (const ModeRow& mode : modeRows)
    if (mode.addToScreen) mode.addToScreen(t);
  WideFrame* frame = ShapeScreen(root);
  // Their panels are laid out for the tall screen: a wide one fits them in,
  // each above the advertising banner, so their buttons at the foot stay in reach.
  std::vector<GameObject*> panels;
  for (int i = ownParts; i < t->childCount(); ++i) panels.push_back(t->GetChild(i)->gameObject());
  for (GameObject* panel : panels) {
    BannerArea::StandAbove(panel, panel->name + "Dock");
    frame->Fit(panel, kPanelHeight);
  }
  return screen;
}

SongUI* FreePlayScene::BuildSongRow(Transform* parent, const std::string& name,
                                    const std::function<SongUI*(GameObject&)>& addEntry) {
  return BuildRowWith(parent, name, addEntry);
}

void FreePlayScene::Register() {
  if (!SceneManager::IsRegistered(kSceneName)) SceneManager::Register(kSceneName, Build);
}

}  // namespace game
