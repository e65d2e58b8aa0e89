#pragma once
// A component with callbacks. The loop calls them in this order (see
// EngineLoop): Awake (once, when first active), OnEnable, Start (once, before
// the first Update), FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"

namespace engine {

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  // Runs OnEnable / OnDisable at once when the object is live and active.
  // Routines keep running while only the component is disabled.
  void set_enabled(bool value);
  bool isActiveAndEnabled() const { return enableDelivered_; }

  // The first step runs inside the call. The routine belongs to this
  // behaviour: it ends when this object is deactivated or destroyed. On an
  // inactive object nothing starts (error log, empty handle).
  Coroutine StartCoroutine(Routine routine);
  // A finished, foreign or empty handle is ignored.
  void StopCoroutine(const Coroutine& handle);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationFocus(bool focused) { (void)focused; }
  virtual void OnApplicationQuit() {}

  // Out of line: its routine list would otherwise be torn down in every
  // object that destroys a behaviour of any kind.
  ~Behaviour() override;

 protected:
  Behaviour() = default;
  // Copies the enabled mark; life-cycle state and routines stay behind.
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_), callbacks_(other.callbacks_) {}

 private:
  friend struct ObjectsAccess;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableDelivered_ = false;  // OnEnable ran with no OnDisable since
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyCalled_ = false;
  uint8_t callbacks_ = detail::kCallsAll;  // which of Update, LateUpdate, FixedUpdate it defines
  size_t slot_ = static_cast<size_t>(-1);  // place in the list of behaviours
  // Places in the lists of Update, LateUpdate and FixedUpdate behaviours.
  size_t callSlots_[3] = {static_cast<size_t>(-1), static_cast<size_t>(-1), static_cast<size_t>(-1)};
  std::vector<std::shared_ptr<detail::RoutineEntry>> routines_;
};

}  // namespace engine
