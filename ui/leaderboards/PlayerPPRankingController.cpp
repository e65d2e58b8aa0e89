/*
 * Turns a board, from the stored copy or from the backend, into the podium, the scrolling list and
 * the pinned own row, through one function for both sources. Start wires the list and shows the
 * stored copy, while OnEnable settles the name popup and asks for a fresh board. Each applied
 * board rewrites listPlayers, hasMyPlayerRow and myPlayerListIndex, which the list's cell
 * callbacks and the scroll handling then read.
 */
#include "ui/leaderboards/PlayerPPRankingController.h"

#include <algorithm>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/app/Application.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "online/clients/BackendSettings.h"
#include "online/gateway/ApplicationClient.h"
#include "ui/leaderboards/SongLeaderboardController.h"
#include "ui/sceneflow/SmallLoadingUI.h"

namespace game {

namespace {

bool PPRankingNamed() { return ApplicationStorageRegistry::Instance().PlayerData().HasPlayerName(); }

// Whoever turns this on must turn it off on every way out, so the request callbacks pass false
// even when the controller no longer exists.
void PPRankingLoading(bool on) {
  if (on) {
    if (SmallLoadingUI* l = SmallLoadingUI::Instance()) l->ShowLoading(false);
  } else if (SmallLoadingUI* l = SmallLoadingUI::instance.get()) {
    l->HideLoading();
  }
}

}  // namespace

bool PlayerPPRankingController::CanLoad() {
  return LeaderboardClient::IsPPRankingEnable() && BackendSettings::Current().Configured();
}

bool PlayerPPRankingController::IsHelpUrlSafe(const std::string& url) {
  return url.size() > 8 && url.compare(0, 8, "https://") == 0 &&
         url.find_first_of(" \t\r\n\"'<>\\") == std::string::npos;
}

void PlayerPPRankingController::OnEnable() {
  const bool named = PPRankingNamed();
  if (engine::GameObject* button = setNameBtn.get()) button->SetActive(!named);
  if (!named) AskName();
  else if (PlayerNamePopup* popup = playerNamePopup.get(); popup && popup->IsShown()) popup->Hide();
  // The hub's sync ran before this run's plays.
  if (postOwnProfileRows && CanLoad()) postOwnProfileRows();
  LoadPPRankingData();
}

void PlayerPPRankingController::AskName() {
  PlayerNamePopup* popup = playerNamePopup.get();
  if (!popup) return;
  // Each screen that asks takes the popup's close for itself, as the boards do.
  engine::Ref<PlayerPPRankingController> self(this);
  popup->onClose = [self] {
    if (PlayerPPRankingController* c = self.get()) c->OnPlayerNamePopupClosed();
  };
  popup->Show();
}

void PlayerPPRankingController::Start() {
  // The delegate has to be in place before the stored board is applied below, because applying
  // ends in ReloadData and the rows come from this object.
  if (engine::RecycledList* list = scroller.get()) {
    list->set_Delegate(this);
    list->scrollingChanged.Add(this, [this](engine::RecycledList*, bool) { UpdateMyPlayerRowVisibility(); });
  }
  LoadCachedPPRanking();
}

void PlayerPPRankingController::LoadPPRankingData() {
  // Switched off, the client would answer nothing: no indicator to leave up.
  if (!CanLoad()) return;
  PPRankingLoading(true);
  engine::Ref<PlayerPPRankingController> self(this);
  ApplicationClient::Instance()->LeaderboardClient().GetTotalPPLeaderboard(
      GetTotalPPLeaderboardRequest(),
      [self](const GetTotalPPLeaderboardResponse& response) {
        if (PlayerPPRankingController* c = self.get()) c->OnTotalPPLeaderboardLoaded(response);
        else PPRankingLoading(false);
      },
      [self] {
        if (PlayerPPRankingController* c = self.get()) c->OnTotalPPLeaderboardFailed();
        else PPRankingLoading(false);
      });
}

// No text, text that does not parse and a record that cannot be read all leave the screen as it
// is.
void PlayerPPRankingController::LoadCachedPPRanking() {
  const std::string text = PlayerDataStore::GetListTotalPPCached();
  if (text.empty()) return;
  auto doc = engine::Json::Parse(text);
  if (!doc) return;
  auto stored = ServiceClientBase::ReadRecord<GetTotalPPLeaderboardResponse>(*doc);
  if (!stored) return;
  Apply(*stored, false);
}

void PlayerPPRankingController::OnTotalPPLeaderboardLoaded(const GetTotalPPLeaderboardResponse& response) {
  // The reader refuses a reply without its board, so every record here has one.
  Apply(response, true);
  PPRankingLoading(false);
}

void PlayerPPRankingController::OnTotalPPLeaderboardFailed() { PPRankingLoading(false); }

// With 10 players on the board, entries 0 to 2 go to the podium and 3 to 9 become list rows 0 to
// 6. Only a fetched board is stored, so a cached one is not written back.
void PlayerPPRankingController::Apply(const GetTotalPPLeaderboardResponse& board, bool fetched) {
  boardPlayers = board.board;
  listPlayers.clear();
  PlayerPPRankingItemUI* podium[] = {playerPPRankingItemTop1.get(), playerPPRankingItemTop2.get(),
                                     playerPPRankingItemTop3.get()};
  // A place comes up with its first player and keeps the last one it showed.
  for (size_t i = 0; i < 3 && i < boardPlayers.size(); ++i)
    if (podium[i]) {
      podium[i]->SetInfo(boardPlayers[i], static_cast<int>(i), this);
      podium[i]->gameObject()->SetActive(true);
    }
  if (boardPlayers.size() > 3) listPlayers.assign(boardPlayers.begin() + 3, boardPlayers.end());
  // Players around the own place follow the board rows, minus those the board already holds. With
  // fewer than three players on the board this window is ignored.
  if (boardPlayers.size() >= 3)
    for (const LeaderboardPlayerPP& near : board.playerPosition) {
      const std::string id = near.PlayerId();
      const bool onBoard = std::any_of(boardPlayers.begin(), boardPlayers.end(),
                                       [&](const LeaderboardPlayerPP& e) { return e.PlayerId() == id; });
      if (!onBoard) listPlayers.push_back(near);
    }
  const std::string own = GamePlayer::CurrentPlayer().PlayerId();
  const LeaderboardPlayerPP* mine = nullptr;
  for (const LeaderboardPlayerPP& e : boardPlayers)
    if (e.PlayerId() == own) {
      mine = &e;
      break;
    }
  PlayerPPRankingItemUI* pinned = myPlayerPPRankingItem.get();
  // Places 1 to 3 need no pinned row. List row 0 holds place 4, so place 10 is list row 6; this
  // relies on board entries being in place order without gaps.
  if (mine && mine->index >= 4 && PPRankingNamed()) {
    hasMyPlayerRow = true;
    myPlayerListIndex = mine->index - 4;
    if (pinned) {
      pinned->SetInfo(*mine, mine->index, this);
      pinned->gameObject()->SetActive(true);
    }
  } else {
    hasMyPlayerRow = false;
    if (pinned) pinned->gameObject()->SetActive(false);
  }
  if (fetched) PlayerDataStore::SetListTotalPPCached(engine::Json::ToJson(board));
  // The list has to reload before the visibility check, which reads the range of rows the list
  // reports.
  if (engine::RecycledList* list = scroller.get()) list->ReloadData();
  UpdateMyPlayerRowVisibility();
}

void PlayerPPRankingController::UpdateMyPlayerRowVisibility() {
  if (!hasMyPlayerRow) return;
  engine::RecycledList* list = scroller.get();
  PlayerPPRankingItemUI* pinned = myPlayerPPRankingItem.get();
  if (!list || !pinned) return;
  // A negative start counts as out of view, so the pinned row shows. With the own row at 6, a
  // range of 0 to 3 shows it and 4 to 7 hides it.
  const int first = list->StartDataIndex(), last = list->EndDataIndex();
  pinned->gameObject()->SetActive(first < 0 || myPlayerListIndex < first || myPlayerListIndex > last);
}

void PlayerPPRankingController::OnScrollToMyPlayerIndex() {
  if (!hasMyPlayerRow) return;
  // The row itself at the view's top, not the gap before it: with that gap
  // the row before would stay laid out, drawn whole above the unclipped view.
  if (engine::RecycledList* list = scroller.get())
    list->JumpToDataIndex(
        SongLeaderboardController::JumpTarget(myPlayerListIndex, static_cast<int>(listPlayers.size()), kRowsInView), 0,
        0, false, engine::RecycledList::TweenType::linear, 0.5f);
  // Hidden at once; the next scroll change or applied board decides again from the visible range.
  if (PlayerPPRankingItemUI* pinned = myPlayerPPRankingItem.get()) pinned->gameObject()->SetActive(false);
}

void PlayerPPRankingController::OnClickHelp() {
  const std::string& url = GameConfig::PP_RANKING_HELP_URL;
  if (!IsHelpUrlSafe(url)) {
    engine::Debug::LogWarning("PP ranking help address refused: not https");
    return;
  }
  engine::Application::OpenURL(url);
}

// A name may just have been saved, and the pinned row depends on having one, so the stored board
// is applied again without a request.
void PlayerPPRankingController::OnPlayerNamePopupClosed() {
  if (engine::GameObject* button = setNameBtn.get()) button->SetActive(!PPRankingNamed());
  LoadCachedPPRanking();
}

int PlayerPPRankingController::GetNumberOfCells(engine::RecycledList*) { return static_cast<int>(listPlayers.size()); }

float PlayerPPRankingController::GetCellViewSize(engine::RecycledList*, int) { return kRowHeight; }

engine::RecycledCellView* PlayerPPRankingController::GetCellView(engine::RecycledList* list, int dataIndex, int) {
  if (!list || !playerPPRankingItemPrefab || dataIndex < 0 || dataIndex >= static_cast<int>(listPlayers.size()))
    return nullptr;
  auto* row = dynamic_cast<PlayerPPRankingItemUI*>(list->GetCellView(playerPPRankingItemPrefab.get()));
  if (!row) return nullptr;
  const LeaderboardPlayerPP& entry = listPlayers[static_cast<size_t>(dataIndex)];
  // Rows go by their place, for the journeys.
  row->gameObject()->name = "PPRow:" + std::to_string(entry.index);
  row->gameObject()->SetActive(true);
  // The rank shown is the entry's own place, not dataIndex + 4, because the window rows after the
  // board can jump, for example from 100 to 5321.
  row->SetInfo(entry, entry.index, this);
  return row;
}

}  // namespace game
