#pragma once
// The popup in which the player picks the game's language: one header per
// language showing its own name. A pick stores the language at once; the
// texts on screen follow when the popup closes, through the settings screen
// it was opened from.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "ui/selection_screens/TabHeader.h"

namespace game {
using namespace engine;

class LanguageSettingPopup : public Behaviour {
 public:
  std::string TypeName() const override { return "LanguageSettingPopup"; }
  static constexpr const char* kTemplateName = "LanguageSettingPopup";

  Ref<TabHeader> headerTemplate;  // set in the template
  Ref<Transform> container;       // set in the template
  Ref<TabController> tabController;
  std::vector<Ref<TabHeader>> headers;
  bool isBuilt = false;

  void Start() override { BuildLanguageList(); }
  void OnEnable() override;
  void OnDisable() override;
  // Stores the index of the first language with this code.
  void OnSelectLanguage(const std::string& code);
  void BuildLanguageList();
  // Closes the popup (its dimmed surround is bound to this).
  void Close();
  void RemapRefs(const RefRemap& remap) override;
};

// Registers the popup's template, drawn in code.
void RegisterLanguageSettingPopupTemplate();

}  // namespace game
