/*
 * Handles visibility, material ownership and a default box for renderers. One pointer holds either
 * the shared material or a private one, and ownsMaterial_ tells which.
 */
#include "engine/render/Renderer.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace engine {

bool Renderer::isVisible() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

void Renderer::set_sharedMaterial(std::shared_ptr<Material> m) {
  shared_ = std::move(m);
  ownsMaterial_ = false;
}

std::shared_ptr<Material> Renderer::material() {
  if (!ownsMaterial_) {
    shared_ = shared_ ? std::make_shared<Material>(*shared_) : std::make_shared<Material>();
    // Cloning a material already marked as an instance does not add the suffix twice.
    if (shared_->name.find(" (Instance)") == std::string::npos) shared_->name += " (Instance)";
    ownsMaterial_ = true;
  }
  return shared_;
}

// Takes the material as its own without copying, so material() returns this same object.
void Renderer::set_material(std::shared_ptr<Material> m) {
  shared_ = std::move(m);
  ownsMaterial_ = true;
}

Bounds Renderer::bounds() const {
  Vector3 at = transform() ? transform()->position() : Vector3();
  return Bounds(at, Vector3());
}

}  // namespace engine
