/*
 * Parses a sound font's regions, drops those that cannot be placed on the keyboard and finds the
 * region for a key. The constructors run Load, which works on a local list and moves it into Items
 * only once it is filtered and sorted. FindRegion relies on that order, and SetOctaveOffset on the
 * mean key Load computed.
 */
#include "content/soundfont/SoundFontData.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "engine/log/Debug.h"

namespace game {

namespace {
// A number outside the int range (a damaged or hostile file) keeps the default.
void ReadInt(const nlohmann::json& j, const char* name, int& out) {
  // A missing or non-numeric member also leaves out as it was.
  auto it = j.find(name);
  if (it == j.end() || !it->is_number()) return;
  if (it->is_number_unsigned()) {
    // Unsigned values are compared as such, since one above the int64_t range would not survive
    // the signed branch.
    if (const auto v = it->get<uint64_t>(); v <= static_cast<uint64_t>(std::numeric_limits<int>::max()))
      out = static_cast<int>(v);
  } else if (it->is_number_integer()) {
    const auto v = it->get<int64_t>();
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) out = static_cast<int>(v);
  } else if (const double v = it->get<double>();
             v > std::numeric_limits<int>::min() - 1.0 && v < std::numeric_limits<int>::max() + 1.0) {
    // The cast drops the fraction, so 59.9 becomes 59. The bounds are one wider than int for that
    // reason: 2147483647.5 still fits after the cut.
    out = static_cast<int>(v);
  }
}
void ReadText(const nlohmann::json& j, const char* name, std::optional<std::string>& out) {
  auto it = j.find(name);
  if (it != j.end() && it->is_string()) out = it->get<std::string>();
}
SFZItem ReadItem(const nlohmann::json& j) {
  SFZItem s;
  ReadInt(j, "key", s.key);
  ReadInt(j, "lokey", s.lokey);
  ReadInt(j, "hikey", s.hikey);
  ReadInt(j, "pan", s.pan);
  ReadText(j, "loop_mode", s.loop_mode);
  ReadInt(j, "pitch_keycenter", s.pitch_keycenter);
  ReadText(j, "region_label", s.region_label);
  ReadInt(j, "tune", s.tune);
  ReadInt(j, "offset", s.offset);
  ReadInt(j, "end", s.end);
  ReadInt(j, "loop_start", s.loop_start);
  ReadInt(j, "loop_end", s.loop_end);
  ReadText(j, "sample", s.sample);
  ReadInt(j, "lfo06_wave", s.lfo06_wave);
  ReadInt(j, "lfo06_pitch", s.lfo06_pitch);
  ReadInt(j, "lfo06_pitch_oncc129", s.lfo06_pitch_oncc129);
  ReadInt(j, "lfo06_pitch_oncc1", s.lfo06_pitch_oncc1);
  ReadText(j, "lfo06_freq", s.lfo06_freq);
  ReadInt(j, "amplitude_oncc11", s.amplitude_oncc11);
  ReadInt(j, "amplitude_curvecc11", s.amplitude_curvecc11);
  return s;
}
}  // namespace

SoundFontData::SoundFontData(AudioClip* clip, TextAsset* textAsset) : SfzClip(clip), SfzTextAsset(textAsset) {
  // Items stays unset here, unlike after a load that finds no usable region, which leaves an empty
  // list.
  if (textAsset == nullptr) return;
  Load(textAsset->text);
}

SoundFontData::SoundFontData(AudioClip* clip, const std::string& regionsJson) : SfzClip(clip) { Load(regionsJson); }

void SoundFontData::Load(const std::string& text) {
  auto parsed = engine::Json::ParseDocument(text);
  if (!parsed || !parsed->is_array()) throw std::invalid_argument("Sound font regions are not a JSON array");
  const nlohmann::json& j = *parsed;
  std::vector<SFZItem> items;
  for (const auto& e : j) {
    if (!e.is_object()) throw std::invalid_argument("Sound font region is not an object");
    SFZItem s = ReadItem(e);
    // The range covers explicit keys only: 48 and 60 give minKey 48 and maxKey 60. With none,
    // minKey stays 128 and maxKey 0.
    if (s.key != -1) {
      if (s.key > maxKey) maxKey = s.key;
      if (s.key < minKey) minKey = s.key;
    }
    items.push_back(std::move(s));
  }
  // Such a region has neither a key nor a key centre to derive one from.
  std::erase_if(items, [](const SFZItem& s) { return s.pitch_keycenter == 0 && s.key == -1; });
  bool anyKey = std::any_of(items.begin(), items.end(), [](const SFZItem& s) { return s.key != -1; });
  // One region with a key is enough to drop those without, so the final list has keys throughout
  // or not at all.
  if (anyKey) std::erase_if(items, [](const SFZItem& s) { return s.key == -1; });
  Items = std::vector<SFZItem>();
  if (items.empty()) {
    Debug::LogError("ERROR SOUNDFONT " + (SfzClip ? SfzClip->name : std::string()));
    return;
  }
  // Summed wide: keys far outside the MIDI range must not overflow the mean.
  int64_t sum = 0;
  for (const auto& s : items) sum += s.EffectiveKey();
  // Integer division cuts the mean: keys 60, 64 and 67 sum to 191 and give 63.
  averageKey = static_cast<int>(sum / static_cast<int64_t>(items.size()));
  // The list is not sorted yet, so this is the first kept region in the text's order.
  if (averageKey == 0) averageKey = items.front().EffectiveKey();
  Debug::Log("Sfz item count " + std::to_string(items.size()) + " average key " + std::to_string(averageKey));
  // Stable, so of several regions with the same key the one listed first is the one FindRegion
  // returns.
  std::stable_sort(items.begin(), items.end(), [](const SFZItem& a, const SFZItem& b) { return a.key < b.key; });
  Items = std::move(items);
}

// Tries an exact key, then a lokey to hikey range, then the next higher key, then the end of the
// list. With keys 48 and 60 and default ranges, 55 gets region 60, and so does 72. The pointer
// refers into Items and lasts only until that list changes.
const SFZItem* SoundFontData::FindRegion(int k) const {
  if (!Items || Items->empty()) return nullptr;
  const auto& v = *Items;
  for (const auto& s : v)
    if (s.key == k) return &s;
  for (const auto& s : v)
    if (s.lokey <= k && k <= s.hikey) return &s;
  for (const auto& s : v)
    if (s.key >= k) return &s;
  return k < v.front().key ? &v.front() : &v.back();
}

void SoundFontData::SetOctaveOffset(int averageHeroMidi) {
  // Whole octaves only, cut toward zero: averageKey 72 against 50 gives 22 / 12 = 1 and an offset
  // of 12, while 50 against 72 gives -12. The 64-bit difference cannot overflow.
  const int64_t octaves = (static_cast<int64_t>(averageKey) - averageHeroMidi) / 12;
  offsetKey = static_cast<int>(
      std::clamp<int64_t>(octaves * 12, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace game
