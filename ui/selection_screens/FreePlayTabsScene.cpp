#include "ui/selection_screens/FreePlayTabsScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/localisation/TextTranslator.h"
#include "base/localisation/TextTranslatorUI.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "content/songs/SongData.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/PanelPictures.h"
#include "engine/image/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/text/Str.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "misc/ads/BannerArea.h"
#include "ui/selection_screens/FreePlayTabHeaderController.h"
#include "ui/selection_screens/FreePlayTabHeaderControllerNew.h"
#include "ui/selection_screens/PracticeFreePlayTabHeaderController.h"
#include "ui/toolkit/BackKey.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/LabelFitsScreen.h"
#include "ui/toolkit/ScreenLayout.h"
#include "ui/toolkit/ScreenTrip.h"

namespace game {
using namespace engine;

namespace {

using layout::Box;
using layout::Fill;
using layout::Label;

const Color kBack(0.1f, 0.09f, 0.2f, 1), kTab(0.26f, 0.24f, 0.46f, 1), kOn(1, 0.8f, 0.2f, 1);

// Stands in for the free-play screen and its song list: keeps the selected
// tab, lists the rows it gives, and searches names, singers and ids.
class FreePlayTabsDemo : public CopyableComponent<FreePlayTabsDemo, Behaviour>,
                         public IFreePlayTabScreen,
                         public IFreePlaySongList {
 public:
  std::string TypeName() const override { return "FreePlayTabsDemo"; }

  Ref<FreePlayTabHeaderControllerNew> strip;
  Ref<FreePlayTabHeaderController> olderBar;
  Ref<Text> rowsText;
  int tab = ALL_SONGS;
  std::string id;
  std::vector<std::shared_ptr<Song>> rows;

  void OnEnable() override {
    if (FreePlayTabHeaderControllerNew* s = strip.get()) {
      s->freePlayController = this;
      s->LoadListTabHeader(tab, id);
    }
    if (FreePlayTabHeaderController* b = olderBar.get()) b->freePlayController = this;
    SelectListSong(tab, true, id, 0);
  }
  void Start() override {
    if (FreePlayTabHeaderController* b = olderBar.get()) b->LoadListTabHeader(tab, id);
  }

  void SelectListSong(int t, bool force, const std::string& i, int scrollIndex) override {
    if (t == tab && i == id && !force) return;
    tab = t;
    id = i;
    loadListSong(t, i, scrollIndex);
    if (FreePlayTabHeaderControllerNew* s = strip.get()) s->SetTabEnable(t, i);
    if (FreePlayTabHeaderController* b = olderBar.get()) b->SetTabEnable(t, i);
  }
  GameMode CurrentGameMode() const override {
    return LevelController::ins ? LevelController::ins->gameMode : GameMode::FreePlay;
  }
  IFreePlaySongList* SongList() override { return this; }

  void loadListSong(int t, const std::string& i, int) override {
    rows.clear();
    LevelController* level = LevelController::ins;
    if (!level) return Show(TextTranslator::InPlayerLanguage("no songs"));
    const GameMode mode = CurrentGameMode();
    for (const auto& song : level->listSong) {
      if (!song) continue;
      const bool take =
          t == ALL_SONGS || (t == FAVOURITE_SONGS && PlayerDataStore::IsFavoriteSong(mode, song->id)) ||
          (t == NEWS_SONGS && level->songData &&
           std::count(level->songData->listNewSongsID.begin(), level->songData->listNewSongsID.end(), song->id) > 0) ||
          (t == MOD_SONGS && FreePlayTabHeaderControllerNew::ModKeyOf(*song) == i);
      if (take) rows.push_back(song);
    }
    Show(TextTranslator::InPlayerLanguage("tab") + " " + std::to_string(t) + (i.empty() ? "" : " " + i));
  }
  void LoadListSongMod(const std::string& modId) override { loadListSong(MOD_SONGS, modId, 0); }
  void OnSearchSong(const std::string& text) override {
    if (text.empty()) return loadListSong(tab, id, 0);
    rows.clear();
    const std::string q = Str::ToLower(text);
    if (LevelController* level = LevelController::ins)
      for (const auto& song : level->listSong)
        if (song && (Str::ToLower(song->songName).find(q) != std::string::npos ||
                     Str::ToLower(song->singer).find(q) != std::string::npos ||
                     Str::ToLower(song->id).find(q) != std::string::npos))
          rows.push_back(song);
    Show(TextTranslator::InPlayerLanguage("search") + " '" + text + "'");
  }
  const std::vector<std::shared_ptr<Song>>& ListSongs() const override { return rows; }

 private:
  void Show(const std::string& what) {
    std::string text = what + ":";
    for (const auto& song : rows) text += "\n" + song->songName;
    if (Text* t = rowsText.get()) t->text = text;
  }
};

// Lines a bar's children up left to right from its top left, as a layout
// would, starting a new line where one runs out of width.
class TabRow : public CopyableComponent<TabRow, Behaviour> {
 public:
  std::string TypeName() const override { return "TabRow"; }
  float spacing = 6;
  void LateUpdate() override {
    auto* self = dynamic_cast<RectTransform*>(transform());
    const float width = self ? self->rect().width : 0.0f;
    float x = 0, y = 0, line = 0;
    for (int i = 0; i < transform()->childCount(); ++i) {
      auto* r = dynamic_cast<RectTransform*>(transform()->GetChild(i));
      if (!r || !r->gameObject()->activeSelf()) continue;
      if (x > 0 && x + r->sizeDelta.x > width) {
        x = 0;
        y += line + spacing;
        line = 0;
      }
      r->anchorMin = r->anchorMax = Vector2(0, 1);
      r->pivot = Vector2(0, 1);
      r->anchoredPosition = Vector2(x, -y);
      x += r->sizeDelta.x + spacing;
      line = std::max(line, r->sizeDelta.y);
    }
  }
};

// Stretched across the parent's width less a margin, `y` down from its top.
void Across(RectTransform* r, float y, float height, float margin = 10) {
  r->anchorMin = Vector2(0, 1);
  r->anchorMax = Vector2(1, 1);
  r->anchoredPosition = Vector2(0, -y);
  r->sizeDelta = Vector2(-2 * margin, height);
}

std::shared_ptr<Sprite> Picture(const char* name) { return Resources::Load<Sprite>(std::string("ui/tabs/") + name); }

// A strip cell: a background, a mark shown while marked, a dim cover while
// not, a picture and the template's own label.
InputField* SearchInput(Transform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size);

// Mod tabs take their entry's picture: their icon stays visible.
FreePlayTabHeaderNew* StripCell(Transform* holder, const std::string& name, const std::string& caption,
                                std::shared_ptr<Sprite> picture, bool search = false, bool entryPicture = false) {
  RectTransform* r = Box(name, holder, Vector2(0, 0.5f), Vector2(0, 0), Vector2(100, 90));
  r->gameObject()->SetActive(false);
  Fill(r, kTab);
  FreePlayTabHeaderNew* cell = nullptr;
  if (search) {
    // The search cell carries an input of its own.
    auto* searchCell = r->gameObject()->AddComponent<FreePlayTabHeaderSearch>();
    InputField* input = SearchInput(r, "input", Vector2(0.5f, 0.5f), Vector2(0, -6), Vector2(300, 40));
    input->onValueChanged.AddPersistentListener(searchCell, &FreePlayTabHeaderSearch::OnSearchValueChanged,
                                                "OnSearchValueChanged");
    searchCell->searchInputField = input;
    cell = searchCell;
  } else {
    cell = r->gameObject()->AddComponent<FreePlayTabHeaderNew>();
  }
  cell->cellIdentifier = name;
  RectTransform* mark = Box("mark", r, Vector2(0.5f, 0), Vector2(0, 4), Vector2(84, 6));
  Fill(mark, kOn)->raycastTarget = false;
  cell->listObjectsEnable = {Ref<GameObject>(mark->gameObject())};
  Image* icon = Fill(Box("icon", r, Vector2(0.5f, 0.5f), Vector2(0, 12), Vector2(44, 44)), Color::white());
  if (!picture && !entryPicture) icon->color = Color(1, 1, 1, 0);
  icon->sprite = std::move(picture);
  icon->raycastTarget = false;
  cell->icon = icon;
  Text* label = Label(r, "label", caption, 18, Vector2(0.5f, 0), Vector2(0, 18), Vector2(100, 26));
  label->raycastTarget = false;
  // Mod tabs show their mod's own name, the others their translated one.
  if (!caption.empty()) TextTranslatorUI::AddTo(label);
  else if (entryPicture) {
    // On one line in the other tabs' type; the cell sets a longer name smaller.
    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    cell->caption = label;
    // A longer name on two lines in that type, over the tab's foot, under a smaller face.
    cell->twoLines = FreePlayTabHeaderNew::TwoLineLook{Vector2(0, 27), Vector2(100, 44), Vector2(0, 6), 34};
  }
  // Over the whole cell, however wide the strip makes it.
  RectTransform* dim = Box("dim", r, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(0, 0));
  dim->anchorMin = Vector2(0, 0);
  dim->anchorMax = Vector2(1, 1);
  Fill(dim, Color(0, 0, 0, 0.35f))->raycastTarget = false;
  cell->listObjectsDisable = {Ref<GameObject>(dim->gameObject())};
  r->gameObject()->AddComponent<Button>()->onClick.AddPersistentListener(cell, &FreePlayTabHeaderNew::OnClickTabHeader,
                                                                         "OnClickTabHeader");
  return cell;
}

// A tab of the older and practice bars.
FreePlayTabHeader* BarTab(Transform* holder, const std::string& name, std::shared_ptr<Sprite> picture,
                          bool entryPicture = false) {
  RectTransform* r = Box(name, holder, Vector2(0, 0.5f), Vector2(0, 0), Vector2(84, 64));
  r->gameObject()->SetActive(false);
  Fill(r, kTab);
  auto* tab = r->gameObject()->AddComponent<FreePlayTabHeader>();
  RectTransform* mark = Box("mark", r, Vector2(0.5f, 0), Vector2(0, 3), Vector2(76, 5));
  Fill(mark, kOn)->raycastTarget = false;
  tab->listObjActive = {Ref<GameObject>(mark->gameObject())};
  Image* icon = Fill(Box("icon", r, Vector2(0.5f, 1), Vector2(0, -20), Vector2(30, 30)), Color::white());
  if (!picture && !entryPicture) icon->color = Color(1, 1, 1, 0);
  icon->sprite = std::move(picture);
  icon->raycastTarget = false;
  tab->icon = icon;
  Text* t = Label(r, "label", "", 13, Vector2(0.5f, 0), Vector2(0, 17), Vector2(84, 20));
  t->raycastTarget = false;
  tab->text = t;
  r->gameObject()->AddComponent<Button>();
  return tab;
}

template <class C>
GameObject* SmallButton(Transform* parent, const std::string& name, const std::string& caption, Vector2 anchor,
                        Vector2 position, C* target, void (C::*method)(), float width = 90) {
  RectTransform* r = Box(name, parent, anchor, position, Vector2(width, 50));
  // A button's rounded face, as the strip's other buttons have.
  Fill(r, kTab)->sprite = PanelPictures::Button(static_cast<int>(width), 50, 14);
  r->gameObject()->AddComponent<Button>()->onClick.AddPersistentListener(target, method, name);
  // The caption keeps clear of the face's rounded ends; a longer word of
  // another language is set smaller to stay there.
  Text* label = Label(r, "caption", caption, 18, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(width - 18, 50));
  label->raycastTarget = false;
  label->gameObject()->AddComponent<LabelFitsScreen>()->smallest = 16;
  // Arrows read alike in every language.
  if (caption != ">>") TextTranslatorUI::AddTo(label);
  return r->gameObject();
}

InputField* SearchInput(Transform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
  RectTransform* r = Box(name, parent, anchor, position, size);
  const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  Fill(r, Color(0.16f, 0.12f, 0.3f, 1))->sprite = PanelPictures::Button(w, h, h / 2);
  auto* field = r->gameObject()->AddComponent<InputField>();
  field->textComponent = Label(r, "text", "", 20, Vector2(0.5f, 0.5f), Vector2(0, 0), size);
  Text* hint = Label(r, "placeholder", "search", 18, Vector2(0.5f, 0.5f), Vector2(0, 0), size);
  hint->color = Color(1, 1, 1, 0.4f);
  TextTranslatorUI::AddTo(hint);
  field->placeholder = hint;
  Ref<InputField> self(field);
  r->gameObject()->AddComponent<Button>()->onClick.AddListener([self] {
    if (self) self->ActivateInputField();
  });
  return field;
}

// The search box of a bar of tab objects; it searches the given list.
InputField* BarSearchBox(Transform* holder) {
  return SearchInput(holder, "SearchBox", Vector2(0, 0.5f), Vector2(0, 0), Vector2(200, 50));
}

// The testers' screen in a wide window, laid out for 800 x 450 pixels: the
// strip with the rows under it on the left, the two bars on the right.
void ShapeTesterScreen(GameObject* screen) {
  auto* frame = screen->AddComponent<WideFrame>();
  frame->wideHeight = 450;
  frame->wideWidth = 800;
  // A square window takes it too: the tall layout there spans the strip
  // across 800 units, a little short of its tabs, so the last stood cut at
  // its end as if the strip held no more.
  frame->squareIsWide = true;
  // A tall window near square leaves the tall layout less than its 800
  // units: it scales down whole there, its rows over BACK's corner.
  frame->tallHeight = 800;
  auto* places = screen->AddComponent<ShapeRects>();
  auto place = [places](const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 at,
                        Vector2 size) {
    places->Add(name, {.at = at, .size = size, .anchorMin = anchorMin, .anchorMax = anchorMax, .pivot = pivot});
  };
  const Vector2 top(0, 1), half(0.5f, 1);
  place("title", {0.25f, 1}, {0.25f, 1}, {0.5f, 0.5f}, {0, -24}, {380, 30});
  // A little past the half, so its viewport holds its first two tabs whole.
  place("TabStrip", {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {6, 0}, {12, 0});
  // Right of the back button in the bottom left corner.
  place("rowsTitle", top, top, {0.5f, 0.5f}, {285, -290}, {210, 30});
  place("Rows", top, top, {0.5f, 0.5f}, {285, -375}, {210, 110});
  place("olderTitle", {0.75f, 1}, {0.75f, 1}, {0.5f, 0.5f}, {0, -24}, {380, 30});
  place("OlderTabBar", half, {1, 1}, half, {0, -50}, {-20, 140});
  place("practiceTitle", {0.75f, 1}, {0.75f, 1}, {0.5f, 0.5f}, {0, -205}, {380, 30});
  place("PracticeTabBar", half, {1, 1}, half, {0, -230}, {-20, 140});
}

void Build() {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->AddComponent<Camera>();
  LevelController::Ensure();
  GameObject* rootObject = GameObject::CreateUI(FreePlayTabsScene::kSceneName);
  rootObject->AddComponent<Canvas>()->sortingOrder = 100;
  layout::GrowWithScreen(rootObject);
  // Near square the bars keep the half of a wide window's width their tabs fit in.
  rootObject->AddComponent<NearSquareKeepsWidth>();
  auto* root = static_cast<RectTransform*>(rootObject->transform());
  root->anchorMin = Vector2(0, 0);
  root->anchorMax = Vector2(1, 1);
  root->sizeDelta = Vector2(0, 0);
  Fill(root, kBack);
  // Whole above the advertising banner.
  Transform* area = BannerArea::ScreenAbove(root);

  GameObject* screen = GameObject::CreateUI("FreePlay", area);
  screen->SetActive(false);
  auto* screenRect = static_cast<RectTransform*>(screen->transform());
  screenRect->anchorMin = Vector2(0, 0);
  screenRect->anchorMax = Vector2(1, 1);
  screenRect->sizeDelta = Vector2(0, 0);
  auto* demo = screen->AddComponent<FreePlayTabsDemo>();
  // The headings read in the player's language, as every other screen's do.
  TextTranslatorUI::AddTo(
      Label(screen->transform(), "title", "TAB STRIP", 20, Vector2(0.5f, 1), Vector2(0, -24), Vector2(600, 30)));
  FreePlayTabHeaderControllerNew* strip = FreePlayTabsScene::BuildTabStrip(screen->transform());

  TextTranslatorUI::AddTo(Label(screen->transform(), "olderTitle", "OLDER TAB BAR", 20, Vector2(0.5f, 1),
                                Vector2(0, -300), Vector2(600, 30)));
  FreePlayTabHeaderController* olderBar = FreePlayTabsScene::BuildOlderTabBar(screen->transform(), 325);
  Ref<FreePlayTabsDemo> searched(demo);
  if (GameObject* box = olderBar->gSearchBox.get())
    box->GetComponent<InputField>()->onValueChanged.AddListener([searched](const std::string& text) {
      if (searched) searched->OnSearchSong(text);
    });

  TextTranslatorUI::AddTo(Label(screen->transform(), "practiceTitle", "PRACTICE TAB BAR", 20, Vector2(0.5f, 1),
                                Vector2(0, -480), Vector2(600, 30)));
  PracticeFreePlayTabHeaderController* practiceBar = FreePlayTabsScene::BuildPracticeTabBar(screen->transform(), 505);
  practiceBar->listSongController = demo;

  TextTranslatorUI::AddTo(
      Label(screen->transform(), "rowsTitle", "ROWS", 20, Vector2(0.5f, 1), Vector2(0, -650), Vector2(600, 30)));
  demo->rowsText = Label(screen->transform(), "Rows", "", 18, Vector2(0.5f, 1), Vector2(0, -720), Vector2(600, 110));
  demo->strip = strip;
  demo->olderBar = olderBar;
  ShapeTesterScreen(screen);
  screen->SetActive(true);
  ScreenTrip::AddBackButton(area, ScreenTrip::Corner::BottomLeft);
}

template <class Bar>
Bar* TabObjectBar(Transform* parent, const std::string& name, float y) {
  RectTransform* r = Box(name, parent, Vector2(0.5f, 1), Vector2(0, 0), Vector2(0, 0));
  r->pivot = Vector2(0.5f, 1);
  Across(r, y, 140);
  r->gameObject()->AddComponent<TabRow>();
  auto* bar = r->gameObject()->AddComponent<Bar>();
  Transform* holder = GameObject::CreateUI("Templates", r)->transform();
  holder->gameObject()->SetActive(false);
  bar->tabAllPrefab = BarTab(holder, "All", nullptr);
  bar->tabNewPrefab = BarTab(holder, "New", nullptr);
  bar->tabFavoritePrefab = BarTab(holder, "Favorite", Picture("star"));
  bar->tabHeaderPrefab = BarTab(holder, "Mod", nullptr, true);
  bar->gSearchBox = BarSearchBox(holder)->gameObject();
  return bar;
}

}  // namespace

FreePlayTabHeaderControllerNew* FreePlayTabsScene::BuildTabStrip(Transform* parent) {
  GameObject* stripObject = GameObject::CreateUI("TabStrip", parent);
  auto* stripRect = static_cast<RectTransform*>(stripObject->transform());
  stripRect->anchorMin = Vector2(0, 0);
  stripRect->anchorMax = Vector2(1, 1);
  stripRect->sizeDelta = Vector2(0, 0);
  auto* strip = stripObject->AddComponent<FreePlayTabHeaderControllerNew>();
  Transform* holder = GameObject::CreateUI("Templates", stripObject->transform())->transform();
  holder->gameObject()->SetActive(false);
  RectTransform* view = Box("Scroller", stripObject->transform(), Vector2(0.5f, 1), Vector2(0, 0), Vector2(0, 0));
  Across(view, 95, 90);
  Fill(view, Color(0.16f, 0.15f, 0.3f, 1));
  RectTransform* content = Box("Content", view, Vector2(0, 0.5f), Vector2(0, 0), Vector2(0, 90));
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->viewport = view;
  scroll->vertical = false;
  auto* list = view->gameObject()->AddComponent<RecycledList>();
  list->scrollRect = scroll;
  list->scrollDirection = RecycledList::ScrollDirection::Horizontal;
  list->spacing = 6;
  strip->scroller = list;
  strip->tabPlayerInfoPrefab = StripCell(holder, "TabPlayerInfo", "PLAYER", Picture("player"));
  strip->tabAllPrefab = StripCell(holder, "TabAll", "ALL", nullptr);
  strip->tabNewPrefab = StripCell(holder, "TabNew", "NEW", nullptr);
  strip->tabFavoritePrefab = StripCell(holder, "TabFavorite", "FAVORITE", Picture("star"));
  strip->tabHeaderPrefab = StripCell(holder, "TabMod", "", nullptr, false, true);
  strip->tabSearchPrefab = StripCell(holder, "TabSearch", "SEARCH", Picture("search"), true);
  strip->tabSeparatePrefab = StripCell(holder, "TabSeparate", "", nullptr);

  // A rounded face the pin's colour tints, beside SEARCH and clear of it.
  RectTransform* pin = Box("PinMod", stripObject->transform(), Vector2(0, 1), Vector2(38, -180), Vector2(46, 46));
  strip->pinModButton = Fill(pin, Color::white());
  strip->pinModButton->sprite = PanelPictures::Button(46, 46, 14);
  pin->gameObject()->AddComponent<Button>()->onClick.AddPersistentListener(
      strip, &FreePlayTabHeaderControllerNew::OnClickPinModButton, "OnClickPinModButton");
  Image* pinIcon = Fill(Box("icon", pin, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(36, 36)), Color::white());
  pinIcon->sprite = Picture("pin");
  pinIcon->raycastTarget = false;
  strip->pinModIcon = pinIcon;
  InputField* input =
      SearchInput(stripObject->transform(), "SearchInput", Vector2(0.5f, 1), Vector2(0, -245), Vector2(420, 50));
  input->onValueChanged.AddPersistentListener(strip, &FreePlayTabHeaderControllerNew::OnSearchSongValueChanged,
                                              "OnSearchSongValueChanged");
  strip->searchInputField = input;
  // SEARCH and CLOSE share a slot wide enough for their words in every language.
  constexpr float kSearchWidth = 140;
  strip->searchButton =
      SmallButton(stripObject->transform(), "SearchButton", "SEARCH", Vector2(0, 1), Vector2(140, -180), strip,
                  &FreePlayTabHeaderControllerNew::OpenSearchContainer, kSearchWidth);
  strip->closeSearchButton =
      SmallButton(stripObject->transform(), "CloseSearchButton", "CLOSE", Vector2(0, 1), Vector2(140, -180), strip,
                  &FreePlayTabHeaderControllerNew::CloseSearchContainer, kSearchWidth);
  // The open search goes before the list: the back key closes it first.
  BackKey::Mark(strip->closeSearchButton.get());
  SmallButton(stripObject->transform(), "ToEnd", ">>", Vector2(0, 1), Vector2(265, -180), strip,
              &FreePlayTabHeaderControllerNew::OnClickSearchButton);
  strip->CloseSearchContainer();
  return strip;
}

FreePlayTabHeaderController* FreePlayTabsScene::BuildOlderTabBar(Transform* parent, float y) {
  return TabObjectBar<FreePlayTabHeaderController>(parent, "OlderTabBar", y);
}

PracticeFreePlayTabHeaderController* FreePlayTabsScene::BuildPracticeTabBar(Transform* parent, float y) {
  return TabObjectBar<PracticeFreePlayTabHeaderController>(parent, "PracticeTabBar", y);
}

void FreePlayTabsScene::Register() {
  if (!SceneManager::IsRegistered(kSceneName)) SceneManager::Register(kSceneName, Build);
}

}  // namespace game
