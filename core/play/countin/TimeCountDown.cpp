/*
 * Counts a number of seconds down by the real-time clock. StartRun sets the state that Update
 * works from; Update then takes off the elapsed time once per updateInterval at most, reports a
 * lower whole second and redraws the label. The end is noticed on a later frame, once time is
 * below zero.
 */
#include "core/play/countin/TimeCountDown.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace game {

void TimeCountDown::Start() {
  if (text == nullptr) text = gameObject()->GetComponent<Text>();
  auto tr = [](const std::string& key) { return translate ? translate(key) : key; };
  // Prefix and ending are translated before StartRun, which draws the label with them at once.
  if (!prefixTxt.empty()) translatedPrefix = tr(prefixTxt);
  if (!endTxt.empty()) translatedEnd = tr(endTxt);
  // A time set beforehand starts the count by itself, without its fraction: 5.8 runs as 5.
  if (time > 0) StartRun(Mathf::TruncToInt(time), onFinish, onSecond);
}

void TimeCountDown::StartRun(int seconds, std::function<void(bool)> endCallback,
                             std::function<void(int)> secondCallback) {
  time = static_cast<float>(seconds);
  lastUpdateTime = Time::realtimeSinceStartup();
  isRunning = true;
  updateTextFlag = true;
  RefreshText();
  onFinish = std::move(endCallback);
  onSecond = std::move(secondCallback);
  lastWholeSecond = seconds;
}

void TimeCountDown::Update() {
  if (!isRunning) return;
  if (time < 0) {
    isRunning = false;
    if (!onFinish) return;
    auto finish = onFinish;  // the callback may start a new count and replace it
    finish(true);
    // Still false unless the callback started a new count, which then carries on below.
    if (!isRunning) return;
  }
  const float now = Time::realtimeSinceStartup();
  if (now < lastUpdateTime + updateInterval) return;
  time -= now - lastUpdateTime;
  // Rounding up keeps a second showing until it is used up: 8.98 counts as 9. After a long gap,
  // say from 9 to 5.9, only 6 is reported and the seconds between are skipped.
  const int whole = static_cast<int>(std::ceil(time));
  if (whole < lastWholeSecond) {
    lastWholeSecond = whole;
    if (onSecond) {
      auto second = onSecond;
      second(whole);
    }
  }
  RefreshText();
  lastUpdateTime = now;
}

void TimeCountDown::setText(const std::string& value) {
  if (text != nullptr) text->text = value;
}

// Cuts the fraction off where the label rounds up: at 2.4 this gives 2 while the label shows 3.
int TimeCountDown::GetTime() const { return Mathf::TruncToInt(time); }

void TimeCountDown::RefreshText() {
  if (!updateTextFlag || text == nullptr) return;
  const long long remaining = static_cast<long long>(std::ceil(time));
  const std::string shown = isTimeFormat ? FormatDuration(remaining) : std::to_string(remaining);
  text->text = translatedPrefix + shown + translatedEnd;
}

// Parts that are zero are left out, except the seconds: 90000 gives "1d 1h 0sec".
std::string TimeCountDown::FormatDuration(long long seconds) {
  std::string out;
  const long long days = seconds / 86400, hours = seconds % 86400 / 3600, minutes = seconds % 3600 / 60;
  if (seconds >= 86400) out += std::to_string(days) + "d ";
  if (hours > 0) out += std::to_string(hours) + "h ";
  if (minutes > 0) out += std::to_string(minutes) + "m ";
  out += std::to_string(seconds % 60) + "sec";
  return out;
}

}  // namespace game
