#pragma once
// A character's voice sound font: every sample lies in one clip, and a JSON
// list of regions (SFZ fields) says which frames serve which key.
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/objects/Ref.h"
#include "engine/resources/TextAsset.h"

namespace game {
using namespace engine;

struct SFZItem {
  int key = -1;
  int lokey = 0;
  int hikey = 0;
  int pan = 0;
  std::optional<std::string> loop_mode;
  int pitch_keycenter = 0;
  std::optional<std::string> region_label;
  int tune = 0;
  int offset = 0;
  int end = 0;
  int loop_start = 0;
  int loop_end = 0;
  std::optional<std::string> sample;
  int lfo06_wave = 0;
  int lfo06_pitch = 0;
  int lfo06_pitch_oncc129 = 0;
  int lfo06_pitch_oncc1 = 0;
  std::optional<std::string> lfo06_freq;
  int amplitude_oncc11 = 0;
  int amplitude_curvecc11 = 0;

  // The key the region sounds at its own pitch.
  int EffectiveKey() const { return key == -1 ? pitch_keycenter : key; }
};

class SoundFontData {
 public:
  std::optional<std::vector<SFZItem>> Items;
  int averageKey = 0;
  int minKey = 128;
  int maxKey = 0;
  int offsetKey = 0;
  Ref<AudioClip> SfzClip;
  Ref<TextAsset> SfzTextAsset;
  int soundSampleRate = 48000;

  // Throws std::invalid_argument when the text is not a JSON array of objects.
  SoundFontData(AudioClip* clip, TextAsset* textAsset);
  // The same from the region list text itself.
  SoundFontData(AudioClip* clip, const std::string& regionsJson);

  // The region serving a MIDI key; none when the font has no regions.
  const SFZItem* FindRegion(int key) const;
  void SetOctaveOffset(int averageHeroMidi);
  void AddToAverage(const SFZItem& item) { averageKey += item.EffectiveKey(); }

 private:
  void Load(const std::string& text);
};

}  // namespace game
