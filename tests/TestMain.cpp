#include <gtest/gtest.h>

#include <cstdio>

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
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new OrderPrinter);
  return RUN_ALL_TESTS();
}
