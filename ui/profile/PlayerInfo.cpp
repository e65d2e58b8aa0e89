/*
 * Draws the coin balance and runs the rewarded advertisement offer behind its button. Start
 * registers the display with PlayerInfoController, clears the ad count if a new day has begun,
 * then draws. A watched advertisement changes the balance and the count in PlayerDataStore, and
 * the controller then has its registered displays read both again. The display keeps no copy of
 * either figure, so the store has to be written before a refresh.
 */
#include "ui/profile/PlayerInfo.h"

#include <memory>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/GameClock.h"
#include "base/store/PlayerDataStore.h"
#include "engine/text/Str.h"
#include "platform/PlatformServices.h"
#include "ui/profile/PlayerInfoController.h"

namespace game {

void PlayerInfo::Start() {
  if (PlayerInfoController* controller = PlayerInfoController::Instance()) controller->Register(this);
  if (GameConfig::IS_COIN_SYSTEM_ENABLED < 1) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  // The reset comes before the first draw because the button's visibility depends on the count it
  // may clear.
  ResetDailyAdCoinCount();
  UpdateCoinInfo();
}

void PlayerInfo::ResetDailyAdCoinCount() {
  // Date() drops the time of day, so a reset stored on the 3rd is one day old on the 4th, even
  // minutes after midnight.
  const engine::DateTime today = GameClock::GetNow().Date();
  const engine::DateTime last = PlayerDataStore::GetLastTimeGetMoreCoin();
  // A clock set back resets nothing.
  if (today > last && (today - last).TotalDays() >= 1) {
    PlayerDataStore::SetNumGetMoreCoinByAdsToday(0);
    PlayerDataStore::SetLastTimeGetMoreCoin(today);
  }
}

void PlayerInfo::UpdateCoinInfo() {
  // With a daily limit of 5, a count of 4 shows the button and a count of 5 hides it.
  if (engine::GameObject* button = getMoreCoinButton.get())
    button->SetActive(GameConfig::GET_MORE_COIN_BY_ADS_ENABLE >= 1 &&
                      PlayerDataStore::GetNumGetMoreCoinByAdsToday() <
                          GameConfig::NUM_TIME_GET_MORE_COIN_BY_ADS_PER_DAY);
  if (engine::Text* t = coinText.get()) t->text = std::to_string(PlayerDataStore::GetPlayerCoin());
}

void PlayerInfo::OnAddMoreCoin() {
  ICommonPopup* popup = SceneFlowServices::Popup();
  if (!popup) return;
  std::string message = SceneFlowServices::Translate(kMessageKey, kMessage);
  message = engine::Str::Replace(message, "{0}", std::to_string(GameConfig::NUM_COIN_GET_MORE_BY_ADS));
  // The text holds a backslash and an n as two characters; they become one real line break here.
  message = engine::Str::Replace(message, "\\n", "\n");
  popup->Show(
      SceneFlowServices::Translate(kTitleKey, kTitle), message,
      {{SceneFlowServices::Translate(kYesKey, kYes),
        [] {
          // One advertisement pays once, however often its network says it was watched.
          auto paid = std::make_shared<bool>(false);
          SceneFlowServices::Ads().ShowRewardedAd(
              [paid] {
                if (*paid) return;
                *paid = true;
                PlayerDataStore::GrantAndSave(
                    [] {
                      PlayerDataStore::AddPlayerCoin(GameConfig::NUM_COIN_GET_MORE_BY_ADS);
                      PlayerDataStore::SetNumGetMoreCoinByAdsToday(PlayerDataStore::GetNumGetMoreCoinByAdsToday() + 1);
                    },
                    "PlayerCoin");
                // Refreshed after the grant, so the displays show the new balance and the last
                // grant of the day hides the button.
                if (PlayerInfoController* controller = PlayerInfoController::Instance()) controller->UpdatePlayerCoin();
                if (ICommonPopup* p = SceneFlowServices::Popup()) p->Hide();
                platform::PlatformServices::analytics().NewDesignEvent("Coin:GetMore:WatchAds");
              },
              [] { SceneFlowServices::ShowToast(SceneFlowServices::Translate(kNoAdsKey, kNoAds)); }, nullptr, true);
        }},
       {SceneFlowServices::Translate(kNoKey, kNo),
        [] {
          if (ICommonPopup* p = SceneFlowServices::Popup()) p->Hide();
        }}},
      true);
}

}  // namespace game
