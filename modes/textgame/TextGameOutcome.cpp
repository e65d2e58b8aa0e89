/*
 * Applies the result of a letter game to the hero's health and shows a translated word for
 * kWordSeconds; each of the three endings goes through Show.
 */
#include "modes/textgame/TextGameOutcome.h"

#include "base/localisation/TextTranslatorUI.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "engine/tweens/Tweens.h"

namespace game {
using namespace engine;

void TextGameOutcome::OnSpelled() { Show(kSpelledWord, kSpelledHeal); }
void TextGameOutcome::OnWrongLetter() { Show(kWrongWord, kFailedHurt); }
void TextGameOutcome::OnOutOfTime() { Show(kTooSlowWord, kFailedHurt); }

void TextGameOutcome::Show(const std::string& english, float healthPercent) {
  // The health changes even when there is no label to write on.
  if (AnimationTool* tool = stage.get()) tool->ChangeHeroHealthPercent(healthPercent);
  Text* label = word.get();
  if (!label) return;
  InScriptTextTranslatorUI::SetTranslatedText(label, english, SceneFlowServices::TranslateContent(english));
  GameObject* shown = label->gameObject();
  shown->SetActive(true);
  // A hide still pending from an earlier word would cut the new one short.
  Tweens::Kill(TweenId(shown));
  Ref<GameObject> keep(shown);
  Tweens::DelayedCall(kWordSeconds,
                      [keep] {
                        if (GameObject* g = keep.get()) g->SetActive(false);
                      })
      ->SetId(TweenId(shown))
      ->SetLifeOf(shown);
}

}  // namespace game
