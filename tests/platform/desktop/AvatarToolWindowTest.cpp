// The avatar tool on the game's window under Xvfb: each shipped health bar
// is shown alone with the play interface hidden, and a 900 x 340 picture of
// it is written into the project's avatars folder.
#include <gtest/gtest.h>

#include "content/resources/CustomObjectCollectionManagerTool.h"
#include "content/resources/SelectedCustomResources.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/image/Texture2D.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "tests/platform/desktop/WindowFixture.h"

namespace platform::test {
namespace {
using namespace engine;

class AvatarToolWindowTest : public GameSceneWindowFixture {};

TEST_F(AvatarToolWindowTest, EachHealthBarGetsItsPictureAndTheInterfaceComesBack) {
  auto* canvas = GameObject::CreateUI("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* hud = GameObject::CreateUI("Hud", canvas->transform());
  GameObject* toolObject = GameObject::CreateUI("AvatarTool", canvas->transform());
  auto* place = dynamic_cast<RectTransform*>(toolObject->transform());
  place->anchorMin = place->anchorMax = Vector2(0.5f, 0.5f);
  place->anchoredPosition = Vector2(0, 0);
  auto* tool = toolObject->AddComponent<game::CustomObjectCollectionManagerTool>();
  tool->hudContainer = hud;
  tool->projectFolder = dataDir() + "/project";
  auto bars = std::make_shared<game::CustomObjectCollection>();
  bars->collection = game::SelectedHealthBarResource::Instance().healthBarCollection->collection;
  auto climbing = std::make_shared<game::CustomObjectResource>();
  climbing->id = "../../escaped";
  bars->collection.push_back(climbing);
  tool->listHealthBars = bars;

  window->Attach();
  tool->MakeListHealthBarAvatar();
  EXPECT_FALSE(hud->activeSelf());
  for (int i = 0; i < 2000 && tool->IsRunning(); ++i) RunFrame();
  window->Detach();
  EXPECT_FALSE(tool->IsRunning());
  EXPECT_TRUE(hud->activeSelf());

  const std::string folder = tool->projectFolder + "/Assets/Resources/healthbars/";
  for (const char* part : {"items", "prefabs", "avatars"}) EXPECT_TRUE(Directory::Exists(folder + part)) << part;
  for (const std::string id : {"stripe-health-bar", "moss-health-bar"}) {
    SCOPED_TRACE(id);
    auto bytes = File::ReadAllBytes(folder + "avatars/" + id + ".png");
    ASSERT_TRUE(bytes);
    Texture2D picture(2, 2);
    ASSERT_TRUE(picture.LoadImage(*bytes));
    EXPECT_EQ(picture.width(), 900);
    EXPECT_EQ(picture.height(), 340);
    // The bar's strip runs across the middle of the picture, as wide as the
    // play's own bar (the window shows 450 of the 900 columns).
    int drawn = 0;
    for (int x = 0; x < 900; ++x) drawn += picture.GetPixel32(x, 170).a > 0;
    EXPECT_GT(drawn, 400);
    Save(picture, "avatar-" + id);
  }
  EXPECT_FALSE(File::Exists(dataDir() + "/escaped.png"));
  EXPECT_FALSE(File::Exists(tool->projectFolder + "/Assets/escaped.png"));
}

}  // namespace
}  // namespace platform::test
