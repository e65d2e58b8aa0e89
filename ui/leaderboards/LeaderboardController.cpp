/*
 * Shows the ranking of one game mode and provides the button that leads to it. The button stores
 * mode and background colour in Chosen, changes the scene, and the board's Start reads them back
 * there. Every fetch goes through FetchLeaderboard and comes back as loaded or failed, and both
 * answers take down the loading overlay. The rows come from `players`, which the recycled list
 * reads through the delegate methods.
 */
#include "ui/leaderboards/LeaderboardController.h"

#include "base/config/GameConfig.h"
#include "base/localisation/TextTranslator.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/objects/GameRun.h"
#include "misc/analytics/AnalyticsHub.h"
#include "online/leaderboards/LeaderboardProviderRegistry.h"
#include "progression/economy/CommonUtils.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/toolkit/SceneController.h"
#include "ui/toolkit/ScreenTrip.h"

namespace game {

namespace {

void ModeBoardLoading(bool on) {
  SceneLoading* loading = SceneLoading::Instance();
  if (!loading) return;
  if (!on) {
    loading->EndLoading();
    return;
  }
  // The overlay is started before its text is set; without a translator the English text is shown
  // as it is.
  loading->StartLoading();
  TextTranslator* translator = TextTranslator::Instance();
  loading->ShowCustomLoadingText(translator ? translator->GetCurrentLanguageTextByContentDefault("Loading...")
                                            : std::string("Loading..."));
}

}  // namespace

// The choice belongs to the game run rather than to a scene object, so it survives the scene
// change between the button and the board.
LeaderboardController::Choice& LeaderboardController::Chosen() { return engine::GameRun::Part<Choice>(); }

// Fetches at once for a player who has a name; otherwise the name popup comes first and its
// closing starts the fetch. Without a popup the board loads even for a nameless player.
void LeaderboardController::Start() {
  gameMode = Chosen().gameMode;
  if (engine::RecycledList* list = scroller.get()) list->set_Delegate(this);
  if (engine::Image* b = background.get()) b->color = Chosen().background;
  if (engine::Text* t = title.get())
    t->text = TextTranslator::InPlayerLanguage(CommonUtils::GetEnumDescription(gameMode));
  PlayerNamePopup* popup = playerNamePopup.get();
  if (!popup || ApplicationStorageRegistry::Instance().PlayerData().HasPlayerName()) {
    FetchLeaderboard();
    return;
  }
  // The overlay may still be up from the scene change, and no fetch is running yet that would end
  // it.
  ModeBoardLoading(false);
  engine::Ref<LeaderboardController> self(this);
  popup->onClose = [self] {
    // Closing the popup is enough, whether or not a name was entered. A board hidden in the
    // meantime fetches nothing.
    if (LeaderboardController* c = self.get(); c && c->gameObject()->activeInHierarchy()) c->FetchLeaderboard();
  };
  popup->Show();
}

void LeaderboardController::ShowMode(GameMode mode) {
  gameMode = mode;
  // The stored choice is kept in step, so a later Start opens on the mode last shown.
  Chosen().gameMode = mode;
  if (engine::Text* t = title.get()) t->text = TextTranslator::InPlayerLanguage(CommonUtils::GetEnumDescription(mode));
  FetchLeaderboard();
}

void LeaderboardController::FetchLeaderboard() {
  // Without backend calls no answer would come to end the overlay.
  if (GameConfig::IS_CALL_API_REQUEST <= 0) {
    OnLeaderboardFailed();
    return;
  }
  StartCoroutine(LoadLeaderboard());
}

// Raises the overlay, waits half a second and asks the mode's provider. The routine ends right
// after asking; the overlay stays until one of the callbacks removes it. Those hold a Ref because
// the board may be gone when the answer arrives.
engine::Routine LeaderboardController::LoadLeaderboard() {
  ModeBoardLoading(true);
  co_await engine::Seconds(0.5f);
  engine::Ref<LeaderboardController> self(this);
  LeaderboardProviderRegistry::Instance().GetProvider(gameMode)->LoadLeaderboard(
      [self](const LeaderboardPlayers& entries) {
        if (LeaderboardController* c = self.get()) c->OnLeaderboardLoaded(entries);
      },
      [self] {
        if (LeaderboardController* c = self.get()) c->OnLeaderboardFailed();
      });
}

void LeaderboardController::OnLeaderboardLoaded(const LeaderboardPlayers& entries) {
  ModeBoardLoading(false);
  // Stored before the reload, since the list asks for the row count and the rows from `players`.
  players = entries;
  if (engine::RecycledList* list = scroller.get()) list->ReloadData();
  if (gameMode == GameMode::StoryMode && ApplicationStorageRegistry::Instance().PlayerData().HasPlayerName()) {
    engine::Ref<LeaderboardController> self(this);
    LeaderboardProviderRegistry::Instance().GetProvider(gameMode)->PostScore(
        PlayerDataStore::GetHighScore(GameMode::StoryMode, "mode-story"),
        [self](const LeaderboardPlayers& updated) {
          if (LeaderboardController* c = self.get()) c->OnLeaderboardLoaded(updated);
        },
        nullptr);
  }
}

void LeaderboardController::OnLeaderboardFailed() {
  ModeBoardLoading(false);
  // Translated, as the song board's is.
  TextTranslator* translator = TextTranslator::Instance();
  if (SomethingWentWrong* warning = somethingWentWrong.get())
    warning->ShowWarning(translator ? translator->GetCurrentLanguageTextByContentDefault(kLoadFailed) : kLoadFailed);
}

void LeaderboardController::OnBackButtonClicked() { gameObject()->SetActive(false); }

int LeaderboardController::GetNumberOfCells(engine::RecycledList*) { return static_cast<int>(players.size()); }

float LeaderboardController::GetCellViewSize(engine::RecycledList*, int) { return 150; }

engine::RecycledCellView* LeaderboardController::GetCellView(engine::RecycledList* list, int dataIndex, int) {
  // A null row is the answer for a missing prefab or an index outside `players`.
  if (!list || !leaderboardPlayerPrefab || dataIndex < 0 || dataIndex >= static_cast<int>(players.size()))
    return nullptr;
  auto* row = dynamic_cast<LeaderboardItemController*>(list->GetCellView(leaderboardPlayerPrefab.get()));
  if (!row) return nullptr;
  // Ranks count from 1 while indices count from 0: index 0 becomes "LeaderboardRow:1" and is shown
  // as rank 1.
  row->gameObject()->name = "LeaderboardRow:" + std::to_string(dataIndex + 1);
  row->gameObject()->SetActive(true);
  row->Show(players[static_cast<size_t>(dataIndex)], dataIndex + 1);
  return row;
}

// Hidden under the same setting that makes FetchLeaderboard fail at once, so no button leads to a
// board that can't load.
void LeaderboardButtonController::Start() { gameObject()->SetActive(GameConfig::IS_CALL_API_REQUEST > 0); }

void LeaderboardButtonController::OnClicked() {
  // Stored before the scene change, because the board's Start reads it.
  LeaderboardController::Chosen() = {gameMode, leaderboardBackgroundColor};
  StartCoroutine(OpenScene(SceneController::SCENE_LEADERBOARD));
  AnalyticsHub::Instance().NavigationMenu->OnClick("Leaderboard_" + GameModeName(gameMode));
}

// Takes the name by value, as the routine still needs it after its waits, when the caller's string
// is gone. isLoading makes further taps end here, and nothing in this routine clears it.
engine::Routine LeaderboardButtonController::OpenScene(std::string scene) {
  if (isLoading) co_return;
  isLoading = true;
  SceneFlowServices::PlaySfx("confirmMenu");
  co_await engine::Seconds(delayBeforeLoading);
  if (SceneLoading* loading = SceneLoading::Instance()) loading->StartLoading();
  co_await engine::Seconds(GameConfig::ANIM_TIME);
  // Newer players skip the ad: with a threshold of 3, two plays lead straight to the scene, while
  // the third brings the ad request.
  if (PlayerDataStore::GetNumTimePlayGame() < GameConfig::TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS) {
    ScreenTrip::Go(scene);
    co_return;
  }
  SceneFlowServices::Ads().ShowAdsAndLoading(
      false,
      [scene](bool shown) {
        // Without an ad the scene opens from here; otherwise it is left to the second callback.
        if (!shown) ScreenTrip::Go(scene);
      },
      [scene] { ScreenTrip::Go(scene); });
}

}  // namespace game
