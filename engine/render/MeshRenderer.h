#pragma once
// A renderer of a mesh. Quads given in the object's own space are what it
// draws (a skeleton's attachments), and their box is its bounds; without
// quads the presenter knows it by its local box only.
#include <memory>
#include <vector>

#include "engine/image/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Renderer.h"

namespace engine {

struct MeshQuad {
  Vector3 corners[4];  // bottom-left, bottom-right, top-left, top-right
  Rect uv;             // texture pixels, origin bottom-left
  Color color = Color::white();
};

class MeshRenderer : public CopyableComponent<MeshRenderer, Renderer> {
 public:
  Bounds localBounds{Vector3(), Vector3(1, 1, 0)};
  std::shared_ptr<Texture2D> texture;
  std::vector<MeshQuad> quads;
  // The quads' (or else localBounds') box through the transform.
  Bounds bounds() const override;
};

}  // namespace engine
