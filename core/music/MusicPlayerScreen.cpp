/*
 * Plays song previews through one audio source, in a panel that slides in and out. A song picked
 * by a button or from the list goes to Play, which pauses the background music and starts a
 * coroutine that loads the clip. From then on the fixed step copies the play position to the
 * slider and the time label, and near the end the stored repeat mode decides what follows.
 * currentSong and isPlaying together hold the state: a song without isPlaying is loading or
 * paused, and no song means that the play button has to pick one.
 */
#include "core/music/MusicPlayerScreen.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "base/audio/AudioManager2.h"
#include "base/log/DebugLogger.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/settings/StoredSettings.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "core/music/AudioClipDownload.h"
#include "core/play/level/LevelController.h"
#include "engine/app/Application.h"
#include "engine/files/SafePath.h"
#include "engine/math/Random.h"
#include "engine/objects/Messages.h"
#include "engine/text/Uri.h"
#include "engine/tweens/TransformTweens.h"

namespace game {

namespace {
// The initialiser runs for its side effect, binding the message name to the method; the bool
// argument is the showAd flag.
const bool kRegistered =
    Messages::Register<MusicPlayerScreen, bool>("OnClickButtonNext", &MusicPlayerScreen::OnClickButtonNext);

void Show(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}
void SetText(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->text = text;
}
void Tint(const Ref<Image>& image, Color c) {
  if (Image* i = image.get()) i->color = c;
}
}  // namespace

std::optional<std::string> MusicPlayerScreen::PreviewAddress(const std::string& url) {
  // Previews come from the catalogue, which is outside input: the web, or a
  // path inside the assets for the songs shipped with them.
  if (UrlPolicy::IsWebUrl(url)) return url;
  if (url.find(':') != std::string::npos) return std::nullopt;
  const std::optional<std::string> path = SafePath::JoinRelative(Application::streamingAssetsPath(), url);
  if (!path) return std::nullopt;
  return "file://" + *path;
}

// Returns a reference, so the empty list is static: it must outlive the call when there is no
// level.
const LevelController::SongList& MusicPlayerScreen::Songs() const {
  static const LevelController::SongList none;
  const LevelController* l = level.get();
  return l ? l->listSong : none;
}

void MusicPlayerScreen::Awake() {
  (void)kRegistered;
  // PreviewFromList is called without an object and finds the screen through this.
  ins = this;
}

void MusicPlayerScreen::Start() {
  ShowRandom();
  ShowRepeatType(PlayerDataStore::GetPlayRepeatMusicType());
  ChangeVolume(StoredSettings::CurrentVolume);
  // A duration of zero places the panel out of view at once, with no visible slide at the start.
  SlideTo(HiddenX(), 0);
}

bool MusicPlayerScreen::HasPreviewUrl(const Song* s) const { return s && !s->MusicPreviewAssetUrl().empty(); }
bool MusicPlayerScreen::IsOtherPreviewSong(const Song* s) const { return HasPreviewUrl(s) && !IsCurrentSong(s); }

// Asking for the song that is already current does nothing, so a second tap neither restarts it
// nor loads it again. That is why Hide and a failed load clear currentSong.
void MusicPlayerScreen::Play(std::shared_ptr<Song> song) {
  if (!song) return;
  if (currentSong && currentSong == song) return;
  currentSong = song;
  // Loading is not playing: the step update must not read the old clip's end.
  isPlaying = false;
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PauseBGM();
  if (AudioSource* source = audioSource.get()) source->Pause();
  ShowSongInfo(*song);
  // A load still under way is stopped first; otherwise it could finish later and put its clip in
  // place of the new song's.
  if (loadRoutine.IsRunning()) StopCoroutine(loadRoutine);
  loadRoutine = StartCoroutine(LoadPreviewAudio(song->MusicPreviewAssetUrl()));
}

void MusicPlayerScreen::ShowSongInfo(const Song& song) {
  SetText(songNameTxt, song.songName);
  SetText(songTimeTxt, "00:00");
  if (Slider* s = songPlayProgress.get()) s->set_value(0);
  Show(btnPlay, false);
  Show(btnPause, true);
}

// The url is taken by value because the coroutine outlives the call that starts it, and a
// reference could dangle after the wait.
Routine MusicPlayerScreen::LoadPreviewAudio(std::string url) {
  DebugLogger::LogInfo("Start play streaming audio: " + url);
  SetText(songNameTxt, SceneFlowServices::TranslateContent("Loading..."));
  const std::optional<std::string> address = PreviewAddress(url);
  if (!address) {
    OnLoadFailed("Not a preview address: " + url);
    co_return;
  }
  auto request = DownloadHandlerAudioClip::GetAudioClip(*address);
  request->timeoutMs = previewTimeoutMs;
  co_await request->Send();
  std::shared_ptr<AudioClip> clip = DownloadHandlerAudioClip::GetContent(*request);
  if (!clip) {
    // The reason is copied out before the request is disposed of. A request without an error of
    // its own can still hold no audio, hence the fallback text.
    std::string why = request->error().empty() ? "No audio in " + url : request->error();
    request->Dispose();
    OnLoadFailed(why);
    co_return;
  }
  // The source is given a bare pointer, so this member keeps the clip alive while it plays.
  clip_ = clip;
  AudioSource* source = audioSource.get();
  if (source) source->set_clip(clip.get());
  isPlaying = true;
  if (currentSong) SetText(songNameTxt, currentSong->songName);
  // The slider's range is the clip's length in seconds, which lets FixedUpdate write the play
  // position to it unscaled.
  if (Slider* s = songPlayProgress.get()) s->set_maxValue(clip->length());
  if (source) source->Play();
  request->Dispose();
}

void MusicPlayerScreen::OnLoadFailed(const std::string& error) {
  DebugLogger::LogError(error);
  SceneFlowServices::ShowToast(
      SceneFlowServices::TranslateContent("No ads or network is not available, please try again later"));
  // The loading look ends: the name is back, play is offered, and the song
  // no longer counts as current, so asking for it again retries.
  if (currentSong) SetText(songNameTxt, currentSong->songName);
  // Cleared only after the name has been read from it above.
  currentSong.reset();
  isPlaying = false;
  Show(btnPause, false);
  Show(btnPlay, true);
}

void MusicPlayerScreen::ChangeVolume(float volume) {
  if (AudioSource* source = audioSource.get()) source->volume = volume;
}

// Counts from where the panel stands now: at x 0 with a width of 600 the result is -610, the width
// plus a gap of 10 to the left. Without a panel or a RectTransform it is 0.
float MusicPlayerScreen::HiddenX() const {
  const GameObject* panel = container.get();
  if (!panel) return 0;
  auto* rect = dynamic_cast<const RectTransform*>(panel->transform());
  if (!rect) return 0;
  return rect->anchoredPosition.x - 10 - rect->rect().width;
}

void MusicPlayerScreen::SlideTo(float x, float duration) {
  GameObject* panel = container.get();
  if (!panel) return;
  auto* rect = dynamic_cast<RectTransform*>(panel->transform());
  if (!rect) return;
  // A slide still running would go on writing x and pull against the new target.
  Tweens::Kill(rect);
  if (duration <= 0) {
    rect->anchoredPosition.x = x;
    return;
  }
  Tweens::AnchorPosX(rect, x, duration);
}

void MusicPlayerScreen::OnClickButtonShow() { SlideTo(0, kSlideTime); }

void MusicPlayerScreen::OnClickButtonHide() { SlideTo(HiddenX(), kSlideTime); }

// Ends the preview altogether and hands the sound back to the background music, whereas
// OnClickButtonHide only slides the panel away and leaves the preview playing.
void MusicPlayerScreen::Hide() {
  isPlaying = false;
  if (loadRoutine.IsRunning()) StopCoroutine(loadRoutine);
  Show(container, false);
  if (AudioSource* source = audioSource.get()) source->Pause();
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlayBGM();
  currentSong.reset();
}

void MusicPlayerScreen::OnClickButtonPlay() {
  if (isPlaying) return;
  // A current song is resumed where it was paused; without one, a random song with a preview is
  // loaded through Play.
  if (currentSong) {
    if (AudioSource* source = audioSource.get()) source->UnPause();
    Show(btnPlay, false);
    Show(btnPause, true);
    isPlaying = true;
    return;
  }
  std::vector<std::shared_ptr<Song>> candidates;
  for (const auto& s : Songs())
    if (IsOtherPreviewSong(s.get())) candidates.push_back(s);
  if (!candidates.empty()) Play(candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))]);
}

void MusicPlayerScreen::OnClickButtonPause() {
  if (AudioSource* source = audioSource.get()) source->Pause();
  Show(btnPause, false);
  Show(btnPlay, true);
  isPlaying = false;
}

void MusicPlayerScreen::ShowAd() { SceneFlowServices::Ads().ShowAdsAndLoading(true, nullptr, nullptr); }

std::shared_ptr<Song> MusicPlayerScreen::Neighbour(int step) const {
  // Random play picks any other song with a preview; in order, the one beside
  // the current song, wrapping at both ends.
  const bool random = PlayerDataStore::IsPlayRandomMusic();
  std::vector<std::shared_ptr<Song>> candidates;
  for (const auto& s : Songs())
    if (random ? IsOtherPreviewSong(s.get()) : HasPreviewUrl(s.get())) candidates.push_back(s);
  if (candidates.empty()) return nullptr;
  const int count = static_cast<int>(candidates.size());
  if (random) return candidates[static_cast<size_t>(Random::Range(0, count))];
  // Stays -1 when there is no current song or it is not among the candidates.
  int i = -1;
  for (int k = 0; k < count; ++k)
    if (IsCurrentSong(candidates[static_cast<size_t>(k)].get())) i = k;
  // With three candidates, 2 wraps to 0, and -1 also gives 0, so next starts at the first song.
  if (step > 0) return candidates[static_cast<size_t>(i < count - 1 ? i + 1 : 0)];
  // With three candidates, 0 and -1 both give 2, the last song, while 2 gives 1.
  return candidates[static_cast<size_t>((i < 1 ? count : i) - 1)];
}

void MusicPlayerScreen::OnClickButtonNext(bool showAd) {
  auto next = Neighbour(1);
  if (!next) return;
  Play(next);
  if (showAd) ShowAd();
}

void MusicPlayerScreen::OnClickButtonPrevious() {
  auto previous = Neighbour(-1);
  if (!previous) return;
  Play(previous);
  ShowAd();
}

void MusicPlayerScreen::ShowRandom() {
  Tint(btnRandomImage, PlayerDataStore::IsPlayRandomMusic() ? Color(1, 1, 1, 1) : disabledColor);
}

void MusicPlayerScreen::OnClickButtonRandomMusic() {
  PlayerDataStore::SetPlayRandomMusic(PlayerDataStore::IsPlayRandomMusic() ? 0 : 1);
  ShowRandom();
}

void MusicPlayerScreen::ShowRepeatType(int type) {
  switch (type) {
    case PLAY_REPEAT_NONE:
      SetText(repeatTypeTxt, "");
      Tint(btnRepaeatImage, disabledColor);
      break;
    case PLAY_REPEAT_ONE:
      SetText(repeatTypeTxt, SceneFlowServices::TranslateContent("ONE"));
      Tint(btnRepaeatImage, Color(1, 1, 1, 1));
      break;
    case PLAY_REPEAT_ALL:
      SetText(repeatTypeTxt, SceneFlowServices::TranslateContent("ALL"));
      Tint(btnRepaeatImage, Color(1, 1, 1, 1));
      break;
    default: break;
  }
}

void MusicPlayerScreen::OnClickButtonRepeatMusic() {
  // Steps through the three modes in a circle: 0, 1, 2, then (2 + 1) % 3 = 0.
  const int type = (PlayerDataStore::GetPlayRepeatMusicType() + 1) % 3;
  PlayerDataStore::SetPlayRepeatMusicType(type);
  ShowRepeatType(type);
}

// Fractions are dropped and minutes wrap at the hour: 125.7 gives "02:05", and so does 3725. Zero
// and negative input give "00:00".
std::string MusicPlayerScreen::FormatTime(float seconds) {
  const long long whole = seconds > 0 ? static_cast<long long>(seconds) : 0;
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld", (whole / 60) % 60, whole % 60);
  return text;
}

void MusicPlayerScreen::FixedUpdate() {
  AudioSource* source = audioSource.get();
  if (!isPlaying || !source || !source->clip()) return;
  const float position = source->time();
  if (Slider* s = songPlayProgress.get()) s->set_value(position);
  SetText(songTimeTxt, FormatTime(position));
  // The position is only sampled once per step and might never be seen at the exact length, so the
  // end counts as reached kEndMargin before it.
  if (position >= source->clip()->length() - kEndMargin) OnSongEnded();
}

void MusicPlayerScreen::OnSongEnded() {
  AudioSource* source = audioSource.get();
  switch (PlayerDataStore::GetPlayRepeatMusicType()) {
    case PLAY_REPEAT_ONE:
      if (source) {
        source->set_time(0);
        source->Play();
      }
      break;
    case PLAY_REPEAT_ALL:
      // Cleared before moving on, so that the following steps do not report the same end again
      // while the next clip loads.
      isPlaying = false;
      OnClickButtonNext(false);
      break;
    // Rewinds and pauses but keeps currentSong, so the play button starts the same clip from the
    // beginning without loading it again.
    default:
      if (source) {
        source->set_time(0);
        source->Pause();
      }
      if (Slider* s = songPlayProgress.get()) s->set_value(0);
      isPlaying = false;
      Show(btnPause, false);
      Show(btnPlay, true);
      break;
  }
}

void MusicPlayerScreen::OnSongProgressChanged(float value) {
  AudioSource* source = audioSource.get();
  if (!source || !source->clip()) return;
  // Differences of up to a second are not seeks. The values FixedUpdate writes to the slider match
  // the play position and fall in this range: at 30 seconds, 30.8 is ignored and 45 jumps.
  if (std::fabs(static_cast<float>(source->time()) - value) <= 1.0f) return;
  // Seeking stops kSeekMargin short of the end. For a clip shorter than that the limit is 0, which
  // keeps the clamp's bounds in order.
  const float last = std::max(0.0f, source->clip()->length() - kSeekMargin);
  source->set_time(std::clamp(value, 0.0f, last));
}

// Songs without a preview are dropped before the ad is requested. The panel slides in first, and
// Play then fills it with the loading state.
void MusicPlayerScreen::PreviewFromList(std::shared_ptr<Song> song) {
  if (!song || song->MusicPreviewAssetUrl().empty()) return;
  ShowAd();
  MusicPlayerScreen* screen = ins.get();
  if (!screen) return;
  screen->OnClickButtonShow();
  screen->Play(std::move(song));
}

}  // namespace game
