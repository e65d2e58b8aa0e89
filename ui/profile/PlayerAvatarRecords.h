#pragma once
// The avatar list's entries: a built-in character icon, a picture the player
// uploaded, or the tile that starts an upload; rows hold up to four.
#include <memory>
#include <string>
#include <vector>

#include "engine/image/Sprite.h"

namespace game {

enum class PlayerAvatarType : int { Normal = 0, Custom = 1, SelectCustom = 2 };

struct PlayerAvatarInfo {
  std::string id;
  std::shared_ptr<engine::Sprite> sprite;  // may be none for a custom avatar whose file is gone
  bool isSelected = false;
  PlayerAvatarType type = PlayerAvatarType::Normal;
};

struct PlayerAvatarRowData {
  std::vector<PlayerAvatarInfo> avatars;
};

}  // namespace game
