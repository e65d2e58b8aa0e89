// A new controller's state, the note delay setting and the per-turn combo.
#include "core/play/session/RunningPlay.h"
#include "core/stage/Character.h"
#include "engine/settings/Settings.h"
#include "tests/core/play/controller/PlayFixture.h"
#include "tests/core/play/controller/PlayWiringStandIn.h"

namespace game {
namespace {

class ControllerSetupTest : public PlayFixture {};

TEST_F(ControllerSetupTest, NewControllerStartsPreparingAndIsTheCurrentOne) {
  EXPECT_EQ(gc->gameState, GameState::PREPARING);
  EXPECT_EQ(gc->tally.score, 0);
  EXPECT_EQ(
      gc->tally.perfectCount + gc->tally.goodCount + gc->tally.coolCount + gc->tally.badCount + gc->tally.missCount, 0);
  EXPECT_FLOAT_EQ(gc->speed.gameSpeed, 1);
  EXPECT_EQ(gc->songClock.leadIn.leadIn, 4);
  EXPECT_FLOAT_EQ(gc->safePositionY, 1000);
  EXPECT_EQ(gc->hitTextSortingOrder, 120);
  // Lanes count from 0, so -1 stands for a finger that is on no lane.
  for (int lane : gc->TouchState().fingerLanes) EXPECT_EQ(lane, -1);
  EXPECT_EQ(RunningPlay::Controller(), gc);
  // Creating another controller makes it the current one, even though the first still exists.
  GameController* second = Create("Game2")->AddComponent<GameController>();
  EXPECT_EQ(RunningPlay::Controller(), second);
}

TEST_F(ControllerSetupTest, NoteDelayFollowsTheOutputRoute) {
  Settings::SetFloat("timeNoteDelay", 30);
  int asked = 0;
  // Counts the queries as well as answering them, since the route must not even be asked for while
  // latency adjustment is switched off.
  PlayWiringStandIn::Services(*gc).isBluetoothConnected = [&] {
    ++asked;
    return true;
  };
  // The switch is a global shared with other tests. Only non-fatal EXPECT checks lie between here
  // and the restore, so a failed check cannot skip it.
  const int saved = GameConfig::ADJUST_LATENCY_ENABLE;
  GameConfig::ADJUST_LATENCY_ENABLE = 0;
  gc->LoadNoteTimeDelayConfig();
  EXPECT_EQ(asked, 0);
  EXPECT_FLOAT_EQ(gc->timeNoteDelay, 30);
  GameConfig::ADJUST_LATENCY_ENABLE = 1;
  gc->LoadNoteTimeDelayConfig();
  EXPECT_EQ(asked, 1);
  // The Bluetooth value replaces the stored 30; it is not added to it.
  EXPECT_FLOAT_EQ(gc->timeNoteDelay, GameConfig::DEFAULT_LATENCY_BLUETOOTH_TIME);
  GameConfig::ADJUST_LATENCY_ENABLE = saved;
}

// A player note of a turn passing the line, and the turn combos shown.
class TurnComboTest : public ControllerSetupTest {
 protected:
  // Records the count passed for each turn combo shown and leaves all other feedback to
  // RecordingFeedback.
  struct Combo : RecordingFeedback {
    std::vector<int> shown;
    void ShowComboInTurn(ComboTextEffect&, int n) override { shown.push_back(n); }
  } combo;
  void SetUp() override {
    ControllerSetupTest::SetUp();
    PlayWiringStandIn::Wiring(*gc).feedback = &combo;
    gc->UseComboTextEachTurn(Create("ComboText"));
    // The effect component has to be on the text object before any note passes, because
    // ShowComboInTurn receives a reference to it.
    gc->ComboTextEachTurn()->AddComponent<ComboTextEffect>();
  }
  // Sends one note past the line without a running song: it takes a pooled box, fills in the turn
  // data and hands it straight to the combo check. A missed note also needs HandleMiss if the test
  // wants the combo broken in the tally.
  void pass(int turn, bool last, bool touched) {
    GameObject* go = gc->TakeBoxObject(0, "");
    BoxBase* b = go->GetComponent<BoxBase>();
    b->boxBaseData.turnIndex = turn;
    b->boxBaseData.isLastNoteOfTurn = last;
    b->isTouched = touched;
    gc->CheckAndShowComboInTurn(b);
  }
};

TEST_F(TurnComboTest, TurnComboShowsOnlyForAnUnbrokenTurn) {
  pass(1, false, true);
  pass(1, false, true);
  pass(1, true, true);
  // turn 2: its middle note is missed, so nothing shows even though the last is hit
  pass(2, false, true);
  gc->HandleMiss(0, 0, "");
  pass(2, false, false);
  pass(2, true, true);
  // turn 3: the last note itself is missed
  pass(3, false, true);
  // No HandleMiss is called in this turn, so the untouched last note has to suppress the text by
  // itself.
  pass(3, true, false);
  // The whole list is compared: one entry, 3, for the three notes of turn 1, and nothing from
  // turns 2 and 3.
  EXPECT_EQ(combo.shown, std::vector<int>{3});
}

TEST_F(TurnComboTest, AReplayInPlaceCountsTheFirstTurnAfresh) {
  // The first play ends in turn 3, its combo broken or running.
  for (bool brokenAtEnd : {true, false}) {
    SCOPED_TRACE(brokenAtEnd);
    pass(1, true, true);
    pass(3, false, true);
    if (brokenAtEnd) gc->HandleMiss(0, 0, "");
    gc->replay();
    // The list keeps growing over both rounds of the loop, so only entries added after the replay
    // are compared. A value of 2 shows that the unfinished turn 3 left nothing in the count.
    const size_t before = combo.shown.size();
    pass(1, false, true);
    pass(1, true, true);
    EXPECT_EQ(std::vector<int>(combo.shown.begin() + static_cast<std::ptrdiff_t>(before), combo.shown.end()),
              std::vector<int>{2})
        << "the replay's first turn counts its own two notes";
    EXPECT_TRUE(gc->tally.TurnComboUnbroken());
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(ControllerSetupTest, BeatListenersOfTheMapAreRegisteredOnce) {
  BPMTick* ticker = Create("Ticker")->AddComponent<BPMTick>();
  gc->songClock.beats = ticker;
  GameObject* mapObject = Create("Map");
  MapData* map = mapObject->AddComponent<MapData>();
  Character* hero = Create("Hero", mapObject->transform())->AddComponent<Character>();
  Character* op = Create("Op", mapObject->transform())->AddComponent<Character>();
  Character* extraOp = Create("Op2", mapObject->transform())->AddComponent<Character>();
  map->myPlayer = hero;
  map->opPlayer = op;
  map->partnerPlayer = op;  // the opponent also sings the partner's part
  map->myPlayers = {Ref<Character>(hero)};
  map->opPlayers = {Ref<Character>(op), Ref<Character>(extraOp)};
  gc->AddTick(map);
  gc->AddTick(map);
  // The map refers to characters six times and AddTick runs twice, yet only three distinct objects
  // are listed: hero, opponent and second opponent.
  ASSERT_EQ(ticker->listTick.size(), 3u);  // the map itself carries no beat listener
  EXPECT_EQ(ticker->listTick[0].get(), hero->gameObject());
  EXPECT_EQ(ticker->listTick[2].get(), extraOp->gameObject());
  // One removal undoes both AddTick calls, which works because each listener was stored just once.
  gc->RemoveTick(map);
  EXPECT_TRUE(ticker->listTick.empty());
}

}  // namespace
}  // namespace game
