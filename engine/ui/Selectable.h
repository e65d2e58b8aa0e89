#pragma once
// Base of the widgets a player works: interactable only while its own mark,
// its object's activity and the canvas groups above allow it.
#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color pressedColor{0.78431374f, 0.78431374f, 0.78431374f, 1};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color disabledColor{0.78431374f, 0.78431374f, 0.78431374f, 0.5019608f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

class Selectable : public Behaviour {
 public:
  ~Selectable() override;
  bool interactable = true;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;

  // interactable, enabled, active in the hierarchy and allowed by canvas groups.
  bool IsInteractable() const;

  void RemapRefs(const RefRemap& remap) override { remap(targetGraphic); }

 protected:
  // Out of line, as its subclasses' are.
  Selectable();
  Selectable(const Selectable&);
};

}  // namespace engine
