#include "ui/home/HomeServices.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/log/Debug.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"

namespace game {
namespace {

class CountingUpdateCheck : public IUpdateCheck {
 public:
  int asked = 0;
  void CheckForUpdate() override { ++asked; }
};

class HomeServicesTest : public engine::EngineTest {
 protected:
  engine::SlotRestore keep{HomeServices::updateCheck, HomeServices::checkPlayerInfoCloud};
};

// A wiring that left the hub's update notice or profile check out is named in
// the log; installed ones are asked.
TEST_F(HomeServicesTest, EmptyHooksAreLoggedByNameAndInstalledOnesAsked) {
  HomeServices::updateCheck = nullptr;
  HomeServices::checkPlayerInfoCloud = nullptr;
  {
    engine::LogCapture log;
    HomeServices::CheckForUpdate();
    HomeServices::CheckPlayerInfoCloud();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "HomeServices::updateCheck is not installed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "HomeServices::checkPlayerInfoCloud is not installed"));
  }
  auto check = std::make_shared<CountingUpdateCheck>();
  int profileChecks = 0;
  HomeServices::updateCheck = check;
  HomeServices::checkPlayerInfoCloud = [&profileChecks] { ++profileChecks; };
  engine::LogCapture log;
  HomeServices::CheckForUpdate();
  HomeServices::CheckPlayerInfoCloud();
  EXPECT_EQ(check->asked, 1);
  EXPECT_EQ(profileChecks, 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace game
