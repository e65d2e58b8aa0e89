/*
 * Runs the sequence that PreGameOverController plays between the end of a play and its callback,
 * and checks its length, sounds, slow motion and the note it displays. A test sets the reason and
 * the matching target or lane on the controller, calls PreGameOver and then advances frames of a
 * fixed length. The host from the shared fixture supplies lanes, the perfect line and note data,
 * and records the calls the sequence makes.
 */
#include "core/play/ui/PreGameOverController.h"

#include <gtest/gtest.h>

#include "engine/image/Texture2D.h"
#include "tests/core/play/ui/PlayScreenFixture.h"

namespace game {
namespace {

class PreGameOverTest : public PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    // RunToCallback multiplies its frame count by this same 0.01, so the two must change together.
    SetFrameStep(0.01);
    pre = Create("PreGameOver")->AddComponent<PreGameOverController>();
  }
  // Puts the note at y 4, well above the perfect line at -3, so a move to the line shows in its
  // position. The sorting order of 5 lets a test tell the note from its raised copy. The name is
  // the key under which the host later describes the note and its clones.
  GameObject* MakeNote(const std::string& name, int lane, bool downToUp, float length = 0) {
    auto* note = Create(name, host->transform());
    note->transform()->set_position(Vector3(1, 4, 0));
    note->transform()->localScale = Vector3(2, 2, 2);
    auto* icon = Create("icon", note->transform());
    icon->AddComponent<SpriteRenderer>()->sortingOrder = 5;
    host->notes[name] = {lane, downToUp, length, nullptr};
    return note;
  }
  // Real seconds from the start of the sequence to its callback.
  double RunToCallback() {
    bool done = false;
    pre->PreGameOver([&] { done = true; });
    int frames = 0;
    // Gives up after 2000 frames, which is 20 seconds, and returns -1, a value no expected length
    // comes near. A callback in frame 480 gives 4.8, whatever the time scale was.
    while (!done && frames < 2000) {
      RunFrame();
      ++frames;
    }
    return done ? frames * 0.01 : -1;
  }
  PreGameOverController* pre = nullptr;
};

TEST_F(PreGameOverTest, InstanceIsTheLastCreated) {
  EXPECT_EQ(PreGameOverController::Instance.get(), pre);
  Object::DestroyImmediate(pre->gameObject());
  // Destroying the object must also clear the shared instance, or later readers would hold a dead
  // controller.
  EXPECT_EQ(PreGameOverController::Instance, nullptr);
}

TEST_F(PreGameOverTest, SequenceLengthsByReason) {
  struct Case {
    GameOverReason reason;
    bool withTarget;
    double seconds;
    int missSounds;
  };
  const Case cases[] = {
      {GameOverReason::MISS_NOTE, true, 4.8, 2},  {GameOverReason::WRONG_NOTE, false, 4.4, 2},
      {GameOverReason::HURT_NOTE, true, 4.4, 2},  {GameOverReason::NONE, false, 2.5, 1},
      {GameOverReason::OP_DAMAGE, false, 2.5, 1},
  };
  // The same controller plays all the cases in turn, so this also checks that a finished sequence
  // can start again. Targets set by one case stay set for the next ones.
  for (const Case& c : cases) {
    calls.clear();
    pre->gameOverReason = c.reason;
    if (c.withTarget) {
      auto* note = MakeNote("note", 1, false);
      pre->missNoteTarget = note;
      pre->touchNoteTarget = note;
    }
    EXPECT_NEAR(RunToCallback(), c.seconds, 0.05) << static_cast<int>(c.reason);
    EXPECT_EQ(CountOf("SFX missnote1@0.10"), c.missSounds) << static_cast<int>(c.reason);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The reasons with one sound begin with that sound; the others begin by slowing time, and the
    // sounds follow.
    EXPECT_EQ(calls.front(), c.missSounds == 1 ? "SFX missnote1@0.10" : "StartSlowMotion");
  }
}

TEST_F(PreGameOverTest, MissedDownwardNoteSlidesBelowThePerfectLineAndVanishes) {
  auto* note = MakeNote("note", 2, false);
  pre->gameOverReason = GameOverReason::MISS_NOTE;
  pre->missNoteTarget = note;
  bool done = false;
  pre->PreGameOver([&] { done = true; });
  RunSeconds(0.45);  // 0.2 s of slow game time
  GameObject* copy = GameObject::Find("note(Clone)");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform()->parent(), note->transform()->parent());
  // A note that moves down ends 1.5 below the line: -3 - 1.5 = -4.5.
  EXPECT_NEAR(copy->transform()->position().y, -3 - 1.5f, 1e-4);
  // The copy is lifted by 100 over its source, 5 + 100 = 105, while the source keeps its 5. The
  // sequence therefore works on a clone and leaves the played note alone.
  EXPECT_EQ(copy->GetComponentInChildren<SpriteRenderer>(true)->sortingOrder, 105);
  EXPECT_EQ(note->GetComponentInChildren<SpriteRenderer>(true)->sortingOrder, 5);
  EXPECT_TRUE(Called("MissNote(2)"));
  RunSeconds(3.5);
  // About 3.95 seconds have passed: the copy is gone, but the callback is still to come. The next
  // second takes the run past the 4.8 seconds of this reason.
  EXPECT_EQ(GameObject::Find("note(Clone)"), nullptr);
  EXPECT_FALSE(done);
  RunSeconds(1.0);
  EXPECT_TRUE(done);
  EXPECT_EQ(CountOf("MissNote(2)"), 2);
}

TEST_F(PreGameOverTest, UpwardNoteStopsOnThePerfectLine) {
  auto* note = MakeNote("up", 0, true);
  pre->gameOverReason = GameOverReason::MISS_NOTE;
  pre->missNoteTarget = note;
  // An empty callback is allowed; the sequence still has to run through and end the slow motion.
  pre->PreGameOver(nullptr);
  RunSeconds(0.45);
  GameObject* copy = GameObject::Find("up(Clone)");
  ASSERT_NE(copy, nullptr);
  EXPECT_NEAR(copy->transform()->position().y, -3, 1e-4);
  RunSeconds(5);  // ends without a callback
  EXPECT_TRUE(Called("FinishSlowMotion"));
}

TEST_F(PreGameOverTest, MissWithoutRecordedNoteSkipsTheAnimation) {
  pre->gameOverReason = GameOverReason::MISS_NOTE;
  auto* gone = MakeNote("gone", 3, false);
  pre->missNoteTarget = gone;
  // Destroyed after it was assigned, so the controller is left with a reference to a note that no
  // longer exists. The sequence then takes 1 second instead of 4.8.
  Object::DestroyImmediate(gone);
  EXPECT_NEAR(RunToCallback(), 1.0, 0.05);
}

TEST_F(PreGameOverTest, WrongLaneShowsANoteWithTheLanesTouchEffect) {
  auto effect = Sprite::Create(std::make_shared<Texture2D>(4, 4), Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f));
  ASSERT_NE(effect, nullptr);
  // Only lane 2 has a sprite, so the right icon can come from no other lane.
  host->touchEffects = {{}, {}, {effect}, {}};
  pre->gameOverReason = GameOverReason::WRONG_NOTE;
  pre->wrongTouchedLane = 2;
  pre->PreGameOver(nullptr);
  RunFrame();
  GameObject* square = GameObject::Find("square");
  ASSERT_NE(square, nullptr);
  EXPECT_TRUE(square->activeSelf());
  // The x comes from the lane, 1 for lane 2, and the y from the perfect line, -3.
  EXPECT_EQ(square->transform()->position(), Vector3(1, -3, 0));
  auto* icon = square->GetComponentInChildren<SpriteRenderer>(true);
  EXPECT_EQ(icon->sprite, effect);
  EXPECT_EQ(icon->sortingOrder, 100);
  EXPECT_TRUE(Called("MissNote(2)"));
}

TEST_F(PreGameOverTest, WrongLaneWithoutEffectKeepsTheTemplateIcon) {
  // The host has no touch effects at all here, so the lookup for lane 3 must cope with an empty
  // list.
  pre->gameOverReason = GameOverReason::WRONG_NOTE;
  pre->wrongTouchedLane = 3;
  pre->PreGameOver(nullptr);
  RunFrame();
  GameObject* square = GameObject::Find("square");
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(square->GetComponentInChildren<SpriteRenderer>(true)->sprite, nullptr);
}

TEST_F(PreGameOverTest, HurtNoteCopyShowsItsIconUnlessLong) {
  for (float length : {0.0f, 2.0f}) {
    const std::string name = length > 0 ? "long" : "short";
    auto* note = MakeNote(name, 1, false, length);
    // Hidden beforehand, so an active icon on the copy can only come from the sequence. With a
    // length of 2 it has to stay hidden.
    note->transform()->Find("icon")->gameObject()->SetActive(false);
    pre->gameOverReason = GameOverReason::HURT_NOTE;
    pre->touchNoteTarget = note;
    pre->PreGameOver(nullptr);
    RunFrame();
    GameObject* copy = GameObject::Find(name + "(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), host->transform());
    EXPECT_EQ(copy->transform()->Find("icon")->gameObject()->activeSelf(), length == 0) << name;
    // Lets this sequence finish, 4.4 seconds for this reason, before the next note starts another
    // on the same controller.
    RunSeconds(6);
  }
}

}  // namespace
}  // namespace game
