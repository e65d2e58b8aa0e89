/*
 * Slides a label across the screen as a chain of tweens: each pass measures the text, puts it at
 * one end and starts the next pass on completion. Init records the resting position that Stop puts
 * back, so it has to run with the label set before anything moves. A text change ends the running
 * pass first, then starts over.
 */
#include "ui/toolkit/TextScroller.h"

#include <cmath>

#include "engine/input/Screen.h"
#include "engine/objects/Transform.h"
#include "engine/tweens/TransformTweens.h"

namespace game {
using namespace engine;

void TextScroller::Init() {
  // The flag is set only once a label exists, so an early call can be repeated. Later calls must
  // not record a position from mid-scroll.
  if (isInitialised || !uiText) return;
  isInitialised = true;
  startPosition = uiText->transform()->localPosition;
}

void TextScroller::Start() {
  if (auToStart) MoveText();
}

TextScroller::Pass TextScroller::PassFor(float textWidth, float screenWidth) const {
  const float from = moveRight ? -textWidth : offsetX + screenWidth;
  const float to = moveRight ? screenWidth : -textWidth;
  // At speed 1, a 300 wide text on a 1000 wide screen runs right from -300 to 1000: 1300 / 200 =
  // 6.5 seconds.
  const float perSecond = 200.0f * speed;
  return {from, to, perSecond > 0 ? std::fabs(to - from) / perSecond : 0.0f};
}

void TextScroller::MoveText() {
  Text* t = uiText.get();
  if (!t) return;
  if (numberTextDupplicate > 1) {
    // The copies go into the label itself, so a count of 3 turns "A" into "A A A".
    const std::string base = t->text;
    for (int i = 1; i < numberTextDupplicate; ++i) t->text += " " + base;
  }
  StartPass();
}

void TextScroller::StartPass() {
  Text* t = uiText.get();
  auto* rect = t ? dynamic_cast<RectTransform*>(t->transform()) : nullptr;
  if (!rect) return;
  const Pass pass = PassFor(t->preferredWidth(), static_cast<float>(Screen::width()));
  rect->anchoredPosition = Vector2(pass.from, rect->anchoredPosition.y);
  Ref<TextScroller> self(this);
  pass_ = Tweens::AnchorPosX(rect, pass.to, pass.seconds)->SetEase(Ease::Linear)->OnComplete([self] {
    if (TextScroller* s = self.get()) s->StartPass();
  });
}

void TextScroller::KillPass() {
  if (pass_) pass_->Kill(false);
  pass_ = nullptr;
}

void TextScroller::OnTextChange() {
  KillPass();
  MoveText();
}

bool TextScroller::IsOverflow() const {
  const Text* t = uiText.get();
  auto* rect = t ? dynamic_cast<const RectTransform*>(const_cast<Text*>(t)->transform()) : nullptr;
  if (!rect) return false;
  // With a box 200 wide and an offset of 10, a width of 210 still fits and 211 overflows.
  return t->preferredWidth() > rect->rect().width + offsetOverflow;
}

void TextScroller::Stop() {
  KillPass();
  if (Text* t = uiText.get()) t->transform()->localPosition = startPosition;
}

}  // namespace game
