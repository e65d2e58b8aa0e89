#pragma once
// A picture on the play's display that stands on a point of the stage: its
// own transform's world position is read as a stage point through the
// stage's camera, and its rect is put where that point shows (feet on it).
// When it shows it takes the player character's pose of the moment. The
// game-over screen glides its character picture this way, in stage units.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace game {

class StagePicture : public engine::CopyableComponent<StagePicture, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "StagePicture"; }

  engine::Ref<engine::Camera> stageCamera;
  engine::Ref<engine::Image> picture;
  float height = 240;  // canvas units; the width follows the pose's shape

  void OnEnable() override;
  void LateUpdate() override { Place(); }
  // Sizes the picture to `height` and puts its rect where the stage point shows now.
  void Place();

  void RemapRefs(const engine::RefRemap& remap) override {
    remap(stageCamera);
    remap(picture);
  }
};

}  // namespace game
