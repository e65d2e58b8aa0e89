#pragma once
// One-step set-up of the object they sit on: a random particle object shown,
// a shared material recoloured at random, a mesh's draw order, and a video
// player aimed at the scene's main camera.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/render/Material.h"
#include "engine/video/VideoPlayer.h"

namespace game {
using namespace engine;

// An empty `gos` is a scene error: logged, nothing shown.
class RadomParticles : public Behaviour {
 public:
  std::string TypeName() const override { return "RadomParticles"; }
  std::vector<Ref<GameObject>> gos;
  void Awake() override;
  void RemapRefs(const RefRemap& remap) override {
    for (auto& g : gos) remap(g);
  }
};

class ChangeMaterialColor : public Behaviour {
 public:
  std::string TypeName() const override { return "ChangeMaterialColor"; }
  std::shared_ptr<Material> targetMaterial;
  std::vector<Color> colors;
  void ChangeColor();
};

class AutoSetSortingOrderLayer : public Behaviour {
 public:
  std::string TypeName() const override { return "AutoSetSortingOrderLayer"; }
  int sortingOrder = 0;
  void Start() override;
};

class AutoSetMainCamera : public Behaviour {
 public:
  std::string TypeName() const override { return "AutoSetMainCamera"; }
  Ref<VideoPlayer> videoPlayer;
  void Awake() override;
  void RemapRefs(const RefRemap& remap) override { remap(videoPlayer); }
};

}  // namespace game
