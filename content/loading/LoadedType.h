#pragma once
// What a typed load asks for, carried at run time so that loaders can stay
// behind one interface: a component of the loaded template (the stage
// character), the template itself, or, from an archive, a data asset.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/archives/AssetArchive.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"

namespace game {

struct LoadedType {
  std::string name;  // for log lines
  // Set for templates and their components: what to hand out of a loaded
  // template (may be none when the template lacks the component).
  std::function<engine::Object*(engine::GameObject& root)> fromTemplate;
  // Set for data assets: the asset read out of an archive entry as the type.
  std::function<std::shared_ptr<engine::Object>(engine::AssetArchive& archive, const std::string& entry)> fromArchive;

  // A component type, as opposed to the template itself or an asset.
  bool isComponent = false;

  template <class T>
  static LoadedType Of() {
    LoadedType type;
    type.name = engine::TypeNameOf<T>();
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      type.fromTemplate = [](engine::GameObject& root) -> engine::Object* { return &root; };
    } else if constexpr (std::is_base_of_v<engine::Component, T>) {
      type.isComponent = true;
      type.fromTemplate = [](engine::GameObject& root) -> engine::Object* { return root.GetComponent<T>(); };
    } else {
      type.fromArchive = [](engine::AssetArchive& archive,
                            const std::string& entry) -> std::shared_ptr<engine::Object> {
        return archive.LoadAsset<T>(entry);
      };
    }
    return type;
  }
};

}  // namespace game
