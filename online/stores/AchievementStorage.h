#pragma once
// Achievement progress: collected flags, counters of counting conditions and,
// per story week, the songs finished without a miss. Nothing goes to the backup.
#include <functional>
#include <string>
#include <vector>

#include "base/store/PrefsStoreBase.h"

namespace game {

class IAchievementStorage : public virtual IApplicationStorage {
 public:
  virtual std::vector<std::string> GetNoMissSongs(const std::string& achievementId, int week) = 0;
  virtual std::vector<std::string> AddNoMissSong(const std::string& achievementId, int week,
                                                 const std::string& songId) = 0;
  virtual void RemoveNoMissSong(const std::string& achievementId, int week, const std::string& songId) = 0;
  virtual int GetCounter(const std::string& achievementId) = 0;
  virtual void IncrementCounter(const std::string& achievementId) = 0;
  virtual void MarkCollected(const std::string& achievementId) = 0;
  virtual bool IsCollected(const std::string& achievementId) = 0;
};

class AchievementStorage : public PrefsStoreBase, public IAchievementStorage {
 public:
  // Reports a collected achievement to analytics. By default it sends the
  // design event "ICustomGameEvent:OnCollectedAchievement:" + id through the
  // platform's analytics once that is started; the game's analytics service
  // replaces it.
  using CollectedReporter = std::function<void(const std::string& achievementId)>;
  static void SetCollectedReporter(CollectedReporter reporter);
  static void ResetCollectedReporter();

  AchievementStorage() = default;
  // The week's list; the week key is shared by every achievement.
  std::vector<std::string> GetNoMissSongs(const std::string& achievementId, int week) final;
  std::vector<std::string> AddNoMissSong(const std::string& achievementId, int week, const std::string& songId) final;
  void RemoveNoMissSong(const std::string& achievementId, int week, const std::string& songId) final;
  int GetCounter(const std::string& achievementId) final;
  void IncrementCounter(const std::string& achievementId) final;
  // Writes the flag first, then reports.
  void MarkCollected(const std::string& achievementId) final;
  bool IsCollected(const std::string& achievementId) final;

  static std::string WeekKey(int week) { return "NoMissedSongsInWeekKey_" + std::to_string(week); }
};

}  // namespace game
