/*
 * Keeps achievement progress as single preference values: a comma-joined song list per week, a
 * counter and a collected flag per achievement. Adding or removing a song reads the whole list,
 * changes it and writes it back. Collecting an achievement also calls a replaceable reporter
 * shared by all instances.
 */
#include "online/stores/AchievementStorage.h"

#include <algorithm>

#include "misc/analytics/AnalyticsHub.h"
#include "platform/PlatformServices.h"

namespace game {

namespace {

void PlatformReport(const std::string& id) {
  // A report made before the services have started is dropped, not queued.
  if (!platform::PlatformServices::isStarted()) return;
  AnalyticsHub::Instance().CustomGameEvent->OnCollectedAchievement(id);
}

AchievementStorage::CollectedReporter& Reporter() {
  static AchievementStorage::CollectedReporter reporter = PlatformReport;
  return reporter;
}

std::string Join(const std::vector<std::string>& ids) {
  std::string out;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i) out += ",";
    out += ids[i];
  }
  return out;
}

}  // namespace

void AchievementStorage::SetCollectedReporter(CollectedReporter reporter) { Reporter() = std::move(reporter); }
void AchievementStorage::ResetCollectedReporter() { Reporter() = PlatformReport; }

std::vector<std::string> AchievementStorage::GetNoMissSongs(const std::string&, int week) {
  std::vector<std::string> ids;
  std::string text = GetValue(WeekKey(week), "");
  size_t start = 0;
  // Empty pieces are skipped: "a,,b" gives a and b, and an empty text gives no ids. Since the
  // comma separates, an id must not contain one.
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    if (comma > start) ids.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return ids;
}

std::vector<std::string> AchievementStorage::AddNoMissSong(const std::string& achievementId, int week,
                                                           const std::string& songId) {
  auto ids = GetNoMissSongs(achievementId, week);
  if (songId.empty()) return ids;
  ids.push_back(songId);
  std::vector<std::string> distinct;
  // The first occurrence keeps its place, so adding s1 to "s1,s2" leaves the text as it was.
  // Duplicates already stored are dropped here too.
  for (auto& id : ids) {
    if (std::find(distinct.begin(), distinct.end(), id) == distinct.end()) distinct.push_back(id);
  }
  SetValue(WeekKey(week), Join(distinct));
  return distinct;
}

void AchievementStorage::RemoveNoMissSong(const std::string& achievementId, int week, const std::string& songId) {
  auto ids = GetNoMissSongs(achievementId, week);
  if (songId.empty()) return;
  std::erase(ids, songId);
  // Removing the last song stores an empty text, which reads back as an empty list.
  SetValue(WeekKey(week), Join(ids));
}

int AchievementStorage::GetCounter(const std::string& achievementId) {
  return GetValue<int32_t>("AchievementCounterKey_" + achievementId, 0);
}

void AchievementStorage::IncrementCounter(const std::string& achievementId) {
  SetValue("AchievementCounterKey_" + achievementId, int32_t{GetCounter(achievementId) + 1});
}

void AchievementStorage::MarkCollected(const std::string& achievementId) {
  // With the flag written first, a reporter that asks IsCollected already gets true. Marking again
  // reports again, and an empty reporter turns reporting off.
  SetValue("AchievementStorage_Collected_" + achievementId, int32_t{1});
  if (Reporter()) Reporter()(achievementId);
}

bool AchievementStorage::IsCollected(const std::string& achievementId) {
  return GetValue<int32_t>("AchievementStorage_Collected_" + achievementId, 0) == 1;
}

}  // namespace game
