#pragma once
// A canvas laid out for a tall screen turns its reference resolution when
// the window is wider than tall (and back), so its texts and boxes keep a
// readable size in a landscape window instead of shrinking to the height.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/objects/Transform.h"

namespace game {

class ReferenceFollowsAspect : public engine::CopyableComponent<ReferenceFollowsAspect, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "ReferenceFollowsAspect"; }
  // The reference of a tall screen; a wide one takes it turned.
  engine::Vector2 portrait{720, 1280};

  void Awake() override { Apply(); }
  void Update() override { Apply(); }
  // The reference for a screen of this size.
  engine::Vector2 ReferenceFor(int width, int height) const;

 private:
  void Apply();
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
  std::function<void(bool wide)> onShape;

  // Where a part stands: anchors, pivot, position and size.
  struct Spot {
    engine::Vector2 anchorMin, anchorMax, pivot, at, size;
  };
  // The part stands at `wide` in a wide window and where it stands now in a
  // tall one; the parts are placed before `onShape` runs.
  void Place(engine::GameObject* part, const Spot& wide);
  // A panel over the whole frame whose insides need `height` units: in a
  // wide window it is scaled down, still covering the frame, to fit them.
  void Fit(engine::GameObject* panel, float height);

  void OnEnable() override { Apply(); }
  void LateUpdate() override { Apply(); }
  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  struct Placed {
    engine::Ref<engine::RectTransform> part;
    Spot tall, wide;
    float fitHeight = 0;  // a fitted panel's need; 0 for a placed part
  };
  void Put(Placed& p) const;
  void Apply();
  int wide_ = -1;
  engine::Vector2 parentSize_{0, 0};
  std::vector<Placed> placed_;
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

// Gives a stretched tall panel a wide frame `wideHeight` units tall whose
// pieces stand at `spots` in a wide window and go back to their own places
// in a tall one; `also` lays out what spots cannot say (it runs after them).
WideFrame* PlaceWhenWide(engine::GameObject* panel, const std::vector<WideSpot>& spots, float wideHeight = 720,
                         std::function<void(bool wide)> also = {});

// Children of a tall layout that take other places in a wide window: each
// named child (a path under this object) moves to its wide place, and size
// where one is given, and back to its own in a tall window. It keeps paths,
// not handles, so a copy of a screen's template moves its own children; it
// scales nothing (the canvas's reference turns for that).
class ShapePlaces : public engine::CopyableComponent<ShapePlaces, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "ShapePlaces"; }
  struct Place {
    std::string path;
    engine::Vector2 at;
    engine::Vector2 size{0, 0};  // 0 keeps the tall size
  };
  std::vector<Place> wide;

  void OnEnable() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  void Apply();
  int wide_ = -1;
  std::vector<Place> tall_;
};

}  // namespace game

namespace game {

// The rects of a screen built for a tall window, each with its place in a
// wide one: the places follow the window's shape as it turns, and
// `onShape` runs after each turn (for what stands outside the canvas).
class ShapeRects : public engine::CopyableComponent<ShapeRects, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "ShapeRects"; }
  struct Place {
    engine::Vector2 anchorMin, anchorMax, pivot, at, size;
    float scale = 1;
  };
  std::function<void(bool wide)> onShape;

  // `wide` is where the rect stands in a wide window; its tall place is
  // where it stands now.
  void Add(engine::GameObject* go, const Place& wide);
  // The same anchors as now, moved and sized.
  void Add(engine::GameObject* go, engine::Vector2 at, engine::Vector2 size);

  void OnEnable() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  struct Entry {
    engine::Ref<engine::RectTransform> rect;
    Place tall, wide;
  };
  void Apply();
  std::vector<Entry> entries_;
  int wide_ = -1;
};

}  // namespace game
