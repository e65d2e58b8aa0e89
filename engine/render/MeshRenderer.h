#pragma once
// A renderer of a mesh the presenter knows by its local box only.
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public CopyableComponent<MeshRenderer, Renderer> {
 public:
  Bounds localBounds{Vector3(), Vector3(1, 1, 0)};
  // localBounds through the transform (the box around its turned corners).
  Bounds bounds() const override;
};

}  // namespace engine
