// The note spawning part on its own: which chart notes it drops, which hold
// a new note cuts, when an opponent note may show, and what a seek forgets.
#include "core/play/controller/NoteSpawnLanes.h"

#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class NoteSpawnLanesTest : public engine::EngineTest {
 protected:
  NoteSpawnLanes lanes;
  BoxBase* Box(float start, float length, bool opponent = false) {
    BoxBase* b = Create("Box")->AddComponent<BoxBase>();
    b->initBox(1, 0, 0, opponent, true, "", 0, length, Vector3(), start, 0);
    return b;
  }
};

TEST_F(NoteSpawnLanesTest, DropsNotesTooCloseToTheirLaneOrThePlayersLast) {
  // Lane 0 holds a note at 1 s of 0.5 s; the player's last note is at 1 s too.
  lanes.Remember(0, 1.0f, 0.5f, nullptr, "", false);
  lanes.KeepPlayerNote(1.0f, 0.5f);
  lanes.Remember(3, 2.0f, 0, nullptr, "bomb", true);
  struct Case {
    int lane;
    float start, length;
    const char* tag;
    bool special;
    float minGap;
    bool drops;
  };
  const float ignore = GameConfig::TIME_BETWEEN_2_NOTE_CAN_IGNORE;
  for (Case c : {
           Case{0, 1.0f + ignore, 0, "", false, 0, true},  // with the lane's last note
           Case{0, 1.2f, 0, "", false, 0, true},           // inside its hold
           Case{0, 1.2f, 0.4f, "", false, 0, false},       // a hold as long as the rest of it
           Case{0, 1.6f, 0, "", false, 0, false},          // after the hold
           Case{1, 1.2f, 0, "", false, 0.3f, true},        // sooner than the gap after the player's last
           Case{1, 1.4f, 0, "", false, 0.3f, false},
           Case{3, 2.1f, 0, "bomb", true, 0.2f, true},  // special: only its tag's gap counts
           Case{0, 1.2f, 0, "star", true, 5, false},    // nor do the lane's and the player's gaps
           Case{3, 2.3f, 0, "bomb", true, 0.2f, false},
           Case{2, 2.1f, 0, "bomb", true, 5, true},  // the tag's gap holds in every lane
       })
    EXPECT_EQ(lanes.Drops(c.lane, c.start, c.length, c.tag, c.special, c.minGap, 0.2f), c.drops)
        << c.lane << " " << c.start << " " << c.tag;
}

TEST_F(NoteSpawnLanesTest, ANoteAtItsLanesLastPlayerBoxIsDroppedAndCutsOnlyAHold) {
  BoxBase* hold = Box(4.0f, 1.0f);
  lanes.Remember(2, 4.0f, 1.0f, hold, "", false);
  EXPECT_TRUE(lanes.Drops(2, 4.0f, 0, "x", true, 0, 0)) << "even a special note";
  EXPECT_EQ(lanes.HoldCutBy(2, 4.5f, 0.5f), hold);
  EXPECT_EQ(lanes.HoldCutBy(2, 4.5f, 0), nullptr) << "a tap does not cut the hold";
  EXPECT_EQ(lanes.HoldCutBy(2, 5.0f, 0.5f), nullptr) << "the hold is over";
  lanes.Remember(1, 4.0f, 0, Box(4.0f, 0, true), "", false);
  EXPECT_FALSE(lanes.Drops(1, 4.0f, 0, "x", true, 0, 0)) << "an opponent box does not take the place";
  lanes.Remember(0, 6.0f, 0, Box(6.0f, 0), "", false);
  EXPECT_EQ(lanes.HoldCutBy(0, 6.0f, 0.5f), nullptr) << "a tap is not cut";
}

TEST_F(NoteSpawnLanesTest, ABoxTakenAgainFromThePoolNoLongerStandsForItsLane) {
  // Lane 3's last note was judged and its box went back to the pool; a chord's
  // first note on lane 1 took it again: the chord's lane 3 note is kept.
  BoxBase* box = Box(57.8f, 0);
  lanes.Remember(3, 57.8f, 0, box, "", false);
  box->initBox(1, 1, 0, false, true, "", 0, 0, Vector3(), 59.2f, 0);
  lanes.Remember(1, 59.2f, 0, box, "", false);
  EXPECT_FALSE(lanes.Drops(3, 59.2f, 0, "", false, -1, -1));
  EXPECT_TRUE(lanes.Drops(1, 59.2f, 0, "x", true, -1, -1)) << "on its own lane it still counts";
  // Nor does a reused hold get cut by the lane it left.
  BoxBase* hold = Box(10.0f, 2.0f);
  lanes.Remember(0, 10.0f, 2.0f, hold, "", false);
  hold->initBox(1, 2, 0, false, true, "", 0, 1.0f, Vector3(), 10.5f, 0);
  EXPECT_EQ(lanes.HoldCutBy(0, 11.0f, 0.5f), nullptr);
}

TEST_F(NoteSpawnLanesTest, OpponentNotesWaitForThePlayersNoteToEndAndASeekForgetsTheLanes) {
  lanes.KeepPlayerNote(3.0f, 1.0f);
  const float after = GameConfig::MIN_TIME_SHOW_OP_AFTER_MY_NOTE;
  EXPECT_FALSE(lanes.OpponentClear(4.0f + after));
  EXPECT_TRUE(lanes.OpponentClear(4.0f + after + 0.01f));

  BoxBase* chained = Box(3.0f, 0);
  lanes.lastCreatedBox = Ref<BoxBase>(chained);
  lanes.Remember(1, 3.0f, 0, chained, "bomb", true);
  lanes.Forget();
  EXPECT_TRUE(lanes.OpponentClear(0));
  EXPECT_FALSE(lanes.Drops(1, 0.5f, 0, "", false, 0, 0));
  EXPECT_FALSE(lanes.Drops(1, 3.0f, 0, "bomb", true, 1, 1));
  EXPECT_EQ(lanes.lastCreatedBox.get(), chained) << "the box chain goes on after a seek";
}

}  // namespace
}  // namespace game
