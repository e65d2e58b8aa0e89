/*
 * Carries the player's profile and picture to the backend. Profile reads and writes go to the song
 * service with its token and stop silently when the profile switch is off. The avatar takes a
 * separate route: no profile switch, the mode token, a multipart form and the ungated send. In
 * each case the lambda owns what it needs, since it runs after the method has returned.
 */
#include "online/clients/PlayerInfoClient.h"

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "online/clients/BackendSettings.h"

namespace game {

PlayerInfoClient::PlayerInfoClient(engine::Behaviour* hostComponent, std::shared_ptr<IHttpRequestClient> http)
    : ServiceClientBase(hostComponent, http ? std::move(http) : MakeBackendHttp()) {}

bool PlayerInfoClient::IsPlayerInfoCloudEnable() { return GameConfig::PLAYER_INFO_CLOUD_ENABLE > 0; }

void PlayerInfoClient::GetPlayerInfo(const GetPlayerInfoRequest& request, OnAnswer<GetPlayerInfoResponse> onSuccess,
                                     OnFailed onFailed) {
  if (!IsPlayerInfoCloudEnable()) return;
  DebugLogger::LogInfo("GetPlayerInfo " + CommonUtils::ToPrettyJson(request));
  const BackendSettings& s = BackendSettings::Current();
  HttpHeaders headers;
  headers.Add("cloudToken", s.songToken);
  HttpQueries query;
  query.Add("leaderboardKey", request.leaderboardKey);
  // A shared copy, so the lambda doesn't depend on this object still existing when it is called.
  std::shared_ptr<IHttpRequestClient> http = httpClient;
  const std::string url = s.SongLeaderboardUrl() + "/leaderboard";
  SendRequest<GetPlayerInfoResponse>([http, url, query](HttpHeaders h) { return http->Get(url, std::move(h), query); },
                                     std::move(headers), std::move(onSuccess), std::move(onFailed));
}

void PlayerInfoClient::PostPlayerInfo(const PostPlayerInfoRequest& request, OnAnswer<SuccessResponse> onSuccess,
                                      OnFailed onFailed) {
  if (!IsPlayerInfoCloudEnable()) return;
  // One text serves both the log and the request body.
  const std::string body = CommonUtils::ToPrettyJson(request);
  DebugLogger::LogInfo("PostPlayerInfo " + body);
  const BackendSettings& s = BackendSettings::Current();
  HttpHeaders headers;
  headers.Add("cloudToken", s.songToken);
  std::shared_ptr<IHttpRequestClient> http = httpClient;
  const std::string url = s.SongLeaderboardUrl() + "/leaderboard";
  SendRequest<SuccessResponse>([http, url, body](HttpHeaders h) { return http->PostJsonText(url, body, std::move(h)); },
                               std::move(headers), std::move(onSuccess), std::move(onFailed));
}

void PlayerInfoClient::UploadAvatar(const UploadAvatarRequest& request, OnAnswer<UploadAvatarResponse> onSuccess,
                                    OnFailed onFailed) {
  // The upload goes out whatever the backend-calls switch says.
  if (!request.texture) {
    // A missing picture is reported before this call returns, unlike a profile call with its
    // switch off, which reports nothing. The check must come before the encoding below, which uses
    // the texture.
    if (onFailed) onFailed();
    return;
  }
  const BackendSettings& s = BackendSettings::Current();
  HttpHeaders headers;
  // The upload uses the mode service's token, not the song token of the profile calls.
  headers.Add("cloudToken", s.modeToken);
  std::vector<engine::MultipartFormSection> form;
  form.push_back(engine::MultipartFormSection::Text("deviceId", request.deviceId));
  // The picture is encoded during this call, so the form holds finished JPEG bytes and the texture
  // isn't needed when the request goes out.
  form.push_back(
      engine::MultipartFormSection::File("avatar", request.texture->EncodeToJPG(75), request.fileName, "image/jpeg"));
  std::shared_ptr<IHttpRequestClient> http = httpClient;
  const std::string url = s.AvatarUploadUrl();
  // Copies of the lambda share this one form, so the picture's bytes aren't duplicated with them.
  auto sections = std::make_shared<std::vector<engine::MultipartFormSection>>(std::move(form));
  SendUngatedRequest<UploadAvatarResponse>(
      [http, url, sections](HttpHeaders h) { return http->PostForm(url, *sections, std::move(h)); }, std::move(headers),
      std::move(onSuccess), std::move(onFailed));
}

}  // namespace game
