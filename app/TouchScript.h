#pragma once
// A player's touches for a headless play, read from a text timeline:
//   <seconds> <down|up> <lane>
//   <seconds> drag <x>
// seconds of song time (a decimal number, not below 0), lane 0-3 on the
// player's side; a drag puts the first finger (lane 0's) down at screen x in
// pixels, or moves it there while it is down (the shooting play's sight); '#' starts a comment and blank lines are
// skipped. The file comes from outside, so every line is checked and a bad one is reported with its file and line
// number.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct ScriptedTouch {
  double time = 0;  // song seconds
  bool down = true;
  int lane = 0;
  bool drag = false;  // the first finger to screen x (pressing it when up)
  double x = 0;       // pixels from the left, for a drag
  int line = 0;       // where it came from, for messages
};

class TouchScript {
 public:
  static constexpr int kLanes = 4;
  static constexpr size_t kMaxFileBytes = 16u << 20;
  static constexpr double kMaxDragX = 100000;

  // `source` names the text in messages ("<source>:<line>: ...").
  static std::optional<TouchScript> Parse(const std::string& text, const std::string& source,
                                          std::string* error = nullptr);
  static std::optional<TouchScript> LoadFile(const std::string& path, std::string* error = nullptr);

  // In time order; touches at one time keep their file order.
  const std::vector<ScriptedTouch>& touches() const { return touches_; }
  bool empty() const { return touches_.empty(); }

 private:
  std::vector<ScriptedTouch> touches_;
};

}  // namespace app
