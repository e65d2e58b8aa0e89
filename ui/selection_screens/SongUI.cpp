/*
 * Fills a reusable list row from a song and the player's state for it, then answers the taps on
 * it. SetInfo stores the song and its id first, because updateSongStatus and ShowDownloadState
 * read them from the row instead of taking them as arguments. RefreshCellView sends the stored
 * values through SetInfo again. Since the row object is refilled for other songs, optional parts
 * are switched off as well as on, and delayed callbacks hold a Ref to the row and test it before
 * use.
 */
#include "ui/selection_screens/SongUI.h"

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/delivery/DownloadManager.h"
#include "content/songs/SongServices.h"
#include "core/music/MusicPlayerScreen.h"
#include "core/play/level/LevelController.h"
#include "core/play/ui/SongOptionPopup.h"
#include "core/scoring/PlayOutcome.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/ui/LabelLayout.h"
#include "engine/ui/TextFit.h"
#include "progression/rewards/HighScore.h"
#include "ui/selection/SwapCharacterSelect.h"
#include "ui/selection_screens/SelectGameNoteDirection.h"
#include "ui/selection_screens/SongListServices.h"
#include "ui/toolkit/NumberDisplays.h"

namespace game {

namespace {
void Show(const Ref<GameObject>& go, bool value) {
  if (GameObject* g = go.get()) g->SetActive(value);
}
// A count on an unlock offer's face (its icon beside it) is laid out at
// once: the row may be looked at before the face's next layout.
void SetText(const Ref<Text>& label, const std::string& value) {
  Text* t = label.get();
  // Unchanged text stops here, so a refill with the same values costs no new layout.
  if (!t || t->text == value) return;
  t->text = value;
  if (GameObject* face = t->gameObject()->ParentObject())
    if (auto* layout = face->GetComponent<ILabelLayout>()) layout->LabelChanged(*t);
}
// A name on one line of its label: set smaller down to `smallest`, then cut
// short. A mod's song and week names may run to any length. `size`: the
// label's own type size, taken the first time (rows are reused).
std::string FitLine(const Ref<Text>& label, int& size, const std::string& lead, const std::string& text, int smallest) {
  Text* t = label.get();
  auto* rect = t ? dynamic_cast<engine::RectTransform*>(t->transform()) : nullptr;
  if (!rect) return lead + text;
  // Read only once: after a long name the label may already stand at a reduced size, and taking
  // that as its own would keep later short names small.
  if (size <= 0) size = t->fontSize;
  // The label is only borrowed for measuring. Its old text goes back afterwards, so that SetText,
  // which compares old with new, still notices the change and lays out the face.
  const std::string kept = t->text;
  // With the window's rounding to spare.
  const float widen = engine::TextLabel::MeasuresFonts() ? 1.05f : 1.1f;
  const float room = rect->rect().width;
  t->text = lead + text;
  // The floor never lies above the label's own size: a label set at 16 with a smallest size of 22
  // is held at 16, not enlarged.
  engine::ShrinkToWidth(*t, room, size, std::min(smallest, size), widen);
  t->text = kept;
  return engine::CutToWidth(*t, lead, text, room, widen);
}
bool OffersAds(SongUnlockType type) { return type == SongUnlockType::ALL || type == SongUnlockType::BY_ADS; }
bool OffersCoins(SongUnlockType type) { return type == SongUnlockType::ALL || type == SongUnlockType::BY_COIN; }
}  // namespace

void SongUI::SetInfo(const std::string& indexText, std::shared_ptr<Song> shown, int highScoreStars, int adsRemaining,
                     bool isLiked, bool unlocked, int totalAdsToUnlock) {
  (void)highScoreStars;
  song = std::move(shown);
  // A null song ends the fill here: the row then holds no song, while its labels and songID stay
  // as they were.
  if (!song) return;
  songID = song->id;
  if (SelectGameNoteDirection* direction = selectGameNoteDirection.get()) direction->Init(song, this);
  SetText(indexTxt, indexText);
  // Debug mode puts the index before the name, such as "7.Name", and skips both the fitting and
  // the advertisement tag.
  if (PlayerDataStore::ThisRun().debugMode) SetText(songNameTxt, indexText + "." + song->songName);
  else if (fitsNamesToBoxes)
    SetText(songNameTxt, FitLine(songNameTxt, nameSize_, song->songType == SongType::ADS ? ADS_TAG : "", song->songName,
                                 kSmallestName));
  else SetText(songNameTxt, (song->songType == SongType::ADS ? ADS_TAG : "") + song->songName);
  SetText(singerTxt,
          fitsNamesToBoxes ? FitLine(singerTxt, singerSize_, "", song->singer, kSmallestSinger) : song->singer);
  if (TabHeader* star = favoriteStar.get()) star->setActive(isLiked);
  // Needs song and songID set above: the unlock offers come from the song, and the rating is
  // looked up by the id.
  updateSongStatus(unlocked, adsRemaining);
  totalNumAdsToUnlock = totalAdsToUnlock;
  numAdsRemaining = adsRemaining;
  isUnlocked = unlocked;
  // Looked up only while the reference is empty, so a label assigned by the owner is kept and a
  // found one is not searched for again.
  if (!highScore)
    if (Transform* label = transform()->Find("UnlockGroup/Highscore"))
      highScore = label->gameObject()->GetComponent<HighScore>();
  if (HighScore* best = highScore.get()) best->RefreshInfo(gameMode, songID);
  ShowDownloadState();
  if (gNewIcon) Show(gNewIcon, song->IsNew());
  if (SwapCharacterSelect* swap = swapCharacterSelect.get()) swap->Init(song);
  if (btnPreviewMusic)
    Show(btnPreviewMusic, GameConfig::SONG_MUSIC_PREVIEW_ENABLE >= 1 && !song->MusicPreviewAssetUrl().empty());
  if (NumberSprite* week = numberSpriteWeek.get()) week->SetNumber(song->week);
  const auto showNumber = [](const Ref<NumberSprite>& digits, int value) {
    NumberSprite* n = digits.get();
    if (!n) return;
    if (value > 0) n->SetNumber(value);
    n->gameObject()->SetActive(value > 0);
  };
  // Integer division: 87 points show as 8, while 9 points give 0 and hide the digits.
  showNumber(numberSpriteDifficulty, song->maxPP > 0 ? song->maxPP / 10 : 0);
  showNumber(numberSpriteBPM, song->bpm);
}

void SongUI::ShowDownloadState() {
  showsDownload_ = false;
  DownloadButtonUI* download = downloadButton.get();
  if (!download || !song) return;
  // When no isDownloaded check is installed, only songs included in the build count as being on
  // the device.
  const bool onDevice = song->isIncludeInBuild || (SongServices::isDownloaded && SongServices::isDownloaded(*song));
  DownloadManager* queue = DownloadManager::Instance.get();
  if (onDevice) {
    download->gameObject()->SetActive(false);
  } else if (GameConfig::ENABLE_DOWNLOAD_SONG_BUTTON >= 1 && queue) {
    download->gameObject()->SetActive(true);
    // This flag decides whether Update polls the queue. It stays false for a row without a running
    // download, whose Update then returns at once.
    showsDownload_ = queue->IsDownloadingSong(song);
    Show(download->iconLoading, showsDownload_);
  } else {
    download->gameObject()->SetActive(false);
    Show(download->iconLoading, false);
  }
}

void SongUI::Update() {
  // The download's own callbacks reach only the row that started it: a row
  // made on a later visit of the list looks for its end itself.
  if (!showsDownload_) return;
  DownloadManager* queue = DownloadManager::Instance.get();
  // Once the queue no longer has the song, the state is worked out afresh: a delivered song loses
  // its button, and one that failed keeps the button without the dot. The same call clears the
  // flag, so the polling stops.
  if (!queue || !queue->IsDownloadingSong(song)) ShowDownloadState();
}

void SongUI::CopySwapChoiceToLevel() const {
  // Without a selector this writes false, so a swap chosen on another row does not carry over.
  if (LevelController* level = LevelController::ins)
    level->isSwapCharacter = swapCharacterSelect && swapCharacterSelect->isSwapCharacter;
}

void SongUI::updateSongStatus(bool unlocked, int adsRemaining) {
  const auto tint = [this](size_t i) {
    // A palette with too few colours leaves the background as it is instead of reading past its
    // end.
    if (Image* bg = mainBackground.get(); bg && i < backgroundColor.size()) bg->color = backgroundColor[i];
  };
  Show(unlockGroup, unlocked);
  Show(iconLock, !unlocked);
  // Hidden first whatever the state, because the row may have shown a price for its previous song.
  // Only a locked song that passes the coin test below brings it back.
  Show(unlockByCoinObject, false);
  if (TabHeader* star = favoriteStar.get()) star->gameObject()->SetActive(unlocked);
  if (tabHeader) tabHeader->gameObject()->SetActive(unlocked);
  if (unlocked) {
    Show(unlockButton, false);
    tint(1);
  } else {
    tint(0);
    // Without a song the ads offer is still shown, but the coin offer is not, since its price is
    // read from the song.
    const SongUnlockType type = song ? song->unlockType : SongUnlockType::ALL;
    if (OffersAds(type)) {
      SetText(numAdsRemainText, "x" + std::to_string(adsRemaining));
      Show(unlockButton, true);
    } else {
      Show(unlockButton, false);
    }
    if (GameConfig::IS_COIN_SYSTEM_ENABLED >= 1 && OffersCoins(type) && song) {
      SetText(numCoinNeedText, std::to_string(song->GetCoinToUnlock()));
      Show(unlockByCoinObject, true);
    }
  }
  if (songOption) Show(songOption, unlocked);
  // Ratings are kept per difficulty, so the badge follows the level controller's current one; the
  // same song can show another badge after the picker moves.
  const Difficulty difficulty = LevelController::ins ? LevelController::ins->gameDifficultMode : Difficulty::normal;
  SetRating(PlayerDataStore::GetRating(songID, difficulty, gameMode));
}

void SongUI::SetRating(int rating) {
  Image* badge = ratingImage.get();
  if (!badge) return;
  // A value without a sprite hides the badge, so the index below stays within the list.
  // RatingLevel::None hides it too, even when a sprite exists for it.
  if (rating < 0 || rating >= static_cast<int>(ratingSprites.size())) {
    badge->gameObject()->SetActive(false);
    return;
  }
  badge->sprite = ratingSprites[static_cast<size_t>(rating)];
  badge->gameObject()->SetActive(rating != static_cast<int>(RatingLevel::None));
}

void SongUI::AllowSongLeaderboard(std::function<void(std::shared_ptr<Song>)> onClicked) {
  // The level controller's mode decides whether a board applies; the row's own mode serves only
  // when there is no controller.
  const GameMode mode = LevelController::ins ? LevelController::ins->gameMode : gameMode;
  const bool applies = songLeaderboardApplies && songLeaderboardApplies(mode);
  if (!applies) {
    Show(songLeaderBoardIcon, false);
    return;
  }
  Button* button = songLeaderboardButton.get();
  if (!onClicked || !button) {
    if (button) button->gameObject()->SetActive(false);
    return;
  }
  // Rows are wired again when reused. Without this, one click would call back once for each
  // earlier wiring.
  button->onClick.RemoveAllListeners();
  Ref<SongUI> self(this);
  // The song is read at the click, not captured here, so a refilled row reports the song it shows
  // now.
  button->onClick.AddListener([self, onClicked] {
    if (SongUI* row = self.get()) onClicked(row->song);
  });
  // A song without a best score shows no board.
  button->gameObject()->SetActive(!highScore || highScore->gameObject()->activeSelf());
}

void SongUI::RefreshCellView() {
  if (!song) return;
  // The index text is taken back from the label, as the row keeps no other copy of it. The 0
  // stands in for the star count, which SetInfo ignores.
  SetInfo(indexTxt ? indexTxt->text : std::string(), song, 0, numAdsRemaining,
          PlayerDataStore::IsFavoriteSong(gameMode, songID), isUnlocked, totalNumAdsToUnlock);
}

void SongUI::DisplayRatingAnimation(std::function<void()> callback, int rating) {
  Image* badge = animRatingImage.get();
  const auto index = static_cast<size_t>(rating);
  // A negative rating has to be tested as an int: converted to size_t it becomes a huge index.
  if (!ratingImage || !badge || rating < 0 || index >= ratingSprites.size()) {
    // Nothing to fly in: the new badge shows at once.
    SetRating(rating);
    if (callback) callback();
    return;
  }
  badge->sprite = ratingSprites[index];
  AudioClip* in = index < ratingSoundIn.size() ? ratingSoundIn[index].get() : nullptr;
  AudioClip* out = index < ratingSoundOut.size() ? ratingSoundOut[index].get() : nullptr;
  // The badge starts at ten times its size and shrinks to 1 in half a second, which makes it seem
  // to drop onto the row.
  badge->transform()->localScale = Vector3(10, 10, 10);
  badge->gameObject()->SetActive(true);
  Ref<SongUI> self(this);
  Tweens::Scale(badge->transform(), 1.0f, 0.5f)->SetEase(Ease::InSine)->OnComplete([self, in, out, callback, rating] {
    SongUI* row = self.get();
    // A row gone by now ends the sequence: there is no shake, no sound and no callback.
    if (!row) return;
    if (in) SceneFlowServices::PlayClip(in);
    Transform* bg = row->mainBackground ? row->mainBackground->transform() : row->transform();
    Tweens::PunchPosition(bg, Vector3(50, 50, 50), 0.5f, 20, 1)
        ->SetEase(Ease::OutBounce)
        ->OnComplete([self, out, callback, rating] {
          // From here the callback runs even if the row has gone. It comes before SetRating, so
          // the row's own badge still shows the old rating while it runs.
          if (callback) callback();
          if (SongUI* r = self.get()) r->SetRating(rating);
          if (out) SceneFlowServices::PlayClip(out);
        });
  });
}

void SongUI::OnClickPreviewSong() {
  if (!song || song->MusicPreviewAssetUrl().empty()) return;
  // No callbacks are passed, so the player opens without waiting for the advertisement.
  SceneFlowServices::Ads().ShowAdsAndLoading(true, nullptr, nullptr);
  if (MusicPlayerScreen* player = MusicPlayerScreen::ins.get()) {
    player->OnClickButtonShow();
    player->Play(song);
  }
}

void SongUI::OnClickCustomSongOptionPopup() {
  if (SongOptionPopup* popup = SongOptionPopup::ins.get(); popup && song) popup->Show(song, gameMode);
}

void SongUI::OnBtnPlayClick() {
  // Raised before the label is looked up, so a row without a name label still reports the click
  // and only misses the animation.
  if (onClickSong) onClickSong();
  Text* name = songNameTxt.get();
  if (!name) return;
  Transform* t = name->transform();
  Ref<Transform> target(t);
  // The second half brings the name back from 1.5 wide and 0.2 high to full scale; without it the
  // label would stay squashed.
  Tweens::Scale(t, Vector3(1.5f, 0.2f, 0), 0.2f)->SetEase(Ease::InOutBounce)->OnComplete([target] {
    if (Transform* back = target.get()) Tweens::Scale(back, Vector3(1, 1, 1), 0.2f)->SetEase(Ease::InOutBounce);
  });
}

void SongUI::OnClickLikeSong() {
  if (TabHeader* star = favoriteStar.get()) star->setActive(true);
  PlayerDataStore::SetFavoriteSong(gameMode, songID, 1);
}

void SongUI::OnClickSongOption() {
  if (SongOptionPopup* popup = SongOptionPopup::ins.get()) popup->Show(song, gameMode);
}

void SongUI::OnClickDislikeSong() {
  if (TabHeader* star = favoriteStar.get()) star->setActive(false);
  PlayerDataStore::SetFavoriteSong(gameMode, songID, 0);
}

void SongUI::ToggleLikeSongForMode(GameMode mode) {
  // The stored state for the given mode decides, not the star, so the toggle is right even when
  // that mode differs from the row's own.
  const bool liked = !PlayerDataStore::IsFavoriteSong(mode, songID);
  if (TabHeader* star = favoriteStar.get()) star->setActive(liked);
  PlayerDataStore::SetFavoriteSong(mode, songID, liked ? 1 : 0);
}

SongUI::SongUI() = default;
SongUI::SongUI(const SongUI&) = default;
SongUI::~SongUI() = default;

}  // namespace game
