/*
 * Gives the result scene its outside services. Each accessor returns the object installed in its
 * slot, or a function-local static fallback when the slot is empty, so callers get a reference and
 * need no null check. The fallbacks for ads, activities and leaderboards log an error and answer
 * at once, while those for audio, loading and platform pass the call on to the game's own
 * managers. Slots are read again on each call, so a service installed later takes over from the
 * next call on. PlaySong follows the same pattern with a function instead of an object.
 */
#include "core/results/ResultServices.h"

#include "base/audio/AudioManager2.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/resources/CharacterResourceCollection.h"
#include "content/resources/SelectedCharacterResource.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "engine/log/Debug.h"
#include "engine/scenes/SceneManager.h"
#include "online/backup/DataTransaction.h"
#include "platform/PlatformServices.h"
#include "progression/gacha/GachaItemData.h"
#include "progression/rewards/CoinAnimationController.h"
#include "progression/rewards/CoinRewardInfo.h"
#include "ui/popups/RatePopup.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/sceneflow/SceneLoadingIcon.h"
#include "ui/toolkit/SceneController.h"

namespace game {

namespace {
// The fallback is built on the first call even when a service is installed, so T must be
// default-constructible and not abstract. IResultPlatform qualifies because its methods all have
// bodies; the pure interfaces need a class of their own below.
template <class T>
T& OrDefault(const std::shared_ptr<T>& installed) {
  static T fallback;
  return installed ? *installed : fallback;
}
// What an empty slot answers: an error naming it, then nothing, so the
// result screen still lets the player on.
class UnsetSlot {
 public:
  // Keeps the pointer and not a copy, so the name must outlive the object; the string literals
  // passed below do.
  explicit UnsetSlot(const char* slot) : slot_(slot) {}

 protected:
  void Complain() const { engine::Debug::LogError(std::string("ResultServices::") + slot_ + " is not installed"); }

 private:
  const char* slot_;
};
class UnsetAds : public IResultAds, UnsetSlot {
 public:
  UnsetAds() : UnsetSlot("ads") {}
  // The callback runs inside this call, before it returns, so a caller must have its own state
  // ready before asking for an ad.
  void ShowAdsAndLoading(bool, std::function<void(bool shown)> onDone) override {
    Complain();
    if (onDone) onDone(false);
  }
  // The reward callback is dropped and only onFailed runs, so no reward is handed out without a
  // video.
  void ShowRewardedAd(std::function<void()>, std::function<void()> onFailed, bool) override {
    Complain();
    if (onFailed) onFailed();
  }
  void HoldAppOpenAds() override { Complain(); }
  void ShowBanner(const std::string&) override { Complain(); }
};
class UnsetActivities : public IGameActivityQueue, UnsetSlot {
 public:
  UnsetActivities() : UnsetSlot("activities") {}
  void PushPlayActivity(std::shared_ptr<MatchRecorder>, bool, const std::string&) override { Complain(); }
};
class UnsetLeaderboards : public IResultLeaderboards, UnsetSlot {
 public:
  UnsetLeaderboards() : UnsetSlot("leaderboards") {}
  bool HasPlayerName() override { return Complained(false); }
  bool HasPlayers(GameMode) override { return Complained(false); }
  void PostScore(GameMode, int) override { Complain(); }
  bool IsSongLeaderboardEnable() override { return Complained(false); }
  bool IsSongLeaderboardMode(GameMode) override { return Complained(false); }
  void OpenSongLeaderboard(const Song&) override { Complain(); }
  bool IsPPRankingEnabled() override { return Complained(false); }
  void FillPPRankingPanel(engine::GameObject*) override { Complain(); }

 private:
  // Lets a query log and answer in one expression. The queries above pass false, which reads as no
  // name, no players and no ranking.
  bool Complained(bool answer) const {
    Complain();
    return answer;
  }
};
// Music and effects through the game's audio manager.
class ManagerAudio : public IResultAudio {
 public:
  void PlaySFX(const std::string& name, const std::string& folder, float volume) override {
    if (auto* audio = AudioManager2::Instance()) audio->PlaySFX(name, folder, volume);
  }
  void StopBGM() override {
    if (auto* audio = AudioManager2::Instance()) audio->StopBGM();
  }
  void FadeInBGM(std::shared_ptr<engine::AudioClip> clip) override {
    if (auto* audio = AudioManager2::Instance()) audio->PlayBGMusic(clip.get(), true);
  }
};
// The game's loading screen and its icon cover.
class GameLoading : public IResultLoading {
 public:
  void StartLoading() override {
    if (SceneLoading* loading = SceneLoading::Instance()) loading->StartLoading();
  }
  // Ending reads the instance field where starting calls Instance(); with no loading screen there
  // is nothing to end.
  void EndLoading() override {
    if (SceneLoading* loading = SceneLoading::instance.get()) loading->EndLoading();
  }
  void StartLoadingIcon() override {
    if (SceneLoadingIcon* icon = SceneLoadingIcon::Instance()) icon->StartLoading();
  }
  void EndLoadingIcon() override {
    if (SceneLoadingIcon* icon = SceneLoadingIcon::instance.get()) icon->EndLoading();
  }
  float IconAnimTime() override {
    // Without the icon a move still waits a moment before it goes on.
    SceneLoadingIcon* icon = SceneLoadingIcon::instance.get();
    return icon ? icon->AnimTime() : 0.5f;
  }
};
}  // namespace

// These bodies are the defaults. An installed platform service may override some and inherit the
// rest, since none of them relies on state kept in the object.
void IResultPlatform::RequestStoreReview(engine::Transform* over) { RatePopup::Offer(over); }
void IResultPlatform::Toast(const std::string& text) { SceneFlowServices::ShowToast(text); }

void IResultPlatform::SetScreenOrientation(const std::string& sceneName) {
  SceneController::SetScreenOrientation(sceneName);
}

// Fills the panel and hooks the coin flights to its events, which fire later. A null panel, or one
// without a CoinRewardInfo, is left as it is.
void IResultPlatform::ShowCoinReward(engine::GameObject* panel, int coinBonus, int xCoinTimes, bool withItems) {
  auto* info = panel ? panel->GetComponent<CoinRewardInfo>() : nullptr;
  if (!info) return;
  info->SetInfo(coinBonus, xCoinTimes);
  // The gacha items the play earned, one slot each.
  std::vector<ItemRewardView> items;
  // Without withItems the transaction is not even asked for. Entries lacking an itemMaster are
  // skipped, because the icon is read through it.
  if (DataTransaction* dt = withItems ? DataTransaction::Instance() : nullptr)
    for (const auto& earned : dt->listGachaItemRewards)
      if (earned && earned->itemMaster) items.push_back({earned->itemMaster->icon, earned->num});
  // Called with an empty list too, so a panel filled for coins only is told that it has no items.
  info->SetItemRewardInfo(items);
  // The listeners run after this call has returned, so they hold Refs and check them when the
  // event fires; without a CoinAnimationController no coins fly.
  engine::Ref<CoinAnimationController> fly(panel->GetComponent<CoinAnimationController>());
  engine::Ref<CoinRewardInfo> shown(info);
  // Filling the same panel twice would otherwise stack listeners: after calls with 50 and then 80
  // coins, one showing would start both flights. This also drops listeners added elsewhere.
  info->onEnabled.RemoveAllListeners();
  info->onEnabled.AddListener([fly, coinBonus] {
    if (CoinAnimationController* f = fly.get()) f->PlayAnimation(coinBonus);
  });
  info->OnBoostCoinCallback.RemoveAllListeners();
  // coinBonus was captured by value above, but numCoinBoosted is read when the boost event fires,
  // so the flight uses the amount held at that moment.
  info->OnBoostCoinCallback.AddListener([fly, shown] {
    CoinAnimationController* f = fly.get();
    if (f && shown) f->PlayAnimation(shown->numCoinBoosted);
  });
}

void IResultPlatform::DesignEvent(const std::string& name) {
  platform::PlatformServices::analytics().NewDesignEvent(name);
}

// Without a hero collection the answer is false.
bool IResultPlatform::HasLockedAdUnlockHero() {
  const auto& heroes = SelectedCharacterResource::Instance().heroes;
  return heroes && heroes->HasAdUnlockableLocked("");
}

// The fallback lives until the program ends, but an installed service lives only as long as
// something owns it, so ask again instead of keeping the reference.
IResultAds& ResultServices::Ads() {
  static UnsetAds unset;
  return ads ? *ads : unset;
}
IResultLoading& ResultServices::Loading() {
  static GameLoading game;
  return loading ? *loading : game;
}
IResultAudio& ResultServices::Audio() {
  static ManagerAudio manager;
  return audio ? *audio : manager;
}
IGameActivityQueue& ResultServices::Activities() {
  static UnsetActivities unset;
  return activities ? *activities : unset;
}
IResultLeaderboards& ResultServices::Leaderboards() {
  static UnsetLeaderboards unset;
  return leaderboards ? *leaderboards : unset;
}
IResultPlatform& ResultServices::Platform() { return OrDefault(platform); }

// An installed playSong replaces the whole default path and receives the request even when its
// song is null; the null check below covers the default only.
void ResultServices::PlaySong(const PlaySongRequest& request) {
  if (playSong) {
    playSong(request);
    return;
  }
  if (!request.song) return;
  // BeginSong is not passed the difficulty, so it has to be chosen first. If BeginSong then
  // answers false, no scene is loaded.
  LevelController::ChooseDifficulty(request.difficulty);
  if (!LevelController::BeginSong(request.mode, request.song->id, request.isTryWeek, request.continueGame)) return;
  engine::SceneManager::LoadScene(LevelController::GetSceneGameName());
}

}  // namespace game
