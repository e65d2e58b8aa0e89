/*
 * Turns numbers into digit pictures or into a running text label. SetNumber splits a value into
 * digits and assigns sprites to image slots in one call. A running count is set up by startRun,
 * which derives a rate, and is then advanced by Update, which moves numFrom towards numTo,
 * rewrites the label through WriteNumber and may play a tick sound. numFrom is thus the live value
 * of the count, not a record of where it began.
 */
#include "ui/toolkit/NumberDisplays.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "base/audio/AudioManager2.h"
#include "base/log/DebugLogger.h"
#include "base/store/PlayerDataStore.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/text/Culture.h"
#include "engine/time/Time.h"

namespace game {

void NumberSprite::SetNumber(int value) {
  const size_t n = numberImages.size();
  if (n == 0) {
    Debug::LogError("NumberSprite: numberImages is empty");
    return;
  }
  if (numberSprites.empty()) {
    Debug::LogError("NumberSprite: numberSprites is empty");
    return;
  }
  // In single precision, as the slots' count allows: 1234 in three slots is 999.
  const float largest = std::pow(10.0f, static_cast<float>(n)) - 1.0f;
  // Only the upper end is capped. A negative value passes through, yields no digits in the loop
  // below and so hides all slots, just as zero does.
  const float capped = std::min(static_cast<float>(value), largest);
  const int shown = Mathf::TruncToInt(capped);
  // Written into a fixed buffer: the play display sets the combo every change.
  char digits[16];
  size_t count = 0;
  // Digits come out lowest first: 407 is stored as 7, 0, 4 and then reversed.
  for (int v = shown; v > 0 && count < sizeof digits; v /= 10) digits[count++] = static_cast<char>('0' + v % 10);
  std::reverse(digits, digits + count);
  for (size_t s = 0; s < n; ++s) {
    Image* slot = numberImages[s].get();
    if (!slot) throw std::runtime_error("NumberSprite: empty slot " + std::to_string(s) + " on " + gameObject()->name);
    if (s < count) {
      const size_t d = static_cast<size_t>(digits[s] - '0');
      if (d >= numberSprites.size())
        throw std::runtime_error("NumberSprite: no picture for digit " + std::to_string(d));
      slot->sprite = numberSprites[d];
      slot->gameObject()->SetActive(true);
    } else {
      slot->gameObject()->SetActive(false);
    }
  }
}

void NumberRunning::Start() {
  if (!text) text = gameObject()->GetComponent<Text>();
}

void NumberRunning::startRun(double from, double to, float duration, std::function<void()> callback) {
  // The rate is in units per second: 0 to 100 over 2 seconds gives 50, and a downward count gets a
  // negative rate. Different ends over no time give an infinite rate, which makes the first Update
  // land on numTo.
  offset = (to - from) / static_cast<double>(duration);
  numFrom = from;
  numTo = to;
  if (PlayerDataStore::ThisRun().debugMode) {
    std::ostringstream line;
    line << "_offset: " << offset << " numFrom: " << from << " numTo: " << to << " timeRun: " << duration
         << " deltaTime: " << Time::deltaTime();
    DebugLogger::LogInfo(line.str());
  }
  onComplete = std::move(callback);
  isRunning = true;
  if (onComplete && offset == 0) onComplete();
}

void NumberRunning::setText(const std::string& value) {
  if (text) text->text = value;
}

std::string NumberRunning::FormatNumber(double value) const {
  std::string out;
  WriteNumber(out, value);
  return out;
}

void NumberRunning::WriteNumber(std::string& out, double value) const {
  // "{0:#,###0}" (halves away from zero) or a truncation, without a
  // temporary text: a count writes its label every frame.
  long long v = 0;
  if (isDotFormat) {
    const double r = std::round(value);
    // Clamped first, because converting a double outside the range of long long is undefined.
    v = r >= 9.2e18    ? 9'200'000'000'000'000'000LL
        : r <= -9.2e18 ? -9'200'000'000'000'000'000LL
                       : static_cast<long long>(r);
  } else {
    v = Mathf::TruncToInt(value);
  }
  char digits[24];
  int count = 0;
  // The magnitude is taken in unsigned arithmetic, where negating even the lowest long long cannot
  // overflow.
  unsigned long long u = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  // The body runs at least once, so zero is written as "0".
  do {
    digits[count++] = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u > 0);
  if (v < 0) out += '-';
  const std::string_view group = Culture::Current().groupSeparator;
  for (int i = count - 1; i >= 0; --i) {
    out += digits[i];
    // i counts the digits still to come. For 1234567 the separator follows the digits at i = 6 and
    // i = 3, giving 1, 234 and 567.
    if (isDotFormat && i > 0 && i % 3 == 0) out += group;
  }
}

void NumberRunning::Update() {
  if (!isRunning) return;
  const double step = offset * Time::deltaTime();
  // The flag is cleared with the swap, so the rate changes once. This frame's step was computed
  // before and still uses the old rate.
  if (isSlowDownAtEnd && std::abs(numTo - numFrom) < slowDownRange) {
    isSlowDownAtEnd = false;
    offset = slowDownOffset;
  }
  // A rate of zero or an undefined one (from equal to to over no time) ends the count.
  const bool goesOn = offset > 0 ? numFrom < numTo - step : numFrom > numTo - step;
  if (goesOn) {
    numFrom += step;
  } else {
    numFrom = numTo;
    isRunning = false;
    if (onComplete) {
      // The callback may call startRun, which replaces onComplete. Running a copy keeps the
      // function alive meanwhile, and clearing isRunning beforehand lets the new count stay
      // running.
      auto done = onComplete;
      done();
    }
  }
  if (!text) throw std::runtime_error("NumberRunning on " + gameObject()->name + " has no text label");
  line_.clear();
  line_ += prefix;
  WriteNumber(line_, numFrom);
  line_ += suffix;
  if (text->text != line_) text->text.assign(line_);
  if (sound) {
    const int cur = Mathf::TruncToInt(numFrom);
    // A tick needs both a new whole number and more than soundTimeLength since the last one, so a
    // fast count at 0.2 makes fewer than about five sounds a second.
    if (cur != lastSoundValue && soundTimer > soundTimeLength) {
      soundTimer = 0;
      lastSoundValue = cur;
      if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(sound.get(), "");
    }
    soundTimer += Time::deltaTime();
  }
}

}  // namespace game
