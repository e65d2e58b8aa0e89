#pragma once
// An object that hides itself for good once clicked: the click is stored under
// `key` (the object's name when empty) and holds in every later run.
#include <string>

#include "engine/objects/Behaviour.h"

namespace game {

class OneTimeClick : public engine::CopyableComponent<OneTimeClick, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "OneTimeClick"; }

  std::string key;

  void Start() override;
  void Click();
  // Forgets the click; the object shows again at its next start.
  void ResetClick();
};

}  // namespace game
