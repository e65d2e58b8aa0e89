/*
 * Reads the character records from JSON and answers lookups in them. LoadShipped fetches the text
 * resource and hands it to FromJson, which checks each record's id first and then fills in icon,
 * voices, offsets and songs. Bad members are mostly dropped or left at their defaults, so one of
 * them does not cost the rest of the file. Icons and voices are loaded during parsing, so reading
 * the config also loads its assets.
 */
#include "content/resources/CharacterConfig.h"

#include <nlohmann/json.hpp>

#include "engine/files/SafePath.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace game {

namespace {

using OrderedJson = nlohmann::ordered_json;

// A missing key or a non-array gives an empty list. Entries that are not integers, or do not fit
// an int, are left out: [60, "x", 64] gives {60, 64}.
std::vector<int> IntList(const OrderedJson& j, const char* key) {
  std::vector<int> out;
  auto it = j.find(key);
  if (it == j.end() || !it->is_array()) return out;
  for (const OrderedJson& v : *it)
    if (v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX)
      out.push_back(static_cast<int>(v.get<int64_t>()));
  return out;
}

// A resource path of the record, or empty for one that is missing or could leave the resources.
std::string AssetPath(const OrderedJson& v, const std::string& owner) {
  if (!v.is_string()) return {};
  std::string path = v.get<std::string>();
  if (path.empty()) return {};
  if (!engine::SafePath::IsSafeRelative(path)) {
    engine::Debug::LogWarning("CharacterConfig: " + owner + " names an unsafe path: " + path);
    return {};
  }
  return path;
}

}  // namespace

// An override wins even when its list is empty; the common offsets serve just the songs without
// one. The reference points into this record, so it must not outlive it.
const std::vector<int>& CharacterData::GetInstOffsets(const std::string& songId) const {
  for (const CharacterSongData& s : instOffsets)
    if (s.songId == songId) return s.instOffsets;
  return commonInstOffsets;
}

CharacterConfig CharacterConfig::FromJson(const std::string& text) {
  CharacterConfig config;
  auto parsed = engine::Json::ParseOrderedDocument(text);
  if (!parsed || !parsed->is_object()) {
    engine::Debug::LogError("CharacterConfig: not a JSON object");
    return config;
  }
  auto list = parsed->find("characterData");
  if (list == parsed->end() || !list->is_array()) return config;
  for (const OrderedJson& r : *list) {
    if (!r.is_object()) continue;
    CharacterData d;
    if (auto id = r.find("characterID"); id != r.end() && id->is_string()) d.characterID = id->get<std::string>();
    // Checked before anything is loaded, so a skipped record costs no assets, and later warnings
    // can name their owner.
    if (!engine::SafePath::IsSafeId(d.characterID)) {
      engine::Debug::LogWarning("CharacterConfig: skipped a record without a plain id: " + d.characterID);
      continue;
    }
    if (auto icon = r.find("characterIcon"); icon != r.end()) {
      const std::string path = AssetPath(*icon, d.characterID);
      if (!path.empty()) d.characterIcon = engine::Resources::Load<engine::Sprite>(path);
    }
    if (auto voices = r.find("voices"); voices != r.end() && voices->is_array()) {
      for (const OrderedJson& v : *voices) {
        const std::string path = AssetPath(v, d.characterID);
        // An unusable path still adds a null entry. Leaving it out would move later voices to the
        // wrong slot: with a bad second path, the third voice must stay at index 2.
        d.voices.push_back(path.empty() ? nullptr : engine::Resources::Load<engine::AudioClip>(path));
      }
    }
    d.commonInstOffsets = IntList(r, "commonInstOffsets");
    if (auto songs = r.find("instOffsets"); songs != r.end() && songs->is_array()) {
      for (const OrderedJson& s : *songs) {
        if (!s.is_object()) continue;
        CharacterSongData song;
        if (auto id = s.find("songId"); id != s.end() && id->is_string()) song.songId = id->get<std::string>();
        song.instOffsets = IntList(s, "instOffsets");
        d.instOffsets.push_back(std::move(song));
      }
    }
    if (auto ids = r.find("songIds"); ids != r.end() && ids->is_array())
      for (const OrderedJson& s : *ids)
        if (s.is_string()) d.songIds.push_back(s.get<std::string>());
    config.characterData.push_back(std::move(d));
  }
  return config;
}

// A missing resource and unreadable text both end as an empty config, so callers see no difference
// between them.
CharacterConfig CharacterConfig::LoadShipped() {
  auto text = engine::Resources::Load<engine::TextAsset>(kResourcePath);
  if (!text) return {};
  return FromJson(text->text);
}

// With duplicate ids the first record wins. The pointer goes into characterData, so adding or
// removing records can invalidate it; null means the id is unknown.
const CharacterData* CharacterConfig::Find(const std::string& characterId) const {
  for (const CharacterData& d : characterData)
    if (d.characterID == characterId) return &d;
  return nullptr;
}

}  // namespace game
