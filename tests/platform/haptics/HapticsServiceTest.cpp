/*
 * Checks through the shared base pointer that the enabled switch drops plays in both the local and
 * the fake service.
 */
#include <gtest/gtest.h>

#include "platform/haptics/HapticsService.h"

namespace platform {
namespace {

TEST(HapticsService, TheSwitchGatesEveryImplementation) {
  LocalHapticsService local;
  FakeHapticsService fake;
  for (HapticsService* h : std::vector<HapticsService*>{&local, &fake}) {
    h->Play(HapticType::MediumImpact);
    h->Play(HapticType::MediumImpact);
    h->enabled = false;
    // Played while switched off, it must leave neither a count nor a recorded call, and must not
    // be made up for after switching on.
    h->Play(HapticType::Failure);
    h->enabled = true;
    h->Play(HapticType::LightImpact);
    h->StopContinuous();
  }
  EXPECT_EQ(local.Count(HapticType::MediumImpact), 2);
  EXPECT_EQ(local.Count(HapticType::Failure), 0);
  EXPECT_EQ(local.Count(HapticType::LightImpact), 1);
  EXPECT_EQ(local.stopCount(), 1);
  EXPECT_EQ(fake.calls, (std::vector<std::string>{"MediumImpact", "MediumImpact", "LightImpact", "Stop"}));
}

}  // namespace
}  // namespace platform
