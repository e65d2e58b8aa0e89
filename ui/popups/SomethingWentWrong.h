#pragma once
// A screen's own warning panel: shows a finished (translated) message when
// something failed or is locked, until the player dismisses it.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"

namespace game {
using namespace engine;

class SomethingWentWrong : public Behaviour {
 public:
  std::string TypeName() const override { return "SomethingWentWrong"; }
  Ref<Text> txtContent;  // set in the panel's template
  void ShowWarning(const std::string& message);
  void Hide();
  // A hidden panel of that name over `area`: a dim, a card with the message;
  // a tap anywhere hides it.
  static SomethingWentWrong* BuildPanel(Transform* area, const std::string& name);
};

}  // namespace game
