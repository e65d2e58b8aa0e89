#pragma once
// The lane-hop scene's own heads-up display: the score, a progress bar with
// three stars, the landing's judgement text and a loading line. Bound to the
// scene's events by the track; the mode's rules never call it.
#include <string>

#include "core/scoring/TextScoreBonusEffect.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Text.h"

namespace game::Bounceway {

class GameUI : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "Bounceway::GameUI"; }
  static constexpr float kPopScale = 3;
  static constexpr float kPopTime = 0.15f;

  engine::Ref<TextScoreBonusEffect> scoreBonusText;
  engine::Ref<engine::Text> scoreText;
  engine::Ref<engine::RectTransform> progressStar;
  // The bar's frame; its width sets progressWidth. Optional.
  engine::Ref<engine::RectTransform> progressFrame;
  engine::Ref<engine::GameObject> star1, star2, star3;
  engine::Ref<engine::GameObject> loadingTextObj;
  float progressWidth = 1165;

  void Show() { gameObject()->SetActive(true); }
  void Hide() { gameObject()->SetActive(false); }
  void UpdateProgressStar(float ratio);
  void UpdateScoreUI(int score);
  void PlayScoreBonusTextEffect(int judgement, const std::string& text);
  // Stars up to n shown; star n (1 to 3) pops.
  void UpdateStarUI(int n);
  void ShowLoadingText();
  void HideLoadingText();
};

}  // namespace game::Bounceway
