/*
 * Puts the canvas fitting components on simulated screens: a test sets the size, safe area or
 * orientation, activates or adds a component, then reads back anchors, scaler values or scale,
 * mostly after running frames. CanvasHelper keeps its events and its list of canvases behind the
 * static Run(), so canvases in one test share them. The scaler tests build a new object for each
 * screen size, so no value carries over from the case before.
 */
#include "ui/toolkit/CanvasFitting.h"

#include <gtest/gtest.h>

#include "core/play/level/LevelController.h"
#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class CanvasFittingTest : public EngineTest {
 protected:
  void TearDown() override {
    // The platform flag is static, so without this reset a test that turns it on would leave the
    // next one running as mobile.
    Application::isMobilePlatform = false;
    EngineTest::TearDown();
  }
  // Hands the canvas back inactive, with the child in place before CanvasHelper is added. The
  // caller can set up further canvases first and must then activate it. The child's name has to
  // match the one SafeArea() looks up.
  static GameObject* CanvasWithSafeArea(const std::string& name) {
    GameObject* go = GameObject::CreateUI(name);
    go->SetActive(false);
    go->AddComponent<Canvas>();
    GameObject::CreateUI("SafeArea", go->transform());
    go->AddComponent<CanvasHelper>();
    return go;
  }
  static RectTransform* SafeArea(GameObject* canvas) {
    return static_cast<RectTransform*>(canvas->transform()->Find("SafeArea"));
  }
};

TEST_F(CanvasFittingTest, SafeAreaAnchorsFollowTheSafeArea) {
  Screen::SetResolution(1080, 2400);
  Screen::set_safeArea(Rect(0, 80, 1080, 2200));
  GameObject* canvas = CanvasWithSafeArea("Canvas");
  canvas->SetActive(true);
  RunFrame();
  RectTransform* area = SafeArea(canvas);
  EXPECT_FLOAT_EQ(area->anchorMin.x, 0);
  // The area's edges become fractions of the screen height: 80 / 2400 = 0.0333 at the bottom and
  // (80 + 2200) / 2400 = 0.95 at the top.
  EXPECT_NEAR(area->anchorMin.y, 0.0333f, 1e-4);
  EXPECT_FLOAT_EQ(area->anchorMax.x, 1);
  EXPECT_NEAR(area->anchorMax.y, 0.95f, 1e-4);
}

TEST_F(CanvasFittingTest, MobileWatchesOrientationAndSafeAreaThroughTheFirstCanvasOnly) {
  Application::isMobilePlatform = true;
  Screen::SetResolution(1080, 2400);
  GameObject* first = CanvasWithSafeArea("First");
  GameObject* second = CanvasWithSafeArea("Second");
  first->SetActive(true);
  second->SetActive(true);
  RunFrame();
  int turned = 0;
  // Subscribed after the first frame, so an event raised during start-up would not be counted.
  CanvasHelper::Run().onOrientationChange.Add([&] { ++turned; });

  // A new safe area alone: both children re-anchored, no event.
  Screen::set_safeArea(Rect(0, 240, 1080, 2040));
  RunFrame();
  EXPECT_NEAR(SafeArea(first)->anchorMin.y, 0.1f, 1e-4);
  EXPECT_NEAR(SafeArea(second)->anchorMin.y, 0.1f, 1e-4);
  EXPECT_EQ(turned, 0);
  EXPECT_FALSE(CanvasHelper::isLandscape());

  Screen::set_orientation(ScreenOrientation::LandscapeRight);
  RunFrames(2);
  EXPECT_EQ(turned, 1);
  EXPECT_TRUE(CanvasHelper::isLandscape());
  EXPECT_EQ(CanvasHelper::Run().lastResolution.x, static_cast<float>(Screen::width()));

  // The first canvas gone, the second takes over the watching.
  Object::DestroyImmediate(first);
  // An assert, because the turn below proves the hand-over only if the destroyed canvas has
  // already left the list.
  ASSERT_EQ(CanvasHelper::Run().allCanvasHelpers.size(), 1u);
  Screen::set_orientation(ScreenOrientation::Portrait);
  RunFrames(2);
  EXPECT_EQ(turned, 2);
  EXPECT_FALSE(CanvasHelper::isLandscape());
}

TEST_F(CanvasFittingTest, DesktopResizeRaisesTheResolutionEventOnce) {
  Screen::SetResolution(800, 600);
  GameObject* canvas = CanvasWithSafeArea("Canvas");
  canvas->SetActive(true);
  RunFrame();
  int resized = 0;
  CanvasHelper::Run().onResolutionChange.Add([&] { ++resized; });
  Screen::SetResolution(600, 800);
  // Three frames follow one resize, so an event raised per frame instead of per change would count
  // 3.
  RunFrames(3);
  EXPECT_EQ(resized, 1);
  EXPECT_FALSE(CanvasHelper::isLandscape());
  Screen::SetResolution(1000, 700);
  RunFrame();
  EXPECT_EQ(resized, 2);
  EXPECT_TRUE(CanvasHelper::isLandscape());
}

TEST_F(CanvasFittingTest, ScalerMatchAndReferenceFollowTheScreen) {
  struct Case {
    int w, h;
    float match;
  };
  // Width over height decides the match: 1080 / 2400 = 0.45 and 640 / 1138 = 0.56 give 0, while
  // the squarer 1536 / 2048 = 0.75 gives 1.
  for (const Case& c : {Case{1080, 2400, 0}, Case{1536, 2048, 1}, Case{640, 1138, 0}}) {
    Screen::SetResolution(c.w, c.h);
    GameObject* go = GameObject::CreateUI("Scaled");
    go->AddComponent<Canvas>();
    auto* scaler = go->AddComponent<CanvasScaler>();
    // Neither expected result is 0.5, so a modifier that did nothing would fail every case. The
    // match is read without running a frame, so it must be set while the modifier is being added.
    scaler->matchWidthOrHeight = 0.5f;
    go->AddComponent<CanvasScaleMatchModifier>();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.match) << c.w << "x" << c.h;
    Object::DestroyImmediate(go);
  }
  struct Turn {
    int w, h;
    Vector2 reference;
  };
  // The reference is turned to suit the screen, and a square one counts as upright: 1000x1000 gets
  // 1080x1920.
  for (const Turn& t :
       {Turn{2400, 1080, {1920, 1080}}, Turn{1080, 2400, {1080, 1920}}, Turn{1000, 1000, {1080, 1920}}}) {
    Screen::SetResolution(t.w, t.h);
    GameObject* go = GameObject::CreateUI("Turned");
    auto* scaler = go->AddComponent<CanvasScaler>();
    go->AddComponent<DCanvasScalerHandler>();
    RunFrame();
    EXPECT_EQ(scaler->referenceResolution.x, t.reference.x) << t.w << "x" << t.h;
    EXPECT_EQ(scaler->referenceResolution.y, t.reference.y) << t.w << "x" << t.h;
    Object::DestroyImmediate(go);
  }
}

TEST_F(CanvasFittingTest, LeftPointScaleFactor) {
  Screen::SetResolution(1080, 1920);
  GameObject* cam = Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>()->orthographicSize = 5;
  GameObject::Create("LevelController")->AddComponent<LevelController>();
  GameObject* stage = Create("Stage");
  GameObject* left = Create("Left", stage->transform());
  left->transform()->set_position(Vector3(-2.5f, 0, 0));
  // Inactive while the point and padding are filled in, so both are set before the component's
  // object becomes active.
  stage->SetActive(false);
  auto* fit = stage->AddComponent<FitLeftPointToScreen>();
  fit->leftPoint = left->transform();
  fit->padding = 0.3f;
  stage->SetActive(true);
  RunFrame();
  // Orthographic size is half the view's height, so half its width is 5 * 1080 / 1920 = 2.8125.
  // The point lies 2.5 from the centre and 0.3 of padding makes 2.8, giving a scale of about
  // 1.0045.
  EXPECT_NEAR(stage->transform()->localScale.x, (5.0f * 1080 / 1920) / 2.8f, 1e-5);
  EXPECT_NEAR(stage->transform()->localScale.z, (5.0f * 1080 / 1920) / 2.8f, 1e-5);
}

}  // namespace
}  // namespace game
