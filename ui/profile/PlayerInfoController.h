#pragma once
// The player's own profile figures: play counts per song (the favourite),
// the cloud profile rows kept in step once a run (total points, best song,
// favourite), the one-time import of the per-song points, avatar pictures
// by id, and the coin displays on screen, refreshed together.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/singletons/Singleton.h"
#include "engine/image/Sprite.h"
#include "engine/objects/Ref.h"
#include "online/stores/PlayerPPData.h"

namespace game {

class PlayerInfo;

class PlayerInfoController : public Singleton<PlayerInfoController> {
 public:
  std::string TypeName() const override { return "PlayerInfoController"; }

  std::vector<engine::Ref<PlayerInfo>> listPlayerInfo;
  // The sync of this run has begun; nothing clears it.
  bool IsUpdatePlayerInfoToCloud = false;

  static bool IsPlayerInfoCloudEnable();
  static std::string NumTimePlaySongTableKey();
  // The stored play counts; an empty list when none read.
  static ListPlayerPPData GetNumTimePlaySongData();
  static void SetListTimePlaySongData(const ListPlayerPPData& list);
  static void CountTimePlaySong(const std::string& songId);
  static std::optional<PlayerPPData> GetSongPlayMost();
  // The local copy of an uploaded avatar; none for an id that is not one.
  static std::optional<std::string> MakeCustomAvatarPath(const std::string& avatarId);
  // "custom" then 1 to 64 of letters, digits, "_" and "-".
  static bool IsCustomAvatarId(const std::string& avatarId);

  void CheckAndUpdatePlayerInfoCloud();
  // The rows whose figure grew past the last confirmed post, posted now (the
  // sync's posts; the points ranking runs them again as it opens).
  void PostLaggingProfileRows();
  void CheckAndUpdatePlayerStatisticsDataFromSongPPLeadeboard();
  // Built-in ids answer at once; uploaded ones later, from the cache or a download.
  void GetAvatarIcon(const std::string& avatarId, std::function<void(std::shared_ptr<engine::Sprite>)> onSuccess,
                     std::function<void()> onFailed = nullptr);

  void Register(PlayerInfo* display);
  void Unregister(PlayerInfo* display);
  void UpdatePlayerCoin();
  void UpdatePlayerInfo() { UpdatePlayerCoin(); }

  // Fills the game's profile seams (play counts, hub sync, coins, avatars).
  static void Install();
};

}  // namespace game
