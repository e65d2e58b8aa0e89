// The credits screen as the game registers it: the shipped roll revealed on
// the beat, a tap on it skipping to its next block, and its size (and the
// testers' screens') on a screen.
#include <gtest/gtest.h>

#include <string>

#include "app/Game.h"
#include "base/localisation/LanguageChoice.h"
#include "core/stage/CharacterBenchScene.h"
#include "engine/input/Screen.h"
#include "engine/math/Rect.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectGeometry.h"
#include "platform/PlatformServices.h"
#include "ui/dialogs/CreditsScene.h"
#include "ui/dialogs/SetUITextFromFile.h"
#include "ui/popups/MessagesScene.h"
#include "ui/selection_screens/FreePlayTabsScene.h"
#include "ui/toolkit/KitScene.h"
#include "ui/toolkit/SceneController.h"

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
TEST_F(CreditsScreenTest, TheCreditsAndTestersScreensGrowWithATallPhoneAndKeepTheirSizeInAWideWindow) {
  struct Case {
    const char* scene;
    const char* title;  // none: the screen has no title
    const char* back;
    int width, height;
    float titleHeight;  // the title's box as laid out, canvas units
    float unit = 1;     // pixels a canvas unit takes on a 450 x 800 phone
  };
  platform::PlatformServices::Start({});
  RegisterGame();
  const char* tabs = game::FreePlayTabsScene::kSceneName;
  const char* bench = game::CharacterBenchScene::kSceneName;
  const std::string beatsScene = game::SceneController::SCENE_BEAT_RECORDER;
  const char* beats = beatsScene.c_str();
  for (const Case& c : {
           Case{game::CreditsScene::kSceneName, "CreditsCanvas/SafeArea/ScreenDock/ScreenDockFit/Title",
                "CreditsCanvas/SafeArea/ScreenDock/ScreenDockFit/btnBack", 450, 800, 60},
           Case{game::CreditsScene::kSceneName, "CreditsCanvas/SafeArea/ScreenDock/ScreenDockFit/Title",
                "CreditsCanvas/SafeArea/ScreenDock/ScreenDockFit/btnBack", 800, 450, 60},
           Case{game::CreditsScene::kSceneName, "CreditsCanvas/SafeArea/ScreenDock/ScreenDockFit/Title",
                "CreditsCanvas/SafeArea/ScreenDock/ScreenDockFit/btnBack", 1080, 1920, 60},
           Case{game::MessagesScene::kSceneName, "MessagesCanvas/SafeArea/ScreenDock/ScreenDockFit/Title",
                "MessagesCanvas/SafeArea/ScreenDock/ScreenDockFit/btnBack", 1080, 1920, 50},
           Case{game::KitScene::kSceneName, "KitCanvas/SafeArea/ScreenDock/ScreenDockFit/title",
                "KitCanvas/SafeArea/ScreenDock/ScreenDockFit/btnBack", 450, 800, 50},
           Case{game::KitScene::kSceneName, "KitCanvas/SafeArea/ScreenDock/ScreenDockFit/title",
                "KitCanvas/SafeArea/ScreenDock/ScreenDockFit/btnBack", 800, 450, 50},
           Case{game::KitScene::kSceneName, "KitCanvas/SafeArea/ScreenDock/ScreenDockFit/title",
                "KitCanvas/SafeArea/ScreenDock/ScreenDockFit/btnBack", 1080, 1920, 50},
           Case{tabs, "FreePlayTabs/ScreenDock/ScreenDockFit/FreePlay/title",
                "FreePlayTabs/ScreenDock/ScreenDockFit/btnBack", 450, 800, 30},
           Case{tabs, "FreePlayTabs/ScreenDock/ScreenDockFit/FreePlay/title",
                "FreePlayTabs/ScreenDock/ScreenDockFit/btnBack", 800, 450, 30},
           Case{tabs, "FreePlayTabs/ScreenDock/ScreenDockFit/FreePlay/title",
                "FreePlayTabs/ScreenDock/ScreenDockFit/btnBack", 1080, 1920, 30},
           Case{bench, nullptr, "BenchCanvas/SafeArea/ScreenDock/ScreenDockFit/btnBack", 450, 800, 0, 0.625f},
           Case{bench, nullptr, "BenchCanvas/SafeArea/ScreenDock/ScreenDockFit/btnBack", 800, 450, 0, 0.625f},
           Case{bench, nullptr, "BenchCanvas/SafeArea/ScreenDock/ScreenDockFit/btnBack", 1080, 1920, 0, 0.625f},
           Case{beats, "BeatRecorderCanvas/SafeArea/Frame/Title", "BeatRecorderCanvas/SafeArea/Frame/btnBack", 450, 800,
                70, 0.625f},
           Case{beats, "BeatRecorderCanvas/SafeArea/Frame/Title", "BeatRecorderCanvas/SafeArea/Frame/btnBack", 800, 450,
                70, 0.625f},
           Case{beats, "BeatRecorderCanvas/SafeArea/Frame/Title", "BeatRecorderCanvas/SafeArea/Frame/btnBack", 1080,
                1920, 70, 0.625f},
       }) {
    SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(c.width) + "x" + std::to_string(c.height));
    // A 1080 x 1920 phone is 2.4 times a 450 x 800 one each way; 800 x 450 is as large as 450 x 800.
    const float scale = c.unit * (c.width == 1080 ? 2.4f : 1.0f);
    engine::Screen::SetResolution(c.width, c.height);
    engine::SceneManager::LoadSceneNow(c.scene);
    RunFrames(2);
    engine::GameObject* back = engine::GameObject::Find(c.back);
    ASSERT_NE(back, nullptr);
    const engine::Rect backRect =
        engine::RectGeometry::WorldRect(static_cast<engine::RectTransform*>(back->transform()));
    EXPECT_NEAR(backRect.height, 64 * scale, 0.5f) << "BACK grows with the screen";
    if (!c.title) continue;
    engine::GameObject* title = engine::GameObject::Find(c.title);
    ASSERT_NE(title, nullptr);
    const engine::Rect titleRect =
        engine::RectGeometry::WorldRect(static_cast<engine::RectTransform*>(title->transform()));
    EXPECT_NEAR(titleRect.height, c.titleHeight * scale, 0.5f);
    EXPECT_FALSE(backRect.Overlaps(titleRect));
  }
}

}  // namespace
}  // namespace app
