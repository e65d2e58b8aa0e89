#pragma once
// Templates: dormant object trees that Instantiate copies. A builder,
// registered by name, fills in a fresh dormant root (named after the
// template); anything it creates under that root is dormant too: no scene,
// no callbacks. The tree is built on first Get and kept until a reset.
//   Templates::Register("Note", [](GameObject& root) {
//     root.AddComponent<NoteView>()->speed = 3;
//     GameObject::Create("Glow", root.transform());
//   });
//   auto* note = Instantiate(Templates::Get("Note"));
#include <functional>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"

namespace engine {

class Templates {
 public:
  using Builder = std::function<void(GameObject& root)>;
  // Registrations outlive test resets; registering again replaces the builder.
  static void Register(const std::string& name, Builder builder);
  // The same for a template whose root is a UI object (a RectTransform).
  static void RegisterUI(const std::string& name, Builder builder);
  // Forgets a builder and its built tree (for a build that lacks it).
  static void Unregister(const std::string& name);
  static bool Has(const std::string& name);
  // The dormant root, or nullptr (error log) for an unknown name.
  static GameObject* Get(const std::string& name);
  static std::vector<std::string> Names();
  // A new dormant root for callers that build trees of their own (data
  // files, archives). Freed at the next reset unless destroyed before.
  static GameObject* CreateDormant(const std::string& name, bool rect = false);
  // A dormant tree built now by `builder` (what it creates stays dormant,
  // as under a registered builder), owned by the caller: not registered, and
  // freed at the next reset unless destroyed before.
  static GameObject* BuildDormant(const std::string& name, const Builder& builder);
  // Drops every built tree (the builders stay).
  static void ClearBuilt();

  // A live copy of the named template that outlives scene changes, as its
  // component T; nullptr when the template or the component is missing.
  template <class T>
  static T* SpawnPersistent(const std::string& name) {
    GameObject* source = Get(name);
    GameObject* copy = source ? Object::Instantiate(source) : nullptr;
    if (!copy) return nullptr;
    Object::DontDestroyOnLoad(copy);
    return copy->GetComponent<T>();
  }
};

}  // namespace engine
