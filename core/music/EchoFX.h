#pragma once
// After-images of a sprite: every `timeBtwSpawns` seconds a tinted copy of
// the subject is put where it stands, drifts, maybe scales, fades out over
// `timeExist` and goes back to a pool for the next echo.
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/render/Material.h"
#include "ui/helpers/SceneObjectPool.h"

namespace game {
using namespace engine;

class EchoFX : public CopyableComponent<EchoFX, Behaviour> {
 public:
  EchoFX() = default;
  // A copy takes the settings and starts with a pool of its own.
  EchoFX(const EchoFX& other);
  EchoFX& operator=(const EchoFX&) = delete;
  std::string TypeName() const override { return "EchoFX"; }

  SceneObjectPool echoPool;
  float timeBtwSpawns = 0.1f;
  float spawnTimer = 0;
  float timeExist = 0.5f;
  Color32 colorChange{255, 255, 255, 128};
  Ref<GameObject> subject;
  float scaleTarget = -1;
  float timeScale = -1;
  std::shared_ptr<Material> material;
  Vector2 relativePositionTarget{0, 0};
  float timeMove = -1;

  void Update() override;
  void SpawnEcho();
  GameObject* GetEchoObject();
  void RemapRefs(const RefRemap& remap) override { remap(subject); }
};

}  // namespace game
