/*
 * Turns the text of a ui script into a checked list of steps, and builds the demo, backup, restore
 * and web game routes by writing such a text and parsing it the same way. Parse checks a line's
 * bytes, cuts its comment, reads an optional time, folds verb variants such as tap* into a base
 * verb with flags, then lets the verb's branch eat the rest word by word from one shrinking view.
 * The first line at fault ends it with source, line number and reason, so a caller gets a whole
 * script or none. LoadFile adds reading, a size limit and the resolving of touches files, which
 * Parse leaves as written. PathText, OpText and MeasureText turn parsed values back into script
 * words.
 */
#include "app/UiScript.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>

#include "app/JourneyDirectives.h"
#include "engine/text/Str.h"

namespace app {

namespace {
// Writes "source:line: what" when the caller passed a place for it; a null `error` is allowed and
// drops the message. Parse's `fail` ignores the returned false and gives back an empty optional
// instead.
bool FailLine(std::string* error, const std::string& source, int line, const std::string& what) {
  if (error) *error = source + ":" + std::to_string(line) + ": " + what;
  return false;
}

// From 1 to 128 bytes without control characters. The limit counts bytes, not letters, so a name
// in a script beyond ASCII reaches it sooner.
bool ValidName(const std::string& name) {
  if (name.empty() || name.size() > 128) return false;
  // The bytes must be unsigned here: as a signed char the bytes of a UTF-8 letter would be
  // negative, fall below 0x20 and be refused.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

// The carriage return counts as a blank because getline leaves it at the end of a line that ends
// in CR LF; without it the last word of such a line would carry it along.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Cuts the next word off `rest`; empty when none is left.
std::string NextWord(std::string_view& rest) {
  size_t at = 0;
  while (at < rest.size() && IsSpace(rest[at])) ++at;
  size_t end = at;
  while (end < rest.size() && !IsSpace(rest[end])) ++end;
  // Copied before the view moves on, so the word stays usable however far `rest` is cut
  // afterwards.
  std::string word(rest.substr(at, end - at));
  // Leaves `rest` at the blank after the word, or empty; a text that follows is trimmed later by
  // TextOf.
  rest.remove_prefix(end);
  return word;
}

// The next word, read past a "not" that turns `holds` off ("not collected").
std::string NextWordPastNot(std::string_view& rest, bool& holds) {
  std::string word = NextWord(rest);
  // One "not" is read past and no more: "not not collected" gives back the second "not", which the
  // callers then refuse as an unexpected word.
  if (word != "not") return word;
  holds = false;
  return NextWord(rest);
}

// What is left as a text: trimmed, or inside its double quotes as it stands.
std::optional<std::string> TextOf(std::string_view rest) {
  while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
  while (!rest.empty() && IsSpace(rest.back())) rest.remove_suffix(1);
  // Without an opening quote the trimmed text is taken whole, quotes further in included; an empty
  // rest gives an empty text, not a failure.
  if (rest.empty() || rest.front() != '"') return std::string(rest);
  // A lone quote is both first and last character, so the size is checked too: it has an opening
  // quote and no closing one.
  if (rest.size() < 2 || rest.back() != '"') return std::nullopt;
  // Only the outer pair is cut: blanks at the ends and quotes inside stay as written, with no
  // escapes read.
  return std::string(rest.substr(1, rest.size() - 2));
}

// A time from 0 to 1,000,000 seconds; none for anything else. Used for a step's time and for the
// length of wait, hidden and unfocused.
std::optional<double> Seconds(const std::string& word) {
  // stod by itself would take leading blanks, a sign, "inf" and "nan"; asking for a digit or point
  // first keeps those out.
  if (word.empty() || !(std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '.')) return std::nullopt;
  size_t used = 0;
  double v = 0;
  try {
    v = std::stod(word, &used);
  } catch (...) {
    // stod throws on a word with no number in it, such as ".", and on one beyond a double's range;
    // both end as no time.
    return std::nullopt;
  }
  // `used` is how far stod read. For "3s" it is 1 of 2 characters, so a number with something
  // behind it is refused rather than cut short.
  if (used != word.size() || !std::isfinite(v) || v < 0 || v > 1e6) return std::nullopt;
  return v;
}

// Splits "Popup/Panel" into its names, outermost first; none when a name in it is empty or not
// valid.
std::optional<std::vector<std::string>> PathOf(const std::string& word) {
  std::vector<std::string> path;
  std::string part;
  std::istringstream parts(word);
  while (std::getline(parts, part, '/')) {
    // An empty part fails here, so "/A" and "A//B" are refused.
    if (!ValidName(part)) return std::nullopt;
    path.push_back(part);
  }
  // getline yields no empty part after a final slash, so "A/" would pass as "A" without this test.
  // The empty path is tested first, which keeps back() off an empty word.
  if (path.empty() || word.back() == '/') return std::nullopt;
  return path;
}

// Decodes and encodes again: text whose bytes do not come back the same is not accepted as UTF-8.
bool IsUtf8(const std::string& s) { return engine::Str::FromUtf32(engine::Str::ToUtf32(s)) == s; }

// The name goes to the window's picture hook, so it is held to 64 plain characters: no slash, and
// no leading dot, which also rules out "..".
bool ShotName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (unsigned char c : name)
    if (!std::isalnum(c) && c != '-' && c != '_' && c != '.') return false;
  return name.front() != '.';
}

// Wording for the error messages alone; what Parse accepts is decided by its own chain of verbs.
constexpr const char* kVerbs =
    "tap, tap?, tap*, tap2, wheel, drag, type, key, wait, expect, absent, shot, page, touches, autoplay, background, "
    "hidden, unfocused, close, "
    "resize, "
    "network, expect-number, count, gap, gap-down, type-size, line-share, room, contrast, shadow, inside, "
    "drawn-inside, covers, "
    "box, stretch, picture, corner, on-note, "
    "stored, "
    "coins, "
    "best, "
    "achievement, music or sound";

// A number as a script writes it: an optional sign, digits and a point.
std::optional<double> NumberOf(const std::string& word) {
  // Looser than Seconds in allowing a sign, stricter in its spelling: with only digits, points and
  // a leading sign let through, stod cannot meet an exponent, a hex number, "inf" or "nan".
  if (word.empty() || word.size() > 32) return std::nullopt;
  for (size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || (i == 0 && (c == '-' || c == '+'))))
      return std::nullopt;
  }
  size_t used = 0;
  double v = 0;
  try {
    // The loop above lets "1.2.3" and "-" pass. stod stops after "1.2", 3 of 5 characters, which
    // the length test below refuses; on "-" it throws.
    v = std::stod(word, &used);
  } catch (...) {
    return std::nullopt;
  }
  if (used != word.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Compares whole words, so "<" and "<=" cannot be mixed up whatever their order in the table. An
// operator must therefore stand apart from its value, with a blank between.
std::optional<UiStep::Op> OpOf(const std::string& word) {
  static const std::pair<const char*, UiStep::Op> kOps[] = {{"==", UiStep::Op::Eq}, {"!=", UiStep::Op::Ne},
                                                            {"<", UiStep::Op::Lt},  {"<=", UiStep::Op::Le},
                                                            {">", UiStep::Op::Gt},  {">=", UiStep::Op::Ge}};
  for (const auto& [text, op] : kOps)
    if (word == text) return op;
  return std::nullopt;
}

// One table for both directions: MeasureOf reads a script's word by it and MeasureText writes the
// word back, so a new measure needs one entry here.
constexpr std::pair<const char*, UiStep::Measure> kMeasures[] = {
    {"left", UiStep::Measure::Left},     {"right", UiStep::Measure::Right}, {"top", UiStep::Measure::Top},
    {"bottom", UiStep::Measure::Bottom}, {"width", UiStep::Measure::Width}, {"height", UiStep::Measure::Height}};

std::optional<UiStep::Measure> MeasureOf(const std::string& word) {
  for (const auto& [text, measure] : kMeasures)
    if (word == text) return measure;
  return std::nullopt;
}
}  // namespace

const char* MeasureText(UiStep::Measure measure) {
  for (const auto& [text, m] : kMeasures)
    if (m == measure) return text;
  // Reached only by a value the table does not list.
  return "";
}

// The inverse of OpOf. The switch has no default, so a compiler that warns about unhandled
// enumerators can point out a new operator; the return after it serves a value outside the enum.
const char* OpText(UiStep::Op op) {
  switch (op) {
    case UiStep::Op::Eq: return "==";
    case UiStep::Op::Ne: return "!=";
    case UiStep::Op::Lt: return "<";
    case UiStep::Op::Le: return "<=";
    case UiStep::Op::Gt: return ">";
    case UiStep::Op::Ge: return ">=";
  }
  return "==";
}

// `found` stands on the left: Holds(3, Lt, 5) asks whether 3 < 5. Eq and Ne compare exactly, with
// no tolerance, so a measured fraction is better tested with a bound. A NaN holds for Ne alone.
bool Holds(double found, UiStep::Op op, double wanted) {
  switch (op) {
    case UiStep::Op::Eq: return found == wanted;
    case UiStep::Op::Ne: return found != wanted;
    case UiStep::Op::Lt: return found < wanted;
    case UiStep::Op::Le: return found <= wanted;
    case UiStep::Op::Gt: return found > wanted;
    case UiStep::Op::Ge: return found >= wanted;
  }
  return false;
}

// Puts a path back as the script wrote it: {"Popup", "Panel"} gives "Popup/Panel", and an empty
// path an empty text.
std::string PathText(const std::vector<std::string>& path) {
  std::string out;
  for (const std::string& p : path) out += (out.empty() ? "" : "/") + p;
  return out;
}

// Reads the whole text or nothing: the first fault returns an empty optional, with the reason in
// `error` unless that is null. `source` is only a label for that message.
std::optional<UiScript> UiScript::Parse(const std::string& text, const std::string& source, std::string* error) {
  UiScript script;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  // Captures `number` by reference, so a message names the line being read at the time of the
  // call. It returns nullopt itself, which lets a branch report and leave in one statement.
  auto fail = [&](const std::string& what) {
    FailLine(error, source, number, what);
    return std::nullopt;
  };
  while (std::getline(in, raw)) {
    ++number;
    // The raw line is tested, before its comment is cut, so a comment has to be UTF-8 without
    // control characters as well.
    if (!IsUtf8(raw)) return fail("not UTF-8 text");
    for (unsigned char c : raw)
      if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7f) return fail("a control character");
    // `rest` is a view into `line`, which is why the stripped line is kept in a variable that
    // lives as long as the loop body.
    const std::string line = WithoutComment(raw);
    std::string_view rest(line);
    std::string verb = NextWord(rest);
    // Blank lines and lines of comment alone make no step but have been counted, so the numbers in
    // messages match the file.
    if (verb.empty()) continue;
    UiStep step;
    step.line = number;
    // A word that starts like a number is taken for a time even if it is a bad one, so "-1 tap A"
    // is told its time is wrong rather than its action. "nan" and "inf" begin with letters and
    // need naming here; Seconds then refuses them.
    if (std::isdigit(static_cast<unsigned char>(verb[0])) || verb[0] == '-' || verb[0] == '.' || verb == "nan" ||
        verb == "inf") {
      const auto time = Seconds(verb);
      if (!time) return fail("'" + verb + "' is not a time in seconds from 0");
      step.time = *time;
      // The time is optional. When there is one, the verb is the word after it; when there is
      // none, step.time keeps its default.
      verb = NextWord(rest);
      if (verb.empty()) return fail(std::string("expected a step after the time (") + kVerbs + ")");
    } else if (!std::isalpha(static_cast<unsigned char>(verb[0]))) {
      return fail("'" + verb + "' is not a time in seconds from 0");
    }
    // For the verbs that take exactly one word. It reports a missing or surplus word itself
    // through `fail`, so a caller that gets nothing back returns at once and leaves the message as
    // it is.
    auto onlyWord = [&](const std::string& what) -> std::optional<std::string> {
      std::string word = NextWord(rest);
      if (word.empty()) {
        fail("expected '" + verb + " " + what + "'");
        return std::nullopt;
      }
      if (std::string extra = NextWord(rest); !extra.empty()) {
        // The substr drops the angle brackets of `what`: "<seconds>" becomes "seconds", and "wait
        // 2 3" is answered with "unexpected '3' after the seconds".
        fail("unexpected '" + extra + "' after the " + what.substr(1, what.size() - 2));
        return std::nullopt;
      }
      return word;
    };
    // The variants become flags on a plain tap, so the branches below know one tap verb. A tap* is
    // also an ifShown step: it may find nothing to tap and still pass.
    if (verb == "tap?" || verb == "tap*") {
      step.ifShown = true;
      step.repeat = verb == "tap*";
      verb = "tap";
    }
    // Matched as a whole word like the variants above, so a double tap cannot also be optional or
    // repeated.
    if (verb == "tap2") {
      step.twice = true;
      verb = "tap";
    }
    if (verb == "absent!") {
      step.atOnce = true;
      verb = "absent";
    }
    // The picture measures now, on the frame the last step left: what a
    // picture shows on the first frame it is up, before anything redraws it.
    if (verb == "stretch!" || verb == "corner!" || verb == "picture!") {
      step.atOnce = true;
      // Drops the "!" so that the branches further down see the plain verb.
      verb.pop_back();
    }
    if (verb == "tap" || verb == "expect" || verb == "absent") {
      step.kind = verb == "tap" ? UiStep::Kind::Tap : verb == "expect" ? UiStep::Kind::Expect : UiStep::Kind::Absent;
      std::string word = NextWord(rest);
      if (word.empty()) return fail("expected '" + verb + " <object path>'");
      auto path = PathOf(word);
      if (!path) return fail("'" + word + "' is not an object path");
      step.path = std::move(*path);
      // Only expect may go on with a text; behind the path of a tap or an absent another word is
      // an error.
      if (step.kind != UiStep::Kind::Expect) {
        if (std::string extra = NextWord(rest); !extra.empty())
          return fail("unexpected '" + extra + "' after the object path");
      } else {
        auto wanted = TextOf(rest);
        if (!wanted) return fail("a text with an opening quote and no closing one");
        // Asked of `rest`, not of the text read from it, so that 'expect A ""' demands an empty
        // text while 'expect A' demands none. TextOf took its view by value, so `rest` still holds
        // what was written.
        step.hasText = rest.find_first_not_of(" \t\r") != std::string_view::npos;
        // A label of several lines is written on one: "\n" is its line break.
        for (size_t at = wanted->find("\\n"); at != std::string::npos; at = wanted->find("\\n", at + 1))
          wanted->replace(at, 2, "\n");
        step.text = std::move(*wanted);
      }
    } else if (verb == "wheel") {
      step.kind = UiStep::Kind::Wheel;
      const std::string usage = "expected 'wheel <object path> <notches>' (down the page from 0, up below it)";
      // The two declarators are evaluated in order, so the path is cut off first. Testing only the
      // last word is enough: once a word is missing, those after it are empty too.
      const std::string word = NextWord(rest), turn = NextWord(rest);
      if (turn.empty()) return fail(usage);
      auto path = PathOf(word);
      if (!path) return fail("'" + word + "' is not an object path");
      const auto notches = NumberOf(turn);
      // The sign carries the direction, so zero would be a turn that goes nowhere and is refused.
      if (!notches || *notches == 0 || std::fabs(*notches) > kMaxNotches)
        return fail("'" + turn + "' is not a turn of the wheel (notches, 1 to 100 down, -1 to -100 up)");
      if (std::string extra = NextWord(rest); !extra.empty())
        return fail("unexpected '" + extra + "' after the notches");
      step.path = std::move(*path);
      step.number = *notches;
    } else if (verb == "drag") {
      step.kind = UiStep::Kind::Drag;
      const std::string usage = "expected 'drag <object path> <pixels across> <pixels down>'";
      const std::string word = NextWord(rest), across = NextWord(rest), down = NextWord(rest);
      if (down.empty()) return fail(usage);
      auto path = PathOf(word);
      if (!path) return fail("'" + word + "' is not an object path");
      const auto dx = NumberOf(across), dy = NumberOf(down);
      // Tests that there is a number before looking at its size; the zero test below reads *dx and
      // *dy only once both have passed.
      auto pixels = [](const std::optional<double>& d) { return d && std::fabs(*d) <= kMaxDrag; };
      // One of the two may be zero: "0 -40" drags straight up, while "0 0" moves nothing and is
      // refused.
      if (!pixels(dx) || !pixels(dy) || (*dx == 0 && *dy == 0))
        return fail("'" + across + " " + down + "' is not a drag (pixels across and down, up to 10000 either way)");
      if (std::string extra = NextWord(rest); !extra.empty()) return fail("unexpected '" + extra + "' after the drag");
      step.path = std::move(*path);
      step.dx = *dx;
      step.dy = *dy;
    } else if (verb == "type") {
      step.kind = UiStep::Kind::Type;
      auto typed = TextOf(rest);
      if (!typed) return fail("a text with an opening quote and no closing one");
      // Also refuses 'type ""', as TextOf gives an empty text for both. Unlike in expect, a "\n"
      // written in the text stays two characters.
      if (typed->empty()) return fail("expected 'type <text>'");
      step.text = std::move(*typed);
    } else if (verb == "key") {
      step.kind = UiStep::Kind::Key;
      auto word = onlyWord("<key name>");
      if (!word) return std::nullopt;
      // "LeftControl+V": the keys before the last held while it is pressed.
      std::vector<engine::KeyCode> keys;
      // Walks from plus to plus. "LeftControl+V" gives the name from 0 to the plus at 11, then the
      // one from 12 to the end, where no plus is found and the loop stops.
      for (size_t at = 0;;) {
        const size_t plus = word->find('+', at);
        const std::string name = word->substr(at, plus == std::string::npos ? std::string::npos : plus - at);
        auto key = engine::ParseKeyCode(name);
        // The name must be the very one KeyCodeName gives for the key, so other spellings the
        // parser may accept do not count. None and Mouse0 to Mouse2 are no keys to press; the
        // pointer belongs to tap and drag.
        const bool named = key && engine::KeyCodeName(*key) == name && *key != engine::KeyCode::None &&
                           (*key < engine::KeyCode::Mouse0 || *key > engine::KeyCode::Mouse2);
        if (!named) return fail("'" + name + "' is not a key name (Return, Escape, Backspace, A, Alpha1, F1, ...)");
        keys.push_back(*key);
        if (plus == std::string::npos) break;
        at = plus + 1;
      }
      // The loop adds at least one key before it can end, so back() has something to read. The
      // last key is the one pressed; those left are held, in the order written.
      step.key = keys.back();
      keys.pop_back();
      step.held = std::move(keys);
    } else if (verb == "wait" || verb == "hidden" || verb == "unfocused") {
      step.kind = verb == "wait"     ? UiStep::Kind::Wait
                  : verb == "hidden" ? UiStep::Kind::Hidden
                                     : UiStep::Kind::Unfocused;
      auto word = onlyWord("<seconds>");
      if (!word) return std::nullopt;
      auto seconds = Seconds(*word);
      if (!seconds) return fail("'" + *word + "' is not a time in seconds from 0");
      step.seconds = *seconds;
    } else if (verb == "shot") {
      step.kind = UiStep::Kind::Shot;
      auto word = onlyWord("<name>");
      if (!word) return std::nullopt;
      if (!ShotName(*word)) return fail("'" + *word + "' is not a picture name (letters, digits, '-', '_', '.')");
      step.text = *word;
    } else if (verb == "page") {
      step.kind = UiStep::Kind::Page;
      auto word = onlyWord("<address>");
      if (!word) return std::nullopt;
      step.text = *word;
    } else if (verb == "touches") {
      step.kind = UiStep::Kind::Touches;
      auto word = onlyWord("<file>");
      if (!word) return std::nullopt;
      // Kept as written. A relative name is resolved by LoadFile, so a script given straight to
      // Parse hands it on unchanged.
      step.text = *word;
    } else if (verb == "autoplay" || verb == "background") {
      step.kind = verb == "autoplay" ? UiStep::Kind::AutoPlay : UiStep::Kind::Background;
      if (std::string extra = NextWord(rest); !extra.empty()) return fail("unexpected '" + extra + "' after " + verb);
    } else if (verb == "close") {
      step.kind = UiStep::Kind::Close;
      if (std::string extra = NextWord(rest); !extra.empty()) return fail("unexpected '" + extra + "' after close");
    } else if (verb == "network") {
      step.kind = UiStep::Kind::Network;
      const std::string word = NextWord(rest);
      if (word != "down" && word != "up") return fail("expected 'network down' or 'network up'");
      if (std::string extra = NextWord(rest); !extra.empty()) return fail("unexpected '" + extra + "' after " + word);
      // Only "down" and "up" reach this line, so false means down.
      step.up = word == "up";
    } else if (verb == "resize") {
      step.kind = UiStep::Kind::Resize;
      const std::string word = NextWord(rest);
      if (word.empty()) return fail("expected 'resize <width>x<height>'");
      if (std::string extra = NextWord(rest); !extra.empty()) return fail("unexpected '" + extra + "' after the size");
      int w = 0, h = 0;
      char more = 0;
      // Exactly 2 fields may match: "1280x" gives 1, and "1280x720px" gives 3 because %c picks up
      // the "p" after the height.
      if (std::sscanf(word.c_str(), "%dx%d%c", &w, &h, &more) != 2 || w < 100 || h < 100 || w > 8000 || h > 8000)
        return fail("'" + word + "' is not a window size (WIDTHxHEIGHT in pixels, 100 to 8000 each)");
      step.width = w;
      step.height = h;
    } else if (verb == "box") {
      step.kind = UiStep::Kind::Box;
      const std::string usage = "box <object path> <left|right|top|bottom|width|height> <op> <pixels>";
      const std::string word = NextWord(rest);
      if (word.empty()) return fail("expected '" + usage + "'");
      auto path = PathOf(word);
      if (!path) return fail("'" + word + "' is not an object path");
      step.path = std::move(*path);
      // Each word is taken in a statement of its own because every NextWord moves `rest` on; the
      // three are judged together afterwards, so one usage message serves whichever is wrong.
      const auto measure = MeasureOf(NextWord(rest));
      const auto op = OpOf(NextWord(rest));
      const std::string wanted = NextWord(rest);
      if (!measure || !op || wanted.empty()) return fail("expected '" + usage + "'");
      if (std::string extra = NextWord(rest); !extra.empty()) return fail("unexpected '" + extra + "' after the value");
      const auto number = NumberOf(wanted);
      if (!number) return fail("'" + wanted + "' is not a number");
      step.measure = *measure;
      step.op = *op;
      step.number = *number;
    } else if (verb == "picture") {
      step.kind = UiStep::Kind::Picture;
      const std::string first = NextWord(rest), name = NextWord(rest);
      if (name.empty()) return fail("expected 'picture <object path> <name>'");
      auto path = PathOf(first);
      if (!path) return fail("'" + first + "' is not an object path");
      if (!ValidName(name)) return fail("'" + name + "' is not a name");
      if (std::string extra = NextWord(rest); !extra.empty()) return fail("unexpected '" + extra + "' after the name");
      step.path = std::move(*path);
      step.text = name;
    } else if (verb == "on-note") {
      step.kind = UiStep::Kind::OnNote;
      const std::string word = NextWord(rest);
      if (word.empty()) return fail("expected 'on-note <object path>'");
      auto path = PathOf(word);
      if (!path) return fail("'" + word + "' is not an object path");
      if (std::string extra = NextWord(rest); !extra.empty()) return fail("unexpected '" + extra + "' after the path");
      step.path = std::move(*path);
    } else if (verb == "covers") {
      step.kind = UiStep::Kind::Covers;
      const std::string first = NextWord(rest), second = NextWord(rest);
      if (second.empty()) return fail("expected 'covers <object path> <object path>'");
      auto path = PathOf(first);
      if (!path) return fail("'" + first + "' is not an object path");
      auto other = PathOf(second);
      if (!other) return fail("'" + second + "' is not an object path");
      if (std::string extra = NextWord(rest); !extra.empty())
        return fail("unexpected '" + extra + "' after the second path");
      step.path = std::move(*path);
      step.other = std::move(*other);
    } else if (verb == "inside" || verb == "drawn-inside") {
      step.kind = UiStep::Kind::Inside;
      // Both verbs share the kind Inside and the same words; this flag alone tells them apart.
      step.drawn = verb == "drawn-inside";
      const std::string usage = "expected '" + verb + " <object path> <object path> [<pixels>]'";
      const std::string first = NextWord(rest), second = NextWord(rest);
      if (second.empty()) return fail(usage);
      auto path = PathOf(first);
      if (!path) return fail("'" + first + "' is not an object path");
      auto other = PathOf(second);
      if (!other) return fail("'" + second + "' is not an object path");
      // The room is optional. Left out, step.number keeps its default; given, it may be 0 but not
      // negative.
      if (std::string room = NextWord(rest); !room.empty()) {
        const auto number = NumberOf(room);
        if (!number || *number < 0) return fail("'" + room + "' is not a room in pixels from 0");
        step.number = *number;
      }
      if (std::string extra = NextWord(rest); !extra.empty()) return fail("unexpected '" + extra + "' after the room");
      step.path = std::move(*path);
      step.other = std::move(*other);
    } else if (verb == "expect-number" || verb == "count" || verb == "gap" || verb == "gap-down" ||
               verb == "type-size" || verb == "line-share" || verb == "room" || verb == "contrast" ||
               verb == "shadow" || verb == "stretch" || verb == "corner" || verb == "painted" || verb == "stored" ||
               verb == "coins" || verb == "best") {
      // The last arm has no test of its own: a verb let in by the condition above but not named
      // here would turn into Best. gap and gap-down share the kind Gap and are told apart by
      // step.down.
      step.kind = verb == "expect-number" ? UiStep::Kind::ExpectNumber
                  : verb == "count"       ? UiStep::Kind::Count
                  : verb == "gap"         ? UiStep::Kind::Gap
                  : verb == "gap-down"    ? UiStep::Kind::Gap
                  : verb == "type-size"   ? UiStep::Kind::TypeSize
                  : verb == "line-share"  ? UiStep::Kind::LineShare
                  : verb == "room"        ? UiStep::Kind::Room
                  : verb == "contrast"    ? UiStep::Kind::Contrast
                  : verb == "shadow"      ? UiStep::Kind::Shadow
                  : verb == "stretch"     ? UiStep::Kind::Stretch
                  : verb == "corner"      ? UiStep::Kind::Corner
                  : verb == "painted"     ? UiStep::Kind::Painted
                  : verb == "stored"      ? UiStep::Kind::Stored
                  : verb == "coins"       ? UiStep::Kind::Coins
                                          : UiStep::Kind::Best;
      const std::string usage = verb == "expect-number" ? "expect-number <object path> <op> <number>"
                                : verb == "count"       ? "count <object path> <op> <number>"
                                : verb == "gap"         ? "gap <object path> <object path> <op> <pixels>"
                                : verb == "gap-down"    ? "gap-down <object path> <object path> <op> <pixels>"
                                : verb == "type-size"   ? "type-size <object path> <op> <pixels>"
                                : verb == "line-share"  ? "line-share <object path> <op> <share>"
                                : verb == "room"        ? "room <object path> <op> <pixels> [in <object path>]"
                                : verb == "contrast"    ? "contrast <object path> <op> <ratio>"
                                : verb == "shadow"      ? "shadow <object path> <op> <pixels>"
                                : verb == "stretch"     ? "stretch <object path> <op> <pixels>"
                                : verb == "corner"      ? "corner <object path> <op> <pixels>"
                                : verb == "painted"     ? "painted <object path> <op> <share>"
                                : verb == "stored"      ? "stored <key> <op> <value>"
                                : verb == "coins"       ? "coins <op> <number>"
                                                        : "best [<mode>:]<song> <op> <number>";
      // coins has no subject, so "coins >= 100" goes straight on to its operator.
      if (step.kind != UiStep::Kind::Coins) {
        const std::string word = NextWord(rest);
        if (word.empty()) return fail("expected '" + usage + "'");
        // For these kinds the first word is an object's path. Stored and Best fall to the branches
        // below, where it is a key or a song and goes into step.text.
        if (step.kind == UiStep::Kind::ExpectNumber || step.kind == UiStep::Kind::Count ||
            step.kind == UiStep::Kind::Gap || step.kind == UiStep::Kind::TypeSize ||
            step.kind == UiStep::Kind::LineShare || step.kind == UiStep::Kind::Room ||
            step.kind == UiStep::Kind::Contrast || step.kind == UiStep::Kind::Shadow ||
            step.kind == UiStep::Kind::Stretch || step.kind == UiStep::Kind::Corner ||
            step.kind == UiStep::Kind::Painted) {
          auto path = PathOf(word);
          if (!path) return fail("'" + word + "' is not an object path");
          step.path = std::move(*path);
          if (step.kind == UiStep::Kind::Gap) {
            step.down = verb == "gap-down";
            const std::string second = NextWord(rest);
            if (second.empty()) return fail("expected '" + usage + "'");
            auto other = PathOf(second);
            if (!other) return fail("'" + second + "' is not an object path");
            step.other = std::move(*other);
          }
        } else if (!ValidName(word)) {
          return fail("'" + word + "' is not a name");
        } else if (step.kind == UiStep::Kind::Best && word.find(':') != std::string::npos) {
          // Cuts at the first colon, so "m:a:b" is mode "m" and song "a:b". Without a colon the
          // whole word is the song and step.mode stays as it was.
          step.mode = word.substr(0, word.find(':'));
          step.text = word.substr(word.find(':') + 1);
          if (step.mode.empty() || step.text.empty()) return fail("'" + word + "' is not <mode>:<song>");
        } else {
          step.text = word;
        }
      }
      const std::string opWord = NextWord(rest);
      const auto op = OpOf(opWord);
      if (!op) return fail("expected '" + usage + "' with <op> one of == != < <= > >=");
      step.op = *op;
      const std::string wanted = NextWord(rest);
      if (wanted.empty()) return fail("expected '" + usage + "'");
      // `extra` is still in scope in the else branch: "in" opens the optional holder for room
      // alone, and for the other kinds it is an unexpected word like any other.
      if (std::string extra = NextWord(rest); step.kind == UiStep::Kind::Room && extra == "in") {
        const std::string holder = NextWord(rest);
        if (holder.empty()) return fail("expected '" + usage + "'");
        auto other = PathOf(holder);
        if (!other) return fail("'" + holder + "' is not an object path");
        step.other = std::move(*other);
        if (std::string more = NextWord(rest); !more.empty())
          return fail("unexpected '" + more + "' after the object path");
      } else if (!extra.empty()) {
        return fail("unexpected '" + extra + "' after the value");
      }
      // A number is tried first, so "stored key == 5" compares as a number and "stored key == abc"
      // as text. Text is allowed with == and != only; with < or > it ends in the message below.
      if (auto number = NumberOf(wanted)) {
        step.number = *number;
      } else if (step.kind == UiStep::Kind::Stored && (step.op == UiStep::Op::Eq || step.op == UiStep::Op::Ne)) {
        step.hasNumber = false;
        step.value = wanted;
      } else {
        return fail("'" + wanted + "' is not a number");
      }
    } else if (verb == "achievement") {
      step.kind = UiStep::Kind::Achievement;
      const std::string id = NextWord(rest);
      if (id.empty() || !ValidName(id)) return fail("expected 'achievement <id> collected' (or 'not collected')");
      step.text = id;
      // Turns step.collected off when a "not" comes first; the word after it must still be
      // "collected".
      const std::string word = NextWordPastNot(rest, step.collected);
      if (word != "collected") return fail("expected 'achievement <id> collected' (or 'not collected')");
      if (std::string extra = NextWord(rest); !extra.empty()) return fail("unexpected '" + extra + "' after collected");
    } else if (verb == "music") {
      step.kind = UiStep::Kind::Music;
      // Music and sound steps reuse step.collected for whether the thing is wanted: false here
      // means the music must not be playing.
      const std::string word = NextWordPastNot(rest, step.collected);
      if (word != "playing") return fail("expected 'music playing' (or 'music not playing')");
      if (std::string extra = NextWord(rest); !extra.empty()) return fail("unexpected '" + extra + "' after playing");
    } else if (verb == "sound") {
      step.kind = UiStep::Kind::Sound;
      constexpr const char* usage = "expected 'sound <clip> started' or 'sound <clip> playing' (or not)";
      step.text = NextWord(rest);
      if (step.text.empty() || !ValidName(step.text)) return fail(usage);
      const std::string word = NextWordPastNot(rest, step.collected);
      if (word != "playing" && word != "started") return fail(usage);
      step.started = word == "started";
      step.atOnce = !step.collected;  // what is not heard is not waited for
      if (std::string extra = NextWord(rest); !extra.empty()) return fail("unexpected '" + extra + "' after " + word);
    } else {
      return fail("unknown action '" + verb + "' (" + kVerbs + ")");
    }
    // Looks at the step before, so a close is accepted only as the last one, and a second close is
    // refused too. The line has been parsed by now, so a mistake in its own words is reported
    // first.
    if (!script.steps_.empty() && script.steps_.back().kind == UiStep::Kind::Close)
      return fail("a step after close: the game has ended");
    script.steps_.push_back(std::move(step));
  }
  // A text of blanks and comments is no script; the message carries the number of the last line
  // read, 0 for an empty text.
  if (script.steps_.empty()) return fail("no steps");
  return script;
}

std::optional<UiScript> UiScript::LoadFile(const std::string& path, std::string* error) {
  // Opened as binary so the bytes arrive as they are stored; Parse treats the carriage returns
  // that may remain as blanks.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot read the ui script";
    return std::nullopt;
  }
  std::string text;
  char buffer[4096];
  // A read that meets the end part way reports failure though it delivered bytes, hence the gcount
  // test. A file of 5000 bytes comes as 4096, then 904 with the read failing, then 0, which ends
  // the loop.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<size_t>(in.gcount()));
    // Checked after each block, so a huge file is given up at most one block past the limit
    // instead of being read whole.
    if (text.size() > kMaxFileBytes) {
      if (error) *error = path + ": the ui script is larger than 1 MiB";
      return std::nullopt;
    }
  }
  auto script = Parse(text, path, error);
  // Parse has already written its message, so the empty result is passed on as it is.
  if (!script) return script;
  // A timeline named by a relative path lies beside the script, else in the journeys' data folder there.
  namespace fs = std::filesystem;
  // Empty for a bare file name, in which case the joined paths below stay relative to the current
  // folder.
  const fs::path folder = fs::path(path).parent_path();
  for (UiStep& step : script->steps_) {
    if (step.kind != UiStep::Kind::Touches || fs::path(step.text).is_absolute()) continue;
    // With an error code is_regular_file does not throw; a path that cannot be looked at simply
    // counts as not there.
    std::error_code ec;
    const fs::path beside = folder / step.text;
    // For "runs/a.ui" and "touches t.txt" this is "runs/t.txt" if that is a file, else
    // "runs/data/t.txt". The second is not looked for, so a name found in neither place ends up
    // pointing into the data folder.
    step.text = (fs::is_regular_file(beside, ec) ? beside : folder / "data" / step.text).string();
  }
  return script;
}

// Writes out a tour as script text: the story weeks from the hub, two tracks with their results,
// then one song from the song list and back to the hub. Popups that depend on the saved data are
// met with tap? or tap*, which pass when nothing shows; a plain tap must find its button. The
// advert lines are one string put in after each place where an offer may come, so a change to them
// reaches all of those.
UiScript UiScript::DemoRoute() {
  // Before an interstitial the day's ad offer, and once enough adverts were
  // seen its reward and the offer again, on to its next reward.
  const std::string advert =
      "0 tap? AdAccumulate/btnCloseAdAccumulate  # the day's ad offer before an interstitial\n"
      "0 tap? RewardReceivedPopup/btnClose  # the offer's reward\n"
      "0 tap? AdAccumulate/btnCloseAdAccumulate\n";
  // Every step holds on a first launch's data as on the data a run left.
  const std::string route =
      "0 tap btnEnter        # home: into the mode hub\n"
      "0 tap? GachaPopup/btnClose  # the lucky wheel, on a later launch whose coins pay its price\n"
      "0 tap LoginBonusPopup/btnCloseLogin  # the day's login bonus, shut\n"
      "0 tap btnStoryMode    # the story weeks\n"
      "0 tap btnWeekMap      # the week map, which lists the practice week however far the player is\n"
      "0 tap Week_week-tutorial\n"
      "0 tap? btnCloseMap\n"
      "0 tap btnNextWeek     # on to the demo week\n"
      "0 tap btnStartWeek    # the demo week's first track\n"
      "0 tap* RewardReceivedPopup/btnClose  # the rewards of what the play collected\n"
      "0 tap btnNext         # its result: on to the second track\n" +
      advert +
      "0 tap* RewardReceivedPopup/btnClose\n"
      "0 tap btnNext         # the second result: the week is cleared\n" +
      advert + "0 tap btnClearWeek    # back to the hub's story weeks\n" + advert +
      "0 tap? GachaPopup/btnClose  # the lucky wheel, when the wins earned its price: shut\n"
      "0 tap StoryMode/btnBack\n"
      "0 tap btnFreePlay     # the song list, from its ALL tab\n"
      "0 tap TabStrip/Scroller/Content/TabAll(Clone)\n"
      "0 tap SongRow:echo-bloom/UnlockGroup/Difficulty   # normal on to hard\n"
      "0 tap SongRow:echo-bloom/UnlockGroup/Play\n"
      "0 tap* RewardReceivedPopup/btnClose\n"
      "0 tap btnHome         # its result: back to the hub, on the song list\n" +
      advert +
      "0 tap? GachaPopup/btnClose  # the lucky wheel, when these wins first pay its price\n"
      "0 tap FreePlay/Back   # the hub's menu\n"
      "0 tap btnHome\n";
  // The route has to be valid script: no error text is asked for and the result is used unchecked,
  // so a changed line must keep to the grammar Parse reads.
  return *Parse(route, "demo route");
}

namespace {
// From the first screen to the hub's backup screen. A hub that backed up
// before opens on that screen again: its menu is then under it.
constexpr const char* kToBackupScreen =
    "tap? btnSkipIntro\n"
    "tap btnEnter\n"
    "tap? LoginBonusPopup/btnCloseLogin\n"
    "expect ModeSelectCanvas\n"
    "tap? btnMore\n"
    "tap? more/btnBackup\n"
    "expect Backup/BackupId\n";
// And back to the hub's menu, where the next run's taps begin (the hub
// reopens on the screen it was left on).
constexpr const char* kBackToTheMenu =
    "expect Backup/BackupId\n"
    "tap Backup/BottomDock/btnBack\n"
    "tap? more/btnBack\n"
    "expect Menu/btnMore\n";
}  // namespace

// Goes to the backup screen, backs up, waits for the text that reports success and returns to the
// hub's menu, so that another route can begin there. Its steps carry no times and follow one
// another as each is done.
UiScript UiScript::BackupRoute() {
  // The first piece is made a std::string because two plain character pointers cannot be added.
  const std::string route = std::string(kToBackupScreen) +
                            "tap Backup/btnBackup\n"
                            "expect InfoText \"Successfully\"\n" +
                            kBackToTheMenu;
  return *Parse(route, "backup route");
}

// Shares its way in and out with BackupRoute and in between fills the form with the given id. The
// route is parsed with the word ID as the typed text; the loop after it then overwrites the text
// of every type step, so an id with quotes or blanks at its ends is typed unchanged.
UiScript UiScript::RestoreRoute(const std::string& backupId) {
  const std::string route = std::string(kToBackupScreen) +
                            "tap Backup/btnOpenRestore\n"
                            "tap RestoreForm/IdInput\n"
                            "type ID\n"
                            "tap RestoreForm/btnRestore\n"
                            "expect InfoText \"Restore data successfully!\"\n" +
                            kBackToTheMenu;
  UiScript script = *Parse(route, "restore route");
  // Typed as given, never read as a step.
  for (UiStep& step : script.steps_)
    if (step.kind == UiStep::Kind::Type) step.text = backupId;
  return script;
}

// Expects an open web page: it checks that no failure text shows, sends the page one address,
// closes it and expects the hub. The offer is looked for twice because it may come before the page
// or over it, and the wait of 1.5 seconds outlasts the second the start script takes to run.
UiScript UiScript::WebGameRoute() {
  static const char* kRoute =
      "tap? AdAccumulate/btnCloseAdAccumulate  # the day's ad offer before an interstitial\n"
      "expect txtPage\n"
      "absent FailurePanel/txtFailure\n"
      "wait 1.5              # the start script runs a second after the page loaded\n"
      "page vexa://tap?hops=1\n"
      "tap? AdAccumulate/btnCloseAdAccumulate  # or the offer comes over the open page\n"
      "tap btnCloseWeb\n"
      "expect ModeSelectCanvas\n";
  return *Parse(kRoute, "web game route");
}

}  // namespace app
