#pragma once
// One beatmap file of the published text format, as its reader filled it:
// the general, metadata and difficulty keys, the background, video and break
// events, the timing points and the hit objects with the box around their
// positions. The record checks nothing; fields the reader has no rule for
// keep their initial values.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/beatmap/OsuHitObject.h"
#include "content/charts/Beatmap.h"

namespace game {

class ComboColour {
 public:
  uint8_t Red = 0, Green = 0, Blue = 0;
  ComboColour() = default;
  ComboColour(uint8_t red, uint8_t green, uint8_t blue) : Red(red), Green(green), Blue(blue) {}
};

class OsuBeatMapFile {
 public:
  std::optional<std::string> FormatVersion;  // none: the file has no header line
  std::string AudioFileName;
  int32_t AudioLeadIn = 0;
  int32_t PreviewTime = 0;
  bool Countdown = false;
  std::string SampleSet;
  float StackLeniency = 0;
  int32_t Mode = 0;
  bool LetterBoxInBreaks = false;
  bool WidescreenStoryboard = false;
  std::string Video;
  int64_t VideoStartUp = 0;
  std::vector<BreakPeriod> Breaks;
  std::vector<int32_t> Bookmarks;
  float DistanceSpacing = 0;
  int32_t BeatDivisor = 0;
  int32_t GridSize = 0;
  int32_t TimelineZoom = 0;
  std::string Title;
  std::string Artist;
  std::string Creator;
  std::string Version;
  std::string Source;
  std::vector<std::string> Tags;
  int32_t BeatmapID = 0;
  int32_t BeatmapSetID = 0;
  float HpDrainRate = 0;
  float CircleSize = 0;
  float OverallDifficulty = 0;
  float ApproachRate = 0;
  float SliderMultiplier = 0;
  float SliderTickRate = 0;
  std::vector<TimingPoint> TimingPoints;
  std::vector<ComboColour> Colours;
  std::vector<std::shared_ptr<OsuHitObject>> HitObjects;
  std::string Background;
  bool ReadHitObjects = false;
  float MaxX = 0;
  float MaxY = 0;
  float MinX = 0;
  float MinY = 0;

  OsuBeatMapFile() = default;
  // Reads the file (see OsuBeatmapParser): the read error or a
  // BeatmapParseError leaves the constructor, so no record is made.
  OsuBeatMapFile(const std::string& path, bool readHitObjects);

  // Forty "Label: value" lines for the log; lists print their counts.
  std::string Describe() const;
};

}  // namespace game
