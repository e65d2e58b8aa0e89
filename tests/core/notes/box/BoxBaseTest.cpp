// The note box: touch, hold and release, its score and health values.
#include "content/resources/NoteSpriteList.h"
#include "content/skins/ImageAnimate.h"
#include "tests/core/play/controller/PlayFixture.h"

namespace game {
namespace {

class BoxBaseTest : public PlayFixture {
 protected:
  // Takes a box from the controller and sets it up for one lane; a length of 0 makes a short note.
  // The scale grows by 6.25 per unit of length but never drops below the default size, so short
  // notes keep a usable box.
  BoxBase* Spawn(float length, bool opponent = false) {
    GameObject* go = gc->TakeBoxObject(length, "");
    BoxBase* b = go->GetComponent<BoxBase>();
    b->initBox(1, 0, 0, opponent, true, "", 0, length, Vector3(-3, 0, 0), 0, 0);
    b->setScaleBox(std::max(GameConfig::DEFAULT_BOX_SIZE, length * 6.25f));
    return b;
  }
  void SetUp() override {
    PlayFixture::SetUp();
    gc->LoadConfig();
    // The default speed is read from the controller, so the configuration has to be loaded first.
    gc->ChangeSpeed(gc->speed.defaultBoxSpeed);
    // With the tap line at height 0, a note's y is directly its distance from the line.
    gc->tTapAreaPosition = Vector3(0, 0, 0);
  }
};

// A skin's frames for lane 0 only: the note reused for lane 1 stops
// flipping lane 0's frames and shows its own still picture.
TEST_F(BoxBaseTest, ARecycledNoteWithoutFramesForItsLaneStandsStill) {
  GameObject* go = GameObject::Create("Note");
  auto* box = go->AddComponent<BoxBase>();
  auto* head = GameObject::Create("icon", go->transform())->AddComponent<SpriteRenderer>();
  box->icon = head;
  auto picture = [] {
    return Sprite::Create(std::make_shared<Texture2D>(2, 2), Rect(0, 0, 2, 2), Vector2(0.5f, 0.5f));
  };
  for (int lane = 0; lane < 4; ++lane) box->iconSpriteList.push_back(picture());
  auto* pulse = head->gameObject()->AddComponent<ImageAnimate>();
  pulse->spriteDrawer = head;
  // With automatic play off, the animation runs only if initBox starts it, which makes isPlaying a
  // test of initBox.
  pulse->autoPlay = false;
  pulse->timeChange = 0.1f;
  auto* frames = go->AddComponent<NoteSpriteList>();
  // The outer list is indexed by lane and has one entry, so lane 1 has no frames and falls back to
  // iconSpriteList.
  frames->iconSpriteList.push_back(SpriteListData{{picture(), picture()}});

  box->initBox(1, 0, 0, false, true, "", 0, 0, Vector3(0, 0, 0), 0, 0);
  EXPECT_TRUE(pulse->isPlaying);
  EXPECT_EQ(head->sprite, frames->iconSpriteList[0].sprites[0]);
  box->initBox(2, 1, 0, false, true, "", 0, 0, Vector3(0, 0, 0), 0, 0);
  EXPECT_FALSE(pulse->isPlaying);
  EXPECT_EQ(head->sprite, box->iconSpriteList[1]);
  // An animation left running would put a lane 0 frame back over the still picture during these
  // frames.
  RunFrames(3);
  EXPECT_EQ(head->sprite, box->iconSpriteList[1]);
}

TEST_F(BoxBaseTest, HealthUnitsOfAHoldAreClamped) {
  // The result stays between 1 and 3: even length 0 counts as one unit, and 100 gives no more than
  // 6.5 does.
  const std::pair<float, int> rows[] = {{0, 1}, {1.6f, 1}, {3.3f, 2}, {4.8f, 2}, {4.9f, 2}, {6.5f, 3}, {100, 3}};
  for (auto [length, units] : rows) EXPECT_EQ(BoxBase::calculateLength(length), units) << length;
}

TEST_F(BoxBaseTest, TouchAndReleaseHappenOnce) {
  BoxBase* b = Spawn(0);
  int taps = 0;
  b->onTap.Add([&] { ++taps; });
  EXPECT_TRUE(b->touchedBox(0, 0));
  // The second touch is refused, and the counts below show that it adds neither a tap nor a score.
  EXPECT_FALSE(b->touchedBox(0, 0));
  b->touchEnd();
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(gc->tally.perfectCount, 1);
  EXPECT_EQ(gc->tally.score, 5);  // PERFECT at combo 1, normal: 1 + 2 + 1 + 1
  EXPECT_TRUE(b->IsTouchEnd());
}

TEST_F(BoxBaseTest, LongNoteScoresHeldUnitsWithoutTheBoost) {
  BoostState::Flag(BoostType::Speed) = true;
  BoostState::SpeedValue() = 2;
  BoxBase* b = Spawn(2.0f);
  ASSERT_TRUE(b->touchedBox(0, 0));
  EXPECT_TRUE(b->canTouchLong);
  b->longTouchedBox(3.3f);
  b->longTouchedBox(1.0f);  // the longest hold counts
  EXPECT_EQ(b->TotalTouchedNotes(), 3);
  // The held length of 3.3 counts as three touched notes, giving 3 + 3 + 1 = 7. The speed boost is
  // on, yet the sum is not multiplied.
  EXPECT_EQ(b->calculateScore(), 3 + 3 + 1);  // PERFECT at combo 1 is worth 3
  // Health is read after the touch, so only the release is measured: calculateLength(3.3) is 2,
  // and 2 - 1 adds one point.
  const float before = health.health;
  b->touchEnd();
  EXPECT_EQ(gc->tally.score, 7);
  EXPECT_FLOAT_EQ(health.health, before + 1);  // calculateLength(3.3) - 1
}

TEST_F(BoxBaseTest, ShortNoteScoreUsesTheBoostMultiplier) {
  BoostState::Flag(BoostType::Speed) = true;
  BoostState::SpeedValue() = 2;
  const float m = BoostState::GetSpeedRate();
  BoxBase* b = Spawn(0);
  b->touchedBox(0, 0);
  // The base of 5 is the unboosted PERFECT score of a short note; the product is cut to a whole
  // number, not rounded.
  EXPECT_EQ(gc->tally.score, static_cast<int>(m * 5.0f));
}

TEST_F(BoxBaseTest, LongNoteWhoseTailHasPassedEndsAtTheTouch) {
  BoxBase* b = Spawn(0.1f);  // tail 1.6 units, head 2 units below the line
  b->transform()->localPosition.y = -2;
  // The position was written straight to the transform, so the box must take it over before the
  // touch is judged.
  b->RefreshPosition();
  // The tail is at -2 + 1.6 = -0.4, already below the line, so nothing is left to hold and the
  // touch ends without a call to touchEnd.
  b->touchedBox(2, 0);
  EXPECT_TRUE(b->isTouchEnded);
}

TEST_F(BoxBaseTest, OpponentNotesAddNothingAndNeverMiss) {
  BoxBase* b = Spawn(0, true);
  // The touch goes through the same method as the player's, but leaves score, tally and touch
  // feedback at zero.
  b->touchedBox(0, 0);
  EXPECT_EQ(gc->tally.score, 0);
  EXPECT_EQ(gc->tally.perfectCount, 0);
  EXPECT_EQ(feedback.Count("touch"), 0);
}

}  // namespace
}  // namespace game
