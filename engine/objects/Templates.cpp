/*
 * Keeps builders by name and turns each into a dormant tree on the first Get. The builders, the
 * built trees and the list of UI names share one State reached through S(). Replacing or
 * forgetting a builder also destroys its built tree, so a later Get can't return a tree from an
 * old builder. Creation happens with World's dormantDepth raised, and each raise is paired with a
 * lowering.
 */
#include "engine/objects/Templates.h"

#include <algorithm>
#include <map>

#include "engine/log/Debug.h"
#include "engine/objects/EngineStatics.h"
#include "engine/objects/World.h"

namespace engine {

namespace {
struct State {
  std::vector<std::pair<std::string, Templates::Builder>> builders;
  std::map<std::string, Ref<GameObject>> built;
  std::vector<std::string> uiRoots;
  bool resetHooked = false;
};
State& S() {
  static State s;
  if (!s.resetHooked) {
    // Set before hooking, so the handler is added once however often S() is called. The handler
    // drops only the built handles; builders and UI names survive.
    s.resetHooked = true;
    EngineStatics::OnReset([] { S().built.clear(); });
  }
  return s;
}
Templates::Builder* Find(const std::string& name) {
  for (auto& [n, b] : S().builders)
    if (n == name) return &b;
  return nullptr;
}
}  // namespace

void Templates::Register(const std::string& name, Builder builder) {
  // A plain registration also takes back an earlier UI one; RegisterUI adds the name again
  // afterwards.
  std::erase(S().uiRoots, name);
  if (auto* b = Find(name)) *b = std::move(builder);
  else S().builders.emplace_back(name, std::move(builder));
  auto it = S().built.find(name);
  if (it != S().built.end()) {
    DestroyImmediate(it->second.get());
    S().built.erase(it);
  }
}

void Templates::RegisterUI(const std::string& name, Builder builder) {
  Register(name, std::move(builder));
  auto& ui = S().uiRoots;
  if (std::find(ui.begin(), ui.end(), name) == ui.end()) ui.push_back(name);
}

void Templates::Unregister(const std::string& name) {
  std::erase(S().uiRoots, name);
  std::erase_if(S().builders, [&](const auto& entry) { return entry.first == name; });
  auto it = S().built.find(name);
  if (it != S().built.end()) {
    DestroyImmediate(it->second.get());
    S().built.erase(it);
  }
}

bool Templates::Has(const std::string& name) { return Find(name) != nullptr; }

std::vector<std::string> Templates::Names() {
  std::vector<std::string> out;
  for (auto& [n, b] : S().builders) out.push_back(n);
  return out;
}

GameObject* Templates::CreateDormant(const std::string& name, bool rect) {
  auto& world = detail::World::Get();
  ++world.dormantDepth;
  GameObject* go = rect ? GameObject::CreateUI(name) : GameObject::Create(name);
  --world.dormantDepth;
  return go;
}

// A built entry whose object has since been destroyed counts as not built, so the tree is made
// anew.
GameObject* Templates::Get(const std::string& name) {
  auto it = S().built.find(name);
  if (it != S().built.end() && it->second) return it->second.get();
  Builder* b = Find(name);
  if (!b) {
    Debug::LogError("Template '" + name + "' is not registered");
    return nullptr;
  }
  // Growing the builders vector would move the function while it runs.
  Builder builder = *b;  // the builder may register more templates
  auto& world = detail::World::Get();
  // A counter, not a flag: a builder that calls Get goes 1, 2, 1 and its own later objects stay
  // dormant.
  ++world.dormantDepth;
  const auto& ui = S().uiRoots;
  GameObject* root =
      std::find(ui.begin(), ui.end(), name) != ui.end() ? GameObject::CreateUI(name) : GameObject::Create(name);
  GuardedCall(nullptr, [&] { builder(*root); });
  --world.dormantDepth;
  S().built[name] = root;
  return root;
}

// An empty builder gives a bare root. The tree never enters built, so ClearBuilt leaves it alone.
GameObject* Templates::BuildDormant(const std::string& name, const Builder& builder) {
  auto& world = detail::World::Get();
  ++world.dormantDepth;
  GameObject* root = GameObject::Create(name);
  if (builder) GuardedCall(nullptr, [&] { builder(*root); });
  --world.dormantDepth;
  return root;
}

void Templates::ClearBuilt() {
  for (auto& [n, r] : S().built) DestroyImmediate(r.get());
  S().built.clear();
}

}  // namespace engine
