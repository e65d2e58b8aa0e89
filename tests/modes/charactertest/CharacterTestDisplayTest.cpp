// The character test plays' score line and their health bar, which keeps
// its look whatever the health does.
#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "modes/charactertest/CharacterTestGameUI.h"

namespace game {
namespace {

class CharacterTestDisplayTest : public engine::EngineTest {};

TEST_F(CharacterTestDisplayTest, TheScoreLineShowsSongSpeedScoreAccuracyAndRating) {
  struct Case {
    int score;
    float accuracy;
    float speed;
    const char* rating;
    const char* line;
  } cases[] = {
      {0, 100, 1, "?", "Neon Stride | Speed:x1\n Score:0 | Accuracy:100% | Rating:?"},
      // The play's rate comes truncated (1.25 is 1.2); the line writes one decimal at most.
      {1234567, 87.25f, 1.2f, "SDCB", "Neon Stride | Speed:x1.2\n Score:1,234,567 | Accuracy:87.25% | Rating:SDCB"},
      {42, 99.5f, 2, "GFC", "Neon Stride | Speed:x2\n Score:42 | Accuracy:99.5% | Rating:GFC"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CharacterTestGameUI::ScoreLine(c.score, 3, c.accuracy, "Rival", "Neon Stride", c.speed, c.rating),
              c.line);
}

TEST_F(CharacterTestDisplayTest, TheBarKeepsItsLookWhileTheHealthMoves) {
  engine::GameObject* go = engine::GameObject::CreateUI("HealthBar");
  HealthBar* bar = CharacterTestHealthBar::AddTo(*go);
  bar->fillImage = engine::GameObject::CreateUI("Fill", go->transform())->AddComponent<engine::Image>();
  bar->MAX_HEALTH = 100;
  bar->currentHealth = 50;
  bar->UpdateBar(true);  // the play's set-up draws it once
  RunFrames(60);
  const float fill = bar->fillImage->fillAmount();
  const float health = bar->HealthFraction();
  bar->Decrease(30);
  bar->UpdateBar(true);
  RunFrames(60);  // past any tween of the bar
  EXPECT_LT(bar->HealthFraction(), health) << "the health itself is kept";
  EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), fill) << "the look is not";
}

}  // namespace
}  // namespace game
