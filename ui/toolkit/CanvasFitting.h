#pragma once
// Fitting the screens to the device: canvases follow the safe area,
// orientation and resolution (CanvasHelper), the scaler's match follows the
// aspect (CanvasScaleMatchModifier), the reference resolution follows the
// orientation (DCanvasScalerHandler), and a marked point is brought to the
// side of the view (FitLeftPointToScreen).
#include <string>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"

namespace game {
using namespace engine;

class CanvasHelper : public Behaviour {
 public:
  std::string TypeName() const override { return "CanvasHelper"; }

  // What every canvas of the run shares, kept by the run (GameRun).
  struct Shared {
    Event<> onOrientationChange;
    Event<> onResolutionChange;
    std::vector<CanvasHelper*> allCanvasHelpers;
    bool screenChangeVarsInitialized = false;
    ScreenOrientation lastOrientation = ScreenOrientation::Portrait;
    Vector2 lastResolution{0, 0};
    Rect lastSafeArea{0, 0, 0, 0};
    bool isLandscape = false;
  };
  static Shared& Run();
  static bool isLandscape() { return Run().isLandscape; }

  Ref<Canvas> canvas;
  Ref<RectTransform> rootRect;
  Ref<RectTransform> safeAreaRect;

  // Size delta of the first registered canvas's root (there must be one).
  static Vector2 GetCanvasSize();
  // Size delta of the first registered "SafeArea" child, else the canvas size.
  static Vector2 GetSafeAreaSize();

  void Awake() override;
  void Start() override { ApplySafeArea(); }
  void Update() override;
  void OnDestroy() override;

 private:
  void ApplySafeArea();
  static void CheckResolutionChange();
  static void CheckSafeAreaChange();
  static void HandleOrientationChange();
};

class CanvasScaleMatchModifier : public Behaviour {
 public:
  std::string TypeName() const override { return "CanvasScaleMatchModifier"; }
  Vector2 ReferenceResolution{640, 1137.7778f};
  float lastScreenWidth = 0;
  Ref<CanvasScaler> canvasScaler;

  static Vector2 GetScreenSize();
  void Awake() override;
  void Update() override;

 private:
  void UpdateScaleFactor();
};

class DCanvasScalerHandler : public Behaviour {
 public:
  std::string TypeName() const override { return "DCanvasScalerHandler"; }
  Vector2 m_ReferenceResolution{1080, 1920};
  void Start() override;
};

class FitLeftPointToScreen : public Behaviour {
 public:
  std::string TypeName() const override { return "FitLeftPointToScreen"; }
  Ref<Transform> leftPoint;
  float padding = 0;
  // The play is a landscape (PC) play: the fit goes by the screen's height. Set by the scene.
  bool pcMode = false;
  void Start() override;
  void RemapRefs(const RefRemap& remap) override { remap(leftPoint); }
};

// The window's fitting of a screen's canvas: the canvas follows the screen,
// its scaler matches by aspect, and a stretched "SafeArea" child (made when
// missing) follows the safe area. Returns that child. With
// `turnsInWideWindow` a canvas laid out for a tall screen takes its reference
// turned in a wide window (ReferenceFollowsAspect), keeping its type readable.
RectTransform* FitCanvasToScreen(GameObject* canvasObject, bool turnsInWideWindow = false);

}  // namespace game
