#pragma once
// Analytics on this machine: events are appended, one JSON object per line, to
// "analytics.jsonl" in the data folder.
#include <string>

#include "platform/analytics/AnalyticsService.h"

namespace platform {

class LocalAnalyticsService : public AnalyticsService {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  explicit LocalAnalyticsService(std::string dataFolder);

  const std::string& filePath() const { return path_; }
  long long written() const { return sequence_; }

 protected:
  void Record(const nlohmann::json& event) override;

 private:
  std::string path_;
  bool warned_ = false;
  long long sequence_ = 0;
};

}  // namespace platform
