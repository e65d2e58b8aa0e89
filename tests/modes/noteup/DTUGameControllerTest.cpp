// The down-to-up play's geometry: line tests, touch windows, grades and
// candidate order around the upper perfect line, at their inclusive bounds.
#include "modes/noteup/DTUGameController.h"

#include "tests/core/play/controller/PlayFixture.h"

namespace game {
namespace {
using RatingState = TextScoreBonusEffect::RatingState;

class DTUGameControllerTest : public PlayFixture {
 protected:
  static constexpr float kLine = 4;  // the perfect line
  GameController* MakeController(GameObject* root) override { return DTUGameController::AddTo(*root, nullptr); }

  void SetUp() override {
    PlayFixture::SetUp();
    // Sizes exact in binary, so every bound below is met exactly.
    GameConfig::DEFAULT_BOX_SIZE = 2;  // half a box: 1
    GameConfig::OFFSET_BOX_TOUCHED = 1.5f;
    gc->LoadConfig();
    gc->tTapArea2Position = Vector3(0, kLine, 0);
    gc->ChangeSpeed(gc->speed.defaultBoxSpeed);  // k = 1
  }
  // A live note at world (x, y); a long one `size` tall (its tail below it).
  BoxBase* Place(float x, float y, float size = 2, const std::string& tag = "") {
    const float length = size > 2 ? 1.0f : 0.0f;
    BoxBase* b = gc->TakeBoxObject(length, tag)->GetComponent<BoxBase>();
    b->initBox(++gc->Boxes().generatedNoteCount, 0, 0, false, true, tag, 0, length, Vector3(x, y, 0), 0, 0);
    b->setScaleBox(size);
    b->RefreshPosition();
    return b;
  }
};

TEST_F(DTUGameControllerTest, LineTestsMeetTheirBoundsInclusively) {
  gc->Wiring().bottom1Transform->localPosition.y = 8;
  struct Row {
    const char* test;
    float y;
    float size;
    bool expected;
  };
  // A short note reaches 1 below its head; a 5 tall one 4. The tolerance is 1.5.
  const Row rows[] = {
      {"perfect", kLine, 2, true},
      {"perfect", kLine - 0.001f, 2, false},
      {"passed", kLine + 1 + 1.5f, 2, false},
      {"passed", kLine + 1 + 1.5f + 0.001f, 2, true},
      {"passed", kLine + 4 + 1.5f, 5, false},
      {"passed", kLine + 4 + 1.5f + 0.001f, 5, true},
      {"exit", 8 + 2, 2, true},
      {"exit", 8 + 2 - 0.001f, 2, false},
      {"exit", 8 + 5, 5, true},
      {"over", kLine + 1, 2, true},
      {"over", kLine + 0.999f, 2, false},
  };
  for (const Row& r : rows) {
    BoxBase* b = Place(0, r.y, r.size);
    const std::string test = r.test;
    bool got = false;
    if (test == "perfect") got = gc->isTriggerPerfect(b);
    if (test == "passed") got = gc->IsBoxPassTouchArea(b);
    if (test == "exit") got = gc->isTriggerExitBottom1(b);
    if (test == "over") got = gc->IsBoxOverLine(b, 1);
    EXPECT_EQ(got, r.expected) << test << " y " << r.y << " size " << r.size;
    if (test == "perfect") {
      EXPECT_EQ(b->isTriggerPerfect, r.expected) << "the perfect line is reported with it";
    }
  }
}

TEST_F(DTUGameControllerTest, TouchWindowsMeetTheirBoundsInclusively) {
  struct Row {
    bool wide;
    float size;
    float dx, dy;  // the touch point from the note's head
    bool expected;
  };
  const Row rows[] = {
      // strict: 0.79 to the side, from the tail (1 or 4 below) to 1 above the head
      {false, 2, BoxBase::SIZE_X, 0, true},
      {false, 2, -BoxBase::SIZE_X, 0, true},
      {false, 2, 0.7901f, 0, false},
      {false, 2, 0, 1, true},
      {false, 2, 0, 1.001f, false},
      {false, 2, 0, -1, true},
      {false, 2, 0, -1.001f, false},
      {false, 5, 0, -4, true},
      {false, 5, 0, -4.001f, false},
      // wide: 1.09 to the side, 1.5 above the head, 1.5 below a short note's tail only
      {true, 2, BoxBase::SIZE_X + BoxBase::EXTRA_X, 0, true},
      {true, 2, 1.0901f, 0, false},
      {true, 2, 0, 1.5f, true},
      {true, 2, 0, 1.501f, false},
      {true, 2, 0, -2.5f, true},
      {true, 2, 0, -2.501f, false},
      {true, 5, 0, 1.5f, true},
      {true, 5, 0, -4, true},
      {true, 5, 0, -4.001f, false},
  };
  for (const Row& r : rows) {
    BoxBase* b = Place(0, 0, r.size);
    const Vector3 p(r.dx, r.dy, 0);
    const bool longPool = r.size > 2;
    const bool got = r.wide ? gc->IsBoxNearTouch(p, b, longPool, false) : gc->IsBoxUnderTouch(p, b, longPool, false);
    EXPECT_EQ(got, r.expected) << (r.wide ? "wide" : "strict") << " size " << r.size << " at " << r.dx << "," << r.dy;
  }
  // Touched notes: a short one is found no more, a held long one only by a lifting finger's wide pass.
  BoxBase* touched = Place(0, 0, 2);
  touched->isTouched = true;
  EXPECT_FALSE(gc->IsBoxUnderTouch(Vector3(0, 0, 0), touched, false, false));
  BoxBase* held = Place(0, 0, 5);
  held->isTouched = true;
  EXPECT_TRUE(gc->IsBoxUnderTouch(Vector3(0, 0, 0), held, true, false));
  EXPECT_FALSE(gc->IsBoxUnderTouch(Vector3(0, 0, 0), held, true, true));
  EXPECT_TRUE(gc->IsBoxNearTouch(Vector3(0, 0, 0), held, true, true));
  EXPECT_FALSE(gc->IsBoxNearTouch(Vector3(0, 0, 0), held, true, false));
}

TEST_F(DTUGameControllerTest, GradesAreBandsAroundThePerfectLine) {
  struct Row {
    float speedRatio;
    float d;
    RatingState kind;
  };
  const Row rows[] = {
      {1, 0.5f, RatingState::PERFECT}, {1, -0.5f, RatingState::PERFECT}, {1, 0.5001f, RatingState::GOOD},
      {1, -0.75f, RatingState::GOOD},  {1, 0.7501f, RatingState::COOL},  {1, 0.875f, RatingState::COOL},
      {1, -0.9001f, RatingState::BAD}, {2, 1, RatingState::PERFECT},     {2, 1.5f, RatingState::GOOD},
      {3, 1.75f, RatingState::COOL},  // the scale is capped at 2
  };
  BoxBase* b = Place(0, kLine);
  for (const Row& r : rows) {
    gc->speed.boxSpeed = gc->speed.defaultBoxSpeed * r.speedRatio;
    b->boxPosition.y = kLine + r.d;
    EXPECT_EQ(gc->JudgeBox(b), r.kind) << "ratio " << r.speedRatio << " d " << r.d;
  }
}

TEST_F(DTUGameControllerTest, CandidatesGoHighestFirstThenByIdAndTheTouchHeightIsIgnored) {
  BoxBase* low = Place(1, kLine - 0.5f);
  BoxBase* high = Place(1, kLine + 0.5f);
  BoxBase* tieB = Place(1, kLine + 0.25f);
  BoxBase* tieA = Place(1, kLine + 0.25f);
  std::swap(tieA->boxID, tieB->boxID);  // the later-made note has the lower id
  for (float touchY : {-100.0f, kLine, 50.0f}) {
    const std::vector<BoxBase*> found = gc->FindBoxesAtTouch(Vector3(1, touchY, 0), false, false);
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0], high);
    EXPECT_EQ(found[1], tieA);
    EXPECT_EQ(found[2], tieB);
    EXPECT_EQ(found[3], low);
  }
  low->priorityCheckTouch = 0;  // priority before height
  EXPECT_EQ(gc->FindBoxesAtTouch(Vector3(1, 0, 0), false, false).front(), low);
}

TEST_F(DTUGameControllerTest, SpecialNotesAreShortAndAHeldFingerNeverPicksThem) {
  BoxBase* special = Place(1, kLine, 5, "fire");  // a special long kind: its own "-long" pool
  ASSERT_TRUE(gc->Boxes().specialBoxPoolHash.count("fire-long"));
  // Tested as a short note: once touched, a finger going down finds it no more.
  EXPECT_EQ(gc->FindBoxesAtTouch(Vector3(1, 0, 0), false, false).size(), 1u);
  special->isTouched = true;
  EXPECT_TRUE(gc->FindBoxesAtTouch(Vector3(1, 0, 0), false, false).empty());
  special->isTouched = false;
  EXPECT_TRUE(gc->FindBoxesAtTouch(Vector3(1, 0, 0), true, false).empty());
  BoxBase* hold = Place(1, kLine, 5);
  hold->isTouched = true;
  const std::vector<BoxBase*> held = gc->FindBoxesAtTouch(Vector3(1, 0, 0), true, false);
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0], hold);
}

TEST_F(DTUGameControllerTest, TheContainerRisesWithTheScrollClockAlsoWhileASpeedChangeEases) {
  gc->songClock.scroll.time = 2;
  gc->speed.SetChanging(true);
  gc->MoveBoxes();
  EXPECT_FLOAT_EQ(gc->Wiring().boxsContainer->localPosition.y, 2 * gc->speed.boxSpeed);
  EXPECT_FLOAT_EQ(gc->boxContainerPosition.y, gc->Wiring().boxsContainer->position().y);
  // A new speed lays the container out for it, still upward; a rollback moves it back down.
  gc->ChangeSpeed(gc->speed.defaultBoxSpeed * 2);
  EXPECT_FLOAT_EQ(gc->Wiring().boxsContainer->localPosition.y, 4 * gc->speed.defaultBoxSpeed);
  gc->Rollback();
  gc->MoveBoxes();
  EXPECT_LT(gc->Wiring().boxsContainer->localPosition.y, 4 * gc->speed.defaultBoxSpeed);
  EXPECT_FLOAT_EQ(gc->Wiring().boxsContainer->localPosition.y,
                  static_cast<float>(gc->songClock.scroll.time * gc->speed.boxSpeed));
}

}  // namespace
}  // namespace game
