/*
 * Reads the cast from JSON text and looks characters up by id. Read builds and tests one entry at
 * a time, then appends it or notes its index, so a bad entry does not cost the others. A field
 * that is not text reads as empty and meets the same tests.
 */
#include "modes/musicloop/LoopCharacterList.h"

#include <algorithm>
#include <set>

#include "engine/files/SafePath.h"
#include "engine/json/Json.h"

namespace game {
using namespace engine;

namespace {

bool LoopListIsPlainId(const std::string& id) {
  if (id.empty() || id.size() > 64) return false;
  return std::all_of(id.begin(), id.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

std::string LoopListText(const JsonNode& node) { return node.IsString() ? node.Value() : ""; }

}  // namespace

LoopCharacterList LoopCharacterList::Read(const std::string& text, std::string& error) {
  error.clear();
  LoopCharacterList list;
  auto doc = Json::Parse(text);
  if (!doc) {
    error = doc.error;
    return list;
  }
  list.placeholder = LoopListText((*doc)["placeholder"]);
  const JsonNode cast = (*doc)["characters"];
  if (!cast.IsArray()) {
    error = "no list of characters";
    return list;
  }
  std::set<std::string> seen;
  std::string bad;
  for (size_t i = 0; i < cast.Count(); ++i) {
    const JsonNode c = cast.At(static_cast<long long>(i));
    LoopCharacterEntry e;
    e.id = LoopListText(c["id"]);
    e.twin = LoopListText(c["twin"]);
    e.horror = c["horror"].AsBool();
    e.turnOnHorror = c["turnOnHorror"].AsBool();
    e.turnOffHorror = c["turnOffHorror"].AsBool();
    e.picture = LoopListText(c["picture"]);
    e.icon = LoopListText(c["icon"]);
    e.iconOff = LoopListText(c["iconOff"]);
    // The twin is tested for form alone, as its entry may come later in the array; whether it
    // exists is not checked here.
    bool ok = LoopListIsPlainId(e.id) && !seen.count(e.id) && (e.twin.empty() || LoopListIsPlainId(e.twin));
    for (const std::string* path : {&e.picture, &e.icon, &e.iconOff}) ok = ok && SafePath::IsSafeRelative(*path);
    for (const JsonNode& clip : c["loops"].IsArray() ? c["loops"].AsArray() : std::vector<JsonNode>{}) {
      const std::string path = LoopListText(clip);
      ok = ok && SafePath::IsSafeRelative(path);
      e.loops.push_back(path);
    }
    if (!ok) {
      bad += " #" + std::to_string(i);
      continue;
    }
    // Accepted ids alone are remembered: the first good entry keeps the id, and one left out does
    // not block a later entry with that id.
    seen.insert(e.id);
    list.characters.push_back(std::move(e));
  }
  if (!bad.empty()) error = "characters left out (bad id or path, or a repeated id):" + bad;
  return list;
}

// The pointer leads into characters, so it holds only until that vector changes or the list goes
// away; null when no entry matches.
const LoopCharacterEntry* LoopCharacterList::Find(const std::string& id) const {
  for (const LoopCharacterEntry& e : characters)
    if (e.id == id) return &e;
  return nullptr;
}

}  // namespace game
