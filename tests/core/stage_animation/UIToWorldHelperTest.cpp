// An interface element's position as a world point in front of the world camera.
#include "core/stage_animation/UIToWorldHelper.h"

#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/testing/EngineTest.h"
#include "engine/text/MathText.h"

namespace game {
namespace {

using engine::Vector3;

class UIToWorldHelperTest : public engine::EngineTest {};

TEST_F(UIToWorldHelperTest, ScreenPointLandsAtTheDistanceInFrontOfTheCamera) {
  auto* camObject = Create("WorldCamera");
  camObject->transform()->set_position(Vector3(0, 0, -10));
  auto* camera = camObject->AddComponent<engine::Camera>();
  auto* element = static_cast<engine::RectTransform*>(engine::GameObject::CreateUI("Element")->transform());
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  element->set_position(Vector3(w / 2, h / 2, 7));  // drawn straight over the screen; its z is not the depth
  const std::string screen = engine::MathText::ToString(Vector3(w / 2, h / 2, 0));
  struct Case {
    float planeDistance;
    float worldZ;
    const char* logged;
  } cases[] = {
      {0, 0, "10"},     // the camera's distance from z = 0
      {5, -5, "5"},     // the camera's position is not consulted
      {-3, -13, "-3"},  // passed through as it is
  };
  for (const auto& c : cases) {
    engine::LogCapture log;
    Vector3 world = UIToWorldHelper::GetWorldPosition(element, nullptr, camera, c.planeDistance);
    EXPECT_NEAR(world.x, 0, 1e-4);
    EXPECT_NEAR(world.y, 0, 1e-4);
    EXPECT_NEAR(world.z, c.worldZ, 1e-4) << c.planeDistance;
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
              std::vector<std::string>{"Screen position: " + screen + " World position: " +
                                       engine::MathText::ToString(world) + " planeDistance: " + c.logged});
  }
  // Through an interface camera: the element's world position seen by it.
  auto* uiCamObject = Create("UICamera");
  uiCamObject->transform()->set_position(Vector3(100, 0, -10));
  auto* uiCamera = uiCamObject->AddComponent<engine::Camera>();
  element->set_position(Vector3(100, 0, 0));
  Vector3 world = UIToWorldHelper::GetWorldPosition(element, uiCamera, camera, 0);
  EXPECT_NEAR(world.x, 0, 1e-4) << "the middle of the interface camera's view is the middle of the screen";
  EXPECT_NEAR(world.y, 0, 1e-4);
}

}  // namespace
}  // namespace game
