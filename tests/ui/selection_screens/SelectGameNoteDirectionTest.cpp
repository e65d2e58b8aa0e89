// A row's note-direction choice: the tabs and lock for the song, rising only
// once unlocked, the unlock by a watched advertisement kept per song and
// mode, and the toasts when no advertisement comes or it is skipped.
#include "ui/selection_screens/SelectGameNoteDirection.h"

#include <utility>

#include "engine/ui/RectGeometry.h"

#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "tests/ui/selection_screens/FreePlayFixture.h"

namespace game::test {
namespace {

// Builds a row by hand with the selector on a child object, so the tests call the selector's
// methods directly and read the tabs, the lock and the stored settings.
class SelectGameNoteDirectionTest : public EngineTest {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void SetUp() override {
    EngineTest::SetUp();
    // The raw pointer is taken before the move, because Install takes the fake over and leaves the
    // local pointer empty.
    auto fake = std::make_unique<platform::FakeAnalyticsService>();
    analytics = fake.get();
    platform::PlatformServices::Install(std::move(fake));
    // The lambda captures this, so the slot must not be called once the fixture is gone.
    SceneFlowServices::showToast = [this](const std::string& m) { toasts.push_back(m); };
    SceneFlowServices::ads = ads;
    GameObject* row = Create("Row");
    entry = row->AddComponent<SongUI>();
    GameObject* go = Create("Direction", row->transform());
    selector = go->AddComponent<SelectGameNoteDirection>();
    selector->tabNoteUp = Create("Up", go->transform())->AddComponent<TabHeader>();
    selector->tabNoteDown = Create("Down", go->transform())->AddComponent<TabHeader>();
    selector->iconNoteUpLock = Create("Lock", go->transform());
    song->id = "neon-stride";
  }
  platform::FakeAnalyticsService* analytics = nullptr;
  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  std::vector<std::string> toasts;
  SongUI* entry = nullptr;
  SelectGameNoteDirection* selector = nullptr;
  std::shared_ptr<Song> song = std::make_shared<Song>();
};

TEST_F(SelectGameNoteDirectionTest, RisingUnlocksByAWatchedAdvertForTheSongAndMode) {
  entry->gameMode = GameMode::FreePlayLandscape;
  selector->Init(song, entry);
  EXPECT_TRUE(selector->gameObject()->activeSelf());
  EXPECT_TRUE(selector->tabNoteDown->active);
  EXPECT_FALSE(selector->tabNoteUp->active);
  EXPECT_TRUE(selector->iconNoteUpLock->activeSelf());

  // One way for the advertisement to fail, with the single toast it must cause.
  struct Row {
    ScriptedAds::Rewarded outcome;
    const char* toast;
  };
  for (const Row& r : {Row{ScriptedAds::Rewarded::NoAds, "No ads or network is not available, please try again later"},
                       Row{ScriptedAds::Rewarded::Skip, "This ad is skipped"}}) {
    ads->rewarded = r.outcome;
    toasts.clear();
    // The call returns with the outcome already applied, so no frame is run. The direction must
    // stay UP_TO_DOWN after either failure.
    selector->SelectGameNoteUp();
    EXPECT_EQ(selector->noteDirection, NoteDirection::UP_TO_DOWN);
    EXPECT_EQ(toasts, (std::vector<std::string>{r.toast}));
  }
  ads->rewarded = ScriptedAds::Rewarded::Reward;
  // Swapping from down to up goes through the same locked path as choosing up, so it also asks for
  // the advertisement.
  selector->SwapGameNote();
  EXPECT_EQ(selector->noteDirection, NoteDirection::DOWN_TO_UP);
  EXPECT_TRUE(selector->tabNoteUp->active);
  EXPECT_FALSE(selector->iconNoteUpLock->activeSelf());
  // The key joins the entry's mode, the unlock name and the song id. The key without a mode prefix
  // must stay unset, or one watched advertisement would open the song in a second mode.
  EXPECT_EQ(Settings::GetInt("FreePlayLandscape-unlock-note_up-neon-stride", 0), 1);
  EXPECT_EQ(Settings::GetInt("unlock-note_up-neon-stride", 0), 0) << "another mode stays locked";
  const auto events = analytics->DesignEventIds();
  EXPECT_NE(std::find(events.begin(), events.end(), "SelectGameNoteDirection:Unlock:neon-stride"), events.end());

  // Unlocked: down and up again need no advert; the direction survives a refill.
  const int shown = ads->rewardedShown;
  // Only the last step, back to up, could ask for an advertisement, so comparing the count with
  // the earlier one proves that the unlock is remembered.
  selector->SwapGameNote();
  EXPECT_EQ(selector->noteDirection, NoteDirection::UP_TO_DOWN);
  selector->SelectGameNoteUp();
  EXPECT_EQ(ads->rewardedShown, shown);
  selector->Init(song, entry);
  EXPECT_EQ(selector->noteDirection, NoteDirection::DOWN_TO_UP);
  EXPECT_TRUE(selector->tabNoteUp->active);
}

TEST_F(SelectGameNoteDirectionTest, ASongWithoutRisingNotesHidesTheSelectorAndNoLockMeansUnlocked) {
  // Without rising notes the whole selector object is switched off, not just the up tab.
  song->hasNoteUpMode = false;
  selector->Init(song, entry);
  EXPECT_FALSE(selector->gameObject()->activeSelf());
  song->hasNoteUpMode = true;
  // With the lock setting at 0 the up direction is free at once, though no unlock was stored for
  // this song.
  GameConfig::IS_LOCK_NOTE_UP = 0;
  selector->Init(song, entry);
  EXPECT_FALSE(selector->iconNoteUpLock->activeSelf());
  selector->SelectGameNoteUp();
  EXPECT_EQ(selector->noteDirection, NoteDirection::DOWN_TO_UP);
  EXPECT_EQ(ads->rewardedShown, 0);
}

TEST_F(SelectGameNoteDirectionTest, WhileTheLockShowsTheTabsLabelsEndShortOfItAndFillTheSelectorOnceUnlocked) {
  GameObject* go = GameObject::CreateUI("Toggle");
  auto* toggle = dynamic_cast<RectTransform*>(go->transform());
  toggle->sizeDelta = Vector2(140, 44);
  auto* picker = go->AddComponent<SelectGameNoteDirection>();
  // The anchors stretch each label over its parent, so its edges move with the toggle's width and
  // with whatever room is kept for the lock.
  auto label = [go](const char* name) {
    GameObject* l = GameObject::CreateUI(name, go->transform());
    auto* r = dynamic_cast<RectTransform*>(l->transform());
    r->anchorMin = Vector2(0, 0);
    r->anchorMax = Vector2(1, 1);
    return l->AddComponent<TabHeader>();
  };
  picker->tabNoteDown = label("Down");
  picker->tabNoteUp = label("Up");
  picker->iconNoteUpLock = GameObject::CreateUI("Lock", go->transform());
  picker->lockRoom = 36;
  // Gives the left and right edges in world units. The toggle has no parent and is 140 wide around
  // 0, so its own edges are -70 and 70.
  auto span = [](const Ref<TabHeader>& tab) {
    const Rect r = RectGeometry::WorldRect(dynamic_cast<RectTransform*>(tab->transform()));
    return std::pair<float, float>(r.xMin(), r.xMax());
  };
  picker->Init(song, entry);
  ASSERT_TRUE(picker->iconNoteUpLock->activeSelf());
  // The right edge is 70 less the lock's 36, which is 34. Both tabs are checked, since both give
  // up the room.
  for (const Ref<TabHeader>& tab : {picker->tabNoteDown, picker->tabNoteUp})
    EXPECT_EQ(span(tab), (std::pair<float, float>(-70, 34))) << "from the left end to the lock's room";
  ads->rewarded = ScriptedAds::Rewarded::Reward;
  // The unlock itself must widen the labels again, as no second Init follows.
  picker->SelectGameNoteUp();
  ASSERT_FALSE(picker->iconNoteUpLock->activeSelf());
  for (const Ref<TabHeader>& tab : {picker->tabNoteDown, picker->tabNoteUp})
    EXPECT_EQ(span(tab), (std::pair<float, float>(-70, 70))) << "across the whole selector";
}

}  // namespace
}  // namespace game::test
