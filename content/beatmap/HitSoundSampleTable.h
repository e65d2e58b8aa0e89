#pragma once
// The custom hit-sound samples a beatmap folder brings, named
// "<set>-<sound>[<index>].<wav|mp3|ogg>" (soft-hitclap2.wav), keyed by set,
// sound and custom index; answers which sample file sounds for a hit.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/text/OrderedMap.h"

namespace game {

// A recognised sample: its bare file name inside the beatmap folder.
class HitSoundSample {
 public:
  std::string fileName;
  // The file name; what the converter places on the voice track.
  const std::string& ToString() const { return fileName; }
};

class HitSoundSampleTable {
 public:
  using IndexMap = std::map<int32_t, HitSoundSample>;
  using SoundMap = engine::OrderedMap<std::string, IndexMap>;
  engine::OrderedMap<std::string, SoundMap> samples;

  // A table over the folder's own .wav, .mp3 and .ogg files, in that order.
  // A folder that cannot be listed throws std::runtime_error.
  static HitSoundSampleTable LoadFromFolder(const std::string& folder);
  // "default", "normal", "soft", "drum", each with "hitnormal",
  // "hitwhistle", "hitfinish", "hitclap".
  void InitSampleSets();
  // None when the set number is 4 or more, or nothing is entered there.
  std::optional<HitSoundSample> Lookup(int32_t sampleSet, int32_t hitSound, int32_t customIndex) const;
  // The entry's text, blank when there is none.
  std::string LookupName(int32_t sampleSet, int32_t hitSound, int32_t customIndex) const;

  static std::string SampleSetName(int32_t sampleSet);
  static std::string SoundName(int32_t hitSound);
  // A file name the media converter may be given as it stands: no quotes,
  // control characters or separators, not starting with "-".
  static bool IsSafeSampleName(const std::string& name);
};

}  // namespace game
