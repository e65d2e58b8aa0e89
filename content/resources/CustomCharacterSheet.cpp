/*
 * Parses the sheet, then turns its entries one by one into GIF character records. A bad entry is
 * dropped alone and the rest are still read.
 */
#include "content/resources/CustomCharacterSheet.h"

#include <nlohmann/json.hpp>

#include "base/log/DebugLogger.h"
#include "base/store/PlayerDataStore.h"
#include "engine/files/SafePath.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"

namespace game {

namespace {

using OrderedJson = nlohmann::ordered_json;

// A missing key and a value that is not text both read as empty.
std::string Text(const OrderedJson& entry, const char* key) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::shared_ptr<CharacterResource> ReadEntry(const OrderedJson& entry) {
  if (!entry.is_object()) return nullptr;
  auto data = CharacterGifData::FromJson(Text(entry, "Data"));
  if (!data) return nullptr;
  if (PlayerDataStore::ThisRun().debugMode)
    DebugLogger::LogInfo("SelectedCharacterResource :: DownloadCustomCharacterCor :: gifCharacterData: " +
                         Text(entry, "OrderedJson"));
  // Without "ID" the description keeps its own id. An "ID" that is not text, such as the number 7,
  // empties the id and so drops the entry.
  if (auto id = entry.find("ID"); id != entry.end()) data->id = id->is_string() ? id->get<std::string>() : "";
  if (data->id.empty()) return nullptr;
  // The id names the character's saved file and its stored keys.
  if (!engine::SafePath::IsSafeId(data->id)) {
    engine::Debug::LogWarning("Custom character sheet: skipped an entry whose id is not a plain name: " + data->id);
    return nullptr;
  }
  auto partnerOnly = entry.find("PARTNER Only");
  // Just the text "1" counts; the number 1 or true leaves the character open to all roles.
  const bool partner = partnerOnly != entry.end() && partnerOnly->is_string() && partnerOnly->get<std::string>() == "1";
  auto r = CharacterResource::FromGifData(std::move(data), partner);
  // Replaces the name made from the id: "Bob" by "Ann" is shown on two lines, as "Bob" and "by
  // Ann".
  if (r) r->Name = Text(entry, "Name") + "\nby " + Text(entry, "Creator");
  return r;
}

}  // namespace

std::optional<std::vector<std::shared_ptr<CharacterResource>>> CustomCharacterSheet::Read(const std::string& text) {
  auto parsed = engine::Json::ParseOrderedDocument(text);
  if (!parsed || !parsed->is_object()) {
    engine::Debug::LogWarning("The custom character sheet is not a JSON object");
    return std::nullopt;
  }
  std::vector<std::shared_ptr<CharacterResource>> out;
  auto data = parsed->find("data");
  // An empty list tells the caller the sheet was readable but held no entries, unlike the nullopt
  // above.
  if (data == parsed->end() || !(data->is_array() || data->is_object())) return out;
  for (const OrderedJson& entry : *data)
    if (auto r = ReadEntry(entry)) out.push_back(std::move(r));
  return out;
}

}  // namespace game
