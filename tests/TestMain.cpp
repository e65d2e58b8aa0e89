#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/settings/Settings.h"

namespace {
// A shuffled run names its order, so a case that fails after another one can
// be run again in the same order.
class OrderPrinter : public ::testing::EmptyTestEventListener {
  void OnTestIterationStart(const ::testing::UnitTest& unit, int) override {
    if (GTEST_FLAG_GET(shuffle)) {
      std::printf("test order: --gtest_shuffle --gtest_random_seed=%d\n", unit.random_seed());
      std::fflush(stdout);
    }
  }
};

// The tests never read or write the machine's own player data: a case that
// runs before any fixture would otherwise read the language (or coins) a
// game run on this machine stored, and write its own there at exit.
class NoPlayerData : public ::testing::Environment {
 public:
  void SetUp() override {
    // Made by whatever writes there first; a death test's child leaves none.
    folder_ = std::filesystem::temp_directory_path() / ("rb-tests-" + std::to_string(::getpid()));
    setenv("XDG_DATA_HOME", folder_.c_str(), 1);
    engine::Settings::UseInMemory();
  }
  void TearDown() override {
    engine::Settings::UseInMemory();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

 private:
  std::filesystem::path folder_;
};
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new OrderPrinter);
  ::testing::AddGlobalTestEnvironment(new NoPlayerData);
  return RUN_ALL_TESTS();
}
