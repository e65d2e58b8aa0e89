// The executable's command line.
#include "app/RunOptions.h"

#include <gtest/gtest.h>

namespace app {
namespace {

ParseOutcome ParseArgs(std::vector<std::string> args, RunOptions& o, std::string& error) {
  return ParseRunOptions(args, o, error);
}

TEST(RunOptionsTest, DefaultsPlayTheDemoSongByAutoPlay) {
  RunOptions o;
  std::string error;
  ASSERT_EQ(ParseArgs({}, o, error), ParseOutcome::Run);
  EXPECT_EQ(o.song, "neon-stride");
  EXPECT_EQ(o.difficulty, game::Difficulty::normal);
  EXPECT_TRUE(o.autoplay());
  EXPECT_FALSE(o.bootFrames);
}

TEST(RunOptionsTest, ReadsEveryOptionAndKeepsPlatformOnes) {
  RunOptions o;
  std::string error;
  ASSERT_EQ(ParseArgs({"--song", "echo-bloom", "--difficulty", "hell", "--input", "t.txt", "--result-json", "r.json",
                       "--data-dir", "d", "--assets", "a", "--platform=fake", "--ads=nofill", "--verbose", "--music",
                       "music/own.ogg"},
                      o, error),
            ParseOutcome::Run)
      << error;
  EXPECT_EQ(o.song, "echo-bloom");
  EXPECT_EQ(o.difficulty, game::Difficulty::hell);
  EXPECT_EQ(o.inputFile, "t.txt");
  EXPECT_FALSE(o.autoplay());
  EXPECT_EQ(o.resultJson, "r.json");
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.assets, "a");
  EXPECT_TRUE(o.verbose);
  EXPECT_EQ(o.music, "music/own.ogg");
  EXPECT_EQ(o.platformArgs, (std::vector<std::string>{"--platform=fake", "--ads=nofill"}));

  RunOptions boot;
  ASSERT_EQ(ParseArgs({"--frames", "5", "--autoplay"}, boot, error), ParseOutcome::Run);
  EXPECT_EQ(boot.bootFrames, 5);
  EXPECT_EQ(ParseArgs({"--song", "x", "--help"}, boot, error), ParseOutcome::Help);
}

TEST(RunOptionsTest, BadCommandLinesSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--song"}, "--song needs a value"},
      {{"--music"}, "--music needs a value"},
      {{"--input", ""}, "--input needs a value"},
      {{"--difficulty", "insane"}, "--difficulty must be easy, normal, hard or hell, got 'insane'"},
      {{"--difficulty", "Normal"}, "got 'Normal'"},
      {{"--frames", "many"}, "--frames needs a whole number from 0, got 'many'"},
      {{"--frames", "-1"}, "got '-1'"},
      {{"--autoplay", "--input", "t.txt"}, "--autoplay and --input exclude each other"},
      {{"--frames", "3", "--song", "neon-stride"}, "--frames runs the boot check only"},
  };
  for (const Case& c : cases) {
    RunOptions o;
    std::string error;
    EXPECT_EQ(ParseArgs(c.args, o, error), ParseOutcome::Error) << c.args[0];
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace app
