/*
 * Shows the points figures of one player at a time, with shownPlayerId naming that player. Opening
 * another player resets the labels and sends a request; the reply is condensed into a summary and
 * written to the labels, provided that player is still the one shown.
 */
#include "ui/leaderboards/PlayerStatisticsUI.h"

#include "core/play/level/LevelController.h"
#include "online/clients/BackendSettings.h"
#include "online/gateway/ApplicationClient.h"
#include "ui/sceneflow/SmallLoadingUI.h"

namespace game {

namespace {

void StatisticsLoadingDone() {
  if (SmallLoadingUI* l = SmallLoadingUI::instance.get()) l->HideLoading();
}

}  // namespace

void PlayerStatisticsUI::Open(const std::string& playerId, const std::string& playerName,
                              std::shared_ptr<engine::Sprite> avatar) {
  // Opening the player already shown only brings the panel up again with the labels it has,
  // without a new request.
  if (playerId != shownPlayerId) {
    shownPlayerId = playerId;
    if (engine::Text* t = playerNameTxt.get()) t->text = playerName;
    if (engine::Image* a = playerAvatarImg.get(); a && avatar) {
      a->sprite = std::move(avatar);
      a->set_enabled(true);
    }
    // Has to come before the request: the labels would otherwise keep the previous player's
    // figures until a reply, or for good if it fails.
    ShowPlaceholders();
    LoadPlayerInfo(playerId);
  }
  gameObject()->SetActive(true);
}

void PlayerStatisticsUI::LoadPlayerInfo(const std::string& playerId) {
  // Switched off, the client would answer nothing: the labels keep "???".
  if (!PlayerInfoClient::IsPlayerInfoCloudEnable() || !BackendSettings::Current().Configured()) return;
  if (SmallLoadingUI* l = SmallLoadingUI::Instance()) l->ShowLoading(false);
  engine::Ref<PlayerStatisticsUI> self(this);
  // A late reply for a player no longer shown is dropped.
  ApplicationClient::Instance()->PlayerInfoClient().GetPlayerInfo(
      GetPlayerInfoRequest(playerId),
      [self, playerId](const GetPlayerInfoResponse& response) {
        PlayerStatisticsUI* ui = self.get();
        if (ui && ui->shownPlayerId == playerId) ui->OnPlayerInfoLoaded(response);
        else StatisticsLoadingDone();
      },
      [self] {
        if (PlayerStatisticsUI* ui = self.get()) ui->OnPlayerInfoFailed();
        else StatisticsLoadingDone();
      });
}

void PlayerStatisticsUI::OnPlayerInfoLoaded(const GetPlayerInfoResponse& response) {
  StatisticsLoadingDone();
  // An empty board leaves the placeholders standing.
  if (response.board.empty()) return;
  LevelController* level = LevelController::ins;
  ShowStatistics(PlayerStatisticsSummary(response.board, [level](const std::string& id) {
    // Without a level controller, or for a song it does not know, the name comes out empty.
    auto song = level ? level->GetSong(id) : nullptr;
    return song ? song->songName : std::string();
  }));
}

void PlayerStatisticsUI::OnPlayerInfoFailed() { StatisticsLoadingDone(); }

void PlayerStatisticsUI::ShowPlaceholders() {
  for (engine::Text* t : {totalPPTxt.get(), maxPPOfSongTxt.get(), favoriteSongTxt.get()})
    if (t) t->text = kPlaceholder;
}

void PlayerStatisticsUI::ShowStatistics(const PlayerStatisticsSummary& summary) {
  if (engine::Text* t = totalPPTxt.get())
    t->text = summary.totalPP != 0 ? std::to_string(summary.totalPP) : kPlaceholder;
  // Reads as song name, dash, points; a best of zero or less counts as no result.
  if (engine::Text* t = maxPPOfSongTxt.get())
    t->text = summary.maxPP > 0 ? summary.maxPPSongName + " - " + std::to_string(summary.maxPP) : kPlaceholder;
  if (engine::Text* t = favoriteSongTxt.get()) t->text = summary.favoriteSongName;
}

}  // namespace game
