#pragma once
// A label that shows one line at a time, typed out or at once, and clears it
// again after a pause. The play types the chart's lyric lines with it.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"

namespace game {
using namespace engine;

class TextAnimation : public Behaviour {
 public:
  std::string TypeName() const override { return "TextAnimation"; }

  // Seconds of typing per UTF-16 unit of the text, markup included.
  static constexpr float SECONDS_PER_UNIT = 0.05f;

  Ref<Text> textUI;
  bool isPlayAnimation = true;
  bool autoHideWhenFinish = true;
  int timeDisplayBeforeHide = 0;  // whole seconds of game time; 0 clears at once

  void Play(const std::string& text);

  // The typing time of a text: its UTF-16 length times SECONDS_PER_UNIT.
  static float TypingDuration(const std::string& text);

 private:
  void OnTypingComplete();
  void HideAfterDisplay();
  void Clear();
  Routine WaitThenClear(float seconds);

  Coroutine hideRoutine;
};

}  // namespace game
