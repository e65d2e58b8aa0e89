/*
 * Presses the replay button of the pause screen and checks what reaches the game, and when. The
 * services and the play controller write into one shared list of calls, so their order can be
 * compared directly: music and boosts are dealt with first, loading starts in the same tap, and
 * the replay itself follows after the animation time. Other cases change the controller handed
 * down or empty the service slots.
 */
#include "core/play/revive/PauseGameUI.h"

#include <gtest/gtest.h>

#include "core/stage/BoostState.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "tests/core/play/revive/RevivePanelFixture.h"

namespace game {
namespace {

class PauseGameUITest : public PlayPanelTest {};

TEST_F(PauseGameUITest, ReplayRestoresTimeThenReplaysAfterTheAnimationTime) {
  // With steps of 0.03 s the animation time ends between the third frame (0.09) and the fourth
  // (0.12).
  SetFrameStep(0.03);
  auto* pause = Create("Pause")->AddComponent<PauseGameUI>();
  RunFrame();
  SetTimeScale(0);  // the pause screen is up
  pause->OnBtnReplayClick();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"StopBGM", "ResetBoosts", "StartLoadNextLevel"}));
  RunFrames(3);  // 0.09 s
  EXPECT_EQ(calls.size(), 3u);
  RunFrame();  // 0.12 s: the first frame past ANIM_TIME
  EXPECT_EQ(calls.back(), "ReplayLevel");
  // Further frames must add nothing: one tap replays once.
  RunFrames(10);
  EXPECT_EQ(calls.size(), 4u);
}

// The button keeps the play it found: taps in a steady tree walk nothing,
// and a play handed down nearer after a tap gets the next one.
TEST_F(PauseGameUITest, TheReplayKeepsItsPlayUntilANearerOneIsHandedDown) {
  SetFrameStep(0.03);
  GameObject* screens = Create("Screens");
  auto* pause = Create("Pause", screens->transform())->AddComponent<PauseGameUI>();
  auto replay = [&] {
    calls.clear();
    pause->OnBtnReplayClick();
    // 0.2 s is past the animation time, so each tap has finished before its calls are returned.
    RunSeconds(0.2);
    return calls;
  };
  const std::vector<std::string> replayed{"StopBGM", "ResetBoosts", "StartLoadNextLevel", "ReplayLevel"};
  EXPECT_EQ(replay(), replayed);
  // Taken after the first tap, which had to search the tree for its controller.
  const uint64_t walks = engine::Dependencies::walks();
  EXPECT_EQ(replay(), replayed);
  EXPECT_EQ(engine::Dependencies::walks(), walks) << "a second tap asks what the first found";
  std::vector<std::string> nearerCalls;
  auto* nearer = Create("Nearer")->AddComponent<RecordingController>();
  nearer->calls = &nearerCalls;
  // Screens is the parent of Pause, so this controller is nearer than the one used so far, and the
  // kept one has to be given up.
  engine::Dependencies::On(*screens).Provide<IReplayController>(nearer);
  // The two services do not belong to the controller, so they still write to the fixture's list.
  EXPECT_EQ(replay(), (std::vector<std::string>{"StopBGM", "ResetBoosts"}));
  EXPECT_EQ(nearerCalls, (std::vector<std::string>{"StartLoadNextLevel", "ReplayLevel"}));
}

TEST_F(PauseGameUITest, AReplayWithThePlaysOwnServicesClearsTheArmedBoosts) {
  // Removes the recording double so that the real reset is installed and the flags below are truly
  // cleared.
  PlayPanelServices::resetBoosts = nullptr;
  InstallPlayPanelServices();  // as the play scene's registration does
  BoostState::Flag(BoostType::GhostTap) = true;
  BoostState::Flag(BoostType::Speed) = true;
  BoostState::SpeedValue() = 1.5f;
  auto* pause = Create("Pause")->AddComponent<PauseGameUI>();
  pause->OnBtnReplayClick();
  EXPECT_FALSE(BoostState::Flag(BoostType::GhostTap));
  EXPECT_FALSE(BoostState::Flag(BoostType::Speed));
  EXPECT_EQ(BoostState::SpeedValue(), 1.0f);
}

// A game that left the slots empty names each one the replay calls.
TEST_F(PauseGameUITest, AReplayOnEmptySlotsNamesThem) {
  PlayPanelServices::resetBoosts = nullptr;
  PlayPanelServices::stopBGM = nullptr;
  BoostState::Flag(BoostType::Speed) = true;
  auto* pause = Create("Pause")->AddComponent<PauseGameUI>();
  engine::LogCapture log;
  pause->OnBtnReplayClick();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PlayPanelServices::resetBoosts is not installed"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PlayPanelServices::stopBGM is not installed"));
  EXPECT_TRUE(BoostState::Flag(BoostType::Speed)) << "nothing stands in for the missing service";
  // The flag survived the click and BoostState is shared between tests, so it is cleared by hand.
  BoostState::ResetBoosts();
}

TEST_F(PauseGameUITest, WithoutAPlayControllerNothingBreaks) {
  DestroyImmediate(controller->gameObject());
  auto* pause = Create("Pause")->AddComponent<PauseGameUI>();
  engine::LogCapture log;
  pause->OnBtnReplayClick();
  // Long enough for a delayed replay to show up, and none does.
  RunSeconds(0.5);
  EXPECT_EQ(calls, (std::vector<std::string>{"StopBGM", "ResetBoosts"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "IReplayController is not handed down to Pause"));
}

}  // namespace
}  // namespace game
