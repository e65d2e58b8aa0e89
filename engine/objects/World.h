#pragma once
// The engine's object registry: owns every GameObject, keeps the update list
// in creation order, runs the life-cycle callbacks and the deferred destroys.
// The loop, scenes and templates use it; game code does not.
#include <exception>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/objects/GameObject.h"

namespace engine {

// Runs f, logging (with the object's name) anything that escapes it.
template <class F>
void GuardedCall(const Object* who, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    std::string context = "Exception";
    if (who) {
      if (auto* c = dynamic_cast<const Component*>(who); c && c->gameObject())
        context = c->gameObject()->name + " (" + c->TypeName() + ")";
      else context = who->name;
    }
    Debug::LogException(e, context);
  } catch (...) {
    Debug::LogError((who ? who->name : std::string("Exception")) + ": unknown exception");
  }
}

namespace detail {

class World {
 public:
  static World& Get();

  GameObject* Adopt(std::unique_ptr<GameObject> go);
  // Destroyed objects' memory lives until the next flush, so a callback that
  // destroys its own object can still return safely.
  void Bury(std::unique_ptr<Object> obj) { graveyard_.push_back(std::move(obj)); }
  void FlushGraveyard();

  void RegisterBehaviour(Behaviour* b);
  void UnregisterBehaviour(Behaviour* b);

  // Life cycle after a change of activity, parent, scene or enabled mark.
  void Sync(GameObject* root);
  void SyncBehaviour(Behaviour* b);
  void QueueStart(Behaviour* b);
  // DestroyImmediate of an object tree or of one component.
  void Teardown(GameObject* go);
  void TeardownComponent(Component* c);
  void StopRoutinesOf(GameObject* go);

  void Defer(Object* obj);
  void DeferAfter(Object* obj, double due);

  // Frame steps.
  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  void ProcessDestroys();
  void BroadcastApplication(int kind, bool value);  // 0 pause, 1 focus, 2 quit

  // Everything gone, no deferred work left: used between tests.
  void DestroyAll();

  int dormantDepth = 0;  // > 0 while a template is being built
  size_t liveBehaviourCount() const { return behaviours_.size() - holes_; }

 private:
  // Behaviours that define one callback (Update, LateUpdate, FixedUpdate), in
  // creation order; removals leave holes until the end-of-frame compaction.
  struct CallList {
    std::vector<Behaviour*> items;
    size_t holes = 0;
  };
  enum { kUpdateList, kLateUpdateList, kFixedUpdateList };
  template <class F>
  void ForEachIn(CallList& list, F&& f);
  void Compact();
  void SweepUnlinked();

  std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> owned_;
  std::vector<std::unique_ptr<Object>> graveyard_;
  std::vector<Behaviour*> behaviours_;
  size_t holes_ = 0;
  CallList calls_[3];
  std::vector<Ref<Behaviour>> startQueue_;
  std::vector<Ref<Object>> deferred_;
  std::unordered_set<const Life*> deferredSet_;
  std::vector<std::pair<Ref<Object>, double>> delayed_;
  bool destroyingAll_ = false;
  bool batching_ = false;
  std::unordered_set<Transform*> sweepParents_;
  std::unordered_set<SceneData*> sweepScenes_;
};

}  // namespace detail
}  // namespace engine
