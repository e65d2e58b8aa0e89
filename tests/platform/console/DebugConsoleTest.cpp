/*
 * Runs text lines through the debug console and checks both the returned result and what the
 * handlers did. The fixture registers five commands whose handlers append their parsed arguments
 * to a shared list, so a test can tell whether a handler ran and with which values. The cases
 * cover the switched-off console, accepted and rejected lines, and changes to the command set,
 * including some made by a running handler.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "platform/console/DebugConsole.h"

namespace platform {
namespace {

class DebugConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without this, Execute answers Refused and no handler runs.
    console.debugMode = true;
    console.AddCommand<int>(
        "kc", "Khong chet", [this](int v) { calls.push_back("kc " + std::to_string(v)); }, "NotDie", "DebugList");
    console.AddCommand<float>("dst", "Skip time", [this](float v) { calls.push_back("dst " + std::to_string(v)); });
    console.AddCommand<std::string>("dct", "Debug Change Time",
                                    [this](std::string t) { calls.push_back("dct [" + t + "]"); });
    // The string sits between two numbers, so it needs quotes to hold a space: mix 4 "two words"
    // 0.5 gives 4, two words and 0.5.
    console.AddCommand<int, std::string, float>("mix", "", [this](int a, std::string b, float c) {
      calls.push_back("mix " + std::to_string(a) + " [" + b + "] " + std::to_string(c));
    });
    console.AddCommand("sc", "Swap Character", [this] { calls.push_back("sc"); });
  }
  DebugConsole console;
  std::vector<std::string> calls;
};

TEST_F(DebugConsoleTest, RefusesWhileDebugModeIsOff) {
  console.debugMode = false;
  engine::LogCapture log;
  EXPECT_EQ(console.Execute("kc 1"), ConsoleResult::Refused);
  EXPECT_EQ(console.Execute("sc"), ConsoleResult::Refused);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(log.Contains("Debug console is off"));
}

TEST_F(DebugConsoleTest, ParsesTypedArguments) {
  // std::to_string prints floats with six decimals, hence 2.500000 for 2.5. A string in last place
  // takes the rest of the line, spaces included, and is empty when nothing follows.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"kc 0", "kc 0"},
      {"  kc   -1  ", "kc -1"},
      {"kc +7", "kc 7"},
      {"dst 2.5", "dst 2.500000"},
      {"dst -3", "dst -3.000000"},
      {"dst 1e2", "dst 100.000000"},
      {"dct 01/02/2026 10:00:00", "dct [01/02/2026 10:00:00]"},
      {"dct \"quoted key\"", "dct [quoted key]"},
      {"dct", "dct []"},
      {"mix 4 \"two words\" 0.5", "mix 4 [two words] 0.500000"},
      {"mix 4 one 0.5", "mix 4 [one] 0.500000"},
      {"sc", "sc"},
  };
  for (const auto& [line, expected] : cases) {
    SCOPED_TRACE(line);
    // Each case expects exactly one entry, so the previous case's call has to go first.
    calls.clear();
    EXPECT_EQ(console.Execute(line), ConsoleResult::Done) << console.lastMessage();
    EXPECT_EQ(calls, std::vector<std::string>{expected});
  }
}

TEST_F(DebugConsoleTest, RejectsBadLinesWithoutCalling) {
  // Names are case-sensitive, and an empty line counts as an unknown command. 99999999999 does not
  // fit a 32-bit int, and both missing and surplus arguments are refused.
  const std::vector<std::pair<std::string, ConsoleResult>> cases = {
      {"", ConsoleResult::UnknownCommand},
      {"KC 1", ConsoleResult::UnknownCommand},
      {"nope", ConsoleResult::UnknownCommand},
      {"kc", ConsoleResult::BadArguments},
      {"kc 1.5", ConsoleResult::BadArguments},
      {"kc abc", ConsoleResult::BadArguments},
      {"kc 99999999999", ConsoleResult::BadArguments},
      {"kc 1 2", ConsoleResult::BadArguments},
      {"dst nan", ConsoleResult::BadArguments},
      {"dst 1,5", ConsoleResult::BadArguments},
      {"mix 1 \"unclosed 2", ConsoleResult::BadArguments},
      {"sc extra", ConsoleResult::BadArguments},
  };
  engine::LogCapture log;
  for (const auto& [line, result] : cases) {
    SCOPED_TRACE(line);
    EXPECT_EQ(console.Execute(line), result);
    EXPECT_FALSE(console.lastMessage().empty());
  }
  // One check after the loop covers every case, since nothing clears the list in between.
  EXPECT_TRUE(calls.empty());
}

TEST_F(DebugConsoleTest, KeepsRegistrationsAndSurvivesThrowingHandlers) {
  ASSERT_EQ(console.commands().size(), 5u);
  EXPECT_EQ(console.commands()[0].methodName, "NotDie");
  EXPECT_EQ(console.commands()[0].args, std::vector<ConsoleArgKind>{ConsoleArgKind::Int});

  // Registering an existing name replaces its handler, so the count stays at five and only the new
  // one runs.
  console.AddCommand<int>("kc", "replaced", [this](int) { calls.push_back("new kc"); });
  EXPECT_EQ(console.commands().size(), 5u);
  console.Execute("kc 1");
  EXPECT_EQ(calls, std::vector<std::string>{"new kc"});

  // The exception must not leave Execute; it becomes Failed, with its text as the last message.
  console.AddCommand("boom", "", [] { throw std::runtime_error("bridge failed"); });
  // A handler that registers more commands while running.
  console.AddCommand("grow", "", [this] {
    // Twenty additions can force a growing container to move its elements while this handler is
    // still running, so Execute must not depend on the entry staying in place.
    for (int i = 0; i < 20; ++i) console.AddCommand("g" + std::to_string(i), "", [] {});
  });
  engine::LogCapture log;
  EXPECT_EQ(console.Execute("boom"), ConsoleResult::Failed);
  EXPECT_EQ(console.lastMessage(), "bridge failed");
  EXPECT_EQ(console.Execute("grow"), ConsoleResult::Done);
  // Removal succeeds only if the nested registrations took effect; afterwards the name is unknown
  // again.
  EXPECT_TRUE(console.RemoveCommand("g3"));
  EXPECT_EQ(console.Execute("g3"), ConsoleResult::UnknownCommand);
}

}  // namespace
}  // namespace platform
