#pragma once
// Recording analytics for tests: events kept in order, as the records the
// local service would write.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/AnalyticsService.h"

namespace platform {

class FakeAnalyticsService : public AnalyticsService {
 public:
  // Ids of the design events, in order.
  std::vector<std::string> DesignEventIds() const;
  // Events of one category ("design", "progression", "resource", "ads").
  std::vector<nlohmann::json> Of(const std::string& category) const;
  void Clear() { events.clear(); }

  std::vector<nlohmann::json> events;
  int initializeCount = 0;

 protected:
  void DoInitialize() override { ++initializeCount; }
  void Record(const nlohmann::json& event) override { events.push_back(event); }
};

}  // namespace platform
