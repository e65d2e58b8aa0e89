// The credits screen as the game registers it: the shipped roll revealed on
// the beat, and a tap on it skipping to its next block.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/EventSystem.h"
#include "platform/PlatformServices.h"
#include "ui/dialogs/CreditsScene.h"
#include "ui/dialogs/SetUITextFromFile.h"

namespace app {
namespace {

class CreditsScreenTest : public engine::EngineTest {};

TEST_F(CreditsScreenTest, TheShippedRollRevealsOnTheBeatAndATapSkipsABlock) {
  platform::PlatformServices::Start({});
  RegisterGame();
  engine::SceneManager::LoadSceneNow(game::CreditsScene::kSceneName);
  RunFrame();
  auto* roll = engine::Object::FindObjectOfType<game::SetUITextFromFile>();
  ASSERT_NE(roll, nullptr);
  ASSERT_NE(roll->textFile, nullptr) << "the roll ships with the assets";
  const engine::Text* label = roll->uiText.get();
  EXPECT_EQ(label->text, "\nRHYTHM BATTLE");
  RunSeconds(3 * 60 / 103.0 + 0.05);
  EXPECT_EQ(label->text, "\nRHYTHM BATTLE\nMADE HERE, IN CODE");
  // The player's tap on the roll: the next block at once.
  engine::EventSystem::PointerClick(roll->gameObject());
  EXPECT_EQ(label->text, "\nSONGS");
  engine::Ref<engine::GameObject> holder(roll->gameObject());
  const size_t blocks = roll->blocks.size();
  for (size_t i = 0; i < blocks && holder; ++i) {
    engine::EventSystem::PointerClick(holder.get());
    RunFrame();
  }
  EXPECT_FALSE(holder) << "the roll clears itself after its last block";
}

}  // namespace
}  // namespace app
