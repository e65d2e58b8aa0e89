// The first character test's own load: the song's stage is taken as the
// device holds it and never fetched; a song whose stage is not there
// cannot be tested, and the load says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "modes/charactertest/CharacterTestSimulatorGameController.h"
#include "tests/core/play/controller/LevelLoadFixture.h"
#include "tests/core/play/controller/PlayWiringStandIn.h"

namespace game {
namespace {

// Runs the controller's song load against doubles that write their steps into one shared log, so a
// test can read from it what the load did and what it left out. SetUp gives the controller its
// session, background and doubles and lets its start pass over an empty song list; Load then
// starts the load coroutine by hand for one song id. Failures and events are read from the load
// screen double instead. The last test needs a second controller, because the fixture's own has
// already started by then.
class CharacterTestLoadTest : public engine::EngineTest {
 protected:
  // Declared before the doubles because members are initialised in declaration order and each
  // double is built from it.
  LoadLog log;
  LoadMapDelivery delivery{log};
  LoadMusicDouble music{log};
  LoadScreenDouble host{log};
  CharacterTestSimulatorGameController* gc = nullptr;
  LevelController* level = nullptr;

  void SetUp() override {
    EngineTest::SetUp();
    level = Create("Level")->AddComponent<LevelController>();
    level->listSong.clear();
    gc = Create("Game")->AddComponent<CharacterTestSimulatorGameController>();
    gc->HandSession(std::make_shared<PlaySession>(level));
    PlayWiringStandIn::Wiring(*gc).background = Create("Background")->transform();
    PlayWiringStandIn::Services(*gc).mapDelivery = &delivery;
    PlayWiringStandIn::Services(*gc).levelMusic = &music;
    PlayWiringStandIn::Services(*gc).loadHost = &host;
    RunFrames(1);  // its start, with no song to load
  }
  void Load(const std::string& id) {
    auto s = std::make_shared<Song>();
    s->id = id;
    // The load is a coroutine and moves on only as frames run, so the checks have to come after
    // these frames.
    gc->StartCoroutine(gc->LoadLevel(s));
    RunFrames(10);
  }
  bool Logged(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
};

TEST_F(CharacterTestLoadTest, TheStageOnTheDeviceIsPlayedAsItIs) {
  GameObject* stage = Create("map-here");
  stage->AddComponent<MapData>();
  stage->SetActive(false);
  // The key is the song id that Load is given, which is how the load finds this stage.
  delivery.maps["here"] = stage;
  Load("here");
  EXPECT_TRUE(gc->LevelLoadError().empty()) << gc->LevelLoadError();
  EXPECT_TRUE(gc->LevelLoaded());
  ASSERT_TRUE(gc->StageMap());
  EXPECT_EQ(gc->StageMap()->transform()->parent(), gc->Wiring().background.get());
  EXPECT_TRUE(Logged("Init") && Logged("LoadMusic") && Logged("EndLoading"));
  EXPECT_FALSE(Logged("Download here"));
}

TEST_F(CharacterTestLoadTest, ASongWhoseStageIsNotOnTheDeviceIsNotFetchedAndCannotBeTested) {
  Load("far");
  EXPECT_FALSE(Logged("Download far"));
  EXPECT_FALSE(Logged("Init")) << "no music is read for a test that cannot play";
  // An assertion that stops the test, since front() on an empty list is undefined.
  ASSERT_EQ(host.failures.size(), 1u);
  EXPECT_EQ(host.failures.front(), "the character test has no stage for 'far' on this device");
  EXPECT_EQ(gc->LevelLoadError(), host.failures.front());
  EXPECT_FALSE(gc->LevelLoaded());
}

TEST_F(CharacterTestLoadTest, ItsStartNamesTheSongByItsIndexAndUnloadsNothing) {
  for (const char* id : {"first", "here"}) {
    auto s = std::make_shared<Song>();
    s->id = id;
    level->listSong.push_back(s);
  }
  // Index 1 of the list is "here", the one song given a stage below, so a start that took the
  // first entry would find nothing to play.
  level->currentSongId = 1;
  GameObject* stage = Create("map-here");
  stage->AddComponent<MapData>();
  stage->SetActive(false);
  delivery.maps["here"] = stage;
  auto* started = Create("Started")->AddComponent<CharacterTestSimulatorGameController>();
  started->HandSession(std::make_shared<PlaySession>(level));
  PlayWiringStandIn::Wiring(*started).background = Create("Background")->transform();
  PlayWiringStandIn::Services(*started).mapDelivery = &delivery;
  PlayWiringStandIn::Services(*started).levelMusic = &music;
  PlayWiringStandIn::Services(*started).loadHost = &host;
  RunFrames(10);
  // The whole list is compared, so the start must send this one event and no other.
  EXPECT_EQ(host.events, std::vector<std::string>{"song_index_1"});
  EXPECT_FALSE(Logged("Unload here")) << "a test unloads nothing downloaded";
  EXPECT_TRUE(Logged("LoadMusic")) << "the start loads the level";
}

}  // namespace
}  // namespace game
