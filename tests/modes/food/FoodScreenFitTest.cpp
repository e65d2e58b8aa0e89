// Each plate's level fits the screen as the first did: the lanes' zoom and
// the last plate's fit left on the cameras are not scaled again, so the
// line a note leaves the screen at stays under the line it is missed at.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "modes/food/FoodGameController.h"
#include "tests/core/play/controller/PlayFixture.h"

namespace game {
namespace {

class FoodScreenFitTest : public PlayFixture {
 protected:
  GameController* MakeController(GameObject* root) override { return FoodGameController::AddTo(*root, nullptr); }
  void SetUp() override {
    PlayFixture::SetUp();
    main = Create("Main Camera")->AddComponent<Camera>();
    main->orthographic = true;
    main->orthographicSize = 7.5f;
    stage = Create("Map Camera")->AddComponent<Camera>();
    stage->orthographic = true;
    stage->orthographicSize = 5;
    PlayWiringStandIn::Wiring(*gc).mainCamera = main;
    PlayWiringStandIn::Wiring(*gc).mapCamera = stage;
  }
  Camera* main = nullptr;
  Camera* stage = nullptr;
};

TEST_F(FoodScreenFitTest, EveryPlateFitsFromTheSceneLayoutInWideTallAndNineBySixteenWindows) {
  for (const float aspect : {1366.0f / 768, 390.0f / 844, 0.5625f}) {
    SCOPED_TRACE(aspect);
    main->set_aspect(aspect);
    stage->set_aspect(aspect);
    Transform* bottom = PlayWiringStandIn::Wiring(*gc).bottom1Transform.get();
    gc->FitScreen();
    const float size = main->orthographicSize, stageSize = stage->orthographicSize;
    const Vector3 exit = bottom->localPosition;
    for (int plate = 1; plate < 4; ++plate) {
      main->orthographicSize *= 1.8f;  // the lanes drawn on the table zoom the camera out
      gc->FitScreen();
      EXPECT_FLOAT_EQ(main->orthographicSize, size) << "plate " << plate;
      EXPECT_FLOAT_EQ(stage->orthographicSize, stageSize) << "plate " << plate;
      EXPECT_FLOAT_EQ(bottom->localPosition.y, exit.y) << "plate " << plate;
    }
  }
}

}  // namespace
}  // namespace game
