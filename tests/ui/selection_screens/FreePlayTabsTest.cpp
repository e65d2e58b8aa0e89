// The free-play tab bars as the game's tab screen ships them, over a small
// catalogue of mods: the strip's order, marks, pins and search; the older
// bar's named tabs; the practice bar's one-time build.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "content/songs/SongData.h"
#include "core/play/level/LevelController.h"
#include "engine/image/ImageResources.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectGeometry.h"
#include "ui/selection_screens/FreePlayTabHeaderController.h"
#include "ui/selection_screens/FreePlayTabHeaderControllerNew.h"
#include "ui/selection_screens/FreePlayTabsScene.h"
#include "ui/selection_screens/PracticeFreePlayTabHeaderController.h"

namespace game {
namespace {

using Strip = FreePlayTabHeaderControllerNew;

class FreePlayTabsTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    static const bool loaders = (RegisterImageLoaders(), true);
    (void)loaders;
    FreePlayTabsScene::Register();
  }

  struct Week {
    int week;
    std::string weekId, name, modId;
    std::vector<std::string> songs;  // ids; a song's singer is its week's name
  };
  // The standard fixture: mod m1 over weeks 1 and 2, m2, m3, and a "week0"
  // mod with one song (two with week0Songs 2).
  static std::vector<Week> Weeks(int week0Songs = 1) {
    std::vector<Week> w{{1, "w1", "Alpha", "m1", {"a1", "a2"}},
                        {2, "w2", "Alpha Two", "m1", {"a3"}},
                        {3, "w3", "Beta", "m2", {"b1"}},
                        {4, "week0", "Zero", "m0", {"z1"}},
                        {5, "w5", "Gamma", "m3", {"c1"}}};
    if (week0Songs > 1) w[3].songs.push_back("z2");
    return w;
  }

  // Loads the tab screen over the given weeks and shows it afresh (as the
  // free-play screen does each time it opens), then runs a frame.
  void Open(const std::vector<Week>& weeks, const std::vector<int>& unlockedStoryWeeks = {}) {
    ASSERT_TRUE(SceneManager::LoadSceneNow(FreePlayTabsScene::kSceneName));
    LevelController* level = LevelController::ins;
    ASSERT_TRUE(level);
    level->listSong.clear();
    level->weeksInfo.clear();
    for (const Week& w : weeks) {
      WeekInfo info;
      info.week = w.week;
      info.weekId = w.weekId;
      info.weekName = w.name;
      info.modId = w.modId;
      level->weeksInfo.push_back(info);
      for (const std::string& id : w.songs) {
        auto s = std::make_shared<Song>();
        s->id = id;
        s->songName = "Song " + id;
        s->singer = w.name;
        s->week = w.week;
        s->weekId = w.weekId;
        s->modId = w.modId;
        level->listSong.push_back(s);
      }
    }
    if (level->songData) level->songData->listNewSongsID.clear();
    for (int week : unlockedStoryWeeks) level->UnlockWeek(week, GameMode::StoryMode);
    Reopen();
  }
  void Reopen() {
    GameObject* screen = Screen();
    screen->SetActive(false);
    screen->SetActive(true);
    RunFrame();
    RunFrame();  // tabs made in the first frame find their bar
  }
  static GameObject* Screen() { return Find("FreePlay"); }
  static GameObject* Find(const std::string& path) {
    GameObject* root = GameObject::Find(FreePlayTabsScene::kSceneName);
    // The screen stands on the scene's dock above the advertising banner.
    Transform* t = root ? root->transform()->Find("ScreenDock/ScreenDockFit/" + path) : nullptr;
    return t ? t->gameObject() : nullptr;
  }
  static Strip* TheStrip() { return Object::FindObjectOfType<Strip>(); }
  static std::string Rows() { return Find("FreePlay/Rows")->GetComponent<Text>()->text; }

  // The strip's shown entries as "type:text:modId", pinned ones starred.
  static std::vector<std::string> Shown() {
    std::vector<std::string> out;
    for (const auto& e : TheStrip()->listTabDataShown)
      out.push_back(std::to_string(e->type) + ":" + e->text + ":" + e->modId + (e->isPinned ? "*" : "") +
                    (e->active ? "!" : ""));
    return out;
  }
  // Clicks the strip's cell of the shown entry at that index, through its button.
  static void ClickCell(int index) {
    RecycledList* view = TheStrip()->scroller.get();
    view->JumpToDataIndex(index);
    RunFrame();
    RecycledCellView* cell = view->GetCellViewAtDataIndex(index);
    ASSERT_TRUE(cell) << index;
    EventSystem::PointerClick(cell->gameObject());
  }
};

TEST_F(FreePlayTabsTest, TheStripListsFixedTabsSeparatorsAndOneTabPerMod) {
  Open(Weeks());
  // m1 once, from its first week; the "week0" mod with one song has no tab.
  EXPECT_EQ(Shown(),
            (std::vector<std::string>{"1000:Player Info:", "1:ALL:!", "5:NEW:", "2:Favorite:", "1002:Separate:",
                                      "1002:Separate:", "7:Alpha:m1", "7:Beta:m2", "7:Gamma:m3"}));
  // The view asks the strip: one cell per entry, sized by kind.
  RecycledList* view = TheStrip()->scroller.get();
  EXPECT_EQ(view->NumberOfCells(), 9);
  const std::pair<int, float> sizes[] = {{0, 280}, {1, 100}, {3, 100}, {4, 10}, {6, 100}};
  for (auto [index, size] : sizes) EXPECT_EQ(TheStrip()->GetCellViewSize(view, index), size) << index;
  EXPECT_EQ(Rows().rfind("tab 1:", 0), 0u) << Rows();
  // The ALL cell shows its mark; the others their dim cover.
  auto* all = dynamic_cast<FreePlayTabHeaderNew*>(view->GetCellViewAtDataIndex(1));
  auto* player = dynamic_cast<FreePlayTabHeaderNew*>(view->GetCellViewAtDataIndex(0));
  ASSERT_TRUE(all && player);
  for (auto* cell : {all, player})
    for (const auto& part : {cell->listObjectsEnable[0], cell->listObjectsDisable[0]})
      EXPECT_EQ(part->transform()->parent(), cell->transform()) << "a cell drives its own parts";
  EXPECT_TRUE(all->listObjectsEnable[0]->activeSelf());
  EXPECT_FALSE(all->listObjectsDisable[0]->activeSelf());
  EXPECT_FALSE(player->listObjectsEnable[0]->activeSelf());
  EXPECT_TRUE(player->listObjectsDisable[0]->activeSelf());
  EXPECT_FALSE(TheStrip()->pinModButton->gameObject()->activeSelf()) << "no pin on ALL";
  // The search button's neighbour scrolls the strip to its end.
  EventSystem::PointerClick(Find("FreePlay/TabStrip/ToEnd"));
  RunFrame();
  EXPECT_GT(view->scrollPosition(), 0.0f);
  EXPECT_FLOAT_EQ(view->scrollPosition(), view->ScrollSize());  // the scrollable length

  // Two songs of the "week0" week give it a tab.
  Open(Weeks(2));
  EXPECT_EQ(Shown().size(), 10u);
  EXPECT_EQ(Shown()[8], "7:Zero:m0");
}

TEST_F(FreePlayTabsTest, AModWithoutItsPictureShowsNoBlankFace) {
  Open(Weeks());
  RecycledList* view = TheStrip()->scroller.get();
  auto cell = [view](int index) {
    view->JumpToDataIndex(index);
    RunFrame();
    return dynamic_cast<FreePlayTabHeaderNew*>(view->GetCellViewAtDataIndex(index));
  };
  ASSERT_TRUE(cell(6) && cell(6)->icon);
  EXPECT_FALSE(cell(6)->icon->enabled()) << "mod m1 names no picture";
  // With its picture the mod's face shows again.
  auto picture = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2), engine::Rect(0, 0, 2, 2),
                                        engine::Vector2(0.5f, 0.5f));
  for (WeekInfo& w : LevelController::ins->weeksInfo) w.iconOP = picture;
  Reopen();
  ASSERT_TRUE(cell(6) && cell(6)->icon);
  EXPECT_TRUE(cell(6)->icon->enabled());
  EXPECT_EQ(cell(6)->icon->sprite, picture);
}

TEST_F(FreePlayTabsTest, AClickedModTabIsMarkedByTheScreenAndShowsItsSongs) {
  Open(Weeks());
  ClickCell(6);  // Alpha
  EXPECT_EQ(Rows(), "tab 7 m1:\nSong a1\nSong a2\nSong a3");
  EXPECT_EQ(Shown()[6], "7:Alpha:m1!");
  EXPECT_EQ(Shown()[1], "1:ALL:");
  ASSERT_TRUE(TheStrip()->currentTabData);
  EXPECT_EQ(TheStrip()->currentTabData->modId, "m1");
  Image* pin = TheStrip()->pinModButton.get();
  EXPECT_TRUE(pin->gameObject()->activeSelf());
  EXPECT_EQ(pin->color, Color::white());
  // A saved tab the strip has no entry for marks nothing and hides the pin.
  TheStrip()->SetTabEnable(7, "gone");
  EXPECT_FALSE(TheStrip()->currentTabData);
  EXPECT_FALSE(pin->gameObject()->activeSelf());
  TheStrip()->OnClickPinModButton();  // nothing to pin: no change
  EXPECT_EQ(PlayerDataStore::GetModPinnedIndex(GameMode::FreePlay), 0);
}

TEST_F(FreePlayTabsTest, AModTabNamesItsModInTheTabsTypeAndShrinksOnlyANameTooLongForItsCell) {
  std::vector<Week> weeks = Weeks();
  weeks[2].name = "Beta Gamma Delta Epsilon";  // m2's tab name, far wider than a cell
  Open(weeks);
  RecycledList* view = TheStrip()->scroller.get();
  // The ALL tab's own label sets the strip's type.
  RecycledCellView* all = view->GetCellViewAtDataIndex(1);
  Transform* allLabel = all ? all->transform()->Find("label") : nullptr;
  ASSERT_TRUE(allLabel);
  const int designed = allLabel->GetComponent<Text>()->fontSize;
  view->JumpToDataIndex(7);
  RunFrame();
  auto* alpha = dynamic_cast<FreePlayTabHeaderNew*>(view->GetCellViewAtDataIndex(6));
  auto* beta = dynamic_cast<FreePlayTabHeaderNew*>(view->GetCellViewAtDataIndex(7));
  ASSERT_TRUE(alpha && beta && alpha->caption && beta->caption);
  EXPECT_EQ(alpha->caption->fontSize, designed) << "a short name keeps the other tabs' type";
  EXPECT_LT(beta->caption->fontSize, designed);
  EXPECT_GE(beta->caption->fontSize, 12) << "not below a size still read";
  // A recycled cell given a short name again takes the designed type back.
  beta->SetInfo(TheStrip(), TheStrip()->listTabDataShown[6]);
  EXPECT_EQ(beta->caption->text, "Alpha");
  EXPECT_EQ(beta->caption->fontSize, designed);
}

// A name of two words too wide for one line goes on two in the tabs' own
// type, the face above it made smaller and clear of it; one word too wide
// stays one line, set smaller; a recycled cell takes the one-line look back.
TEST_F(FreePlayTabsTest, AModNameTooWideForOneLineGoesOnTwoUnderASmallerFace) {
  struct Case {
    const char* name;
    const char* shown;
    bool twoLines;
  };
  for (const Case& c :
       {Case{"Coach Lumina", "Coach\nLumina", true}, Case{"Brightwaterfalls", "Brightwaterfalls", false}}) {
    SCOPED_TRACE(c.name);
    std::vector<Week> weeks = Weeks();
    weeks[2].name = c.name;  // m2's tab
    Open(weeks);
    RecycledList* view = TheStrip()->scroller.get();
    view->JumpToDataIndex(7);
    RunFrame();
    auto* alpha = dynamic_cast<FreePlayTabHeaderNew*>(view->GetCellViewAtDataIndex(6));
    auto* tab = dynamic_cast<FreePlayTabHeaderNew*>(view->GetCellViewAtDataIndex(7));
    ASSERT_TRUE(alpha && tab && tab->caption && tab->icon);
    auto box = [](Component* c) { return static_cast<RectTransform*>(c->transform()); };
    const float faceWidth = box(alpha->icon.get())->sizeDelta.x;
    EXPECT_EQ(tab->caption->text, c.shown);
    if (c.twoLines) {
      EXPECT_EQ(tab->caption->fontSize, alpha->caption->fontSize) << "the other tabs' type";
      EXPECT_LT(box(tab->icon.get())->sizeDelta.x, faceWidth);
      const Rect name = RectGeometry::WorldRect(box(tab->caption.get()));
      const Rect face = RectGeometry::WorldRect(box(tab->icon.get()));
      EXPECT_LE(name.yMax(), face.yMin()) << "the name's lines clear of the face";
      const Rect cell = RectGeometry::WorldRect(box(tab));
      EXPECT_LE(face.yMax(), cell.yMax()) << "the face inside its tab";
    } else {
      EXPECT_EQ(box(tab->icon.get())->sizeDelta.x, faceWidth);
    }
    if (!c.twoLines) {
      EXPECT_LT(tab->caption->fontSize, alpha->caption->fontSize) << "one word, set smaller";
    }
    // Recycled for the short name: one line and the full face again.
    tab->SetInfo(TheStrip(), TheStrip()->listTabDataShown[6]);
    EXPECT_EQ(tab->caption->text, "Alpha");
    EXPECT_EQ(box(tab->icon.get())->sizeDelta.x, faceWidth);
    EXPECT_EQ(box(tab->caption.get())->sizeDelta, box(alpha->caption.get())->sizeDelta);
  }
}

TEST_F(FreePlayTabsTest, PinsKeepTheirOrderPerModeAndUnpinningNeverReusesAnOrder) {
  Open(Weeks());
  auto pinShown = [](const std::string& mod) {
    Strip* s = TheStrip();
    s->SetTabEnable(7, mod);
    s->OnClickPinModButton();
  };
  const float before = TheStrip()->scroller->scrollPosition();
  pinShown("m1");
  pinShown("m2");
  pinShown("m1");  // the shown m1 is pinned: unpins it
  pinShown("m1");
  EXPECT_EQ(PlayerDataStore::GetModPinStatus(GameMode::FreePlay, "m1"), 3);
  EXPECT_EQ(PlayerDataStore::GetModPinStatus(GameMode::FreePlay, "m2"), 2);
  EXPECT_EQ(PlayerDataStore::GetModPinStatus(GameMode::FreePlayNoteUp, "m1"), 0) << "kept per game mode";
  // The new pinned copy sits right before the second separator, marked.
  std::vector<std::string> shown = Shown();
  ASSERT_EQ(shown.size(), 11u);
  EXPECT_EQ(shown[5], "7::m2*");
  EXPECT_EQ(shown[6], "7::m1*!");
  EXPECT_EQ(shown[7], "1002:Separate:");
  EXPECT_EQ(TheStrip()->scroller->scrollPosition(), before) << "pinning keeps the scroll";
  Image* pin = TheStrip()->pinModButton.get();
  EXPECT_EQ(pin->color, Color(71.0f / 255.0f, 1, 237.0f / 255.0f, 1));
  EXPECT_EQ(TheStrip()->pinModIcon->color, pin->color);

  // The next build orders the pins by their order: m2 then m1.
  Reopen();
  shown = Shown();
  EXPECT_EQ(shown[5], "7:Beta:m2*");
  EXPECT_EQ(shown[6], "7:Alpha:m1*");
  // Built on m1: only its main tab is marked, until the screen marks m1:
  // then both copies are, and the pinned one is the current one.
  TheStrip()->LoadListTabHeader(7, "m1");
  EXPECT_EQ(Shown()[6], "7:Alpha:m1*");
  EXPECT_EQ(Shown()[8], "7:Alpha:m1!");
  EXPECT_FALSE(TheStrip()->currentTabData->isPinned);
  TheStrip()->SetTabEnable(7, "m1");
  EXPECT_TRUE(TheStrip()->currentTabData->isPinned);
  EXPECT_EQ(Shown()[6], "7:Alpha:m1*!");
  EXPECT_EQ(Shown()[8], "7:Alpha:m1!");
  // Unpinned: the copy goes and the button turns white.
  TheStrip()->OnClickPinModButton();
  EXPECT_EQ(Shown().size(), 10u);
  EXPECT_EQ(pin->color, Color::white());
  EXPECT_EQ(PlayerDataStore::GetModPinnedIndex(GameMode::FreePlay), 3);
}

TEST_F(FreePlayTabsTest, ASearchNarrowsTheStripToTheModsFoundAndAClickEndsIt) {
  std::vector<Week> weeks = Weeks();
  for (int i = 0; i < 6; ++i) weeks.push_back({10 + i, "x" + std::to_string(i), "Extra", "e" + std::to_string(i), {}});
  weeks.back().songs = {"far"};
  Open(weeks);
  Strip* s = TheStrip();
  s->OpenSearchContainer();
  EXPECT_TRUE(s->searchInputField->gameObject()->activeSelf());
  EXPECT_FALSE(s->searchButton->activeSelf());
  EXPECT_TRUE(s->closeSearchButton->activeSelf());
  // "a1" and "c1" by id: the songs of m1 and m3 only.
  // "1" finds a1, b1, c1 and z1, whose mod has no tab.
  s->searchInputField->set_text("1");
  EXPECT_TRUE(s->isSearching);
  EXPECT_EQ(Rows(), "search '1':\nSong a1\nSong b1\nSong z1\nSong c1");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"7:Alpha:m1", "7:Beta:m2", "7:Gamma:m3"}));
  s->searchInputField->set_text("c1");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"7:Gamma:m3"}));
  s->searchInputField->set_text("a");  // names a1..a3, and singers but Zero
  EXPECT_EQ(Shown(), (std::vector<std::string>{"7:Alpha:m1", "7:Beta:m2", "7:Gamma:m3", "7:Extra:e5"}));
  // Closing the container keeps the filter and the text.
  s->CloseSearchContainer();
  EXPECT_TRUE(s->isSearching);
  EXPECT_EQ(s->searchInputField->text(), "a");
  // A click on m3's tab: the input empties, the whole strip returns, jumped
  // so that it starts two entries before m3, and m3's songs show.
  ClickCell(2);
  EXPECT_FALSE(s->isSearching);
  EXPECT_EQ(s->searchInputField->text(), "");
  EXPECT_EQ(Shown().size(), 15u);
  RunFrame();
  // m3 is entry 8: the strip starts at entry 6.
  EXPECT_FLOAT_EQ(s->scroller->scrollPosition(), s->scroller->GetScrollPositionForDataIndex(6));
  EXPECT_GT(s->scroller->scrollPosition(), 0.0f);
  EXPECT_EQ(Rows(), "tab 7 m3:\nSong c1");
  EXPECT_FALSE(s->searchInputField->gameObject()->activeSelf());
  EXPECT_TRUE(s->searchButton->activeSelf());
  // Emptying the input returns the whole strip and the tab before the search.
  s->searchInputField->set_text("zzz");
  EXPECT_TRUE(Shown().empty());
  s->searchInputField->set_text("");
  EXPECT_EQ(Shown().size(), 15u);
  EXPECT_EQ(Rows(), "tab 7 m3:\nSong c1");
  // Hiding the screen ends a search too.
  s->searchInputField->set_text("b");
  Screen()->SetActive(false);
  EXPECT_FALSE(s->isSearching);
  EXPECT_EQ(s->listTabDataShown.size(), s->listTabData.size());
}

TEST_F(FreePlayTabsTest, TheOlderBarNamesItsTabsAndMarksByName) {
  Open(Weeks());
  auto* bar = Object::FindObjectOfType<FreePlayTabHeaderController>();
  ASSERT_TRUE(bar);
  std::vector<std::string> names;
  for (const auto& h : bar->tabHeaders) names.push_back(h->gameObject()->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Tab_1", "Tab_5", "Tab_2", "Tab_7m1", "Tab_7m2", "Tab_7m3"}));
  Transform* t = bar->transform();
  EXPECT_EQ(t->GetChild(t->childCount() - 1)->gameObject(), bar->gSearchBox.get()) << "the search box comes last";
  auto selected = [bar] {
    std::vector<std::string> on;
    for (const auto& h : bar->tabHeaders)
      if (h->active) on.push_back(h->gameObject()->name);
    return on;
  };
  EXPECT_EQ(selected(), std::vector<std::string>{"Tab_1"});
  for (const auto& h : bar->tabHeaders)  // each tab shows its own mark
    EXPECT_EQ(h->listObjActive[0]->activeSelf(), h->active) << h->gameObject()->name;
  EXPECT_EQ(bar->tabHeaders[3]->listObjActive[0]->transform()->parent(), bar->tabHeaders[3]->transform());
  EXPECT_EQ(bar->tabHeaders[3]->text->text, "Alpha");
  bar->SetTabEnable(1, "x");
  EXPECT_TRUE(selected().empty()) << "the id is part of the name";
  // A click on a week tab selects it alone and shows its mod's songs.
  EventSystem::PointerClick(bar->tabHeaders[4]->gameObject());
  EXPECT_EQ(selected(), std::vector<std::string>{"Tab_7m2"});
  EXPECT_EQ(Rows(), "tab 7 m2:\nSong b1");
  EXPECT_EQ(bar->tabHeaders[4]->text->color, GameConfig::mainColor);
  EXPECT_EQ(bar->tabHeaders[0]->text->color, Color::white());
}

TEST_F(FreePlayTabsTest, ThePracticeBarBuildsOnceFromTheUnlockedStoryWeeks) {
  // Week 1 of m1 locked, week 2 unlocked: m1's tab comes from week 2.
  Open(Weeks(), {2, 3});
  auto* bar = Object::FindObjectOfType<PracticeFreePlayTabHeaderController>();
  ASSERT_TRUE(bar);
  std::vector<std::string> labels;
  for (const auto& h : bar->tabHeaders) labels.push_back(h->text->text);
  EXPECT_EQ(labels, (std::vector<std::string>{"ALL", "Favorite", "Alpha Two", "Beta"})) << "no new songs: no NEW";
  int selectedCount = 0;
  for (const auto& h : bar->tabHeaders) selectedCount += h->active ? 1 : 0;
  EXPECT_EQ(selectedCount, 1);
  EXPECT_TRUE(bar->tabHeaders[0]->active);
  EventSystem::PointerClick(bar->tabHeaders[3]->gameObject());
  EXPECT_EQ(Rows(), "tab 7 m2:\nSong b1");
  EXPECT_TRUE(bar->tabHeaders[3]->active);
  EXPECT_FALSE(bar->tabHeaders[0]->active);
  EventSystem::PointerClick(bar->tabHeaders[0]->gameObject());
  EXPECT_EQ(Rows().rfind("tab 1:", 0), 0u);
  // Built once: a later unlock or reopening adds no tab.
  LevelController::ins->UnlockWeek(5, GameMode::StoryMode);
  Reopen();
  EXPECT_EQ(bar->tabHeaders.size(), 4u);
}

// A mod's head row is its first counted week, made a main row that does not
// expand; the player's icon stays with the week rows.
TEST_F(FreePlayTabsTest, ModHeadsTakeEachModsFirstCountedWeekAsAMainRow) {
  auto icon = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2), engine::Rect(0, 0, 2, 2),
                                     engine::Vector2(0.5f, 0.5f), 100);
  std::vector<WeekInfo> weeks(4);
  const char* mods[] = {"m1", "m2", "m1", "m3"};
  for (int i = 0; i < 4; ++i) {
    weeks[i].week = i + 1;
    weeks[i].weekId = "w" + std::to_string(i + 1);
    weeks[i].weekName = std::string("Week ") + std::to_string(i + 1);
    weeks[i].modId = mods[i];
    weeks[i].modName = std::string("Mod ") + mods[i];
    weeks[i].iconOP = icon;
    weeks[i].iconMyPlayer = icon;
    weeks[i].isExpand = true;
  }
  const auto heads = Strip::ModHeads(weeks, [](const WeekInfo& w) { return w.week != 1; });
  ASSERT_EQ(heads.size(), 3u);
  EXPECT_EQ(heads[0].modId, "m2");
  EXPECT_EQ(heads[1].weekId, "w3") << "m1's first week does not count; its next one heads it";
  EXPECT_EQ(heads[1].modName, "Mod m1");
  EXPECT_EQ(heads[1].weekName, "Week 3");
  EXPECT_EQ(heads[1].week, 3);
  EXPECT_EQ(heads[2].modId, "m3");
  for (const WeekInfo& h : heads) {
    EXPECT_EQ(h.iconOP, icon);
    EXPECT_EQ(h.iconMyPlayer, nullptr);
    EXPECT_TRUE(h.isMainWeek);
    EXPECT_FALSE(h.canExpand);
    EXPECT_FALSE(h.isExpand);
  }
  EXPECT_TRUE(Strip::ModHeads(weeks, [](const WeekInfo&) { return false; }).empty());
}

// The strip builds no search entry; a layout that adds one gets the search
// cell: 500 wide, one look whatever the mark, its own input searching.
TEST_F(FreePlayTabsTest, ASearchCellSearchesWithItsOwnInput) {
  Open(Weeks());
  Strip* s = TheStrip();
  s->listTabDataShown.push_back(
      std::make_shared<FreePlayTabHeaderData>(Strip::TAB_SEARCH, "", 0, "", nullptr, false, false));
  RecycledList* view = s->scroller.get();
  view->ReloadData(0);
  const int last = static_cast<int>(s->listTabDataShown.size()) - 1;
  EXPECT_EQ(s->GetCellViewSize(view, last), 500.0f);
  view->JumpToDataIndex(last);
  RunFrame();
  auto* cell = dynamic_cast<FreePlayTabHeaderSearch*>(view->GetCellViewAtDataIndex(last));
  ASSERT_TRUE(cell);
  ASSERT_TRUE(cell->searchInputField);
  EXPECT_EQ(cell->searchInputField->transform()->parent(), cell->transform());
  const bool marked = cell->listObjectsEnable[0]->activeSelf();
  cell->data->active = !marked;
  view->RefreshActiveCellViews();
  EXPECT_EQ(cell->listObjectsEnable[0]->activeSelf(), marked);
  cell->searchInputField->Type("b1");
  EXPECT_EQ(Rows(), "search 'b1':\nSong b1");
  EXPECT_FALSE(s->isSearching) << "the strip itself is not filtered";
}

}  // namespace
}  // namespace game
