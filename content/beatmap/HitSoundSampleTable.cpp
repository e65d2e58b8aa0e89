/*
 * Indexes the sound files of a beatmap folder by sample set, sound and number, and answers lookups
 * with the matching file name. LoadFromFolder first lays out the known sets and sounds as empty
 * maps, then sorts each file into them by its name, so a name outside that grid is logged and
 * skipped. Lookup translates the numeric codes of the beatmap into the same words, which means the
 * name lists and the two switch functions must stay in step.
 */
#include "content/beatmap/HitSoundSampleTable.h"

#include <algorithm>
#include <regex>
#include <stdexcept>

#include "engine/files/Directory.h"
#include "engine/files/Path.h"
#include "engine/log/Debug.h"
#include "engine/text/Number.h"
#include "engine/text/Str.h"

namespace game {

namespace {

const char* const kSets[] = {"default", "normal", "soft", "drum"};
const char* const kSounds[] = {"hitnormal", "hitwhistle", "hitfinish", "hitclap"};

// Unanchored; the bracket after the dot is a class of single letters, so an
// extension is known by its first one (the listing already chose the three).
struct Patterns {
  std::regex setIndexed{"([A-Za-z]+)\\-[A-Za-z]+[0-9]+\\.[mp3|wav|ogg]"};
  std::regex setPlain{"([A-Za-z]+)\\-[A-Za-z]+\\.[mp3|wav|ogg]"};
  std::regex index{"[A-Za-z]+\\-[A-Za-z]+([0-9]+)\\.[mp3|wav|ogg]"};
  std::regex soundIndexed{"[A-Za-z]+\\-([A-Za-z]+)[0-9]+\\.[mp3|wav|ogg]"};
  std::regex soundPlain{"[A-Za-z]+\\-([A-Za-z]+)\\.[mp3|wav|ogg]"};
};

const Patterns& SamplePatterns() {
  // Compiled once, on the first call, since building a regex is costly next to using it.
  static const Patterns patterns;
  return patterns;
}

std::string FirstGroup(const std::string& name, const std::regex& pattern) {
  std::smatch m;
  return std::regex_search(name, m, pattern) ? m[1].str() : std::string();
}

}  // namespace

void HitSoundSampleTable::InitSampleSets() {
  for (const char* set : kSets) {
    SoundMap sounds;
    for (const char* sound : kSounds) sounds.Set(sound, IndexMap{});
    samples.Set(set, std::move(sounds));
  }
}

// A leading dash would be read as an option by the converter, and a slash would lead out of the
// sample folder. The mixer applies the same test again before it starts.
bool HitSoundSampleTable::IsSafeSampleName(const std::string& name) {
  if (name.empty() || name[0] == '-' || name == "." || name == "..") return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '/' || c == '\\' || c == '`') return false;
  return true;
}

HitSoundSampleTable HitSoundSampleTable::LoadFromFolder(const std::string& folder) {
  HitSoundSampleTable table;
  table.InitSampleSets();
  if (!engine::Directory::Exists(folder)) throw std::runtime_error("cannot list the sample folder " + folder);
  std::vector<std::string> files;
  for (const char* pattern : {"*.wav", "*.mp3", "*.ogg"}) {
    std::vector<std::string> pass = engine::Directory::GetFiles(folder, pattern);
    // Sorting makes the result independent of the listing order. As the first entry wins, a .wav
    // beats an .mp3 or .ogg of the same name, and soft-hitclap.wav, taken as number 1, beats
    // soft-hitclap1.wav.
    std::sort(pass.begin(), pass.end());
    files.insert(files.end(), pass.begin(), pass.end());
  }
  const Patterns& p = SamplePatterns();
  for (const std::string& file : files) {
    const std::string name = engine::Path::GetFileName(file);
    try {
      // For soft-hitclap2.wav the three searches give "soft", "2" and "hitclap".
      std::string set = FirstGroup(name, p.setIndexed);
      std::string index = FirstGroup(name, p.index);
      std::string sound = FirstGroup(name, p.soundIndexed);
      // No digits before the dot: the plain patterns are tried and the sample counts as number 1.
      if (engine::Str::IsNullOrWhiteSpace(set)) {
        set = FirstGroup(name, p.setPlain);
        if (engine::Str::IsNullOrWhiteSpace(set)) continue;
        sound = FirstGroup(name, p.soundPlain);
        index = "1";
      }
      if (sound == "sliderslide") continue;
      // Only names the mixer can take as they stand, under a set and sound the table knows.
      auto number = engine::Number::TryParseInt(index);
      SoundMap* sounds = table.samples.Find(set);
      IndexMap* indices = sounds ? sounds->Find(sound) : nullptr;
      if (!number || !indices || !IsSafeSampleName(name)) {
        engine::Debug::LogWarning("Error loading sample: " + name);
        continue;
      }
      // emplace keeps an entry that is already there, which is what gives the file order its
      // meaning.
      indices->emplace(*number, HitSoundSample{name});
    } catch (const std::exception& e) {
      engine::Debug::LogWarning(std::string(e.what()) + " (" + name + ")");
    }
  }
  return table;
}

std::string HitSoundSampleTable::SampleSetName(int32_t sampleSet) {
  switch (sampleSet) {
    case 1: return "normal";
    case 2: return "soft";
    case 3: return "drum";
    default: return "default";
  }
}

// The value is compared whole: 8 gives "hitclap", while a combination such as 10 falls to
// "hitnormal".
std::string HitSoundSampleTable::SoundName(int32_t hitSound) {
  switch (hitSound) {
    case 2: return "hitwhistle";
    case 4: return "hitfinish";
    case 8: return "hitclap";
    default: return "hitnormal";
  }
}

std::optional<HitSoundSample> HitSoundSampleTable::Lookup(int32_t sampleSet, int32_t hitSound,
                                                          int32_t customIndex) const {
  // Codes from 4 up have no set; without this check SampleSetName would turn them into "default".
  if (sampleSet >= 4) return std::nullopt;
  const SoundMap* sounds = samples.Find(SampleSetName(sampleSet));
  const IndexMap* indices = sounds ? sounds->Find(SoundName(hitSound)) : nullptr;
  if (!indices) return std::nullopt;
  auto it = indices->find(customIndex);
  if (it == indices->end()) return std::nullopt;
  return it->second;
}

std::string HitSoundSampleTable::LookupName(int32_t sampleSet, int32_t hitSound, int32_t customIndex) const {
  auto entry = Lookup(sampleSet, hitSound, customIndex);
  // An empty name means no sample, and RecordHitSound then leaves the note silent.
  return entry ? entry->ToString() : std::string();
}

}  // namespace game
