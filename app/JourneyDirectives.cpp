/*
 * Turns a script's "#!" lines into a JourneyDirectives, one line at a time. Each such line is
 * split into a verb and a rest with its comment cut off; the verb picks the branch that checks the
 * words and stores them, with the small helpers doing the splitting and the number parsing. A
 * branch reports trouble only by filling the line's error text, which is looked at once after the
 * branches. The first error ends the reading, so a caller has to check the error before using the
 * directives, which are then incomplete.
 */
#include "app/JourneyDirectives.h"

#include <charconv>
#include <sstream>

namespace app {

namespace directives {

// The carriage return counts as space because getline leaves it at the end of a line that ends in
// CRLF; Trimmed then drops it.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string Trimmed(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Takes the whole text or nothing: "12" gives 12 and "-3" gives -3, while "12x", "+3", an empty
// text and a number too large for an int give none.
std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || at != end || text.empty()) return std::nullopt;
  return value;
}

// "KEY TEXT": the key, and the rest of the line as the text (it may hold spaces).
std::optional<std::pair<std::string, std::string>> KeyAndText(const std::string& rest) {
  // Only the first space splits, so "name Ann Lee" gives the key "name" and the text "Ann Lee". A
  // key alone gets an empty text.
  const size_t space = rest.find_first_of(" \t");
  const std::string key = rest.substr(0, space);
  if (key.empty()) return std::nullopt;
  return std::make_pair(key, space == std::string::npos ? std::string() : Trimmed(rest.substr(space + 1)));
}

}  // namespace directives

// An unknown name is added at the end, so the installs keep the order in which the script first
// names them. The reference points into the vector: adding another install may leave it dangling.
JourneyDirectives::Install& JourneyDirectives::InstallNamed(const std::string& name) {
  for (Install& i : installs)
    if (i.name == name) return i;
  installs.push_back({name, {}, {}, {}, {}, {}});
  return installs.back();
}

JourneyDirectivesRead ReadJourneyDirectives(const std::string& script) {
  using namespace directives;
  JourneyDirectivesRead read;
  JourneyDirectives& d = read.directives;
  std::istringstream in(script);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Other lines are skipped but already counted, so the number in an error is the line's place
    // in the whole script.
    if (line.rfind("#!", 0) != 0) continue;
    std::istringstream verbAndRest(line.substr(2));
    std::string verb;
    verbAndRest >> verb;
    std::string tail;
    std::getline(verbAndRest, tail);
    const std::string rest = Trimmed(WithoutComment(tail));
    const std::vector<std::string> w = Words(rest);
    std::string error;
    // Both bounds are included. It sets the error itself, so a branch that fails the check needs
    // no else.
    const auto wordCount = [&](size_t least, size_t most) {
      if (w.size() >= least && w.size() <= most) return true;
      error = w.size() < least ? "too few words" : "too many words";
      return false;
    };
    if (verb == "args") {
      d.args.insert(d.args.end(), w.begin(), w.end());
    } else if (verb == "server") {
      d.server = true;
      for (size_t i = 0; i < w.size() && error.empty(); ++i) {
        // "rate" also takes the word after it by moving i on; without a whole number there, "rate"
        // itself is the word reported.
        if (w[i] == "quiet") d.serverQuiet = true;
        else if (w[i] == "slow") d.serverSlow = true;
        else if (w[i] == "rate" && i + 1 < w.size() && WholeNumber(w[i + 1])) d.serverRate = w[++i];
        else error = "\"" + w[i] + "\" is not quiet, slow or rate N";
      }
    } else if (verb == "prints") {
      // Stored as one string, which keeps the spacing between the words.
      if (wordCount(1, SIZE_MAX)) d.prints.push_back(rest);
    } else if (verb == "quiet") {
      if (wordCount(0, 0)) d.quiet = true;
    } else if (verb == "fails") {
      if (wordCount(1, SIZE_MAX)) d.fails = rest;
    } else if (verb == "data") {
      if (wordCount(1, 2)) d.data.push_back({w[0], w.size() > 1 ? w[1] : ""});
    } else if (verb == "screens") {
      if (wordCount(1, SIZE_MAX)) d.screens.insert(d.screens.end(), w.begin(), w.end());
    } else if (verb == "setting") {
      if (const auto kv = KeyAndText(rest)) d.settings.push_back(*kv);
      else error = "no key";
    } else if (verb == "number") {
      if (wordCount(2, 2)) {
        if (const auto n = WholeNumber(w[1])) d.numbers.emplace_back(w[0], *n);
        else error = "\"" + w[1] + "\" is not a whole number";
      }
    } else if (verb == "backend") {
      if (wordCount(0, 0)) d.backend = true;
    } else if (verb == "backend-seed") {
      if (wordCount(1, 1)) {
        d.backend = true;
        d.backendSeed = w[0];
      }
    } else if (verb == "install") {
      // Each such line adds one run; the name alone adds a run without options.
      if (wordCount(1, SIZE_MAX)) d.InstallNamed(w[0]).runs.emplace_back(w.begin() + 1, w.end());
    } else if (verb == "install-setting") {
      // The rest is trimmed and so begins with w[0]. Cutting that off "a key two words" leaves the
      // key "key" with the text "two words" for the install "a".
      const auto kv = w.empty() ? std::nullopt : KeyAndText(Trimmed(rest.substr(w[0].size())));
      if (kv) d.InstallNamed(w[0]).settings.push_back(*kv);
      else error = "no install name and key";
    } else if (verb == "install-number") {
      if (wordCount(3, 3)) {
        if (const auto n = WholeNumber(w[2])) d.InstallNamed(w[0]).numbers.emplace_back(w[1], *n);
        else error = "\"" + w[2] + "\" is not a whole number";
      }
    } else if (verb == "install-clock") {
      if (wordCount(2, 2)) {
        if (const auto n = WholeNumber(w[1])) {
          JourneyDirectives::Install& install = d.InstallNamed(w[0]);
          // The count of runs so far is the index of the run that comes next: after two install
          // lines of this name the entry holds 2, the third run.
          install.clockDays.emplace_back(install.runs.size(), *n);
        } else {
          error = "\"" + w[1] + "\" is not a whole number of days";
        }
      }
    } else if (verb == "clock") {
      if (wordCount(1, 1)) {
        if (const auto n = WholeNumber(w[0])) d.clockDays = *n;
        else error = "\"" + w[0] + "\" is not a whole number of days";
      }
    } else if (verb == "install-data") {
      if (wordCount(2, 2)) d.InstallNamed(w[0]).data.push_back(w[1]);
    } else if (verb == "asset-missing") {
      if (wordCount(1, 1)) d.assetChanges.emplace_back(w[0], "");
    } else if (verb == "asset-file") {
      // "-" stands for a second word left out, because an empty source is what asset-missing
      // stores.
      if (wordCount(1, 2)) d.assetChanges.emplace_back(w[0], w.size() > 1 ? w[1] : "-");
    } else if (verb == "data-from") {
      if (wordCount(1, 1)) d.dataFrom = w[0];
    } else {
      error = "no such line";
    }
    if (!error.empty()) {
      read.error = "line " + std::to_string(number) + " \"" + line + "\": " + error;
      return read;
    }
  }
  return read;
}

// A '#' inside a word stays: "a#b # c" gives "a#b " with its space. After a quote that is never
// closed the rest of the line is kept, '#' included.
std::string WithoutComment(const std::string& raw) {
  bool quoted = false;
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '"') quoted = !quoted;
    if (raw[i] == '#' && !quoted && (i == 0 || directives::IsSpace(raw[i - 1]))) return raw.substr(0, i);
  }
  return raw;
}

}  // namespace app
