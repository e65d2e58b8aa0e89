/*
 * Keeps the player's cloud profile rows, avatar pictures and coin displays up to date for the
 * screens that need them. Install hands callbacks to the hub, ranking, song list, character and
 * leaderboard code, and most of these find the controller when they are called. Profile rows are
 * posted when the local figure differs from the last confirmed one in PlayerDataStore, which moves
 * on when the backend reports success. Play counts and the points import are passed straight to
 * their own stores.
 */
#include "ui/profile/PlayerInfoController.h"

#include <algorithm>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "base/store/PlayerDataStore.h"
#include "content/delivery/ImageDownloader.h"
#include "content/songs/SongData.h"
#include "core/play/level/LevelController.h"
#include "engine/app/Application.h"
#include "online/clients/BackendSettings.h"
#include "online/gateway/ApplicationClient.h"
#include "online/leaderboards/PlayerInfoRecords.h"
#include "online/ranking/PPStatisticsImport.h"
#include "online/ranking/PlayerPPSystem.h"
#include "online/ranking/SongPlayCounts.h"
#include "ui/home/HomeServices.h"
#include "ui/leaderboards/LeaderboardItemController.h"
#include "ui/leaderboards/PlayerPPRankingController.h"
#include "ui/profile/PlayerInfo.h"
#include "ui/selection/CharacterSelect.h"
#include "ui/selection_screens/CoinLabel.h"
#include "ui/selection_screens/SongListServices.h"

namespace game {

namespace {

// Posts one profile row. onPosted runs on success alone, so a failed post leaves the confirmed
// figure as it was and a later PostLaggingProfileRows tries the row again.
void ProfileRowPost(PlayerInfoType type, int score, const std::string& subData, std::function<void()> onPosted,
                    const std::string& what) {
  const PlayerInfoRowData row(type, score, subData);
  ApplicationClient::Instance()->PlayerInfoClient().PostPlayerInfo(
      PostPlayerInfoRequest(row),
      [onPosted, what](const SuccessResponse&) {
        DebugLogger::LogInfo("Post player " + what + " success");
        onPosted();
      },
      [what] { DebugLogger::LogInfo("Post player " + what + (what == "total pp" ? "  failed" : " failed")); });
}

// Every coin balance on screen: the profile's displays and the lists' labels.
class ProfileCoinDisplay : public ICoinDisplay {
 public:
  // The registered displays are reached through the controller, the list labels by a search of the
  // live objects, so the labels refresh even when there is no controller.
  void UpdatePlayerCoin() override {
    if (PlayerInfoController* controller = PlayerInfoController::Instance()) controller->UpdatePlayerCoin();
    for (CoinLabel* label : engine::Object::FindObjectsOfType<CoinLabel>()) label->Refresh();
  }
};

}  // namespace

bool PlayerInfoController::IsPlayerInfoCloudEnable() { return GameConfig::PLAYER_INFO_CLOUD_ENABLE > 0; }

// One store counts the plays, whichever screen asks.
std::string PlayerInfoController::NumTimePlaySongTableKey() { return SongPlayCounts::NumTimePlaySongTableKey(); }

ListPlayerPPData PlayerInfoController::GetNumTimePlaySongData() { return SongPlayCounts::GetNumTimePlaySongData(); }

void PlayerInfoController::SetListTimePlaySongData(const ListPlayerPPData& list) {
  SongPlayCounts::SetListTimePlaySongData(list);
}

void PlayerInfoController::CountTimePlaySong(const std::string& songId) { SongPlayCounts::CountTimePlaySong(songId); }

std::optional<PlayerPPData> PlayerInfoController::GetSongPlayMost() { return SongPlayCounts::GetSongPlayMost(); }

bool PlayerInfoController::IsCustomAvatarId(const std::string& avatarId) {
  const std::string head = "custom";
  if (avatarId.rfind(head, 0) != 0) return false;
  // Cannot wrap below zero: the prefix test above has shown the id to be at least as long as
  // "custom". The bare word leaves 0 and is refused, while "custom_a1" leaves 3 and passes.
  const size_t rest = avatarId.size() - head.size();
  if (rest < 1 || rest > 64) return false;
  return std::all_of(avatarId.begin() + static_cast<std::ptrdiff_t>(head.size()), avatarId.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

std::optional<std::string> PlayerInfoController::MakeCustomAvatarPath(const std::string& avatarId) {
  // Ids come from boards other devices post to: only well-formed ones name a file.
  if (!IsCustomAvatarId(avatarId)) return std::nullopt;
  return ImageDownloader::DataPath("custom_avatars/" + avatarId + ".jpeg");
}

// The import runs on each call, whatever the cloud switch says; the posts start once a run. The
// flag is set before posting, so a second call does not repeat them while answers are pending.
void PlayerInfoController::CheckAndUpdatePlayerInfoCloud() {
  CheckAndUpdatePlayerStatisticsDataFromSongPPLeadeboard();
  if (!IsPlayerInfoCloudEnable() || IsUpdatePlayerInfoToCloud) return;
  IsUpdatePlayerInfoToCloud = true;
  PostLaggingProfileRows();
}

void PlayerInfoController::PostLaggingProfileRows() {
  // Checked here as well because the points ranking calls this method directly, without passing
  // through CheckAndUpdatePlayerInfoCloud.
  if (!IsPlayerInfoCloudEnable()) return;
  const int total = PlayerPPSystem::GetAllSongPPSum();
  // With 1200 confirmed, a sum of 1350 is posted and then stored as confirmed; a sum of 1100 posts
  // nothing. The callback holds its own copy, so it records the figure that was sent even if the
  // sum has grown since.
  if (PlayerDataStore::GetTotalPPAllTimeCloud() < total)
    ProfileRowPost(
        PlayerInfoType::TotalPP, total, "", [total] { PlayerDataStore::SetTotalPPAllTimeCloud(total); }, "total pp");
  if (std::optional<PlayerPPData> best = PlayerPPSystem::GetMaxPPSong();
      best && best->pp > PlayerDataStore::GetMaxPPOfSongCloud()) {
    const int pp = best->pp;
    ProfileRowPost(
        PlayerInfoType::MaxPPOfSong, pp, best->songId, [pp] { PlayerDataStore::SetMaxPPOfSongCloud(pp); },
        "max pp song");
  }
  // Compared by song id, not by figure: a favourite that gains plays is not posted again until
  // another song takes its place.
  if (std::optional<PlayerPPData> favourite = GetSongPlayMost();
      favourite && favourite->songId != PlayerDataStore::GetFavoriteSongCloud()) {
    const std::string id = favourite->songId;
    ProfileRowPost(
        PlayerInfoType::FavoriteSong, favourite->pp, id, [id] { PlayerDataStore::SetFavoriteSongCloud(id); },
        "favorite song");
  }
}

// The one import of the points, which the boards' hub check runs as well.
void PlayerInfoController::CheckAndUpdatePlayerStatisticsDataFromSongPPLeadeboard() {
  PPStatisticsImport::CheckAndUpdatePlayerStatisticsDataFromSongPPLeadeboard();
}

// Finds the picture for an avatar id. The prefix alone picks the branch, so a malformed "custom"
// id ends in onFailed and is never looked up as a character.
void PlayerInfoController::GetAvatarIcon(const std::string& avatarId,
                                         std::function<void(std::shared_ptr<engine::Sprite>)> onSuccess,
                                         std::function<void()> onFailed) {
  if (avatarId.rfind("custom", 0) == 0) {
    const std::optional<std::string> path = MakeCustomAvatarPath(avatarId);
    const std::string& host = BackendSettings::Current().avatarHostUrl;
    if (!path || host.empty()) {
      if (onFailed) onFailed();
      return;
    }
    // Reached only with a well-formed id, whose letters, digits, "_" and "-" need no escaping in a
    // URL.
    const std::string url = host + "/avatars/" + avatarId + ".jpeg";
    StartCoroutine(ImageDownloader::DownloadImageCor(
        url, *path,
        [onSuccess](std::shared_ptr<engine::Sprite> picture) {
          if (onSuccess) onSuccess(std::move(picture));
        },
        [url, onFailed] {
          DebugLogger::LogInfo("Load image failed :: " + url);
          if (onFailed) onFailed();
        },
        true));
    return;
  }
  // Without a level controller or its song data the icon stays null and still goes to onSuccess;
  // onFailed is not used for built-in ids. Callers must therefore accept a null sprite.
  std::shared_ptr<engine::Sprite> icon;
  if (LevelController::ins && LevelController::ins->songData)
    icon = LevelController::ins->songData->GetCharacterIcon(avatarId);
  if (onSuccess) onSuccess(std::move(icon));
}

void PlayerInfoController::Register(PlayerInfo* display) {
  // PlayerInfo registers itself but does not unregister, so this sweep keeps destroyed displays
  // from piling up in the list.
  std::erase_if(listPlayerInfo, [](const engine::Ref<PlayerInfo>& d) { return !d; });
  for (const auto& d : listPlayerInfo)
    if (d.get() == display) return;
  listPlayerInfo.emplace_back(display);
}

void PlayerInfoController::Unregister(PlayerInfo* display) {
  std::erase_if(listPlayerInfo, [display](const engine::Ref<PlayerInfo>& d) { return !d || d.get() == display; });
}

void PlayerInfoController::UpdatePlayerCoin() {
  // The loop walks a copy, so a display that registers or unregisters during a refresh cannot
  // invalidate it.
  const std::vector<engine::Ref<PlayerInfo>> shown = listPlayerInfo;
  for (const auto& d : shown)
    if (PlayerInfo* display = d.get()) display->UpdateCoinInfo();
}

// Instance() is looked up inside the callbacks, so Install may run before the controller exists; a
// call made without one skips the controller's work.
void PlayerInfoController::Install() {
  HomeServices::checkPlayerInfoCloud = [] {
    if (PlayerInfoController* controller = Instance()) controller->CheckAndUpdatePlayerInfoCloud();
  };
  PlayerPPRankingController::postOwnProfileRows = [] {
    if (PlayerInfoController* controller = Instance()) controller->PostLaggingProfileRows();
  };
  auto coins = std::make_shared<ProfileCoinDisplay>();
  SongListServices::coinDisplay = coins;
  CharacterSelect::updatePlayerCoin = [coins] { coins->UpdatePlayerCoin(); };
  LeaderboardItemController::avatarLookup = [](const std::string& avatarId,
                                               std::function<void(std::shared_ptr<engine::Sprite>)> onLoaded) {
    // No onFailed is passed, so a failed download leaves onLoaded uncalled and the leaderboard
    // item gets no answer.
    if (PlayerInfoController* controller = Instance()) controller->GetAvatarIcon(avatarId, std::move(onLoaded));
  };
}

}  // namespace game
