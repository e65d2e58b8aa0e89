/*
 * Shows one player's song list, first from the local cache and then from the backend. Open starts
 * both loads when the player changes, and each ends in ApplyList, which copies the board into
 * listSongPP, fills in song names and reloads the list. The list then pulls its rows back through
 * GetCellView. Start connects the list to this source, and ApplyList may run before that.
 */
#include "ui/leaderboards/SongPPRankingController.h"

#include <algorithm>

#include "base/store/PlayerDataStore.h"
#include "core/play/level/LevelController.h"
#include "engine/json/Json.h"
#include "online/clients/PlayerInfoClient.h"
#include "online/gateway/ApplicationClient.h"
#include "ui/leaderboards/PlayerPPRankingController.h"
#include "ui/leaderboards/PlayerStatisticsUI.h"
#include "ui/sceneflow/SmallLoadingUI.h"

namespace game {

namespace {

// Reads the stored reference and does nothing when no indicator exists.
void SongPPLoadingDone() {
  if (SmallLoadingUI* l = SmallLoadingUI::instance.get()) l->HideLoading();
}

}  // namespace

// Index 0 weighs 100 and index 3 weighs 85. Index 20 reaches 0, and the floor keeps later rows
// from going negative.
int SongPPRankingController::RowWeight(int index) { return std::max(0, 100 - 5 * index); }

void SongPPRankingController::Start() {
  if (engine::RecycledList* list = scroller.get()) {
    list->set_Delegate(this);
    // A list applied before the source was set shows now.
    list->ReloadData();
  }
  if (engine::GameObject* button = playerStatisticsBtn.get())
    button->SetActive(PlayerInfoClient::IsPlayerInfoCloudEnable());
}

void SongPPRankingController::Open(const std::string& key, const std::string& name,
                                   std::shared_ptr<engine::Sprite> avatar) {
  // Opening the same player again only shows the screen, with its list, name and avatar kept. For
  // a new player the cached copy is applied before the request starts, so the fetched list
  // replaces it and not the reverse.
  if (key != shownPlayerId) {
    shownPlayerId = key;
    if (engine::Text* t = playerNameTxt.get()) t->text = name;
    shownAvatar = std::move(avatar);
    LoadCachedSongPPRanking(key);
    LoadSongPPRankingData(key);
  }
  gameObject()->SetActive(true);
}

// An empty text, one that does not parse or one that does not read as a record ends here without
// touching the list.
void SongPPRankingController::LoadCachedSongPPRanking(const std::string& key) {
  const std::string text = PlayerDataStore::GetListSongPPCached(key);
  if (text.empty()) return;
  auto doc = engine::Json::Parse(text);
  if (!doc) return;
  auto stored = ServiceClientBase::ReadRecord<GetPlayerPPLeaderboardResponse>(*doc);
  if (!stored) return;
  ApplyList(stored->board);
}

void SongPPRankingController::LoadSongPPRankingData(const std::string& key) {
  // Switched off, no answer would come to take the indicator down.
  if (!PlayerPPRankingController::CanLoad()) return;
  if (SmallLoadingUI* l = SmallLoadingUI::Instance()) l->ShowLoading(false);
  engine::Ref<SongPPRankingController> self(this);
  ApplicationClient::Instance()->LeaderboardClient().GetPlayerPPLeaderboard(
      GetPlayerPPLeaderboardRequest(key),
      [self, key](const GetPlayerPPLeaderboardResponse& response) {
        // The indicator was raised outside this object, so it must come down even when the
        // controller is gone. The failure callback needs no controller for the same reason.
        if (SongPPRankingController* c = self.get()) c->OnSongPPLeaderboardLoaded(key, response);
        else SongPPLoadingDone();
      },
      [] { SongPPLoadingDone(); });
}

void SongPPRankingController::OnSongPPLeaderboardLoaded(const std::string& key,
                                                        const GetPlayerPPLeaderboardResponse& response) {
  // The response is cached as received, under the key it was requested with. Song names are filled
  // only in the copy ApplyList makes, so a cached list gets its names looked up afresh each time
  // it is applied.
  PlayerDataStore::SetListSongPPCached(key, engine::Json::ToJson(response));
  ApplyList(response.board);
  SongPPLoadingDone();
}

void SongPPRankingController::ApplyList(const std::vector<LeaderboardSongPP>& board) {
  listSongPP = board;
  FillSongNames(listSongPP);
  // Without a delegate the list has no source for its rows yet; Start does the reload then.
  if (engine::RecycledList* list = scroller.get(); list && list->Delegate()) list->ReloadData();
}

void SongPPRankingController::FillSongNames(std::vector<LeaderboardSongPP>& list) {
  LevelController* level = LevelController::ins;
  for (LeaderboardSongPP& entry : list) {
    // PlayerId holds the song's id in these entries. The id also serves as the name when there is
    // no level controller or it does not know the song.
    const std::string id = entry.PlayerId();
    auto song = level ? level->GetSong(id) : nullptr;
    entry.SetName(song ? song->songName : id);
  }
}

void SongPPRankingController::OpenPlayerStatisticsScreen() {
  PlayerStatisticsUI* stats = playerStatisticsUI.get();
  if (!stats) return;
  engine::Text* name = playerNameTxt.get();
  stats->Open(shownPlayerId, name ? name->text : std::string(), shownAvatar);
}

int SongPPRankingController::GetNumberOfCells(engine::RecycledList*) { return static_cast<int>(listSongPP.size()); }

float SongPPRankingController::GetCellViewSize(engine::RecycledList*, int) { return kRowHeight; }

engine::RecycledCellView* SongPPRankingController::GetCellView(engine::RecycledList* list, int dataIndex, int) {
  if (!list || !songPPRankingItemPrefab || dataIndex < 0 || dataIndex >= static_cast<int>(listSongPP.size()))
    return nullptr;
  auto* row = dynamic_cast<SongPPRankingItemUI*>(list->GetCellView(songPPRankingItemPrefab.get()));
  if (!row) return nullptr;
  row->gameObject()->name = "SongPPRow:" + std::to_string(dataIndex + 1);
  row->gameObject()->SetActive(true);
  // The weight comes from the row's place, not from the entry. The controller is passed along so
  // that a press on the row can close this screen.
  row->SetInfo(listSongPP[static_cast<size_t>(dataIndex)], dataIndex, RowWeight(dataIndex), this);
  return row;
}

}  // namespace game
