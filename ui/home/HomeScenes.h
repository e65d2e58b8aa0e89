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
  // `area`; none while no character view is part of the build. Its map
  // list, shown alone, begins `listsTop` under the area's top.
  static inline std::function<SelectCharacterViewUI*(engine::Transform* area, float listsTop)> buildCharacterView;

  // A screen of the hub opened from its menu: the screen's object (made
  // inactive) and what opens it.
  struct HubScreen {
    engine::GameObject* screen = nullptr;
    std::function<void()> open;
    // When set, a wide window grows the screen to the room it has, as if it
    // were this many units tall, so its type stays readable.
    float wideHeight = 0;
  };
  // The achievement screen (the hub's `achievement`), made under `area`;
  // none while no achievements are part of the build.
  static inline std::function<HubScreen(engine::Transform* area)> buildAchievements;
  // The "Challenge" sub-screen, made under `area`; `onBack` closes it. None
  // while no challenges are part of the build.
  static inline std::function<engine::GameObject*(engine::Transform* area, std::function<void()> onBack)>
      buildChallenge;
  // The hub's login bonus popup (made under `area`, hidden, over the other
  // screens) and what opens it again; none while no login bonus is part of
  // the build.
  static inline std::function<HubScreen(engine::Transform* area)> buildLoginBonus;
  // The gacha's controller under `area`, given the hub's wheel button to
  // show or hide; returns what the button does. None while no gacha is part
  // of the build (the button is then removed).
  // The hub's sub-screen of further modes, opened by its MORE button.
  static constexpr const char* kMoreModesName = "more";
  static inline std::function<std::function<void()>(engine::Transform* area, engine::GameObject* button)> buildGacha;
  // The shooting mode's song list, the "FreePlayShotting" sub-screen made
  // under `area`; `onBack` closes it. None while the mode is not part of the build.
  static inline std::function<engine::GameObject*(engine::Transform* area, std::function<void()> onBack)> buildShooting;
};

}  // namespace game
