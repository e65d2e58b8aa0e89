/*
 * Captures the log to check that DebugLogger writes only while debugMode is on, at the severity of
 * the method called and with "[DEBUG] " in front. With the switch off, the argument must not even
 * be turned into text.
 */
#include <gtest/gtest.h>

#include "base/log/DebugLogger.h"
#include "engine/log/Debug.h"
#include "engine/text/Culture.h"

namespace game {
namespace {

struct Counted {
  // Static, so copies made on the way to the logger share one count; SetUp has to zero it between
  // tests.
  static inline int conversions = 0;
  std::string ToString() const {
    ++conversions;
    return "counted";
  }
};

class DebugLoggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerDataStore::ThisRun().debugMode = false;
    Counted::conversions = 0;
    // A fixed culture keeps number texts independent of the machine.
    engine::Culture::SetCurrent(engine::Culture::Invariant);
  }
  void TearDown() override { PlayerDataStore::ThisRun().debugMode = false; }
};

TEST_F(DebugLoggerTest, SwitchOffWritesNothingAndConvertsNothing) {
  engine::LogCapture log;
  DebugLogger::LogInfo(Counted{});
  DebugLogger::LogWarning("abc");
  DebugLogger::LogError(42);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(Counted::conversions, 0);
}

TEST_F(DebugLoggerTest, SwitchOnWritesThePrefixedTextAtEachSeverity) {
  PlayerDataStore::ThisRun().debugMode = true;
  engine::LogCapture log;
  DebugLogger::LogInfo("abc");
  DebugLogger::LogInfo(42);
  DebugLogger::LogInfo(nullptr);
  DebugLogger::LogInfo(std::string());
  DebugLogger::LogInfo(Counted{});
  DebugLogger::LogWarning("abc");
  DebugLogger::LogError("abc");
  // Null and an empty string both give the prefix alone, trailing blank included.
  EXPECT_EQ(log.Texts(engine::LogLevel::Info),
            (std::vector<std::string>{"[DEBUG] abc", "[DEBUG] 42", "[DEBUG] ", "[DEBUG] ", "[DEBUG] counted"}));
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{"[DEBUG] abc"});
  EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"[DEBUG] abc"});
}

}  // namespace
}  // namespace game
