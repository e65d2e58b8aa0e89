#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

struct PointerLog : public CopyableComponent<PointerLog, Behaviour>,
                    IPointerDownHandler,
                    IPointerUpHandler,
                    IPointerClickHandler {
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(PointerEventData&) override { log->push_back(gameObject()->name + ":down"); }
  void OnPointerUp(PointerEventData&) override { log->push_back(gameObject()->name + ":up"); }
  void OnPointerClick(PointerEventData&) override { log->push_back(gameObject()->name + ":click"); }
};

class PointerTest : public EngineTest {
 protected:
  static GameObject* UI(const std::string& name, Transform* parent = nullptr) {
    return GameObject::CreateUI(name, parent);
  }
  static RectTransform* RT(GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); }
};

TEST_F(PointerTest, PressGoesToNearestHandlerAndReleaseOverItClicks) {
  std::vector<std::string> log;
  auto* bar = UI("TimeBar");
  bar->AddComponent<PointerLog>()->log = &log;
  auto* knob = UI("Knob", bar->transform());
  auto* other = UI("Other");
  other->AddComponent<PointerLog>()->log = &log;

  EventSystem::PointerDown(knob);  // the knob has no handler: its parent takes it
  EventSystem::PointerUp(knob);
  EXPECT_EQ(log, (std::vector<std::string>{"TimeBar:down", "TimeBar:up", "TimeBar:click"}));
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), bar);

  log.clear();
  EventSystem::PointerDown(bar);
  EventSystem::PointerUp(other);  // released elsewhere: no click
  EXPECT_EQ(log, (std::vector<std::string>{"TimeBar:down", "TimeBar:up"}));

  log.clear();
  bar->GetComponent<PointerLog>()->set_enabled(false);
  EventSystem::PointerClick(knob);
  EXPECT_TRUE(log.empty());
}

// A button in a box that takes presses of its own (a dialogue that reads on
// at a tap) gets its own clicks; a tap beside it still reaches the box.
TEST_F(PointerTest, AButtonInsideABoxThatTakesPressesGetsItsOwnClick) {
  std::vector<std::string> log;
  auto* box = UI("Box");
  box->AddComponent<PointerLog>()->log = &log;
  auto* button = UI("Yes", box->transform());
  int clicks = 0;
  button->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  auto* label = UI("Label", button->transform());
  EventSystem::PointerClick(label);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(log.empty()) << "the box saw nothing of the button's tap";
  EventSystem::PointerClick(UI("Face", box->transform()));
  EXPECT_EQ(log, (std::vector<std::string>{"Box:down", "Box:up", "Box:click"}));
  EXPECT_EQ(EventSystem::PressTarget(label), button);
}

TEST_F(PointerTest, TouchesPressTheTopmostButtonUnderThem) {
  SetFrameStep(0.1);
  Screen::SetResolution(720, 1280);
  auto* canvasGo = UI("Canvas");
  canvasGo->AddComponent<Canvas>();
  auto make = [&](const std::string& name, Vector2 pos, Vector2 size) {
    auto* go = UI(name, canvasGo->transform());
    RT(go)->anchoredPosition = pos;
    RT(go)->sizeDelta = size;
    go->AddComponent<Image>();
    return go->AddComponent<Button>();
  };
  Button* back = make("Back", {0, 0}, {400, 400});
  Button* front = make("Front", {100, 100}, {100, 100});  // later sibling: drawn on top
  int backClicks = 0, frontClicks = 0;
  back->onClick.AddListener([&] { ++backClicks; });
  front->onClick.AddListener([&] { ++frontClicks; });
  RunFrame();

  // Screen centre is the canvas centre; Front spans 410..510 x 690..790.
  auto hits = EventSystem::RaycastAll({460, 740});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0], front->gameObject());

  Input::Inject(InputEvent::TouchDown(0, {460, 740}));
  RunFrame();
  Input::Inject(InputEvent::TouchUp(0, {460, 740}));
  RunFrame();
  Input::Inject(InputEvent::TouchDown(1, {200, 500}));
  Input::Inject(InputEvent::TouchUp(1, {200, 500}));
  RunFrames(2);
  EXPECT_EQ(frontClicks, 1);
  EXPECT_EQ(backClicks, 1);

  front->GetComponent<Image>()->raycastTarget = false;  // lets the touch through
  EXPECT_EQ(EventSystem::RaycastAll({460, 740}).front(), back->gameObject());
}

// A double tap's second press, soon after a click that took its button away
// (a popup hidden at once, a panel put up over it), goes to nothing, not to
// what the first left under the finger; the clicked button itself, a later
// press, or one beside where the button stood reach what is there.
TEST_F(PointerTest, ADoubleTapsSecondPressReachesNothingTheFirstUncovered) {
  struct Case {
    const char* what;
    float hold;
    bool mouse;
    enum class Click { HidePopup, MovePopup, ShowPopup, Stepper } click;
    Vector2 second;                               // where the second press lands
    double after;                                 // real seconds from the click's release to it
    int underClicks, popupClicks, stepperClicks;  // counted after both taps
  };
  using C = Case::Click;
  // The screen's centre is the canvas's: Close spans 410..510 x 690..790, Under
  // 160..560 x 440..840, Stepper 460..560 x 340..440 (over Under's foot).
  const Vector2 onClose{460, 740}, besideClose{300, 600}, onStepper{510, 390};
  const Case cases[] = {
      {"popup hidden by its close", 0.1f, false, C::HidePopup, onClose, 0.03, 0, 1, 0},
      {"popup hidden, by the mouse", 0.1f, true, C::HidePopup, onClose, 0.03, 0, 1, 0},
      {"popup moved off the screen", 0.1f, false, C::MovePopup, onClose, 0.03, 0, 1, 0},
      {"popup put up over the tapped button", 0.1f, false, C::ShowPopup, onClose, 0.03, 1, 0, 0},
      {"the same button tapped twice", 0.1f, false, C::Stepper, onStepper, 0.03, 0, 0, 2},
      {"a second tap after the hold", 0.1f, false, C::HidePopup, onClose, 0.15, 1, 1, 0},
      {"a press beside where the button stood", 0.1f, false, C::HidePopup, besideClose, 0.03, 1, 1, 0},
      {"no hold set", 0.0f, false, C::HidePopup, onClose, 0.03, 1, 1, 0},
  };
  SetFrameStep(0.01);
  Screen::SetResolution(720, 1280);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EventSystem::SetSecondTapHold(c.hold);
    auto* canvasGo = UI("Canvas");
    canvasGo->AddComponent<Canvas>();
    auto make = [&](const std::string& name, Transform* parent, Vector2 pos, Vector2 size, int& clicks) {
      auto* go = UI(name, parent);
      RT(go)->anchoredPosition = pos;
      RT(go)->sizeDelta = size;
      go->AddComponent<Image>();
      go->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
      return go;
    };
    int under = 0, close = 0, stepper = 0;
    GameObject* underButton = make("Under", canvasGo->transform(), {0, 0}, {400, 400}, under);
    auto* popup = UI("Popup", canvasGo->transform());
    RT(popup)->sizeDelta = {720, 1280};
    GameObject* closeButton = make("Close", popup->transform(), {100, 100}, {100, 100}, close);
    make("Stepper", canvasGo->transform(), {150, -250}, {100, 100}, stepper);
    if (c.click == C::ShowPopup) {
      popup->SetActive(false);
      underButton->GetComponent<Button>()->onClick.AddListener([popup] { popup->SetActive(true); });
    } else if (c.click == C::HidePopup) {
      closeButton->GetComponent<Button>()->onClick.AddListener([popup] { popup->SetActive(false); });
    } else if (c.click == C::MovePopup) {
      closeButton->GetComponent<Button>()->onClick.AddListener([popup] { RT(popup)->anchoredPosition = {0, 3000}; });
    } else {
      popup->SetActive(false);
    }
    RunFrame();
    auto press = [&](Vector2 p, bool down) {
      if (c.mouse) {
        Input::Inject(InputEvent::MouseMove(p));
        Input::Inject(down ? InputEvent::MouseDown(0, p) : InputEvent::MouseUp(0));
      } else {
        Input::Inject(down ? InputEvent::TouchDown(0, p) : InputEvent::TouchUp(0, p));
      }
      RunFrame();
    };
    const Vector2 first = c.click == C::Stepper ? onStepper : onClose;
    press(first, true);
    press(first, false);
    RunFrames(static_cast<int>(c.after / 0.01 + 0.5) - 1);
    press(c.second, true);
    press(c.second, false);
    EXPECT_EQ(under, c.underClicks);
    EXPECT_EQ(close, c.popupClicks);
    EXPECT_EQ(stepper, c.stepperClicks);
    Object::Destroy(canvasGo);
    RunFrames(20);  // past any hold: the next case starts afresh
  }
  EventSystem::SetSecondTapHold(0);
}

// A row a list copies from its template takes its press at its own place:
// the press bound by member follows each copy to its own row, a run-time
// listener stays with the template it was added to.
struct RowPress : public CopyableComponent<RowPress, Behaviour> {
  int presses = 0;
  void Press() { ++presses; }
};

TEST_F(PointerTest, ACopiedRowTakesATouchOnItsPlaceThroughItsBoundPress) {
  Screen::SetResolution(720, 1280);
  auto* canvasGo = UI("Canvas");
  canvasGo->AddComponent<Canvas>();
  auto* rowGo = UI("Row", canvasGo->transform());
  RT(rowGo)->sizeDelta = {600, 100};
  rowGo->AddComponent<Image>();
  auto* row = rowGo->AddComponent<RowPress>();
  auto* button = rowGo->AddComponent<Button>();
  button->onClick.AddPersistentListener(row, &RowPress::Press, "Press");
  int templatePresses = 0;
  button->onClick.AddListener([&] { ++templatePresses; });
  rowGo->SetActive(false);

  GameObject* copy = Object::Instantiate(rowGo, canvasGo->transform());
  RT(copy)->anchoredPosition = {0, -300};
  copy->SetActive(true);
  RunFrame();
  // The canvas centre is the screen's: the copy spans 60..660 x 290..390.
  Input::Inject(InputEvent::TouchDown(0, {360, 340}));
  RunFrame();
  Input::Inject(InputEvent::TouchUp(0, {360, 340}));
  RunFrame();
  EXPECT_EQ(copy->GetComponent<RowPress>()->presses, 1);
  EXPECT_EQ(row->presses, 0);
  EXPECT_EQ(templatePresses, 0) << "the template's run-time listener is the template's own";
  EXPECT_TRUE(copy->GetComponent<Button>()->HasListener());
}

// Among equal sorting orders the later in the hierarchy is on top, however
// the objects were made, moved, nested or destroyed; dormant and inactive
// ones take no hits.
TEST_F(PointerTest, HitsFollowTheHierarchyNotTheOrderObjectsWereMade) {
  Screen::SetResolution(720, 1280);
  auto* canvasGo = UI("Canvas");
  canvasGo->AddComponent<Canvas>();
  auto make = [&](const std::string& name, Transform* parent) {
    auto* go = UI(name, parent);
    RT(go)->sizeDelta = {400, 400};
    go->AddComponent<Image>();
    return go;
  };
  GameObject* a = make("A", canvasGo->transform());
  GameObject* b = make("B", canvasGo->transform());
  GameObject* gone = make("Gone", canvasGo->transform());
  GameObject* c = make("C", canvasGo->transform());
  GameObject* aChild = make("AChild", a->transform());  // made last, listed right after A
  GameObject* hidden = make("Hidden", c->transform());
  hidden->SetActive(false);
  DestroyImmediate(gone);
  b->transform()->SetAsFirstSibling();  // B, A, AChild, C
  GameObject* below = make("Below", nullptr);
  below->transform()->SetParent(aChild->transform(), false);  // B, A, AChild, Below, C
  auto* topCanvas = make("TopCanvas", canvasGo->transform());
  topCanvas->transform()->SetAsFirstSibling();
  Canvas* over = topCanvas->AddComponent<Canvas>();
  over->overrideSorting = true;
  over->sortingOrder = 5;
  make("InTop", topCanvas->transform());
  // A template's tree: in no scene, though built like the rest.
  Templates::BuildDormant("Template", [](GameObject& root) {
    auto* go = GameObject::CreateUI("InTemplate", root.transform());
    dynamic_cast<RectTransform*>(go->transform())->sizeDelta = {400, 400};
    go->AddComponent<Image>();
  });
  RunFrame();
  std::vector<std::string> names;
  for (GameObject* go : EventSystem::RaycastAll({360, 640})) names.push_back(go->name);
  EXPECT_EQ(names, (std::vector<std::string>{"InTop", "TopCanvas", "C", "Below", "AChild", "A", "B"}));
}

// A group that lets touches through hides its graphics from hits, only
// those under the point being asked about; one that ignores its parents
// takes hits again.
TEST_F(PointerTest, GroupsThatLetTouchesThroughHideTheirGraphicsFromHits) {
  Screen::SetResolution(720, 1280);
  auto* canvasGo = UI("Canvas");
  canvasGo->AddComponent<Canvas>();
  auto* back = UI("Back", canvasGo->transform());
  RT(back)->sizeDelta = {400, 400};
  back->AddComponent<Image>();
  auto* panel = UI("Panel", canvasGo->transform());
  RT(panel)->sizeDelta = {400, 400};
  auto* group = panel->AddComponent<CanvasGroup>();
  auto* front = UI("Front", panel->transform());
  RT(front)->sizeDelta = {100, 100};
  front->AddComponent<Image>();
  auto* own = UI("Own", front->transform());
  RT(own)->sizeDelta = {20, 20};
  auto* ownGroup = own->AddComponent<CanvasGroup>();
  ownGroup->ignoreParentGroups = true;
  own->AddComponent<Image>();
  auto names = [](Vector2 p) {
    std::vector<std::string> out;
    for (GameObject* go : EventSystem::RaycastAll(p)) out.push_back(go->name);
    return out;
  };
  EXPECT_EQ(names({360, 640}), (std::vector<std::string>{"Own", "Front", "Back"}));
  group->blocksRaycasts = false;
  EXPECT_EQ(names({360, 640}), (std::vector<std::string>{"Own", "Back"}));
  EXPECT_EQ(names({400, 680}), (std::vector<std::string>{"Back"}));
  group->set_enabled(false);  // a disabled group has no say
  EXPECT_EQ(names({400, 680}), (std::vector<std::string>{"Front", "Back"}));
}

// A rect's world bounds are those of its four corners each carried up the
// chain, through turned, scaled and stretched parents.
TEST_F(PointerTest, WorldRectBoundsTheCornersThroughTurnedAndStretchedParents) {
  auto* root = UI("Root");
  RT(root)->sizeDelta = {300, 200};
  root->transform()->localRotation = Quaternion::Euler({0, 0, 30});
  root->transform()->localScale = {2, 0.5f, 1};
  root->transform()->localPosition = {10, -20, 0};
  auto* mid = UI("Mid", root->transform());
  RT(mid)->anchorMin = {0, 0};
  RT(mid)->anchorMax = {1, 0.5f};
  RT(mid)->sizeDelta = {-20, 10};
  RT(mid)->anchoredPosition = {5, 7};
  mid->transform()->localRotation = Quaternion::Euler({0, 0, -75});
  auto* leaf = UI("Leaf", mid->transform());
  RT(leaf)->pivot = {0, 1};
  RT(leaf)->sizeDelta = {40, 25};
  RT(leaf)->anchoredPosition = {-3, 11};
  leaf->transform()->localScale = {1.5f, -1, 1};
  const Rect r = RT(leaf)->rect();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vector3 c : {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMax(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0),
                    Vector3(r.xMax(), r.yMax(), 0)}) {
    const Vector3 w = RectGeometry::TransformPoint(RT(leaf), c);
    x0 = std::min(x0, w.x);
    y0 = std::min(y0, w.y);
    x1 = std::max(x1, w.x);
    y1 = std::max(y1, w.y);
  }
  const Rect world = RectGeometry::WorldRect(RT(leaf));
  EXPECT_EQ(world.x, x0);
  EXPECT_EQ(world.y, y0);
  EXPECT_EQ(world.width, x1 - x0);
  EXPECT_EQ(world.height, y1 - y0);
  EXPECT_GT(world.width, 0);
  EXPECT_GT(world.height, 0);
}

TEST_F(PointerTest, ARectCoveringItsParentAtAScaleCoversItWhereverItIsPinned) {
  auto* parent = UI("Parent");
  RT(parent)->sizeDelta = {300, 200};
  parent->transform()->localPosition = {40, -10, 0};
  const Rect want = RectGeometry::WorldRect(RT(parent));
  struct Case {
    Vector2 pinned;
    float k;
  };
  for (const Case& c : {Case{{0, 1}, 0.5f}, Case{{0.5f, 0.5f}, 2.0f}, Case{{1, 0}, 1.25f}}) {
    auto* frame = UI("Frame", parent->transform());
    // A stale offset and size the cover must overwrite.
    RT(frame)->anchoredPosition = {17, -9};
    RT(frame)->sizeDelta = {5, 5};
    RectGeometry::CoverScaled(RT(frame), RT(parent)->rect().size(), c.k, c.pinned);
    const Rect got = RectGeometry::WorldRect(RT(frame));
    EXPECT_NEAR(got.x, want.x, 1e-3f) << c.pinned.x << "," << c.pinned.y;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << c.pinned.x << "," << c.pinned.y;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << c.k;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << c.k;
    EXPECT_EQ(frame->transform()->localScale.x, c.k);
  }
}

TEST_F(PointerTest, ScreenPointsIntoRects) {
  Screen::SetResolution(720, 1280);
  auto* canvasGo = UI("Canvas");
  canvasGo->AddComponent<Canvas>();
  auto* scaler = canvasGo->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ConstantPixelSize;
  scaler->scaleFactor = 2;
  Canvas::ForceUpdateCanvases();
  auto* box = UI("Box", canvasGo->transform());
  RT(box)->anchoredPosition = {50, 0};
  RT(box)->sizeDelta = {100, 40};
  // Canvas units are two pixels: the box spans 360 + 2 * (0..100) by 640 +- 40.
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(RT(box), {460, 660}, nullptr, local));
  EXPECT_NEAR(local.x, 0, 1e-3f);
  EXPECT_NEAR(local.y, 10, 1e-3f);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(RT(box), {361, 601}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(RT(box), {359, 640}));

  // A world-space rect seen through a camera.
  auto* camGo = Create("Cam");
  camGo->transform()->set_position({0, 0, -10});
  auto* cam = camGo->AddComponent<Camera>();
  auto* sign = UI("Sign");
  RT(sign)->sizeDelta = {2, 2};
  Vector2 s = RectTransformUtility::WorldToScreenPoint(cam, {1, 1, 0});
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(RT(sign), s, cam, local));
  EXPECT_NEAR(local.x, 1, 1e-3f);
  EXPECT_NEAR(local.y, 1, 1e-3f);
}

TEST_F(PointerTest, CameraCanvasFillsTheViewAndTakesTouches) {
  Screen::SetResolution(720, 1280);
  auto* camGo = Create("UiCamera");
  camGo->transform()->set_position({0, 0, -10});
  auto* cam = camGo->AddComponent<Camera>();
  auto* canvasGo = UI("Canvas");
  auto* canvas = canvasGo->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = cam;
  canvas->planeDistance = 5;
  Canvas::ForceUpdateCanvases();
  // The canvas's corners land on the screen's corners.
  Rect r = RT(canvasGo)->rect();
  Vector3 lo = cam->WorldToScreenPoint(RectGeometry::TransformPoint(RT(canvasGo), Vector3(r.xMin(), r.yMin(), 0)));
  Vector3 hi = cam->WorldToScreenPoint(RectGeometry::TransformPoint(RT(canvasGo), Vector3(r.xMax(), r.yMax(), 0)));
  EXPECT_NEAR(lo.x, 0, 1e-2f);
  EXPECT_NEAR(lo.y, 0, 1e-2f);
  EXPECT_NEAR(hi.x, 720, 1e-2f);
  EXPECT_NEAR(hi.y, 1280, 1e-2f);
  EXPECT_NEAR(lo.z, 5, 1e-3f);

  auto* go = UI("Ok", canvasGo->transform());
  RT(go)->sizeDelta = {100, 100};  // the middle of the screen
  go->AddComponent<Image>();
  auto* button = go->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  EXPECT_EQ(EventSystem::RaycastAll({360, 640}).front(), go);
  EXPECT_TRUE(EventSystem::RaycastAll({200, 640}).empty());
  EventSystem::PointerClick(EventSystem::RaycastAll({400, 600}).front());
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, SliderFollowsPressAndDrag) {
  Screen::SetResolution(720, 1280);
  auto* canvasGo = UI("Canvas");
  canvasGo->AddComponent<Canvas>();
  Canvas::ForceUpdateCanvases();
  auto* go = UI("Seek", canvasGo->transform());
  RT(go)->sizeDelta = {200, 20};  // screen x 260..460
  auto* s = go->AddComponent<Slider>();
  s->set_maxValue(100);
  std::vector<float> seen;
  s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  EventSystem::PointerDown(go, {310, 640});
  EventSystem::Drag({100, 5});
  EventSystem::Drag({500, 0});  // past the end: clamped
  EventSystem::PointerUp(go, {910, 645});
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[0], 25, 1e-3f);
  EXPECT_NEAR(seen[1], 75, 1e-3f);
  EXPECT_FLOAT_EQ(s->value(), 100);
  s->interactable = false;
  EventSystem::PointerDown(go, {260, 640});
  EXPECT_FLOAT_EQ(s->value(), 100);
}

TEST_F(PointerTest, ScrollRectNormalizedPositions) {
  auto* view = UI("View");
  RT(view)->sizeDelta = {200, 300};
  auto* content = UI("Content", view->transform());
  auto* crt = RT(content);
  crt->anchorMin = {0, 1};
  crt->anchorMax = {0, 1};
  crt->pivot = {0, 1};
  crt->anchoredPosition = {0, 0};
  crt->sizeDelta = {600, 1300};
  auto* sr = view->AddComponent<ScrollRect>();
  sr->content = crt;
  sr->viewport = RT(view);
  std::vector<Vector2> seen;
  sr->onValueChanged.AddListener([&](Vector2 v) { seen.push_back(v); });

  EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 1);  // top shown
  EXPECT_FLOAT_EQ(sr->horizontalNormalizedPosition(), 0);
  sr->set_verticalNormalizedPosition(0);  // scrolled to the bottom: 1000 px up
  EXPECT_FLOAT_EQ(crt->anchoredPosition.y, 1000);
  sr->set_horizontalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(crt->anchoredPosition.x, -200);
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_NEAR(sr->normalizedPosition().x, 0.5f, 1e-5f);
  sr->set_verticalNormalizedPosition(0);
  EXPECT_EQ(seen.size(), 2u);  // no move, no event

  sr->velocity = {0, -5000};  // flick back towards the top; clamped there
  RunFrames(60);
  EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 1);
  EXPECT_EQ(sr->velocity, Vector2());
  sr->velocity = {0, 100};
  sr->StopMovement();
  EXPECT_EQ(sr->velocity, Vector2());
}

// A finger drags a list along where it is longer than its view; let go past
// an end, it settles back inside. A list its view shows whole stays put.
TEST_F(PointerTest, ADraggedListSettlesInsideItsEndsAndAShortOneStaysPut) {
  struct Case {
    const char* what;
    float contentHeight;
    Vector2 drag;
    float settledY;  // the content's position once let go and settled
  };
  for (const Case& c : {Case{"a long list dragged a little way down it", 1300, {0, 200}, 200},
                        Case{"a long list dragged far past its foot", 1300, {0, 5000}, 1000},
                        Case{"a long list pulled down past its top", 1300, {0, -800}, 0},
                        Case{"a short list dragged up", 200, {0, 400}, 0},
                        Case{"a short list dragged down and sideways", 200, {150, -400}, 0}}) {
    auto* view = UI("View");
    RT(view)->sizeDelta = {200, 300};
    auto* content = UI("Content", view->transform());
    auto* crt = RT(content);
    crt->anchorMin = crt->anchorMax = crt->pivot = {0, 1};
    crt->sizeDelta = {200, c.contentHeight};
    auto* sr = view->AddComponent<ScrollRect>();
    sr->content = crt;
    sr->viewport = RT(view);
    sr->inertia = false;
    EventSystem::PointerDown(content, {100, 100});
    EventSystem::Drag(c.drag);
    EventSystem::PointerUp(content, Vector2(100, 100) + c.drag);
    RunFrames(30);
    EXPECT_FLOAT_EQ(crt->anchoredPosition.y, c.settledY) << c.what;
    EXPECT_FLOAT_EQ(crt->anchoredPosition.x, 0) << c.what;
    Object::DestroyImmediate(view);
  }
}

// A list's rows take taps only where its view shows them: a tap on the
// header or footer that a row scrolled out of the view lies over goes to the
// header or footer, one where a row lies over nothing reaches nothing, and a
// row cut by the view's edge takes taps on its part inside. What of the
// scrolling object stands beside its viewport (its bar) still takes taps,
// and a view that does not scroll cuts nothing.
TEST_F(PointerTest, ARowTakesTapsOnlyWhereItsListsViewShowsIt) {
  Screen::SetResolution(720, 1280);
  auto* canvasGo = UI("Canvas");
  canvasGo->AddComponent<Canvas>();
  std::vector<std::string> clicked;
  auto button = [&](GameObject* go) {
    go->AddComponent<Image>();
    go->AddComponent<Button>()->onClick.AddListener([&clicked, go] { clicked.push_back(go->name); });
  };
  auto box = [&](const std::string& name, Transform* parent, Vector2 at, Vector2 size) {
    auto* go = UI(name, parent);
    RT(go)->anchoredPosition = at;
    RT(go)->sizeDelta = size;
    return go;
  };
  // Made before the list, so drawn under it: the header spans y 790..890, the footer 390..490.
  button(box("Header", canvasGo->transform(), {0, 200}, {400, 100}));
  button(box("Footer", canvasGo->transform(), {0, -200}, {400, 100}));
  // The list spans x 160..600, y 490..790: its view x 160..560, its bar beside it.
  auto* list = box("List", canvasGo->transform(), {20, 0}, {440, 300});
  auto* view = box("View", list->transform(), {-20, 0}, {400, 300});
  button(box("Bar", list->transform(), {200, 0}, {40, 300}));
  auto* content = UI("Content", view->transform());
  auto* crt = RT(content);
  crt->anchorMin = crt->anchorMax = crt->pivot = {0, 1};
  crt->sizeDelta = {400, 1000};
  // Rows 80 tall every 100 from the view's top: row 0 spans y 710..790, row 3 410..490.
  for (int i = 0; i < 10; ++i) {
    auto* row = UI("Row" + std::to_string(i), content->transform());
    auto* rrt = RT(row);
    rrt->anchorMin = rrt->anchorMax = rrt->pivot = {0, 1};
    rrt->anchoredPosition = {0, -100.0f * static_cast<float>(i)};
    rrt->sizeDelta = {400, 80};
    button(row);
  }
  auto* sr = list->AddComponent<ScrollRect>();
  sr->horizontal = false;
  sr->movementType = ScrollRect::MovementType::Unrestricted;
  sr->content = crt;
  sr->viewport = RT(view);

  struct Case {
    const char* what;
    float scrolled;  // the content moved up the view by this
    Vector2 at;
    const char* taken;  // what takes the tap; empty: nothing
    bool scrolls = true;
  };
  for (const Case& c : {
           Case{"a row in the view", 0, {300, 550}, "Row2"},
           Case{"the footer, a row scrolled out under the view over it", 0, {300, 450}, "Footer"},
           Case{"the header, a row scrolled out over the view over it", 100, {300, 850}, "Header"},
           Case{"a row scrolled out over nothing", 0, {300, 350}, ""},
           Case{"a row cut by the view's top, inside", 50, {300, 775}, "Row0"},
           Case{"the same row past the view's top", 50, {300, 820}, "Header"},
           Case{"the bar beside the viewport", 0, {580, 640}, "Bar"},
           Case{"a view that does not scroll cuts nothing", 0, {300, 450}, "Row3", false},
       }) {
    sr->set_enabled(c.scrolls);
    crt->anchoredPosition = {0, c.scrolled};
    RunFrame();
    clicked.clear();
    Input::Inject(InputEvent::TouchDown(0, c.at));
    RunFrame();
    Input::Inject(InputEvent::TouchUp(0, c.at));
    RunFrame();
    EXPECT_EQ(clicked, c.taken[0] ? std::vector<std::string>{c.taken} : std::vector<std::string>{}) << c.what;
  }
}

// The wheel turned over a list scrolls it, through the same input a window
// gives: over its rows or the gaps between them, clamped at its ends, one
// value-changed event a move; nothing in front of it, beside it or scrolled
// out of its view takes the turn.
TEST_F(PointerTest, TheWheelScrollsTheListUnderThePointer) {
  Screen::SetResolution(720, 1280);
  auto* canvasGo = UI("Canvas");
  canvasGo->AddComponent<Canvas>();
  auto* backdrop = UI("Backdrop", canvasGo->transform());
  RT(backdrop)->sizeDelta = {720, 1280};
  backdrop->AddComponent<Image>();
  // The view spans x 160..560, y 490..790 of the screen; it has no picture of its own.
  auto* view = UI("View", canvasGo->transform());
  RT(view)->sizeDelta = {400, 300};
  auto* content = UI("Content", view->transform());
  auto* crt = RT(content);
  crt->anchorMin = crt->anchorMax = crt->pivot = {0, 1};
  crt->sizeDelta = {400, 1000};
  // Rows 80 tall every 100: row 0 spans y 710..790, a gap 690..710 under it.
  for (int i = 0; i < 10; ++i) {
    auto* row = UI("Row" + std::to_string(i), content->transform());
    auto* rrt = RT(row);
    rrt->anchorMin = rrt->anchorMax = rrt->pivot = {0, 1};
    rrt->anchoredPosition = {0, -100.0f * static_cast<float>(i)};
    rrt->sizeDelta = {400, 80};
    row->AddComponent<Image>();
  }
  auto* sr = view->AddComponent<ScrollRect>();
  sr->horizontal = false;
  sr->movementType = ScrollRect::MovementType::Clamped;
  sr->content = crt;
  sr->viewport = RT(view);
  // A panel in front of the view's right part (x 460..560).
  auto* cover = UI("Cover", canvasGo->transform());
  RT(cover)->anchoredPosition = {150, 0};
  RT(cover)->sizeDelta = {100, 300};
  cover->AddComponent<Image>();
  int changes = 0;
  sr->onValueChanged.AddListener([&](Vector2) { ++changes; });
  RunFrame();

  struct Case {
    const char* what;
    Vector2 at, notches;
    float from, to;  // the content's scroll before and after
  };
  const Vector2 row0(300, 750);
  for (const Case& c : {
           Case{"a notch down over a row", row0, {0, -1}, 0, ScrollRect::kWheelStep},
           Case{"over the gap between two rows", {300, 700}, {0, -2}, 0, 2 * ScrollRect::kWheelStep},
           Case{"a touchpad's part of a notch", row0, {0, -0.5f}, 0, ScrollRect::kWheelStep / 2},
           Case{"up from further down", row0, {0, 2}, 400, 400 - 2 * ScrollRect::kWheelStep},
           Case{"a turn sideways runs down the column", row0, {1, 0}, 0, ScrollRect::kWheelStep},
           Case{"up at the top stays", row0, {0, 1}, 0, 0},
           Case{"far down stops at the end", row0, {0, -50}, 0, 700},
           Case{"on the panel in front of the list", {510, 750}, {0, -1}, 0, 0},
           Case{"beside the list", {100, 750}, {0, -1}, 0, 0},
           Case{"over a row scrolled out under the view", {300, 450}, {0, -1}, 0, 0},
       }) {
    crt->anchoredPosition = {0, c.from};
    RunFrame();
    changes = 0;
    Input::Inject(InputEvent::Scroll(c.notches, c.at));
    RunFrame();
    EXPECT_FLOAT_EQ(crt->anchoredPosition.y, c.to) << c.what;
    EXPECT_EQ(changes, c.to != c.from ? 1 : 0) << c.what;
  }

  // A row scrolls sideways: the wheel turned down runs right along it.
  sr->horizontal = true;
  sr->vertical = false;
  crt->sizeDelta = {1200, 300};
  crt->anchoredPosition = {0, 0};
  RunFrame();
  Input::Inject(InputEvent::Scroll({0, -1}, row0));
  RunFrame();
  EXPECT_FLOAT_EQ(crt->anchoredPosition.x, -ScrollRect::kWheelStep);
  EXPECT_FLOAT_EQ(crt->anchoredPosition.y, 0);
  EXPECT_GT(sr->horizontalNormalizedPosition(), 0);
}

}  // namespace
