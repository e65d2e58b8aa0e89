/*
 * Runs the boost icon through offer, effect and end. Init places it, shows the unlit icon and
 * starts the hint; a tap calls OnActivate, which swaps in the lit icon and a pulse; the base
 * item's Update calls OnFinishActivating when the time is up. The object is pooled, so each stage
 * stops the earlier tweens and Init restores what they changed.
 */
#include "progression/rewards/LuckyStarBoostItem.h"

#include "base/sceneflow/SceneFlowServices.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/WidgetTweens.h"

namespace game {
using namespace engine;

void LuckyStarBoostItem::Awake() {
  // Init calls this too. A second run would hook the tap twice and take the halved scale as the
  // base.
  if (awake_) return;
  awake_ = true;
  baseScale_ = transform()->localScale;
  if (OnTapSprite* t = tap.get())
    t->onTap.Add(this, [this] {
      if (isStarted) OnActivate();
    });
}

void LuckyStarBoostItem::StopAnimations() {
  Tweens::Kill(Ref<Transform>(transform()));
  if (SpriteRenderer* off = iconOff.get()) Tweens::Kill(Ref<SpriteRenderer>(off));
  if (SpriteRenderer* hand = iconHand.get()) Tweens::Kill(Ref<Transform>(hand->transform()));
}

void LuckyStarBoostItem::Init(const LuckyItemInfo& settings) {
  Awake();
  LuckyItem::Init(settings);
  Vector3 at = anchor ? anchor() : transform()->position();
  if (gameMode == GameMode::BouncewayFreePlay) at.y -= 0.8f;
  transform()->set_position(at);
  transform()->localScale = baseScale_ * 0.5f;
  if (SpriteRenderer* on = iconOn.get()) on->gameObject()->SetActive(false);
  if (OnTapSprite* t = tap.get()) t->set_enabled(true);
  // Comes before the new tweens start, as it would kill them too: they share the same targets.
  StopAnimations();
  gameObject()->SetActive(true);
  // The hint: the unlit icon breathes, the hand bobs at it ten times.
  if (SpriteRenderer* off = iconOff.get()) {
    off->gameObject()->SetActive(true);
    // A fade stopped midway may have left the icon half clear.
    Color c = off->color;
    c.a = 1;
    off->color = c;
    Tweens::Fade(off, 0.5f, 1)->SetLoops(-1, LoopType::Yoyo)->SetTarget(Ref<SpriteRenderer>(off));
  }
  if (SpriteRenderer* hand = iconHand.get()) {
    Transform* h = hand->transform();
    hand->gameObject()->SetActive(true);
    Tweens::Sequence()
        ->Append(Tweens::LocalMoveY(h, -0.5f, 0.3f))
        ->Append(Tweens::LocalMoveY(h, -0.8f, 0.3f))
        ->SetLoops(10)
        ->SetTarget(Ref<Transform>(h))
        ->OnComplete([r = Ref<SpriteRenderer>(hand)] {
          if (SpriteRenderer* s = r.get()) s->gameObject()->SetActive(false);
        });
  }
}

void LuckyStarBoostItem::OnActivate() {
  if (isActivated) return;
  StopAnimations();
  if (OnTapSprite* t = tap.get()) t->set_enabled(false);
  if (SpriteRenderer* off = iconOff.get()) off->gameObject()->SetActive(false);
  if (SpriteRenderer* on = iconOn.get()) on->gameObject()->SetActive(true);
  // Takes it out of the press line's catches at once; the pool can reuse it after the effect ends.
  isStarted = false;
  Transform* t = transform();
  // With a base scale of 1.5 the pulse goes 0.75, 1.05, 0.75 every 0.4 s, without end until
  // StopAnimations kills it.
  Tweens::Sequence()
      ->Append(Tweens::Scale(t, baseScale_ * 0.7f, 0.2f))
      ->Append(Tweens::Scale(t, baseScale_ * 0.5f, 0.2f))
      ->SetLoops(-1)
      ->SetTarget(Ref<Transform>(t));
  SceneFlowServices::PlaySfx(activateSoundEff);
  LuckyItem::OnActivate();
}

void LuckyStarBoostItem::OnFinishActivating() {
  StopAnimations();
  gameObject()->SetActive(false);
}

}  // namespace game
