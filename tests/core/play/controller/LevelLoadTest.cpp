/*
 * Checks the level load from start to finish: the order of its steps, which map, characters and
 * music it picks, and how it reports failure. Each test sets up maps and stored choices first,
 * then runs frames until the load ends, and finally reads the log and the state of the controller.
 * Stored choices of a map or song are used up by a load that applies them and kept by one that
 * does not. The last test leaves the fixture aside and joins a real music controller to its link.
 */
#include "tests/core/play/controller/LevelLoadFixture.h"
#include "tests/ui/sceneflow/PopupDouble.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"

#include "base/sceneflow/SceneFlowServices.h"
#include "core/events/EventHandler.h"
#include "progression/events/DataEventHandler.h"

#include <algorithm>
#include "tests/core/play/controller/PlayWiringStandIn.h"

namespace game {
namespace {

// This text is also the key by which the screen double finds a translation, so both uses have to
// match to the letter.
const std::string kCannotPlay = "This song cannot be played: its files do not load.";

// One test replaces the global popup service. This member puts the services back when the test
// object is destroyed.
class LevelLoadTest : public LevelLoadFixture {
  game::testing::SceneFlowServicesRestore keepSceneFlow;
};

TEST_F(LevelLoadTest, LoadsStageThenCharactersThenMusicInOrder) {
  MakeMap("song-a");
  RunLoad();
  ASSERT_TRUE(gc->LevelLoaded());
  // "+" marks a step that ran with the level already counted as loaded.
  const LoadLog expected{"Unload song-a",
                         "Download song-a",
                         "OnMapLoaded",
                         "EndLoading",
                         "LoadCustomCountDown",
                         "BeginStartAnimations",
                         "LoadMyPlayer",
                         "LoadPartnerPlayer",
                         "LoadOPPlayer",
                         "Init",
                         "LoadMusic",
                         "SetUpTapAreas",
                         "LoadCustomTouchEffect",
                         "LoadCustomHealthBar",
                         "LoadCustomComboText",
                         "PreloadVideos",
                         "FitScreen",
                         "OnLevelLoaded"};
  EXPECT_EQ(log, expected);
  ASSERT_TRUE(gc->StageMap());
  // The stage must hang under the background and be active, although the template it came from was
  // switched off.
  EXPECT_EQ(gc->StageMap()->transform()->parent(), background);
  EXPECT_TRUE(gc->StageMap()->gameObject()->activeSelf());
  EXPECT_EQ(gc->songID, "song-a");
  EXPECT_EQ(gc->playResult()->SongId, "song-a");
  // The interval is a number of beats turned into seconds, with 0.5 seconds to a beat at the
  // double's 120 beats a minute.
  EXPECT_FLOAT_EQ(gc->FocusChangeInterval(), GameConfig::NUM_BPM_CHANGE_FOCUS_CHARACTER * 0.5f);
  EXPECT_EQ(host.events, (std::vector<std::string>{"FreePlay_song_index_0"}));
}

TEST_F(LevelLoadTest, CharactersStayHiddenUntilTheirSlotIsLoaded) {
  MakeMap("song-a");
  RunLoad();
  // The start animations begin before LoadMyPlayer, so the hero must still be hidden then. Once
  // the load is over, all three roles are visible.
  EXPECT_FALSE(gc->heroActiveAtStartAnimations);
  MapData* map = gc->StageMap();
  for (Character* c : {map->myPlayer.get(), map->opPlayer.get(), map->partnerPlayer.get()})
    EXPECT_TRUE(c->gameObject()->activeSelf()) << c->gameObject()->name;
}

// No map is made for song-a, so the delivery returns null after its download step.
TEST_F(LevelLoadTest, MissingSongMapEndsTheLoadWithTheDownloadFailurePopup) {
  // Keeps the message of each popup and ignores the title, the buttons and the closing call.
  struct Popup : game::test::PopupDouble {
    std::vector<std::string> messages;
    void ShowWithIcon(const std::string&, const std::string& message, const Buttons&, bool) override {
      messages.push_back(message);
    }
    void Hide() override {}
  };
  auto popup = std::make_shared<Popup>();
  SceneFlowServices::popup = popup;
  // RunLoad would not stop here, since this failure fills neither the host's failure list nor the
  // loaded flag. The wait is for the popup itself.
  RunUntil([&] { return !popup->messages.empty(); }, 600);
  EXPECT_FALSE(gc->LevelLoaded());
  EXPECT_TRUE(host.failures.empty());
  ASSERT_EQ(popup->messages.size(), 1u);
  EXPECT_NE(popup->messages[0].find("\nsId: song-a"), std::string::npos);
  const auto failed = std::find(log.begin(), log.end(), "OnDownloadSongFail");
  ASSERT_NE(failed, log.end());
  // The search starts at the failure step, so it proves that the loading screen closes after it
  // and not merely at some point.
  EXPECT_NE(std::find(failed, log.end(), "EndLoading"), log.end());
  EXPECT_EQ(std::find(log.begin(), log.end(), "LoadMyPlayer"), log.end());
  EXPECT_EQ(std::find(log.begin(), log.end(), "Init"), log.end());
  // A few more frames show that the load really ended and does not finish behind the popup.
  RunFrames(5);
  EXPECT_FALSE(gc->LevelLoaded());
}

TEST_F(LevelLoadTest, CustomMapBringsStageAndCharactersButKeepsTheSongsMusic) {
  MakeMap("song-a");
  MakeMap("song-b");
  Select("MAP-InUseCharacter", "song-b");
  RunLoad();
  ASSERT_TRUE(gc->LevelLoaded());
  EXPECT_TRUE(gc->UsesCustomMap());
  // The name is searched rather than compared whole, so anything added around the template's name
  // does not matter.
  EXPECT_NE(gc->StageMap()->gameObject()->name.find("song-b"), std::string::npos);
  EXPECT_EQ(music.seenSong, "song-a");
  // The stage is song-b's, but by the time the chart is read its clip and charts must have been
  // replaced by those of song-a.
  EXPECT_EQ(music.seenMusicInst, "song-a-inst");
  EXPECT_EQ(gc->StageMap()->noteDatas[0].Name(), "song-a-0");
  // Without custom characters the stage shows the song's own ones.
  EXPECT_EQ(gc->StageMap()->myPlayer->animComboName, "song-a-hero");
  // The choice is used up by the load, so the next play returns to the song's own map.
  EXPECT_EQ(Stored("MAP-InUseCharacter"), "unset");
}

TEST_F(LevelLoadTest, UnavailableCustomMapFallsBackToTheSongsMapAndIsForgotten) {
  MakeMap("song-a");
  // The song song-c is in the level's list but has no map, so the choice is known and still cannot
  // be delivered.
  Select("MAP-InUseCharacter", "song-c");
  RunLoad();
  ASSERT_TRUE(gc->LevelLoaded());
  EXPECT_FALSE(gc->UsesCustomMap());
  EXPECT_EQ(host.toasts, (std::vector<std::string>{"Download failed"}));
  EXPECT_EQ(gc->StageMap()->myPlayer->animComboName, "song-a-hero");
  // A choice that failed is cleared too; kept, it would bring the same toast on each later load.
  EXPECT_EQ(Stored("MAP-InUseCharacter"), "unset");
}

TEST_F(LevelLoadTest, CustomMapIsIgnoredAndKeptWhenTheMapForbidsChanges) {
  // The flag sits on the song's own map, so that map has to decide whether the stored choice may
  // apply.
  MakeMap("song-a")->GetComponent<MapData>()->isAllowChangeCharacter = false;
  MakeMap("song-b");
  Select("MAP-InUseCharacter", "song-b");
  RunLoad();
  EXPECT_FALSE(gc->UsesCustomMap());
  // The choice was not used, so it stays stored for a song that allows it.
  EXPECT_EQ(Stored("MAP-InUseCharacter"), "song-b");
}

TEST_F(LevelLoadTest, CustomMusicPlaysTheChosenSongsChartOnThisStageOnce) {
  MakeMap("song-a");
  MakeMap("song-c");
  Select("SONG-InUseCharacter", "song-c");
  RunLoad();
  ASSERT_TRUE(gc->LevelLoaded());
  EXPECT_EQ(music.seenSong, "song-c");
  EXPECT_EQ(music.seenMusicInst, "song-c-inst");
  // The record is checked before its id is read, as the test must stop here if there is none.
  ASSERT_TRUE(gc->SongRecord());
  EXPECT_EQ(gc->SongRecord()->id, "song-c") << "the speed follows the music's song";
  EXPECT_TRUE(gc->hasCustomSong);
  // Only the music changes: the characters still come from song-a's stage.
  EXPECT_EQ(gc->StageMap()->myPlayer->animComboName, "song-a-hero");
  EXPECT_EQ(Stored("SONG-InUseCharacter"), "unset");
}

TEST_F(LevelLoadTest, CustomMusicIsNotOfferedInStoryMode) {
  level->gameMode = GameMode::StoryMode;
  MakeMap("song-a");
  MakeMap("song-c");
  Select("SONG-InUseCharacter", "song-c");
  RunLoad();
  EXPECT_EQ(music.seenSong, "song-a");
  // Story mode leaves the choice in the store, ready for a later free play.
  EXPECT_EQ(Stored("SONG-InUseCharacter"), "song-c");
}

TEST_F(LevelLoadTest, PreloadedMapServesOnlyNormalDifficultyOfItsSong) {
  struct Case {
    Difficulty difficulty;
    std::string preloadId;
    bool usesPreload;
  };
  // The id "week/song-a" belongs to song-a, so only its first row may use the preloaded map. The
  // second row fails on the difficulty and the third on the song.
  const std::vector<Case> cases{{Difficulty::normal, "week/song-a", true},
                                {Difficulty::hard, "week/song-a", false},
                                {Difficulty::normal, "song-b", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preloadId + " " + std::to_string(static_cast<int>(c.difficulty)));
    // Each row needs a fresh scene inside one test. The framework has already called SetUp and
    // will call TearDown at the end, so calling them in this order keeps the pairs even. The log
    // and the failures are members that survive this and are cleared by hand.
    TearDown();
    log.clear();
    host.failures.clear();
    SetUp();
    MakeMap("song-a");
    GameObject* preload = MakeMap("preloaded");
    level->gameDifficultMode = c.difficulty;
    level->mapPreload = preload;
    level->mapPreloadId = c.preloadId;
    RunLoad();
    ASSERT_TRUE(gc->LevelLoaded());
    EXPECT_EQ(gc->StageMap()->gameObject()->name.find("preloaded") != std::string::npos, c.usesPreload);
    // Using the preloaded map also means that no download step is logged.
    EXPECT_EQ(std::find(log.begin(), log.end(), "Download song-a") == log.end(), c.usesPreload);
    // The preload is given up in all three rows, used or not, so it cannot serve a later song.
    EXPECT_FALSE(level->mapPreload);
    EXPECT_TRUE(level->mapPreloadId.empty());
  }
}

TEST_F(LevelLoadTest, StageEventItemsJoinTheChartEventHandler) {
  GameObject* map = MakeMap("song-a");
  auto item = std::make_shared<NoteEventItem>();
  // The item is put on the template, while the checks below look at the copy that the load places
  // on the stage.
  Create("events", map->transform())->AddComponent<DataEventHandler>()->listNoteEvents.push_back(item);
  // The chart's handler is in the scene before the load starts, so the load has something to add
  // the stage's items to.
  auto* chartEvents = Create("ChartEvents")->AddComponent<Kez::EventHandler>();
  RunLoad();
  ASSERT_TRUE(gc->LevelLoaded());
  ASSERT_EQ(chartEvents->noteEvents.size(), 1u);
  // The stage's copy of the item, made global with the stage's handler.
  ASSERT_TRUE(DataEventHandler::ins);
  // The parent check tells the stage's handler from the one on the template, which has the same
  // contents.
  EXPECT_EQ(DataEventHandler::ins->gameObject()->transform()->parent(), gc->StageMap()->transform());
  EXPECT_EQ(chartEvents->noteEvents[0], DataEventHandler::ins->listNoteEvents[0]);
}

TEST_F(LevelLoadTest, StartAnimationsHoldThePlayUntilTheyEnd) {
  GameObject* intro = Create("intro");
  MakeMap("song-a")->GetComponent<MapData>()->listStartAnimation.emplace_back(intro);
  RunLoad();
  // The stage animations take the map's list and play it.
  EXPECT_EQ(gc->PlayingAnimations().size(), 1u);
  EXPECT_TRUE(gc->AnimationListStarted());
}

TEST_F(LevelLoadTest, FreePlayDropsStageAnimationsWhenTheyAreSwitchedOff) {
  // The setting is shared by all tests, so it is saved here and put back right after the load,
  // ahead of the checks.
  const int saved = GameConfig::IS_SHOW_ANIMATION_START_END_IN_FREEPLAY;
  GameConfig::IS_SHOW_ANIMATION_START_END_IN_FREEPLAY = 0;
  MapData* map = MakeMap("song-a")->GetComponent<MapData>();
  map->listStartAnimation.emplace_back(Create("intro"));
  map->listEndAnimation.emplace_back(Create("outro"));
  RunLoad();
  GameConfig::IS_SHOW_ANIMATION_START_END_IN_FREEPLAY = saved;
  // Both lists were filled on the template, so their being empty shows that the load dropped them.
  EXPECT_TRUE(gc->StartAnimations().empty());
  EXPECT_TRUE(gc->StageMap()->listEndAnimation.empty());
  EXPECT_FALSE(gc->AnimationListStarted());
}

TEST_F(LevelLoadTest, UnreadableChartShowsTheFailurePopupInsteadOfAFrozenStage) {
  MakeMap("song-a");
  // The map loads as usual and only the chart read fails, so the failure comes after the stage and
  // characters are in place.
  music.chartOk = false;
  music.error = "Chart song-a not found";
  RunLoad();
  EXPECT_FALSE(gc->LevelLoaded());
  EXPECT_EQ(host.failures, (std::vector<std::string>{kCannotPlay + "\nChart song-a not found"}));
  EXPECT_EQ(gc->LevelLoadError(), "Chart song-a not found");
  // A failed chart read must stop the load before the music is fetched.
  EXPECT_EQ(std::find(log.begin(), log.end(), "LoadMusic"), log.end());
}

TEST_F(LevelLoadTest, FailurePopupInAnotherLanguageLeavesTheReadersWordsToTheLog) {
  MakeMap("song-a");
  music.chartOk = false;
  music.error = "JSON parse error at line 1";
  // With a translated message the English reason is left out of the popup, but LevelLoadError
  // still returns it.
  host.translated[kCannotPlay] = "Impossible de jouer cette chanson : ses fichiers ne se chargent pas.";
  RunLoad();
  EXPECT_EQ(host.failures, (std::vector<std::string>{host.translated[kCannotPlay]}));
  EXPECT_EQ(gc->LevelLoadError(), "JSON parse error at line 1");  // what the command line prints
}

TEST_F(LevelLoadTest, MusicFailingAfterTheLoadTakesTheLevelBackAndShowsThePopup) {
  MakeMap("song-a");
  RunLoad();
  ASSERT_TRUE(gc->LevelLoaded());
  // Calling an empty std::function throws, so the test stops here if the load never set the
  // callback.
  ASSERT_TRUE(music.onLoadFailed);
  music.onLoadFailed("Audio file damaged");
  // Only the first report may open a popup; the second must change nothing.
  music.onLoadFailed("second report");
  EXPECT_FALSE(gc->LevelLoaded());
  EXPECT_EQ(host.failures, (std::vector<std::string>{kCannotPlay + "\nAudio file damaged"}));
}

// Without a song or a background there is nothing to load. No step may run, and the controller
// goes on counting as loaded, which is why RunLoad also waits for a log that is not empty.
TEST_F(LevelLoadTest, PlayFedDirectlyIsLeftAlone) {
  for (bool noSong : {true, false}) {
    SCOPED_TRACE(noSong ? "no song" : "no stage");
    TearDown();
    log.clear();
    SetUp();
    if (noSong) level->listSong.clear();
    else PlayWiringStandIn::Wiring(*gc).background = Ref<Transform>();
    // Three frames give a load time to begin, so an empty log means that none did.
    RunFrames(3);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(gc->LevelLoaded());
  }
}

// The music controller's own failure event reaches the load through the link.
class MusicLinkTest : public engine::EngineTest {};

// The smallest host the link accepts: it ignores time skips and game starts and has no map to
// offer.
class NoMapHost : public MusicPlayHost {
 public:
  void SkipTime(float) override {}
  void startGame(int) override {}
  MusicMapData* musicMapData() override { return nullptr; }
};

TEST_F(MusicLinkTest, ReportsAnUnreadableChartAndAMissingPlayer) {
  auto* controller = Create("Music")->AddComponent<MusicController>();
  // The host is declared before the link, which holds its address, so it is also destroyed after
  // it.
  NoMapHost host;
  LevelMusicLink link(controller, &host);
  std::vector<std::string> reported;
  link.onLoadFailed = [&](const std::string& why) { reported.push_back(why); };
  Song song;
  song.id = "no-such-song";
  song.fileId = "no-such-song";
  EXPECT_FALSE(link.Init(song));
  // A failed chart read is told through the return value and loadError.
  EXPECT_FALSE(link.loadError().empty());
  link.LoadMusic(song);  // no player to load with: the controller reports it
  EXPECT_TRUE(controller->isLoadMusicError);
  // One report in all: the missing player comes through the callback, while the chart failure
  // before it adds none.
  EXPECT_EQ(reported.size(), 1u);
}

}  // namespace
}  // namespace game
