#pragma once
// A value naming one loaded scene. A copy stays valid only while its scene is
// loaded; a dormant template's scene() is not valid.
#include <string>
#include <vector>

namespace engine {

class GameObject;

struct Scene {
  int handle = 0;
  std::string name;

  bool IsValid() const;
  bool isLoaded() const { return IsValid(); }
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const;
  bool operator==(const Scene& o) const { return handle == o.handle; }
  bool operator!=(const Scene& o) const { return handle != o.handle; }
};

namespace detail {
// The loaded scene's own record; SceneManager owns these.
struct SceneData {
  int handle = 0;
  std::string name;
  std::vector<GameObject*> roots;  // sibling order
  bool building = false;           // builder running: callbacks wait until it ends
};
}  // namespace detail

}  // namespace engine

namespace engine::detail {
// Where new root objects go, the scene of kept objects, and every loaded
// scene in order (active first, kept last). Implemented by SceneManager.
SceneData* ActiveSceneData();
SceneData* KeptSceneData();
std::vector<SceneData*> LoadedScenes();
void LoadedScenesInto(std::vector<SceneData*>& out);
}  // namespace engine::detail
