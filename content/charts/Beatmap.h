#pragma once
// One difficulty of a song read from a beatmap file: metadata, difficulty
// settings, timing points, breaks and hit objects, with the timing queries a
// beatmap-to-chart conversion uses.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class IHitObject;  // the hit objects belong to the beatmap reader

enum class BeatmapGameMode { Standard = 0, Mania = 1, CTB = 2, Taiko = 3 };
// The file's mode number m gives 4 - m for 1, 2 and 3, Standard otherwise.
BeatmapGameMode BeatmapGameModeFromFile(int m);

class TimingPoint {
 public:
  int time = 0;          // ms
  float beatLength = 0;  // ms per beat; negative marks an inherited point
  int meter = 0;
  int sampleSet = 0;
  int sampleIndex = 0;
  int volume = 0;
  bool uninherited = false;
  bool kiai = false;
};

class BreakPeriod {
 public:
  std::int64_t start = 0;
  std::int64_t end = 0;
};

class IBeatmap {
 public:
  virtual ~IBeatmap() = default;
  virtual int Timing300() const = 0;
  virtual int Timing100() const = 0;
  virtual int Timing50() const = 0;
  virtual std::optional<TimingPoint> GetTimingPoint(std::int64_t time, bool inheritedDefault) const = 0;
  virtual std::optional<TimingPoint> GetTimingPointAt(std::int64_t time) const = 0;
  virtual std::optional<TimingPoint> GetNextInheritedPoint(std::int64_t time) const = 0;
  virtual BeatmapGameMode Osu_Gamemode() const = 0;
  virtual float CircleSize() const = 0;
  virtual void set_CircleSize(float value) = 0;
  virtual std::optional<TimingPoint> GetFollowingTimingPoint(std::int64_t time) const = 0;
};

class Beatmap : public IBeatmap {
 public:
  int Id = 0;
  std::string Title;
  std::string Artist;
  std::string Creator;
  std::string Version;
  std::vector<std::string> Tags;
  float BPM = 0;
  std::int64_t MSPB = 0;
  std::vector<std::shared_ptr<IHitObject>> HitObjects;
  std::string SongPath;
  float HPDrainRate = 0;
  float OverallDifficulty = 0;
  float ApproachRate = 0;
  std::string Background;
  std::string Video;
  std::int64_t VideoStartUp = 0;
  int SleepTime = 0;
  std::vector<BreakPeriod> Breaks;
  std::vector<TimingPoint> TimingPoints;  // file order, ascending time
  int osuBeatmapType = 0;
  float SliderMultiplier = 0;
  float CircleSizeBase = 3;
  float cs = 0;
  BeatmapGameMode Osu_GamemodeValue = BeatmapGameMode::Standard;
  std::string FilePath;

  int Timing300() const override { return 0; }
  int Timing100() const override { return 0; }
  int Timing50() const override { return 0; }
  // Every query reads the first timing point: none without points.
  std::optional<TimingPoint> GetTimingPoint(std::int64_t time, bool inheritedDefault) const override;
  std::optional<TimingPoint> GetTimingPointAt(std::int64_t time) const override;
  std::optional<TimingPoint> GetNextInheritedPoint(std::int64_t time) const override;
  BeatmapGameMode Osu_Gamemode() const override { return Osu_GamemodeValue; }
  void set_Osu_Gamemode(BeatmapGameMode mode) { Osu_GamemodeValue = mode; }
  float CircleSize() const override { return cs > CircleSizeBase ? cs : CircleSizeBase; }
  void set_CircleSize(float value) override { cs = value; }
  std::optional<TimingPoint> GetFollowingTimingPoint(std::int64_t time) const override;
};

}  // namespace game
