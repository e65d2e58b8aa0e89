#include "platform/analytics/LocalAnalyticsService.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"

namespace platform {

LocalAnalyticsService::LocalAnalyticsService(std::string dataFolder)
    : path_((std::filesystem::path(dataFolder) / kFileName).string()) {}

void LocalAnalyticsService::Record(const nlohmann::json& event) {
  nlohmann::json line = event;
  line["seq"] = ++sequence_;
  line["timeMs"] =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
  std::ofstream out(path_, std::ios::app | std::ios::binary);
  // Ids come from game data and may hold bad UTF-8; replace rather than throw.
  if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  if ((!out || !out.good()) && !warned_) {
    warned_ = true;  // once: a full disk must not flood the log
    engine::Debug::LogWarning("Analytics: cannot write " + path_);
  }
}

}  // namespace platform
