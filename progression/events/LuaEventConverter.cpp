/*
 * Turns the text of an event script into NoteEventData records by searching for substrings,
 * without a Lua parser. ExtractEvents collapses blanks, cuts the text into blocks at the step or
 * beat marker, gathers the numbers a condition names in a ValueList and passes the lines that
 * follow to ParseEventLine, which makes one event per number. ConvertStepConditionsToBeats is a
 * separate rewrite of the text that ExtractEvents does not call. Input the helpers reject ends in
 * an EventScriptError, so the caller gets no partial list.
 */
#include "progression/events/LuaEventConverter.h"

#include <regex>
#include <unordered_set>

#include "engine/text/Number.h"
#include "engine/text/Str.h"

namespace game {

using engine::Str;

namespace {

bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

int ReadInt(std::string_view text) {
  auto v = engine::Number::TryParseInt(text, engine::NumberStyle::Integer, engine::Culture::Invariant);
  if (!v) throw EventScriptError("\"" + std::string(text) + "\" is not a whole number");
  return *v;
}

// Cut at every occurrence, empty pieces kept.
std::vector<std::string> Cut(std::string_view text, std::string_view sep) { return Str::Split(text, sep); }

// The condition between "if" and "then", without spaces.
std::string ConditionBody(std::string_view line) {
  // With the spaces gone, callers can cut at "or", "and" and the operators without trimming: "if
  // curBeat == 8 or curBeat == 16 then" gives "curBeat==8orcurBeat==16".
  const size_t ifAt = line.find("if");
  const size_t thenAt = line.find("then");
  // The test against ifAt + 2 keeps the unsigned length below from wrapping when "then" comes
  // first.
  if (ifAt == std::string_view::npos || thenAt == std::string_view::npos || thenAt < ifAt + 2)
    throw EventScriptError("a condition without \"then\": " + std::string(line));
  std::string body(line.substr(ifAt + 2, thenAt - ifAt - 2));
  std::erase(body, ' ');
  return body;
}

// Distinct values in the order first added.
class ValueList {
 public:
  void Add(int v) {
    // insert reports true only for a new value, so a number named twice in a condition yields one
    // event.
    if (seen_.insert(v).second) values_.push_back(v);
  }
  const std::vector<int>& values() const { return values_; }

 private:
  std::vector<int> values_;
  std::unordered_set<int> seen_;
};

void ReadEquality(std::string_view line, ValueList& values) {
  for (const std::string& part : Cut(ConditionBody(line), "or")) {
    const auto pieces = Cut(part, "==");
    if (pieces.size() < 2) throw EventScriptError("a condition part without \"==\": " + std::string(line));
    values.Add(ReadInt(pieces[1]));
  }
}

// Both bounds are made inclusive before the loop: "curBeat >= 8 and curBeat < 12" reads 8 and 12,
// lowers the upper bound to 11 and adds 8, 9, 10 and 11.
void ReadRange(std::string_view line, ValueList& values) {
  // The two-character operator is looked for first because ">" is also found inside ">="; cutting
  // there would leave "=8" for ReadInt.
  const std::string low = Has(line, ">=") ? ">=" : ">";
  const std::string high = Has(line, "<=") ? "<=" : "<";
  // Wider than int, so stepping a bound past the int limits and counting the range cannot
  // overflow.
  long long from = 0, to = 0;
  for (const std::string& part : Cut(ConditionBody(line), "and")) {
    if (Has(part, low)) from = ReadInt(Cut(part, low)[1]);
    if (Has(part, high)) to = ReadInt(Cut(part, high)[1]);
  }
  if (low == ">") ++from;
  if (high == "<") --to;
  // An empty range is no error: "> 8 and < 9" becomes 9 to 8 and adds nothing.
  if (from > to) return;
  // Checked before the loop, so a huge range fails without filling the list first.
  if (to - from + 1 > LuaEventConverter::kMaxRangeValues)
    throw EventScriptError("a range of more than 20000 values: " + std::string(line));
  for (long long v = from; v <= to; ++v) values.Add(static_cast<int>(v));
}

// For optional arguments, where a missing one becomes an empty string; Need guards the required
// ones.
std::string Arg(const std::vector<std::string>& a, size_t i) { return i < a.size() ? a[i] : std::string(); }

// Arguments keep the blank after their comma, so " bf" becomes "bf"; text without a space comes
// back whole.
std::string AfterFirstSpace(const std::string& s) {
  const size_t at = s.find(' ');
  return at == std::string::npos ? s : s.substr(at + 1);
}

void Need(const std::vector<std::string>& args, size_t n, std::string_view line) {
  if (args.size() < n)
    throw EventScriptError("a call with fewer than " + std::to_string(n) + " arguments: " + std::string(line));
}

// Copies the text between matches unchanged and divides each captured number by 4, dropping the
// remainder, so steps 128 to 131 all become beat 32. The match iterators point into text, which
// must stay alive and unmodified throughout.
std::string Replace(const std::string& text, const std::regex& pattern, const char* word) {
  std::string out;
  auto last = text.cbegin();
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
    const std::smatch& m = *it;
    out.append(last, m[0].first);
    auto n = engine::Number::TryParseInt(m[1].str(), engine::NumberStyle::Integer, engine::Culture::Invariant);
    if (!n) throw EventScriptError("the step number " + m[1].str() + " is out of range");
    out += std::string(word) + std::to_string(*n / 4);
    last = m[0].second;
  }
  out.append(last, text.cend());
  return out;
}

}  // namespace

std::string LuaEventConverter::ConvertStepConditionsToBeats(std::string_view text) {
  if (text.size() > kMaxScriptBytes) throw EventScriptError("the script is larger than 1 MiB");
  static const std::regex equality(R"(curStep\s*==\s*(\d+))");
  static const std::regex modulo(R"(curStep\s*%\s*(\d+))");
  // The equality pattern needs "==" right after curStep, so it passes over "curStep % 8 == 0"; the
  // second pass then turns that into "curBeat % 2 == 0".
  return Replace(Replace(std::string(text), equality, "curBeat == "), modulo, "curBeat % ");
}

std::string LuaEventConverter::CollapseSpaces(std::string_view text) {
  // Line breaks are not blanks here, because ExtractEvents still has to split the result into
  // lines.
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
  auto space = [&](char c) { return blank(c) || c == '\r' || c == '\n'; };
  size_t b = 0, e = text.size();
  while (b < e && space(text[b])) ++b;
  while (e > b && space(text[e - 1])) --e;
  std::string out;
  out.reserve(e - b);
  for (size_t i = b; i < e; ++i) {
    if (!blank(text[i])) {
      out += text[i];
      continue;
    }
    out += ' ';
    while (i + 1 < e && blank(text[i + 1])) ++i;
  }
  return out;
}

// Pieces are not trimmed: ('a', 'b') gives "a" and " b". A line lacking either parenthesis gives
// an empty list, and ParseEventLine decides whether that is an error.
std::vector<std::string> LuaEventConverter::GetCallArguments(std::string_view line) {
  const size_t open = line.find('(');
  const size_t close = line.find(')');
  if (open == std::string_view::npos || close == std::string_view::npos) return {};
  if (close < open) throw EventScriptError("a \")\" before the \"(\": " + std::string(line));
  std::string inner(line.substr(open + 1, close - open - 1));
  std::erase(inner, '"');
  std::erase(inner, '\'');
  return Str::Split(inner, ',');
}

// The branches look for a word anywhere in the line, so their order matters: "doTweenZoom" also
// contains "doTween", and the closing parenthesis test would accept the calls named above it. A
// zoom whose second argument is not camGame falls to the general tween branch.
std::vector<NoteEventData> LuaEventConverter::ParseEventLine(std::string_view line, const std::vector<int>& steps,
                                                             const std::vector<int>& beats) {
  if (line.empty()) return {};
  const std::vector<std::string> a = GetCallArguments(line);
  const std::string t = Str::Trim(line);
  // Called only by branches that take the event's name from the call itself, so other lines never
  // raise this error.
  auto nameOfT = [&]() {
    const size_t open = t.find('(');
    if (open == std::string::npos) throw EventScriptError("a call without \"(\": " + std::string(line));
    return t.substr(0, open);
  };
  std::string tag, name, d1, d2, d3;
  if (Has(line, "setTextString")) {
    Need(a, 2, line);
    tag = "makeLuaText-" + a[0] + "-" + a[1], name = "Lyric", d1 = a[0], d2 = a[1];
  } else if (Has(line, "makeLuaText")) {
    Need(a, 2, line);
    tag = "makeLuaText-" + a[1], name = "Lyric", d1 = a[0] == "set" || a[0] == "sung" ? a[0] : "", d2 = a[1],
    d3 = Arg(a, 2);
  } else if (Has(line, "cameraShake")) {
    Need(a, 3, line);
    tag = "Screen Shake-" + a[1] + "-" + a[2], name = "Screen Shake", d1 = a[1], d2 = a[2];
  } else if (Has(line, "doTweenZoom") && a.size() >= 4 && Str::Trim(a[1]) == "camGame") {
    tag = "doTweenZoom-" + a[1] + "-" + a[2], name = "Set Cam Zoom", d1 = a[2], d2 = a[3];
  } else if (Has(line, "doTween")) {
    name = nameOfT();
    // With no steps or beats no event is made, so a short call is let through then.
    if (!steps.empty() || !beats.empty()) Need(a, 4, line);
    tag = t, d1 = Arg(a, 1), d2 = Arg(a, 2), d3 = Arg(a, 3);
  } else if (Has(line, "triggerEvent")) {
    if (a.empty()) throw EventScriptError("a triggered event without arguments: " + std::string(line));
    if (a[0] == "Lyric" || a[0] == "lyric") {
      Need(a, 3, line);
      tag = "makeLuaText-" + a[1] + "-" + a[2], name = "Lyric", d1 = a[1], d2 = a[2], d3 = Arg(a, 3);
    } else if (a[0] == "Change Character" || a[0] == "Play Animation") {
      Need(a, 3, line);
      tag = a[0] + "-" + a[1] + "-" + a[2], name = a[0], d1 = AfterFirstSpace(a[1]), d2 = AfterFirstSpace(a[2]);
    } else {
      tag = t, name = a[0], d1 = Arg(a, 1), d2 = Arg(a, 2), d3 = Arg(a, 3);
    }
  } else if (Has(line, "(") && Has(line, ")")) {
    tag = t, name = nameOfT(), d1 = Arg(a, 0), d2 = Arg(a, 1), d3 = Arg(a, 2);
  } else {
    return {};
  }
  std::vector<NoteEventData> out;
  out.reserve(steps.size() + beats.size());
  // The -1 marks the unit not in use; the constructor works out the start time from the other.
  for (int s : steps) out.emplace_back(-1, tag, name, d1, d2, d3, true, s, -1);
  for (int b : beats) out.emplace_back(-1, tag, name, d1, d2, d3, true, -1, b);
  return out;
}

std::vector<NoteEventData> LuaEventConverter::ExtractEvents(std::string_view text, bool byBeat) {
  if (text.size() > kMaxScriptBytes) throw EventScriptError("the script is larger than 1 MiB");
  const std::string marker = byBeat ? "if curBeat" : "if curStep";
  const std::string w = CollapseSpaces(text);
  std::vector<NoteEventData> result;
  const size_t s = w.find(marker);
  if (s == std::string::npos) return result;
  const size_t t = w.find("if curStep");
  // In a step pass t equals s and the window runs to the end. In a beat pass it is cut at t only
  // if the first step condition follows the first beat condition.
  const std::string window = t != std::string::npos && t > s ? w.substr(s, t - s) : w.substr(s);

  auto append = [&](std::vector<NoteEventData> events) {
    for (auto& e : events) result.push_back(std::move(e));
  };
  for (const std::string& piece : Cut(window, marker)) {
    if (piece.empty()) continue;
    // Cutting removed the marker; it is put back so the condition line can be recognised below.
    const std::string block = marker + piece;
    // Fresh for each block, so one condition's numbers do not reach the next block's calls.
    ValueList values;
    for (const std::string& line : Str::Split(block, '\n')) {
      if (line.empty()) continue;
      const bool marked = Has(line, marker);
      const bool modulo = Has(line, "%");
      // A remainder condition such as "if curBeat % 4 == 0 then" matches none of the branches, so
      // the values stay empty and the calls under it make no events.
      if (marked && Has(line, "==") && !modulo) {
        ReadEquality(line, values);
      } else if (marked && Has(line, "and") && Has(line, ">") && Has(line, "<")) {
        ReadRange(line, values);
      } else if (!marked || !modulo) {
        static const std::vector<int> none;
        append(byBeat ? ParseEventLine(line, none, values.values()) : ParseEventLine(line, values.values(), none));
      }
    }
  }

  const size_t start = text.find("function onSongStart()");
  if (start == std::string_view::npos) return result;
  const size_t end = text.find("end", start);
  if (end == std::string_view::npos) throw EventScriptError("the song-start function has no \"end\"");
  const auto lines = Str::Split(text.substr(start, end - start), '\n');
  for (size_t i = 1; i < lines.size(); ++i) append(ParseEventLine(lines[i], {0}, {}));
  return result;
}

}  // namespace game
