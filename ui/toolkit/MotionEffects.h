#pragma once
// Small components that turn, swing, spin or shake the object they sit on,
// and the pooled ring that grows and fades out.
#include <string>

#include "base/singletons/Singleton.h"
#include "core/timing/LogicTrigger.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/objects/Transform.h"
#include "ui/toolkit/ObjectPool.h"

namespace game {
using namespace engine;

// Turns to (or by) Euler angles over a time with loops, from a text
// "x,y,z:seconds:loops"; fires the logic trigger as a turn completes.
class SceneObjectAnimation : public Behaviour {
 public:
  std::string TypeName() const override { return "SceneObjectAnimation"; }
  Ref<LogicTrigger> logicTrigger;

  struct Turn {
    Vector3 angles;
    float duration = 0;
    int loops = 0;
  };
  // Throws std::invalid_argument for a text that does not hold a turn.
  static Turn ParseTurn(const std::string& text);

  void SetLogicTrigger(LogicTrigger* trigger) { logicTrigger = trigger; }
  void RotateObject(const std::string& text);
  void RotateObjectByValue(const std::string& text);
  void RemapRefs(const RefRemap& remap) override { remap(logicTrigger); }

 private:
  void StartTurn(const Turn& turn, bool local, Vector3 target);
};

class RotationLoop : public Behaviour {
 public:
  std::string TypeName() const override { return "RotationLoop"; }
  float timePerLoop = 10;
  void Start() override;
};

class Spinner : public Behaviour {
 public:
  std::string TypeName() const override { return "Spinner"; }
  Ref<RectTransform> Progress;
  float RotationSpeed = 100;
  void Update() override;
  void RemapRefs(const RefRemap& remap) override { remap(Progress); }
};

// Swings the world x between -range and +range, centred on x = 0.
class MovingLoop : public Behaviour {
 public:
  std::string TypeName() const override { return "MovingLoop"; }
  float range = 3;
  float speed = 2;
  float offset = 0;
  float phase = 0;
  void OnEnable() override;
  void Update() override;
  // The swing's displacement at a time.
  static float OffsetAt(float range, float speed, float time, float phase);
};

class MovingLopUI : public Behaviour {
 public:
  std::string TypeName() const override { return "MovingLopUI"; }
  float range = 3;
  float speed = 2;
  bool isHorizontal = true;
  float offset = 0;
  float phase = 0;
  Ref<RectTransform> rectTransform;
  void OnEnable() override;
  void Update() override;
};

class ShakeRandom : public Behaviour {
 public:
  std::string TypeName() const override { return "ShakeRandom"; }
  float minTime = 3;
  float maxTime = 6;
  float timeShake = 1;
  float waitTime = 4;
  Vector3 strengthRotate{0, 0, 70};
  void Start() override;
  void OnDestroy() override;
};

class CameraShake : public Singleton<CameraShake> {
 public:
  std::string TypeName() const override { return "CameraShake"; }
  Ref<Transform> camTransform;
  float shakeDuration = 0;
  float shakeAmount = 0.7f;
  float decreaseFactor = 1;
  Vector3 restPosition;

  void Shake(float duration) { shakeDuration = duration; }
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void RemapRefs(const RefRemap& remap) override { remap(camTransform); }
};

class RoundRingEffect : public Behaviour {
 public:
  std::string TypeName() const override { return "RoundRingEffect"; }
  float time = 3;
  Ref<Pool> pool;
  float elapsed = 0;

  void Init(Pool* from, Color color);
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void RemapRefs(const RefRemap& remap) override { remap(pool); }
};

}  // namespace game
