#include "app/TouchScript.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/text/Str.h"

namespace app {

namespace {

bool Fail(std::string* error, const std::string& source, int line, const std::string& what) {
  if (error) *error = source + ":" + std::to_string(line) + ": " + what;
  return false;
}

// A plain decimal: digits with at most one point, no sign, exponent, hex or inf.
bool ParseSeconds(const std::string& word, double& out) {
  int digits = 0, points = 0;
  for (char c : word) {
    if (c >= '0' && c <= '9') ++digits;
    else if (c == '.') ++points;
    else return false;
  }
  if (digits == 0 || points > 1) return false;
  errno = 0;
  out = std::strtod(word.c_str(), nullptr);
  return errno == 0 && std::isfinite(out);
}

// Text the parser may quote back: no control bytes but tab and line ends,
// and well-formed UTF-8. Returns the first line that is not, or 0.
int FirstBinaryLine(const std::string& text) {
  int line = 1;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++line, ++i;
      continue;
    }
    if (c < 0x80) {
      if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7F) return line;
      ++i;
      continue;
    }
    // A lead byte and its continuation bytes; no overlong forms, surrogates or values past U+10FFFF.
    size_t n = 0;
    unsigned int min = 0, value = 0;
    if (c >= 0xC2 && c <= 0xDF) n = 1, min = 0x80, value = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) n = 2, min = 0x800, value = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) n = 3, min = 0x10000, value = c & 0x07;
    else return line;
    if (i + n >= text.size()) return line;
    for (size_t k = 1; k <= n; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return line;
      value = (value << 6) | (cc & 0x3F);
    }
    if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return line;
    i += n + 1;
  }
  return 0;
}

// A word or line quoted in a message, cut short when long.
std::string Quote(const std::string& text) {
  constexpr size_t kMax = 40;
  if (text.size() <= kMax) return "'" + text + "'";
  size_t cut = kMax;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters only
  return "'" + text.substr(0, cut) + "...'";
}

bool ParseLane(const std::string& word, int& out) {
  if (word.size() != 1 || word[0] < '0' || word[0] >= '0' + TouchScript::kLanes) return false;
  out = word[0] - '0';
  return true;
}

}  // namespace

std::optional<TouchScript> TouchScript::Parse(const std::string& text, const std::string& source, std::string* error) {
  TouchScript script;
  // Nothing of a file that is not text goes into a message.
  if (int line = FirstBinaryLine(text)) {
    Fail(error, source, line, "binary data, not a touch timeline");
    return std::nullopt;
  }
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    if (w.size() != 3) {
      Fail(error, source, line,
           "expected '<seconds> <down|up> <lane>' or '<seconds> drag <x>', got " + Quote(engine::Str::Trim(raw)));
      return std::nullopt;
    }
    ScriptedTouch t;
    t.line = line;
    if (!ParseSeconds(w[0], t.time)) {
      Fail(error, source, line, Quote(w[0]) + " is not a time in seconds");
      return std::nullopt;
    }
    if (w[1] == "drag") {
      // A screen x: the same plain decimal as a time, within any screen.
      if (!ParseSeconds(w[2], t.x) || t.x > kMaxDragX) {
        Fail(error, source, line, "drag to " + Quote(w[2]) + " is not a screen x in pixels");
        return std::nullopt;
      }
      t.drag = true;
      script.touches_.push_back(t);
      continue;
    }
    if (w[1] == "down") t.down = true;
    else if (w[1] == "up") t.down = false;
    else {
      Fail(error, source, line, Quote(w[1]) + " is neither down nor up");
      return std::nullopt;
    }
    if (!ParseLane(w[2], t.lane)) {
      Fail(error, source, line, "lane " + Quote(w[2]) + " is not 0 to 3");
      return std::nullopt;
    }
    script.touches_.push_back(t);
  }
  std::stable_sort(script.touches_.begin(), script.touches_.end(),
                   [](const ScriptedTouch& a, const ScriptedTouch& b) { return a.time < b.time; });
  // A release needs its press first, in play order.
  std::array<bool, kLanes> held{};
  for (const ScriptedTouch& t : script.touches_) {
    bool& lane = held[static_cast<size_t>(t.lane)];
    if (t.drag) {
      lane = true;
      continue;
    }
    if (!t.down && !lane) {
      Fail(error, source, t.line, "'up' on lane " + std::to_string(t.lane) + " before its 'down'");
      return std::nullopt;
    }
    lane = t.down;
  }
  return script;
}

std::optional<TouchScript> TouchScript::LoadFile(const std::string& path, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    if (error) *error = path + ": cannot open the input file";
    return std::nullopt;
  }
  std::string text;
  char buffer[1 << 16];
  while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
    text.append(buffer, static_cast<size_t>(file.gcount()));
    if (text.size() > kMaxFileBytes) {
      if (error) *error = path + ": the input file is larger than 16 MiB";
      return std::nullopt;
    }
  }
  if (file.bad()) {
    if (error) *error = path + ": cannot read the input file";
    return std::nullopt;
  }
  return Parse(text, path, error);
}

}  // namespace app
