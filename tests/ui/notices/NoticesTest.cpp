// The update notices: the weeks the forced update waits for, which banner
// versions count as newer, the new-version weeks and the two popups' buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "engine/app/Application.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "misc/ads/AdsBannerStore.h"
#include "tests/ui/sceneflow/PopupDouble.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "ui/notices/ForceUpdateNotice.h"
#include "ui/notices/NewVersionNotice.h"
#include "ui/notices/ScreenNotices.h"

namespace game {
namespace {

// Keeps what the game puts on the common popup and presses its buttons.
class RecordingPopup : public game::test::PopupDouble {
 public:
  // Stands in for the drawn popup by copying what it is given, so a test can read the title, text
  // and buttons straight after the call. The last argument is ignored.
  void ShowWithIcon(const std::string& t, const std::string& m, const Buttons& b, bool) override {
    title = t;
    message = m;
    buttons = b;
    shown = true;
  }
  // Only the flag changes: the recorded buttons stay, so what was last offered can still be read
  // or pressed.
  void Hide() override { shown = false; }
  // Runs the callback of button i as a tap would, without hiding the popup itself; a callback that
  // wants it closed has to call Hide. An index past the recorded buttons throws from at() and
  // fails the test.
  void Press(size_t i) { buttons.at(i).second(); }
  std::string title, message;
  Buttons buttons;
  bool shown = false;
};

// The notices reach the popup and the link opener through globals, so SetUp swaps in recorders for
// both and gives the level controller a known list of weeks.
class NoticesTest : public engine::EngineTest {
 protected:
  // A member, so it is built before SetUp replaces SceneFlowServices::popup and destroyed only
  // after TearDown.
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void SetUp() override {
    EngineTest::SetUp();
    popup = std::make_shared<RecordingPopup>();
    // Shared with the fixture's own pointer, so the tests look at the same object the notices talk
    // to.
    SceneFlowServices::popup = popup;
    level = engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
    level->weeksInfo.clear();  // four weeks of its own, whatever the catalogue holds
    for (const char* id : {"w1", "w2", "w3", "w4"}) {
      WeekInfo w;
      w.weekId = id;
      level->weeksInfo.push_back(w);
    }
    opened.clear();
    // Links are collected in order here, so a test can tell both which address was opened and how
    // many times.
    engine::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
  }
  // Marks the first `weeks` entries of weeksInfo as completed in the given mode. The count must
  // not go past the four weeks SetUp made, as the index is unchecked; 0 marks nothing.
  void Clear(int weeks, GameMode mode = GameMode::StoryMode) {
    for (int i = 0; i < weeks; ++i)
      PlayerDataStore::SetWeekCompleted(mode, level->weeksInfo[static_cast<size_t>(i)].weekId, 1);
  }
  std::shared_ptr<RecordingPopup> popup;
  LevelController* level = nullptr;
  std::vector<std::string> opened;
};

TEST_F(NoticesTest, TheForcedUpdateWaitsForTheRequiredStoryWeeks) {
  // For n of 0 or more, n + 1 cleared weeks are needed: n = 2 refuses two and accepts three. A
  // negative n counts back from the whole list: with four weeks, -1 needs 4 - 1 + 1 = 4, and -5
  // needs 4 - 5 + 1 = 0, so it shows with nothing cleared. Any `on` but 0, even -1, switches the
  // check on.
  struct Case {
    int on, n, cleared;
    bool shows;
  };
  const std::vector<Case> cases = {
      {0, -5, 4, false},  // switched off
      {1, 0, 1, true},   {1, 0, 0, false},  {1, 2, 2, false}, {1, 2, 3, true},
      {1, -1, 4, true},  {1, -1, 3, false}, {1, -5, 0, true}, {1, 4, 4, false},  // five asked, four exist
      {-1, 0, 1, true},
  };
  for (const Case& c : cases) {
    // Wipes the weeks the previous case cleared; otherwise {1, 0, 0} would still see the week of
    // {1, 0, 1} and show.
    engine::Settings::DeleteAll();
    GameConfig::IS_SHOW_FORCE_UPDATE_WHEN_CLEAR_WEEK = c.on;
    GameConfig::NUM_WEEK_CLEARED_WILL_SHOW_FORCE_UPDATE = c.n;
    Clear(c.cleared);
    EXPECT_EQ(ForceUpdateNotice::ShouldShowForceUpdate(), c.shows) << c.on << " " << c.n << " " << c.cleared;
  }
  // A week cleared in free play does not count.
  engine::Settings::DeleteAll();
  // The switch is still -1 from the last case, which showed the update for one story week at this
  // same threshold, so only the mode can make the difference here.
  GameConfig::NUM_WEEK_CLEARED_WILL_SHOW_FORCE_UPDATE = 0;
  Clear(1, GameMode::FreePlay);
  EXPECT_FALSE(ForceUpdateNotice::ShouldShowForceUpdate());
}

TEST_F(NoticesTest, ACachedForceUpdateBannerBringsThePopupAndRemindLaterOnlyClosesIt) {
  ForceUpdateNotice notice;
  // With no banner cached and no week cleared there is nothing to announce, which makes the popup
  // further down the banner's doing.
  notice.CheckForUpdate();
  EXPECT_FALSE(popup->shown);

  CloudAdsBannerCollection delivered;
  RawCloudAdsBanner banner;
  banner.id = "fu";
  banner.adsId = "force-update";
  banner.url = "https://store.moonvault.example/apps/details?id=com.rhythmbattle.game";
  banner.gamePackageIds = {engine::Application::identifier};
  banner.gameVersion = "99.0";
  delivered.banners.push_back(banner);
  // Saved through a temporary store and never passed to the notice: CheckForUpdate has to find the
  // banner in the cache by itself.
  AdsBannerStore().SaveCachedBanners(delivered);
  notice.CheckForUpdate();
  ASSERT_TRUE(popup->shown);
  ASSERT_EQ(popup->buttons.size(), 2u);
  // Button 0 is the update: it opens the banner's own url and leaves the popup up for when the
  // player returns. Button 1 is the reminder, which closes it and lets the game run on.
  popup->Press(0);
  EXPECT_EQ(opened, std::vector<std::string>{banner.url});
  EXPECT_TRUE(popup->shown);
  popup->Press(1);
  EXPECT_FALSE(popup->shown);
  EXPECT_FALSE(engine::Application::isQuitting());
}

TEST_F(NoticesTest, TheWeekClearedUpdateOffersOnlyTheUpdateAndStays) {
  engine::Settings::DeleteAll();
  GameConfig::IS_SHOW_FORCE_UPDATE_WHEN_CLEAR_WEEK = 1;
  // Threshold 0 asks for one story week, which Clear(1) below provides.
  GameConfig::NUM_WEEK_CLEARED_WILL_SHOW_FORCE_UPDATE = 0;
  GameConfig::NEW_VERSION_GAME_URL_FORCE_UPDATE = "https://store.moonvault.example/apps/details?id=forced";
  Clear(1);
  ForceUpdateNotice notice;
  notice.CheckForUpdate();
  ASSERT_TRUE(popup->shown);
  // Unlike the banner's popup, this one has no second button to put the update off, and pressing
  // the only one does not close it.
  ASSERT_EQ(popup->buttons.size(), 1u);
  popup->Press(0);
  EXPECT_EQ(opened, std::vector<std::string>{GameConfig::NEW_VERSION_GAME_URL_FORCE_UPDATE});
  EXPECT_TRUE(popup->shown);
}

TEST_F(NoticesTest, NewVersionWeeksMatchWholeEntriesAndNoPopupForAnEmptyWeek) {
  struct Case {
    const char* list;
    const char* week;
    bool matches;
  };
  // Entries are split at commas and compared exactly: the space in "week2, week5" belongs to the
  // second entry, and case counts. The empty entry after "week2," does not match an empty week.
  for (const Case c :
       {Case{"week2,week5", "week5", true}, Case{"week2,week5", "week3", false}, Case{"week2, week5", "week5", false},
        Case{"", "", false}, Case{"week2,", "", false}, Case{"Week5", "week5", false}}) {
    GameConfig::WEEK_ID_HAS_NEW_VERSION = c.list;
    EXPECT_EQ(NewVersionNotice::HasNewVersionOfWeek(c.week), c.matches) << c.list << " / " << c.week;
  }
  // One placeholder appears twice, to show that each occurrence is replaced and coloured, not just
  // the first.
  GameConfig::NEW_VERSION_GAME_DIALOG_MESSAGE = "{song_name} again: {song_name} of {week_name}";
  EXPECT_EQ(NewVersionNotice::Message("Glow", "pal"),
            "<color=#FF8000>Glow</color> again: <color=#FF8000>Glow</color> of <color=#FF8000>pal</color>");
}

TEST_F(NoticesTest, YesOpensTheStoreAndKeepsTheActionNoRunsItOnce) {
  GameConfig::WEEK_ID_HAS_NEW_VERSION = "week2,week5";
  auto song = std::make_shared<Song>();
  song->weekId = "week5";
  song->songName = "Glow";
  NewVersionNotice notice;
  int ran = 0;
  notice.CheckAndShowNewGameVersionPopup(song, "https://store.example/new", [&] { ++ran; });
  ASSERT_TRUE(popup->shown);
  EXPECT_EQ(popup->title, "New Version");
  // Button 0 opens the link but leaves the action waiting behind the popup; button 1 closes the
  // popup and runs it, taking `ran` from 0 to 1.
  popup->Press(0);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/new"});
  popup->Press(1);
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(popup->shown);

  // A song of another week, or none: the action at once.
  song->weekId = "week3";
  // week3 is not on the list and the second call has no song at all, so both run the action before
  // returning: 1 + 2 = 3.
  notice.CheckAndShowNewGameVersionPopup(song, "https://store.example/new", [&] { ++ran; });
  notice.CheckAndShowNewGameVersionPopup(nullptr, "", [&] { ++ran; });
  EXPECT_EQ(ran, 3);
  // Only a link Yes opens is offered: a plain http or an empty one goes on at
  // once, the store's is offered as https is.
  song->weekId = "week2";
  // week2 is on the list, so only the link can hold the popup back. Each of the three refused
  // links runs the action, 3 + 3 = 6.
  for (const char* refused : {"http://store.example/new", "", "ftp://store.example/new"}) {
    notice.CheckAndShowNewGameVersionPopup(song, refused, [&] { ++ran; });
    EXPECT_FALSE(popup->shown) << refused;
  }
  EXPECT_EQ(ran, 6);
  notice.CheckAndShowNewGameVersionPopup(song, "market://details?id=com.rhythmbattle.next", [&] { ++ran; });
  ASSERT_TRUE(popup->shown);
  popup->Press(0);
  ASSERT_EQ(opened.size(), 2u);
  // Only the package id is looked for, so the address handed to the opener need not equal the
  // market link letter for letter.
  EXPECT_NE(opened[1].find("com.rhythmbattle.next"), std::string::npos) << opened[1];
  EXPECT_EQ(ran, 6);
}

TEST_F(NoticesTest, TheContactNoticeShowsForListedCountriesAndTheVersionLabelReads) {
  GameConfig::COUNTRY_NEED_CONTACT_ADMIN = "CN,VN";
  struct Case {
    bool success;
    const char* code;
    bool shows;
  };
  // The code must match a listed one in case too, and a failed lookup shows nothing even when it
  // carries a listed code.
  for (const Case c :
       {Case{true, "VN", true}, Case{true, "vn", false}, Case{false, "VN", false}, Case{true, "US", false}}) {
    auto* notice = engine::GameObject::Create("Notice")->AddComponent<NoticeContactAdmin>();
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    // Starts hidden, so an active panel can only come from OnCountryReceived; notice and panel are
    // new for each case and nothing carries over.
    panel->SetActive(false);
    notice->bg = panel;
    notice->OnCountryReceived(c.success, c.code);
    EXPECT_EQ(panel->activeSelf(), c.shows) << c.success << " " << c.code;
  }
  GameConfig::GAME_VERSION_STR = "";
  auto* info = engine::GameObject::Create("Version")->AddComponent<GameVersionInfo>();
  info->gameVersionText = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
  // The label is attached after the component was added, so the text is read only once a frame has
  // run with it in place.
  RunFrames(1);
  EXPECT_EQ(info->gameVersionText->text, "version ");
}

}  // namespace
}  // namespace game
