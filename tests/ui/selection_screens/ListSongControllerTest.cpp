// The free-play song list in its scene: what each tab gathers, the rows the
// recycled list shows, random play and the rating row after a play.
#include "ui/selection_screens/ListSongController.h"

#include <gtest/gtest.h>

#include "base/store/PlayerDataStore.h"
#include "content/songs/SongDataLoaderController.h"
#include "core/play/level/GameStatic.h"
#include "core/play/level/LevelProgress.h"
#include "core/play/scene/PlayHudNumbers.h"
#include "core/stage_animation/MainAnimation.h"
#include "engine/input/Input.h"
#include "engine/render/Animator.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SlotRestore.h"
#include "online/backup/DataTransaction.h"
#include "progression/rewards/HighScore.h"
#include "tests/ui/selection_screens/FreePlayFixture.h"
#include "ui/selection_screens/SongListServices.h"
#include "ui/toolkit/NumberDisplays.h"

namespace game::test {
namespace {

// Drives the free-play song list the way a player would, by opening the screen, tapping and
// searching, then compares the ids and row widgets it shows with the expected ones. Every test
// hands over its catalogue before calling Open, and state that must be there at opening, such as
// unlocks, scores or a pending rating, is written before that call too. Changes made to stored
// state or to the catalogue afterwards reach the rows only through a reload or another action on
// the list, usually followed by a frame. The settings, the level data and several static slots are
// shared with the code under test, so a test that replaces them must mind what it leaves behind.
class ListSongControllerTest : public FreePlayFixture {
 protected:
  // Writes the star count straight under its settings key, so a test can set stars without going
  // through a high score.
  void Stars(const std::string& id, int stars) { Settings::SetInt("high_score_star_" + id, stars); }
  void Unlock(const std::string& id) { PlayerDataStore::SetSongUnlocked(GameMode::FreePlay, id, 1); }
};

// A notice goes before a locked song whose predecessor lacks stars. With s0 to s2 unlocked and no
// stars, the pair s2/s3 is the first such one, so the notice takes row 3. Once s2 has 3 stars that
// pair no longer counts; s3 has none and s4 is locked, so the notice moves to 4.
TEST_F(ListSongControllerTest, AllTabPutsOneNoticeBeforeTheFirstLockedSongShortOfStarsAndNumbersSkipIt) {
  GameConfig::CAN_UNLOCK_SONG_WHEN_PLAY_STORY_MODE = 1;
  struct Case {
    const char* what;
    std::vector<std::string> unlocked;
    std::vector<std::pair<std::string, int>> stars;
    // Expected noticeRowIndex; 9999 is the value when no notice is placed.
    int notice;
  };
  const Case cases[] = {
      {"only the first song locked: position 0 is never tested", {"s1", "s2", "s3", "s4", "s5"}, {}, 9999},
      {"songs 0 to 2 unlocked", {"s0", "s1", "s2"}, {}, 3},
      {"song 2 has its stars: the next short pair gets it", {"s0", "s1", "s2"}, {{"s2", 3}}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Unlocks and stars live in the settings and would carry over between cases: the s3 to s5
    // unlocked by the first case would leave the second with no locked song to find. The wipe has
    // to come before this case's own writes.
    Settings::DeleteAll();
    for (const auto& id : c.unlocked) Unlock(id);
    for (const auto& [id, n] : c.stars) Stars(id, n);
    std::vector<SongPtr> songs;
    for (int i = 0; i < 6; ++i) songs.push_back(MakeSong("s" + std::to_string(i)));
    SetCatalogue(songs);
    Open();
    EXPECT_EQ(list->currentTab, ListSongController::ALL_SONGS);
    EXPECT_EQ(list->noticeRowIndex, c.notice);
    // Only the case with its notice at row 3 goes on to the row checks, whose ids and indices are
    // written for that layout.
    if (c.notice != 3) continue;
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"s0", "s1", "s2", "text_notice", "s3", "s4", "s5"}));
    EXPECT_EQ(list->GetCellViewSize(scroller(), 3), 120);
    EXPECT_EQ(list->GetCellViewSize(scroller(), 4), list->elementSize);
    for (int row : {0, 1, 2}) EXPECT_EQ(Row(row)->indexTxt->text, std::to_string(row + 1));
    // rfind with position 0 is a prefix test, so anything appended to the template's name is
    // accepted.
    EXPECT_EQ(Row(3)->gameObject()->name.rfind("NoticeRow", 0), 0u) << "the notice template, unfilled";
    // The notice takes up a row but no number: s3 sits in row 4 and is still labelled 4, not 5.
    EXPECT_EQ(Row(4)->indexTxt->text, "4");
    EXPECT_EQ(Row(4)->songID, "s3");
  }
}

// A text that extends the previous one filters the results already found; any other text searches
// listSongsPrepared from the start. The song "late" tells the two apart, as it is added to
// listSongsPrepared only.
TEST_F(ListSongControllerTest, SearchNarrowsOnAnExtendedTextAndStartsOverOnAShorterOne) {
  SetCatalogue({MakeSong("a1", "Glow Up", "Hero"), MakeSong("a2", "Night", "Glow Band"),
                MakeSong("glow_x", "Zed", "Pal"), MakeSong("a4", "Glowing Glow", "Glow Band"),
                MakeSong("dem", "Dem Trang", "Rival"), MakeSong("a6", "Đêm Xanh", "Rival")});
  Open();
  list->OnSearchSong("GLO");
  // Name matches, then singer-only, then id-only; a song matched twice is listed once.
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"a1", "a4", "a2", "glow_x"}));
  EXPECT_EQ(list->currentTab, ListSongController::ALL_SONGS) << "a search keeps the tab it came from";
  // A song that turns up later is not seen by a narrowing search, only by a fresh one.
  list->listSongsPrepared.push_back(MakeSong("late", "Glow Late"));
  // "GLOW" extends "GLO", so only the four earlier hits are searched and "late" stays out although
  // its name matches.
  list->OnSearchSong("GLOW");
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"a1", "a4", "a2", "glow_x"}));
  // "GL" is shorter than the last text, so the whole prepared list is searched again. "late"
  // matches by name and therefore lands after a4 but ahead of the singer and id matches.
  list->OnSearchSong("GL");
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"a1", "a4", "late", "a2", "glow_x"}));
  list->onToggleSearchBySinger();
  // Takes "late" out again, so the prepared list is back to the six catalogue songs that the size
  // check further down counts on.
  list->listSongsPrepared.pop_back();
  list->OnSearchSong("GLX");
  EXPECT_TRUE(list->listSongs.empty());
  EXPECT_TRUE(list->informText->gameObject()->activeSelf());
  // Only the typed text loses its accents.
  list->OnSearchSong("Đêm");
  // The typed "Đêm" is reduced to "dem" and finds "Dem Trang". "Đêm Xanh" keeps its accents on the
  // song's side, so the reduced text does not match it.
  EXPECT_EQ(ShownIds(), std::vector<std::string>{"dem"});
  EXPECT_FALSE(list->informText->gameObject()->activeSelf());
  // Emptying the field brings back the tab shown before.
  screen->SelectListSong(ListSongController::NEWS_SONGS, false, "", 0);
  list->OnSearchSong("zed");
  EXPECT_EQ(ShownIds(), std::vector<std::string>{"glow_x"});
  list->OnSearchSong("");
  EXPECT_EQ(list->currentTab, ListSongController::NEWS_SONGS);
  EXPECT_EQ(list->listSongs.size(), 6u);
  // A song the list holds twice is found once.
  list->listSongsPrepared.push_back(list->listSongsPrepared.front());
  list->OnSearchSong("glow up");
  // The expected id is read from the front of the list because that is the song just duplicated;
  // the search text has to be that song's name.
  EXPECT_EQ(ShownIds(), std::vector<std::string>{list->listSongsPrepared.front()->id});
}

// A tempo above 999 is shown as 999, and a tempo of 0 hides the whole number instead of drawing a
// zero.
TEST_F(ListSongControllerTest, RowsShowTheirSongsTempoInDigitPicturesAndHideItWithoutOne) {
  struct Case {
    const char* id;
    int bpm;
    const char* digits;  // "" hidden
  };
  const Case cases[] = {{"slow", 96, "96"}, {"fast", 180, "180"}, {"none", 0, ""}, {"huge", 1234, "999"}};
  std::vector<SongPtr> songs;
  for (const Case& c : cases) {
    songs.push_back(MakeSong(c.id));
    songs.back()->bpm = c.bpm;
  }
  SetCatalogue(songs);
  Open();
  const auto& pictures = PlayHudNumbers::DigitSprites();
  // Recycled rows take each song's tempo afresh, the scroll runs both ways.
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < 4; ++i) {
      // The first pass visits rows 0 to 3 and the second 3 to 0, so a reused row comes to each
      // song from a different neighbour and a tempo left over from the last one would show.
      const int at = pass == 0 ? i : 3 - i;
      const Case& c = cases[at];
      SongUI* row = Row(at);
      ASSERT_NE(row, nullptr);
      ASSERT_NE(row->numberSpriteBPM, nullptr);
      NumberSprite* tempo = row->numberSpriteBPM.get();
      EXPECT_EQ(tempo->gameObject()->activeSelf(), c.bpm > 0) << c.id;
      // activeSelf reports an object's own flag, not its parent's, so digit slots under a hidden
      // number may still read as active; their content is not compared.
      if (c.bpm <= 0) continue;
      std::string shown;
      // Turns the pictures back into text: a slot's sprite is looked up among the digit sprites,
      // and the position where it is found is the digit. Inactive slots are skipped, so 96 reads
      // as "96" without padding.
      for (const auto& slot : tempo->numberImages)
        if (slot->gameObject()->activeSelf())
          for (size_t d = 0; d < pictures.size(); ++d)
            if (slot->sprite == pictures[d]) shown += static_cast<char>('0' + d);
      EXPECT_EQ(shown, c.digits) << c.id;
    }
}

// Dates are read month first, as 12/20/2026 shows. A missing date and an unreadable one rank
// equally, after all readable dates, and keep their catalogue order, hence "none" before "bad".
TEST_F(ListSongControllerTest, NewestFirstKeepsCatalogueOrderForEqualDatesAndPutsUnreadableDatesLast) {
  SetCatalogue({MakeSong("old", "", "", "12/01/2025"), MakeSong("none"), MakeSong("tie1", "", "", "12/05/2026"),
                MakeSong("bad", "", "", "not a date"), MakeSong("top", "", "", "12/20/2026"),
                MakeSong("tie2", "", "", "12/05/2026")});
  Open();
  TapTab(ListSongController::NEWS_SONGS);
  EXPECT_EQ(list->currentTab, ListSongController::NEWS_SONGS);
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"top", "tie1", "tie2", "old", "none", "bad"}));
  // Songs from the catalogue's new-song date on carry the badge.
  level->NewSongCreatedDate = *DateTime::TryParse("12/05/2026", Culture::Invariant);
  list->reloadData();
  RunFrame();
  // The badge date itself counts as new: with 12/05/2026 as the limit, "top" and both ties carry
  // the badge, and "old" and the two songs without a readable date do not.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Row(i)->gNewIcon->activeSelf(), i < 3) << ShownIds()[static_cast<size_t>(i)];
  // The limit cuts the list after sorting, so the three newest songs remain, not the first three
  // of the catalogue.
  GameConfig::NUM_SONGS_NEW_IN_LIST = 3;
  list->reloadData();
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"top", "tie1", "tie2"}));
  // Zero means no songs at all, not "no limit".
  GameConfig::NUM_SONGS_NEW_IN_LIST = 0;
  list->reloadData();
  EXPECT_TRUE(list->listSongs.empty());
}

// A song's mod key can come from its modId, its weekId or the part of its id before the
// underscore. An explicit modId wins over the prefix: x_1 has modId "alpha" and is filed under
// "alpha", not "x".
TEST_F(ListSongControllerTest, ModTabGathersSongsByModKeyAndRemembersTheMod) {
  auto withMod = MakeSong("x_1");
  withMod->modId = "alpha";
  auto byPrefix = MakeSong("alpha_2");
  auto byWeek = MakeSong("plain");
  byWeek->weekId = "alpha";
  auto other = MakeSong("beta_3");
  SetCatalogue({withMod, byPrefix, byWeek, other});
  struct Case {
    SongPtr song;
    std::string key;
  };
  for (const Case& c : {Case{withMod, "alpha"}, Case{byPrefix, "alpha"}, Case{byWeek, "alpha"}, Case{other, "beta"}})
    EXPECT_EQ(ListSongController::ModKey(*c.song), c.key) << c.song->id;
  Open();
  list->LoadListSongMod("alpha");
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"x_1", "alpha_2", "plain"}));
  list->loadListSong(ListSongController::MOD_SONGS, "", 0);
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"x_1", "alpha_2", "plain"})) << "an empty id keeps the mod";
  list->loadListSong(ListSongController::MOD_SONGS, "beta", 0);
  EXPECT_EQ(ShownIds(), std::vector<std::string>{"beta_3"});
  // An unknown tab number empties the list but leaves currentTab at the last valid tab.
  list->loadListSong(42, "", 0);
  EXPECT_TRUE(list->listSongs.empty());
  EXPECT_EQ(list->currentTab, ListSongController::MOD_SONGS);
}

TEST_F(ListSongControllerTest, FavouritesAreTheSongsLikedInTheListsMode) {
  SetCatalogue({MakeSong("a"), MakeSong("b"), MakeSong("c")});
  PlayerDataStore::SetFavoriteSong(GameMode::FreePlay, "c", 1);
  // Likes are stored per mode. This one belongs to another mode, so "a" must show no star here
  // until it is liked in free play below.
  PlayerDataStore::SetFavoriteSong(GameMode::TwoDrummel, "a", 1);
  Open();
  // Each recycled row's star is its own.
  const auto starOn = [](SongUI* row) { return row->favoriteStar->listObjActive[0]->activeSelf(); };
  // The rows were filled while these songs were locked; the unlocks show only after the reload and
  // the frame that follow.
  for (const char* id : {"a", "b", "c"}) PlayerDataStore::SetSongUnlocked(GameMode::FreePlay, id, 1);
  list->reloadData();
  RunFrame();
  EXPECT_FALSE(starOn(Row(0)));
  EXPECT_TRUE(starOn(Row(2)));
  TapRow(Row(0), "Like");
  EXPECT_TRUE(starOn(Row(0)));
  EXPECT_FALSE(starOn(Row(1)));
  // The lit picture must still hang under its own row's star after the tap, not under another
  // row's.
  EXPECT_EQ(Row(0)->favoriteStar->listObjActive[0]->transform()->parent(), Row(0)->favoriteStar->transform());
  TapTab(ListSongController::FAVOURITE_SONGS);
  // Catalogue order, not the order of liking: "c" was liked first and still comes second.
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"a", "c"}));
}

// All three songs are locked and cost 500. With 499 coins nothing is bought, selected or spent;
// with exactly 500 the first song is bought and the balance falls to 0.
TEST_F(ListSongControllerTest, RandomPlayBuysTheFirstAffordableLockedSongAtBalanceEqualToPrice) {
  std::vector<SongPtr> songs;
  for (const char* id : {"r1", "r2", "r3"}) {
    songs.push_back(MakeSong(id));
    songs.back()->NumCoinUnlockRuntime = 500;
  }
  SetCatalogue(songs);
  Open();
  int selected = 0;
  list->onSongSelected = [&] { ++selected; };
  PlayerDataStore::SetPlayerCoin(499);
  list->OnClickPlayRandomSong();
  EXPECT_EQ(toasts, std::vector<std::string>{"Not enough coin!"});
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), 499);

  PlayerDataStore::SetPlayerCoin(500);
  list->OnClickPlayRandomSong();
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), 0);
  EXPECT_TRUE(PlayerDataStore::IsSongUnlocked(GameMode::FreePlay, "r1"));
  EXPECT_FALSE(PlayerDataStore::IsSongUnlocked(GameMode::FreePlay, "r2"));
  {
    // The spend and the song in one save.
    const auto& disk = settings().committed();
    // A missing key gives -1, so a balance never written to the committed store cannot pass for
    // the expected 0.
    auto stored = [&](const std::string& key) { return disk.count(key) ? disk.at(key).intValue : -1; };
    EXPECT_EQ(stored("PlayerCoin"), 0);
    EXPECT_EQ(stored("unlock_song_FreePlay_r1"), 1);
  }
  EXPECT_EQ(selected, 1);
  ASSERT_NE(list->randomPlaySongUI.get(), nullptr);
  EXPECT_EQ(list->randomPlaySongUI->transform()->localScale, Vector3(0, 0, 0)) << "the hidden row is never seen";
  EXPECT_EQ(CoinText(), "0") << "the balance on screen follows";
  // The game scene is not expected at once after the selection; a second of running time lets the
  // change finish.
  RunSeconds(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name, SceneController::SCENE_GAME);
  // currentSongId is an index into level->listSong, not a song id, so it has to be looked up
  // there.
  EXPECT_EQ(level->listSong[static_cast<size_t>(level->currentSongId)]->id, "r1");
}

TEST_F(ListSongControllerTest, RatingRowPreparesThenCheersOrSighsOnceAfterAFreePlayResult) {
  SetCatalogue({MakeSong("a"), MakeSong("b")});
  struct Case {
    RatingLevel rating;
    const char* ending;
  };
  for (const Case& c : {Case{RatingLevel::Bad, "Ehh"}, Case{RatingLevel::Great, "Yay"}}) {
    SCOPED_TRACE(c.ending);
    DataTransaction* data = DataTransaction::Instance();
    // The pending rating must be in place before Open, because the show starts when the screen is
    // activated.
    data->ratingLevelFreePlay = c.rating;
    data->ratingLevelFreeplayBefore = RatingLevel::Good;
    data->songIdNewRatingFreePlay = "b";
    Open();
    auto* hero = list->freeplayHeroAnim->GetComponent<Animator>();
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(list->ratingBgImg->gameObject()->activeSelf());
    EXPECT_EQ(list->ratingSongUI->songID, "b");
    // Long enough for the whole show, from "Prepare" through the ending to the dim being hidden
    // and the rating being spent.
    RunSeconds(4);
    std::vector<std::string> played;
    for (const auto& call : hero->calls())
      if (call.method == "Play") played.push_back(call.name);
    EXPECT_EQ(played, (std::vector<std::string>{"Prepare", c.ending}));
    EXPECT_EQ(data->ratingLevelFreePlay, RatingLevel::None);
    EXPECT_FALSE(list->ratingBgImg->gameObject()->activeSelf());
    // The row's sprites are indexed by the rating's enum value, so the order of ratingSprites must
    // match RatingLevel.
    EXPECT_EQ(list->ratingSongUI->ratingImage->sprite, list->ratingSongUI->ratingSprites[static_cast<int>(c.rating)]);
    // Shown once: the next activation shows nothing.
    screen->gameObject()->SetActive(false);
    // Cleared while the screen is inactive, so whatever is recorded afterwards comes from the new
    // activation alone.
    hero->ClearCalls();
    screen->gameObject()->SetActive(true);
    RunSeconds(3);
    EXPECT_TRUE(hero->calls().empty());
  }
}

// Closing the show early must leave the same state as letting it run out: dim hidden and rating
// spent. Otherwise the next activation would find the rating still pending.
TEST_F(ListSongControllerTest, TheBackKeyEndsTheRatingShowAtOnceAsItsOwnEndLeavesIt) {
  SetCatalogue({MakeSong("a"), MakeSong("b")});
  DataTransaction* data = DataTransaction::Instance();
  data->ratingLevelFreePlay = RatingLevel::Great;
  data->songIdNewRatingFreePlay = "b";
  Open();
  auto* hero = list->freeplayHeroAnim->GetComponent<Animator>();
  ASSERT_TRUE(list->ratingBgImg->gameObject()->activeSelf());
  // One press, and whether the key was left down for the screen's other readers
  // (the back key's answer finds nothing to press: the dim covers BACK).
  auto escape = [this] {
    // The press lasts one frame. If GetKeyDown is still true after that frame, nobody consumed the
    // key. The release and a second frame leave the input clean for whatever comes next.
    Input::Inject(InputEvent::KeyDown(KeyCode::Escape));
    RunFrame();
    const bool left = Input::GetKeyDown(KeyCode::Escape);
    Input::Inject(InputEvent::KeyUp(KeyCode::Escape));
    RunFrame();
    return left;
  };
  // Half a second in, the dim is up but the hero has not been told to play anything yet, which is
  // why the final check can expect no calls at all, not even "Prepare".
  RunSeconds(0.5f);
  EXPECT_FALSE(escape()) << "the key is the dim's";
  EXPECT_FALSE(list->ratingBgImg->gameObject()->activeSelf());
  EXPECT_EQ(data->ratingLevelFreePlay, RatingLevel::None) << "spent, as the show's own end spends it";
  RunSeconds(4);
  EXPECT_TRUE(hero->calls().empty()) << "the show does not go on behind the hidden dim";
}

// The pending rating is cleared even though there is no row to show it on, so it does not wait for
// a later opening.
TEST_F(ListSongControllerTest, RatingForASongNoLongerInTheCatalogueIsDropped) {
  SetCatalogue({MakeSong("a")});
  DataTransaction::Instance()->ratingLevelFreePlay = RatingLevel::Perfect;
  DataTransaction::Instance()->songIdNewRatingFreePlay = "gone";
  Open();
  EXPECT_FALSE(list->ratingBgImg->gameObject()->activeSelf());
  EXPECT_EQ(DataTransaction::Instance()->ratingLevelFreePlay, RatingLevel::None);
}

class RecordingBoard : public ISongLeaderboard {
 public:
  std::vector<std::string> shown;
  bool IsSongLeaderboardEnable() override { return true; }
  void PostSongScore(const Song&, GameMode, float, std::function<void(bool)>) override {}
  void Show(const Song& song) override { shown.push_back(song.id); }
};

TEST_F(ListSongControllerTest, LeaderboardButtonOpensTheBoardOfTheRowsSongWhenItHasABestScore) {
  SetCatalogue({MakeSong("a"), MakeSong("b")});
  auto board = std::make_shared<RecordingBoard>();
  LevelProgress::SetHighScoreIfHigher(GameMode::FreePlay, "a", 1234);
  // Both slots are static and outlive the test. The guard has to be created before the two
  // assignments below, while the slots still hold their earlier values.
  const engine::SlotRestore keep(LevelServices::songLeaderboard, SongUI::songLeaderboardApplies);
  LevelServices::songLeaderboard = board;
  SongUI::songLeaderboardApplies = [](GameMode mode) { return mode == GameMode::FreePlay; };
  Open();
  SongUI* a = Row(0);
  SongUI* b = Row(1);
  // Each row's best-score label shows the song's best, or hides without one.
  ASSERT_TRUE(a->highScore && b->highScore);
  EXPECT_TRUE(a->highScore->gameObject()->activeSelf());
  // The stored 1234 is shown with a thousands separator.
  EXPECT_EQ(a->highScore->textUI->text, "HighScore: 1,234");
  EXPECT_FALSE(b->highScore->gameObject()->activeSelf());
  EXPECT_TRUE(a->songLeaderboardButton->gameObject()->activeSelf());
  EXPECT_FALSE(b->songLeaderboardButton->gameObject()->activeSelf()) << "no best score, no board";
  TapRow(a, "UnlockGroup/Leaderboard");
  EXPECT_EQ(board->shown, std::vector<std::string>{"a"});
}

TEST_F(ListSongControllerTest, NewSongDataAsksBeforeTheListTakesItsSongs) {
  GameObject* holder = GameObject::Create(SongDataLoaderController::kObjectName);
  // The object is switched off before the loader component is added, and the test then fills in
  // ins by hand.
  holder->SetActive(false);
  auto* loader = holder->AddComponent<SongDataLoaderController>();
  loader->isSkipDownload = true;
  Object::DontDestroyOnLoad(holder);
  SongDataLoaderController::ins = loader;
  SetCatalogue({MakeSong("a")});
  Open();
  // Plays the part of a finished download: the song goes into the level's data, the level rebuilds
  // its own list, and only then is the event raised by hand. The visible list must still hold just
  // "a" until the popup is answered.
  level->allSongs.push_back(MakeSong("fresh"));
  level->UpdateListSong();
  loader->onDownloadedSongData.Invoke();
  ASSERT_EQ(popup->shows, 1);
  EXPECT_EQ(popup->message, "New song data is downloaded, do you want to refresh list song now?");
  ASSERT_EQ(popup->buttons.size(), 2u);
  EXPECT_EQ(ShownIds(), std::vector<std::string>{"a"}) << "nothing changes before the answer";
  // The first button is the one that accepts; pressing it both reloads the list and hides the
  // popup once.
  popup->buttons[0].second();
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"a", "fresh"}));
  EXPECT_EQ(popup->hides, 1);
  // ins is static, so without this the loader made here would still be found by later tests.
  SongDataLoaderController::ins = nullptr;
}

// A slider value of 1 is the top of the list. The button is still shown at 0.9 and gone at 0.95,
// so being almost at the top counts as being there.
TEST_F(ListSongControllerTest, GoToTopButtonFollowsTheSliderTheBottomJumpAndTheLastRow) {
  std::vector<SongPtr> songs;
  for (int i = 0; i < 40; ++i) songs.push_back(MakeSong("s" + std::to_string(i)));
  SetCatalogue(songs);
  Open();
  GameObject* top = list->btnGoToTop.get();
  struct Case {
    float slider;
    bool shown;
  };
  for (const Case& c : {Case{0.9f, true}, Case{0.95f, false}, Case{0.0f, true}, Case{1.0f, false}}) {
    list->OnVerticalSlide(c.slider);
    EXPECT_EQ(top->activeSelf(), c.shown) << c.slider;
  }
  // Row 500 of a 40-song list is brought back to the last index, 39.
  list->loadListSong(ListSongController::ALL_SONGS, "", 500);
  RunFrames(2);
  EXPECT_NE(scroller()->GetCellViewAtDataIndex(39), nullptr) << "a row beyond the end brings the last one";
  // Four rows need no scrolling, so the first visible row stays 0 even after the jump to the
  // bottom. The button appears all the same, so it follows the call and not the actual position.
  list->listSongs.resize(4);
  list->reload();
  list->ScrollToBottom();
  EXPECT_EQ(list->FirstVisibleRow(), 0);
  EXPECT_TRUE(top->activeSelf());
  list->ScrollToTop();
  EXPECT_FALSE(top->activeSelf());
}

// RefreshActiveCellViews makes the visible rows read the like again without refilling them. The
// unlock state is set when the list fills a row, so it takes reloadData and a frame to change.
TEST_F(ListSongControllerTest, RefreshedRowsReadTheLikeAgainButKeepTheirUnlockState) {
  SetCatalogue({MakeSong("a"), MakeSong("b")});
  Open();
  SongUI* row = Row(0);
  ASSERT_FALSE(row->isUnlocked);
  PlayerDataStore::SetFavoriteSong(GameMode::FreePlay, "a", 1);
  PlayerDataStore::SetSongUnlocked(GameMode::FreePlay, "a", 1);
  scroller()->RefreshActiveCellViews();
  EXPECT_TRUE(row->favoriteStar->active);
  EXPECT_FALSE(row->isUnlocked) << "shown as last given until the list fills it again";
  list->reloadData();
  RunFrame();
  EXPECT_TRUE(Row(0)->isUnlocked);
}

// Neighbour lookups return null past either end, and an unknown id has index -1.
TEST_F(ListSongControllerTest, NeighbourSongsAndFirstLockedSong) {
  SetCatalogue({MakeSong("a"), MakeSong("b"), MakeSong("c")});
  Settings::SetInt("high_score_star_b", 2);
  Open();
  EXPECT_EQ(list->getNextSong("a")->id, "b");
  EXPECT_EQ(list->getNextSong("c"), nullptr);
  EXPECT_EQ(list->getPreviousSong("a"), nullptr);
  EXPECT_EQ(list->getPreviousSong("c")->id, "b");
  EXPECT_EQ(list->getStarOfNextSong("a"), 2);
  EXPECT_EQ(list->getStarOfLastSong("a"), 0);
  EXPECT_EQ(ListSongController::GetSongIndex("zzz"), -1);
  // 0 is returned both when the first song is locked and when no song is, so the result alone does
  // not tell these apart.
  EXPECT_EQ(list->getFirstSongLock(), 0) << "song 0 locked";
  Unlock("a");
  Unlock("b");
  // With a and b unlocked, the locked song is c at index 2, yet the result is 1, the index of the
  // song just before it.
  EXPECT_EQ(list->getFirstSongLock(), 1);
  Unlock("c");
  EXPECT_EQ(list->getFirstSongLock(), 0) << "every song unlocked";
}

}  // namespace
}  // namespace game::test
