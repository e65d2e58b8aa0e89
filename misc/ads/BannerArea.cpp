/*
 * Keeps a strip at the bottom of the screen as high as the banner and moves the panels above it
 * out of the way. Each frame the strip compares the shared height-to-width ratio and the height it
 * gives with what was last applied, and on a change resizes itself, lifts the docks in its list,
 * refits the frames on them and then raises its events. The static builders wrap a panel or a
 * whole screen in such a dock, optionally with a frame that scales the content to the room left.
 */
#include "misc/ads/BannerArea.h"

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Ray.h"
#include "engine/ui/RectGeometry.h"

namespace game {

void BannerArea::Awake() {
  // The newest strip to awake takes the shared place.
  ins() = this;
  // Drawn over its siblings.
  transform()->SetAsLastSibling();
}

void BannerArea::Update() {
  // A tenth as high as wide: a banner to lay out by without an ad network.
  if (engine::Input::GetKeyDown(engine::KeyCode::B)) HeightDevideWidth() = 0.1f;
  const float ratio = HeightDevideWidth();
  // A window turned (a sideways play's result upright again) or resized changes the height a ratio takes.
  const float height = WantedHeight(ratio);
  // Without this test the layout would be redone and the size events raised every frame.
  if (appliedRatio_ == ratio && appliedHeight_ == height) return;
  appliedRatio_ = ratio;
  appliedHeight_ = height;
  ApplyBannerRatio(ratio, height);
}

void BannerArea::MeasureBareStripIn(engine::Canvas* canvas) {
  engine::GameRun::Part<Shared>().bareStripCanvas = canvas;
}

// The canvas set by MeasureBareStripIn gives the pixels for a unit; the caller's figure serves
// while there is none. At a scale factor of 2, the bare strip takes twice kBareStrip in pixels.
float BannerArea::BareStripPixels(float pixelsPerUnit) {
  engine::Canvas* drawn = engine::GameRun::Part<Shared>().bareStripCanvas.get();
  return kBareStrip * (drawn ? drawn->scaleFactor() : pixelsPerUnit);
}

float BannerArea::WantedHeight(float ratio) const {
  auto* canvas = GetComponentInParent<engine::Canvas>(true);
  auto* canvasRect = canvas ? dynamic_cast<engine::RectTransform*>(canvas->transform()) : nullptr;
  // A height of -1 means there is no canvas to measure by; ApplyBannerRatio then leaves the layout
  // alone until a later frame gives a real height.
  if (!canvasRect) return -1;
  const float perUnit = canvas->scaleFactor();
  // In canvas units; a scaled frame between the canvas and the strip takes fewer.
  return HeightIn(canvasRect->rect().width, perUnit > 0 ? perUnit : 1, ratio) / FrameScale();
}

// The dock is stretched over the whole screen and the strip is tied to the bottom edge, its pivot
// at its foot so that it grows upward. The strip's height of 10 only lasts until its first applied
// update. The dock is the strip's one list entry, and content placed in it moves with the banner.
engine::RectTransform* BannerArea::DockAbove(engine::Transform* screen, const std::string& name) {
  using engine::Vector2;
  auto* dock = static_cast<engine::RectTransform*>(engine::GameObject::CreateUI(name, screen)->transform());
  dock->anchorMin = Vector2(0, 0);
  dock->anchorMax = Vector2(1, 1);
  dock->pivot = Vector2(0.5f, 0.5f);
  dock->sizeDelta = Vector2(0, 0);
  engine::GameObject* strip = engine::GameObject::CreateUI("BannerArea", screen);
  auto* rect = static_cast<engine::RectTransform*>(strip->transform());
  rect->anchorMin = Vector2(0, 0);
  rect->anchorMax = Vector2(1, 0);
  rect->pivot = Vector2(0.5f, 0);
  rect->sizeDelta = Vector2(0, 10);
  strip->AddComponent<BannerArea>()->listReposition = {dock};
  return dock;
}

engine::RectTransform* BannerArea::StandAbove(engine::GameObject* panel, const std::string& dockName) {
  engine::Transform* screen = panel->transform()->parent();
  // Read while the panel is still the screen's child, so the dock can take over its drawing order.
  // A panel at index 2 leaves a dock at index 2 with the panel inside.
  const int place = panel->transform()->GetSiblingIndex();
  engine::RectTransform* dock = DockAbove(screen, dockName);
  dock->SetSiblingIndex(place);
  // False keeps the panel's local values, so its anchors now work against the dock instead of the
  // screen.
  panel->transform()->SetParent(dock, false);
  return dock;
}

// Nests the panel in a frame and the frame in the dock. The frame is returned so that the caller
// can set its remaining fitting values.
BannerFitFrame* BannerArea::StandAboveFitted(engine::GameObject* panel, const std::string& dockName, float height,
                                             engine::Vector2 pinned) {
  engine::RectTransform* dock = StandAbove(panel, dockName);
  engine::GameObject* frame = engine::GameObject::CreateUI(dockName + "Fit", dock);
  auto* rect = static_cast<engine::RectTransform*>(frame->transform());
  rect->anchorMin = engine::Vector2(0, 0);
  rect->anchorMax = engine::Vector2(1, 1);
  rect->sizeDelta = engine::Vector2(0, 0);
  panel->transform()->SetParent(rect, false);
  auto* fit = frame->AddComponent<BannerFitFrame>();
  fit->height = height;
  fit->pinned = pinned;
  return fit;
}

// Returns the frame, not the dock: a screen's content belongs under it to be scaled as a whole.
// The pin at the middle of the top edge is where the scaled content holds on.
engine::Transform* BannerArea::ScreenAbove(engine::Transform* area) {
  engine::RectTransform* dock = DockAbove(area, "ScreenDock");
  engine::GameObject* frame = engine::GameObject::CreateUI("ScreenDockFit", dock);
  auto* rect = static_cast<engine::RectTransform*>(frame->transform());
  rect->anchorMin = engine::Vector2(0, 0);
  rect->anchorMax = engine::Vector2(1, 1);
  rect->sizeDelta = engine::Vector2(0, 0);
  auto* fit = frame->AddComponent<BannerFitFrame>();
  fit->whole = true;
  fit->pinned = engine::Vector2(0.5f, 1);
  return rect;
}

void BannerArea::RaiseOverSiblings(engine::Transform* panel) {
  if (!panel) return;
  engine::Transform* frame = panel->parent();
  // A fitted panel sits alone in its frame, so raising it there would change nothing against other
  // panels; the dock two levels up is raised instead.
  if (frame && frame->parent() && frame->gameObject()->GetComponent<BannerFitFrame>()) panel = frame->parent();
  panel->SetAsLastSibling();
}

void BannerArea::ReachUnder(engine::Transform* cover) {
  auto* rect = dynamic_cast<engine::RectTransform*>(cover);
  if (!rect) return;
  // Far past any banner; the window cuts it.
  constexpr float kBelow = 4000;
  // The size grows about the pivot, and the shift brings the top edge back. With a pivot of 0.5,
  // growing by 4000 adds 2000 above, and moving down by 2000 leaves all 4000 below. Each call adds
  // the length again, so call it once for a cover.
  rect->sizeDelta.y += kBelow;
  rect->anchoredPosition.y -= kBelow * (1 - rect->pivot.y);
}

void BannerArea::Show() { gameObject()->SetActive(true); }

void BannerArea::Hide() { gameObject()->SetActive(false); }

void BannerArea::ApplyBannerRatio(float ratio, float height) {
  auto* own = dynamic_cast<engine::RectTransform*>(transform());
  if (!own || height < 0) return;
  // Puts the strip's top at the wanted height whatever its own offset: at an offset of -20 and a
  // height of 100 it becomes 120 high. This relies on a pivot at the strip's foot.
  own->sizeDelta.y = height - own->anchoredPosition.y;
  for (engine::Ref<engine::RectTransform>& entry : listReposition) {
    engine::RectTransform* r = entry.get();
    if (!r) continue;
    // The lower-left offset's height moves to the strip's top; the top edge stays.
    const float top = r->anchoredPosition.y + r->sizeDelta.y * (1 - r->pivot.y);
    // A full-screen dock with pivot 0.5 starts at size 0 and position 0, so its top is 0. A height
    // of 100 gives size -100 and position 50: the foot rises by 100 and the top stays. As the top
    // is worked out afresh from the current values, repeated changes do not add up.
    r->sizeDelta.y = top - height;
    r->anchoredPosition.y = height + r->sizeDelta.y * r->pivot.y;
    // The frames on the dock fit its new room before anything in them lays out.
    for (int i = 0; i < r->childCount(); ++i)
      if (auto* fit = r->GetChild(i)->gameObject()->GetComponent<BannerFitFrame>()) fit->Fit();
  }
  // Raised after the docks and frames are settled, so listeners read the new layout. The show
  // event comes with each applied change while the ratio is above 0, not just when a banner first
  // appears.
  onSizeChanged.Invoke();
  if (ratio > 0) onShowBanner.Invoke();
  else onHideBanner.Invoke();
}

float BannerArea::FrameScale() const {
  auto* canvas = GetComponentInParent<engine::Canvas>(true);
  const engine::Transform* top = canvas ? canvas->transform() : nullptr;
  float scale = 1;
  // The canvas's own scale is left out because the height is already in its units. Under a frame
  // scaled to 0.5, a height of 100 must become 200 locally to look the same. A product of 0 or
  // less yields 1, as the caller divides by it.
  for (const engine::Transform* up = transform()->parent(); up && up != top; up = up->parent())
    scale *= up->localScale.y;
  return scale > 0 ? scale : 1;
}

// Finds where the camera's ray through the screen point meets the plane z = 0. A ray that misses
// it gives the origin, which a caller cannot tell from a real hit there.
engine::Vector3 BannerArea::ScreenToWorldInOtherCamera(engine::Vector3 screen, const engine::Camera& camera) {
  const engine::Ray ray = camera.ScreenPointToRay(screen);
  const engine::Plane plane(engine::Vector3(0, 0, 1), engine::Vector3(0, 0, 0));
  float enter = 0;
  if (plane.Raycast(ray, enter)) return ray.GetPoint(enter);
  return engine::Vector3(0, 0, 0);
}

void BannerArea::RemapRefs(const engine::RefRemap& remap) {
  for (auto& entry : listReposition) remap(entry);
}

// Works on the chain of frame, dock and screen, so the dock must already have its new size when
// this runs.
void BannerFitFrame::Fit() {
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  auto* parent = rect ? dynamic_cast<engine::RectTransform*>(rect->parent()) : nullptr;
  if (!parent) return;
  const engine::Vector2 size = parent->rect().size();
  const bool wide = engine::Screen::width() > engine::Screen::height();
  auto* screen = whole ? dynamic_cast<engine::RectTransform*>(parent->parent()) : nullptr;
  // A whole screen with no banner on show keeps all of its area, the bare strip's units too.
  const bool bare = screen && BannerArea::HeightDevideWidth() <= 0;
  const engine::Vector2 cover = bare ? screen->rect().size() : size;
  auto* holder = screenLess > 0 ? dynamic_cast<engine::RectTransform*>(parent->parent()) : nullptr;
  // With screenLess set, the needed height follows the screen: a holder 1920 high and a screenLess
  // of 300 need 1620. Otherwise the fixed height applies.
  const float need = holder ? holder->rect().height - screenLess : height;
  // The order of the cases matters. A bare whole screen stays at full size, a whole screen with a
  // banner is scaled by height alone, and a fitted panel is scaled only in a window wider than
  // high.
  const float k = bare     ? 1.0f
                  : screen ? ScaleFor(size.y, screen->rect().height)
                  : wide   ? ScaleFor(size, {width, need}, beside)
                           : 1.0f;
  // The covered size is compared too, since a resized window can leave the scale at 1 and still
  // need the frame laid out again.
  if (k == applied_ && cover.x == parentSize_.x && cover.y == parentSize_.y) return;
  applied_ = k;
  parentSize_ = cover;
  engine::RectGeometry::CoverScaled(rect, cover, k, pinned);
}

}  // namespace game
