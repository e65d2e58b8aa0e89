#pragma once
// A value between minValue and maxValue. Any change of the (clamped) value
// raises onValueChanged, whether a drag or code made it.
#include "engine/objects/SceneEvent.h"
#include "engine/objects/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public CopyableComponent<Slider, Selectable>, public IPointerDownHandler, public IDragHandler {
 public:
  // Made and torn down out of line: the game adds and drops these in most of
  // its objects, and each would build its copy and tables again.
  Slider();
  ~Slider() override;
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  SceneEvent<float> onValueChanged;
  Direction direction = Direction::LeftToRight;
  Ref<RectTransform> fillRect;    // stretched to the value
  Ref<RectTransform> handleRect;  // placed at the value

  float value() const { return value_; }
  void set_value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void set_normalizedValue(float v);

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // Changing a bound re-clamps the value (and notifies when it moves).
  void set_minValue(float v);
  void set_maxValue(float v);
  bool wholeNumbers() const { return whole_; }
  void set_wholeNumbers(bool v);

  // A press or drag sets the value from where the pointer is along the
  // slider's rect (when interactable), raising onValueChanged.
  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

  void RemapRefs(const RefRemap& remap) override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void FollowPointer(Vector2 screen);
  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  bool whole_ = false;
};

}  // namespace engine
