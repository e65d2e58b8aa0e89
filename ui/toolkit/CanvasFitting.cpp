/*
 * Fits screen canvases to the window and its safe area by polling the screen. The canvas helpers
 * share one record of the last size, orientation and safe area, and the first helper in its list
 * watches for the others: it stores the new values, then raises the shared event or has the
 * helpers re-anchor their safe areas. Separate components set a scaler's match or reference
 * resolution, or scale an object to the main camera's view. FitCanvasToScreen equips a canvas,
 * adding just what it lacks, so a repeated call does not double anything.
 */
#include "ui/toolkit/CanvasFitting.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameRun.h"
#include "engine/render/Camera.h"
#include "engine/text/Number.h"
#include "engine/time/Time.h"
#include "ui/toolkit/CanvasAspect.h"

namespace game {
namespace {
const char* OrientationName(ScreenOrientation o) {
  switch (o) {
    case ScreenOrientation::Portrait: return "Portrait";
    case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
    case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
    case ScreenOrientation::LandscapeRight: return "LandscapeRight";
    case ScreenOrientation::AutoRotation: return "AutoRotation";
    default: return "Unknown";
  }
}

Vector2 ScreenSize() { return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())); }

bool SameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

CanvasHelper::Shared& CanvasHelper::Run() { return engine::GameRun::Part<Shared>(); }

void CanvasHelper::Awake() {
  Shared& run = Run();
  // The list holds plain pointers, each helper once, so OnDestroy has to take the helper out
  // again.
  if (std::find(run.allCanvasHelpers.begin(), run.allCanvasHelpers.end(), this) == run.allCanvasHelpers.end())
    run.allCanvasHelpers.push_back(this);
  canvas = gameObject()->GetComponent<Canvas>();
  rootRect = dynamic_cast<RectTransform*>(transform());
  safeAreaRect = nullptr;
  if (Transform* child = transform()->Find("SafeArea")) safeAreaRect = dynamic_cast<RectTransform*>(child);
  // The first helper to wake takes the snapshot; a later canvas must not overwrite it, or a change
  // not yet reported would be lost.
  if (!run.screenChangeVarsInitialized) {
    Debug::Log("CanvasHelper :: screenChangeVarsInitialized");
    run.lastOrientation = Screen::orientation();
    run.lastResolution = ScreenSize();
    run.lastSafeArea = Screen::safeArea();
    run.screenChangeVarsInitialized = true;
  }
}

void CanvasHelper::OnDestroy() { std::erase(Run().allCanvasHelpers, this); }

// Needs at least one registered helper whose own transform is a RectTransform.
Vector2 CanvasHelper::GetCanvasSize() { return Run().allCanvasHelpers.front()->rootRect->sizeDelta; }

Vector2 CanvasHelper::GetSafeAreaSize() {
  for (CanvasHelper* h : Run().allCanvasHelpers)
    if (h->safeAreaRect) return h->safeAreaRect->sizeDelta;
  return GetCanvasSize();
}

void CanvasHelper::Update() {
  Shared& run = Run();
  // One watcher means one event per change however many canvases there are; when it is destroyed,
  // the next in the list takes over.
  if (run.allCanvasHelpers.empty() || run.allCanvasHelpers.front() != this) return;
  if (!Application::isMobilePlatform) {
    Vector2 now = ScreenSize();
    if (now.x == run.lastResolution.x && now.y == run.lastResolution.y) return;
    CheckResolutionChange();
    return;
  }
  if (Screen::orientation() != run.lastOrientation) HandleOrientationChange();
  if (!SameRect(Screen::safeArea(), run.lastSafeArea)) CheckSafeAreaChange();
}

void CanvasHelper::CheckResolutionChange() {
  Shared& run = Run();
  Vector2 now = ScreenSize();
  if (now.x == run.lastResolution.x && now.y == run.lastResolution.y) return;
  // Stored before the event goes out, so a listener that leads back here finds nothing changed and
  // the event does not repeat.
  run.lastResolution = now;
  // A square window counts as not landscape.
  run.isLandscape = now.y < now.x;
  run.onResolutionChange.Invoke();
}

void CanvasHelper::HandleOrientationChange() {
  Shared& run = Run();
  const ScreenOrientation now = Screen::orientation();
  Debug::Log("Orientation changed from " + std::string(OrientationName(run.lastOrientation)) + " to " +
             OrientationName(now) + " at " + Number::ToString(Time::realtimeSinceStartup()));
  run.lastOrientation = now;
  run.lastResolution = ScreenSize();
  run.isLandscape = now == ScreenOrientation::LandscapeLeft || now == ScreenOrientation::LandscapeRight;
  run.onOrientationChange.Invoke();
}

void CanvasHelper::CheckSafeAreaChange() {
  Shared& run = Run();
  const Rect now = Screen::safeArea();
  if (SameRect(now, run.lastSafeArea)) return;
  run.lastSafeArea = now;
  // Walks a copy, so a helper joining or leaving the list meanwhile does not invalidate the loop.
  auto helpers = run.allCanvasHelpers;
  for (CanvasHelper* h : helpers) h->ApplySafeArea();
}

void CanvasHelper::ApplySafeArea() {
  if (!safeAreaRect) return;
  const Rect area = Screen::safeArea();
  Rect pixels = canvas ? canvas->pixelRect() : Rect{0, 0, ScreenSize().x, ScreenSize().y};
  // A canvas without a size yet divides by 1 instead of zero.
  const float pw = pixels.width > 0 ? pixels.width : 1.0f;
  const float ph = pixels.height > 0 ? pixels.height : 1.0f;
  // Pixels become fractions of the canvas: an area at y 120, 2160 high, on a 2400 high canvas
  // gives anchors 0.05 and 0.95.
  safeAreaRect->anchorMin = Vector2(area.x / pw, area.y / ph);
  safeAreaRect->anchorMax = Vector2((area.x + area.width) / pw, (area.y + area.height) / ph);
}

Vector2 CanvasScaleMatchModifier::GetScreenSize() { return ScreenSize(); }

void CanvasScaleMatchModifier::Awake() {
  canvasScaler = gameObject()->GetComponent<CanvasScaler>();
  UpdateScaleFactor();
}

void CanvasScaleMatchModifier::Update() {
  // On a device the match is set once; a resizable window follows its width.
  if (Application::isEditor || !Application::isMobilePlatform) UpdateScaleFactor();
}

void CanvasScaleMatchModifier::UpdateScaleFactor() {
  const Vector2 size = GetScreenSize();
  if (size.x == lastScreenWidth || !canvasScaler) return;
  lastScreenWidth = size.x;
  canvasScaler->matchWidthOrHeight = 0;
  const float rx = ReferenceResolution.x, ry = ReferenceResolution.y;
  // Matches the side that keeps the whole reference visible. For 720x1280, a 1080x2400 window has
  // room for 1600 units of height at full width, so the width match stays; a 1080x1440 one has
  // room for 960, so the height is matched.
  if (ry > (size.y * rx) / size.x) canvasScaler->matchWidthOrHeight = 1;
  Canvas::ForceUpdateCanvases();
}

void DCanvasScalerHandler::Start() {
  auto* scaler = gameObject()->GetComponent<CanvasScaler>();
  if (!scaler) return;
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  const float rx = m_ReferenceResolution.x, ry = m_ReferenceResolution.y;
  // The reference's longer side goes along the window's longer side, whichever way it was entered:
  // 1280x720 becomes 720x1280 in a 600x800 window. A square window takes the tall form.
  if (w > h) scaler->referenceResolution = rx > ry ? Vector2(rx, ry) : Vector2(ry, rx);
  else scaler->referenceResolution = rx > ry ? Vector2(ry, rx) : Vector2(rx, ry);
}

void FitLeftPointToScreen::Start() {
  Camera* cam = Camera::main();
  if (!cam || !leftPoint) {
    Debug::LogError("FitLeftPointToScreen on " + gameObject()->name + " needs a main camera and leftPoint");
    return;
  }
  const float s = cam->orthographicSize;
  const float a = static_cast<float>(pcMode ? Screen::height() : Screen::width());
  const float b = static_cast<float>(pcMode ? Screen::width() : Screen::height());
  // Without pcMode this is half the view's width over the point's distance from world x 0 plus
  // padding. Size 5 in a 1080x1920 window gives 2.8125; with the point at -3.5 and padding 0.25
  // the factor is 0.75.
  const float f = ((s * a) / b) / (padding + std::fabs(leftPoint->position().x));
  transform()->localScale = transform()->localScale * f;
}

RectTransform* FitCanvasToScreen(GameObject* canvasObject, bool turnsInWideWindow) {
  Transform* existing = canvasObject->transform()->Find("SafeArea");
  RectTransform* area = existing ? dynamic_cast<RectTransform*>(existing) : nullptr;
  if (!area) {
    area = static_cast<RectTransform*>(GameObject::CreateUI("SafeArea", canvasObject->transform())->transform());
    area->anchorMin = Vector2(0, 0);
    area->anchorMax = Vector2(1, 1);
    area->sizeDelta = Vector2(0, 0);
  }
  // A canvas that already has the component keeps its stored portrait, since the scaler's
  // reference may be turned by now.
  if (turnsInWideWindow && canvasObject->GetComponent<CanvasScaler>() &&
      !canvasObject->GetComponent<ReferenceFollowsAspect>()) {
    canvasObject->AddComponent<ReferenceFollowsAspect>()->portrait =
        canvasObject->GetComponent<CanvasScaler>()->referenceResolution;
  }
  if (canvasObject->GetComponent<CanvasScaler>() && !canvasObject->GetComponent<CanvasScaleMatchModifier>()) {
    auto* match = canvasObject->AddComponent<CanvasScaleMatchModifier>();
    match->ReferenceResolution = canvasObject->GetComponent<CanvasScaler>()->referenceResolution;
    // Forgets any width already handled, so the next UpdateScaleFactor works with the reference
    // just assigned.
    match->lastScreenWidth = 0;
  }
  // The helper looks up SafeArea once, in Awake, so the child has to exist before this.
  if (!canvasObject->GetComponent<CanvasHelper>()) canvasObject->AddComponent<CanvasHelper>();
  return area;
}

}  // namespace game
