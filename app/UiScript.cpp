#include "app/UiScript.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace app {

namespace {
bool Fail(std::string* error, const std::string& source, int line, const std::string& what) {
  if (error) *error = source + ":" + std::to_string(line) + ": " + what;
  return false;
}

bool ValidName(const std::string& name) {
  if (name.empty() || name.size() > 128) return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}
}  // namespace

std::string UiTap::PathText() const {
  std::string out;
  for (const std::string& p : path) out += (out.empty() ? "" : "/") + p;
  return out;
}

std::optional<UiScript> UiScript::Parse(const std::string& text, const std::string& source, std::string* error) {
  UiScript script;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    if (const size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::string seconds, verb, path, extra;
    if (!(words >> seconds)) continue;
    if (!(words >> verb >> path)) {
      Fail(error, source, number, "expected '<seconds> tap <object path>'");
      return std::nullopt;
    }
    if (words >> extra) {
      Fail(error, source, number, "unexpected '" + extra + "' after the object path");
      return std::nullopt;
    }
    UiTap tap;
    tap.line = number;
    size_t used = 0;
    try {
      tap.time = std::stod(seconds, &used);
    } catch (...) {
      used = 0;
    }
    if (used != seconds.size() || !std::isfinite(tap.time) || tap.time < 0 || tap.time > 1e6) {
      Fail(error, source, number, "'" + seconds + "' is not a time in seconds from 0");
      return std::nullopt;
    }
    if (verb != "tap") {
      Fail(error, source, number, "unknown action '" + verb + "' (only tap)");
      return std::nullopt;
    }
    std::string part;
    std::istringstream parts(path);
    while (std::getline(parts, part, '/')) {
      if (!ValidName(part)) {
        Fail(error, source, number, "'" + path + "' is not an object path");
        return std::nullopt;
      }
      tap.path.push_back(part);
    }
    if (tap.path.empty() || path.back() == '/') {
      Fail(error, source, number, "'" + path + "' is not an object path");
      return std::nullopt;
    }
    script.taps_.push_back(std::move(tap));
  }
  if (script.taps_.empty()) {
    Fail(error, source, number, "no taps");
    return std::nullopt;
  }
  return script;
}

std::optional<UiScript> UiScript::LoadFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot read the ui script";
    return std::nullopt;
  }
  std::string text;
  char buffer[4096];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxFileBytes) {
      if (error) *error = path + ": the ui script is larger than 1 MiB";
      return std::nullopt;
    }
  }
  return Parse(text, path, error);
}

UiScript UiScript::DemoRoute() {
  static const char* kRoute =
      "0 tap btnEnter        # home: into the mode hub\n"
      "0 tap btnStoryMode    # the story weeks\n"
      "0 tap btnStartWeek    # the demo week's first track\n"
      "0 tap btnNext         # its result: on to the second track\n"
      "0 tap btnNext         # the second result: the week is cleared\n"
      "0 tap btnClearWeek    # back to the hub's story weeks\n"
      "0 tap StoryMode/btnBack\n"
      "0 tap btnFreePlay     # the song list, from its ALL tab\n"
      "0 tap TabStrip/Scroller/Content/TabAll(Clone)\n"
      "0 tap SongRow:echo-bloom/UnlockGroup/Difficulty   # normal on to hard\n"
      "0 tap SongRow:echo-bloom/UnlockGroup/Play\n"
      "0 tap btnHome         # its result: back to the hub, on the song list\n"
      "0 tap FreePlay/Back   # the hub's menu\n"
      "0 tap btnHome\n";
  return *Parse(kRoute, "demo route");
}

}  // namespace app
