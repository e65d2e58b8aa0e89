/*
 * Runs the argument-echo helper as a real child process through ProcessRunner and checks what
 * comes back: error lines, exit status, time-out, cut output and refusals. The helper is steered
 * by environment variables inherited from the test process, so one set for a run also affects the
 * runs after it until it is unset. The list of allowed programs is shared static state too, so the
 * fixture empties and refills it around each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "platform/process/ProcessRunner.h"
#include "tests/platform/TempFolder.h"

namespace platform {
namespace {

class ProcessRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcessRunner::ClearAllowed();
    ASSERT_TRUE(ProcessRunner::Allow(RB_ARGUMENT_ECHO));
  }
  void TearDown() override {
    ProcessRunner::ClearAllowed();
    // Unset here as well, because a test that leaves early skips its own unsetenv and later tests
    // in this process would inherit the setting.
    unsetenv("RB_ECHO_HANG");
    unsetenv("RB_ECHO_EXIT");
  }
  ProcessRun Echo(std::vector<std::string> args) {
    ProcessRun run;
    run.name = "echo run";
    run.program = RB_ARGUMENT_ECHO;
    run.arguments = std::move(args);
    return run;
  }
};

TEST_F(ProcessRunnerTest, ArgumentsArriveWholeWithoutAShell) {
  std::vector<std::string> lines;
  ProcessRun run = Echo({"a b", "$(touch x)", "\"q\"", "-y", "*"});
  run.onErrorLine = [&](const std::string& l) { lines.push_back(l); };
  testing::TempFolder folder;
  // A shell expanding $(touch x) would create its file in this fresh folder, which is where the
  // last check looks.
  run.workingDirectory = folder.path();
  const ProcessResult r = ProcessRunner::Run(run);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(lines, (std::vector<std::string>{"a b", "$(touch x)", "\"q\"", "-y", "*"}));
  EXPECT_FALSE(std::filesystem::exists(folder.file("x")));
}

TEST_F(ProcessRunnerTest, FailuresNameTheRun) {
  setenv("RB_ECHO_EXIT", "3", 1);
  ProcessResult r = ProcessRunner::Run(Echo({"last words"}));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_NE(r.error.find("echo run"), std::string::npos) << r.error;
  EXPECT_NE(r.error.find("status 3"), std::string::npos) << r.error;
  EXPECT_NE(r.error.find("last words"), std::string::npos) << r.error;
  unsetenv("RB_ECHO_EXIT");

  setenv("RB_ECHO_HANG", "1", 1);
  ProcessRun hang = Echo({});
  // The helper pauses without end, so Run can only come back within the ten seconds by enforcing
  // this limit itself.
  hang.timeout = std::chrono::milliseconds(300);
  const auto start = std::chrono::steady_clock::now();
  r = ProcessRunner::Run(hang);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_TRUE(r.timedOut);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("echo run"), std::string::npos) << r.error;
  unsetenv("RB_ECHO_HANG");

  // Three arguments of 61440 bytes, each echoed with a newline, make 184323 bytes of error output.
  // That passes the cap, yet a run with cut output still counts as ok.
  r = ProcessRunner::Run(Echo(std::vector<std::string>(3, std::string(60 * 1024, 'z'))));
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.errorOutput.size(), ProcessRunner::kMaxErrorOutput);
  EXPECT_TRUE(r.errorOutputCut);

  ProcessRun missingFolder = Echo({});
  missingFolder.workingDirectory = "/no/such/folder";
  EXPECT_FALSE(ProcessRunner::Run(missingFolder).ok);
}

TEST_F(ProcessRunnerTest, OnlyAllowedExistingProgramsRun) {
  ProcessRun other = Echo({});
  other.program = "/bin/true";
  ProcessResult r = ProcessRunner::Run(other);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("not an allowed program"), std::string::npos) << r.error;

  testing::TempFolder folder;
  const std::string link = folder.file("echo-link");
  std::filesystem::create_symlink(RB_ARGUMENT_ECHO, link);
  // The link's own path was never given to Allow; it runs because it resolves to the helper.
  other.program = link;
  EXPECT_TRUE(ProcessRunner::Run(other).ok) << "allowed by its resolved path";

  EXPECT_FALSE(ProcessRunner::Allow(folder.file("none")));
  EXPECT_FALSE(ProcessRunner::Allow(folder.path())) << "a folder is no program";
  EXPECT_FALSE(ProcessRunner::Locate("rb-no-such-program-anywhere"));
  EXPECT_TRUE(ProcessRunner::Locate("sh"));
  ProcessRunner::ClearAllowed();
  EXPECT_FALSE(ProcessRunner::Run(Echo({})).ok);
}

}  // namespace
}  // namespace platform
