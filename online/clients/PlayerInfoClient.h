#pragma once
// Reads and writes the player's public profile rows (song service, the
// "/leaderboard" path: GET reads, POST writes), behind
// PLAYER_INFO_CLOUD_ENABLE; off, it sends and calls nothing.
#include <memory>

#include "online/clients/AvatarRecords.h"
#include "online/clients/LeaderboardClient.h"
#include "online/clients/SuccessResponse.h"
#include "online/leaderboards/PlayerInfoRecords.h"

namespace game {

class IPlayerInfoClient : public virtual IServiceClient {
 public:
  virtual void GetPlayerInfo(const GetPlayerInfoRequest& request, OnAnswer<GetPlayerInfoResponse> onSuccess,
                             OnFailed onFailed) = 0;
  virtual void PostPlayerInfo(const PostPlayerInfoRequest& request, OnAnswer<SuccessResponse> onSuccess,
                              OnFailed onFailed) = 0;
  // The picture goes as a JPEG form part with the device id; not gated.
  virtual void UploadAvatar(const UploadAvatarRequest& request, OnAnswer<UploadAvatarResponse> onSuccess,
                            OnFailed onFailed) = 0;
};

class PlayerInfoClient : public ServiceClientBase, public IPlayerInfoClient {
 public:
  explicit PlayerInfoClient(engine::Behaviour* host, std::shared_ptr<IHttpRequestClient> http = nullptr);

  // PLAYER_INFO_CLOUD_ENABLE above 0.
  static bool IsPlayerInfoCloudEnable();

  void GetPlayerInfo(const GetPlayerInfoRequest& request, OnAnswer<GetPlayerInfoResponse> onSuccess,
                     OnFailed onFailed) override;
  void PostPlayerInfo(const PostPlayerInfoRequest& request, OnAnswer<SuccessResponse> onSuccess,
                      OnFailed onFailed) override;
  void UploadAvatar(const UploadAvatarRequest& request, OnAnswer<UploadAvatarResponse> onSuccess,
                    OnFailed onFailed) override;
};

}  // namespace game
