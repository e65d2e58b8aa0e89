// The controller's damage rules through the scene's health bar widget.
#include "core/play/controller/HealthBarLink.h"
#include "tests/core/play/controller/PlayFixture.h"

namespace game {
namespace {

class HealthBarLinkTest : public PlayFixture {};

TEST_F(HealthBarLinkTest, MissesAndHitsMoveTheWidget) {
  HealthBar* bar = Create("HealthBar")->AddComponent<HealthBar>();
  bar->SetMaxHealth(30);
  bar->SetPlayerHealth(15);
  bar->healthIncreaseRatio = 1;
  int died = 0;
  bar->onDie.AddListener([&] { ++died; });
  HealthBarLink link(bar);
  gc->healthBar = &link;
  gc->HandleMiss(0, 4, "");
  EXPECT_FLOAT_EQ(bar->currentHealth, 11);
  GameObject* go = gc->TakeBoxObject(0, "");
  gc->HandleTouchSuccessNote(go->GetComponent<BoxBase>());
  EXPECT_FLOAT_EQ(bar->currentHealth, 12);
  gc->HandleMiss(0, 50, "");
  EXPECT_FLOAT_EQ(bar->currentHealth, 0);
  EXPECT_EQ(died, 1);
}

}  // namespace
}  // namespace game
