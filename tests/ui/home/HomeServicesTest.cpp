#include "ui/home/HomeServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"

namespace game {
namespace {

// Counts the requests, so the test can tell one call from none or several.
class CountingUpdateCheck : public IUpdateCheck {
 public:
  int asked = 0;
  void CheckForUpdate() override { ++asked; }
};

class HomeServicesTest : public engine::EngineTest {
 protected:
  // The hooks are static and outlive a test, so their earlier values are held here to be put back.
  engine::SlotRestore keep{HomeServices::updateCheck, HomeServices::checkPlayerInfoCloud, HomeServices::weekBanners};
};

// A wiring that left the hub's update notice, profile check or week banners
// out is named in the log; installed ones are asked.
TEST_F(HomeServicesTest, EmptyHooksAreLoggedByNameAndInstalledOnesAsked) {
  HomeServices::updateCheck = nullptr;
  HomeServices::checkPlayerInfoCloud = nullptr;
  HomeServices::weekBanners = nullptr;
  {
    // This capture lives in its own block, which keeps the expected errors apart from the later
    // capture that must count none.
    engine::LogCapture log;
    HomeServices::CheckForUpdate();
    HomeServices::CheckPlayerInfoCloud();
    // An empty hook still yields a usable, empty list.
    EXPECT_TRUE(HomeServices::WeekBanners().empty());
    for (const char* slot : {"updateCheck", "checkPlayerInfoCloud", "weekBanners"})
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("HomeServices::") + slot + " is not installed"))
          << slot;
  }
  auto check = std::make_shared<CountingUpdateCheck>();
  int profileChecks = 0;
  HomeServices::updateCheck = check;
  // The hook refers to a local counter, so it must not be called after this test ends.
  HomeServices::checkPlayerInfoCloud = [&profileChecks] { ++profileChecks; };
  HomeServices::weekBanners = [] {
    BannerData banner;
    banner.week = "Moon Duo";
    return std::vector<BannerData>{banner};
  };
  engine::LogCapture log;
  HomeServices::CheckForUpdate();
  HomeServices::CheckPlayerInfoCloud();
  const auto banners = HomeServices::WeekBanners();
  ASSERT_EQ(banners.size(), 1u);
  EXPECT_EQ(banners[0].week, "Moon Duo");
  EXPECT_EQ(check->asked, 1);
  EXPECT_EQ(profileChecks, 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace game
