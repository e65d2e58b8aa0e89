/*
 * Turns a play's two point posts into requests on the application's leaderboard client and hands
 * the outcome back through the caller's callbacks. The reply handlers hold copies of those
 * callbacks and drop what the reply contains.
 */
#include "online/ranking/LeaderboardPPPoster.h"

#include "online/gateway/ApplicationClient.h"

namespace game {

void LeaderboardPPPoster::PostPlayerPP(const PlayerPPPost& post, std::function<void()> onSuccess,
                                       std::function<void()> onFailed) {
  ApplicationClient* client = ApplicationClient::Instance();
  if (!client) {
    // Failure is reported before this call returns, so a caller's state must be ready before it
    // posts.
    if (onFailed) onFailed();
    return;
  }
  client->LeaderboardClient().PostPlayerPP(
      PostPlayerPPRequest(post.songId, post.pp, post.basePP, static_cast<int>(post.difficulty), post.noteSpeedRatio),
      [onSuccess](const PostPlayerPPResponse&) {
        // Calling an empty std::function throws, hence the test.
        if (onSuccess) onSuccess();
      },
      [onFailed] {
        if (onFailed) onFailed();
      });
}

void LeaderboardPPPoster::PostTotalPP(int totalPP, std::function<void()> onSuccess, std::function<void()> onFailed) {
  ApplicationClient* client = ApplicationClient::Instance();
  if (!client) {
    if (onFailed) onFailed();
    return;
  }
  client->LeaderboardClient().PostTotalPP(
      PostTotalPPRequest(totalPP),
      [onSuccess](const PostTotalPPResponse&) {
        if (onSuccess) onSuccess();
      },
      [onFailed] {
        if (onFailed) onFailed();
      });
}

}  // namespace game
