/*
 * Answers timing queries by scanning TimingPoints, which must stay in ascending time because the
 * backward scans take their first match as the latest point.
 */
#include "content/charts/Beatmap.h"

namespace game {

BeatmapGameMode BeatmapGameModeFromFile(int m) {
  return m >= 1 && m <= 3 ? static_cast<BeatmapGameMode>(4 - m) : BeatmapGameMode::Standard;
}

// Time 0 with inheritedDefault builds a point from the first one's meter, sample and volume. A
// non-zero time without it finds the latest point whose beatLength is not negative. Everything
// else gives the first point.
std::optional<TimingPoint> Beatmap::GetTimingPoint(std::int64_t time, bool inheritedDefault) const {
  if (TimingPoints.empty()) return std::nullopt;
  const TimingPoint& first = TimingPoints.front();
  if (time == 0 && inheritedDefault) {
    TimingPoint p;
    p.time = 0;
    p.beatLength = -100;
    p.meter = first.meter;
    p.sampleSet = first.sampleSet;
    p.sampleIndex = first.sampleIndex;
    p.volume = first.volume;
    p.uninherited = true;
    p.kiai = false;
    return p;
  }
  if (time != 0 && !inheritedDefault) {
    for (auto it = TimingPoints.rbegin(); it != TimingPoints.rend(); ++it)
      if (it->time <= time && it->beatLength >= 0) return *it;
  }
  return first;
}

std::optional<TimingPoint> Beatmap::GetTimingPointAt(std::int64_t time) const {
  if (TimingPoints.empty()) return std::nullopt;
  for (auto it = TimingPoints.rbegin(); it != TimingPoints.rend(); ++it)
    if (it->time <= time) return *it;
  return TimingPoints.front();
}

std::optional<TimingPoint> Beatmap::GetNextInheritedPoint(std::int64_t time) const {
  for (const auto& p : TimingPoints)
    if (p.beatLength < 0 && p.time >= time) return p;
  return std::nullopt;
}

// Starts at the last but one so that i + 1 exists. With points at 0, 1000 and 2000, times 1500 and
// 2500 both give 2000.
std::optional<TimingPoint> Beatmap::GetFollowingTimingPoint(std::int64_t time) const {
  if (TimingPoints.empty()) return std::nullopt;
  for (size_t i = TimingPoints.size() - 1; i-- > 0;)
    if (TimingPoints[i].time <= time) return TimingPoints[i + 1];
  return TimingPoints.front();
}

}  // namespace game
