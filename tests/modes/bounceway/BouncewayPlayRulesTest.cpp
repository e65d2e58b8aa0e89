// The lane-hop play's rules on a small scene: the note cursors, the landing
// judgement, the ball's steering, jump and speed, the opponent singing its
// own notes, the camera's turns, a wrong landing and the coins.
#include <gtest/gtest.h>

#include "core/play/camera/PlayCamera.h"
#include "core/play/ui/PreGameOverController.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tweens/Tweens.h"
#include "modes/bounceway/BouncewayGameController.h"
#include "modes/bounceway/BouncewayGameManager.h"
#include "modes/bounceway/BouncewayMusicController.h"
#include "modes/bounceway/BouncewayPieces.h"
#include "modes/bounceway/HopStageFrame.h"
#include "modes/bounceway/LevelGenerator.h"
#include "modes/bounceway/Player.h"
#include "tests/core/play/controller/PlayFixture.h"
#include "tests/core/play/controller/PlayWiringStandIn.h"

namespace game {
namespace {

// Runs the mode's controller on the shared play fixture, with singers that write down what they
// are told to sing. Tests usually load notes with Notes and call StartPlay, then either move the
// music time and update the controller through FrameAt or call the ball, camera and landing
// methods directly. Results are read from the singers' call lists, the tally, the health and the
// positions of things on screen. BoostState is reached statically, so tests that set boosts reset
// them before they end.
class RecordingSinger : public Character {
 public:
  // Entries keep call order, and the overrides do not call the base class, so a singer here
  // records without animating. Tests clear the list between steps to see one step's calls alone.
  std::vector<std::string> calls;
  void Sing(int d) override { calls.push_back("sing " + std::to_string(d)); }
  void SingLongStart(int d) override { calls.push_back("start " + std::to_string(d)); }
  void SingLongEnd(int d) override { calls.push_back("end " + std::to_string(d)); }
  void MissNote(int d) override { calls.push_back("miss " + std::to_string(d)); }
};

// Puts a rival at x -3 and a hero at x 3 on a stage map, and keeps typed pointers to the mode's
// music and controller beside the fixture's general ones.
class BouncewayPlayRulesTest : public PlayFixture {
 protected:
  GameController* MakeController(GameObject* root) override {
    hop = Create("Music")->AddComponent<BouncewayMusicController>();
    return BouncewayGameController::AddTo(*root, nullptr);
  }
  void SetUp() override {
    PlayFixture::SetUp();
    // The fixture holds the controller by its base type; the cast gives the tests the mode's own
    // methods and fields.
    bw = dynamic_cast<BouncewayGameController*>(gc);
    GameObject* map = Create("Map");
    auto* data = map->AddComponent<MapData>();
    me = Create("Hero", map->transform())->AddComponent<RecordingSinger>();
    op = Create("Rival", map->transform())->AddComponent<RecordingSinger>();
    op->transform()->localPosition = Vector3(-3, 0, 0);
    me->transform()->localPosition = Vector3(3, 0, 0);
    data->myPlayer = me;
    data->opPlayer = op;
    data->myPlayers = {Ref<Character>(me)};
    data->opPlayers = {Ref<Character>(op)};
    gc->SetStageMap(data);
    PlayWiringStandIn::Wiring(*gc).background = Create("Background")->transform();
  }
  // Notes (start, id, player side, length) as the chart gives them, split and linked.
  void Notes(std::vector<std::tuple<float, int, bool, float>> list) {
    auto& n = hop->HopData()->listNotesData;
    // Notes are appended to whatever the chart already holds, so a test calls this once.
    for (auto [t, id, side, length] : list) n.emplace_back(0, t, id, 1, side, length, "");
    // The order matters: cutting adds pieces, sorting puts them among the other notes, and linking
    // then points each note at its neighbours. Sorting or cutting after linking would leave those
    // links wrong. The cursors are reset last, against the finished list.
    hop->HopData()->SplitLongNotes();
    hop->HopData()->SortNotes();
    hop->HopData()->LinkNotes();
    hop->resetData();
  }
  void FrameAt(float t) {
    // Sets the time first so that this update sees it. It is one controller update, not a whole
    // engine frame, so two calls with the same time stand for two frames at that time.
    music.SetTimePlayMusic(t);
    bw->Update();
  }
  BouncewayMusicController* hop = nullptr;
  BouncewayGameController* bw = nullptr;
  RecordingSinger* me = nullptr;
  RecordingSinger* op = nullptr;
};

TEST_F(BouncewayPlayRulesTest, CursorsHandEachNoteOutOnceFromWhereTheyStand) {
  Notes({{0.5f, 0, true, 0}, {1.0f, 1, false, 0}, {1.5f, 2, true, 0}, {2.0f, 3, true, 0}});
  // The player's cursor stands before the first note, so the first claim moves it to index 0.
  EXPECT_EQ(hop->currentNoteIndex, -1) << "a level starting at 0";
  EXPECT_EQ(hop->currentOpNoteIndex, 0);
  BouncewayNoteData* peek = bw->GetNextNoteTemp(true);
  EXPECT_EQ(bw->GetNextNoteTemp(true), peek) << "a look-ahead claims nothing";
  EXPECT_EQ(bw->GetNextNote(true), peek);
  EXPECT_TRUE(peek->isTaken);
  // The second claim passes over the opponent's note at index 1 and takes index 2.
  EXPECT_FLOAT_EQ(bw->GetNextNote(true)->startTime, 1.5f);
  EXPECT_EQ(hop->currentNoteIndex, 2);
  // The cursor is at index 2 of 0 to 3. A player's note still follows, but the claim gives null
  // and leaves that note unmarked.
  EXPECT_EQ(bw->GetNextNote(true), nullptr) << "on the second-to-last note: none, the last one untaken";
  EXPECT_FALSE(hop->HopData()->listNotesData[3].isTaken);
  // The opponent's note starts at 1.0: at 0.9 it is not due yet, at 1.1 it is handed out and
  // marked.
  EXPECT_EQ(bw->GetOpNoteByTime(0.9f, true), nullptr);
  EXPECT_FLOAT_EQ(bw->GetOpNoteByTime(1.1f, true)->startTime, 1.0f);
  EXPECT_EQ(bw->GetOpNoteByTime(5.0f, true), nullptr) << "claimed once";
  // Skipping to 3 s marks notes that start earlier as taken, including the one at 2.0 that
  // GetNextNote would not give out.
  hop->SkipNoteToTime(3);
  EXPECT_TRUE(hop->HopData()->listNotesData[3].isTaken);
}

TEST_F(BouncewayPlayRulesTest, LandingsAreJudgedByDistanceWithInclusiveBounds) {
  using S = BouncewayGameManager::TouchState;
  // Each limit belongs to the better grade: 0.6 is still PERFECT and 0.61 already GOOD, 1.2 is
  // still COOL and 1.21 BAD.
  const std::pair<float, S> rows[] = {{0, S::PERFECT}, {0.6f, S::PERFECT}, {0.61f, S::GOOD},
                                      {0.8f, S::GOOD}, {1.2f, S::COOL},    {1.21f, S::BAD}};
  for (auto [d, kind] : rows) EXPECT_EQ(BouncewayGameManager::Judge(d), kind) << d;
  StartPlay(10);
  bw->gameManager->AddScore(2.0f);
  EXPECT_EQ(gc->tally.score, 0) << "a bad landing adds nothing";
  bw->gameManager->AddScore(0.5f);
  EXPECT_GT(gc->tally.score, 0);
  // Both landings are counted, the one at 2.0 as bad and the one at 0.5 as perfect, though only
  // the second scored.
  EXPECT_EQ(gc->tally.perfectCount + gc->tally.badCount, 2);
}

TEST_F(BouncewayPlayRulesTest, SteeringClosesFortyPercentOfTheGapPerSixtiethWithinTheClamp) {
  Player* ball = bw->player.get();
  Camera* camera = ball->mainCamera.get();
  StartPlay(10);
  ball->sensitivity = 1;
  // Turns a world x at the ball's depth into a finger position, so a drag can be given in world
  // units whatever the camera's projection.
  auto screen = [&](float x) {
    const Vector3 s = camera->WorldToScreenPoint(Vector3(x, 0, ball->transform()->position().z));
    return Vector2(s.x, s.y);
  };
  // The result must not depend on the frame rate. A gap of 2 closes by 0.8 in one frame of 1/60 s.
  // At 1/120 s, each of two frames has to close about 22.5%, since 0.775 x 0.775 is about 0.6; a
  // plain 20% a frame would reach only 0.72 and fail.
  for (float step : {1.0f / 60, 1.0f / 120}) {
    SCOPED_TRACE(step);
    SetFrameStep(step);
    ball->lateralOffset = 0;
    Input::Inject(InputEvent::TouchDown(0, screen(0)));
    // A frame between the press and the move lets the press be taken at 0, so the drag is measured
    // from there.
    RunFrame();
    Input::Inject(InputEvent::TouchMove(0, screen(2)));
    // Gives 1 or 2 frames. Rounding is used because a quotient slightly under 2 would be truncated
    // to 1.
    const int frames = static_cast<int>(std::lround(1.0f / 60 / step));
    RunFrames(frames);
    EXPECT_NEAR(ball->lateralOffset, 0.8f, 0.02f);
    Input::Inject(InputEvent::TouchMove(0, screen(7)));
    // The finger is now at 7 units; a full run of frames brings the offset to the limit, where it
    // has to stop.
    RunFrames(60);
    EXPECT_FLOAT_EQ(ball->lateralOffset, Player::kLateralLimit);
    // Lifting the finger and running a frame ends the drag, so the next step size begins with a
    // fresh press.
    Input::Inject(InputEvent::TouchUp(0, screen(7)));
    RunFrame();
  }
}

TEST_F(BouncewayPlayRulesTest, AJumpOfEightUnitsPeaksAtFourAndSpeedFollowsOffsetSongAndBoost) {
  Player* ball = bw->player.get();
  Transform* from = Create("From")->transform();
  Transform* to = Create("To")->transform();
  to->set_position(Vector3(0, 0, 8));
  Transform* strip = Create("Strip")->transform();
  ball->previousPlatform = from;
  ball->targetPlatform = to;
  ball->targetStrip = strip;
  // The height is a half sine over the distance covered: 0 at the start, 4 x sin(90°) = 4 halfway
  // at z 4, and 4 x sin(45°), about 2.83, at z 2.
  for (auto [z, height] : {std::pair{0.0f, 0.0f}, {4.0f, 4.0f}, {2.0f, 4.0f * std::sin(3.1415927f / 4)}}) {
    ball->transform()->set_position(Vector3(0, 0, z));
    ball->UpdateJump();
    EXPECT_NEAR(ball->jumpingPart->localPosition.y, height, 1e-4) << z;
  }
  // Halfway through a 20 unit jump, the proportion of the first jump would give a height of 10;
  // the cap applies instead.
  to->set_position(Vector3(0, 0, 20));
  ball->transform()->set_position(Vector3(0, 0, 10));
  ball->UpdateJump();
  EXPECT_FLOAT_EQ(ball->jumpingPart->localPosition.y, Player::maxJumpHeight) << "a long jump is flattened";

  // The offset is set before the chart is handed over, and the speed is worked out when
  // ChangeSpeed is called, which is why each change below is followed by that call.
  hop->HopData()->offsetSpeed = 1;
  gc->UseChart(hop->HopData());
  ball->ChangeSpeed();
  EXPECT_FLOAT_EQ(ball->SpeedMoving, 16);
  BoostState::Flag(BoostType::Speed) = true;
  BoostState::SpeedValue() = 1.5f;
  // The boost multiplies the whole speed, chart offset included: 16 x 1.5 = 24.
  ball->ChangeSpeed();
  EXPECT_FLOAT_EQ(ball->SpeedMoving, 24);
  BoostState::ResetBoosts();
}

TEST_F(BouncewayPlayRulesTest, TheOpponentSingsItsDueNotesOnePerFrame) {
  // A short note, two notes due at once, and a 0.4 s note cut in two pieces sung short.
  Notes(
      {{0.5f, 1, false, 0}, {1.0f, 2, false, 0}, {1.05f, 3, false, 0}, {2.0f, 0, false, 0.4f}, {3.0f, 1, false, 0.6f}});
  StartPlay(10);
  FrameAt(0.6f);
  // A short note reaches the singer as two equal calls, so the lists below hold pairs.
  EXPECT_EQ(op->calls, (std::vector<std::string>{"sing 1", "sing 1"}));
  op->calls.clear();
  // The notes at 1.0 and 1.05 are both due by 1.2. Each update takes one, so it needs two updates
  // at the same time to sing both, in time order.
  FrameAt(1.2f);
  FrameAt(1.2f);
  EXPECT_EQ(op->calls, (std::vector<std::string>{"sing 2", "sing 2", "sing 3", "sing 3"}));
  op->calls.clear();
  // The 0.4 s note was cut into pieces at 2.0 and 2.2. Each is sung like a short note, with no
  // start or end call.
  FrameAt(2.3f);
  FrameAt(2.3f);
  EXPECT_EQ(op->calls, (std::vector<std::string>{"sing 0", "sing 0", "sing 0", "sing 0"}));
  op->calls.clear();
  // The 0.6 s note has pieces at 3.0, 3.2 and 3.4, and each of these times makes one more of them
  // due. Three pieces are enough for a held note: the first adds a start call, the last an end
  // call.
  for (float t : {3.1f, 3.3f, 3.5f}) FrameAt(t);
  EXPECT_EQ(op->calls, (std::vector<std::string>{"start 1", "sing 1", "sing 1", "end 1", "sing 1"}))
      << "a middle piece sings once";
  EXPECT_TRUE(me->calls.empty());
}

TEST_F(BouncewayPlayRulesTest, TheCameraTurnsAtOnceForTheFirstNoteThenAtMostOnceASecond) {
  // Sides in order: opponent, player, then opponent three times. The first note and its follower
  // differ, which shows whose side the first turn takes.
  Notes({{0.5f, 1, false, 0}, {0.9f, 1, true, 0}, {1.2f, 2, false, 0}, {2.0f, 1, false, 0}, {3.5f, 1, false, 0}});
  StartPlay(10);
  PlayCamera& camera = gc->Effects().GetPlayCamera();
  auto& n = hop->HopData()->listNotesData;
  music.SetTimePlayMusic(0.5f);
  // The clock is moved by hand because no controller update runs here; without this it would not
  // have taken in the new music time.
  gc->songClock.ProcessFrame(0);
  // The turn is compared with the clock's own reading, not with a literal 0.5, so the check holds
  // however the clock derives its time.
  const float first = static_cast<float>(gc->songClock.Now());
  bw->OnBoxTriggerPrefectLine(&n[0]);
  EXPECT_FALSE(camera.isFocusOnOpponent) << "the first note turns to the side of the note after it";
  EXPECT_FLOAT_EQ(camera.lastFocusChangeTime, first);
  music.SetTimePlayMusic(1.2f);
  gc->songClock.ProcessFrame(0);
  // Only about 0.7 s have passed since the turn at 0.5, so the camera stays. The note is marked
  // handled all the same, so it does not wait for a later turn.
  bw->OnBoxTriggerPrefectLine(&n[1]);
  EXPECT_FALSE(camera.isFocusOnOpponent) << "under a second since the last turn";
  EXPECT_TRUE(n[1].focusHandled);
  music.SetTimePlayMusic(1.6f);
  gc->songClock.ProcessFrame(0);
  // The skipped note did not restart the wait: 1.6 is about 1.1 s after the turn at 0.5, so this
  // one may turn.
  bw->OnBoxTriggerPrefectLine(&n[2]);
  EXPECT_TRUE(camera.isFocusOnOpponent) << "its own side once a second has passed";
}

TEST_F(BouncewayPlayRulesTest, TheStageCameraShowsEachSingerWholeBesideTheTrackInEveryTurnAndWindowShape) {
  // Pictures of 64 x 96 pixels standing on their feet closer together than
  // the track is wide, a partner between them, on the stage the turns move;
  // the track's road 11 units wide under a camera 40 units tall, as the play
  // builds it.
  op->transform()->localPosition = Vector3(-1.3f, 0, 0);
  me->transform()->localPosition = Vector3(1.3f, 0, 0);
  MapData* map = gc->StageMap();
  // A turn moves the background, so the map hangs under it to carry the singers along. Passing
  // false keeps the map's local placement.
  map->transform()->SetParent(gc->Wiring().background.get(), false);
  auto* pal = Create("Pal", map->transform())->AddComponent<RecordingSinger>();
  pal->transform()->localPosition = Vector3(0, 0.5f, 0);
  map->partnerPlayer = Ref<Character>(pal);
  auto sheet = std::make_shared<Texture2D>(64, 96);
  for (Character* c : {static_cast<Character*>(me), static_cast<Character*>(op), static_cast<Character*>(pal)}) {
    auto* look = Create("sprite", c->transform())->AddComponent<SpriteRenderer>();
    // At 100 pixels a unit the picture is 0.64 wide and 0.96 tall. The pivot at the bottom middle
    // puts the feet at the character's own position.
    look->sprite = Sprite::Create(sheet, Rect(0, 0, 64, 96), Vector2(0.5f, 0), 100);
    c->spriteRenderer = Ref<SpriteRenderer>(look);
    c->spriteRenderers = {c->spriteRenderer};
  }
  auto* stage = Create("StageCamera")->AddComponent<Camera>();
  stage->orthographic = true;
  stage->orthographicSize = 2.5f;
  PlayWiringStandIn::Wiring(*gc).mapCamera = Ref<Camera>(stage);
  auto* trackCamera = Create("TrackCamera")->AddComponent<Camera>();
  trackCamera->orthographic = true;
  trackCamera->orthographicSize = 20;
  // The track is far from the stage in the world, and each camera has its own scale, so the two
  // can be compared only in screen pixels.
  trackCamera->transform()->set_position(Vector3(50, 0, -10));
  auto* road = Create("Road", trackCamera->transform())->AddComponent<SpriteRenderer>();
  // 110 x 400 pixels at 10 a unit make a road 11 wide and 40 tall, filling the height of a camera
  // whose half height is 20.
  road->sprite = Sprite::Create(std::make_shared<Texture2D>(110, 400), Rect(0, 0, 110, 400), Vector2(0.5f, 0.5f), 10);
  road->transform()->localPosition = Vector3(0, 0, 10);
  bw->trackRoad = Ref<SpriteRenderer>(road);
  PlayCamera& camera = gc->Effects().GetPlayCamera();
  camera.mapCameraBaseSize = camera.mapCameraSize = 2.5f;  // no zoom of the chart's
  camera.background = Ref<GameObject>(gc->Wiring().background->gameObject());
  camera.mapData = Ref<MapData>(map);
  // Pixel columns a picture takes under its camera.
  auto columns = [](const Camera* cam, const SpriteRenderer* look) {
    // The corners are projected whole: x gives the left and right columns, y the feet and the
    // head.
    const Bounds b = look->bounds();
    return std::pair(cam->WorldToScreenPoint(b.min()), cam->WorldToScreenPoint(b.max()));
  };
  auto settle = [] {
    // One second of tween time, advanced without engine frames, so a turn finishes while no
    // LateUpdate refits the stage in between.
    for (int i = 0; i < 100; ++i) Tweens::Update(0.01f, 0.01f);
  };
  // Half a pixel of tolerance is taken off the required edge.
  constexpr float e = HopStageFrame::kEdge - 0.5f;
  struct Case {
    int width, height;
  };
  // Two tall windows, a wide one and one almost square. The tall ones are tightest: at 450 x 800
  // the road takes 11 x 800 / 40 = 220 pixels, leaving 115 on each side for a singer.
  for (Case c : {Case{450, 800}, Case{800, 450}, Case{1080, 1920}, Case{620, 560}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Screen::SetResolution(c.width, c.height);
    // Clears the focus left by the previous window, so that the rest positions below are measured
    // on an unturned stage.
    bw->FocusCharacter(nullptr);
    settle();
    // The load fits the first window; the frame's end fits each new one.
    if (c.width == 450) bw->FitStage();
    else bw->LateUpdate();
    EXPECT_FLOAT_EQ(camera.mapCameraBaseSize, stage->orthographicSize) << "a chart's zoom starts from the fit";
    const auto [trackLow, trackHigh] = columns(trackCamera, road);
    ASSERT_NEAR(trackHigh.x - trackLow.x, 11.0f * c.height / 40, 1) << "the road as the track camera draws it";
    // The rest columns are taken after the fit and before any turn; the pan checks at the end of
    // the loop compare with them.
    const float restRival = columns(stage, op->spriteRenderer.get()).first.x;
    const float restHero = columns(stage, me->spriteRenderer.get()).first.x;
    const char* turns[] = {"at rest", "turned to the rival", "turned to the hero", "the chart's turn to the partner"};
    // Null means no singer is focused through bw: the first turn is the stage at rest, and the
    // last goes through the base controller by name.
    Character* targets[] = {nullptr, op, me, nullptr};
    for (int turn = 0; turn < 4; ++turn) {
      SCOPED_TRACE(turns[turn]);
      if (targets[turn]) bw->FocusCharacter(targets[turn]);
      if (turn == 3) gc->FocusCharacter(std::string("partner"));
      settle();
      const auto [rivalLow, rivalHigh] = columns(stage, op->spriteRenderer.get());
      const auto [heroLow, heroHigh] = columns(stage, me->spriteRenderer.get());
      EXPECT_GE(rivalLow.x, e) << "the rival inside the window's left edge";
      EXPECT_LE(rivalHigh.x, trackLow.x - e) << "the rival left of the track, not behind it";
      EXPECT_GE(heroLow.x, trackHigh.x + e) << "the hero right of the track, not behind it";
      EXPECT_LE(heroHigh.x, c.width - e) << "the hero inside the window's right edge";
      for (Character* singer : {static_cast<Character*>(me), static_cast<Character*>(op)}) {
        const auto [low, high] = columns(stage, singer->spriteRenderer.get());
        EXPECT_GE(low.y, -0.5f) << singer->name << "'s feet";
        EXPECT_LE(high.y, c.height - HopStageFrame::kEdge + 0.5f) << singer->name << "'s head";
        // In the 450 wide window this asks for more than 18 pixels, so a fit can't pass by
        // shrinking the singers to nothing.
        EXPECT_GT(high.x - low.x, 0.04f * c.width) << singer->name << " drawn too small to see";
      }
      // The partner behind the hero in every window, on his far side from the track, its head over his.
      const auto [palLow, palHigh] = columns(stage, pal->spriteRenderer.get());
      EXPECT_GE(palLow.x, heroLow.x - 0.5f) << "the partner within the hero's columns, not behind the track";
      EXPECT_NEAR(palHigh.x, heroHigh.x, 0.5f) << "the partner on the hero's far side from the track";
      EXPECT_GT(palHigh.y, heroHigh.y + 1) << "the partner's head over the hero's";
      EXPECT_GE(palLow.y, heroLow.y - 0.5f) << "the partner on the hero's ground or a step back";
      EXPECT_LT(pal->spriteRenderer->sortingOrder, me->spriteRenderer->sortingOrder) << "drawn behind the hero";
      EXPECT_LE(palHigh.x, c.width - e) << "the partner inside the window's right edge";
      EXPECT_LE(palHigh.y, c.height - HopStageFrame::kEdge + 0.5f) << "the partner's head under the band";
      EXPECT_LE(palHigh.x - palLow.x, heroHigh.x - heroLow.x + 0.5f) << "no larger than the singers' scale";
      EXPECT_GT(palHigh.x - palLow.x, 0.4f * (heroHigh.x - heroLow.x)) << "the partner drawn too small";
      // A turn favours its singer: the stage pans toward it, both moving the same way.
      if (targets[turn] == op) {
        EXPECT_GT(rivalLow.x, restRival + 1) << "the rival brought toward the middle";
      } else if (targets[turn] == me) {
        EXPECT_LT(heroLow.x, restHero - 1) << "the hero brought toward the middle";
      } else {
        // Reached for the rest case and for the turn to the partner, which therefore must not pan
        // the stage.
        EXPECT_NEAR(rivalLow.x, restRival, 0.5f) << "the stage at rest";
      }
    }
  }
  // A pose that reaches further than the pictures fitted: the next frame's fit keeps it beside the track.
  Screen::SetResolution(450, 800);
  bw->FocusCharacter(op);
  settle();
  bw->LateUpdate();
  // With the pivot at 0.2 of 1.28 units, the picture reaches 0.256 to the left and 1.024 to the
  // right of the rival, where it had 0.32 on each side. The longer reach points at the track.
  op->spriteRenderer->sprite =
      Sprite::Create(std::make_shared<Texture2D>(128, 96), Rect(0, 0, 128, 96), Vector2(0.2f, 0), 100);
  bw->LateUpdate();
  settle();
  const auto [trackLow, trackHigh] = columns(trackCamera, road);
  const auto [rivalLow, rivalHigh] = columns(stage, op->spriteRenderer.get());
  EXPECT_GE(rivalLow.x, e) << "the reaching rival inside the window";
  EXPECT_LE(rivalHigh.x, trackLow.x - e) << "the reaching rival left of the track";
  EXPECT_GE(columns(stage, me->spriteRenderer.get()).first.x, trackHigh.x + e) << "the hero still right of it";
  // A locked focus brings the stage to rest and keeps its singer focused; a new fit leaves it at rest.
  bw->FocusCharacter(op);
  settle();
  // Taken while the stage is turned, to show that locking moves it: the rival has to go back left
  // by more than a pixel.
  const float turned = columns(stage, op->spriteRenderer.get()).first.x;
  camera.LockFocusCharacter();
  settle();
  EXPECT_LT(columns(stage, op->spriteRenderer.get()).first.x, turned - 1) << "the stage back at rest";
  EXPECT_EQ(camera.focusedCharacter.get(), op);
  Screen::SetResolution(800, 450);
  bw->LateUpdate();
  // No tween is advanced after this fit, so the stage must already be exactly at rest when
  // LateUpdate returns.
  EXPECT_FLOAT_EQ(gc->Wiring().background->position().x, 0) << "refitted at rest";
}

TEST_F(BouncewayPlayRulesTest, AWrongLandingUnderGhostTapCostsNoHealthButIsTheReason) {
  auto* watcher = Create("PreGameOver")->AddComponent<PreGameOverController>();
  StartPlay(10);
  const float before = health.currentHealth();
  BoostState::Flag(BoostType::GhostTap) = true;
  bw->MissPressButton(2, false);
  // The boost spares the health and the miss count, but the wrong note is still stored as the
  // reason for a game over.
  EXPECT_FLOAT_EQ(health.currentHealth(), before);
  EXPECT_EQ(watcher->gameOverReason, GameOverReason::WRONG_NOTE);
  EXPECT_EQ(gc->tally.missCount, 0);
  // With the boost cleared, the same call is made again, so the two outcomes differ only by the
  // boost.
  BoostState::ResetBoosts();
  bw->MissPressButton(2, false);
  EXPECT_LT(health.currentHealth(), before);
  EXPECT_EQ(gc->tally.missCount, 1);
}

TEST_F(BouncewayPlayRulesTest, ALandingSingsItsNoteAndAMissCostsHealthSingsTheMissAndBlinksThePlate) {
  Notes({{0.5f, 2, true, 0}, {1.0f, 3, true, 0}, {1.5f, 1, true, 0}, {2.0f, 0, true, 0}, {2.5f, 2, true, 0}});
  StartPlay(10);
  LevelGenerator* generator = bw->gameManager->levelGenerator.get();
  ASSERT_NE(generator, nullptr);
  // The platforms are looked up by index below, so they are built here, after the notes are loaded
  // and the play has started.
  generator->Init();
  Player* ball = bw->player.get();
  // Sets up the end of a jump from platform 0 to platform 1: the ball stands over the target,
  // shifted sideways by the given amount, with its jumping part on the ground.
  auto aimAt = [&](float sideways) {
    ball->previousPlatform = generator->GetSpecificPlatform(0);
    ball->targetPlatform = generator->GetSpecificPlatform(1);
    ball->targetStrip = generator->GetSpecificPlatformBack(1);
    // A failed ASSERT inside a lambda leaves the lambda only, not the test.
    ASSERT_TRUE(ball->targetPlatform && ball->targetStrip);
    ball->transform()->set_position(ball->targetPlatform->position() + Vector3(sideways, 0, 0));
    ball->jumpingPart->localPosition = Vector3(0, 0, 0);
  };
  aimAt(0);
  // Read before landing, so the expected note does not depend on what Land does to the ball's
  // targets.
  const int landed = ball->targetPlatform->GetComponent<Platform>()->noteData->noteId;
  ball->Land();
  EXPECT_EQ(me->calls, (std::vector<std::string>{"sing " + std::to_string(landed)}));
  EXPECT_EQ(gc->tally.missCount, 0);

  me->calls.clear();
  const float before = health.currentHealth();
  // 4 units aside is well past 1.2, the furthest that Judge still grades COOL, and Land treats it
  // as a miss.
  aimAt(4);
  Platform* plate = ball->targetStrip->GetComponent<Platform>();
  ASSERT_TRUE(plate->meshRenderer);
  // The miss is sung with the note of platform 2, the one after the platform that was missed.
  const int following = generator->GetSpecificPlatform(2)->GetComponent<Platform>()->noteID;
  ball->Land();
  ASSERT_FALSE(me->calls.empty());
  EXPECT_EQ(me->calls.back(), "miss " + std::to_string(following)) << "the hero misses the note ahead";
  EXPECT_EQ(gc->tally.missCount, 1);
  EXPECT_LT(health.currentHealth(), before);
  // Ten steps of 0.01 s sample the blink 0.1 s in, when the plate should be close to fully opaque.
  for (int i = 0; i < 10; ++i) Tweens::Update(0.01f, 0.01f);
  EXPECT_NEAR(plate->meshRenderer->color.a, 1, 0.02f) << "the missed platform's plate blinks";
}

TEST_F(BouncewayPlayRulesTest, AWonSongPaysTheModesCoinsAndALostOneNone) {
  // No play is started, so the bonus depends on the result passed in and not on score or tally.
  EXPECT_EQ(bw->GetCoinBonus(GameResult::WIN), 5);
  EXPECT_EQ(bw->GetCoinBonus(GameResult::LOSE), 0);
}

}  // namespace
}  // namespace game
