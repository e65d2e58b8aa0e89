#include "ui/toolkit/NumberDisplays.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "content/util/DebugLogger.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "progression/economy/TextUtils.h"
#include "ui/audio/AudioManager2.h"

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
  const float capped = std::min(static_cast<float>(value), largest);
  const int shown = Mathf::TruncToInt(capped);
  const std::string digits = shown > 0 ? std::to_string(shown) : std::string();
  for (size_t s = 0; s < n; ++s) {
    Image* slot = numberImages[s].get();
    if (!slot) throw std::runtime_error("NumberSprite: empty slot " + std::to_string(s) + " on " + gameObject()->name);
    if (s < digits.size()) {
      const size_t d = static_cast<size_t>(digits[s] - '0');
      if (d >= numberSprites.size()) throw std::runtime_error("NumberSprite: no picture for digit " + std::to_string(d));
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
  offset = (to - from) / static_cast<double>(duration);
  numFrom = from;
  numTo = to;
  std::ostringstream line;
  line << "_offset: " << offset << " numFrom: " << from << " numTo: " << to << " timeRun: " << duration
       << " deltaTime: " << Time::deltaTime();
  DebugLogger::LogInfo(line.str());
  onComplete = std::move(callback);
  isRunning = true;
  if (onComplete && offset == 0) onComplete();
}

void NumberRunning::setText(const std::string& value) {
  if (text) text->text = value;
}

std::string NumberRunning::FormatNumber(double value) const {
  if (isDotFormat) return TextUtils::FormatThousands(value);
  return std::to_string(Mathf::TruncToInt(value));
}

void NumberRunning::Update() {
  if (!isRunning) return;
  const double step = offset * Time::deltaTime();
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
      auto done = onComplete;
      done();
    }
  }
  if (!text) throw std::runtime_error("NumberRunning on " + gameObject()->name + " has no text label");
  text->text = prefix + FormatNumber(numFrom) + suffix;
  if (sound) {
    const int cur = Mathf::TruncToInt(numFrom);
    if (cur != lastSoundValue && soundTimer > soundTimeLength) {
      soundTimer = 0;
      lastSoundValue = cur;
      if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(sound.get(), "");
    }
    soundTimer += Time::deltaTime();
  }
}

}  // namespace game
