/*
 * Drives the points ranking, the song board behind its rows and the player statistics in the
 * leaderboard scene, with a BackendTestServer giving the answers. A test sets the player's name
 * and the server's answer, shows the ranking or opens a panel, waits in SettleAfter and then reads
 * the controllers' fields and texts. The number of reads the server has seen, taken before and
 * after a step, tells a fetch from a stored copy. The screens keep state between steps (podium
 * players, the own index, the last player opened), so the order of steps and of table rows matters
 * inside a test.
 */
#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "core/play/level/LevelController.h"
#include "core/play/level/LevelServices.h"
#include "core/results/ResultServices.h"
#include "engine/app/Application.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Text.h"
#include "online/clients/BackendSettings.h"
#include "online/clients/ServiceClientBase.h"
#include "tests/content/net/HttpTestSupport.h"
#include "tests/online/clients/BackendTestServer.h"
#include "ui/home/HomeServices.h"
#include "ui/leaderboards/LeaderboardScenes.h"
#include "ui/leaderboards/PlayerPPRankingController.h"
#include "ui/leaderboards/PlayerStatisticsUI.h"
#include "ui/leaderboards/SongPPRankingController.h"
#include "ui/sceneflow/SmallLoadingUI.h"
#include "ui/toolkit/SceneController.h"

namespace game {
namespace {

using backend_test::BackendTestServer;
using download_test::RunFramesUntil;

// A total board of places 1..n; place `own` (if any) is this device's.
std::string TotalBoard(int n, int own, const std::string& window = "") {
  // Place 2 comes out as playerId "d2_P2_", score 4998, index 2: the id holds the player's key and
  // then the name, so a row shows "P2" and opens "d2". An own of -1 matches no place. The window
  // is pasted in as it stands and must already be JSON objects joined by commas.
  std::string rows;
  for (int i = 1; i <= n; ++i)
    rows += std::string(i > 1 ? "," : "") + R"({"playerId":")" + (i == own ? "me" : "d" + std::to_string(i)) + "_P" +
            std::to_string(i) + R"(_","score":)" + std::to_string(5000 - i) + R"(,"index":)" + std::to_string(i) + "}";
  return R"({"board":[)" + rows + R"(],"playerPosition":[)" + window + "]}";
}

// Members are destroyed in reverse order, so the server goes first and `keep`, declared ahead of
// it, puts the slots back after that.
class PPRankingTest : public engine::EngineTest {
 protected:
  // What LeaderboardScenes::Install fills, as found.
  engine::SlotRestore keep{LevelServices::songLeaderboard, ResultServices::leaderboards,
                           HomeServices::checkPlayerInfoCloud};
  // The server's address is set before the scene loads, so that requests from the scene's start go
  // to it too. A frame runs before the device id is set, as the scene's start brings the
  // platform's own id and would overwrite "me". The current player is taken after that, so the own
  // entry is the one whose id begins with "me".
  void SetUp() override {
    EngineTest::SetUp();
    GameConfig::request_time_out = 500;
    BackendSettings::Current().baseUrl = server.Url();
    LeaderboardScenes::Install();
    engine::SceneManager::LoadScene(SceneController::SCENE_LEADERBOARD);
    engine::EngineLoop::RunFrame();
    engine::SystemInfo::deviceUniqueIdentifier = "me";
    GamePlayer::SetCurrentPlayer(GamePlayer::Local());
    ranking = engine::Object::FindObjectOfType<PlayerPPRankingController>(true);
    ASSERT_NE(ranking, nullptr);
    songs = ranking->songPPRankingController.get();
    ASSERT_NE(songs, nullptr);
  }
  // "Anonymous" counts as having no name: the ranking then asks for one and pins no own row.
  void Named(bool named = true) {
    ApplicationStorageRegistry::Instance().PlayerData().SetPlayerName(named ? "Alpha" : "Anonymous");
  }
  // Counts board reads alone, so a posted score or another kind of request cannot pass for a
  // fetch.
  size_t Gets() const {
    size_t n = 0;
    for (const auto& s : server.Requests())
      n += s.method == "GET" && s.target.find("leaderboardKey") != std::string::npos;
    return n;
  }
  // Runs until `n` reads were asked and answered: the server seeing a read says
  // nothing of when its answer reaches the screen, so wait until no exchange is
  // left in flight and the indicator is gone too.
  void SettleAfter(size_t n) {
    // A fatal assertion leaves just this helper, not the test that called it.
    ASSERT_TRUE(RunFramesUntil([&] { return Gets() >= n && ServiceClientBase::ExchangesInFlight() == 0; }));
    ASSERT_TRUE(RunFramesUntil([] { return !Loading(); }));
    // The extra frames let the screen take in the answer before a test looks at its rows.
    for (int i = 0; i < 30; ++i) engine::EngineLoop::RunFrame();
  }
  // Shows the ranking with the server answering `board`.
  void ShowWith(const std::string& board) {
    // The answer must be in place and the count taken before the object goes off and on, since
    // coming on is what starts the read. SettleAfter then waits for one read more than before.
    server.SetAnswer(board);
    const size_t before = Gets();
    ranking->gameObject()->SetActive(false);
    ranking->gameObject()->SetActive(true);
    SettleAfter(before + 1);
  }
  // The indicator may not have been made yet; no instance means nothing is loading.
  static bool Loading() {
    SmallLoadingUI* l = SmallLoadingUI::instance.get();
    return l && l->gameObject()->activeSelf();
  }

  BackendTestServer server;
  // Points into the loaded scene. A test that loads the scene again must look it up again before
  // using it.
  PlayerPPRankingController* ranking = nullptr;
  SongPPRankingController* songs = nullptr;
};

// The window holds d5 and far. On a board of 10 or 40 places d5 is listed already, so far alone is
// added, at the end of the list.
TEST_F(PPRankingTest, ABoardFillsThePodiumTheListTheWindowAndThePinnedOwnRow) {
  const std::string window =
      R"({"playerId":"d5_P5_","score":1,"index":5},{"playerId":"far_Far_","score":1,"index":400})";
  // The list starts after the podium: 10 places list 7, and place 30 sits at list index 30 - 4 =
  // 26. The index is found with or without a name, but the pinned row needs one. A board without
  // an own entry leaves the index as it was, so the 26 in the last two rows is carried over from
  // place 30 and those rows must stay behind it.
  const struct {
    const char* what;
    bool named;
    int places, own;
    size_t listed;
    bool hasRow, pinned;
    int ownIndex;
  } cases[] = {
      {"own on the podium", true, 10, 2, 7, false, false, -1},
      {"own at place 4: in view at the top", true, 10, 4, 7, true, false, 0},
      {"own at place 30, named", true, 40, 30, 37, true, true, 26},
      {"own at place 30 without a name", false, 40, 30, 37, false, false, 26},
      {"own only in the window", true, 40, -1, 37, false, false, 26},
      {"two places: no list, the window ignored", true, 2, -1, 0, false, false, 26},
  };
  for (const auto& c : cases) {
    Named(c.named);
    ShowWith(TotalBoard(c.places, c.own, window));
    EXPECT_FALSE(Loading()) << c.what;
    const size_t windowAdds = c.places >= 3 ? 1 : 0;  // d5 is on the board already
    EXPECT_EQ(ranking->listPlayers.size(), c.listed + windowAdds) << c.what;
    EXPECT_EQ(ranking->hasMyPlayerRow, c.hasRow) << c.what;
    EXPECT_EQ(ranking->myPlayerPPRankingItem->gameObject()->activeSelf(), c.pinned) << c.what;
    // -1 marks a case whose index is not checked.
    if (c.ownIndex >= 0) {
      EXPECT_EQ(ranking->myPlayerListIndex, c.ownIndex) << c.what;
    }
    if (windowAdds) {
      EXPECT_EQ(ranking->listPlayers.back().PlayerId(), "far") << c.what;
    }
  }
  // The last case had two places, too few for a list, yet its podium is filled: place 2 scores
  // 5000 - 2 = 4998.
  EXPECT_EQ(ranking->playerPPRankingItemTop1->playerNameTxt->text, "P1");
  EXPECT_EQ(ranking->playerPPRankingItemTop2->ppTxt->text, "4998");
  // The jump brings the own row into view and hides the pinned copy.
  Named();
  ShowWith(TotalBoard(40, 30));
  ranking->OnScrollToMyPlayerIndex();
  EXPECT_FALSE(ranking->myPlayerPPRankingItem->gameObject()->activeSelf());
}

// A podium place shows no card until a player stands on it, and then keeps
// its last player when a later board is shorter.
TEST_F(PPRankingTest, APodiumPlaceComesUpWithItsFirstPlayerAndKeepsItsLast) {
  Named();
  PlayerPPRankingItemUI* podium[] = {ranking->playerPPRankingItemTop1.get(), ranking->playerPPRankingItemTop2.get(),
                                     ranking->playerPPRankingItemTop3.get()};
  // The steps run on one podium and build on each other: the third card first comes up at "three
  // players" and must still say "P3" after the shorter boards. In another order they would expect
  // other values.
  const struct {
    const char* what;
    int places;
    bool shown[3];
    const char* third;
  } steps[] = {
      {"before any board", -1, {false, false, false}, ""},
      {"two players", 2, {true, true, false}, ""},
      {"three players", 3, {true, true, true}, "P3"},
      {"one player: the others keep theirs", 1, {true, true, true}, "P3"},
      {"an empty board", 0, {true, true, true}, "P3"},
  };
  for (const auto& step : steps) {
    // -1 shows no board at all, unlike 0, which fetches an empty one.
    if (step.places >= 0) ShowWith(TotalBoard(step.places, -1));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(podium[i]->gameObject()->activeSelf(), step.shown[i]) << step.what << i;
    EXPECT_EQ(podium[2]->playerNameTxt->text, step.third) << step.what;
  }
}

// The own entry is posted as "me_P1_", so a row that took its name from the board would read "P1".
TEST_F(PPRankingTest, TheOwnRowIsYellowWithItsNameAndAReusedRowTurnsWhite) {
  Named();
  ShowWith(TotalBoard(5, 1));
  PlayerPPRankingItemUI* top = ranking->playerPPRankingItemTop1.get();
  EXPECT_EQ(top->playerNameTxt->text, "Alpha") << "the name stored here, not the posted one";
  EXPECT_EQ(top->containerImg->color, PlayerPPRankingItemUI::kOwnRow);
  EXPECT_TRUE(top->highlightObj->activeSelf());
  // The same card now holds d1 while "me" is at place 2. It must reset both the colour and the
  // mark, or the last player's highlight would stay on it.
  ShowWith(TotalBoard(5, 2));
  EXPECT_EQ(top->containerImg->color, PlayerPPRankingItemUI::kOtherRow);
  EXPECT_FALSE(top->highlightObj->activeSelf());
  // A whole number shows no decimals and keeps its own zeros (150 is not cut to 15), while a
  // fraction keeps its digit.
  EXPECT_EQ(PlayerPPRankingItemUI::FormatPoints(1234), "1234");
  EXPECT_EQ(PlayerPPRankingItemUI::FormatPoints(1234.5f), "1234.5");
  EXPECT_EQ(PlayerPPRankingItemUI::FormatPoints(150), "150");
  EXPECT_EQ(PlayerPPRankingItemUI::FormatPoints(0.1f), "0.1");
  // A row never filled ignores a press.
  PlayerPPRankingItemUI* blank = ranking->playerPPRankingItemPrefab.get();
  blank->OnClick();
  EXPECT_FALSE(songs->gameObject()->activeSelf());
}

// On a wide row YOU stands under the name from its left edge, as on the song
// board, not centred in a box of its own a little right of it.
TEST_F(PPRankingTest, AWideRowsYouStandsUnderTheNameFromItsLeftEdge) {
  for (PlayerPPRankingItemUI* row : {ranking->playerPPRankingItemPrefab.get(), ranking->myPlayerPPRankingItem.get()}) {
    ASSERT_NE(row, nullptr);
    auto* you = row->highlightObj->GetComponent<Text>();
    ASSERT_NE(you, nullptr);
    // World rects let the two left edges be compared whatever parents the texts have.
    const Rect name = RectGeometry::WorldRect(row->playerNameTxt->rectTransform());
    const Rect mark = RectGeometry::WorldRect(you->rectTransform());
    EXPECT_FLOAT_EQ(mark.x, name.x) << row->gameObject()->name;
    // Boxes that line up are not enough: centred text in a box with the same left edge would still
    // start further right.
    EXPECT_TRUE(you->alignment == TextAnchor::MiddleLeft || you->alignment == TextAnchor::UpperLeft ||
                you->alignment == TextAnchor::LowerLeft)
        << row->gameObject()->name;
  }
}

TEST_F(PPRankingTest, UnnamedEachShowingAsksTheNameAndASavedNameBringsThePinnedRowFromTheStoredCopy) {
  PlayerNamePopup* popup = ranking->playerNamePopup.get();
  ASSERT_NE(popup, nullptr);
  // The mode board asks as the scene starts; its close is not this test's.
  for (int i = 0; i < 5; ++i) engine::EngineLoop::RunFrame();
  // The handler is cleared before Hide, so that closing the popup cannot start the mode board's
  // load in the middle of this test.
  popup->onClose = nullptr;
  popup->Hide();
  Named(false);
  ShowWith(TotalBoard(40, 30));
  // Place 30 would have a pinned row if the player were named, so the missing name alone keeps it
  // away here.
  EXPECT_TRUE(popup->IsShown());
  EXPECT_TRUE(ranking->setNameBtn->activeSelf());
  EXPECT_FALSE(ranking->hasMyPlayerRow) << "no pinned row without a name";
  // Offline now: the name saved re-applies the stored copy, with no fetch.
  server.SetMode(BackendTestServer::Mode::Status500);
  const size_t before = Gets();
  popup->nameField->set_text("Alpha");
  // No frame runs between this call and the checks below, so the popup's closing, the button's
  // going and the own row's coming must all happen within SaveName.
  popup->SaveName();
  EXPECT_FALSE(popup->IsShown());
  EXPECT_FALSE(ranking->setNameBtn->activeSelf());
  EXPECT_TRUE(ranking->hasMyPlayerRow);
  EXPECT_TRUE(ranking->myPlayerPPRankingItem->gameObject()->activeSelf());
  EXPECT_EQ(ranking->myPlayerPPRankingItem->playerNameTxt->text, "Alpha");
  EXPECT_EQ(Gets(), before);
  // Named, a showing leaves the popup down; SET NAME still asks.
  ranking->gameObject()->SetActive(false);
  ranking->gameObject()->SetActive(true);
  EXPECT_FALSE(popup->IsShown());
  // AskName opens the popup even though a name is stored, unlike a showing.
  ranking->AskName();
  EXPECT_TRUE(popup->IsShown());
}

TEST_F(PPRankingTest, AFetchedBoardIsStoredAndShownAtOnceOnTheNextScene) {
  Named();
  ShowWith(TotalBoard(6, -1));
  EXPECT_FALSE(PlayerDataStore::GetListTotalPPCached().empty());
  // A new scene: the stored copy shows before any answer, a failed fetch keeps it.
  server.SetMode(BackendTestServer::Mode::Status500);
  engine::SceneManager::LoadScene(SceneController::SCENE_LEADERBOARD);
  engine::EngineLoop::RunFrame();
  // The pointer from SetUp belongs to the scene just replaced.
  ranking = engine::Object::FindObjectOfType<PlayerPPRankingController>(true);
  // Counted after the scene's first frame and before the ranking is shown, so the one read waited
  // for below is the ranking's own.
  const size_t before = Gets();
  ranking->gameObject()->SetActive(true);
  engine::EngineLoop::RunFrame();
  // boardPlayers counts the podium places too: all 6, not the 3 that would be left for the list.
  EXPECT_EQ(ranking->boardPlayers.size(), 6u);
  SettleAfter(before + 1);
  EXPECT_FALSE(Loading());
  EXPECT_EQ(ranking->boardPlayers.size(), 6u);
  // A damaged copy is ignored.
  PlayerDataStore::SetListTotalPPCached("{\"board\": 5");
  ranking->LoadCachedPPRanking();
  EXPECT_EQ(ranking->boardPlayers.size(), 6u);
}

TEST_F(PPRankingTest, SwitchedOffNothingIsAskedAndNoIndicatorStaysUp) {
  GameConfig::PP_RANKING_ENABLE = 0;
  // Counts requests of every kind here, not just board reads, as the switched-off ranking must
  // send nothing.
  const size_t before = server.Requests().size();
  ranking->gameObject()->SetActive(true);
  for (int i = 0; i < 30; ++i) engine::EngineLoop::RunFrame();
  EXPECT_EQ(server.Requests().size(), before);
  EXPECT_FALSE(Loading());
  // Of these three just the https address is accepted; the same page over http is refused, and so
  // is a local file.
  EXPECT_TRUE(PlayerPPRankingController::IsHelpUrlSafe("https://docs.example/pp"));
  EXPECT_FALSE(PlayerPPRankingController::IsHelpUrlSafe("http://docs.example/pp"));
  EXPECT_FALSE(PlayerPPRankingController::IsHelpUrlSafe("file:///etc/passwd"));
}

TEST_F(PPRankingTest, ARowOpensThatPlayersSongsOnceWithWeightsAndNames) {
  Named();
  ShowWith(TotalBoard(5, -1));
  // The first id reads as song unknown_song (a + stands for _), difficulty 2, a maximum of 150
  // points and speed 1.5, written with a decimal comma. Its 87 points are 87 / 150 = 58.00% of the
  // maximum.
  server.SetAnswer(
      R"({"board":[{"playerId":"unknown+song_2_150_1,5","score":87,"index":1},{"playerId":"s2_0_100_1","score":0.1,"index":2}]})");
  const size_t before = Gets();
  ranking->playerPPRankingItemTop2->OnClick();
  SettleAfter(before + 1);
  EXPECT_TRUE(songs->gameObject()->activeSelf());
  EXPECT_EQ(songs->shownPlayerId, "d2");
  EXPECT_EQ(songs->playerNameTxt->text, "P2");
  ASSERT_EQ(songs->listSongPP.size(), 2u);
  EXPECT_EQ(songs->listSongPP[0].Name(), "unknown_song") << "an unknown song shows its id";
  // The song list is stored under the id of the player it belongs to, here d2.
  EXPECT_FALSE(PlayerDataStore::GetListSongPPCached("d2").empty());
  ranking->playerPPRankingItemTop2->OnClick();
  for (int i = 0; i < 30; ++i) engine::EngineLoop::RunFrame();
  EXPECT_EQ(Gets(), before + 1) << "the same player again: no fetch";

  // The weight falls by 5 a row from 100 and stops at 0: row 19 has 100 - 95 = 5, and row 40 has
  // 0, not -100.
  for (auto [index, weight] : {std::pair{0, 100}, {1, 95}, {19, 5}, {20, 0}, {40, 0}})
    EXPECT_EQ(SongPPRankingController::RowWeight(index), weight);
  auto* row = dynamic_cast<SongPPRankingItemUI*>(engine::Object::FindObjectOfType<SongPPRankingItemUI>(false));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->songNameTxt->text, "unknown_song");
  EXPECT_EQ(row->ppTxt->text, "87pp/87pp");
  EXPECT_EQ(row->completedTxt->text, "COMPLETE: 58.00% PP MAX");
  EXPECT_EQ(row->weightTxt->text, "WEIGHT: 100%");
  EXPECT_EQ(row->songInfoTxt->text, "<color=#FF0000>HARD</color> - Speed:x1.5");
}

TEST_F(PPRankingTest, SongRowFiguresFollowTheirRules) {
  // Numbers outside the known difficulties, 7 and -1 here, read as HELL.
  for (auto [d, text] : {std::pair{0, "<color=#00FF00>EASY</color>"},
                         {1, "<color=#FFFF00>NORMAL</color>"},
                         {3, "<color=#FF00FF>HELL</color>"},
                         {7, "<color=#FF00FF>HELL</color>"},
                         {-1, "<color=#FF00FF>HELL</color>"}})
    EXPECT_EQ(SongPPRankingItemUI::GetDifficultyText(d), text);
  // Weighted points round up: 87 at 95% is 82.65 and gives 83, and 0.1 at 5% is 0.005 and still
  // gives 1. A weight of 0 gives 0.
  EXPECT_EQ(SongPPRankingItemUI::WeightedPoints(87, 95), 83);
  EXPECT_EQ(SongPPRankingItemUI::WeightedPoints(0.1f, 5), 1);
  EXPECT_EQ(SongPPRankingItemUI::WeightedPoints(500, 0), 0);
  EXPECT_EQ(SongPPRankingItemUI::CompletedShare(87, 100), "87.00");
  // With a maximum of 0 there is no share to work out, so a dash stands in for the division.
  EXPECT_EQ(SongPPRankingItemUI::CompletedShare(87, 0), "-");
}

TEST_F(PPRankingTest, ASongRowLeavesForThatSongInFreePlay) {
  LevelController& level = LevelController::Ensure();
  auto song = std::make_shared<Song>();
  song->id = "neon_stride";
  song->songName = "Neon Stride";
  // The id matches "neon+stride" once the + is read as _, so the row can show the song's title
  // instead of its id.
  level.listSong.push_back(song);
  // The hub, as far as this test goes.
  engine::SceneManager::Register(SceneController::SCENE_MODE_SELECT, [] {});
  ShowWith(TotalBoard(3, -1));
  server.SetAnswer(R"({"board":[{"playerId":"neon+stride_1_100_1","score":50,"index":1}]})");
  songs->Open("d1", "P1", nullptr);
  // The count passed is the present one, so this waits for the exchange in flight and the
  // indicator, not for a further read.
  SettleAfter(Gets());
  for (int i = 0; i < 10; ++i) engine::EngineLoop::RunFrame();
  auto* row = engine::Object::FindObjectOfType<SongPPRankingItemUI>(false);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->songNameTxt->text, "Neon Stride");
  row->OnClick();
  // The free-play screen is told what to open through a stored setting: "search_" and the song's
  // title, not its id.
  EXPECT_EQ(engine::Settings::GetString(SceneController::SCENE_MODE_SELECT + "subScene", ""), "search_Neon Stride");
  EXPECT_FALSE(songs->gameObject()->activeSelf());
  EXPECT_FALSE(ranking->gameObject()->activeSelf());
  // The boards are closed at once, but the scene changes over the following frames.
  EXPECT_TRUE(
      RunFramesUntil([] { return engine::SceneManager::GetActiveScene().name == SceneController::SCENE_MODE_SELECT; }));
}

TEST_F(PPRankingTest, StatisticsAreAskedOncePerPlayerAndShowTheirPlaceholders) {
  auto* stats = songs->playerStatisticsUI.get();
  ASSERT_NE(stats, nullptr);
  const size_t before = Gets();
  stats->Open("", "Nobody", nullptr);
  for (int i = 0; i < 10; ++i) engine::EngineLoop::RunFrame();
  EXPECT_EQ(Gets(), before) << "the empty id is the one shown at first";
  EXPECT_TRUE(stats->gameObject()->activeSelf());

  // Of two totals 340 is shown, not 10 and not their sum. A score of 0 counts as no figure. When
  // two songs tie at 90 the first, s1, is the best, and the favourite shows its song without its
  // count.
  const struct {
    const char* what;
    const char* rows;
    const char* total;
    const char* best;
    const char* favourite;
  } cases[] = {
      {"only totals", R"([{"playerId":"TotalPP_","score":10},{"playerId":"TotalPP_","score":340}])", "340", "???",
       "???"},
      {"zero scores", R"([{"playerId":"TotalPP_","score":0},{"playerId":"MaxPPOfSong_s1","score":0}])", "???", "???",
       "???"},
      {"every figure",
       R"([{"playerId":"TotalPP_","score":700},{"playerId":"MaxPPOfSong_s1","score":90},{"playerId":"MaxPPOfSong_s2","score":90},{"playerId":"FavoriteSong_s3","score":4}])",
       "700", "s1 - 90", "s3"},
      {"an empty board", "[]", "???", "???", "???"},
  };
  int player = 0;
  for (const auto& c : cases) {
    server.SetAnswer(std::string(R"({"board":)") + c.rows + "}");
    const size_t asked = Gets();
    // Each case opens a new id, p0 to p3, because the same player opened again is not asked for.
    stats->Open("p" + std::to_string(player++), "P", nullptr);
    SettleAfter(asked + 1);
    EXPECT_EQ(stats->totalPPTxt->text, c.total) << c.what;
    EXPECT_EQ(stats->maxPPOfSongTxt->text, c.best) << c.what;
    EXPECT_EQ(stats->favoriteSongTxt->text, c.favourite) << c.what;
    EXPECT_FALSE(Loading()) << c.what;
  }
  const size_t asked = Gets();
  // p3 is the player the last case opened, so the count must stand still.
  stats->Open("p3", "P", nullptr);
  for (int i = 0; i < 10; ++i) engine::EngineLoop::RunFrame();
  EXPECT_EQ(Gets(), asked) << "the same player again";
  // A failed read leaves the placeholders and takes the indicator down.
  server.SetMode(BackendTestServer::Mode::Status500);
  stats->Open("p9", "P", nullptr);
  // `asked` still holds here, as opening p3 again added no read; the one more is p9's failed one.
  SettleAfter(asked + 1);
  EXPECT_EQ(stats->totalPPTxt->text, "???");
  EXPECT_FALSE(Loading());
}

}  // namespace
}  // namespace game
