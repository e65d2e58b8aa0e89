#pragma once
// A label that shows the player's coin balance, read again whenever the
// song lists charge or grant coins.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class CoinLabel : public engine::CopyableComponent<CoinLabel, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "CoinLabel"; }
  engine::Ref<engine::Text> text;
  void OnEnable() override { Refresh(); }
  void Refresh();
};

}  // namespace game
