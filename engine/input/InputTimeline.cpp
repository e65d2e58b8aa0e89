/*
 * Keeps input events in time order, hands out those that have come due, and builds such a timeline
 * from text. next_ splits entries_ into events already taken and events still waiting, and the
 * waiting part stays sorted. Add inserts into that part only, and AppendDue moves next_ forward
 * through it. Parse reads one event per line and gives up at the first bad one with its line
 * number, while LoadFile reads a file of limited size and passes the text to Parse.
 */
#include "engine/input/InputTimeline.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

void InputTimeline::Add(double time, const InputEvent& e) {
  // Negated so that NaN becomes 0 too, since it would break the sorted order.
  if (!(time >= 0)) time = 0;
  // Searching from next_ means a late event is not lost: with everything up to 5 s taken, one
  // added for 2 s goes to the front of the waiting part and comes out at the next take. Events
  // with equal times keep the order in which they were added.
  auto it = std::upper_bound(entries_.begin() + static_cast<std::ptrdiff_t>(next_), entries_.end(), time,
                             [](double t, const Entry& en) { return t < en.time; });
  entries_.insert(it, Entry{time, e});
}

std::vector<InputEvent> InputTimeline::TakeDue(double now) {
  std::vector<InputEvent> due;
  AppendDue(now, due);
  return due;
}

// Takes events up to and including now, and adds them after what out already holds. Taken entries
// stay in entries_; only next_ moves.
void InputTimeline::AppendDue(double now, std::vector<InputEvent>& out) {
  while (next_ < entries_.size() && entries_[next_].time <= now) out.push_back(entries_[next_++].event);
}

namespace {

bool ReadNumber(std::istringstream& in, double& out) {
  std::string word;
  if (!(in >> word)) return false;
  try {
    size_t used = 0;
    out = std::stod(word, &used);
    // The whole word must be a number, so "1.5x" fails. stod also accepts "inf" and "nan", which
    // are refused here.
    return used == word.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

bool ReadInt(std::istringstream& in, int& out, int lo, int hi) {
  double v;
  // The range is checked while the value is still a double, since casting one that does not fit an
  // int is undefined. "2.0" passes as 2, and "2.5" fails.
  if (!ReadNumber(in, v) || v != std::floor(v) || v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

bool ReadPoint(std::istringstream& in, Vector2& p) {
  double x, y;
  if (!ReadNumber(in, x) || !ReadNumber(in, y)) return false;
  p = {static_cast<float>(x), static_cast<float>(y)};
  return true;
}

bool AtEnd(std::istringstream& in) {
  std::string rest;
  return !(in >> rest);
}

}  // namespace

std::optional<InputTimeline> InputTimeline::Parse(const std::string& text, std::string* error) {
  InputTimeline timeline;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) -> std::optional<InputTimeline> {
    if (error) *error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(lines, line)) {
    ++number;
    // A line that is blank or only a comment has no first word left and is skipped below, though
    // it still counts in the line number.
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream in(line);
    std::string first;
    if (!(in >> first)) continue;
    std::istringstream timeIn(first);
    double time;
    if (!ReadNumber(timeIn, time) || time < 0) return fail("bad time '" + first + "'");
    std::string device, action;
    if (!(in >> device >> action)) return fail("expected a device and an action");
    InputEvent e;
    if (device == "touch") {
      int finger;
      // The same range as Input::kMaxFingers, 20 fingers counted from 0.
      if (!ReadInt(in, finger, 0, 19)) return fail("finger must be 0..19");
      Vector2 p;
      if (action == "down" || action == "move" || action == "up") {
        if (!ReadPoint(in, p)) return fail("expected x and y");
        e = action == "down"   ? InputEvent::TouchDown(finger, p)
            : action == "move" ? InputEvent::TouchMove(finger, p)
                               : InputEvent::TouchUp(finger, p);
      } else if (action == "cancel") {
        e = InputEvent::TouchCancel(finger);
      } else {
        return fail("unknown touch action '" + action + "'");
      }
    } else if (device == "mouse") {
      Vector2 p;
      if (action == "move") {
        if (!ReadPoint(in, p)) return fail("expected x and y");
        e = InputEvent::MouseMove(p);
      } else if (action == "down" || action == "up") {
        int button;
        if (!ReadInt(in, button, 0, 2)) return fail("mouse button must be 0..2");
        // The point after a button is optional, so the place is kept to go back to. Given "mouse
        // down 0 5", reading the point fails for want of y, the stream returns to just after the
        // button, and AtEnd then reports the stray 5.
        std::streampos at = in.tellg();
        if (ReadPoint(in, p)) {
          e = action == "down" ? InputEvent::MouseDown(button, p) : InputEvent::MouseUp(button);
          e.position = p;
          e.hasPosition = true;
        } else {
          // The failed read must be cleared first, as seekg does nothing on a stream in the failed
          // state.
          in.clear();
          in.seekg(at);
          e = action == "down" ? InputEvent::MouseDown(button) : InputEvent::MouseUp(button);
        }
      } else {
        return fail("unknown mouse action '" + action + "'");
      }
    } else if (device == "key") {
      std::string name;
      if (!(in >> name)) return fail("expected a key");
      auto key = ParseKeyCode(name);
      if (!key) return fail("unknown key '" + name + "'");
      if (action == "down") e = InputEvent::KeyDown(*key);
      else if (action == "up") e = InputEvent::KeyUp(*key);
      else return fail("unknown key action '" + action + "'");
    } else {
      return fail("unknown device '" + device + "'");
    }
    if (!AtEnd(in)) return fail("unexpected text after the event");
    // Lines may come in any time order, as Add sorts them.
    timeline.Add(time, e);
  }
  return timeline;
}

std::optional<InputTimeline> InputTimeline::LoadFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + path;
    return std::nullopt;
  }
  std::string text;
  char buf[65536];
  // The last, shorter block makes read fail but still delivers bytes, which gcount shows.
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    text.append(buf, static_cast<size_t>(in.gcount()));
    // Checked after each block, so an oversized file is given up at most one buffer past the
    // limit.
    if (text.size() > kMaxFileBytes) {
      if (error) *error = path + " is larger than " + std::to_string(kMaxFileBytes) + " bytes";
      return std::nullopt;
    }
  }
  return Parse(text, error);
}

}  // namespace engine
