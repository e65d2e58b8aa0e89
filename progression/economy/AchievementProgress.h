#pragma once
// How far an achievement or one of its conditions has got: `current` of
// `total`. A total of 0 means there is no count to show.
namespace game {

struct AchievementProgress {
  int total = 0;
  int current = 0;

  AchievementProgress() = default;
  // Current first, as the callers count.
  AchievementProgress(int currentCount, int totalCount) : total(totalCount), current(currentCount) {}

  static AchievementProgress None() { return {}; }

  bool operator==(const AchievementProgress&) const = default;
};

}  // namespace game
