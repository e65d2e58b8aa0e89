// The song row's ways out of the list: play, unlock by rewarded ads or
// coins, download ahead and an advertised song's store page.
#include "base/audio/AudioManager2.h"
#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/delivery/DownloadManager.h"
#include "content/songs/SongData.h"
#include "core/play/level/GameStatic.h"
#include "core/play/level/LevelController.h"
#include "engine/log/Debug.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "platform/PlatformServices.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/selection_screens/ListSongController.h"
#include "ui/selection_screens/SelectMode.h"
#include "ui/selection_screens/SongListServices.h"
#include "ui/selection_screens/SongUI.h"
#include "ui/toolkit/SceneController.h"

namespace game {

namespace {

void StartLoading() {
  if (auto* loading = SceneLoading::Instance()) loading->StartLoading();
}
void EndLoading() {
  if (auto* loading = SceneLoading::Instance()) loading->EndLoading();
}
// With a key, the translation is looked up by it and the text goes along; with an empty key, the
// text itself is what gets translated.
void Toast(const std::string& key, const std::string& text) {
  SceneFlowServices::ShowToast(key.empty() ? SceneFlowServices::TranslateContent(text)
                                           : SceneFlowServices::Translate(key, text));
}
void DesignEvent(const std::string& name) { platform::PlatformServices::analytics().NewDesignEvent(name); }

void RecordUnlock(const std::string& songId) { GameStatic::RecordUnlock(songId); }

// The interstitial step of a preparation: over when no ad is shown, or
// when the shown one closes.
struct AdsStep {
  // True means the step is over, not that an advertisement is showing. The routine and the
  // advertisement's callbacks share one instance through a shared_ptr, so it outlives whichever
  // ends first.
  bool isShowAds = false;
};

}  // namespace

void SongUI::Play() {
  if (!song) return;
  // An advertised song has no play of its own here: the tap leads to its store page and nothing is
  // prepared.
  if (song->songType == SongType::ADS) {
    OpenAdvertisedSongLink();
    return;
  }
  // Taken before the preparation starts, because OnSongPrepared subtracts it to log how long the
  // chart took.
  if (LevelController* level = LevelController::ins) level->timeStartLoadGame = Time::realtimeSinceStartup();
  StartCoroutine(PrepareSongRoutine([this] { OnSongPrepared(); }));
}

void SongUI::OnSongPrepared() {
  if (LevelController* level = LevelController::ins)
    DebugLogger::LogInfo("Time CheckAndDownloadMapData : " +
                         std::to_string(Time::realtimeSinceStartup() - level->timeStartLoadGame));
  TryPlaySong();
}

Routine SongUI::PrepareSongRoutine(std::function<void()> callback) {
  // A local owner keeps this song alive across the waits below, and keeps the check at the end on
  // the song that was requested, even if the row is refilled meanwhile.
  std::shared_ptr<Song> shown = song;
  if (!shown) co_return;
  // A song included in the build goes straight to the callback, without loading screen,
  // half-second wait or interstitial.
  if (shown->isIncludeInBuild) {
    if (callback) callback();
    co_return;
  }
  auto step = std::make_shared<AdsStep>();
  StartLoading();
  co_await Seconds(0.5f);
  step->isShowAds = false;
  const std::shared_ptr<ISongDownloader> downloader = SceneFlowServices::Downloader();
  // Started before the advertisement is requested, so that the download runs while the player
  // watches.
  Coroutine running = StartCoroutine(downloader->CheckAndDownloadMap(shown, true, true, nullptr));
  // With these advertisements switched off, or the chart already cached, the step is marked over
  // at once; otherwise the wait below would have nothing to end it.
  if (GameConfig::IS_SHOW_ADS_WHEN_DOWNLOAD_SONG < 1 || shown->HasCachedAsset()) {
    step->isShowAds = true;
  } else {
    // The first callback ends the step when no advertisement came up. When one did, it leaves the
    // flag false and the closing callback sets it.
    SceneFlowServices::Ads().ShowAdsAndLoading(
        true, [step](bool shownAd) { step->isShowAds = !shownAd; }, [step] { step->isShowAds = true; });
  }
  // Both have to finish, in either order: a download of 2 seconds beside an advertisement of 15
  // goes on after 15.
  if (running.IsSet()) co_await running;
  {
    AdsStep* run = step.get();
    Wait adsDone = Until([run] { return run->isShowAds; });
    co_await adsDone;
  }
  // The downloader is asked for the result, since the end of its coroutine alone does not tell
  // success from failure. On success the loading screen stays up for the callback's next step,
  // unless EndsLoadingAfterPrepare says otherwise.
  if (downloader->IsLoaded(*shown)) {
    if (callback) {
      callback();
      if (EndsLoadingAfterPrepare()) EndLoading();
    }
    co_return;
  }
  // The diagnostic to the log, the player's words to the popup.
  if (const std::string why = downloader->LastFailure(); !why.empty())
    Debug::LogWarning("Song '" + shown->id + "' was not delivered: " + why);
  SceneController::DownloadSongFailPopup(*shown, downloader->LastFailureShown());
  EndLoading();
}

void SongUI::TryPlaySong() {
  if (!song) {
    Debug::LogError("Song :: " + songID + " undefined!!!");
    return;
  }
  StartGameWithSong();
}

void SongUI::StartGameWithSong() { StartPlay("FreePlay:PlaySong:"); }

void SongUI::StartPlay(const std::string& eventPrefix) {
  LevelController* level = LevelController::ins;
  if (!level) {
    Debug::LogError("No level controller to start the song " + songID);
    return;
  }
  // The row's picker overrides the controller's difficulty; without a picker the controller's own
  // value stands. These choices are written before StartGame is called.
  if (SelectMode* mode = selectMode.get()) level->gameDifficultMode = mode->currentDifficultMode;
  // The row's plain flag is the default, and a swap selector, when present, overwrites it just
  // below.
  level->isSwapCharacter = isSwapCharacter;
  // A row with a swap selector plays the side chosen on it.
  if (swapCharacterSelect) CopySwapChoiceToLevel();
  level->StartGame(gameMode, songID, false);
  if (auto* audio = AudioManager2::Instance()) audio->StopBGM();
  SceneFlowServices::PlaySfx("confirmMenu");
  StartLoading();
  StartCoroutine(EnterPlaySceneRoutine());
  DesignEvent(eventPrefix + songID);
}

Routine SongUI::EnterPlaySceneRoutine() {
  co_await Seconds(GameConfig::ANIM_TIME);
  // Players with few plays skip the interstitial: with a threshold of 3, counts 0 to 2 load at
  // once and 3 is the first that asks for one.
  if (PlayerDataStore::GetNumTimePlayGame() < GameConfig::TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS) {
    LoadPlayScene();
    co_return;
  }
  Ref<SongUI> self(this);
  // The scene is loaded from one of two places: at once when nothing was shown, or at the close of
  // an advertisement that was. Loading in the first callback regardless would load it twice.
  SceneFlowServices::Ads().ShowAdsAndLoading(
      false,
      [self](bool shown) {
        if (!shown && self) self->LoadPlayScene();
      },
      [self] {
        if (self) self->LoadPlayScene();
      });
}

void SongUI::LoadPlayScene() { StartCoroutine(LoadSceneRoutine(LevelController::GetSceneGameName())); }

Routine SongUI::LoadSceneRoutine(std::string scene) {
  SceneController::SetScreenOrientation(scene);
  auto operation = SceneManager::LoadSceneAsync(scene);
  // With no scene to load, the loading screen has to be taken down here, or it would cover the
  // list for good.
  if (!operation) {
    Debug::LogError("The play scene " + scene + " is not there");
    EndLoading();
    co_return;
  }
  while (!operation->isDone()) {
    // The fraction is cut, not rounded: a progress of 0.429 reads "42%".
    if (auto* loading = SceneLoading::Instance())
      loading->ShowCustomLoadingText(std::to_string(static_cast<int>(operation->progress() * 100)) + "%");
    co_await NextFrame();
  }
}

// ---- unlock by ads ----

void SongUI::viewAdsToUnlock() {
  if (onClickSong) onClickSong();
  // The chart is fetched before the rewarded advertisement, so a failed download does not cost the
  // player a watched one.
  StartCoroutine(PrepareSongRoutine([this] { ShowUnlockAd(); }));
}

void SongUI::ShowUnlockAd() {
  // Counted without an advert only for testers: auto play alone (the skill,
  // a scripted run) unlocks nothing it did not pay for.
  if (GameConfig::AUTO_PLAY && PlayerDataStore::ThisRun().debugMode) {
    CountUnlockAd(true);
    return;
  }
  Ref<SongUI> self(this);
  // A reward leaves the loading screen up because a play follows. The other two outcomes return to
  // the list and take it down.
  SceneFlowServices::Ads().ShowRewardedAd(
      [self] {
        if (SongUI* row = self.get()) row->OnUnlockAdRewarded();
      },
      [] {
        Debug::Log("No ads avaiable now");
        EndLoading();
        Toast("text_3001", "No ads or network is not available, please try again later");
      },
      [] { EndLoading(); }, true);
}

void SongUI::OnUnlockAdRewarded() { CountUnlockAd(false); }

void SongUI::CountUnlockAd(bool autoPlay) {
  const int watched = PlayerDataStore::GetSongAdsCount(gameMode, songID);
  PlayerDataStore::SetSongAdsCount(gameMode, songID, watched + 1);
  // With 3 needed and 1 already watched, the count is stored as 2 and 1 remains, so the song stays
  // locked. The next one leaves 0 and unlocks it. A count already past the total gives a negative
  // remainder, which unlocks as well.
  const int remainder = totalNumAdsToUnlock - watched - 1;
  if (remainder > 0) {
    updateSongStatus(false, remainder);
    numAdsRemaining = remainder;
    if (autoPlay) {
      TryPlaySong();
      return;
    }
  } else {
    PlayerDataStore::SetSongUnlocked(gameMode, songID, 1);
    RecordUnlock(songID);
    updateSongStatus(true, remainder);
    isUnlocked = true;
    // On the counted-without-advert path the last unlock reloads the list and stops there, without
    // starting a play or reporting the event.
    if (autoPlay) {
      if (ListSongController* list = listSongController.get()) list->loadListSong(list->currentTab, "", 0);
      EndLoading();
      return;
    }
    Toast("text_3003", "Unlocked successfully");
  }
  // Reached while advertisements are still owed too: each watched one earns a play, even though
  // the song stays locked afterwards.
  TryPlaySong();
  DesignEvent(WatchAdsEventPrefix() + songID);
}

// ---- unlock by coins ----

void SongUI::OnClickUnlockByCoin() {
  if (!song || isUnlocked) return;
  // The price is read once and handed on, so the sum charged after the download is the one tested
  // here.
  const int coinNeed = song->GetCoinToUnlock();
  if (PlayerDataStore::GetPlayerCoin() < coinNeed) {
    Toast("text_3004", "Not enough coin!");
    return;
  }
  if (onClickSong) onClickSong();
  // Coins are taken only after the chart is ready, so a failed download charges nothing.
  StartCoroutine(PrepareSongRoutine([this, coinNeed] { ChargeCoinUnlock(coinNeed); }));
}

void SongUI::ChargeCoinUnlock(int coinNeed) {
  // The balance may have changed while the chart came in: test it again.
  if (isUnlocked) return;
  // A negative price is refused by itself, because the balance test alone would let it through: 0
  // coins is not less than -5.
  if (coinNeed < 0 || PlayerDataStore::GetPlayerCoin() < coinNeed) {
    Toast("text_3004", "Not enough coin!");
    EndLoading();
    return;
  }
  PlayerDataStore::BuyWithCoins(
      coinNeed, [this] { PlayerDataStore::SetSongUnlocked(gameMode, songID, 1); }, "unlock_song_" + songID);
  // Shown bought at once: a play that does not start leaves no price to pay again.
  isUnlocked = true;
  updateSongStatus(true, 0);
  SongListServices::UpdatePlayerCoin();
  RecordUnlock(songID);
  Toast("text_3003", "Unlocked successfully");
  // Comes after the unlock has been stored and shown, so the purchase stands whether or not the
  // play starts.
  TryPlaySong();
}

// ---- download ahead ----

void SongUI::DownloadSong() {
  // A song already coming is not offered again for another advert.
  if (DownloadManager* queue = DownloadManager::Instance.get(); queue && song && queue->IsDownloadingSong(song)) return;
  ICommonPopup* popup = SceneFlowServices::Popup();
  // Without a popup service there is nobody to ask, so the tap itself counts as a yes.
  if (!popup) {
    WatchAdToDownload();
    return;
  }
  // The question can stay open longer than the row exists, so its answer goes through a tested
  // Ref.
  Ref<SongUI> self(this);
  popup->Show(
      SceneFlowServices::TranslateContent("DOWNLOAD SONG"),
      SceneFlowServices::TranslateContent("Watch an ads to download song and play it offline? Thank for support us!"),
      {{SceneFlowServices::TranslateContent("Yes"),
        [self] {
          if (SongUI* row = self.get()) row->WatchAdToDownload();
        }},
       {SceneFlowServices::TranslateContent("No"),
        [] {
          if (ICommonPopup* p = SceneFlowServices::Popup()) p->Hide();
        }}},
      true);
}

void SongUI::WatchAdToDownload() {
  Ref<SongUI> self(this);
  SceneFlowServices::Ads().ShowRewardedAd(
      [self] {
        if (SongUI* row = self.get()) row->StartDownloadSong();
      },
      [] { Toast("text_3001", "No ads or network is not available, please try again later"); },
      [] { Toast("", "This ad is skipped"); }, true);
  // The Yes callback does not close the question itself. It goes away here, without waiting for
  // how the advertisement ends.
  if (ICommonPopup* popup = SceneFlowServices::Popup()) popup->Hide();
}

void SongUI::StartDownloadSong() {
  DownloadManager* queue = DownloadManager::Instance.get();
  if (!queue || !song) return;
  Ref<SongUI> self(this);
  // Rows are recycled: a download that ends after the row moved on to
  // another song leaves the row alone.
  queue->DownloadSong(
      song,
      [self](std::shared_ptr<Song> done) {
        SongUI* row = self.get();
        // The match is by object, comparing the row's present song with the finished one. On
        // success the whole button goes, since the song is now on the device.
        if (row && row->song == done) row->showsDownload_ = false;
        if (row && row->song == done && row->downloadButton) row->downloadButton->gameObject()->SetActive(false);
      },
      [self](std::shared_ptr<Song> failed) {
        SongUI* row = self.get();
        if (row && row->song == failed) row->showsDownload_ = false;
        // A failure turns off only the dot; the button stays, so the player can try again.
        if (row && row->song == failed && row->downloadButton)
          if (GameObject* spinner = row->downloadButton->iconLoading.get()) spinner->SetActive(false);
      },
      nullptr);
  if (DownloadButtonUI* button = downloadButton.get())
    if (GameObject* spinner = button->iconLoading.get()) spinner->SetActive(true);
  // Lets Update watch the queue as well, so the dot is also cleared when the download leaves the
  // queue without reaching these callbacks.
  showsDownload_ = true;
}

// ---- advertised songs ----

void SongUI::OpenAdvertisedSongLink(const Song& advertised) {
  // The row's own address wins. Otherwise the list is searched in order and the first filled
  // address of the same week is taken; without a controller or an advertised list, only the
  // default is left.
  std::string url = advertised.songAdsUrl;
  if (url.empty())
    if (LevelController* level = LevelController::ins; level && level->songDataAds)
      for (const auto& s : level->songDataAds->listSong)
        if (s && s->weekId == advertised.weekId && !s->songAdsUrl.empty()) {
          url = s->songAdsUrl;
          break;
        }
  if (url.empty()) url = GameConfig::DEFAULT_SONG_ADS_TARGET_URL;
  if (url.empty()) {
    DebugLogger::LogError("url của bài hát quảng cáo rỗng!");
    return;
  }
  // The address comes with downloaded song data: only web and store pages open.
  if (!platform::PlatformServices::nativeKit().OpenURL(url, {"http", "https", "market"}))
    Debug::LogWarning("The advertised song's address is not a web or store address");
}

}  // namespace game
