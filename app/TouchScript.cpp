#include "app/TouchScript.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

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
    if (c >= '0' && c <= '9')
      ++digits;
    else if (c == '.')
      ++points;
    else
      return false;
  }
  if (digits == 0 || points > 1) return false;
  errno = 0;
  out = std::strtod(word.c_str(), nullptr);
  return errno == 0 && std::isfinite(out);
}

bool ParseLane(const std::string& word, int& out) {
  if (word.size() != 1 || word[0] < '0' || word[0] >= '0' + TouchScript::kLanes) return false;
  out = word[0] - '0';
  return true;
}

}  // namespace

std::optional<TouchScript> TouchScript::Parse(const std::string& text, const std::string& source,
                                              std::string* error) {
  TouchScript script;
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
      Fail(error, source, line, "expected '<seconds> <down|up> <lane>', got '" + raw + "'");
      return std::nullopt;
    }
    ScriptedTouch t;
    t.line = line;
    if (!ParseSeconds(w[0], t.time)) {
      Fail(error, source, line, "'" + w[0] + "' is not a time in seconds");
      return std::nullopt;
    }
    if (w[1] == "down")
      t.down = true;
    else if (w[1] == "up")
      t.down = false;
    else {
      Fail(error, source, line, "'" + w[1] + "' is neither down nor up");
      return std::nullopt;
    }
    if (!ParseLane(w[2], t.lane)) {
      Fail(error, source, line, "lane '" + w[2] + "' is not 0 to 3");
      return std::nullopt;
    }
    script.touches_.push_back(t);
  }
  std::stable_sort(script.touches_.begin(), script.touches_.end(),
                   [](const ScriptedTouch& a, const ScriptedTouch& b) { return a.time < b.time; });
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
