#pragma once
// Reading a dialogue script, in its two forms: plain lines (a marker
// character, then speaker, optional expression and text split at colons) and
// a JSON object whose "dialogue" array holds one entry per line. Scripts are
// text resources a mod may replace, so whatever does not fit is logged and
// left out rather than trusted.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct DialogEntry {
  std::string portrait;
  std::string expression;
  std::string text;
  std::string boxState;
  std::string sound;
};

class DialogScript {
 public:
  // A script in the JSON form begins with "{" (its very first character).
  static bool IsJsonForm(std::string_view text) { return !text.empty() && text.front() == '{'; }
  // Lines split at line feeds only (a carriage return stays on its line),
  // blank ones dropped.
  static std::vector<std::string> NonBlankLines(std::string_view text);
  static bool IsNonBlankLine(std::string_view line);
  // At least three colons: split from its first character, more than three pieces.
  static bool HasExpressionField(std::string_view line);
  // True when every line has the expression field (also for no line).
  static bool HasExpression(const std::vector<std::string>& lines);
  // Whether a plain line has text after its speaker (and expression): the
  // marker dropped, at least two pieces (three with expressions).
  static bool HasTextPiece(std::string_view line, bool withExpression);
  // The entries of a JSON script; none (logged, under `name`) when the text
  // does not parse or has no "dialogue" array. Entries missing one of the
  // five keys are logged and left out.
  static std::optional<std::vector<DialogEntry>> ReadEntries(std::string_view text, const std::string& name);
  // Every colon-separated piece, empty ones kept.
  static std::vector<std::string> SplitColons(std::string_view text);
};

}  // namespace game
