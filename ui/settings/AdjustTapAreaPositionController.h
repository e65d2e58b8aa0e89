#pragma once
// The custom tap-area height screen: a preview of the tap area the player
// drags up or down (clear of the banner and below the screen's middle); the
// height shown when the screen closes becomes the custom tap-area position.
#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

namespace game {
using namespace engine;

class SettingController;

class AdjustTapAreaPositionController : public CopyableComponent<AdjustTapAreaPositionController, Behaviour> {
 public:
  std::string TypeName() const override { return "AdjustTapAreaPositionController"; }

  static constexpr float kDefaultHeight = 300;
  static constexpr float kAboveBanner = 125;
  static constexpr float kBelowMiddle = 150;

  Ref<SettingController> settingController;
  Ref<RectTransform> tapArea;
  Vector3 basePosition;
  float bannerHeight = 0;

  // The screen's template, "Prefabs/SettingAdjustTapAreaPositionScreen".
  static void RegisterTemplate();

  void Show();
  void OnClickApply();
  void UpdateBannerHeight();
  // Where the preview's centre is drawn, in screen pixels.
  Vector3 PreviewPosition() const;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // A rect is drawn where its anchors put it: the preview is moved by them.
  void PlacePreview(Vector3 screen);

  int bannerListener_ = 0;
  bool applying_ = false;
};

}  // namespace game
