#include "platform/device/DeviceService.h"

#include <algorithm>

#include <unistd.h>

namespace platform {

bool DeviceService::IsBluetoothAudioConnected() const {
  auto outputs = GetConnectedAudioOutputTypes();
  return std::any_of(outputs.begin(), outputs.end(), [](int t) { return t == kBluetoothSco || t == kBluetoothA2dp; });
}

MemoryInfo LocalDeviceService::GetMemoryInfo() const {
  MemoryInfo info;
  info.lowMemory = config.lowMemory;
  int64_t page = sysconf(_SC_PAGESIZE);
  int64_t total = config.totalMem >= 0 ? config.totalMem : static_cast<int64_t>(sysconf(_SC_PHYS_PAGES)) * page;
  int64_t avail = config.availMem >= 0 ? config.availMem : static_cast<int64_t>(sysconf(_SC_AVPHYS_PAGES)) * page;
  info.totalMem = std::max<int64_t>(total, 0);
  info.availMem = std::clamp<int64_t>(avail, 0, info.totalMem);
  return info;
}

}  // namespace platform
