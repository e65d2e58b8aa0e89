#pragma once
// The home scene and the mode hub scene, built in code, and the week item
// templates ("weekselect/<week id>" from the week's picture under
// "home/weeks/", and "weekselect/Default").
#include <functional>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class SelectCharacterViewUI;

class HomeScenes {
 public:
  static void Register();
  // The free-play screen of the hub, made under `area` (inactive, named
  // "FreePlay"); none while no free-play screen is part of the build.
  static inline std::function<engine::GameObject*(engine::Transform* area)> buildFreePlay;
  // The character view of the hub's "character" sub-screen, made under
  // `area`; none while no character view is part of the build.
  static inline std::function<SelectCharacterViewUI*(engine::Transform* area)> buildCharacterView;
};

}  // namespace game
