#include <gtest/gtest.h>

#include "platform/device/DeviceService.h"

namespace platform {
namespace {

TEST(DeviceService, BluetoothMeansAnScoOrA2dpOutput) {
  const std::vector<std::pair<std::vector<int>, bool>> cases = {
      {{}, false},
      {{kBuiltinSpeaker}, false},
      {{kWiredHeadset, kWiredHeadphones, kUsbDevice}, false},
      {{kBluetoothSco}, true},
      {{kBluetoothA2dp}, true},
      {{kBuiltinSpeaker, kBluetoothA2dp}, true},
  };
  LocalDeviceService device;
  for (const auto& [outputs, expected] : cases) {
    device.config.audioOutputs = outputs;
    EXPECT_EQ(device.IsBluetoothAudioConnected(), expected) << outputs.size();
  }
}

TEST(DeviceService, ConfiguredMemoryIsKeptConsistent) {
  DeviceConfig config;
  config.totalMem = 1000;
  config.availMem = 5000;  // more free than there is: clamped
  LocalDeviceService device(config);
  EXPECT_EQ(device.GetMemoryInfo().availMem, 1000);
  device.config.availMem = 250;
  EXPECT_EQ(device.GetMemoryInfo().availMem, 250);
}

}  // namespace
}  // namespace platform
