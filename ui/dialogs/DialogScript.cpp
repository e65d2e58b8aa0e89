/*
 * Turns script text into pieces a dialogue can use, keeping no state between calls. Plain scripts
 * are cut into non-blank lines, and whether they carry expressions sets how many pieces a line
 * needs. JSON scripts take a separate path straight to finished entries.
 */
#include "ui/dialogs/DialogScript.h"

#include <array>

#include "engine/json/Json.h"
#include "engine/log/Debug.h"

namespace game {
using namespace engine;

std::vector<std::string> DialogScript::SplitColons(std::string_view text) {
  std::vector<std::string> pieces;
  size_t from = 0;
  for (;;) {
    const size_t at = text.find(':', from);
    // The piece after the last colon is taken here, so n colons give n + 1 pieces: "a::b" gives
    // "a", "" and "b", and an empty text gives one empty piece.
    if (at == std::string_view::npos) {
      pieces.emplace_back(text.substr(from));
      return pieces;
    }
    pieces.emplace_back(text.substr(from, at - from));
    from = at + 1;
  }
}

bool DialogScript::IsNonBlankLine(std::string_view line) {
  for (char c : line)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\v' && c != '\f') return true;
  return false;
}

std::vector<std::string> DialogScript::NonBlankLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t from = 0;
  // The end of the text closes the last line too; from then becomes size + 1, which ends the loop.
  while (from <= text.size()) {
    size_t at = text.find('\n', from);
    if (at == std::string_view::npos) at = text.size();
    const std::string_view line = text.substr(from, at - from);
    if (IsNonBlankLine(line)) lines.emplace_back(line);
    from = at + 1;
  }
  return lines;
}

bool DialogScript::HasExpressionField(std::string_view line) {
  size_t colons = 0;
  // A marker that is itself a colon counts: ":hero:happy:hi" has three and passes, ":hero:hi" has
  // two and does not.
  for (char c : line) colons += c == ':' ? 1 : 0;
  return colons >= 3;
}

bool DialogScript::HasExpression(const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    if (!HasExpressionField(line)) return false;
  return true;
}

bool DialogScript::HasTextPiece(std::string_view line, bool withExpression) {
  if (line.empty()) return false;
  // Without its marker ":hero:hi" leaves "hero" and "hi": enough without expressions, one short
  // with them.
  return SplitColons(line.substr(1)).size() >= (withExpression ? 3u : 2u);
}

std::optional<std::vector<DialogEntry>> DialogScript::ReadEntries(std::string_view text, const std::string& name) {
  auto doc = Json::Parse(text);
  if (!doc) {
    Debug::LogError("Dialogue " + name + " does not read: " + doc.error);
    return std::nullopt;
  }
  const JsonNode list = (*doc)["dialogue"];
  if (!list.IsArray()) {
    Debug::LogError("Dialogue " + name + " has no \"dialogue\" array");
    return std::nullopt;
  }
  static constexpr std::array<const char*, 5> kKeys = {"portrait", "expression", "text", "boxState", "sound"};
  std::vector<DialogEntry> entries;
  for (size_t i = 0; i < list.Count(); ++i) {
    const JsonNode e = list[i];
    bool complete = e.IsObject();
    for (const char* key : kKeys) complete = complete && !e[key].IsMissing();
    if (!complete) {
      Debug::LogWarning("Dialogue " + name + ": entry " + std::to_string(i) + " lacks one of its five keys, left out");
      continue;
    }
    // Braces fill DialogEntry by position, so this order must match its fields.
    entries.push_back(
        {e["portrait"].Value(), e["expression"].Value(), e["text"].Value(), e["boxState"].Value(), e["sound"].Value()});
  }
  return entries;
}

}  // namespace game
