#pragma once
// A label that counts whole seconds down in real time, so it keeps going
// while the game is paused, and reports each new second and the end.
#include <functional>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"

namespace game {
using namespace engine;

class TimeCountDown : public Behaviour {
 public:
  Ref<Text> text;
  bool isTimeFormat = false;
  std::string prefixTxt;
  std::string endTxt;
  std::string translatedPrefix;
  std::string translatedEnd;
  float time = 0;
  bool isRunning = false;
  bool updateTextFlag = false;
  int lastWholeSecond = 0;
  std::function<void(bool)> onFinish;
  std::function<void(int)> onSecond;
  float updateInterval = 1;
  float lastUpdateTime = 0;

  // Text keys into the current language; unset: the key as it is.
  static inline std::function<std::string(const std::string&)> translate;

  TimeCountDown() = default;
  TimeCountDown(const TimeCountDown&) = default;

  void Start() override;
  void Update() override;

  void StartRun(int seconds, std::function<void(bool)> endCallback, std::function<void(int)> secondCallback);
  void Stop() { isRunning = false; }
  void Hold() { isRunning = false; }
  void Cancel() { isRunning = false; }
  void Resume() { isRunning = true; }
  void setText(const std::string& value);
  void setUpdateTextFlag(bool value) { updateTextFlag = value; }
  int GetTime() const;
  void RefreshText();

  // Days ("d ", from one day up), hours "h " and minutes "m " when above 0,
  // then the seconds and "sec": 3725 -> "1h 2m 5sec".
  static std::string FormatDuration(long long seconds);
};

}  // namespace game
