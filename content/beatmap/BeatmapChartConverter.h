#pragma once
// Turns one beatmap file into a chart of the game: every hit object a note
// of its own section, in a lane from its playfield position (or, for the
// drum mode, from its hit sound), the scroll speed from the overall
// difficulty, the tempo from the beat length; and, when asked, a voice track
// on which the beatmap's own hit-sound samples sound at the notes' times.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "content/beatmap/ExternalProcessRunner.h"
#include "content/beatmap/OsuBeatMap.h"
#include "content/charts/ChartFileData.h"
#include "engine/math/Decimal.h"
#include "engine/math/Random.h"

namespace game {

class HitSoundSampleTable;
class IHitObject;

struct ConversionSettings {
  std::string Player2;
  std::string Player1;
  float BaseSpeed = 1;
  // false: the chart in the output folder, the audio in its "music" folder;
  // true: each conversion in a folder of its own.
  bool UseSongFolder = false;
};

class BeatmapChartConverter {
 public:
  // Reads the beatmap (with its hit objects); Beatmap stays empty, with the
  // reason in LoadError, when it does not read.
  BeatmapChartConverter(std::string beatmapPath, std::string outputFolder);

  int32_t StepsPerSection = 16;
  std::shared_ptr<OsuBeatMap> Beatmap;
  std::string LoadError;
  std::string ChartName;
  int32_t lastHitSound = 0;
  int32_t lastLane = 0;

  const std::string& OutputFolder() const { return outputFolder_; }
  const std::string& BeatmapPath() const { return beatmapPath_; }

  // Writes the chart and, with makeVoices and hit sounds found, mixes the
  // voice track; waits for both. False, with the reason in LastError, when
  // a name is unsafe, the beatmap is missing, the chart cannot be saved or a
  // converter run fails. The instrumental must be in place before the call.
  bool Convert(const std::string& songName, const std::string& chartName, bool makeVoices, int32_t peakPercent,
               const ConversionSettings& settings);

  int32_t PickLane(float x, float y, int32_t hitSound);
  // The first character upper-cased; std::invalid_argument("ARGH!") for an empty text.
  static std::string CapitalizeFirst(const std::string& text);
  MixOutcome MixHitSounds(const std::string& firstInput, const HitSoundMap& hitSounds, const std::string& output,
                          const std::string& workingFolder, int32_t peakPercent);
  // Appends the name and a line end to "freeplaySonglist.txt" in the folder;
  // std::runtime_error when it cannot.
  static void AppendToSongList(const std::string& folder, const std::string& chartName);

  // What the last successful Convert made.
  std::string LastError;
  ChartFileData LastChart;
  HitSoundMap LastHitSounds;
  std::string ChartPath;
  std::string InstrumentalPath;
  std::string VoicesPath;

  // The conversion's own generator (lanes of the drum mode, song folders).
  engine::SystemRandom& Random() { return random_; }

 private:
  bool Fail(const std::string& name, std::string reason);
  void RecordHitSound(const HitSoundSampleTable& table, const IHitObject& object, engine::Decimal time);

  std::string beatmapPath_;
  std::string baseOutputFolder_;
  std::string outputFolder_;
  engine::SystemRandom random_;
  std::unordered_map<int32_t, int32_t> nextFree_;
};

}  // namespace game
