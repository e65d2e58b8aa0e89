/*
 * Drives the popup where a player sets options for a free-play song, unlocks them with a rewarded
 * advert, and starts, downloads or leaves the song for story mode. Show stores the song and mode,
 * fills the view and resets the options; each option handler then changes its state and calls
 * RefreshPlayButtons, which offers either the plain play button or the advert one. Play copies the
 * choices into the LevelController, and its routine loads the scene, after an advert if one is
 * due. Advert callbacks hold a Ref, as the popup may be gone when they run.
 */
#include "core/play/ui/SongOptionPopup.h"

#include <cmath>
#include <memory>

#include "base/audio/AudioManager2.h"
#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/delivery/DownloadManager.h"
#include "content/songs/SongServices.h"
#include "core/play/level/LevelController.h"
#include "engine/image/Sprite.h"
#include "engine/log/Debug.h"
#include "engine/objects/WhileAlive.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "platform/PlatformServices.h"
#include "ui/helpers/UIUtility.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/sceneflow/SmallLoadingUI.h"
#include "ui/selection_screens/SelectMode.h"
#include "ui/toolkit/SceneController.h"

namespace game {
using namespace engine;

namespace {
// Parts that are not assigned are skipped, so the handlers below can switch them without testing
// each one.
void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
void SetShown(Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

void StartLoadingScreen() {
  if (auto* loading = SceneLoading::Instance()) loading->StartLoading();
}
void EndLoadingScreen() {
  if (auto* loading = SceneLoading::Instance()) loading->EndLoading();
}

void ShowNoAdsToast() {
  SceneFlowServices::ShowToast(
      SceneFlowServices::Translate("text_3001", "No ads or network is not available, please try again later"));
}
}  // namespace

void SongOptionPopup::Awake() { ins = Ref<SongOptionPopup>(this); }

void SongOptionPopup::OnDestroy() {
  // A popup that has since taken over ins keeps it.
  if (ins.get() == this) ins = Ref<SongOptionPopup>();
}

// Keeps the first kTimeDigits digits and drops everything else. With a limit of three or more,
// "-1a2.5" gives "125": the sign, the letter and the point vanish and the digits close up.
std::string SongOptionPopup::DigitsOnly(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c >= '0' && c <= '9' && digits.size() < static_cast<size_t>(kTimeDigits)) digits += c;
  return digits;
}

// Builds the number digit by digit: "42" goes 0, 4, 42. Text without digits gives 0, and the digit
// limit also bounds the result.
int SongOptionPopup::ParseSeconds(const std::string& text) {
  int seconds = 0;
  for (char c : DigitsOnly(text)) seconds = seconds * 10 + (c - '0');
  return seconds;
}

// True as soon as one option differs from what OnResetAll sets. The time fields are judged by
// their text, not their value, so a typed "0" counts as custom.
bool SongOptionPopup::HasCustomOptions() const {
  if (isSwapCharacter || isNoteUp || isBotPlay) return true;
  if (SelectMode* mode = selectMode.get(); mode && mode->currentDifficultMode != Difficulty::normal) return true;
  for (InputField* field : {startTime.get(), endTime.get()})
    if (field && !field->text().empty()) return true;
  return false;
}

// Unlocks are kept per mode and song id; without a song the answer is false.
bool SongOptionPopup::IsUnlocked() const { return song && PlayerDataStore::IsSongOptionUnlocked(gameMode, song->id); }

void SongOptionPopup::RefreshPlayButtons() {
  // A locked song may still be played with default options, and an unlocked one with any. Only a
  // locked song with a changed option asks for the advert.
  const bool free = IsUnlocked() || !HasCustomOptions();
  SetShown(buttonPlay.get(), free);
  SetShown(buttonPlayByAds.get(), !free);
  if (Text* guide = guideText.get())
    guide->text = free ? "" : SceneFlowServices::TranslateContent("Watch an ads to unlock all feature");
}

// The song and mode are stored first because SetupView reads them. The container is shown last, so
// the player sees the view already reset.
void SongOptionPopup::Show(std::shared_ptr<Song> shown, GameMode mode) {
  song = std::move(shown);
  gameMode = mode;
  SetupView();
  SetShown(container.get(), true);
}

void SongOptionPopup::Hide() { SetShown(container.get(), false); }

void SongOptionPopup::SetupView() {
  if (Text* name = songNameText.get()) name->text = song ? song->songName : "";
  const auto putIcon = [](Image* image, const std::shared_ptr<Sprite>& icon) {
    if (!image) return;
    image->sprite = icon;
    // A song without the icon shows its empty frame, not a white square.
    image->set_enabled(icon != nullptr);
    UIUtility::FitHeightToSprite(image);
  };
  for (Image* image : {character1Enable.get(), character1Disable.get()})
    putIcon(image, song ? song->myCharacterIcon : nullptr);
  for (Image* image : {character2Enable.get(), character2Disable.get()})
    putIcon(image, song ? song->opCharacterIcon : nullptr);
  if (SelectMode* mode = selectMode.get()) {
    // Assigned rather than added, so showing the popup again does not stack up handlers.
    mode->onValueChanged = engine::WhileAlive(this, &SongOptionPopup::RefreshPlayButtons);
  }
  for (InputField* field : {startTime.get(), endTime.get()})
    if (field) {
      // Whole numbers; a typed sign is dropped when the field changes.
      field->contentType = InputField::ContentType::IntegerNumber;
      field->characterLimit = kTimeDigits;
    }
  if (DownloadButtonUI* button = downloadButton.get()) {
    GameObject* icon = button->iconLoading.get();
    // Without the isDownloaded hook, only songs included in the build count as present.
    const bool have =
        song && (song->isIncludeInBuild || (SongServices::isDownloaded && SongServices::isDownloaded(*song)));
    DownloadManager* manager = DownloadManager::Instance.get();
    // Three cases: a song that is present needs no button; a missing one gets it when the setting
    // is at least 1 and a download manager exists; otherwise the button and its loading icon are
    // both hidden.
    if (have) {
      SetShown(button, false);
    } else if (GameConfig::ENABLE_DOWNLOAD_SONG_BUTTON >= 1 && manager) {
      SetShown(button, true);
      // A download already under way shows as such when the popup is opened again.
      SetShown(icon, manager->IsDownloadingSong(song));
    } else {
      SetShown(button, false);
      SetShown(icon, false);
    }
  }
  // Choices made for one song do not carry over to the next. This also sets the play buttons for
  // the new song.
  OnResetAll();
}

// Only the two Enable images are switched; the Disable images are left as they are.
void SongOptionPopup::OnSelectCharacter1() {
  isSwapCharacter = false;
  SetShown(character1Enable.get(), true);
  SetShown(character2Enable.get(), false);
  RefreshPlayButtons();
}

void SongOptionPopup::OnSelectCharacter2() {
  isSwapCharacter = true;
  SetShown(character1Enable.get(), false);
  SetShown(character2Enable.get(), true);
  RefreshPlayButtons();
}

void SongOptionPopup::OnSelectNoteDown() {
  isNoteUp = false;
  SetShown(noteDownEnable.get(), true);
  SetShown(noteUpEnable.get(), false);
  RefreshPlayButtons();
}

void SongOptionPopup::OnSelectNoteUp() {
  isNoteUp = true;
  SetShown(noteDownEnable.get(), false);
  SetShown(noteUpEnable.get(), true);
  RefreshPlayButtons();
}

// A toggle, unlike the character and note handlers, which each set a fixed value.
void SongOptionPopup::OnSelectBotPlay() {
  isBotPlay = !isBotPlay;
  SetShown(botPlayEnable.get(), isBotPlay);
  RefreshPlayButtons();
}

void SongOptionPopup::OnResetAll() {
  OnSelectCharacter1();
  OnSelectNoteDown();
  // Set to true so that the toggle on the next line flips it to false and updates the mark as
  // well.
  isBotPlay = true;
  OnSelectBotPlay();
  if (SelectMode* mode = selectMode.get()) {
    // The field is written directly, so the label has to be refreshed by a separate call.
    mode->currentDifficultMode = Difficulty::normal;
    mode->UpdateTextDifficultMode();
  }
  // Cleared without notifying, so the change handler does not run per field; the refresh below
  // covers both.
  for (InputField* field : {startTime.get(), endTime.get()})
    if (field) field->SetTextWithoutNotify("");
  RefreshPlayButtons();
}

void SongOptionPopup::OnStartEndTimeValueChanged() {
  // Only whole seconds reach the play: a pasted sign, point or letter is dropped.
  for (InputField* field : {startTime.get(), endTime.get()})
    if (field) {
      std::string digits = DigitsOnly(field->text());
      // Writing back without notifying keeps this handler from calling itself. Text that is
      // already clean is left alone.
      if (digits != field->text()) field->SetTextWithoutNotify(digits);
    }
  RefreshPlayButtons();
}

void SongOptionPopup::Play() {
  LevelController* level = this->level.get();
  if (!song || !level) return;
  // The choices are written before StartGame so that they are in place when it runs.
  level->gameDifficultMode = selectMode ? selectMode->currentDifficultMode : Difficulty::normal;
  level->isSwapCharacter = isSwapCharacter;
  level->isBotPlay = isBotPlay;
  // A missing or empty field gives 0, for the start and the end alike.
  level->startTimeCustom = ParseSeconds(startTime ? startTime->text() : "");
  level->endTimeCustom = ParseSeconds(endTime ? endTime->text() : "");
  level->isCustomSong = HasCustomOptions();
  // The note direction travels as the game mode passed here, not as a field of the level. The
  // popup's own gameMode serves the unlock and advert records instead.
  level->StartGame(isNoteUp ? GameMode::FreePlayNoteUp : GameMode::FreePlay, song->id, false);
  if (auto* audio = AudioManager2::Instance()) audio->StopBGM();
  SceneFlowServices::PlaySfx("confirmMenu");
  // Raised before the routine starts, so it is already up during the routine's first wait.
  StartLoadingScreen();
  StartCoroutine(PlayRoutine());
  platform::PlatformServices::analytics().NewDesignEvent("FreePlay:PlaySong:" + song->id);
}

Routine SongOptionPopup::PlayRoutine() {
  co_await Seconds(GameConfig::ANIM_TIME);
  const std::string scene = LevelController::GetSceneGameName();
  // Players with few games behind them go straight to the scene: with a limit of 3, counts 0 to 2
  // see no advert.
  if (PlayerDataStore::GetNumTimePlayGame() < GameConfig::TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS) {
    StartCoroutine(LoadSceneRoutine(scene));
    co_return;
  }
  Ref<SongOptionPopup> self(this);
  // If no advert was shown, the first callback loads the scene. If one was shown, the load waits
  // for it to close, so the game does not start behind it.
  SceneFlowServices::Ads().ShowAdsAndLoading(
      false,
      [self, scene](bool shown) {
        if (!shown && self) self->StartCoroutine(self->LoadSceneRoutine(scene));
      },
      [self, scene] {
        if (self) self->StartCoroutine(self->LoadSceneRoutine(scene));
      });
}

// The name is taken by value because the coroutine goes on after the caller's string may be gone.
Routine SongOptionPopup::LoadSceneRoutine(std::string scene) {
  SceneController::SetScreenOrientation(scene);
  std::shared_ptr<SceneLoadOperation> operation = SceneManager::LoadSceneAsync(scene);
  if (!operation) {
    // Not in this build: the loading screen says so and offers the way home.
    if (auto* loading = SceneLoading::Instance())
      loading->ShowLoadFailed(SceneFlowServices::Translate("scene_load_failed", "Loading failed, please try again."));
    co_return;
  }
  while (!operation->isDone()) {
    // The loading screen is looked up anew each frame, as it may change during the load. The
    // percentage is cut, not rounded: 0.456 shows 45%, and 100% appears only at full progress.
    if (auto* loading = SceneLoading::Instance())
      loading->ShowCustomLoadingText(std::to_string(static_cast<int>(std::trunc(operation->progress() * 100))) + "%");
    co_await NextFrame();
  }
}

void SongOptionPopup::PlayWithAds() {
  if (!song) return;
  Ref<SongOptionPopup> self(this);
  // Copied now, so the unlock goes to the song the advert was started for, even if the popup
  // closes or shows another one meanwhile.
  const std::string id = song->id;
  const GameMode mode = gameMode;
  // The third callback is empty, so a skipped advert brings neither an unlock nor a message.
  SceneFlowServices::Ads().ShowRewardedAd(
      [self, id, mode] {
        PlayerDataStore::SetSongOptionUnlocked(mode, id, 1);
        PlayerDataStore::SetSongAdsCount(mode, id, PlayerDataStore::GetSongAdsCount(mode, id) + 1);  // saves both
        // The unlock above is recorded even when the popup is gone; only starting the game needs
        // it.
        if (self) self->Play();
        platform::PlatformServices::analytics().NewDesignEvent("FreePlay:WatchAds:" + id);
      },
      [] {
        Debug::Log("No ads avaiable now");
        EndLoadingScreen();
        ShowNoAdsToast();
      },
      {}, true);
}

void SongOptionPopup::OpenStoryMode() {
  if (!song) return;
  StartLoadingScreen();
  if (LevelController* l = level.get()) l->currentWeek = song->week;
  // Stored before the load begins, so the value is there when the mode selection scene starts.
  Settings::SetString(SceneController::SCENE_MODE_SELECT + "subScene", "StoryMode");
  StartCoroutine(LoadSceneRoutine(SceneController::SCENE_MODE_SELECT));
}

// Only asks the question; the advert starts from the Yes button. Without a popup service or a song
// nothing happens.
void SongOptionPopup::DownloadSong() {
  ICommonPopup* popup = SceneFlowServices::Popup();
  if (!popup || !song) return;
  Ref<SongOptionPopup> self(this);
  ICommonPopup::Buttons buttons{
      {SceneFlowServices::TranslateContent("Yes"),
       [self] {
         // The popup is fetched again at the press, not captured, and hidden before the advert is
         // requested.
         if (ICommonPopup* p = SceneFlowServices::Popup()) p->Hide();
         if (self) self->OnDownloadRewarded();
       }},
      {SceneFlowServices::TranslateContent("No"),
       [] {
         if (ICommonPopup* p = SceneFlowServices::Popup()) p->Hide();
       }},
  };
  popup->Show(
      SceneFlowServices::TranslateContent("DOWNLOAD SONG"),
      SceneFlowServices::TranslateContent("Watch an ads to download song and play it offline? Thank for support us!"),
      buttons, false);
}

void SongOptionPopup::OnDownloadRewarded() {
  Ref<SongOptionPopup> self(this);
  SceneFlowServices::Ads().ShowRewardedAd(
      [self] {
        // Checked when the advert ends, since the popup or its song may have gone by then.
        if (self && self->song) self->StartCoroutine(self->DownloadRoutine(self->song));
      },
      [] { ShowNoAdsToast(); },
      [] { SceneFlowServices::ShowToast(SceneFlowServices::TranslateContent("This ad is skipped")); }, true);
}

// Holding the song by shared pointer keeps it alive through the download, even if the popup moves
// on to another.
Routine SongOptionPopup::DownloadRoutine(std::shared_ptr<Song> s) {
  SmallLoadingUI* indicator = SmallLoadingUI::Instance();
  if (indicator) indicator->ShowLoading(false);
  Routine download = SceneFlowServices::Downloader()->CheckAndDownloadMap(s, true, true, {});
  co_await std::move(download);
  // The download routine's own result is not used: success means that the hook now reports the
  // song as present. Without the hook this counts as a failure.
  const bool downloaded = SongServices::isDownloaded && SongServices::isDownloaded(*s);
  if (downloaded) {
    SetShown(downloadButton.get(), false);
    SceneFlowServices::ShowToast(SceneFlowServices::TranslateContent("Downloaded successfully"));
  } else {
    DebugLogger::LogWarning("Download song " + s->id + " failure");
    // The player is told too, not only the debug log.
    SceneFlowServices::ShowToast(SceneFlowServices::TranslateContent("Download failed"));
  }
  // Fetched again because the indicator may have changed during the wait. It is hidden after
  // success and failure alike.
  if ((indicator = SmallLoadingUI::Instance())) indicator->HideLoading();
}

}  // namespace game
