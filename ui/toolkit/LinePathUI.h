#pragma once
// A path through points drawn as axis-aligned image segments, one per pair
// of consecutive points, reused from a pool when the path is redrawn.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "ui/helpers/SceneObjectPool.h"

namespace game {
using namespace engine;

class LinePathUI : public CopyableComponent<LinePathUI, Behaviour> {
 public:
  std::string TypeName() const override { return "LinePathUI"; }
  LinePathUI() = default;
  // A copy starts a path of its own: the template and width, no points or segments.
  LinePathUI(const LinePathUI& other)
      : CopyableComponent(other),
        lineTemplate(other.lineTemplate),
        container(other.container),
        lineWidth(other.lineWidth) {}
  Ref<Image> lineTemplate;
  Ref<Transform> container;
  std::vector<Vector3> points;
  SceneObjectPool segmentPool;
  float lineWidth = 5;

  void AddPoint(Vector3 point) { points.push_back(point); }
  void DrawLines();
  void SetColor(Color color);
  void DeleteAllLines();
  void RemapRefs(const RefRemap& remap) override {
    remap(lineTemplate);
    remap(container);
  }

 private:
  void DrawSegment(Vector3 from, Vector3 to);
};

}  // namespace game
