#pragma once
// The selection hub as a scene of its own: the hero list with its details
// panel, preview stage and voice switch, the custom song list, and the
// character test list behind its own scene. The mode hub can put the same
// panel into its own screen with BuildPanel.
#include <string>

#include "engine/math/Color.h"
#include "engine/objects/Transform.h"

namespace game {

class SelectCharacterViewUI;

// How far under the canvas's top the map list begins, in a tall window and
// in a wide one: under what stands above it (the selection scene's three rows of tabs).
struct MapListTop {
  float tall = 410;
  float wide = 356;
};

class SelectionHubScene {
 public:
  static constexpr const char* kSceneName = "SelectCharacterView";
  static constexpr const char* kCharacterTestSceneName = "SelectCharacterTest";
  static void Register();
  // The hub with its lists under `parent` (a canvas of 720 x 1280).
  static SelectCharacterViewUI* BuildPanel(engine::Transform* parent, MapListTop mapsTop = {});
  // A selection scene's screen: the camera over the preview stage, on the
  // backdrop, and a canvas of 720 x 1280 headed by the title. Returns the canvas.
  // The camera sees `cameraSize` world units up and down from its middle.
  static engine::GameObject* TitledScreen(const std::string& name, const std::string& title, engine::Color backdrop,
                                          float cameraSize = 3.2f);
};

}  // namespace game
