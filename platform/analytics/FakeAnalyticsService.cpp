/*
 * Filters the recorded events by category and returns copies, so results stay valid after Clear; a
 * record lacking the category key counts as having an empty one.
 */
#include "platform/analytics/FakeAnalyticsService.h"

#include <nlohmann/json.hpp>

namespace platform {

std::vector<std::string> FakeAnalyticsService::DesignEventIds() const {
  std::vector<std::string> ids;
  for (const auto& e : events)
    if (e.value("category", "") == "design") ids.push_back(e.value("eventId", ""));
  return ids;
}

std::vector<nlohmann::json> FakeAnalyticsService::Of(const std::string& category) const {
  std::vector<nlohmann::json> out;
  for (const auto& e : events)
    if (e.value("category", "") == category) out.push_back(e);
  return out;
}

}  // namespace platform
