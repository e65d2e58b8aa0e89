// The lane-hop theme: a new colour at each reset, faded into the background,
// the road (at the road's alpha) and the platforms (brightened, unclamped).
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"
#include "modes/bounceway/GameTheme.h"

namespace game {
namespace {

class GameThemeTest : public engine::EngineTest {
 protected:
  GameTheme* theme() {
    if (!theme_) theme_ = Create("Theme")->AddComponent<GameTheme>();
    return theme_;
  }
  GameTheme* theme_ = nullptr;
};

TEST_F(GameThemeTest, ResetsInARowNeverRepeatATheme) {
  GameTheme* t = theme();
  int last = t->currentTheme;
  for (int i = 0; i < 40; ++i) {
    t->RandomTheme();
    EXPECT_NE(t->currentTheme, last);
    last = t->currentTheme;
  }
  // With one colour there is nothing else to draw: it stays, and returns.
  t->themeColors.resize(1);
  t->RandomTheme();
  EXPECT_EQ(t->currentTheme, 0);
}

TEST_F(GameThemeTest, RoadAndPlatformsFadeToTheThemeAndTheBackgroundToo) {
  GameTheme* t = theme();
  auto road = std::make_shared<Material>();
  auto plate = std::make_shared<Material>();
  t->roadShaderList = {road};
  t->platformShaderList = {plate};
  GameObject* bg = Create("bg");
  auto* sprite = bg->AddComponent<SpriteRenderer>();
  auto* particles = bg->AddComponent<ParticleSystem>();
  t->bgList = {Ref<GameObject>(bg), Ref<GameObject>()};
  t->SetTheme(2);
  RunSeconds(2.1);
  const Color road2 = road->GetColor("_TintColor");
  EXPECT_NEAR(road2.b, 1, 1e-3f);
  EXPECT_NEAR(road2.a, 0.4f, 1e-3f);
  const Color plate2 = plate->GetColor("_Color");
  EXPECT_NEAR(plate2.b, 1.3f, 1e-3f) << "brightened, not clamped";
  EXPECT_NEAR(plate2.g, 64 / 255.0f * 1.3f, 1e-3f);
  EXPECT_NEAR(sprite->color.r, 4 / 255.0f, 1e-3f);
  EXPECT_NEAR(particles->main.startColor.colorMin.g, 64 / 255.0f, 1e-3f);

  t->roadAlpha = -1;  // the theme colour's own alpha
  t->SetTheme(0);
  RunSeconds(2.1);
  EXPECT_NEAR(road->GetColor("_TintColor").a, 1, 1e-3f);
  EXPECT_NEAR(road->GetColor("_TintColor").g, 111 / 255.0f, 1e-3f);
}

}  // namespace
}  // namespace game
