/*
 * Keeps the registered builders, the loaded scenes and a queue of load requests in one shared
 * state, and swaps scenes by running a builder. LoadScene and LoadSceneAsync just queue a request;
 * ProcessPending takes at most one from the front and hands it to Activate, while LoadSceneNow
 * calls Activate directly. Activate tears down the old roots, replaces the scene record and makes
 * it active before the builder runs. Scene values carry a handle and a name, and are looked up by
 * handle among the loaded records.
 */
#include "engine/scenes/SceneManager.h"

#include <algorithm>
#include <deque>

#include "engine/log/Debug.h"
#include "engine/objects/ObjectsAccess.h"
#include "engine/objects/World.h"
#include "engine/time/Time.h"

namespace engine {

Event<Scene, LoadSceneMode> SceneManager::sceneLoaded;
Event<Scene> SceneManager::sceneUnloaded;

namespace {

struct Request {
  std::string name;
  std::shared_ptr<SceneLoadOperation> op;  // null for a plain LoadScene
  int requestedFrame = 0;
};

struct ManagerState {
  std::vector<std::pair<std::string, SceneManager::Builder>> builders;
  std::vector<std::unique_ptr<detail::SceneData>> loaded;  // active first
  std::unique_ptr<detail::SceneData> kept;
  // Points into loaded and owns nothing, so it must be replaced or nulled whenever that list is
  // cleared.
  detail::SceneData* active = nullptr;
  std::deque<Request> queue;
  int nextHandle = 1;
};

ManagerState& ManagerData() {
  static ManagerState* s = new ManagerState;  // never destroyed, as the objects
  return *s;
}

// The result points into the builders vector and is good only until a registration is added or
// removed.
SceneManager::Builder* FindBuilder(const std::string& name) {
  for (auto& [n, b] : ManagerData().builders)
    if (n == name) return &b;
  return nullptr;
}

Scene ToScene(const detail::SceneData* d) {
  Scene s;
  if (d) {
    s.handle = d->handle;
    s.name = d->name;
  }
  return s;
}

std::unique_ptr<detail::SceneData> NewScene(const std::string& name) {
  auto d = std::make_unique<detail::SceneData>();
  // Handles count up from 1 and are not reused, so a Scene copied from an unloaded scene matches
  // no later one. Zero is left to mean no scene.
  d->handle = ManagerData().nextHandle++;
  d->name = name;
  return d;
}

void EnsureKept() {
  if (!ManagerData().kept) ManagerData().kept = NewScene("DontDestroyOnLoad");
}

void EnsureActive() {
  if (!ManagerData().active) {
    ManagerData().loaded.push_back(NewScene("Untitled"));
    ManagerData().active = ManagerData().loaded.back().get();
  }
}

// Single-mode switch: tear the old scene down, build the new one.
void Activate(const std::string& name) {
  // Copied, not referenced, because the handlers and the builder itself may register or unregister
  // scenes and so move the stored one.
  SceneManager::Builder builder = *FindBuilder(name);
  auto& st = ManagerData();
  auto& world = detail::World::Get();
  // Unload every loaded scene but the kept one. Objects that unload
  // handlers create land in the old scene and go with it.
  EnsureActive();
  for (auto& d : st.loaded) {
    // Walks a copy, so changes to the scene's root list during teardown cannot upset the loop.
    auto roots = d->roots;
    for (GameObject* r : roots) world.Teardown(r);
  }
  // The old records are still listed here, so the Scene a handler receives is still valid during
  // the call.
  for (auto& d : st.loaded) SceneManager::sceneUnloaded.Invoke(ToScene(d.get()));
  for (auto& d : st.loaded) {
    auto roots = d->roots;
    for (GameObject* r : roots) world.Teardown(r);
  }
  // This frees the record active points to. EnsureActive tests only for null, so active has to be
  // set again before anything asks for the active scene.
  st.loaded.clear();
  st.loaded.push_back(NewScene(name));
  detail::SceneData* scene = st.loaded.back().get();
  st.active = scene;
  detail::GetClock().MarkLevelLoaded();
  scene->building = true;
  GuardedCall(nullptr, [&] { builder(); });
  scene->building = false;
  // Kept objects the builder made wait for their callbacks like the rest.
  for (detail::SceneData* d : detail::LoadedScenes()) {
    auto roots = d->roots;
    for (GameObject* r : roots) world.Sync(r);
  }
  SceneManager::sceneLoaded.Invoke(ToScene(scene), LoadSceneMode::Single);
}

}  // namespace

namespace detail {
SceneData* ActiveSceneData() {
  EnsureActive();
  return ManagerData().active;
}
SceneData* KeptSceneData() {
  EnsureKept();
  return ManagerData().kept.get();
}
std::vector<SceneData*> LoadedScenes() {
  std::vector<SceneData*> out;
  LoadedScenesInto(out);
  return out;
}
void LoadedScenesInto(std::vector<SceneData*>& out) {
  out.clear();
  for (auto& d : ManagerData().loaded) out.push_back(d.get());
  if (ManagerData().kept) out.push_back(ManagerData().kept.get());
}
}  // namespace detail

bool Scene::IsValid() const {
  if (handle == 0) return false;
  for (detail::SceneData* d : detail::LoadedScenes())
    if (d->handle == handle) return true;
  return false;
}

namespace {
detail::SceneData* DataOf(const Scene& s) {
  for (detail::SceneData* d : detail::LoadedScenes())
    if (d->handle == s.handle) return d;
  return nullptr;
}
}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  detail::SceneData* d = DataOf(*this);
  return d ? d->roots : std::vector<GameObject*>{};
}

int Scene::rootCount() const {
  detail::SceneData* d = DataOf(*this);
  return d ? static_cast<int>(d->roots.size()) : 0;
}

void SceneManager::Register(const std::string& name, Builder builder) {
  // Replacing in place keeps the name's position in the registration order.
  if (auto* b = FindBuilder(name)) *b = std::move(builder);
  else ManagerData().builders.emplace_back(name, std::move(builder));
}

void SceneManager::Unregister(const std::string& name) {
  std::erase_if(ManagerData().builders, [&](auto& p) { return p.first == name; });
}

bool SceneManager::IsRegistered(const std::string& name) { return FindBuilder(name) != nullptr; }

std::vector<std::string> SceneManager::RegisteredNames() {
  std::vector<std::string> out;
  for (auto& [n, b] : ManagerData().builders) out.push_back(n);
  return out;
}

void SceneManager::LoadScene(const std::string& name) {
  if (!FindBuilder(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return;
  }
  ManagerData().queue.push_back(Request{name, nullptr, Time::frameCount()});
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!FindBuilder(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return nullptr;
  }
  auto op = std::make_shared<SceneLoadOperation>();
  op->sceneName_ = name;
  ManagerData().queue.push_back(Request{name, op, Time::frameCount()});
  return op;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
  if (!FindBuilder(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return false;
  }
  Activate(name);
  return true;
}

void SceneManager::DropPendingLoads() { ManagerData().queue.clear(); }

void SceneManager::ProcessPending() {
  auto& q = ManagerData().queue;
  if (q.empty()) return;
  Request& front = q.front();
  if (front.op) {
    // Loading takes at least one frame, then holds at 0.9 until allowed.
    if (front.op->progress_ < 0.9f) {
      front.op->progress_ = 0.9f;
      return;
    }
    if (!front.op->allowSceneActivation) return;
  }
  // Taken off the queue before activation, since handlers and the builder may queue or drop loads,
  // which would leave the front reference unusable.
  Request r = std::move(front);
  q.pop_front();
  // Checked again because the name may have been unregistered since the request was queued.
  if (!FindBuilder(r.name)) {
    Debug::LogError("Scene '" + r.name + "' couldn't be loaded because it has not been registered");
    return;
  }
  Activate(r.name);
  // Marked done after Activate returns, so sceneLoaded handlers still see the operation as
  // unfinished.
  if (r.op) {
    r.op->progress_ = 1.0f;
    r.op->done_ = true;
  }
}

Scene SceneManager::GetActiveScene() { return ToScene(detail::ActiveSceneData()); }

int SceneManager::sceneCount() {
  // Makes sure there is an active scene first, so the count is at least 1; the kept scene is not
  // included.
  EnsureActive();
  return static_cast<int>(ManagerData().loaded.size());
}

Scene SceneManager::GetSceneAt(int index) {
  EnsureActive();
  if (index < 0 || index >= static_cast<int>(ManagerData().loaded.size())) return Scene();
  return ToScene(ManagerData().loaded[index].get());
}

Scene SceneManager::GetSceneByName(const std::string& name) {
  for (auto& d : ManagerData().loaded)
    if (d->name == name) return ToScene(d.get());
  return Scene();
}

void SceneManager::Reset() {
  auto& st = ManagerData();
  st.queue.clear();
  // Objects are destroyed while their scene records still exist; freeing the records comes after.
  detail::World::Get().DestroyAll();
  st.loaded.clear();
  st.kept.reset();
  // Must be null for EnsureActive below to build the new scene. The handle counter is not reset,
  // so Scene values from before stay invalid.
  st.active = nullptr;
  sceneLoaded.Clear();
  sceneUnloaded.Clear();
  EnsureActive();
}

std::string ToString(LoadSceneMode mode) { return mode == LoadSceneMode::Single ? "Single" : "Additive"; }

}  // namespace engine
