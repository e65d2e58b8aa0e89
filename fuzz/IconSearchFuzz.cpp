// The avatar picker's icon search over the song catalogue's icon entries
// (downloaded) with the player's search text. Input: the search text on the
// first line, then one entry a line, its fields split by '|': icon name,
// song name, singer, song id, week id, mod id. Entries are kept once per
// icon name; a search finds, in list order, exactly the entries one of whose
// fields holds the text, letter case aside, and an empty text finds all.
#include <string>
#include <string_view>
#include <vector>

#include "content/util/CharacterIconEntry.h"
#include "engine/text/Str.h"
#include "fuzz/FuzzEngine.h"

namespace {

std::vector<std::string> Split(std::string_view text, char by) {
  std::vector<std::string> parts;
  while (true) {
    const size_t at = text.find(by);
    parts.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> lines = Split(std::string_view(reinterpret_cast<const char*>(data), size), '\n');
  const std::string& search = lines.front();
  std::vector<game::CharacterIconEntry> entries;
  for (size_t i = 1; i < lines.size(); ++i) {
    std::vector<std::string> fields = Split(lines[i], '|');
    fields.resize(6);
    game::CharacterIconEntry entry;
    entry.IconName = fields[0];
    entry.SongName = fields[1];
    entry.Singer = fields[2];
    entry.SongId = fields[3];
    entry.WeekId = fields[4];
    entry.ModId = fields[5];
    bool known = false;
    for (const auto& e : entries) known = known || e.IconName == entry.IconName;
    const size_t before = entries.size();
    RB_FUZZ_CHECK(game::CharacterIconEntry::AddUnique(entries, entry) == !known);
    RB_FUZZ_CHECK(entries.size() == before + (known ? 0 : 1));
  }
  const std::string key = engine::Str::ToLower(search);
  const auto found = game::CharacterIconEntry::Search(entries, search);
  size_t next = 0;
  for (const auto& e : entries) {
    bool holds = false;
    for (const std::string* field : {&e.IconName, &e.SongId, &e.SongName, &e.Singer, &e.WeekId, &e.ModId})
      holds = holds || engine::Str::ToLower(*field).find(key) != std::string::npos;
    if (!holds) continue;
    RB_FUZZ_CHECK(next < found.size() && found[next] == &e);
    ++next;
  }
  RB_FUZZ_CHECK(next == found.size());
  if (search.empty()) RB_FUZZ_CHECK(found.size() == entries.size());
  return 0;
}
