// The credits screen as the game registers it: the shipped roll revealed on
// the beat, a tap on it skipping to its next block, and its size (and the
// other test screens') on a screen.
#include <gtest/gtest.h>

#include <string>

#include "app/Game.h"
#include "base/localisation/LanguageChoice.h"
#include "engine/input/Screen.h"
#include "engine/math/Rect.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectGeometry.h"
#include "platform/PlatformServices.h"
#include "ui/dialogs/CreditsScene.h"
#include "ui/dialogs/SetUITextFromFile.h"
#include "ui/popups/MessagesScene.h"
#include "ui/toolkit/KitScene.h"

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

// A French run reads the French roll: its first block, then the next at a tap.
TEST_F(CreditsScreenTest, AFrenchRunRevealsTheFrenchRoll) {
  platform::PlatformServices::Start({});
  RegisterGame();
  game::LanguageChoice::Store(game::LanguageChoice::IndexOf("fr"));
  engine::SceneManager::LoadSceneNow(game::CreditsScene::kSceneName);
  RunFrame();
  auto* roll = engine::Object::FindObjectOfType<game::SetUITextFromFile>();
  ASSERT_NE(roll, nullptr);
  const engine::Text* label = roll->uiText.get();
  EXPECT_EQ(label->text, "\nCOMBAT RYTHMIQUE");
  engine::EventSystem::PointerClick(roll->gameObject());
  EXPECT_EQ(label->text, "\nCHANSONS");
}

// The screens laid out for a 450 x 800 phone: a taller phone draws them as
// much larger as it is wider, a wide window at their size; the title stands
// clear of BACK at every size.
TEST_F(CreditsScreenTest, TheCreditsMessagesAndKitGrowWithATallPhoneAndKeepTheirSizeInAWideWindow) {
  struct Case {
    const char* scene;
    const char* canvas;
    const char* title;
    int width, height;
    float titleHeight;  // the title's box on the screen
  };
  platform::PlatformServices::Start({});
  RegisterGame();
  for (const Case& c : {Case{game::CreditsScene::kSceneName, "CreditsCanvas", "Title", 450, 800, 60},
                        Case{game::CreditsScene::kSceneName, "CreditsCanvas", "Title", 800, 450, 60},
                        Case{game::CreditsScene::kSceneName, "CreditsCanvas", "Title", 1080, 1920, 144},
                        Case{game::MessagesScene::kSceneName, "MessagesCanvas", "Title", 1080, 1920, 120},
                        Case{game::KitScene::kSceneName, "KitCanvas", "title", 450, 800, 50},
                        Case{game::KitScene::kSceneName, "KitCanvas", "title", 800, 450, 50},
                        Case{game::KitScene::kSceneName, "KitCanvas", "title", 1080, 1920, 120}}) {
    SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::Screen::SetResolution(c.width, c.height);
    engine::SceneManager::LoadSceneNow(c.scene);
    RunFrames(2);
    engine::GameObject* title = engine::GameObject::Find(std::string(c.canvas) + "/SafeArea/" + c.title);
    engine::GameObject* back = engine::GameObject::Find(std::string(c.canvas) + "/SafeArea/btnBack");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(back, nullptr);
    const engine::Rect titleRect =
        engine::RectGeometry::WorldRect(static_cast<engine::RectTransform*>(title->transform()));
    EXPECT_NEAR(titleRect.height, c.titleHeight, 0.5f);
    EXPECT_FALSE(
        engine::RectGeometry::WorldRect(static_cast<engine::RectTransform*>(back->transform())).Overlaps(titleRect));
  }
}

}  // namespace
}  // namespace app
