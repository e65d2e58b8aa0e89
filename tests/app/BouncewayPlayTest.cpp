// The lane-hop mode played as the executable plays it: its scene and
// controller, the ball running the track of platforms laid from the chart,
// steered by the auto-play finger, by nobody, or by a touch script's drags.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include "app/HeadlessPlay.h"
#include "core/play/session/RunningPlay.h"
#include "core/play/ui/GameUI.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "modes/bounceway/BouncewayGameController.h"
#include "modes/bounceway/BouncewayGameManager.h"
#include "modes/bounceway/BouncewayGameUI.h"
#include "modes/bounceway/BouncewayPieces.h"
#include "modes/bounceway/BouncewaySceneController.h"
#include "modes/bounceway/GameTheme.h"
#include "modes/bounceway/Player.h"
#include "modes/bounceway/StreamedVideoSongPlayer.h"
#include "tests/app/PlayerTap.h"
#include "ui/toolkit/MotionEffects.h"
#include "ui/toolkit/SceneController.h"

namespace app {
namespace {

// Plays the mode through HeadlessPlay one frame at a time, reading the live controller and ball
// between frames. Scripts are written to the test's data folder.
class BouncewayPlayTest : public engine::EngineTest {
 protected:
  // Null while no controller runs or while the running one belongs to another mode, so the frame
  // loops ask again after each step instead of keeping an early answer.
  static game::BouncewayGameController* Hop() {
    return dynamic_cast<game::BouncewayGameController*>(game::RunningPlay::Controller());
  }
  // The unnamed stream closes within its statement, so the file is complete before a play opens
  // it. A script holding just a comment stands for a player who never touches the screen.
  std::string Script(const std::string& name, const std::string& lines) {
    const std::string path = dataDir() + "/" + name;
    std::ofstream(path) << lines;
    return path;
  }
};

TEST_F(BouncewayPlayTest, AutoPlaySteersOntoEveryPlatformAndWinsWithEveryLandingJudged) {
  RunOptions options;
  options.mode = game::GameMode::BouncewayFreePlay;
  HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  int landings = 0;
  bool movedSideways = false;
  for (int i = 0; i < HeadlessPlay::kDefaultFrameLimit && !play.isResultShown(); ++i) {
    play.Step();
    if (game::BouncewayGameController* gc = Hop()) {
      EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "BouncewayGame");
      // Copied on each frame that has a controller, so the last count is still at hand for the
      // comparison with the report once the play has ended.
      landings = gc->tally.PassedPlayerNotes();
      if (game::Player* ball = gc->player.get()) movedSideways = movedSideways || std::fabs(ball->lateralOffset) > 1;
    }
  }
  ASSERT_TRUE(play.RunToResult());
  const PlayReport r = play.Report();
  EXPECT_EQ(r.result, "WIN");
  EXPECT_GT(landings, 40);
  EXPECT_TRUE(movedSideways) << "the platforms stand in more than one lane";
  EXPECT_EQ(r.miss, 0);
  // Each landing carries one judgement: with no misses, the four grades add up to the number of
  // platforms passed.
  EXPECT_EQ(r.perfect + r.good + r.cool + r.bad, landings);
  EXPECT_GT(r.perfect, landings / 2);
  EXPECT_GT(r.score, 0);
}

TEST_F(BouncewayPlayTest, TheGamesOwnAutoPlaySteersTheBallWithNoFingerDown) {
  // The auto play a skill or the song's options switch on, not the run's steering finger.
  RunOptions options;
  options.mode = game::GameMode::BouncewayFreePlay;
  // Giving an input file replaces the run's own steering finger. With no touches in it, whatever
  // moves the ball sideways must be the game's auto play.
  options.inputFile = Script("nobody.txt", "# nobody drags the ball\n");
  HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  bool asked = false, fingerSeen = false, movedSideways = false;
  for (int i = 0; i < HeadlessPlay::kDefaultFrameLimit && !play.isResultShown(); ++i) {
    play.Step();
    game::BouncewayGameController* gc = Hop();
    if (!gc) continue;
    // Asked once, on the first frame that has a controller; later frames only watch.
    if (!asked) gc->AutoPlay();
    asked = true;
    // Gathered over the whole play, so a finger that came down for a single frame would still be
    // caught.
    fingerSeen = fingerSeen || engine::Input::touchCount() > 0;
    if (game::Player* ball = gc->player.get()) movedSideways = movedSideways || std::fabs(ball->lateralOffset) > 1;
  }
  ASSERT_TRUE(play.RunToResult());
  // The trigger is static and would outlast this play, so it is cleared before another test starts
  // one.
  game::GameController::ClearAutoPlayTrigger();
  const PlayReport r = play.Report();
  EXPECT_FALSE(fingerSeen);
  EXPECT_TRUE(movedSideways) << "the platforms stand in more than one lane";
  EXPECT_EQ(r.result, "WIN") << r.miss << " misses";
  EXPECT_EQ(r.miss, 0);
  EXPECT_GT(r.perfect, r.good + r.cool + r.bad);
}

TEST_F(BouncewayPlayTest, AnUnsteeredBallMissesIntoAGameOver) {
  RunOptions options;
  options.mode = game::GameMode::BouncewayFreePlay;
  options.inputFile = Script("nobody.txt", "# nobody drags the ball\n");
  HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  // The game over lets the ball go: physics carries it on and down.
  bool released = false;
  // Watched frame by frame up to the release, because the report made after the result says
  // nothing about the ball. RunToResult then finishes the same play.
  for (int i = 0; i < HeadlessPlay::kDefaultFrameLimit && !play.isResultShown() && !released; ++i) {
    play.Step();
    game::BouncewayGameController* gc = Hop();
    game::Player* ball = gc ? gc->player.get() : nullptr;
    // Released means three things at once: the track no longer moves the ball, physics has taken
    // over its body, and that body has a speed. A ball that merely stopped would fail the last
    // one.
    released = ball && !ball->isMoving && !ball->ballBody.isKinematic && ball->ballBody.velocity.sqrMagnitude() > 0;
  }
  EXPECT_TRUE(released);
  ASSERT_TRUE(play.RunToResult());
  const PlayReport r = play.Report();
  EXPECT_EQ(r.result, "LOSE") << r.miss << " misses";
  EXPECT_GT(r.miss, 0);
}

// The track's progress bar is drawn under the play's panels: the game over,
// and the revival offers stand over it, not crossed by it.
TEST_F(BouncewayPlayTest, ThePlaysPanelsStandOverTheTracksProgressBar) {
  RunOptions options;
  options.mode = game::GameMode::BouncewayFreePlay;
  HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  play.Step();
  // Takes the order of the root canvas, since the bar and the panels may sit on nested ones. The
  // optional keeps a missing canvas apart from an order of 0, which would otherwise compare as a
  // real value.
  auto order = [](engine::GameObject* go) {
    engine::Canvas* canvas = go ? go->GetComponentInParent<engine::Canvas>(true) : nullptr;
    return canvas ? std::optional<int>(canvas->rootCanvas()->sortingOrder) : std::nullopt;
  };
  auto* hud = engine::Object::FindObjectOfType<game::Bounceway::GameUI>(true);
  auto* ui = engine::Object::FindObjectOfType<game::GameUI>(true);
  ASSERT_TRUE(hud && hud->progressFrame && ui);
  const std::optional<int> bar = order(hud->progressFrame->gameObject());
  ASSERT_TRUE(bar);
  for (engine::GameObject* panel : {ui->gGameOver.get(), ui->gReplayScreen.get(), ui->gReplayAutoScreen.get()}) {
    ASSERT_TRUE(panel);
    const std::optional<int> over = order(panel);
    ASSERT_TRUE(over) << panel->name;
    // Strictly below: equal orders would not settle which of the two is drawn on top.
    EXPECT_LT(*bar, *over) << panel->name;
  }
}

TEST_F(BouncewayPlayTest, DragLinesSteerTheBallByHand) {
  // From the middle to the right edge, then to the left edge.
  RunOptions options;
  options.mode = game::GameMode::BouncewayFreePlay;
  // Each line gives a time, the action and a horizontal position: the finger starts at 360, is at
  // 700 by 1.1 and goes to 40 at 3.0.
  options.inputFile = Script("drags.txt", "1.0 drag 360\n1.1 drag 700\n3.0 drag 40\n");
  HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  // Both start at the centre, so max and min can only move outwards; a ball that never moved
  // leaves them at 0 and fails.
  float right = 0, left = 0;
  for (int i = 0; i < 60 * 60 && !play.isResultShown(); ++i) {
    play.Step();
    game::BouncewayGameController* gc = Hop();
    game::Player* ball = gc ? gc->player.get() : nullptr;
    if (!ball || !gc->isPlaying()) continue;
    const float t = static_cast<float>(gc->songClock.Now());
    // This window lies after the drag to the right at 1.1 and before the one to the left at 3.0,
    // so it sees the ball resting at the right. The reading after 4.0 leaves the second drag a
    // full second to take effect, and one sample there is enough.
    if (t > 2.5f && t < 2.9f) right = std::max(right, ball->lateralOffset);
    if (t > 4.0f) {
      left = std::min(left, ball->lateralOffset);
      break;
    }
  }
  // Exact equality works because the ball is held at the limit itself, not somewhere near it.
  EXPECT_FLOAT_EQ(right, game::Player::kLateralLimit) << "clamped at the right";
  EXPECT_FLOAT_EQ(left, -game::Player::kLateralLimit);
}

// Each landing bursts on its platform and sends out a ring in the theme's
// colour; the scene runs under its own controller and keeps a streamed-video
// player that starts a scripted video part way in.
TEST_F(BouncewayPlayTest, LandingsBurstAndRingInTheThemeColourOnTheShippedScene) {
  RunOptions options;
  options.mode = game::GameMode::BouncewayFreePlay;
  HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  bool ringSeen = false;
  for (int i = 0; i < 60 * 30 && !ringSeen; ++i) {
    play.Step();
    game::BouncewayGameController* gc = Hop();
    game::BouncewayGameManager* manager = gc ? gc->gameManager.get() : nullptr;
    // The manager and its ring pool may not be there in the first frames, so these are passed over
    // until both exist.
    if (!manager || !manager->roundRingPool) continue;
    for (auto* ring : manager->roundRingPool->GetComponentsInChildren<game::RoundRingEffect>(false)) {
      // Red, green and blue are compared and alpha is left out, so a ring may be seen at any stage
      // of fading.
      const engine::Color c = ring->GetComponent<engine::SpriteRenderer>()->color;
      const engine::Color theme = manager->gameTheme->currentGameColor;
      EXPECT_FLOAT_EQ(c.r, theme.r);
      EXPECT_FLOAT_EQ(c.g, theme.g);
      EXPECT_FLOAT_EQ(c.b, theme.b);
      // Without this flag a play that never showed a ring would pass, as the colour checks would
      // simply not run.
      ringSeen = true;
    }
  }
  ASSERT_TRUE(ringSeen);
  game::BouncewayGameController* gc = Hop();
  game::Player* ball = gc->player.get();
  ASSERT_TRUE(ball->hitEffect);
  int bursts = 0;
  // Counts the Play calls recorded on the effect. The upper bound below ties them to landings:
  // with 5 platforms passed, a sixth burst would have no landing behind it.
  for (const auto& call : ball->hitEffect->calls()) bursts += call.method == "Play" ? 1 : 0;
  EXPECT_GE(bursts, 1);
  EXPECT_LE(bursts, gc->tally.PassedPlayerNotes());

  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, game::SceneController::SCENE_GAME_BOUNCEWAY);
  EXPECT_NE(engine::Object::FindObjectOfType<game::BouncewaySceneController>(), nullptr);
  game::Bounceway::StreamedVideoSongPlayer* video = gc->gameManager->videoPlayer.get();
  ASSERT_NE(video, nullptr);
  // Registered under its name before LoadVideo asks for that name.
  platform::StreamedVideoPlayer::Script("hop-video", {60, 0.2, ""});
  auto* asking = video->gameObject()->AddComponent<game::Bounceway::StreamedVideoMusicController>();
  // A value other than 0 is planted so that the check after LoadVideo shows a real reset.
  video->loadCount = 3;
  video->LoadVideo(asking, "hop-video");
  EXPECT_EQ(video->loadCount, 0);
  EXPECT_EQ(video->requester.get(), asking);
  // Loading finishes over later frames, so the play is stepped until the video is ready, for 60
  // frames at most.
  for (int i = 0; i < 60 && !video->isReadyToStart(); ++i) play.Step();
  ASSERT_TRUE(video->isReadyToStart());
  video->Play(12);
  // Half a second on from 12 should read about 12.5, and the bounds of 12 and 13 leave room for
  // frame timing. A video started from its beginning would fall below 12.
  play.Step(0.5);
  EXPECT_TRUE(video->isPlaying());
  EXPECT_GE(video->time(), 12);
  EXPECT_LT(video->time(), 13);
}

// The pause button parks the ball on the platform it last reached, with the
// music back at that platform's time; the resumed play runs it on again.
TEST_F(BouncewayPlayTest, PauseParksTheBallOnItsLastPlatformAndResumeRunsItOn) {
  RunOptions options;
  options.mode = game::GameMode::BouncewayFreePlay;
  options.inputFile = Script("still.txt", "# nobody drags the ball\n");
  HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  game::BouncewayGameController* gc = nullptr;
  for (int i = 0; i < 60 * 60; ++i) {
    play.Step();
    gc = Hop();
    // A few platforms must be behind the ball, or there would be no last platform to park on.
    if (gc && gc->isPlaying() && gc->tally.PassedPlayerNotes() >= 3) break;
  }
  // The loop can also end by running out of frames, so its condition is checked again before the
  // ball is used.
  ASSERT_TRUE(gc && gc->tally.PassedPlayerNotes() >= 3);
  game::Player* ball = gc->player.get();
  ASSERT_TRUE(ball->isMoving);
  ASSERT_TRUE(PlayerTap("btnPause"));
  // Read straight after the tap with no step between, so the checks below see the parking itself
  // and not a later frame.
  engine::Transform* last = ball->previousPlatform.get();
  ASSERT_NE(last, nullptr);
  EXPECT_FALSE(ball->isMoving);
  EXPECT_TRUE(ball->ballBody.isKinematic);
  EXPECT_FLOAT_EQ(ball->transform()->position().z, last->position().z);
  EXPECT_FLOAT_EQ(ball->lateralOffset, last->position().x);
  // Position is compared exactly but time within 0.02 s, as the music's clock need not land on the
  // platform's time to the last digit.
  EXPECT_NEAR(gc->songClock.Now(), last->GetComponent<game::Platform>()->timePlay, 0.02);
  // Taken before the resume, as the mark the music must not fall behind.
  const double parkedAt = gc->songClock.Now();
  ASSERT_TRUE(PlayerTap("PauseScreen/btnResume"));
  bool runs = false;
  for (int i = 0; i < 60 * 10 && !runs; ++i) {
    play.Step();
    runs = ball->isMoving;
  }
  EXPECT_TRUE(runs);
  // The music goes on from where the ball was parked, not from the song's start.
  for (int i = 0; i < 30; ++i) play.Step();
  EXPECT_GE(gc->songClock.Now(), parkedAt);
}

// A revival puts the ball back on its last platform and the song on from there:
// the platforms come on again at once and the misses cost health again.
TEST_F(BouncewayPlayTest, ARevivedBallRunsOnFromWhereItFellWithTheMusic) {
  RunOptions options;
  options.mode = game::GameMode::BouncewayFreePlay;
  options.inputFile = Script("nobody.txt", "# nobody drags the ball\n");
  HeadlessPlay play(options);
  // Left alone, the run would turn the revival down and go on to the lost result; here the test
  // accepts it by calling Revival itself.
  play.declineRevival = false;
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  game::BouncewayGameController* gc = nullptr;
  for (int i = 0; i < HeadlessPlay::kDefaultFrameLimit && !play.isResultShown(); ++i) {
    play.Step();
    gc = Hop();
    if (gc && gc->gameState == game::GameState::GAME_OVER) break;
  }
  ASSERT_TRUE(gc && gc->gameState == game::GameState::GAME_OVER);
  const double lostAt = gc->songClock.Now();
  // Keeps the later bound meaningful: lost at 5.5, the music may go back to 1.5 at the earliest,
  // so a song restarted from 0 is told apart.
  ASSERT_GT(lostAt, 5.0);
  gc->Revival(false);  // the offer's advertisement paid
  game::Player* ball = gc->player.get();
  bool runs = false;
  for (int i = 0; i < 60 * 10 && !runs; ++i) {
    play.Step();
    runs = ball->isMoving;
  }
  ASSERT_TRUE(runs);
  // Taken once the ball runs again, so misses from before the fall do not count. With 10 here, the
  // loop below runs until the 13th miss or for 8 seconds of frames.
  const int missesBack = gc->tally.missCount;
  double earliest = gc->songClock.Now();
  for (int i = 0; i < 60 * 8 && gc->tally.missCount <= missesBack + 2; ++i) {
    play.Step();
    // Keeps the lowest reading, so a jump back to the start shows even if the clock has moved on
    // by the end of the loop.
    earliest = std::min(earliest, gc->songClock.Now());
  }
  EXPECT_GT(earliest, lostAt - 4.0) << "the music went back to the song's start";
  EXPECT_GT(gc->tally.missCount, missesBack + 2) << "the track ran empty after the revival";
}

// A chosen note skin dresses the platforms: its arrows in the tint stored for it.
TEST_F(BouncewayPlayTest, AChosenNoteSkinTintsThePlatformArrows) {
  // Stored before the play starts, so the skin is already chosen when the platforms are laid. The
  // three tints differ, which makes swapped channels fail, and are exact in binary, which allows
  // comparing the colour for equality.
  engine::Settings::SetString("NOTE-InUseCharacter", "ember-note");
  engine::Settings::SetFloat("NOTE-Color-R-ember-note", 0.25f);
  engine::Settings::SetFloat("NOTE-Color-G-ember-note", 0.5f);
  engine::Settings::SetFloat("NOTE-Color-B-ember-note", 0.75f);
  RunOptions options;
  options.mode = game::GameMode::BouncewayFreePlay;
  HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  int dressed = 0;
  for (int i = 0; i < 60 * 20 && dressed == 0; ++i) {
    play.Step();
    game::BouncewayGameController* gc = Hop();
    if (!gc || !gc->isPlaying()) continue;
    // Platforms without note data or without a sprite carry no arrow to tint and are passed over.
    for (auto* platform : engine::Object::FindObjectsOfType<game::Platform>())
      if (platform->noteData && platform->sprite && platform->sprite->sprite) {
        EXPECT_EQ(platform->sprite->color, engine::Color(0.25f, 0.5f, 0.75f, 1));
        // The loop ends after the first frame with a dressed platform; the count proves that the
        // colour check ran at least once.
        ++dressed;
      }
  }
  EXPECT_GT(dressed, 0);
}

}  // namespace
}  // namespace app
