#pragma once
// A player's taps on the game's screens, read from a text file:
//   <seconds> tap <object path>
// seconds of the run's virtual clock (a decimal number, not below 0); the
// object path names a button by its object names, parent first, joined by
// '/', matched against the end of the object's path ("btnNext" or
// "WeekPanel/btnBack"). '#' starts a comment and blank lines are skipped.
// The file comes from outside: a bad line is reported with file and number.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct UiTap {
  double time = 0;
  std::vector<std::string> path;  // object names, parent first
  int line = 0;
  std::string PathText() const;
};

class UiScript {
 public:
  static constexpr size_t kMaxFileBytes = 1u << 20;

  static std::optional<UiScript> Parse(const std::string& text, const std::string& source,
                                       std::string* error = nullptr);
  static std::optional<UiScript> LoadFile(const std::string& path, std::string* error = nullptr);
  // The demo route: Home, the mode hub, the demo week's two plays and their
  // results, the week clear back to the hub's weeks, Echo Bloom played hard
  // from the free-play list's ALL tab, its result, the hub again and home.
  static UiScript DemoRoute();

  const std::vector<UiTap>& taps() const { return taps_; }

 private:
  std::vector<UiTap> taps_;
};

}  // namespace app
