#pragma once
// A player as a leaderboard shows one: name, id, app and avatar. The
// current player is this device's; an entry whose id is this device's
// shows the name stored here, not the one it was posted with.
#include <optional>
#include <string>

#include "engine/reflect/Fields.h"

namespace game {

class GamePlayer {
 public:
  std::string name;
  std::string playerId;
  std::string gamePackageId;
  std::string avatarId;

  // Empty, as answers are read into it; Local() is this device's player.
  GamePlayer() = default;
  virtual ~GamePlayer() = default;
  GamePlayer(const GamePlayer&) = default;
  GamePlayer& operator=(const GamePlayer&) = default;

  // The stored name ("Anonymous" when none), the device's id, the app's id.
  static GamePlayer Local();

  virtual std::string PlayerId() const { return playerId; }
  virtual std::string AvatarId() const { return avatarId; }
  virtual void SetName(const std::string& value) { name = value; }
  // The stored name, read anew, when the entry is this device's.
  virtual std::string Name() const;
  bool IsMainPlayer() const;

  // Made on first read; cleared on engine reset.
  static GamePlayer& CurrentPlayer();
  static void SetCurrentPlayer(const GamePlayer& player);

  static void DescribeFields(engine::FieldList<GamePlayer>& f) {
    f.Add("name", &GamePlayer::name);
    f.Add("playerId", &GamePlayer::playerId);
    f.Add("gamePackageId", &GamePlayer::gamePackageId);
    f.Add("avatarId", &GamePlayer::avatarId);
  }

  // The device's id and the stored name and avatar, for key building.
  static std::string DeviceId();
  static std::string StoredName();
  static std::string StoredAvatarId();
};

}  // namespace game
