// The mod list panel from its template, in a scene: mod rows that open into
// their weeks, the selected row's place and link lines, the search and the
// request popup, and the week screen told of every selection.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/delivery/ModListUI.h"
#include "content/songs/Song.h"
#include "content/songs/SongData.h"
#include "core/play/level/LevelController.h"
#include "core/play/level/LevelProgress.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "platform/PlatformServices.h"
#include "platform/nativekit/NativeKit.h"
#include "tests/content/delivery/DeliveryFixture.h"
#include "tests/ui/sceneflow/PopupDouble.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "ui/selection_screens/IWeekSelect.h"

namespace game {
namespace {

using namespace engine;

struct RecordingWeekSelect : IWeekSelect {
  std::vector<int> weeks;
  void SelectWeek(int week) override { weeks.push_back(week); }
};

struct RecordingPopup : game::test::PopupDouble {
  std::string message;
  Buttons buttons;
  bool shown = false, closeOutside = false;
  void ShowWithIcon(const std::string&, const std::string& text, const Buttons& b, bool outside) override {
    message = text;
    buttons = b;
    shown = true;
    closeOutside = outside;
  }
  void Hide() override { shown = false; }
};

// The x of every point on a row's lane, in drawing order.
std::vector<float> LaneXs(const WeekProgressionItem& row, size_t lane) {
  std::vector<float> xs;
  for (const Vector3& p : row.linePaths.at(lane)->points) xs.push_back(p.x);
  return xs;
}

class ModListUITest : public DeliveryFixture {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void SetUp() override {
    DeliveryFixture::SetUp();
    UseShippedAssets();
    level = Create("Level")->AddComponent<LevelController>();
    auto data = std::make_shared<SongData>();
    // Weeks 0..4 by first appearance; mods m1 (weeks 0, 1), m2 (2, 4), m3 (3).
    const std::vector<std::array<const char*, 4>> songs = {{"s1", "w-a", "m1", "Dax"},  {"s2", "w-b", "m1", "Mira"},
                                                           {"s3", "w-c", "m2", "Kobo"}, {"s4", "w-d", "m3", "Dax"},
                                                           {"s5", "w-e", "m2", "Lumi"}, {"s6", "w-e", "m2", "Dax"}};
    for (const auto& [id, week, mod, singer] : songs) {
      auto s = std::make_shared<Song>();
      s->id = id;
      s->songName = std::string("Song ") + id;
      s->weekId = week;
      s->modId = mod;
      s->modName = std::string("Pack ") + mod;
      s->singer = singer;
      data->listSong.push_back(s);
    }
    level->PrepareListSong(data);
    ASSERT_EQ(level->weeksInfo.size(), 5u);
    IWeekSelect::live = &weekScreen;
    SceneFlowServices::popup = popup;
    ModListUI::RegisterTemplate();
  }
  void TearDown() override {
    IWeekSelect::live = nullptr;
    DeliveryFixture::TearDown();
  }

  ModListUI* Open(int currentWeek) {
    level->currentWeek = currentWeek;
    GameObject* go = Object::Instantiate(Templates::Get(ModListUI::kTemplateName));
    go->SetActive(true);
    panel = go->GetComponent<ModListUI>();
    RunFrame();  // start
    return panel;
  }
  // Rows as "modId:week" with '*' for open main rows and '-' for week rows.
  std::vector<std::string> Rows() const {
    std::vector<std::string> out;
    for (const auto& r : panel->displayWeeksInfo)
      out.push_back(std::string(r->isMainWeek ? (r->isExpand ? "*" : "") : "-") + r->modId + ":" +
                    std::to_string(r->week));
    return out;
  }
  void Type(const std::string& text) { panel->searchInputField->set_text(text); }

  LevelController* level = nullptr;
  ModListUI* panel = nullptr;
  RecordingWeekSelect weekScreen;
  std::shared_ptr<RecordingPopup> popup = std::make_shared<RecordingPopup>();
};

TEST_F(ModListUITest, TheCurrentWeeksModOpensAndRowsOpenAndCloseByTaps) {
  Open(1);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"*m1:0", "-m1:1", "m2:2", "m3:3"}));
  EXPECT_EQ(panel->selectedWeek, 1);
  EXPECT_EQ(weekScreen.weeks, std::vector<int>{1});
  EXPECT_EQ(ModListUI::ins.get(), panel);

  // A closed mod row opens; the selected open mod row, tapped again, closes.
  panel->OnClickWeekItem(2);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"*m1:0", "-m1:1", "*m2:2", "-m2:4", "m3:3"}));
  panel->OnClickWeekItem(2);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"*m1:0", "-m1:1", "m2:2", "m3:3"}));
  panel->OnClickWeekItem(2);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"*m1:0", "-m1:1", "*m2:2", "-m2:4", "m3:3"}));
  // A row of an open group that is not selected is only selected.
  panel->OnClickWeekItem(4);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"*m1:0", "-m1:1", "*m2:2", "-m2:4", "m3:3"}));
  // The selected week row tapped again closes its group and goes; the week stays selected.
  panel->OnClickWeekItem(4);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"*m1:0", "-m1:1", "m2:2", "m3:3"}));
  EXPECT_EQ(panel->selectedWeek, 4);
  EXPECT_EQ(weekScreen.weeks, (std::vector<int>{1, 2, 2, 2, 4, 4}));

  // The week screen's own choice: nothing for the week already selected.
  panel->OnSelectWeekItem(4);
  EXPECT_EQ(weekScreen.weeks.size(), 6u);
  // A row view's tap reaches the panel.
  auto views = panel->scroller->ActiveCellViews();
  ASSERT_FALSE(views.empty());
  auto* row = dynamic_cast<WeekProgressionItem*>(views.back());
  ASSERT_NE(row, nullptr);
  const int tapped = row->week;
  ASSERT_TRUE(row->button->Press());
  EXPECT_EQ(weekScreen.weeks.back(), tapped);
  EXPECT_EQ(panel->selectedWeek, tapped);
}

// A week's lock is the story's when the list opens from a mode that keeps no
// weeks (the hub's free play), and the note-up story's there.
TEST_F(ModListUITest, TheLocksAreTheStorysUnlessANoteUpStoryOpensTheList) {
  LevelProgress::SetWeekUnlocked(GameMode::StoryMode, "w-a", 1);
  LevelProgress::SetWeekUnlocked(GameMode::StoryModeNoteUp, "w-b", 1);
  struct Case {
    GameMode mode;
    float lockA, lockB;  // the locks' alpha on the rows of w-a and w-b
  };
  for (const Case& c :
       {Case{GameMode::FreePlay, 0, 1}, Case{GameMode::StoryMode, 0, 1}, Case{GameMode::StoryModeNoteUp, 1, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    level->gameMode = c.mode;
    Open(1);
    std::map<std::string, float> locks;
    for (RecycledCellView* cell : panel->scroller->ActiveCellViews())
      if (auto* row = dynamic_cast<WeekProgressionItem*>(cell)) locks[row->weekId] = row->lockIcon->color.a;
    EXPECT_EQ(locks["w-a"], c.lockA);
    EXPECT_EQ(locks["w-b"], c.lockB);
    Object::DestroyImmediate(panel->gameObject());
  }
}

TEST_F(ModListUITest, SearchListsMatchingWeeksAndAsksForAModWhenNothingMatches) {
  Open(0);
  panel->requestSongButton->SetActive(false);
  Type("DAX");
  // s1 (week 0), s4 (3), s6 (4): one row per week, by week, named after the singer.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"m1:0", "m3:3", "m2:4"}));
  EXPECT_EQ(panel->displayWeeksInfo[2]->weekName, "Dax");
  EXPECT_FALSE(panel->displayWeeksInfo[0]->canExpand);
  EXPECT_FALSE(panel->requestSongButton->activeSelf());
  Type("pack m2");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"m2:2", "m2:4"}));
  // A change of case only is no new search.
  panel->displayWeeksInfo.clear();
  Type("PACK M2");
  EXPECT_TRUE(panel->displayWeeksInfo.empty());
  Type("nobody sings this");
  EXPECT_TRUE(panel->displayWeeksInfo.empty());
  EXPECT_TRUE(panel->requestSongButton->activeSelf());
  Type("");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"m1:0", "m2:2", "m3:3"})) << "every group closed";
  EXPECT_FALSE(panel->requestSongButton->activeSelf());

  // Leaving with a search up clears it, and coming back rebuilds the list.
  Type("kobo");
  panel->gameObject()->SetActive(false);
  EXPECT_EQ(panel->searchInputField->text(), "");
  EXPECT_EQ(panel->lastSearchKey, "");
  EXPECT_TRUE(panel->needReloadData);
  panel->gameObject()->SetActive(true);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"*m1:0", "-m1:1", "m2:2", "m3:3"}));
}

TEST_F(ModListUITest, TheSelectedRowLandsThirdAndDrawsItsLinks) {
  struct Case {
    int row, count, target;
  };
  for (const Case& k : {Case{0, 10, 0}, Case{1, 10, 0}, Case{4, 10, 2}, Case{9, 10, 5}, Case{3, 4, 0}, Case{0, 4, 0}})
    EXPECT_EQ(ModListUI::ScrollTarget(k.row, k.count), k.target) << k.row << " of " << k.count;

  // Week 0 leads on to week 1 (the next row) and week 3 (two rows further).
  level->listWeekRelationships[0].nextWeeksId = {"w-b", "w-d", "w-none"};
  Open(0);
  auto* selected = dynamic_cast<WeekProgressionItem*>(panel->scroller->GetCellViewAtDataIndex(0));
  ASSERT_NE(selected, nullptr);
  EXPECT_TRUE(selected->isSelected);
  EXPECT_FLOAT_EQ(selected->container->localScale.x, 1.1f);
  // Both lines on lane 0 (the first line decides for all), none to a week the list does not show.
  EXPECT_EQ(LaneXs(*selected, 0), (std::vector<float>{0, 200, 0, 600}));
  EXPECT_TRUE(LaneXs(*selected, 1).empty());
  auto* other = dynamic_cast<WeekProgressionItem*>(panel->scroller->GetCellViewAtDataIndex(2));
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(LaneXs(*other, 0).empty());
  EXPECT_FLOAT_EQ(other->container->localScale.x, 1.0f);

  level->listWeekRelationships[0].nextWeeksId = {"w-d", "w-c"};
  panel->OnClickWeekItem(0);  // closes the group: week 3 is two rows away, week 2 the next row
  EXPECT_EQ(Rows(), (std::vector<std::string>{"m1:0", "m2:2", "m3:3"}));
  selected = dynamic_cast<WeekProgressionItem*>(panel->scroller->GetCellViewAtDataIndex(0));
  ASSERT_NE(selected, nullptr);
  EXPECT_TRUE(LaneXs(*selected, 0).empty());
  // Each line on the detour lane: out, to the bend, across, back in.
  EXPECT_EQ(LaneXs(*selected, 1), (std::vector<float>{0, 0, 400, 400, 0, 0, 200, 200}));
}

TEST_F(ModListUITest, TheRequestPopupOpensTheStorePageOnlyAtAStoreOrHttpsAddress) {
  Open(0);
  platform::PlatformServices::nativeKit().openedUrls.clear();
  panel->OnClickRequestSongButton();
  ASSERT_TRUE(popup->shown);
  EXPECT_EQ(popup->message,
            "Please rate 5 star and add your mod name in review. We will try to add as soon as possible!");
  EXPECT_TRUE(popup->closeOutside);
  ASSERT_EQ(popup->buttons.size(), 2u);
  EXPECT_EQ(popup->buttons[0].first, "Yes");
  popup->buttons[0].second();
  EXPECT_FALSE(popup->shown);
  auto& kit = platform::PlatformServices::nativeKit();
  ASSERT_EQ(kit.openedUrls.size(), 1u);
  EXPECT_EQ(kit.openedUrls[0], GameConfig::GAME_URL());

  const std::string before = GameConfig::STORE_APP_DETAILS_URL;
  for (const char* prefix : {"market://details?id=", "javascript:alert(1)//", "file:///etc/passwd?"}) {
    GameConfig::STORE_APP_DETAILS_URL = prefix;
    panel->OnClickRequestSongButton();
    popup->buttons[0].second();
  }
  GameConfig::STORE_APP_DETAILS_URL = before;
  ASSERT_EQ(kit.openedUrls.size(), 2u) << "the store scheme passes, nothing else";
  EXPECT_EQ(kit.openedUrls[1].rfind("market://", 0), 0u);
  popup->buttons[1].second();
  EXPECT_FALSE(popup->shown);
}

}  // namespace
}  // namespace game
