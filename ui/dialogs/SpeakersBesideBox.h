#pragma once
// In a window wider than tall the dialogue box spans the lower middle of the
// screen where a tall window leaves room above it, so each speaker's portrait
// stands beside the box instead: the opponent left of it, the player and the
// partner right of it, as tall as the box where the side leaves room, on the box's end where
// the side is too narrow. Only
// the pictures move (by their scale and pivot): the speaker objects keep
// their places, which turn the box. In a tall window nothing is touched.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/image/Sprite.h"
#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/objects/Transform.h"

namespace game {

class SpeakersBesideBox : public engine::CopyableComponent<SpeakersBesideBox, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "SpeakersBesideBox"; }
  // Room kept between a portrait, the box and the window's edge, as a share of the box's height.
  static constexpr float kMargin = 0.06f;
  // A side too narrow for a portrait this share of the box's height tall: it stands on the box instead.
  static constexpr float kLeastBeside = 0.6f;

  engine::Ref<engine::RectTransform> box;
  // A portrait and the side it stands on: below 0 left of the box, else right of it.
  void Add(engine::GameObject* portrait, float side);

  void LateUpdate() override { Apply(); }
  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  struct Built {
    engine::Vector3 scale;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
  };
  struct Portrait {
    engine::Ref<engine::GameObject> go;
    float side = 1;
    std::optional<Built> built;   // as made, kept while it stands beside the box
    engine::Vector2 pivot{0, 0};  // the pivot of its pictures now, relative
  };
  void Apply();
  void PlaceBeside(Portrait& p, const engine::Rect& boxOnScreen);
  static void Restore(Portrait& p);
  std::vector<Portrait> portraits_;
};

}  // namespace game
