#pragma once
// Whether sound goes out over a wireless (Bluetooth) output, as the
// platform's device service lists the outputs.
#include "platform/PlatformServices.h"
#include "platform/device/DeviceService.h"

namespace game {

class AudioDeviceUtils {
 public:
  static bool IsBluetoothOutputConnected() { return platform::PlatformServices::device().IsBluetoothAudioConnected(); }
};

}  // namespace game
