#pragma once
// The free-play tab bars alone in a scene of their own, for testers: the
// tab strip with its pin and search, the older tab bar and the practice tab
// bar over the catalogue, with the rows each selection gives. The bars'
// builders serve the free-play screens too.
namespace engine {
class Transform;
}

namespace game {

class FreePlayTabHeaderControllerNew;
class FreePlayTabHeaderController;
class PracticeFreePlayTabHeaderController;

class FreePlayTabsScene {
 public:
  static constexpr const char* kSceneName = "FreePlayTabs";
  static void Register();

  // The strip with its cell templates, pin button and search container, at
  // the top of the parent; the screen sets its freePlayController.
  static FreePlayTabHeaderControllerNew* BuildTabStrip(engine::Transform* parent);
  // A bar of real tab objects with its templates and search box, `y` down
  // from the top of the parent.
  static FreePlayTabHeaderController* BuildOlderTabBar(engine::Transform* parent, float y);
  static PracticeFreePlayTabHeaderController* BuildPracticeTabBar(engine::Transform* parent, float y);
};

}  // namespace game
