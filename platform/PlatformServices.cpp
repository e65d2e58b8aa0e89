#include "platform/PlatformServices.h"

namespace platform {

void PlatformServices::Configure(const std::vector<std::string>& args) {
  for (const auto& a : args) {
    if (a == "--platform=fake") backend_ = ServiceBackend::Fake;
    else if (a == "--platform=local") backend_ = ServiceBackend::Local;
  }
}

}  // namespace platform
