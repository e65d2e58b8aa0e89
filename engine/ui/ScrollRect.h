#pragma once
// A view that scrolls its content. Normalized positions run 0..1 per axis:
// horizontal 0 = left edge shown, vertical 0 = bottom shown, 1 = top.
#include "engine/objects/Behaviour.h"
#include "engine/objects/SceneEvent.h"
#include "engine/objects/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Scrollbar : public CopyableComponent<Scrollbar, Selectable> {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  SceneEvent<float> onValueChanged;
  Direction direction = Direction::BottomToTop;
  float size = 0.2f;
  int numberOfSteps = 0;

  float value() const { return value_; }
  void set_value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  void RemapRefs(const RefRemap& remap) override {
    Selectable::RemapRefs(remap);
    onValueChanged.RemapRefs(remap);
  }

 private:
  void Set(float v, bool notify);
  float value_ = 0;
};

class ScrollRect : public CopyableComponent<ScrollRect, Behaviour>,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // none: this object's own rect
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  bool inertia = true;
  float decelerationRate = 0.135f;         // velocity kept after one second
  float scrollSensitivity = 1;             // times kWheelStep: how far a wheel's notch moves the content
  static constexpr float kWheelStep = 60;  // the view's units a notch moves the content
  Vector2 velocity;                        // content units a second
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  SceneEvent<Vector2> onValueChanged;

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void set_normalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const { return Normalized(0); }
  void set_horizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
  float verticalNormalizedPosition() const { return Normalized(1); }
  void set_verticalNormalizedPosition(float v) { SetNormalized(v, 1); }

  void StopMovement() { velocity = {}; }
  bool isDragging() const { return dragging_; }

  // Content and view sizes along an axis (0 x, 1 y), in the view's units.
  float ContentSize(int axis) const;
  float ViewSize(int axis) const;

  void OnBeginDrag(PointerEventData& e) override;
  // Moves the content with the finger, along an axis where it is longer than
  // the view (unless its movement is unrestricted).
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  // The wheel moves the content along the axes it scrolls (a view that
  // scrolls one way only takes either turn of the wheel that way), clamped
  // into the content's ends unless its movement is unrestricted.
  void OnScroll(PointerEventData& e) override;
  // Moves by the velocity, slows it down and keeps a clamped view inside.
  void LateUpdate() override;

  void RemapRefs(const RefRemap& remap) override;

 private:
  RectTransform* View() const;
  bool Bounds2(Vector2& contentMin, Vector2& contentMax, Vector2& viewMin, Vector2& viewMax) const;
  float Normalized(int axis) const;
  void SetNormalized(float v, int axis, bool notify = true);
  void MoveContent(Vector2 delta);
  void Changed(Vector2 before);
  bool dragging_ = false;
};

// Sizes a layout group would give the element; read by the game's own layouts.
class LayoutElement : public CopyableComponent<LayoutElement, Behaviour> {
 public:
  bool ignoreLayout = false;
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;
  int layoutPriority = 1;
};

}  // namespace engine
