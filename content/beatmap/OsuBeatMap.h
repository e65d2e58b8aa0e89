#pragma once
// The game's beat map made from a beatmap file: the song's information and
// every file object as a tap or a hold in one cell of the grid, placed by
// its playfield position in files made for this game (Source "ubeat"), at
// random elsewhere.
#include <cstdint>
#include <memory>
#include <string>

#include "content/beatmap/OsuBeatMapFile.h"
#include "content/charts/Beatmap.h"
#include "engine/math/Random.h"

namespace game {

class OsuBeatMap : public Beatmap {
 public:
  std::shared_ptr<OsuBeatMapFile> SourceFile;

  // Reads the file and builds the objects (none with readHitObjects false).
  // BeatmapParseError when the file does not read or has no timing points.
  static std::shared_ptr<OsuBeatMap> FromFile(const std::string& path, bool readHitObjects);
  // The same over a record already read.
  static std::shared_ptr<OsuBeatMap> FromRecord(std::shared_ptr<OsuBeatMapFile> record, const std::string& path,
                                                bool readHitObjects);

  // The last uninherited point at or before the time, else the first point;
  // BeatmapParseError without points.
  static const TimingPoint& FindTimingPoint(int32_t time, const OsuBeatMapFile& record);
  // One draw in [lower, upper) thrown away, then draws until one differs
  // from `excluded`.
  static int32_t NextDistinct(int32_t lower, int32_t upper, int32_t excluded);

  // The class-wide source of cell draws, seeded from the clock's
  // milliseconds at first use; tests may put a seeded one in.
  static engine::SystemRandom& Random();
  static void SetRandom(std::shared_ptr<engine::SystemRandom> random);
};

}  // namespace game
