#pragma once
// The settings panel: its template (every row of the settings screen, drawn
// with the pictures under assets/ui/settings/), the opener that shows it over
// whatever is on screen (menus or a running play), and a scene that shows it
// alone.
#include "ui/settings/SettingController.h"

namespace game {

class SettingsScreen {
 public:
  static constexpr const char* kTemplateName = "Prefabs/SettingScreen";
  static constexpr const char* kSceneName = "Settings";
  // Over everything but the popups and toasts.
  static constexpr int kSortingOrder = 900;

  // The template and the scene.
  static void Register();
  // Shows the panel of the active scene, made from the template on first
  // use; none when the template is missing.
  static SettingController* Open();
  // Hides the open panel (its closing steps run).
  static void Close();
};

}  // namespace game
