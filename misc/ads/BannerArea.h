#pragma once
// The strip at the bottom of a screen that the advertising banner takes.
// The ad manager publishes the banner's shape as one number, its height
// divided by its width (0 while none is on show); each area follows it on
// its next active frame: it sizes itself to the window's width times the
// ratio plus the bare strip, cut to a whole pixel, raises the bottom edge of
// the rectangles it lists to the same height and tells its listeners. While
// a banner shows, the bare strip is 10 units of the canvas the banner is
// drawn in (the kept strip's), so every screen's area, whatever its canvas's
// scale, ends on the drawn banner's top pixel; with none it is 10 units of
// the area's own canvas, and the screens keep their places.
// The ratio is the run's (GameRun): a new run starts with no banner, and a
// screen opened while a banner shows lays itself out for it at once.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/GameRun.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneEvent.h"
#include "engine/objects/Transform.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace game {

class BannerFitFrame;

class BannerArea : public engine::CopyableComponent<BannerArea, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "BannerArea"; }

  static float& HeightDevideWidth() { return engine::GameRun::Part<Shared>().ratio; }
  // The area made last; a destroyed one reads as null.
  static engine::Ref<BannerArea>& ins() { return engine::GameRun::Part<Shared>().last; }

  // The area's height with no banner on show, in its own canvas's units; under a banner, the
  // room it adds over the banner's own, in units of the canvas the banner is drawn in.
  static constexpr float kBareStrip = 10;
  // The area's height in whole pixels for a window `widthPixels` wide; a
  // hair of slack so two canvases' products of the same width cut alike.
  static int HeightFor(float widthPixels, float ratio, float barePixels = kBareStrip) {
    return static_cast<int>(widthPixels * ratio + barePixels + 1e-3f);
  }
  // The canvas the banner is drawn in, whose units measure the bare strip
  // under a banner; while none is set an area measures it in its own.
  static void MeasureBareStripIn(engine::Canvas* canvas);
  // The bare strip in pixels under a banner, for an area whose canvas has `pixelsPerUnit`.
  static float BareStripPixels(float pixelsPerUnit);
  // The area's height in units of a canvas `canvasWidth` units wide at `pixelsPerUnit`.
  static float HeightIn(float canvasWidth, float pixelsPerUnit, float ratio) {
    // Nothing is drawn under a bare strip alone: each screen keeps the one it was laid out on.
    if (ratio <= 0) return kBareStrip;
    return static_cast<float>(HeightFor(canvasWidth * pixelsPerUnit, ratio, BareStripPixels(pixelsPerUnit))) /
           pixelsPerUnit;
  }
  // Writes the ratio and tells the listeners when it changed.
  static void Set(float ratio, engine::Event<>& onChanged) {
    if (ratio == HeightDevideWidth()) return;
    HeightDevideWidth() = ratio;
    onChanged.Invoke();
  }

  // Set in the scene: rectangles whose bottom edge follows the banner.
  std::vector<engine::Ref<engine::RectTransform>> listReposition;
  // Code listeners, after every layout.
  engine::Event<> onSizeChanged;
  // Scene listeners: after a layout for a banner, and for none.
  engine::SceneEvent<> onShowBanner;
  engine::SceneEvent<> onHideBanner;

  void Awake() override;
  void Update() override;
  // Hide freezes the layout; Show lets the next frame apply what changed.
  void Show();
  void Hide();
  // The point where the camera's ray through a screen point meets the
  // plane z = 0; the zero vector when it never does in front of the camera.
  static engine::Vector3 ScreenToWorldInOtherCamera(engine::Vector3 screen, const engine::Camera& camera);

  // A screen's own area: a strip docked at the bottom of `screen` that draws
  // nothing, and a dock stretched over `screen` whose bottom edge follows
  // the banner, for the screen's bottom controls to stand on (anchored at
  // its bottom). Returns the dock.
  static engine::RectTransform* DockAbove(engine::Transform* screen, const std::string& name = "BottomDock");
  // Stands a rectangle of a screen on a dock of its own there, in its place
  // among its siblings, so what it anchors at the screen's bottom stands on
  // the banner. Returns the dock.
  static engine::RectTransform* StandAbove(engine::GameObject* panel, const std::string& dockName);
  // The same, the panel inside a `BannerFitFrame` (named `dockName` + "Fit")
  // on the dock, whose insides need `height` units: in a wide window a banner
  // scales the panel down whole about `pinned` to the room it leaves. A panel
  // that frames itself for the window's shape (`WideFrame`) keeps doing so
  // inside. Returns the fit frame.
  static BannerFitFrame* StandAboveFitted(engine::GameObject* panel, const std::string& dockName, float height,
                                          engine::Vector2 pinned);

  // A screen built whole for its canvas, standing above the banner: a dock
  // over `area` and, on it, a fit frame whose insides need all of the area's
  // height (`BannerFitFrame::whole`), so a banner scales the screen down whole
  // to the room it leaves, in any window. Returns the frame, to build the
  // screen in. Its shape fits a scene builder's `inside` hook.
  static engine::Transform* ScreenAbove(engine::Transform* area);

  // Draws a panel over its screen's other pieces: the dock it was fitted on
  // (`StandAboveFitted`), or the panel itself when it stands on none.
  static void RaiseOverSiblings(engine::Transform* panel);
  // A cover stretched over a panel on such a dock reaches on down under the
  // banner (its top kept), so what the banner leaves uncovered is dimmed too.
  static void ReachUnder(engine::Transform* cover);

  // Lays out again on the next active frame (the list changed).
  void Relayout() { appliedRatio_ = -1; }
  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  struct Shared {
    float ratio = 0;
    engine::Ref<BannerArea> last;
    engine::Ref<engine::Canvas> bareStripCanvas;
  };
  // The height the area takes now, in the units of the frame it stands in.
  float WantedHeight(float ratio) const;
  void ApplyBannerRatio(float ratio, float height);
  // How much the frames between the canvas and the strip scale it.
  float FrameScale() const;
  // No ratio the ad manager writes is -1, so a new area lays itself out at once.
  float appliedRatio_ = -1;
  float appliedHeight_ = -1;
};

// A frame over the whole of its parent (a banner's dock) whose insides need
// `height` units from its top: in a wide window, where a banner leaves the
// dock shorter than that, the frame scales down whole about its top-left
// corner (or `pinned`: the middle, for insides centred in it), so what
// stands in it keeps clear of the banner. Its insides need `width` units
// from its left too, with `beside` units kept free at the parent's right
// (what stands there): a window narrower than that scales the frame down
// as well. A `whole` frame's insides need all of the height the dock's
// parent has (a screen laid out for its canvas): a banner scales it down in
// a tall window too, and with none on show it covers that parent, its top
// pinned to the dock's.
class BannerFitFrame : public engine::CopyableComponent<BannerFitFrame, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "BannerFitFrame"; }
  float height = 0;
  float width = 0;
  float beside = 0;
  bool whole = false;
  // When set, a wide window's insides need the height of the dock's parent
  // (the screen) less this many units, instead of `height`: a panel laid out
  // for its canvas's whole height, whichever reference the canvas takes.
  float screenLess = 0;
  engine::Vector2 pinned{0, 1};

  // The scale that fits `height` units into `room`, at most 1.
  static float ScaleFor(float room, float height) {
    return height > 0 && room < height ? std::max(room, 1.0f) / height : 1.0f;
  }
  // The scale that fits `need` (width, height) into `room`, `beside` units of its width kept free.
  static float ScaleFor(engine::Vector2 room, engine::Vector2 need, float beside) {
    return std::min(ScaleFor(room.x - beside, need.x), ScaleFor(room.y, need.y));
  }
  void LateUpdate() override { Fit(); }
  // Fits the frame to its parent's room now; the banner's area calls it as
  // it moves the dock, so what stands in the frame reads the new room in the
  // same frame, whichever of them lays out first.
  void Fit();

 private:
  float applied_ = -1;
  engine::Vector2 parentSize_{-1, -1};
};

}  // namespace game
