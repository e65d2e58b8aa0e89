// The backend's answers as the clients read them: every reply record the
// leaderboard and player-info clients take, the gateway's banner list, the
// in-house banner list and the time service's date, and
// the backend's own config text. A reply either fits its record or is
// refused; the song and points entries' key splits never read past the key; the points boards are
// written back and read again as their stored copies are.
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "fuzz/FuzzEngine.h"
#include "online/ads/banners/BannerAds.h"
#include "online/clients/ServiceClientBase.h"
#include "online/clients/SuccessResponse.h"
#include "online/gateway/GSHelper.h"
#include "online/leaderboards/LeaderboardRecords.h"
#include "online/leaderboards/PPLeaderboardRecords.h"
#include "online/leaderboards/PlayerInfoRecords.h"
#include "server/BackendServer.h"

namespace {

template <class Response>
void ReadAs(const engine::JsonNode& root) {
  (void)game::ServiceClientBase::ReadRecord<Response>(root);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (auto root = engine::Json::Parse(text)) {
    ReadAs<game::GetGameModeLeaderboardResponse>(*root);
    // The points boards, and the stored copies written back from them.
    if (auto total = game::ServiceClientBase::ReadRecord<game::GetTotalPPLeaderboardResponse>(*root)) {
      for (const auto* list : {&total->board, &total->playerPosition})
        for (const game::LeaderboardPlayerPP& entry : *list) {
          RB_FUZZ_CHECK(entry.PlayerId().size() <= entry.playerId.size());
          RB_FUZZ_CHECK(entry.AvatarId().size() <= entry.playerId.size() || entry.IsMainPlayer());
          (void)entry.Name();
        }
      if (auto stored = engine::Json::Parse(engine::Json::ToJson(*total)))
        (void)game::ServiceClientBase::ReadRecord<game::GetTotalPPLeaderboardResponse>(*stored);
    }
    if (auto songs = game::ServiceClientBase::ReadRecord<game::GetPlayerPPLeaderboardResponse>(*root)) {
      for (const game::LeaderboardSongPP& entry : songs->board) {
        RB_FUZZ_CHECK(entry.PlayerId().size() <= entry.playerId.size());
        (void)entry.GameDifficult();
        (void)entry.MaxScore();
        RB_FUZZ_CHECK(entry.Speed().size() <= entry.playerId.size() + 1);
      }
      if (auto stored = engine::Json::Parse(engine::Json::ToJson(*songs)))
        (void)game::ServiceClientBase::ReadRecord<game::GetPlayerPPLeaderboardResponse>(*stored);
    }
    ReadAs<game::GetPlayerInfoResponse>(*root);
    ReadAs<game::SuccessResponse>(*root);
    if (auto songs = game::ServiceClientBase::ReadRecord<game::GetSongLeaderboardResponse>(*root)) {
      for (const game::SongLeaderboardPlayer& entry : songs->board) {
        RB_FUZZ_CHECK(entry.PlayerId().size() <= entry.playerId.size());
        RB_FUZZ_CHECK(entry.AvatarId().size() <= entry.playerId.size() || entry.IsMainPlayer());
        (void)entry.Name();
      }
    }
    if (auto info = game::ServiceClientBase::ReadRecord<game::GetPlayerInfoResponse>(*root))
      (void)game::PlayerStatisticsSummary(info->board, nullptr);
  }
  (void)game::GSHelper::ReadBanners(text);
  // The cloud configuration's in-house banner list and the time service's date.
  if (auto banners = game::BannerAds::ReadCloudBanners(text))
    for (const game::BannerData& b : *banners) (void)game::BannerAds::Choose(*banners, b.gameId, b.adsId);
  if (auto date = game::BannerAds::ReadDate(text))
    RB_FUZZ_CHECK(date->size() == 3 && (*date)[1] >= 1 && (*date)[1] <= 12 && (*date)[2] >= 1 && (*date)[2] <= 31);
  backend::BackendConfig config;
  std::string error;
  (void)backend::BackendConfig::FromText(text, config, error);
  return 0;
}
