#pragma once
// Base of everything drawn in the world. Headless, renderers only hold the
// state the presenter would draw from.
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/objects/Component.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
 public:
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";

  bool enabled() const { return enabled_; }
  void set_enabled(bool v) { enabled_ = v; }
  // Enabled and on an object active in the hierarchy.
  bool isVisible() const;

  // The material shared with other renderers.
  std::shared_ptr<Material> sharedMaterial() const { return shared_; }
  void set_sharedMaterial(std::shared_ptr<Material> m);
  // This renderer's own copy, made from the shared one on first use, so a
  // change here leaves the other renderers alone.
  std::shared_ptr<Material> material();
  void set_material(std::shared_ptr<Material> m);

  // World-space box of what is drawn.
  virtual Bounds bounds() const;

 protected:
  Renderer() = default;
  Renderer(const Renderer&) = default;

 private:
  bool enabled_ = true;
  std::shared_ptr<Material> shared_;
  bool ownsMaterial_ = false;
};

}  // namespace engine
