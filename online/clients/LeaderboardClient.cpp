/*
 * Turns leaderboard calls into HTTP exchanges with two backend services, the mode service for the
 * game-mode lists and the song service for song and points boards. A public operation checks its
 * switch where it has one, reads address and token from the current BackendSettings, and hands
 * over to Get or Post. Those two add the cloudToken header, pack the request into a lambda and
 * pass it to SendRequest of the base class with the callbacks. The song and points boards share
 * one path, so a read picks its board by the leaderboardKey query value.
 */
#include "online/clients/LeaderboardClient.h"

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "online/clients/BackendSettings.h"

namespace game {

// Without a client from the caller, the one from MakeBackendHttp is used, which carries the
// backend's timeout and reply size limit.
LeaderboardClient::LeaderboardClient(engine::Behaviour* hostComponent, std::shared_ptr<IHttpRequestClient> http)
    : ServiceClientBase(hostComponent, http ? std::move(http) : MakeBackendHttp()) {}

bool LeaderboardClient::IsSongLeaderboardEnable() {
  // Both settings must be on: with IS_ENABLE_SONG_LEADERBOARD at 1 and IS_CALL_API_REQUEST at 0
  // this is false.
  return GameConfig::IS_ENABLE_SONG_LEADERBOARD >= 1 && GameConfig::IS_CALL_API_REQUEST > 0;
}

bool LeaderboardClient::IsPPRankingEnable() {
  // Independent of the song board switch, so points rankings can run while song boards are off,
  // although both use the song service.
  return GameConfig::PP_RANKING_ENABLE >= 1 && GameConfig::IS_CALL_API_REQUEST > 0;
}

// Response can't be deduced from the arguments other than the callback, so callers name it. The
// template is defined in this .cpp, so it can be instantiated here only.
template <class Response>
void LeaderboardClient::Get(const std::string& url, const std::string& token, HttpQueries queries,
                            OnAnswer<Response> onSuccess, OnFailed onFailed) {
  HttpHeaders headers;
  headers.Add("cloudToken", token);
  // The lambda keeps its own share of the HTTP client and copies of url and queries instead of
  // capturing this, because it is called after this method's arguments may be gone.
  std::shared_ptr<IHttpRequestClient> http = httpClient;
  SendRequest<Response>([http, url, queries](HttpHeaders h) { return http->Get(url, std::move(h), queries); },
                        std::move(headers), std::move(onSuccess), std::move(onFailed));
}

// Callers name Response and let Request be deduced from the argument. A null logName means the
// body is sent without being logged.
template <class Response, class Request>
void LeaderboardClient::Post(const char* logName, const std::string& url, const std::string& token,
                             const Request& request, OnAnswer<Response> onSuccess, OnFailed onFailed) {
  // Serialized once and before sending, so the logged text and the sent text are the same, and
  // later changes to the request have no effect.
  const std::string body = CommonUtils::ToPrettyJson(request);
  if (logName) DebugLogger::LogInfo(std::string(logName) + " " + body);
  HttpHeaders headers;
  headers.Add("cloudToken", token);
  std::shared_ptr<IHttpRequestClient> http = httpClient;
  SendRequest<Response>([http, url, body](HttpHeaders h) { return http->PostJsonText(url, body, std::move(h)); },
                        std::move(headers), std::move(onSuccess), std::move(onFailed));
}

void LeaderboardClient::GetGameModeLeaderboard(const GetGameModeLeaderboardRequest& request,
                                               OnAnswer<GetGameModeLeaderboardResponse> onSuccess, OnFailed onFailed) {
  const BackendSettings& s = BackendSettings::Current();
  // The list is read from the address with a trailing slash, while scores go to "/player" under
  // the same base. MakeQuery supplies the parameters.
  Get<GetGameModeLeaderboardResponse>(s.ModeLeaderboardUrl() + "/", s.modeToken, request.MakeQuery(),
                                      std::move(onSuccess), std::move(onFailed));
}

void LeaderboardClient::PostGameModeScore(const PostGameModeScoreRequest& request,
                                          OnAnswer<PostGameModeScoreResponse> onSuccess, OnFailed onFailed) {
  const BackendSettings& s = BackendSettings::Current();
  // The null name keeps this body out of the log, unlike the song and points posts.
  Post<PostGameModeScoreResponse>(nullptr, s.ModeLeaderboardUrl() + "/player", s.modeToken, request,
                                  std::move(onSuccess), std::move(onFailed));
}

void LeaderboardClient::GetSongLeaderboard(const GetSongLeaderboardRequest& request,
                                           OnAnswer<GetSongLeaderboardResponse> onSuccess, OnFailed onFailed) {
  // Neither callback runs on this return, so a caller that shows a waiting state must check the
  // switch first.
  if (!IsSongLeaderboardEnable()) return;
  const BackendSettings& s = BackendSettings::Current();
  HttpQueries query;
  query.Add("leaderboardKey", request.leaderboardKey);
  Get<GetSongLeaderboardResponse>(s.SongLeaderboardUrl() + "/leaderboard", s.songToken, std::move(query),
                                  std::move(onSuccess), std::move(onFailed));
}

void LeaderboardClient::PostSongScore(const PostSongScoreRequest& request, OnAnswer<PostSongScoreResponse> onSuccess,
                                      OnFailed onFailed) {
  if (!IsSongLeaderboardEnable()) return;
  const BackendSettings& s = BackendSettings::Current();
  Post<PostSongScoreResponse>("PostSongScore", s.SongLeaderboardUrl() + "/leaderboard", s.songToken, request,
                              std::move(onSuccess), std::move(onFailed));
}

void LeaderboardClient::GetTotalPPLeaderboard(const GetTotalPPLeaderboardRequest& request,
                                              OnAnswer<GetTotalPPLeaderboardResponse> onSuccess, OnFailed onFailed) {
  if (!IsPPRankingEnable()) return;
  const BackendSettings& s = BackendSettings::Current();
  HttpQueries query;
  query.Add("leaderboardKey", request.leaderboardKey);
  query.Add("deviceId", request.deviceId);
  // Numbers travel as decimal text: top 100 and before 3 become "100" and "3".
  query.Add("top", std::to_string(request.top));
  query.Add("before", std::to_string(request.before));
  DebugLogger::LogInfo("GetTotalPPLeaderboard :: request param :: leaderboardKey = " + request.leaderboardKey +
                       " top = " + std::to_string(request.top) + " before = " + std::to_string(request.before));
  Get<GetTotalPPLeaderboardResponse>(s.SongLeaderboardUrl() + "/leaderboard", s.songToken, std::move(query),
                                     std::move(onSuccess), std::move(onFailed));
}

void LeaderboardClient::PostTotalPP(const PostTotalPPRequest& request, OnAnswer<PostTotalPPResponse> onSuccess,
                                    OnFailed onFailed) {
  // Points posts are gated by the points switch although they go to the same address as song
  // scores.
  if (!IsPPRankingEnable()) return;
  const BackendSettings& s = BackendSettings::Current();
  Post<PostTotalPPResponse>("PostTotalPP", s.SongLeaderboardUrl() + "/leaderboard", s.songToken, request,
                            std::move(onSuccess), std::move(onFailed));
}

void LeaderboardClient::GetPlayerPPLeaderboard(const GetPlayerPPLeaderboardRequest& request,
                                               OnAnswer<GetPlayerPPLeaderboardResponse> onSuccess, OnFailed onFailed) {
  if (!IsPPRankingEnable()) return;
  const BackendSettings& s = BackendSettings::Current();
  HttpQueries query;
  // Same path as the total ranking, but with no deviceId or before value; the key alone tells the
  // boards apart.
  query.Add("leaderboardKey", request.leaderboardKey);
  query.Add("top", std::to_string(request.top));
  Get<GetPlayerPPLeaderboardResponse>(s.SongLeaderboardUrl() + "/leaderboard", s.songToken, std::move(query),
                                      std::move(onSuccess), std::move(onFailed));
}

void LeaderboardClient::PostPlayerPP(const PostPlayerPPRequest& request, OnAnswer<PostPlayerPPResponse> onSuccess,
                                     OnFailed onFailed) {
  if (!IsPPRankingEnable()) return;
  const BackendSettings& s = BackendSettings::Current();
  Post<PostPlayerPPResponse>("PostPlayerPP", s.SongLeaderboardUrl() + "/leaderboard", s.songToken, request,
                             std::move(onSuccess), std::move(onFailed));
}

}  // namespace game
