#pragma once
// Which implementation of each mobile service the game runs with. The local
// implementations work on this machine; tests swap in recording fakes.
#include <string>
#include <vector>

namespace platform {

enum class ServiceBackend { Local, Fake };

class PlatformServices {
 public:
  // Reads "--platform=local|fake" from the command line; anything else keeps Local.
  static void Configure(const std::vector<std::string>& args);
  static ServiceBackend backend() { return backend_; }
  static void SetBackend(ServiceBackend b) { backend_ = b; }

 private:
  static inline ServiceBackend backend_ = ServiceBackend::Local;
};

}  // namespace platform
