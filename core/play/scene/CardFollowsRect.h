#pragma once
// A card whose rect a wide window reshapes: its picture is drawn again at
// the size it stands at, so its corners keep their round and its rim its
// width instead of being stretched with it.
#include <string>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"

namespace game {

class CardFollowsRect : public engine::CopyableComponent<CardFollowsRect, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "CardFollowsRect"; }
  int radius = 36;
  engine::Color fill, rim;
  // At once when shown: a card a routine or a tap brings up is drawn that
  // same frame, before its first LateUpdate comes round on the next.
  void OnEnable() override { Follow(); }
  void LateUpdate() override { Follow(); }
  // Keeps a card in the panels' fill and rim drawn at its size.
  static void AddTo(engine::GameObject* card, int radius = 36);

 private:
  void Follow();
  int width_ = 0, height_ = 0;  // the size the picture was drawn at
  int fine_ = 0;                // and its pixels a unit
};

}  // namespace game
