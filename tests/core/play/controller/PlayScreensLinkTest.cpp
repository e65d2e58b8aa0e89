// The play screens' link on a headless play: the steps it hands to the
// controller (a mode may replace them), the answers it gives from the
// controller's state, and how the screens find it.
#include <gtest/gtest.h>

#include <memory>

#include "core/play/controller/PlayHostInstall.h"
#include "core/play/controller/PlayScreensLink.h"
#include "core/play/level/GameStatic.h"
#include "core/scoring/ScoringPlay.h"
#include "core/stage/MapData.h"
#include "core/timing/BPMTick.h"
#include "engine/image/Texture2D.h"
#include "engine/objects/Dependencies.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/core/play/controller/PlayFixture.h"

namespace game {
namespace {

// Records the controller steps the link must reach, the way a mode replaces them.
class StepController : public GameController {
 public:
  // Calls in the order they arrive, with their arguments written into the text, so one vector
  // comparison checks which steps ran, their order and their values.
  std::vector<std::string> steps;
  void PauseGame() override { steps.emplace_back("PauseGame"); }
  void ResumeGame() override { steps.emplace_back("ResumeGame"); }
  void GoToHome() override { steps.emplace_back("GoToHome"); }
  void CheckAndShowRevivalPopup() override { steps.emplace_back("CheckAndShowRevivalPopup"); }
  void StartSlowMotion() override { steps.emplace_back("StartSlowMotion"); }
  void FinishSlowMotion() override { steps.emplace_back("FinishSlowMotion"); }
  // std::to_string writes six decimals, so 0.5f is recorded as "0.500000"; the expected list is
  // built with the same function and so matches exactly.
  void UpdateTapAreaPosition(float d) override { steps.push_back("UpdateTapAreaPosition " + std::to_string(d)); }
  void SetVolume(bool voice, float f) override {
    steps.push_back(std::string("SetVolume ") + (voice ? "voice " : "inst ") + std::to_string(f));
  }
  // As the tap area placement leaves them.
  void SetTouchEffects(std::vector<Ref<ImageAnimate>> effects) { listTouchEffect = std::move(effects); }
};

class PlayScreensLinkTest : public PlayFixture {
 protected:
  // Puts the recording subclass on the play's root. The static_casts of gc in this fixture and its
  // tests are valid only because of this override.
  GameController* MakeController(GameObject* root) override { return root->AddComponent<StepController>(); }
  std::vector<std::string>& Steps() const { return static_cast<StepController*>(gc)->steps; }
  // Asks the controller anew on each call, so it must not be used once a test has cleared gc.
  PlayScreensLink& link() const { return gc->Screens(); }
};

TEST_F(PlayScreensLinkTest, TheControllersOwnStepsAreForwardedToIt) {
  IGameUIHost& ui = link();
  // Both references are bound to the same link object. The calls through either interface end up
  // in one record, which also checks the order between them.
  IPreGameOverHost& lose = link();
  ui.PauseGame();
  ui.ResumeGame();
  ui.GoToHome();
  ui.CheckAndShowRevivalPopup();
  ui.UpdateTapAreaPosition(0.5f);
  ui.SetVolume(true, 0.25f);
  lose.StartSlowMotion();
  lose.FinishSlowMotion();
  EXPECT_EQ(Steps(), (std::vector<std::string>{"PauseGame", "ResumeGame", "GoToHome", "CheckAndShowRevivalPopup",
                                               "UpdateTapAreaPosition " + std::to_string(0.5f),
                                               "SetVolume voice " + std::to_string(0.25f), "StartSlowMotion",
                                               "FinishSlowMotion"}));
}

TEST_F(PlayScreensLinkTest, AnswersFromThePlaysState) {
  PlayScreensLink& l = link();
  // The tally is written directly, without playing a note, so the link has to read the
  // controller's live state.
  gc->tally.score = 1234;
  gc->tally.missCount = 3;
  const IGameUIHost::ScoreInfo info = l.GetScoreInfo();
  EXPECT_EQ(info.score, 1234);
  EXPECT_EQ(info.missCount, 3);
  // Compared with the controller's own answers, not with fixed numbers: the link must pass them
  // on, and how they are worked out is not this test's concern.
  EXPECT_FLOAT_EQ(info.accuracy, gc->GetAccuracy());
  EXPECT_FLOAT_EQ(info.speedRate, gc->GetSpeedRate());
  EXPECT_EQ(info.ratingFC, gc->GetRatingFC());

  EXPECT_EQ(l.GetTapArea(0), gc->TapArea());
  EXPECT_EQ(l.GetTapArea(1), nullptr);  // one row of tap areas
  Transform* second = Create("TapArea2")->transform();
  // A second row makes index 1 valid. Indexes past the last row or below zero must still give
  // null, not read outside the rows.
  gc->UseTapAreas(gc->TapArea(), second);
  EXPECT_EQ(l.GetTapArea(1), second);
  EXPECT_EQ(l.GetTapArea(2), nullptr);
  EXPECT_EQ(l.GetTapArea(-1), nullptr);

  EXPECT_EQ(l.GetBpm(), 0);  // no music ticker yet
  auto* ticker = Create("Ticker")->AddComponent<BPMTick>();
  ticker->bpm = 150;
  // The tempo is read through the song clock's ticker, which is why the answer was 0 until one was
  // set here.
  gc->songClock.beats = ticker;
  EXPECT_EQ(l.GetBpm(), 150);

  EXPECT_FALSE(l.IsTwoDrummelPlay());
  gc->isTwoDrummelMode = true;
  EXPECT_TRUE(l.IsTwoDrummelPlay());
  EXPECT_EQ(l.GetMapData(), nullptr);
  auto* map = Create("Map")->AddComponent<MapData>();
  gc->SetStageMap(map);
  EXPECT_EQ(l.GetMapData(), map);
  l.PlayerMissNote(2);  // a map without characters: nothing to animate

  EXPECT_FALSE(l.IsNoteDownToUp());
  gc->isNoteDownToUp = true;
  EXPECT_TRUE(l.IsNoteDownToUp());
  EXPECT_EQ(l.ControllerNode(), gc->transform());
  gc->tTapAreaPosition = Vector3(1, -3, 0);
  EXPECT_EQ(l.GetPerfectAreaPosition(true), gc->tTapAreaPosition);

  const std::vector<Vector3> lanes = l.GetDefaultBoxPositions();
  // Must stop the test on a mismatch, because the loop below indexes anchors by the number of
  // lanes returned.
  ASSERT_EQ(lanes.size(), anchors.size());
  for (size_t i = 0; i < lanes.size(); ++i) EXPECT_EQ(lanes[i], anchors[i]->position());

  // The touch effects by lane give their frames; a lane without one gives none.
  auto* effect = Create("Effect")->AddComponent<ImageAnimate>();
  // Each call makes a new texture and sprite, so the two frames are different objects and the
  // comparison below also checks their order.
  auto frame = [] { return Sprite::Create(std::make_shared<Texture2D>(4, 4), Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f)); };
  effect->spriteList = {frame(), frame()};
  // The empty second reference stands for a lane without an effect. It must keep its place in the
  // answer, since the index is the lane: two entries come back, the second with no frames.
  static_cast<StepController*>(gc)->SetTouchEffects({Ref<ImageAnimate>(effect), Ref<ImageAnimate>()});
  const auto sprites = l.GetTouchEffectSprites();
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0], effect->spriteList);
  EXPECT_TRUE(sprites[1].empty());
}

TEST_F(PlayScreensLinkTest, TheLoseSequencesNoteIsAPlainCopyBoundToThePlay) {
  PlayScreensLink& l = link();
  // Set away from its starting value of false, so that DescribeNote has to report the play's
  // direction and cannot pass with a default.
  gc->isNoteDownToUp = true;
  // Lanes out of range wrap onto the four lanes.
  for (auto [asked, lane] : std::vector<std::pair<int, int>>{{0, 0}, {3, 3}, {5, 1}, {-1, 3}}) {
    // Lane 5 wraps to 5 - 4 = 1 and lane -1 to -1 + 4 = 3. A bare % would not do for the latter,
    // as -1 % 4 is -1 in C++.
    GameObject* note = l.CreateSquareNote(asked);
    ASSERT_NE(note, nullptr);
    // The note is handed over inactive, so whoever asks for it has to activate it before it shows.
    EXPECT_FALSE(note->activeSelf());
    EXPECT_EQ(note->transform()->parent(), gc->Wiring().boxsContainer.get());
    BoxBase* box = note->GetComponent<BoxBase>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->lane, lane) << asked;
    EXPECT_EQ(box->noteId, lane);
    EXPECT_TRUE(box->ignoreTouch);
    EXPECT_FALSE(box->isOpponent);
    const PreGameOverNoteInfo info = l.DescribeNote(note);
    EXPECT_EQ(info.lane, lane);
    EXPECT_TRUE(info.isNoteDownToUp);
  }
  // A null note is allowed and gives lane 0 and no icon.
  const PreGameOverNoteInfo none = l.DescribeNote(nullptr);
  EXPECT_EQ(none.lane, 0);
  EXPECT_EQ(none.icon, nullptr);
  // Only the first template is taken away and the long note's is kept: without it there is nothing
  // to copy, so null comes back. This stays last because the loop above needs the template.
  gc->SetNoteTemplates(nullptr, gc->LongNoteTemplate());
  EXPECT_EQ(l.CreateSquareNote(0), nullptr);
}

// A controller alone is not the running play: the screens find only the
// links handed down to them, and none once the play is gone.
TEST_F(PlayScreensLinkTest, TheScreensFindTheHandedDownPlaysLinkAndNoneWithoutAPlay) {
  // The screen hangs under its own canvas and not under the controller, so the lookups below can
  // succeed only through what is handed down to the scene.
  Transform* screen = Create("Screen", Create("Canvas")->transform())->transform();
  EXPECT_EQ(PlayScreenServices::HostAbove(*screen), nullptr);
  EXPECT_EQ(PlayScreenServices::PreGameOverHostAbove(*screen), nullptr);
  EXPECT_EQ(ScoringPlay::ControllerAbove(*screen), nullptr);

  HandDownPlayHosts(*gc, engine::Dependencies::OfScene());
  EXPECT_EQ(PlayScreenServices::HostAbove(*screen), &gc->Screens());
  EXPECT_EQ(PlayScreenServices::PreGameOverHostAbove(*screen), &gc->Screens());
  EXPECT_EQ(ScoringPlay::ControllerAbove(*screen), gc->ScoringController());

  // Destroys at once and not at a later frame, so the very next lookups must already find nothing.
  Object::DestroyImmediate(gc->gameObject());
  // The controller went with its object; clearing the fixture's pointer keeps later code from
  // using a dangling one.
  gc = nullptr;
  EXPECT_EQ(PlayScreenServices::HostAbove(*screen), nullptr);
  EXPECT_EQ(PlayScreenServices::PreGameOverHostAbove(*screen), nullptr);
  EXPECT_EQ(ScoringPlay::ControllerAbove(*screen), nullptr);
}

}  // namespace
}  // namespace game
