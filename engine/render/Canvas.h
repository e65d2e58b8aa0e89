#pragma once
// Roots of UI trees, their scaling to the screen, and groups that fade and
// lock whole sub-trees.
#include "engine/math/Rect.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {

class Camera;
class GameObject;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public CopyableComponent<Canvas, Behaviour> {
 public:
  // Made and torn down out of line: the game adds and drops these in most of
  // its objects, and each would build its copy and tables again.
  Canvas();
  ~Canvas() override;
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  bool overrideSorting = false;  // a nested canvas sorts on its own
  std::string sortingLayerName = "Default";
  Ref<Camera> worldCamera;
  float planeDistance = 100;

  // No enabled canvas above it.
  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // The canvas's size in screen pixels (the whole screen for screen-space roots).
  Rect pixelRect() const;
  // Screen pixels per canvas unit (from a CanvasScaler on the root, else 1).
  float scaleFactor() const;
  // The sorting order it draws with: its own when root or overriding, else its root's.
  int effectiveSortingOrder() const;

  // Brings every screen-space root canvas's rect to the screen size / scale.
  static void ForceUpdateCanvases();

  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }

  void RemapRefs(const RefRemap& remap) override;

 private:
  void Fit();
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };

class CanvasScaler : public CopyableComponent<CanvasScaler, Behaviour> {
 public:
  // Made and torn down out of line: the game adds and drops these in most of
  // its objects, and each would build its copy and tables again.
  CanvasScaler();
  ~CanvasScaler() override;
  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  Vector2 referenceResolution{800, 600};
  float matchWidthOrHeight = 0;  // 0 width, 1 height, blended in log space
  float referencePixelsPerUnit = 100;
  // Screen pixels per canvas unit for a screen of this size.
  float ScaleFor(float screenWidth, float screenHeight) const;
};

class CanvasGroup : public CopyableComponent<CanvasGroup, Behaviour> {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Product of the alphas of enabled groups on the object and its ancestors
  // (stopping after one that ignores its parents).
  static float EffectiveAlpha(const GameObject* go);
  // False when any such group is not interactable.
  static bool IsInteractable(const GameObject* go);
  static bool BlocksRaycasts(const GameObject* go);
};

}  // namespace engine
