#pragma once
// Scenes are builder functions registered by name. A load takes effect at the
// end of the frame: objects not kept get OnDisable/OnDestroy, sceneUnloaded
// fires, the builder runs (its objects' Awake/OnEnable once it has finished),
// sceneLoaded fires, and Start follows next frame.
//
// Loads queue in request order and one is carried out per frame end. An async
// load whose activation is held keeps the queue behind it waiting.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Event.h"
#include "engine/routines/AsyncOperation.h"
#include "engine/scenes/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class SceneLoadOperation : public AsyncOperation {
 public:
  // While false the load holds at progress 0.9 and does not activate.
  bool allowSceneActivation = true;
  bool isDone() const override { return done_; }
  float progress() const override { return progress_; }
  const std::string& sceneName() const { return sceneName_; }

 private:
  friend class SceneManager;
  std::string sceneName_;
  float progress_ = 0;
  bool done_ = false;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;

  // Registrations outlive test resets; registering a name again replaces it.
  static void Register(const std::string& name, Builder builder);
  static void Unregister(const std::string& name);
  static bool IsRegistered(const std::string& name);
  static std::vector<std::string> RegisteredNames();  // registration order

  // Unknown name: error log, nothing happens.
  static void LoadScene(const std::string& name);
  // Unknown name: error log and a null operation.
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
  // Replaces the active scene at once (boot and tests; not during a frame's callbacks).
  static bool LoadSceneNow(const std::string& name);
  // Forgets every queued load, a held async one too (it never completes), so a
  // load queued after it is not stuck behind a load nobody will allow.
  static void DropPendingLoads();

  static Scene GetActiveScene();
  static int sceneCount();
  static Scene GetSceneAt(int index);
  static Scene GetSceneByName(const std::string& name);

  // Handlers are dropped by a test reset like any other run-time state.
  static Event<Scene, LoadSceneMode> sceneLoaded;
  static Event<Scene> sceneUnloaded;

  // Loop: frame step 12.
  static void ProcessPending();
  // Tests: every scene gone, an empty active "Untitled" scene, queue cleared.
  static void Reset();
};

std::string ToString(LoadSceneMode mode);

}  // namespace engine
