/*
 * Holds the part of Singleton<T>::Instance() that needs no template: from the number of instances
 * found, it reports a clash, creates a kept object or keeps the one found.
 */
#include "base/singletons/Singleton.h"

#include <string>

namespace game::singleton_detail {

void ReportSingletonWhileQuitting(const std::type_info& type) {
  Debug::LogWarning("[Singleton] Instance '" + engine::detail::SimpleTypeName(type) +
                    "' is not available while the application quits. Returning null.");
}

void SettleSingleton(const std::type_info& type, Behaviour* found, size_t count, void (*adopt)(GameObject* go)) {
  // Instance() has already registered the first one found, so it is still returned, but not marked
  // to outlive its scene.
  if (count >= 2) {
    Debug::LogError(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
        "Reopening the scene might fix it.");
    return;
  }
  if (found == nullptr) {
    const std::string name = engine::detail::SimpleTypeName(type);
    GameObject* go = GameObject::Create("(singleton) " + name);
    // adopt fills the instance that Instance() returns after this call.
    adopt(go);
    Object::DontDestroyOnLoad(go);
    Debug::Log("[Singleton] An instance of " + name + " is needed in the scene, so '" + go->name +
               " (GameObject)' was created with DontDestroyOnLoad.");
    return;
  }
  Debug::Log("[Singleton] Using instance already created: " + found->gameObject()->name);
  Object::DontDestroyOnLoad(found->gameObject());
}

}  // namespace game::singleton_detail
