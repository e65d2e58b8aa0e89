// The touch timeline: its text form, its errors, and its touches landing
// on the tap areas of a running play.
#include "app/TouchScript.h"
#include "app/TouchScriptPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Camera.h"
#include "tests/core/play/controller/PlayFixture.h"
#include "tests/core/play/controller/PlayWiringStandIn.h"

namespace app {
namespace {
using engine::GameObject;
using engine::Vector3;

TEST(TouchScriptTest, ReadsTouchesSkipsCommentsAndOrdersByTimeKeepingTies) {
  const std::string text =
      "# warm-up\n"
      "\n"
      "2.5 down 3   # late\r\n"
      "  0.25\tdown 0\n"
      "0.5 up 0\n"
      "2.5 up 3\n"
      "7 down 2\n";
  std::string error;
  auto script = TouchScript::Parse(text, "taps.txt", &error);
  ASSERT_TRUE(script) << error;
  const auto& t = script->touches();
  ASSERT_EQ(t.size(), 5u);
  EXPECT_DOUBLE_EQ(t[0].time, 0.25);
  EXPECT_TRUE(t[0].down);
  // The stored line number counts comment and blank lines too, so an error can point at the place
  // in the file even after sorting.
  EXPECT_EQ(t[0].line, 4);
  EXPECT_FALSE(t[1].down);
  // Equal times stay in file order.
  EXPECT_EQ(t[2].lane, 3);
  EXPECT_TRUE(t[2].down);
  EXPECT_EQ(t[3].lane, 3);
  EXPECT_FALSE(t[3].down);
  EXPECT_EQ(t[3].line, 6);
  EXPECT_DOUBLE_EQ(t[4].time, 7.0);
  // Lane 2 is pressed at 7 and never released; the parser accepts a press left open at the end.
  EXPECT_EQ(t[4].line, 7);

  // A text with no touches is a valid, empty script, not a parse error. The error pointer is left
  // out here, so callers may omit it.
  auto onlyComments = TouchScript::Parse("# nothing\n\n   # at all\n", "c.txt");
  ASSERT_TRUE(onlyComments);
  EXPECT_TRUE(onlyComments->empty());
}

TEST(TouchScriptTest, MalformedLinesNameTheFileAndLine) {
  struct Case {
    const char* line;
    const char* says;
  };
  // Forms such as 1e3 and nan, which the standard float parsers take, are refused here: times and
  // drag positions must be plain decimals. A lane must be a whole number from 0 to 7, and the down
  // and up words are case sensitive.
  const Case cases[] = {
      {"1.0 down", "expected '<seconds> <down|up> <lane>'"},
      {"1.0 down 2 extra", "expected '<seconds> <down|up> <lane>'"},
      {"-1 down 2", "'-1' is not a time in seconds"},
      {"1e3 down 2", "'1e3' is not a time in seconds"},
      {"nan down 2", "'nan' is not a time in seconds"},
      {"1.2.3 down 2", "'1.2.3' is not a time in seconds"},
      {". down 2", "'.' is not a time in seconds"},
      {"1.0 press 2", "'press' is neither down nor up"},
      {"1.0 DOWN 2", "'DOWN' is neither down nor up"},
      {"1.0 down 8", "lane '8' is not 0 to 7"},
      {"1.0 down -1", "lane '-1' is not 0 to 7"},
      {"1.0 down 1.5", "lane '1.5' is not 0 to 7"},
      {"1.0 drag", "or '<seconds> drag <x>'"},
      {"1.0 drag -5", "drag to '-5' is not a screen x in pixels"},
      {"1.0 drag 1e4", "drag to '1e4' is not a screen x in pixels"},
      {"1.0 drag 100001", "drag to '100001' is not a screen x in pixels"},
  };
  for (const Case& c : cases) {
    std::string error;
    auto script = TouchScript::Parse("# header\n0.5 down 1\n" + std::string(c.line) + "\n0.9 up 1\n", "my.txt", &error);
    EXPECT_FALSE(script) << c.line;
    // With a start position of 0, rfind can match only at the beginning, which makes this a prefix
    // check.
    EXPECT_EQ(error.rfind("my.txt:3: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(TouchScriptTest, DragLinesMoveTheFirstFingerAndCountAsItsPress) {
  std::string error;
  auto script = TouchScript::Parse("1.5 drag 810.5\n1.0 drag 540\n2.0 up 0\n", "aim.txt", &error);
  ASSERT_TRUE(script) << error;
  const auto& t = script->touches();
  ASSERT_EQ(t.size(), 3u);
  // The drag to 540 is written second but is due at 1.0, so it sorts ahead of the one at 1.5. The
  // closing 'up 0' passes with no 'down' because the first drag already pressed that finger.
  EXPECT_TRUE(t[0].drag);
  EXPECT_DOUBLE_EQ(t[0].x, 540);
  EXPECT_EQ(t[0].lane, 0);
  EXPECT_DOUBLE_EQ(t[1].x, 810.5);
  EXPECT_FALSE(t[2].drag);
  // A drag presses lane 0's finger only: another lane's release still needs its press.
  EXPECT_FALSE(TouchScript::Parse("1 drag 10\n2 up 1\n", "aim.txt", &error));
  EXPECT_EQ(error, "aim.txt:2: 'up' on lane 1 before its 'down'");
}

TEST(TouchScriptTest, AReleaseBeforeItsPressNamesItsLine) {
  struct Case {
    const char* text;
    int line;
    int lane;
  };
  // Presses and releases are paired after sorting. In the third case the release at 1.0 comes
  // ahead of the press at 2.0, yet the error still gives the release's own file line, 3.
  const Case cases[] = {
      {"1.0 up 2\n1.5 down 2\n", 1, 2},
      {"1.0 down 2\n1.1 up 2\n1.2 up 2\n", 3, 2},     // released twice
      {"# late line\n2.0 down 1\n1.0 up 1\n", 3, 1},  // play order, not file order
      {"1.0 up 3\n1.0 down 3\n", 1, 3},               // at one time the file's order counts
      {"1.0 down 0\n1.1 up 1\n", 2, 1},               // another lane's press does not count
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(TouchScript::Parse(c.text, "t.txt", &error)) << c.text;
    EXPECT_EQ(error,
              "t.txt:" + std::to_string(c.line) + ": 'up' on lane " + std::to_string(c.lane) + " before its 'down'");
  }
  // A press and release at the same time are fine when the press is written first, and a released
  // lane may be pressed again.
  EXPECT_TRUE(TouchScript::Parse("1 down 0\n1 up 0\n2 down 0\n2.5 up 0\n", "t.txt"));
}

TEST(TouchScriptTest, BinaryDataIsRefusedWithoutQuotingIt) {
  struct Case {
    std::string text;
    int line;
  };
  // Texts holding a zero byte are built with an explicit length, since a plain C string would end
  // at that byte. The \xff\xfe literal is split before the 1 because a hex escape would otherwise
  // take that digit in. Bad bytes are refused inside comments as well.
  const Case cases[] = {
      {std::string("\x89PNG\r\n\x1a\nIHDR\0\0", 14), 1},
      {"0.5 down 1\n" + std::string("1.0 do\0wn 2\n", 12), 2},
      {"0.5 down 1\n0.6 up 1\n\xff\xfe"
       "1 down 2\n",
       3},
      {"1 down 2\n1.1 up 2 \xe2\x80\n", 2},  // a character cut short
      {"1 down 2 # \xc0\xaf\n", 1},          // an overlong form
      {"\x1b[2J1 down 2\n", 1},              // a terminal control sequence
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(TouchScript::Parse(c.text, "b.bin", &error));
    // Comparing the whole message proves that none of the raw bytes are echoed into it.
    EXPECT_EQ(error, "b.bin:" + std::to_string(c.line) + ": binary data, not a touch timeline");
  }
  // Text in comments may be any language's.
  std::string error;
  // The comment holds characters of two, three and four UTF-8 bytes.
  EXPECT_TRUE(
      TouchScript::Parse("# caf\xc3\xa9 \xe2\x9c\x93 \xf0\x9f\x8e\xb5\n1 down 2\t\r\n1.1 up 2\n", "t.txt", &error))
      << error;
  // A long bad word is quoted cut short.
  EXPECT_FALSE(TouchScript::Parse(std::string(500, '7') + "x down 1\n", "t.txt", &error));
  EXPECT_LT(error.size(), 120u) << error;
}

TEST(TouchScriptTest, LoadFileReportsMissingAndUnreadableFiles) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test runs going on at the same time out of each other's
  // directory.
  const fs::path dir = fs::temp_directory_path() / ("rb-touch-script-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string error;
  EXPECT_FALSE(TouchScript::LoadFile((dir / "absent.txt").string(), &error));
  EXPECT_EQ(error, (dir / "absent.txt").string() + ": cannot open the input file");
  // A directory is passed as the file; the check asks only that the message names the path.
  EXPECT_FALSE(TouchScript::LoadFile(dir.string(), &error));
  EXPECT_NE(error.find(dir.string() + ": "), std::string::npos) << error;

  const fs::path good = dir / "good.txt";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before LoadFile reads it.
  std::ofstream(good) << "1 down 0\n1.5 up 0\n";
  auto script = TouchScript::LoadFile(good.string(), &error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->touches().size(), 2u);
  fs::remove_all(dir);
}

// A running play fed by the timeline; notes hit the line at song time
// start + the play's start delays.
class TouchScriptPlayerTest : public game::PlayFixture {
 protected:
  TouchScriptPlayer* player = nullptr;

  // Parses the timeline, attaches it to a new player before the play starts, then runs to song
  // time 4.5, past the last note, which starts at 3.0 and lasts 0.5. Tallies are therefore final
  // when a test reads them.
  void Play(const std::string& text) {
    std::string error;
    auto script = TouchScript::Parse(text, "t.txt", &error);
    ASSERT_TRUE(script) << error;
    player = Create("Script")->AddComponent<TouchScriptPlayer>();
    player->script = std::move(*script);
    music.notes = {Note(1.0f, 1), Note(2.0f, 3), Note(3.0f, 0, true, 0.5f)};
    StartPlay(5);
    RunTo(HitTime(4.5f));
  }
  // Builds one timeline line from a song time by adding both start delays. std::to_string writes a
  // float in fixed notation, which matters because the parser refuses exponents.
  std::string Hit(float songTime, const char* what, int lane) {
    const float delay = game::GameConfig::DELAY_TIME_CUSTOM_DEFAULT + game::GameConfig::DELAY_TIME_PLAY_MUSIC;
    return std::to_string(songTime + delay) + " " + what + " " + std::to_string(lane) + "\n";
  }
};

TEST_F(TouchScriptPlayerTest, TouchesOnTheNoteLanesAtTheirTimesHitEveryNote) {
  Play(Hit(1.0f, "down", 1) + Hit(1.05f, "up", 1) + Hit(2.0f, "down", 3) + Hit(2.05f, "up", 3) + Hit(3.0f, "down", 0) +
       Hit(3.5f, "up", 0));
  EXPECT_TRUE(player->finished());
  EXPECT_EQ(gc->tally.missCount, 0);
  EXPECT_EQ(gc->tally.perfectCount + gc->tally.goodCount, 3);
  // One of the three hits may be rated good instead of perfect, so the test doesn't depend on
  // exact frame timing.
  EXPECT_GE(gc->tally.perfectCount, 2);
}

TEST_F(TouchScriptPlayerTest, TouchesOnOtherLanesHitNothing) {
  Play(Hit(1.0f, "down", 0) + Hit(1.05f, "up", 0) + Hit(2.0f, "down", 2) + Hit(2.05f, "up", 2));
  EXPECT_EQ(gc->tally.perfectCount + gc->tally.goodCount + gc->tally.coolCount + gc->tally.badCount, 0);
  EXPECT_GE(gc->tally.missCount, 3);  // every note, plus what the wrong presses cost
}

TEST_F(TouchScriptPlayerTest, AnEmptyTimelineMissesEveryNote) {
  Play("# none\n");
  // With no presses there are no extra penalties, so the count is exact, and the long note counts
  // as one miss.
  EXPECT_EQ(gc->tally.missCount, 3);
}

// The press and release are one millisecond apart. Without the one-frame wait, the tap on lane 1
// would be lost.
TEST_F(TouchScriptPlayerTest, PressAndReleaseInOneFrameStillTap) {
  // Both due before the same frame: the release waits a frame so the press is seen.
  Play(Hit(1.0f, "down", 1) + Hit(1.001f, "up", 1));
  EXPECT_EQ(gc->tally.perfectCount, 1);
}

TEST_F(TouchScriptPlayerTest, LanePointGoesThroughThePlaysCamera) {
  GameObject* camObject = Create("Main Camera");
  camObject->tag = "MainCamera";
  camObject->transform()->localPosition = Vector3(4, 2, -10);
  auto* camera = camObject->AddComponent<engine::Camera>();
  camera->set_aspect(0.5f);
  camera->orthographicSize = 12;
  // The camera must be wired into the controller before lane points are asked for, since they are
  // worked out through it.
  game::PlayWiringStandIn::Wiring(*gc).mainCamera = camera;
  for (int lane = 0; lane < 4; ++lane) {
    auto p = TouchScriptPlayer::LaneScreenPoint(*gc, lane);
    ASSERT_TRUE(p);
    const Vector3 world = camera->ScreenToWorldPoint(Vector3(p->x, p->y, 0));
    // Lane centres are two world units apart starting at -3, so lane 2 gives -3 + 2 * 2 = 1.
    // Converting the screen point back must land there.
    EXPECT_NEAR(world.x, -3.0f + 2.0f * static_cast<float>(lane), 1e-3f);
    EXPECT_NEAR(world.y, kPerfectY, 1e-3f);
    EXPECT_EQ(gc->GetLanePress(world.x), lane);
  }
  // This play has lanes 0 to 3, so lane 4 yields no point, although the timeline's syntax allows
  // lanes up to 7.
  EXPECT_FALSE(TouchScriptPlayer::LaneScreenPoint(*gc, 4));
  // Screen points differ from world units here, and the play still lands its hits.
  Play(Hit(1.0f, "down", 1) + Hit(1.05f, "up", 1) + Hit(2.0f, "down", 3) + Hit(2.05f, "up", 3));
  // Only the notes on lanes 1 and 3 are touched, so two hits are expected out of three notes.
  EXPECT_EQ(gc->tally.perfectCount + gc->tally.goodCount, 2);
}

}  // namespace
}  // namespace app
