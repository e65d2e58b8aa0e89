/*
 * Checks how injected and scripted input becomes per-frame state, and how the screen turns between
 * upright and wide. Events wait until a frame is sampled; that frame shows the down and up edges,
 * and the next one clears them. The first group drives Input::Sample by hand with its own clock,
 * while the later loop tests let the engine's frame do it. Others check the text form of a
 * timeline, its error messages and loading it from disk. Input and Screen hold static state, so
 * tests reset them to stay independent.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"

using namespace engine;

namespace {

// Input is static and outlives a test, so it is reset on both sides. The clock is a member and
// starts at 0, because GoogleTest builds a new fixture object for every test.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
  double now = 0;
  // Time moves first, so the first frame samples at 1/60 and not at 0.
  void Frame() {
    now += 1.0 / 60;
    Input::Sample(now);
  }
};

TEST_F(InputTest, TimelineEventsApplyAtTheFrameThatReachesThemInOrder) {
  InputTimeline tl;
  // Added out of time order on purpose: A at 0.02 must still come first, while the two events at
  // 0.05 keep the order in which they were added.
  tl.Add(0.05, InputEvent::KeyDown(KeyCode::Space));
  tl.Add(0.02, InputEvent::KeyDown(KeyCode::A));
  tl.Add(0.05, InputEvent::KeyUp(KeyCode::Space));  // same time: after the down
  Input::SetTimeline(tl);

  Frame();  // 0.0167
  EXPECT_FALSE(Input::anyKeyDown());
  Frame();  // 0.033: A is due
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  Frame();  // 0.05: down then up of Space in one frame
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  // Both edges show although the key went down and up within a single frame, yet it does not count
  // as held afterwards.
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  Frame();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
  // Applied events leave the timeline.
  EXPECT_TRUE(Input::timeline().empty());
}

TEST_F(InputTest, TouchPhasesHoldForOneFrame) {
  Input::Inject(InputEvent::TouchDown(3, {100, 200}));
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  // GetTouch takes a position in the current list, not a finger id: finger 3 sits at index 0.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));  // the first touch drives the mouse
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));

  Input::Inject(InputEvent::TouchMove(3, {110, 200}));
  Input::Inject(InputEvent::TouchMove(3, {130, 190}));
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // Two moves in one frame merge, and the delta spans from the last frame's position: (130, 190) -
  // (100, 200) = (30, -10).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -10));
  EXPECT_EQ(Input::mousePosition(), Vector3(130, 190, 0));

  Input::Inject(InputEvent::TouchUp(3, {130, 190}));
  Frame();
  // An ended touch stays listed for the frame that reports it and is gone in the next.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

// A touch shows a single phase per frame, so the lift waits for the second frame. Keys differ:
// their down and up can both show in one frame.
TEST_F(InputTest, TapWithinOneFrameStillShowsBeganThenEnded) {
  Input::Inject(InputEvent::TouchDown(0, {5, 5}));
  Input::Inject(InputEvent::TouchMove(0, {6, 5}));
  Input::Inject(InputEvent::TouchUp(0, {6, 5}));
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // The move within the same frame is not lost; the touch ends at the moved position.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(6, 5));
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, SecondFingerIgnoredWithoutMultiTouch) {
  Input::set_multiTouchEnabled(false);
  Input::Inject(InputEvent::TouchDown(0, {1, 1}));
  Input::Inject(InputEvent::TouchDown(1, {2, 2}));
  Frame();
  EXPECT_EQ(Input::touchCount(), 1);
  // Lifting the finger that was ignored must not disturb the first one, which stays at index 0.
  Input::Inject(InputEvent::TouchUp(1));
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  Input::set_multiTouchEnabled(true);
  // Allowing multi-touch does not bring back the earlier press. The finger has to go down anew to
  // be counted.
  Input::Inject(InputEvent::TouchDown(1, {2, 2}));
  Frame();
  EXPECT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));  // only the first touch drives the mouse
}

TEST_F(InputTest, GetTouchOutOfRangeLogsAndReturnsDefault) {
  LogCapture log;
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "GetTouch"));
}

TEST(InputTimelineText, ParsesEveryEventKind) {
  std::string err;
  auto tl = InputTimeline::Parse(
      "# replay\n"
      "0.5 touch down 2 10 20\n"
      "0.6 touch move 2 11.5 20\n"
      "0.7 touch up 2 11.5 20   # lift\n"
      "\n"
      "0.8 touch cancel 4\n"
      "1 mouse down 1 3 4\n"
      "1 mouse up 1\n"
      "1.2 mouse move 7 8\n"
      "2 key down Escape\n"
      "2 key up 97\n",
      &err);
  ASSERT_TRUE(tl) << err;
  const auto& e = tl->entries();
  // Nine events remain from eleven lines, since the comment line and the blank one add none.
  ASSERT_EQ(e.size(), 9u);
  EXPECT_EQ(e[0].event.kind, InputEvent::Kind::TouchDown);
  EXPECT_EQ(e[0].event.id, 2);
  EXPECT_EQ(e[1].event.position, Vector2(11.5f, 20));
  EXPECT_EQ(e[3].event.kind, InputEvent::Kind::TouchCancel);
  EXPECT_TRUE(e[4].event.hasPosition);
  EXPECT_EQ(e[5].event.kind, InputEvent::Kind::MouseUp);
  EXPECT_EQ(e[7].event.key, KeyCode::Escape);
  // A key can be given by number as well as by name: 97 is A. It shares time 2 with the Escape
  // entry and stays behind it.
  EXPECT_EQ(e[8].event.key, KeyCode::A);
  EXPECT_DOUBLE_EQ(e[8].time, 2.0);
}

TEST(InputTimelineText, RejectsBadLinesWithTheirNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"x touch down 0 1 1", "line 1: bad time"},
      {"-1 key down A", "line 1: bad time"},
      {"0 key down A\n1 touch down 20 1 1", "line 2: finger must be 0..19"},
      {"0 touch down 0 1", "line 1: expected x and y"},
      {"0 key down Banana", "line 1: unknown key"},
      {"0 mouse down 5", "line 1: mouse button"},
      {"0 joystick left", "line 1: unknown device"},
      {"0 key down A extra", "line 1: unexpected text"},
      {"nan key down A", "line 1: bad time"},
  };
  for (const auto& c : cases) {
    std::string err;
    EXPECT_FALSE(InputTimeline::Parse(c.text, &err)) << c.text;
    // rfind from position 0 is a prefix test, so a message may go on after the expected text.
    EXPECT_EQ(err.rfind(c.error, 0), 0u) << c.text << " -> " << err;
  }
}

TEST(ScreenTest, OrientationSwapsSizeAtNextFrame) {
  Screen::Reset();
  Screen::SetResolution(720, 1280);
  Screen::set_safeArea(Rect(0, 40, 720, 1200));
  Screen::set_orientation(ScreenOrientation::LandscapeLeft);
  // The request alone changes nothing; size and orientation switch together in BeginFrame, so one
  // frame never sees two sizes.
  EXPECT_EQ(Screen::width(), 720);
  Screen::BeginFrame();
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::height(), 720);
  // The safe area turns along: x swaps with y and width with height. Its margins are equal, 40 +
  // 1200 + 40 = 1280, so a turn either way gives the same rectangle.
  EXPECT_EQ(Screen::safeArea(), Rect(40, 0, 1200, 720));
  Screen::set_orientation(ScreenOrientation::LandscapeRight);  // still landscape: no swap
  Screen::BeginFrame();
  EXPECT_EQ(Screen::width(), 1280);
  Screen::Reset();
}

// Back upright, only the game's own turn is undone: a screen the player had
// wide before a landscape scene stays wide after it.
TEST(ScreenTest, UprightAgainUndoesOnlyTheGamesTurn) {
  struct Case {
    int w, h;
    int wideW, wideH;        // after the landscape scene
    int uprightW, uprightH;  // after the upright one that follows
  };
  const Case cases[] = {
      {720, 1280, 1280, 720, 720, 1280},  // turned wide by the game, turned back
      {800, 450, 800, 450, 800, 450},     // the player's wide window, never turned
      {600, 600, 600, 600, 600, 600},     // square: neither way
  };
  for (const Case& c : cases) {
    // The reset drops the turn remembered from the previous row; only then does SetResolution
    // count as the player's own size.
    Screen::Reset();
    Screen::SetResolution(c.w, c.h);
    Screen::set_orientation(ScreenOrientation::LandscapeLeft);
    Screen::BeginFrame();
    EXPECT_EQ(Screen::width(), c.wideW) << c.w << "x" << c.h;
    EXPECT_EQ(Screen::height(), c.wideH) << c.w << "x" << c.h;
    // Only the first row was swapped, so only it swaps back. Turning 800 x 450 upright by shape
    // alone would wrongly give 450 x 800.
    Screen::set_orientation(ScreenOrientation::Portrait);
    Screen::BeginFrame();
    EXPECT_EQ(Screen::width(), c.uprightW) << c.w << "x" << c.h;
    EXPECT_EQ(Screen::height(), c.uprightH) << c.w << "x" << c.h;
  }
  // A wide screen asked upright with no turn of the game's before it stays wide.
  Screen::Reset();
  Screen::SetResolution(1280, 720);
  Screen::set_orientation(ScreenOrientation::PortraitUpsideDown);
  Screen::BeginFrame();
  EXPECT_EQ(Screen::width(), 1280);
  Screen::Reset();
}

}  // namespace

#include "engine/testing/EngineTest.h"

namespace {

class InputLoopTest : public engine::EngineTest {};

TEST_F(InputLoopTest, LoopSamplesTimelineByFrameTime) {
  // With steps of 0.1, an event at 0.25 falls due in frame 3 (0.3) and one at 0.45 in frame 5
  // (0.5). Times between frames keep rounding out of the result.
  SetFrameStep(0.1);
  auto tl = InputTimeline::Parse("0.25 touch down 0 10 10\n0.25 key down Escape\n0.45 touch up 0 10 10\n");
  ASSERT_TRUE(tl);
  Input::SetTimeline(*tl);
  std::vector<int> beganFrames, endedFrames, escapeFrames;
  // Frame numbers are collected over all six frames, so an edge that came late or showed twice
  // would fail the comparison.
  for (int i = 1; i <= 6; ++i) {
    RunFrame();  // frame i at time 0.1 * i
    if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) beganFrames.push_back(i);
    if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Ended) endedFrames.push_back(i);
    if (Input::GetKeyDown(KeyCode::Escape)) escapeFrames.push_back(i);
  }
  EXPECT_EQ(beganFrames, std::vector<int>{3});
  EXPECT_EQ(endedFrames, std::vector<int>{5});
  EXPECT_EQ(escapeFrames, std::vector<int>{3});
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));  // still held
}

TEST_F(InputLoopTest, OrientationTurnsAtTheNextFrame) {
  Screen::SetResolution(720, 1280);
  Screen::set_orientation(ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Screen::width(), 720);
  // The engine's frame applies the pending turn itself; no BeginFrame call is needed here.
  RunFrame();
  EXPECT_EQ(Screen::width(), 1280);
}

TEST_F(InputLoopTest, EngineResetClearsInput) {
  Input::Inject(InputEvent::KeyDown(KeyCode::Space));
  RunFrame();
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  // Without an up event the key would stay held, so the reset alone must release it.
  EngineLoop::ResetEngine();
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

}  // namespace

#include <cstdio>
#include <fstream>

namespace {

TEST(InputTimelineFile, LoadsAReplayAndReportsAMissingOne) {
  // GoogleTest's own TempDir function, not the class of that name; its result already ends in a
  // separator.
  std::string path = ::testing::TempDir() + "replay_input.txt";
  {
    // The inner block closes the stream, which puts the text on disk before it is loaded.
    std::ofstream out(path);
    out << "0.1 key down Space\n0.2 key up Space\n";
  }
  std::string err;
  auto tl = InputTimeline::LoadFile(path, &err);
  ASSERT_TRUE(tl) << err;
  EXPECT_EQ(tl->pending(), 2u);
  // Removing the file turns the same path into the missing-file case.
  std::remove(path.c_str());
  EXPECT_FALSE(InputTimeline::LoadFile(path, &err));
  EXPECT_NE(err.find("cannot open"), std::string::npos);
}

}  // namespace
