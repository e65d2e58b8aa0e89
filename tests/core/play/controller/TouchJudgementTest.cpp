// Judgement windows, lane choice, candidate search, odd touches and whose
// miss a wrong press is.
#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "tests/core/play/controller/PlayFixture.h"

namespace game {
namespace {
using RatingState = TextScoreBonusEffect::RatingState;

class TouchJudgementTest : public PlayFixture {
 protected:
  // A live short box of the short pool at world (x, y).
  BoxBase* PlaceBox(float x, float y, bool opponent = false) {
    GameObject* go = gc->TakeBoxObject(0, "");
    BoxBase* b = go->GetComponent<BoxBase>();
    b->initBox(++gc->Boxes().generatedNoteCount, 0, 0, opponent, true, "", 0, 0, Vector3(x, y, 0), 0, 0);
    b->setScaleBox(GameConfig::DEFAULT_BOX_SIZE);
    return b;
  }
  void SetUp() override {
    PlayFixture::SetUp();
    gc->LoadConfig();
    gc->tTapAreaPosition = Vector3(0, 0, 0);
    gc->ChangeSpeed(gc->speed.defaultBoxSpeed);
  }
};

TEST_F(TouchJudgementTest, WindowsAreInclusiveAndScaleWithSpeedUpToTheCap) {
  struct Row {
    float speedRatio;
    float d;
    RatingState kind;
  };
  const Row rows[] = {
      {1, 0.0f, RatingState::PERFECT},
      {1, 0.5f, RatingState::PERFECT},
      {1, -0.5f, RatingState::PERFECT},
      {1, 0.5001f, RatingState::GOOD},
      {1, 0.75f, RatingState::GOOD},
      {1, 0.7501f, RatingState::COOL},
      {1, 0.9f, RatingState::COOL},
      {1, 0.9001f, RatingState::BAD},
      {1, 2.0f, RatingState::BAD},
      // three times the speed: W is capped at 2, not 3
      {3, 1.0f, RatingState::PERFECT},
      {3, 1.0001f, RatingState::GOOD},
      {3, 1.8f, RatingState::COOL},
      {3, 1.81f, RatingState::BAD},
  };
  BoxBase* b = PlaceBox(0, 0);
  for (const Row& r : rows) {
    gc->speed.boxSpeed = gc->speed.defaultBoxSpeed * r.speedRatio;
    b->boxPosition.y = r.d;
    EXPECT_EQ(gc->JudgeBox(b), r.kind) << "ratio " << r.speedRatio << " d " << r.d;
  }
}

TEST_F(TouchJudgementTest, LaneIsTheNearestAnchorAndTheLowerOneOnATie) {
  EXPECT_EQ(gc->GetLanePress(-2.0f), 0);  // half way between lanes 0 and 1
  EXPECT_EQ(gc->GetLanePress(0.0f), 1);
  EXPECT_EQ(gc->GetLanePress(2.9f), 3);
  EXPECT_EQ(gc->GetLanePress(100.0f), 3);
  gc->SetLaneAnchors({});
  EXPECT_EQ(gc->GetLanePress(0.0f), -1);
}

TEST_F(TouchJudgementTest, CandidatesAreStrictFirstThenLooseAndLowestFirst) {
  BoxBase* high = PlaceBox(0, 0.5f);
  BoxBase* low = PlaceBox(0, -0.5f);
  PlaceBox(0, 0.2f, true);  // opponent notes are never candidates
  std::vector<BoxBase*> found = gc->FindBoxesAtTouch(Vector3(0, 5, 0), false, false);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], low);
  EXPECT_EQ(found[1], high);
  // 1.2 units away: only the loose pass finds it, and never an exact-touch note.
  gc->ResetNotes(true);
  BoxBase* far = PlaceBox(0.9f, 1.2f);
  EXPECT_EQ(gc->FindBoxesAtTouch(Vector3(0, 0, 0), false, false).size(), 1u);
  EXPECT_TRUE(gc->FindBoxesAtTouch(Vector3(0, 0, 0), false, true).empty());
  far->isMustTouchExactly = true;
  EXPECT_TRUE(gc->FindBoxesAtTouch(Vector3(0, 0, 0), false, false).empty());
}

TEST_F(TouchJudgementTest, TapAboveThePressLineTouchesNothing) {
  BoxBase* b = PlaceBox(-3, 0);
  gc->TouchBox(b, 0, Vector3(-3, 0, 0), Vector2(-3, 0.5f));
  EXPECT_FALSE(b->isTouched);
  gc->TouchBox(b, 0, Vector3(-3, 0, 0), Vector2(-3, 0.0f));
  EXPECT_TRUE(b->isTouched);
  EXPECT_EQ(gc->tally.perfectCount, 1);
}

TEST_F(TouchJudgementTest, OddTouchesNeverIndexOutOfRange) {
  gc->BeginPlay();
  gc->UseTapAreas(nullptr, gc->SecondTapArea());
  gc->tTapAreaPosition = Vector3(0, 0, 0);
  PlaceBox(-3, 0);
  // The last finger slot taps and slides like any other; a finger past the
  // slots never reaches the play.
  Input::Inject(InputEvent::TouchDown(19, Vector2(-3, -1)));
  RunFrame();
  EXPECT_EQ(gc->tally.perfectCount + gc->tally.goodCount, 1);
  EXPECT_EQ(gc->TouchState().fingerLanes[19], 0);
  Input::Inject(InputEvent::TouchMove(19, Vector2(3, -1)));
  RunFrame();
  EXPECT_EQ(gc->TouchState().fingerLanes[19], 3);
  Input::Inject(InputEvent::TouchUp(19));
  Input::Inject(InputEvent::TouchDown(25, Vector2(-3, -1)));
  RunFrame();
  // No lane anchors: a press on the line is neither a lane nor a wrong press.
  gc->SetLaneAnchors({});
  PlaceBox(5, 0);
  const int pressAnims = feedback.Count("miss");  // the slide above played one
  Input::Inject(InputEvent::TouchDown(3, Vector2(-8, -1)));
  RunFrame();
  EXPECT_EQ(gc->tally.missCount, 0);
  EXPECT_EQ(feedback.Count("miss"), pressAnims);
}

TEST_F(TouchJudgementTest, MouseHoldKeepsALongNoteHeldAcrossFrames) {
  Input::set_touchSupported(false);
  gc->BeginPlay();
  gc->UseTapAreas(nullptr, gc->SecondTapArea());
  gc->tTapAreaPosition = Vector3(0, 0, 0);
  GameObject* go = gc->TakeBoxObject(1.0f, "");
  BoxBase* b = go->GetComponent<BoxBase>();
  b->initBox(1, 0, 0, false, true, "", 0, 1.0f, Vector3(-3, 0, 0), 0, 0);
  b->setScaleBox(6.25f);
  RunFrames(5);  // past the box's re-arm step
  Input::Inject(InputEvent::MouseMove(Vector2(-3, -1)));
  Input::Inject(InputEvent::MouseDown(0));
  RunFrames(30);
  EXPECT_TRUE(b->isTouched);
  EXPECT_FALSE(b->isTouchEnded);
  EXPECT_GT(b->heldLength, 0.5f);
  Input::Inject(InputEvent::MouseUp(0));
  RunFrames(2);
  EXPECT_TRUE(b->isTouchEnded);
  EXPECT_EQ(gc->tally.perfectCount, 1);
}

TEST_F(TouchJudgementTest, PreventionAreasSwallowPresses) {
  gc->BeginPlay();
  gc->UseTapAreas(nullptr, gc->SecondTapArea());
  gc->tTapAreaPosition = Vector3(0, 0, 0);
  BoxBase* b = PlaceBox(-3, 0);
  gc->PushObjectPreventTouchDown(Rect(-4, -2, 2, 4));
  gc->PushObjectPreventTouchDown(Rect(-4, -2, 2, 4));
  EXPECT_EQ(gc->TouchState().preventTouchDownColliders.size(), 1u);
  Input::Inject(InputEvent::TouchDown(0, Vector2(-3, -1)));
  RunFrame();
  EXPECT_FALSE(b->isTouched);
}

// A singer that keeps the lanes of its misses.
class MissingSinger : public Character {
 public:
  std::vector<int> misses;
  void MissNote(int direction) override { misses.push_back(direction); }
};

// A wrong press is the miss of whoever sang the last player note hit (by
// its object's tag), the main player's before any hit.
TEST_F(TouchJudgementTest, AWrongPressIsTheMissOfTheLastHitNotesSinger) {
  GameObject* mapObject = Create("Map");
  auto* map = mapObject->AddComponent<MapData>();
  auto* hero = Create("Hero", mapObject->transform())->AddComponent<MissingSinger>();
  auto* pal = Create("Pal", mapObject->transform())->AddComponent<MissingSinger>();
  pal->tag = "pal";
  map->myPlayer = hero;
  map->myPlayers = {Ref<Character>(hero), Ref<Character>(pal)};
  gc->SetStageMap(map);

  gc->MissPressButton(1, false);
  BoxBase* palsNote = PlaceBox(0, 0);
  BoxBase* opponentsNote = PlaceBox(1, 0, true);
  palsNote->gameObject()->tag = opponentsNote->gameObject()->tag = "pal";
  gc->HandleTouchSuccessNote(opponentsNote);  // an opponent's note is no one's to miss
  gc->MissPressButton(2, false);
  gc->HandleTouchSuccessNote(palsNote);
  gc->MissPressButton(3, false);
  EXPECT_EQ(hero->misses, (std::vector<int>{1, 2}));
  EXPECT_EQ(pal->misses, std::vector<int>{3});
  EXPECT_EQ(gc->tally.wrongPressCount, 3);
}

}  // namespace
}  // namespace game
