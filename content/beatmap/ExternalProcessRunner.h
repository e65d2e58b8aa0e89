#pragma once
// Mixes a voice track with the media converter: every hit-sound sample
// delayed to its time over the muted song, then the loudness evened out, in
// two runs of the converter. The converter is the configured program or
// "ffmpeg" on PATH; sample names must be bare file names in the working
// folder; the filter script lives in a temporary folder of the run.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/OrderedMap.h"

namespace game {

using HitSoundMap = engine::OrderedMap<int32_t, std::string>;

struct MixOutcome {
  bool ok = false;
  std::string error;  // names the run that failed
  explicit operator bool() const { return ok; }
};

class ExternalProcessRunner {
 public:
  // The converter's path; empty: "ffmpeg" found on PATH.
  static inline std::string converterPath;
  static inline std::chrono::milliseconds timeout{std::chrono::seconds(120)};

  // Writes the filter script, mixes into output + "_low.ogg" with the
  // samples resolved in workingFolder, then normalises into output.
  static MixOutcome MixSamples(const std::string& firstInput, const HitSoundMap& samples, const std::string& output,
                               const std::string& workingFolder, int32_t peakPercent);
  static MixOutcome NormalizeLoudness(const std::string& output, int32_t peakPercent);

  // The pieces of the two runs.
  static std::string FilterScript(const HitSoundMap& samples, int32_t peakPercent);
  // Distinct sample names in the order they first appear.
  static std::vector<std::string> DistinctSamples(const HitSoundMap& samples);
  static std::vector<std::string> MixArguments(const std::string& firstInput, const HitSoundMap& samples,
                                               const std::string& scriptPath, const std::string& output);
  static std::vector<std::string> NormalizeArguments(const std::string& output, int32_t peakPercent);
  // percent / 100 with two decimals and a point whatever the culture: 95 -> "0.95".
  static std::string FormatPeak(int32_t peakPercent);
  // The allowed converter, or none with the reason.
  static std::optional<std::string> LocateConverter(std::string& error);
};

}  // namespace game
