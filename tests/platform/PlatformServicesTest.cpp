#include <gtest/gtest.h>

#include "platform/PlatformServices.h"

TEST(PlatformServices, CommandLinePicksTheBackend) {
  using platform::PlatformServices;
  using platform::ServiceBackend;
  PlatformServices::Configure({"--platform=fake"});
  EXPECT_EQ(PlatformServices::backend(), ServiceBackend::Fake);
  PlatformServices::Configure({"--other", "--platform=local"});
  EXPECT_EQ(PlatformServices::backend(), ServiceBackend::Local);
}
