/*
 * Loads and lists one song's scores, with a pinned row for the local player. Show stores the song
 * and reaches FetchLeaderboard, at once or after the name popup closes. An unposted best goes out
 * first, and either answer to it leads through StartLoad to the LoadLeaderboard coroutine.
 * OnLeaderboardLoaded then fills players and myPlayerListIndex, which the list callbacks, the
 * pinned row and the jump all read, so the two must change together.
 */
#include "ui/leaderboards/SongLeaderboardController.h"

#include <algorithm>

#include "base/localisation/TextTranslator.h"
#include "base/store/PlayerDataStore.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/log/Debug.h"
#include "online/clients/BackendSettings.h"
#include "online/gateway/ApplicationClient.h"
#include "ui/sceneflow/SceneLoading.h"

namespace game {

namespace {

std::string SongBoardText(const std::string& english) {
  TextTranslator* translator = TextTranslator::Instance();
  return translator ? translator->GetCurrentLanguageTextByContentDefault(english) : english;
}

// LoadLeaderboard turns the indicator on, and both of its answers turn it off. A new way out of
// the load has to do the same, or the indicator stays up.
void SongBoardLoading(bool on) {
  SceneLoading* loading = SceneLoading::Instance();
  if (!loading) return;
  if (on) {
    loading->StartLoading();
    loading->ShowCustomLoadingText(SongBoardText("Loading..."));
  } else {
    loading->EndLoading();
  }
}

}  // namespace

bool SongLeaderboardController::IsAvailableMode(GameMode mode) {
  return std::find(std::begin(AvailableGameModes), std::end(AvailableGameModes), mode) != std::end(AvailableGameModes);
}

// Both conditions must hold. FetchLeaderboard treats false as a failed load and shows the warning,
// whereas a mode outside AvailableGameModes ends the fetch silently.
bool SongLeaderboardController::IsSongLeaderboardEnable() {
  return LeaderboardClient::IsSongLeaderboardEnable() && BackendSettings::Current().Configured();
}

void SongLeaderboardController::Start() {
  if (engine::RecycledList* list = scroller.get()) {
    list->set_Delegate(this);
    list->scrollingChanged.Add(this, [this](engine::RecycledList*, bool) { UpdateMyPlayerRowVisibility(); });
  }
}

void SongLeaderboardController::Show(const Song& song) {
  currentSong = song;
  if (engine::Text* t = title.get()) t->text = song.songName;
  gameObject()->SetActive(true);
  PlayerNamePopup* popup = playerNamePopup.get();
  if (!popup || ApplicationStorageRegistry::Instance().PlayerData().HasPlayerName()) {
    FetchLeaderboard();
    return;
  }
  // The board loads once the popup is hidden, a name saved or not.
  SongBoardLoading(false);
  engine::Ref<SongLeaderboardController> self(this);
  // The board may have been closed behind the popup, so the fetch runs only if this object is
  // still there and active.
  popup->onClose = [self] {
    if (SongLeaderboardController* c = self.get(); c && c->gameObject()->activeInHierarchy()) c->FetchLeaderboard();
  };
  popup->Show();
}

void SongLeaderboardController::FetchLeaderboard() {
  if (!IsAvailableMode(gameMode)) return;
  engine::Debug::Log("FetchLeaderboard " + currentSong.id);
  if (!IsSongLeaderboardEnable()) {
    OnLeaderboardFailed();
    return;
  }
  const int best = PlayerDataStore::GetHighScore(gameMode, currentSong.id);
  const bool named = ApplicationStorageRegistry::Instance().PlayerData().HasPlayerName();
  // No post is made without a player name, for a best below 1, or for a best already marked as
  // posted. Those cases go straight to the load.
  if (!named || best < 1 || PlayerDataStore::IsHighScorePosted(gameMode, currentSong.id, best)) {
    StartLoad();
    return;
  }
  engine::Ref<SongLeaderboardController> self(this);
  // Mode, song and best are copied because the controller may show another song by the time the
  // answer arrives. The posted mark must name the score that was sent.
  const GameMode mode = gameMode;
  const std::string songId = currentSong.id;
  ApplicationClient::Instance()->LeaderboardClient().PostSongScore(
      PostSongScoreRequest(currentSong, gameMode, static_cast<float>(best)),
      [self, mode, songId, best](const PostSongScoreResponse&) {
        // The mark is set even if the controller is gone, so the same best is not sent again. The
        // failure callback sets no mark, which leaves the score to be tried at a later fetch, and
        // still loads the board.
        PlayerDataStore::SetPostedHighScore(mode, songId, best);
        if (SongLeaderboardController* c = self.get()) c->StartLoad();
      },
      [self] {
        if (SongLeaderboardController* c = self.get()) c->StartLoad();
      });
}

void SongLeaderboardController::StartLoad() {
  // A player who left the board while the score was being posted gets neither a load nor an
  // indicator.
  if (gameObject()->activeInHierarchy()) StartCoroutine(LoadLeaderboard());
}

engine::Routine SongLeaderboardController::LoadLeaderboard() {
  SongBoardLoading(true);
  co_await engine::Seconds(0.5f);
  // Story mode asks for the free-play board; gameMode itself stays unchanged.
  const GameMode mode = gameMode == GameMode::StoryMode ? GameMode::FreePlay : gameMode;
  engine::Ref<SongLeaderboardController> self(this);
  ApplicationClient::Instance()->LeaderboardClient().GetSongLeaderboard(
      GetSongLeaderboardRequest(currentSong.id, mode),
      [self](const GetSongLeaderboardResponse& response) {
        if (SongLeaderboardController* c = self.get()) c->OnLeaderboardLoaded(response.board);
      },
      [self] {
        if (SongLeaderboardController* c = self.get()) c->OnLeaderboardFailed();
      });
}

void SongLeaderboardController::OnLeaderboardLoaded(const std::vector<SongLeaderboardPlayer>& board) {
  SongBoardLoading(false);
  players = board;
  // Reset first, so a board without the player does not keep the index of the previous one. The
  // search stops at the first match.
  myPlayerListIndex = -1;
  const std::string own = GamePlayer::CurrentPlayer().PlayerId();
  for (size_t i = 0; i < players.size(); ++i)
    if (players[i].PlayerId() == own) {
      myPlayerListIndex = static_cast<int>(i);
      break;
    }
  if (LeaderboardItemController* mine = myPlayerItem.get()) {
    // Ranks are the index plus one: index 0 shows as 1. Hiding the row here matters because
    // UpdateMyPlayerRowVisibility returns early on a negative index and would leave it showing.
    if (myPlayerListIndex >= 0) mine->Show(players[static_cast<size_t>(myPlayerListIndex)], myPlayerListIndex + 1);
    else mine->gameObject()->SetActive(false);
  }
  if (engine::RecycledList* list = scroller.get()) list->ReloadData();
  UpdateMyPlayerRowVisibility();
}

void SongLeaderboardController::OnLeaderboardFailed() {
  SongBoardLoading(false);
  if (SomethingWentWrong* warning = somethingWentWrong.get()) warning->ShowWarning(SongBoardText(kLoadFailed));
}

// Hides the pinned copy while the real row is laid out. With rows 3 to 7 in view, own index 5
// hides it and 9 shows it; a negative first index counts as out of view. It runs after ReloadData
// since it reads the list's current range.
void SongLeaderboardController::UpdateMyPlayerRowVisibility() {
  if (myPlayerListIndex < 0) return;
  engine::RecycledList* list = scroller.get();
  LeaderboardItemController* mine = myPlayerItem.get();
  if (!list || !mine) return;
  const int first = list->StartDataIndex(), last = list->EndDataIndex();
  const bool outOfView = first < 0 || myPlayerListIndex < first || myPlayerListIndex > last;
  mine->gameObject()->SetActive(outOfView);
}

// Leaves two rows above the player's own where possible. With 50 rows and 4 in view, index 10
// gives 8, index 49 gives 47 cut to 46, and index 1 gives -1 raised to 0. The raise to 0 comes
// last because a board shorter than the view makes count - inView negative.
int SongLeaderboardController::JumpTarget(int ownIndex, int count, int inView) {
  int target = ownIndex - 2;
  if (target > count - inView) target = count - inView;
  return std::max(target, 0);
}

void SongLeaderboardController::OnScrollToMyPlayerIndex() {
  if (myPlayerListIndex < 0) return;
  // The row itself at the top, not the gap before it (which would keep the
  // row before laid out, drawn above the unclipped view).
  if (engine::RecycledList* list = scroller.get())
    list->JumpToDataIndex(JumpTarget(myPlayerListIndex, static_cast<int>(players.size())), 0, 0, false,
                          engine::RecycledList::TweenType::linear, 0.5f);
  if (LeaderboardItemController* mine = myPlayerItem.get()) mine->gameObject()->SetActive(false);
}

int SongLeaderboardController::GetNumberOfCells(engine::RecycledList*) { return static_cast<int>(players.size()); }

float SongLeaderboardController::GetCellViewSize(engine::RecycledList*, int) { return kRowHeight; }

engine::RecycledCellView* SongLeaderboardController::GetCellView(engine::RecycledList* list, int dataIndex, int) {
  if (!list || !leaderboardPlayerPrefab || dataIndex < 0 || dataIndex >= static_cast<int>(players.size()))
    return nullptr;
  // The list may hand back a row used before, so the name, active state and contents are all set
  // again below.
  auto* row = dynamic_cast<LeaderboardItemController*>(list->GetCellView(leaderboardPlayerPrefab.get()));
  if (!row) return nullptr;
  const SongLeaderboardPlayer& entry = players[static_cast<size_t>(dataIndex)];
  // Rows go by their rank, for the journeys.
  row->gameObject()->name = "LeaderboardRow:" + std::to_string(dataIndex + 1);
  row->gameObject()->SetActive(true);
  row->Show(entry, dataIndex + 1);
  return row;
}

}  // namespace game
