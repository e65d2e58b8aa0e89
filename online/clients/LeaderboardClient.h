/*
 * Declares the ranking interface and its HTTP implementation, plus the callback types that the
 * player info client shares. Callers hand over a request record and two callbacks and get control
 * back at once; the answer comes later through one of the callbacks. The public operations funnel
 * into the private Get and Post templates, which rely on the base class to run the exchange on the
 * host.
 */
#pragma once
// The client of every ranking: the game-mode top lists (mode service), the
// song boards and the performance-point rankings (song service, one path,
// the board chosen by its key). Song operations need the song board switch,
// points operations the points switch; off, they send and call nothing.
#include <functional>
#include <memory>

#include "online/clients/ServiceClientBase.h"
#include "online/leaderboards/LeaderboardRecords.h"
#include "online/leaderboards/PPLeaderboardRecords.h"

namespace game {

// The answer arrives by reference, so a handler that wants it after returning must copy it.
// OnFailed carries no reason, so a handler can't tell a lost network from a server error.
template <class T>
using OnAnswer = std::function<void(const T&)>;
using OnFailed = std::function<void()>;

// Lets screens work against a double instead of the network. The virtual base keeps a single
// IServiceClient in a class that also reaches it virtually by another path.
class ILeaderboardClient : public virtual IServiceClient {
 public:
  // Has no switch of its own, unlike the song and points operations.
  virtual void GetGameModeLeaderboard(const GetGameModeLeaderboardRequest& request,
                                      OnAnswer<GetGameModeLeaderboardResponse> onSuccess, OnFailed onFailed) = 0;
  virtual void PostGameModeScore(const PostGameModeScoreRequest& request, OnAnswer<PostGameModeScoreResponse> onSuccess,
                                 OnFailed onFailed) = 0;
  // Silent when the song board switch is off, so absence of both callbacks is a possible outcome
  // that callers must allow for.
  virtual void GetSongLeaderboard(const GetSongLeaderboardRequest& request,
                                  OnAnswer<GetSongLeaderboardResponse> onSuccess, OnFailed onFailed) = 0;
  virtual void PostSongScore(const PostSongScoreRequest& request, OnAnswer<PostSongScoreResponse> onSuccess,
                             OnFailed onFailed) = 0;
  // Sends the device id and a before count along with the key and top, which the player points
  // query leaves out.
  virtual void GetTotalPPLeaderboard(const GetTotalPPLeaderboardRequest& request,
                                     OnAnswer<GetTotalPPLeaderboardResponse> onSuccess, OnFailed onFailed) = 0;
  virtual void PostTotalPP(const PostTotalPPRequest& request, OnAnswer<PostTotalPPResponse> onSuccess,
                           OnFailed onFailed) = 0;
  virtual void GetPlayerPPLeaderboard(const GetPlayerPPLeaderboardRequest& request,
                                      OnAnswer<GetPlayerPPLeaderboardResponse> onSuccess, OnFailed onFailed) = 0;
  virtual void PostPlayerPP(const PostPlayerPPRequest& request, OnAnswer<PostPlayerPPResponse> onSuccess,
                            OnFailed onFailed) = 0;
};

// Holds no state of its own; the host and the HTTP client come from ServiceClientBase.
class LeaderboardClient : public ServiceClientBase, public ILeaderboardClient {
 public:
  // The host runs the exchanges as coroutines, so it must be active and enabled when an operation
  // is called. A null http selects the standard backend client.
  explicit LeaderboardClient(engine::Behaviour* host, std::shared_ptr<IHttpRequestClient> http = nullptr);

  // IS_ENABLE_SONG_LEADERBOARD and IS_CALL_API_REQUEST.
  static bool IsSongLeaderboardEnable();
  // PP_RANKING_ENABLE and IS_CALL_API_REQUEST.
  static bool IsPPRankingEnable();

  void GetGameModeLeaderboard(const GetGameModeLeaderboardRequest& request,
                              OnAnswer<GetGameModeLeaderboardResponse> onSuccess, OnFailed onFailed) override;
  void PostGameModeScore(const PostGameModeScoreRequest& request, OnAnswer<PostGameModeScoreResponse> onSuccess,
                         OnFailed onFailed) override;
  void GetSongLeaderboard(const GetSongLeaderboardRequest& request, OnAnswer<GetSongLeaderboardResponse> onSuccess,
                          OnFailed onFailed) override;
  void PostSongScore(const PostSongScoreRequest& request, OnAnswer<PostSongScoreResponse> onSuccess,
                     OnFailed onFailed) override;
  void GetTotalPPLeaderboard(const GetTotalPPLeaderboardRequest& request,
                             OnAnswer<GetTotalPPLeaderboardResponse> onSuccess, OnFailed onFailed) override;
  void PostTotalPP(const PostTotalPPRequest& request, OnAnswer<PostTotalPPResponse> onSuccess,
                   OnFailed onFailed) override;
  void GetPlayerPPLeaderboard(const GetPlayerPPLeaderboardRequest& request,
                              OnAnswer<GetPlayerPPLeaderboardResponse> onSuccess, OnFailed onFailed) override;
  void PostPlayerPP(const PostPlayerPPRequest& request, OnAnswer<PostPlayerPPResponse> onSuccess,
                    OnFailed onFailed) override;

 private:
  // Adds the token as a header and the queries to the address. Its body is in the .cpp, so other
  // files can't instantiate it.
  template <class Response>
  void Get(const std::string& url, const std::string& token, HttpQueries queries, OnAnswer<Response> onSuccess,
           OnFailed onFailed);
  // Sends the request as JSON text; logName may be null, which leaves the body unlogged.
  template <class Response, class Request>
  void Post(const char* logName, const std::string& url, const std::string& token, const Request& request,
            OnAnswer<Response> onSuccess, OnFailed onFailed);
};

}  // namespace game
