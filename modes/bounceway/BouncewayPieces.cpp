/*
 * Draws a note's picture and landing on a platform and the miss blink on a plate; each method
 * stops short when the renderer or animator it needs is not set, so one component serves both.
 */
#include "modes/bounceway/BouncewayPieces.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/TweenId.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/WidgetTweens.h"

namespace game {

namespace {
// A picture anchored at its bottom edge stands forward of the platform's centre.
constexpr float kPictureLift = 0.23f;
constexpr float kBottomAnchoredForward = -1.6f;
}  // namespace

void Platform::SetSprite(int kind, std::shared_ptr<Sprite> picture) {
  noteID = kind;
  SpriteRenderer* r = sprite.get();
  if (!r) return;
  r->gameObject()->SetActive(true);
  // The pivot is read here because the move below leaves picture empty.
  const bool bottomAnchored = picture && picture->pivot().y == 0;
  r->sprite = std::move(picture);
  r->transform()->localPosition = Vector3(0, kPictureLift, bottomAnchored ? kBottomAnchoredForward : 0);
}

void Platform::SetSprite(int kind) {
  // Kinds wrap in fours, so 6 shows picture 2. A negative remainder stays in noteID and is shifted
  // only for the lookup: -1 uses picture 3.
  noteID = kind % 4;
  SpriteRenderer* r = sprite.get();
  if (!r) return;
  r->gameObject()->SetActive(true);
  const size_t index = static_cast<size_t>(noteID < 0 ? noteID + 4 : noteID);
  r->sprite = index < noteSprites.size() ? noteSprites[index] : nullptr;
}

void Platform::SetSpriteColor(Color color) {
  if (SpriteRenderer* r = sprite.get()) r->color = Color(color.r, color.g, color.b, r->color.a);
}

void Platform::Hit(bool perfect) {
  Animator* a = anim.get();
  if (!a) return;
  a->SetTrigger("Hit");
  if (perfect) a->SetTrigger("Perfect");
}

void Platform::PlayFailEff() {
  SpriteRenderer* plate = meshRenderer.get();
  if (!plate) return;
  // The blink carries this plate's id, so an earlier one is ended before the new one starts and
  // the two never fight over the alpha.
  Tweens::Kill(TweenId(this));
  SequencePtr blink = Tweens::Sequence();
  blink->Append(Tweens::Fade(plate, 1, kBlinkStep));
  blink->Append(Tweens::Fade(plate, 0, kBlinkStep));
  blink->SetLoops(kBlinkLoops, LoopType::Restart)->SetId(TweenId(this));
}

void Platform::Reset() {
  SpriteRenderer* plate = meshRenderer.get();
  if (!plate) return;
  // The kill comes first, as a running blink would write the alpha again.
  Tweens::Kill(TweenId(this));
  plate->color.a = 0;
}

}  // namespace game
