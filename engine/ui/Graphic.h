#pragma once
// Base of drawn UI elements: a tint, a material, and whether pointer hits
// stop on it. Widgets live on objects with a RectTransform.
#include <memory>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Registered.h"
#include "engine/render/Material.h"

namespace engine {

class RectTransform;

class Graphic : public Behaviour, public Registered<Graphic> {
 public:
  ~Graphic() override;
  Color color = Color::white();
  bool raycastTarget = true;
  std::shared_ptr<Material> material;

  RectTransform* rectTransform() const;
  // The tint as drawn: colour alpha times the canvas groups above.
  float EffectiveAlpha() const;

 protected:
  // Out of line, as its subclasses' are.
  Graphic();
  Graphic(const Graphic&);
};

}  // namespace engine
