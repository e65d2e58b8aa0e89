/*
 * Writes the play's score, progress, judgement text and stars to the scene's widgets, each of
 * which may be absent and is then skipped. Values are pushed in by the caller and none is kept
 * here.
 */
#include "modes/bounceway/BouncewayGameUI.h"

#include "engine/objects/Transform.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tween.h"
#include "engine/tweens/Tweens.h"

namespace game::Bounceway {
using namespace engine;

void GameUI::UpdateProgressStar(float ratio) {
  // The width is a share of the full bar: 0.5 of 1165 gives 582.5.
  if (RectTransform* bar = progressStar.get()) bar->sizeDelta = Vector2(progressWidth * ratio, bar->sizeDelta.y);
}

void GameUI::UpdateScoreUI(int score) {
  if (Text* t = scoreText.get()) t->text = std::to_string(score);
}

void GameUI::PlayScoreBonusTextEffect(int judgement, const std::string& text) {
  if (TextScoreBonusEffect* effect = scoreBonusText.get())
    effect->PlayEffectByState(static_cast<TextScoreBonusEffect::RatingState>(judgement), text, "", 25);
}

// With n at 2, stars one and two show and the second pops; 0 hides all three, and above 3 shows
// all without a pop.
void GameUI::UpdateStarUI(int n) {
  const Ref<GameObject> stars[] = {star1, star2, star3};
  for (int i = 0; i < 3; ++i)
    if (GameObject* s = stars[i].get()) s->SetActive(n > i);
  if (n < 1 || n > 3) return;
  GameObject* popped = stars[n - 1].get();
  if (!popped) return;
  Transform* t = popped->transform();
  // A pop still running on this star would fight the new one over its scale.
  Tweens::Kill(TweenId(t));
  t->localScale = Vector3(0, 0, 0);
  // The callback runs after the first tween ends, when the star may be gone, so it holds a Ref.
  Ref<GameObject> star(popped);
  Tweens::Scale(t, kPopScale, kPopTime)->OnComplete([star] {
    if (GameObject* s = star.get()) Tweens::Scale(s->transform(), 1, kPopTime);
  });
}

void GameUI::ShowLoadingText() {
  if (GameObject* t = loadingTextObj.get()) t->SetActive(true);
}

void GameUI::HideLoadingText() {
  if (GameObject* t = loadingTextObj.get()) t->SetActive(false);
}

}  // namespace game::Bounceway
