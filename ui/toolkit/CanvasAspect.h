#pragma once
// A canvas laid out for a tall screen turns its reference resolution when
// the window is wider than tall (and back), so its texts and boxes keep a
// readable size in a landscape window instead of shrinking to the height.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/objects/Transform.h"

namespace engine {
class CanvasScaler;
}

namespace game {

class ReferenceFollowsAspect : public engine::CopyableComponent<ReferenceFollowsAspect, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "ReferenceFollowsAspect"; }
  // The reference of a tall screen; a wide one takes it turned.
  engine::Vector2 portrait{720, 1280};
  // When set, the reference of a layout of the screen's own for a window
  // near square, taken where it fits the window at a larger scale than the
  // (turned) portrait one, so the type is drawn larger.
  engine::Vector2 nearSquare{0, 0};
  // When set, a tall window narrower than the portrait reference scales the
  // canvas by its width, so a layout as wide as the reference stays whole on
  // the screen; elsewhere the scaler keeps the match it was given.
  bool narrowFollowsWidth = false;

  void Awake() override { Apply(); }
  void Update() override { Apply(); }
  // The reference for a screen of this size.
  engine::Vector2 ReferenceFor(int width, int height) const;
  // Whether a screen of this size takes the near-square reference.
  bool NearSquareFor(int width, int height) const;

 private:
  void Apply();
  void ApplyNarrowMatch(engine::CanvasScaler& scaler, int width, int height);
  std::optional<float> givenMatch_;
};

// A canvas scaled by the mean of its width and height, laid out in a wide
// window for a 16:9 frame: in a window nearer square its scale follows the
// width instead, so its pieces stay on the screen, and the main camera's view
// grows with the canvas's height, so what stands in the world keeps its place
// against the canvas. In a window wider than 16:9 the scale follows the
// height, so the frame keeps its height; in a tall one narrower than 9:16 it
// follows the width, the view growing above its foot as the canvas does.
class NearSquareKeepsWidth : public engine::CopyableComponent<NearSquareKeepsWidth, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "NearSquareKeepsWidth"; }
  void Awake() override { Apply(); }
  void Update() override { Apply(); }
  // What the canvas is taller by than its 16:9 frame: its `ShapeRects`
  // pieces anchored at a height stand as in that frame at its middle.
  float ExtraHeight() const;
  // When set, in a tall window wider than 9:16 the scale follows the height
  // too, so a tall layout that fills its frame keeps its top and foot.
  bool tallKeepsHeight = false;

 private:
  void Apply();
  int width_ = 0, height_ = 0;
  bool keptHeight_ = false;  // `tallKeepsHeight` as last applied
  bool squarer_ = false;
  bool built_ = false;
  engine::Vector2 builtReference_{0, 0};
  float builtMatch_ = 0, builtOrtho_ = 0, builtCameraY_ = 0;
};

// A canvas scaled by its height, whose cards are laid out nearly as wide as
// its 9:16 reference: in a tall window narrower than that its scale follows
// the width, so the cards keep their margins instead of reaching the sides.
class NarrowFollowsWidth : public engine::CopyableComponent<NarrowFollowsWidth, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "NarrowFollowsWidth"; }
  void Awake() override { Apply(); }
  void Update() override { Apply(); }

 private:
  void Apply();
  int width_ = 0, height_ = 0;
  bool built_ = false;
  float builtMatch_ = 0;
};

}  // namespace game

namespace game {

// A stretched panel laid out for a tall screen: in a wide window it becomes
// a frame `wideHeight` canvas units tall, scaled up to fill its parent, so
// its type stays readable; `onShape` lays its insides out for the shape.
// In a tall window a parent shorter than `tallHeight`, when set (a banner's
// dock under it), scales the panel down whole to its height.
class WideFrame : public engine::CopyableComponent<WideFrame, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "WideFrame"; }
  float wideHeight = 720;
  // When set, the frame is made no narrower than this (a window near square).
  float wideWidth = 0;
  // When set, a tall frame's height (see above).
  float tallHeight = 0;
  // In a wide frame made taller than in a 16:9 window (a window near
  // square), its `ShapeRects` pieces stand as in the 16:9 frame at its
  // middle, instead of under its top.
  bool centreWhenTaller = false;
  // The height that frame is taller by: 0 unless it is centred so.
  float ExtraHeight() const;
  // When set, a window wider than tall by less than this (its width over its
  // height) keeps the tall layout, the frame `tallWidth` units wide: there
  // the wide layout, kept `wideWidth` wide, would set its type too small.
  float tallBelowAspect = 0;
  float tallWidth = 0;
  // When set, that frame is no shorter than this (it grows wider instead), so
  // the room its tall layout leaves to a list holds whole rows.
  float tallLeastHeight = 0;
  // When set, a square window takes the wide layout: the frame's panel holds
  // frameless `ShapeRects` pieces, which take their wide places there.
  bool squareIsWide = false;
  // When set, its `Fit` panels shrink to their room near square too, where the
  // frame keeps its tall layout (`NearSquareFor`) in a short window.
  bool fitsNearSquare = false;
  // When set, they shrink to their room in a tall frame too (a window near
  // square, under a banner), where their height does not fit.
  bool fitsTall = false;
  // When set, a wide frame whose holder is narrower than the frame's width
  // (a canvas scaled by the mean of a near-square window's sides) is scaled
  // down whole to that width, so its wide places stay on the screen.
  bool shrinkToWidth = false;
  // Whether the frame takes its wide layout in a window of this size.
  bool WideFor(int width, int height) const;
  // Whether it keeps its tall layout in a window of this size wider than tall.
  bool NearSquareFor(int width, int height) const { return width > height && !WideFor(width, height); }
  std::function<void(bool wide)> onShape;

  // A panel over the whole frame (or over a dock in it, as one standing
  // above a banner) whose insides need `height` units: in a wide window it
  // is scaled down, still covering what holds it, to fit them, and fitted
  // again as that holder's room changes.
  void Fit(engine::GameObject* panel, float height);

  void OnEnable() override { Apply(); }
  void LateUpdate() override { Apply(); }
  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  struct Fitted {
    engine::Ref<engine::RectTransform> panel;
    engine::Vector2 anchorMin, anchorMax, pivot, at, size;  // as built
    float height = 0;
    engine::Vector2 room{-1, -1};  // its holder's size when it was last fitted
  };
  engine::Vector2 RoomOf(const Fitted& f) const;
  void Put(Fitted& f) const;
  void Apply();
  int wide_ = -1;
  engine::Vector2 parentSize_{0, 0};
  std::vector<Fitted> fitted_;
};

}  // namespace game

namespace game {

// Where a piece of a tall panel stands in its wide frame: `path` under the
// panel, its anchored position there and, when not zero, its size.
struct WideSpot {
  std::string path;
  engine::Vector2 at;
  engine::Vector2 size{0, 0};
};

// The pieces of a screen built for a tall window, each with its place in a
// wide one: the places follow the window's shape as it turns, and `onShape`
// runs after each turn (for what a place cannot say). A piece is named by a
// path under this object or by a handle; either way a copy of the screen
// (Instantiate) moves its own pieces. A piece's tall place is where it
// stands the first time the places are laid out. On a `WideFrame` centred
// when taller, the wide places of pieces anchored at a height move by half
// the extra height towards the middle (pieces stretched down it stay).
// Without a frame, a canvas whose `ReferenceFollowsAspect` takes its
// near-square reference lays out the near-square places.
class ShapeRects : public engine::CopyableComponent<ShapeRects, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "ShapeRects"; }
  // What a piece takes in a wide window; what is not given stays as built.
  struct Place {
    engine::Vector2 at{0, 0};
    std::optional<engine::Vector2> size{};
    std::optional<engine::Vector2> anchorMin{}, anchorMax{}, pivot{};
    std::optional<float> scale{};
  };
  std::function<void(bool wide)> onShape;
  // In a frame taller than its 16:9 one, the wide places of pieces anchored
  // at a height spread apart about its middle instead of standing together
  // there, until the highest piece is `head` under the frame's top or the
  // lowest `foot` over its foot, moved up or down as a whole to stand
  // midway in that room; the pieces named in `growing` (cards, boxes) grow
  // taller by as much. At every layout `onSpread` hears how far apart they
  // stand against their wide places (1 when not spread) and how far up the
  // whole moved (in the frame's units; a piece at the middle stands there).
  struct Spread {
    float foot = 0, head = 0;
    std::vector<std::string> growing;
    std::function<void(float by, float up)> onSpread;
  };
  std::optional<Spread> spread;

  // A piece added again (by the same path or handle) takes the new wide place.
  void Add(engine::GameObject* go, const Place& wide);
  // Where a piece stands in a window wider than tall in which the frame keeps
  // its tall layout (`WideFrame::NearSquareFor`), or whose canvas takes its near-square
  // reference; without one it keeps its tall place there.
  void AddNearSquare(const std::string& path, const Place& nearSquare);
  // Moved and sized, on the same anchors.
  void Add(engine::GameObject* go, engine::Vector2 at, engine::Vector2 size);
  void Add(const std::string& path, const Place& wide);
  // Each spot's path under this object; a zero size keeps the tall one.
  void Add(const std::vector<WideSpot>& spots);
  // Moves a piece's tall place by `by` and sizes it by `grow` (a list making
  // room for a card that comes), laid out again at once in every shape;
  // false when no piece goes by that path.
  bool ShiftTall(const std::string& path, engine::Vector2 by, engine::Vector2 grow);

  void OnEnable() override { Apply(); }
  void LateUpdate() override { Apply(); }
  // Lays the places out at once when the window turned or the frame's extra height changed.
  void Refit() { Apply(); }
  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  struct Pose {
    engine::Vector2 anchorMin, anchorMax, pivot, at, size;
    float scale = 1;
  };
  struct Entry {
    std::string path;  // empty when held by `rect`
    engine::Ref<engine::RectTransform> rect;
    std::optional<Place> wide, nearSquare;
    std::optional<Pose> tall;
  };
  engine::RectTransform* RectOf(const Entry& e) const;
  void Put(Entry entry);
  void Apply();
  // Spreads the pieces (see `spread`): how far apart they stand now.
  float SpreadApart();
  float spreadUp_ = 0;  // how far up the spread moved them
  std::vector<Entry> entries_;
  // The shape laid out: 0 tall, 1 wide, 2 near square; -1 before the first.
  int shape_ = -1;
  float extra_ = 0;  // the frame's extra height the wide places stand in
  // The canvas that keeps its width, when there is no frame: found once, not every frame.
  engine::Ref<NearSquareKeepsWidth> squarer_;
  // The canvas's reference chooser, when there is no frame: found once too.
  engine::Ref<ReferenceFollowsAspect> aspect_;
  bool squarerSought_ = false;
};

// How many world units the main camera shows over one unit of `onCanvas`, a
// piece of a screen-space canvas (0 without either): what stands in the world
// beside a screen's pieces is placed by it.
float WorldPerCanvasUnit(engine::GameObject* onCanvas);

// Gives a stretched tall panel a wide frame `wideHeight` units tall whose
// pieces stand at `spots` in a wide window and go back to their own places
// in a tall one; `also` lays out what spots cannot say (it runs after them).
ShapeRects* PlaceWhenWide(engine::GameObject* panel, const std::vector<WideSpot>& spots, float wideHeight = 720,
                          std::function<void(bool wide)> also = {});

}  // namespace game
