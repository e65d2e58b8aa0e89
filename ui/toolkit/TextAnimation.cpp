#include "ui/toolkit/TextAnimation.h"

#include "engine/routines/Routine.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/WidgetTweens.h"

namespace game {

float TextAnimation::TypingDuration(const std::string& text) {
  // UTF-16 units: one per code point, two for those beyond the basic plane
  // (a four-byte UTF-8 sequence).
  size_t units = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;
    units += c >= 0xF0 ? 2 : 1;
  }
  return SECONDS_PER_UNIT * static_cast<float>(units);
}

void TextAnimation::Play(const std::string& text) {
  gameObject()->SetActive(true);
  // A clear pending for an earlier line must not cut this one short.
  StopCoroutine(hideRoutine);
  Text* label = textUI.get();
  if (!label) return;
  // A line still being typed gives way: two typings would write over each other.
  Tweens::Kill(label);
  if (isPlayAnimation) {
    label->text.clear();
    Ref<TextAnimation> self(this);
    Tweens::Typewrite(label, text, TypingDuration(text))->OnComplete([self] {
      if (TextAnimation* t = self.get()) t->OnTypingComplete();
    });
    return;
  }
  label->text = text;
  if (autoHideWhenFinish) HideAfterDisplay();
}

void TextAnimation::OnTypingComplete() {
  if (autoHideWhenFinish) HideAfterDisplay();
}

void TextAnimation::HideAfterDisplay() {
  if (timeDisplayBeforeHide == 0) Clear();
  else hideRoutine = StartCoroutine(WaitThenClear(static_cast<float>(timeDisplayBeforeHide)));
}

void TextAnimation::Clear() {
  if (Text* label = textUI.get()) label->text.clear();
}

Routine TextAnimation::WaitThenClear(float seconds) {
  co_await Seconds(seconds);
  Clear();
}

}  // namespace game
