#pragma once
// Animated lane frames of a note skin, placed on a note template. Entry i of
// a list serves the notes of lane index i; a note whose renderer carries a
// frame animation plays that entry's frames, any other keeps its still picture.
#include <memory>
#include <string>
#include <vector>

#include "engine/image/Sprite.h"
#include "engine/objects/Behaviour.h"

namespace game {

struct SpriteListData {
  std::vector<std::shared_ptr<engine::Sprite>> sprites;  // in playing order
};

class NoteSpriteList : public engine::CopyableComponent<NoteSpriteList, engine::Behaviour> {
 public:
  using Lists = std::vector<SpriteListData>;
  std::string TypeName() const override { return "NoteSpriteList"; }

  Lists iconSpriteList;
  Lists iconSpriteListOpponent;
  Lists lineSpriteList;
  Lists lineSpriteListOpponent;
  Lists lineEndSpriteList;
  Lists lineEndSpriteListOpponent;
};

}  // namespace game
