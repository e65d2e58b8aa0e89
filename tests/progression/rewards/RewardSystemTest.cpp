// Granting: what each kind stores and queues, the popup's chain of notices,
// the configuration that turns backgrounds into music, and claims under a
// mark: refused when set or waiting, written in one save, and a waiting
// claim finished in this run or the next.
#include "progression/rewards/RewardSystem.h"

#include <gtest/gtest.h>

#include "core/timing/SongClock.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/objects/Dependencies.h"
#include "engine/testing/SlotRestore.h"
#include "tests/progression/rewards/RewardFixture.h"

namespace game {
namespace {

class RewardSystemTest : public RewardFixture {
 protected:
  // Tests below put lambdas that capture their own locals by reference into these two static
  // slots. One left there after its test would refer to dead variables.
  engine::SlotRestore keep{RewardSystem::refreshGachaDisplays, RewardSystem::onGrantStep};
};

// An unlock reward gives one notice for each thing unlocked, while a coin reward gives one
// whatever its amount: 1 + 2 + 1 = 4.
TEST_F(RewardSystemTest, CoinTwoPartnersAndAWeekQueueFourNoticesShownOneHideAtATime) {
  const int before = PlayerDataStore::GetPlayerCoin();
  System().HandleReceivedRewards(RewardRefs{Reward(RewardKind::GET_COIN, 50),
                                            Reward(RewardKind::UNLOCK_CHARACTER_PARTNER, 2),
                                            Reward(RewardKind::UNLOCK_WEEK, 1)});
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), before + 50);
  // Which two partners were picked is left open; only the number is fixed.
  EXPECT_EQ(Unlocked("PT-", {"pal", "fox", "owl"}), 2);
  // Either locked week may be the one opened, so the two answers are added up and must come to 1.
  EXPECT_EQ(PlayerDataStore::IsWeekUnlocked(GameMode::StoryMode, "week1") +
                PlayerDataStore::IsWeekUnlocked(GameMode::StoryMode, "week2"),
            1);
  // The first notice is on screen, three wait.
  ASSERT_EQ(System().notices.size(), 3u);
  // The coin notice has already left the queue to be shown, so index 0 is the first partner, 1 the
  // second and 2 the week.
  EXPECT_EQ(System().notices[0].kind, RewardKind::UNLOCK_CHARACTER_PARTNER);
  EXPECT_EQ(System().notices[2].kind, RewardKind::UNLOCK_WEEK);
  RewardReceivedPopup* popup = ShownPopup();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->numText->text, "x50");
  EXPECT_EQ(popup->guideText->text, "");
  EXPECT_TRUE(popup->container->activeSelf());
  // Closing shows the next, three hides later the week's text, then nothing.
  popup->btnClose->onClick.Invoke();
  ASSERT_EQ(ShownPopup(), popup);
  // A partner notice carries no amount, so the "x50" of the coin notice must have been cleared
  // from the reused popup.
  EXPECT_EQ(popup->numText->text, "");
  // The first partner is on screen here: this hide brings up the second partner, and the next one
  // the week.
  popup->Hide();
  popup->Hide();
  ASSERT_EQ(ShownPopup(), popup);
  // The week notice goes without the container that the coin notice had switched on.
  EXPECT_FALSE(popup->container->activeSelf());
  // The week's name stays whole on one line: a no-break space inside it.
  EXPECT_TRUE(popup->rewardText->text.starts_with("You are unlocked the week Week\xC2\xA0")) << popup->rewardText->text;
  // The queue is empty by now, so this hide closes the popup for good instead of refilling it.
  popup->Hide();
  EXPECT_FALSE(ShownPopup());
  EXPECT_TRUE(System().notices.empty());
}

// A special id that matches wins over the count and over being unlocked already; otherwise up to
// num locked candidates are picked, and fewer when fewer are left.
TEST_F(RewardSystemTest, UnlockChoicesFollowTheSpecialIdTheCandidatesAndTheSources) {
  // Here unlocked counts the listed ids stored under prefix after the grant, and notices counts
  // the waiting ones plus the one on screen.
  struct Case {
    const char* what;
    RewardKind kind;
    int num;
    std::string special;
    std::string prefix;
    std::vector<std::string> ids;
    int unlocked;
    size_t notices;
  };
  // Makes the UNLOCK_CHARACTER_OP row meet a null collection, which must give no unlock and no
  // notice.
  SelectedCharacterResource::Instance().opponents = nullptr;
  for (const Case& c : {
           Case{"named and already unlocked",
                RewardKind::UNLOCK_CHARACTER_PARTNER,
                5,
                "owl",
                "PT-",
                {"pal", "fox"},
                0,
                1},
           Case{"more asked than locked", RewardKind::UNLOCK_NOTE, 3, "", "NOTE-", {"neon", "wood"}, 2, 2},
           // The starting hero is owned though not yet stored so: never the prize.
           Case{"neither a default- nor the starting hero",
                RewardKind::UNLOCK_CHARACTER_HERO,
                9,
                "",
                "",
                {"hero", "default-hero", "rival"},
                1,
                1},
           Case{"a name matching nothing picks",
                RewardKind::UNLOCK_CHARACTER_PARTNER,
                1,
                "nobody",
                "PT-",
                {"pal", "fox"},
                1,
                1},
           Case{"a missing collection", RewardKind::UNLOCK_CHARACTER_OP, 1, "", "OP-", {}, 0, 0},
           Case{"zero picks none", RewardKind::UNLOCK_CHARACTER_PARTNER, 0, "", "PT-", {"pal", "fox"}, 0, 0},
           Case{"song kinds grant nothing", RewardKind::UNLOCK_SONG_BOUNCEWAY, 3, "", "", {}, 0, 0},
       }) {
    SCOPED_TRACE(c.what);
    // Forgets the unlocks of the previous row, which would otherwise shrink the pool of locked
    // candidates.
    engine::Settings::DeleteAll();
    System().notices.clear();  // each case on its own queue
    // Serves two rows: the named one needs "owl" unlocked beforehand, and the row with the unknown
    // name "nobody" then has only "pal" and "fox" left to pick from.
    PlayerDataStore::SetResourceUnlocked("PT-", "owl", 1);
    // The second reward asks for zero, so it must add neither an unlock nor a notice to what the
    // first one gives.
    System().HandleReceivedRewards(RewardRefs{Reward(c.kind, c.num, c.special), Reward(c.kind, 0)});
    EXPECT_EQ(Unlocked(c.prefix, c.ids), c.unlocked);
    // The shown notice is no longer in the queue, so it is added back. For the notes that is 1
    // waiting + 1 shown = 2.
    EXPECT_EQ(System().notices.size() + (ShownPopup() ? 1 : 0), c.notices);
    // Hide would bring up the next waiting notice, and the notes row still has one; switching the
    // object off leaves the queue for the next row to clear.
    if (ShownPopup()) ShownPopup()->gameObject()->SetActive(false);
  }
}

// Setting 0 grants neither kind, 1 grants each as itself, 2 hands out a background for a music
// reward, and 3 hands out music for a background reward.
TEST_F(RewardSystemTest, TheMapOrSongSwitchDecidesWhatBackgroundAndMusicRewardsUnlock) {
  struct Case {
    int setting;
    RewardKind kind;
    const char* prefix;  // nullptr: nothing
    const char* message;
  };
  for (const Case& c :
       {Case{0, RewardKind::UNLOCK_BACKGROUND, nullptr, ""}, Case{0, RewardKind::UNLOCK_MUSIC_SONG, nullptr, ""},
        Case{1, RewardKind::UNLOCK_BACKGROUND, "MAP-", "background"},
        Case{1, RewardKind::UNLOCK_MUSIC_SONG, "SONG-", "custom music"},
        Case{2, RewardKind::UNLOCK_MUSIC_SONG, "MAP-", "background"},
        Case{3, RewardKind::UNLOCK_BACKGROUND, "SONG-", "custom music"}}) {
    SCOPED_TRACE(std::to_string(c.setting) + " " + std::to_string(static_cast<int>(c.kind)));
    // "bloom" is asked for in each row, so an unlock kept from the row before would hide a wrong
    // prefix.
    engine::Settings::DeleteAll();
    GameConfig::CUSTOM_MAP_OR_SONG_ENABLE = c.setting;
    // Named by id: the one background song "bloom".
    System().HandleReceivedReward(Reward(c.kind, 1, "bloom"));
    // Both prefixes are checked in each row, so an unlock stored under the wrong one, or under
    // both, fails. The null test comes first because a std::string cannot be built from a null
    // pointer.
    EXPECT_EQ(PlayerDataStore::IsResourceUnlocked("MAP-", "bloom"), c.prefix && std::string(c.prefix) == "MAP-");
    EXPECT_EQ(PlayerDataStore::IsResourceUnlocked("SONG-", "bloom"), c.prefix && std::string(c.prefix) == "SONG-");
    RewardReceivedPopup* popup = ShownPopup();
    // A setting that grants nothing must not open a popup either.
    ASSERT_EQ(popup != nullptr, c.prefix != nullptr);
    if (popup) {
      // The message ends in the song's name, which the fixture sets equal to its id.
      EXPECT_EQ(popup->rewardText->text, std::string("You are unlocked the ") + c.message + " of song: bloom");
      popup->Hide();
    }
  }
  // Music without an id may land on a song that offers no background; with
  // an id matching nothing it keeps to the background songs.
  GameConfig::CUSTOM_MAP_OR_SONG_ENABLE = 1;
  engine::Settings::DeleteAll();
  // Asking for 3 with three songs in the list takes them all, so "quiet" is certain to be among
  // them whatever the order of picking.
  System().HandleReceivedReward(Reward(RewardKind::UNLOCK_MUSIC_SONG, 3));
  EXPECT_TRUE(PlayerDataStore::IsResourceUnlocked("SONG-", "quiet"));
  // Clears the three music unlocks just made; "quiet" would otherwise still be stored when the
  // next grant is checked.
  engine::Settings::DeleteAll();
  System().HandleReceivedReward(Reward(RewardKind::UNLOCK_MUSIC_SONG, 3, "missing"));
  EXPECT_FALSE(PlayerDataStore::IsResourceUnlocked("SONG-", "quiet"));
  // Three were asked for, but only two songs offer a background, so the grant stops at 2.
  EXPECT_EQ(Unlocked("SONG-", {"drift", "bloom"}), 2);
  EXPECT_EQ(Unlocked("MAP-", {"quiet"}), 0);
}

TEST_F(RewardSystemTest, ItemsGoToTheSpecialIdOrTheRecordIdWithTheDescriptionAsGuide) {
  // There is no special id on this record, so its own id "ticket" becomes the item's key.
  auto own = std::make_shared<RewardData>("ticket", RewardKind::GET_ITEM, 2);
  own->description = "Spin the wheel";
  int refreshed = 0;
  // Counts the calls; with two item grants below, the displays are refreshed once for each.
  RewardSystem::refreshGachaDisplays = [&] { ++refreshed; };
  System().HandleReceivedReward(own);
  EXPECT_EQ(PlayerDataStore::GetGachaItemCount("ticket"), 2);
  EXPECT_EQ(ShownPopup()->guideText->text, "Spin the wheel");
  EXPECT_EQ(ShownPopup()->numText->text, "x2");
  // The special id "star" wins over the record id: "ticket" stays at 2 instead of growing to 7,
  // and the five go to "star".
  System().HandleReceivedReward(Reward(RewardKind::GET_ITEM, 5, "star", "ticket"));
  EXPECT_EQ(PlayerDataStore::GetGachaItemCount("ticket"), 2);
  EXPECT_EQ(PlayerDataStore::GetGachaItemCount("star"), 5);
  EXPECT_EQ(refreshed, 2);
}

// The coin amounts differ so that the text on the popup tells which notice is showing.
TEST_F(RewardSystemTest, ANewGrantQueuesBehindWaitingNoticesAndAnEmptyOneLeavesThePopupAlone) {
  System().HandleReceivedRewards(
      RewardRefs{Reward(RewardKind::GET_COIN, 1), Reward(RewardKind::GET_COIN, 2), Reward(RewardKind::GET_COIN, 3)});
  System().HandleReceivedRewards(RewardRefs{Reward(RewardKind::GET_COIN, 9)});
  // The shown notice stays; the new one waits behind the first grant's others.
  EXPECT_EQ(ShownPopup()->numText->text, "x1");
  // Waiting are 2 and 3 from the first grant and 9 from the second.
  ASSERT_EQ(System().notices.size(), 3u);
  // An empty list must not advance, close or redraw the notice on screen.
  System().HandleReceivedRewards(RewardRefs{});
  EXPECT_EQ(ShownPopup()->numText->text, "x1");
  // Notices come up in the order they were queued, across both grants.
  for (const char* next : {"x2", "x3", "x9"}) {
    ShownPopup()->Hide();
    // Has to be fatal: the next line reads through the popup, and the loop's next hide does too.
    ASSERT_TRUE(ShownPopup()) << next;
    EXPECT_EQ(ShownPopup()->numText->text, next);
  }
  ShownPopup()->Hide();
  EXPECT_FALSE(ShownPopup());
}

// Each popup has its own field, so turning the screen back finds the first one again instead of
// building another.
TEST_F(RewardSystemTest, APortraitAndALandscapePopupAreEachMadeOnceForTheOrientationAtShowTime) {
  RewardReceivedPopup* portrait = System().GetRewardReceivedPopup();
  engine::Screen::set_orientation(engine::ScreenOrientation::LandscapeLeft);
  RunFrames(1);
  RewardReceivedPopup* landscape = System().GetRewardReceivedPopup();
  EXPECT_NE(portrait, landscape);
  EXPECT_EQ(landscape, System().rewardReceivedLandscapePopup.get());
  // Asking twice in the same orientation must give the same object, not a second landscape popup.
  EXPECT_EQ(System().GetRewardReceivedPopup(), landscape);
  engine::Screen::set_orientation(engine::ScreenOrientation::Portrait);
  RunFrames(1);
  EXPECT_EQ(System().GetRewardReceivedPopup(), portrait);
}

// ---------------------------------------------------------------- claims

TEST_F(RewardSystemTest, AClaimWritesMarkSourceAndRewardsInOneSaveAndOnlyOnce) {
  const int coins = PlayerDataStore::GetPlayerCoin();
  // The saves are compared as a difference, so any made before the claim do not count.
  const int commits = settings().commitCount();
  std::vector<RewardSystem::GrantStep> steps;
  // The hook runs inside the claim at each step, which lets the test look at the disk while the
  // claim is half done.
  RewardSystem::onGrantStep = [&](RewardSystem::GrantStep s) {
    steps.push_back(s);
    // Nothing of the claim is on disk before its one save.
    if (s != RewardSystem::GrantStep::Saved) {
      // A mark on disk without its coins would lose the reward if the run ended there, and coins
      // without the mark could be paid again.
      EXPECT_EQ(settings().committed().count("day-7"), 0u);
      EXPECT_EQ(settings().committed().count("PlayerCoin"), 0u);
    }
  };
  // The last argument is the source's own write. It runs as part of the claim, so "day-count"
  // reaches the disk in the same save as the mark and the coins.
  auto claim = [&] {
    return System().Claim("day-7", RewardRefs{Reward(RewardKind::GET_COIN, 30)},
                          [] { engine::Settings::SetInt("day-count", 7); });
  };
  // Two presses in one frame.
  EXPECT_TRUE(claim());
  // The mark set by the first press refuses this one, before any step is reported, any save is
  // made or any coin is added.
  EXPECT_FALSE(claim());
  EXPECT_EQ(settings().commitCount(), commits + 1);
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins + 30);
  const auto& disk = settings().committed();
  EXPECT_EQ(disk.at("day-7").intValue, 1);
  EXPECT_EQ(disk.at("day-count").intValue, 7);
  EXPECT_EQ(disk.at("PlayerCoin").intValue, coins + 30);
  // The exact list shows the order of one claim, and that the refused press added no step of its
  // own.
  EXPECT_EQ(steps, (std::vector<RewardSystem::GrantStep>{
                       RewardSystem::GrantStep::Marked, RewardSystem::GrantStep::EffectsWritten,
                       RewardSystem::GrantStep::BeforeSave, RewardSystem::GrantStep::Saved}));
  // The hook expects "day-7" to be absent from disk, which no longer holds, so it must be gone
  // before the next claim runs.
  RewardSystem::onGrantStep = nullptr;
  // An empty list consumes its mark and grants nothing.
  EXPECT_TRUE(System().Claim("day-8", {}));
  EXPECT_TRUE(RewardSystem::IsClaimed("day-8"));
  // An empty mark is refused and its coin is not paid: the balance stays at coins + 30.
  EXPECT_FALSE(System().Claim("", RewardRefs{Reward(RewardKind::GET_COIN, 1)}));
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins + 30);
}

// Beginning a claim stores its mark, the source's cost and a record of the rewards; finishing it
// grants the rewards and removes the record. The mark stays, so the claim cannot be begun again.
TEST_F(RewardSystemTest, AWaitingClaimIsSavedWithItsMarkAndFinishedOnceNowOrAtTheNextStart) {
  const int coins = PlayerDataStore::GetPlayerCoin();
  auto reward = std::make_shared<RewardData>("spin", RewardKind::GET_ITEM, 3);
  reward->specialRewardId = "star";
  reward->iconPath = "gacha/icons/star";
  ASSERT_TRUE(
      System().BeginPendingClaim("gacha-1", RewardRefs{reward}, [] { PlayerDataStore::SubtractPlayerCoin(5); }));
  // A waiting claim blocks its mark for both ways of claiming, not just for a second begin.
  EXPECT_FALSE(System().BeginPendingClaim("gacha-1", RewardRefs{reward}));
  EXPECT_FALSE(System().Claim("gacha-1", RewardRefs{reward}));
  // On disk: the mark, the source's cost and the waiting record, not the items.
  const auto& disk = settings().committed();
  EXPECT_EQ(disk.at("gacha-1").intValue, 1);
  EXPECT_EQ(disk.at("PlayerCoin").intValue, coins - 5);
  // The items are paid at the finish, so their key must not exist yet.
  EXPECT_EQ(disk.count("gachaItem_star"), 0u);
  EXPECT_TRUE(RewardSystem::HasPendingClaim("gacha-1"));
  // The record is a string stored under the prefix plus the mark. The icon path has to be in it,
  // since after a restart nothing else of the reward object is left.
  EXPECT_NE(
      disk.at(std::string(RewardSystem::kPendingPrefix) + "gacha-1").stringValue.find(R"("icon":"gacha/icons/star")"),
      std::string::npos)
      << "the picture is found again after a restart";
  EXPECT_FALSE(ShownPopup());

  // This second claim is left unfinished on purpose, for the restart below.
  ASSERT_TRUE(System().BeginPendingClaim("gacha-2", RewardRefs{Reward(RewardKind::GET_COIN, 40)}));
  // Marks are listed in the order the claims were begun.
  EXPECT_EQ(RewardSystem::PendingMarks(), (std::vector<std::string>{"gacha-1", "gacha-2"}));
  EXPECT_TRUE(System().FinishPendingClaim("gacha-1"));
  // The record went with the first finish, so a repeat grants nothing and "star" stays at 3, not
  // 6.
  EXPECT_FALSE(System().FinishPendingClaim("gacha-1"));
  EXPECT_EQ(PlayerDataStore::GetGachaItemCount("star"), 3);
  // Finishing saves by itself; the count is on disk without a further call.
  EXPECT_EQ(settings().committed().at("gachaItem_star").intValue, 3);
  EXPECT_EQ(ShownPopup()->numText->text, "x3");

  // A new run: the kept copy is gone; the stored record is granted.
  engine::Object::DestroyImmediate(System().gameObject());
  // Only "gacha-2" is left, since "gacha-1" was finished before the restart.
  EXPECT_EQ(System().FinishAllPendingClaims(), 1);
  // The cost of 5 was taken once, when the first claim began, and the 40 coins are paid once,
  // here.
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins - 5 + 40);
  ASSERT_NE(ShownPopup(), nullptr);
  EXPECT_EQ(ShownPopup()->numText->text, "x40");
  EXPECT_TRUE(ShownPopup()->rewardIcon->sprite) << "the coins keep their picture across the restart";
  EXPECT_TRUE(RewardSystem::PendingMarks().empty());
  // The index key is removed with the last waiting claim instead of staying behind as an empty
  // list.
  EXPECT_FALSE(settings().committed().count(RewardSystem::kPendingIndexKey));
  // The mark outlives the waiting record, which is what keeps a finished claim from being made
  // again.
  EXPECT_TRUE(RewardSystem::IsClaimed("gacha-2"));
  EXPECT_EQ(System().FinishAllPendingClaims(), 0);
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins - 5 + 40);
}

// Damaged text must not stop the start of a run: the call returns 0 and removes the key, so the
// same text is not met again next time.
TEST_F(RewardSystemTest, AnUnreadableWaitingIndexIsDroppedWithAWarning) {
  engine::Settings::SetString(RewardSystem::kPendingIndexKey, "{not json");
  // Has to exist before the call whose warning it catches.
  engine::LogCapture log;
  EXPECT_EQ(System().FinishAllPendingClaims(), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "waiting reward claims do not read"));
  EXPECT_FALSE(engine::Settings::HasKey(RewardSystem::kPendingIndexKey));
}

// A grant during a play (an achievement handed over mid-song) is stored at
// once; its popup waits for the play to end instead of covering the notes.
TEST_F(RewardSystemTest, APopupAskedForDuringAPlayWaitsForThePlayToEnd) {
  // The clock needs a time source, and this one reports no running music. The popup must wait even
  // so: it is the play's presence that counts, not sound.
  struct Silent : ISongTimeSource {
    bool HasSource() override { return false; }
    double SourceTime() override { return 0; }
    bool IsSourceRunning() override { return false; }
  } music;
  const int before = PlayerDataStore::GetPlayerCoin();
  // The play scene hands its clock down for as long as its play lives.
  SongClock clock(music);
  engine::GameObject* play = engine::GameObject::Create("Play");
  // Ties the clock to the play object, so that destroying the object also ends the time for which
  // the clock is on offer to the scene.
  ASSERT_TRUE(engine::Dependencies::OfScene().Provide<SongClock>(&clock, play));
  System().HandleReceivedRewards(RewardRefs{Reward(RewardKind::GET_COIN, 20)});
  // Only the popup is put off; the coins are stored while the play is still there.
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), before + 20);
  // Called by hand, as this is where a waiting popup gets its next chance to show.
  System().Update();
  EXPECT_FALSE(ShownPopup()) << "no popup over a running play";
  // The clock is a local of this test, so the object offering it goes first.
  engine::Object::DestroyImmediate(play);
  System().Update();
  ASSERT_TRUE(ShownPopup()) << "the play is over: the popup shows";
  EXPECT_EQ(ShownPopup()->numText->text, "x20");
}

}  // namespace
}  // namespace game
