/*
 * Drives a song from a streamed video, or keeps the video in step with the base player's audio
 * when the map marks it as picture only. LoadSongAudio with a map picks the mode and hooks up the
 * events; readiness then triggers a seek to the song's start, and completion of that seek releases
 * playback. Play may be called earlier, since it polls the seek flag frame by frame. If the video
 * does not become ready in time, CheckYoutubeError forces the same flags so the game is not left
 * waiting.
 */
#include "core/music/YoutubeVideoPlayer.h"

#include "core/play/config/GameConfig.h"
#include "content/util/DebugLogger.h"
#include "engine/routines/Routines.h"

namespace game {

bool YoutubeVideoPlayer::IsAllowedAddress(const std::string& address) {
  size_t scheme = address.find("://");
  if (scheme == std::string::npos) return address.find(':') == std::string::npos;
  std::string s = address.substr(0, scheme);
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s == "http" || s == "https";
}

bool YoutubeVideoPlayer::PreloadChecked() {
  if (!youtubePlayer) return false;
  if (!IsAllowedAddress(youtubePlayer->videoAddress)) {
    Debug::LogError("Refused video address: " + youtubePlayer->videoAddress);
    return false;
  }
  youtubePlayer->Preload();
  return true;
}

float YoutubeVideoPlayer::GetTime() {
  if (isVideoOnly) return MusicPlayer::GetTime();
  if (!videoPlayer) return 0;
  return static_cast<float>(videoPlayer->time()) - static_cast<float>(startTime);
}

float YoutubeVideoPlayer::GetLength() {
  if (isVideoOnly) return MusicPlayer::GetLength();
  double len = videoPlayer ? videoPlayer->length() : 0.0;
  // The cut applies only if the video runs past it: startTime 5, endTime 65 and a 100 second video
  // give 60.
  if (endTime > 0 && len > endTime) return static_cast<float>(endTime - startTime);
  return static_cast<float>(len) - static_cast<float>(startTime);
}

bool YoutubeVideoPlayer::IsSongAudioReady() {
  // In picture-only mode both sources must be ready, as the audio tracks load apart from the
  // video.
  return isYoutubeReadyToStart && (!isVideoOnly || MusicPlayer::IsSongAudioReady());
}

void YoutubeVideoPlayer::LoadSongAudio(Song* song_, AudioClip* clip) {
  // In video mode the sound belongs to the video, so the clip is ignored.
  if (isVideoOnly) MusicPlayer::LoadSongAudio(song_, clip);
}

void YoutubeVideoPlayer::SetVolume(bool isVoice, float volume) {
  if (isVideoOnly) MusicPlayer::SetVolume(isVoice, volume);
}

void YoutubeVideoPlayer::LoadSongAudio(Song* song_, const MusicMapData* mapData) {
  isVideoOnly = mapData != nullptr && mapData->isYoutubeVideoOnly;
  if (isVideoOnly) MusicPlayer::LoadSongAudio(song_, mapData);
  if (mapData != nullptr && mapData->videoPlayer) {
    videoPlayer = mapData->videoPlayer;
    youtubePlayer = Ref<platform::StreamedVideoPlayer>(
        mapData->videoPlayer->gameObject()->GetComponent<platform::StreamedVideoPlayer>());
  }
  PreloadChecked();
  if (isVideoOnly) {
    if (auto* own = GetComponent<AudioSource>()) own->volume = 0;
  }
  if (!youtubeEvents && youtubePlayer) youtubeEvents = Ref<platform::StreamedVideoEvents>(youtubePlayer->events());
  if (youtubeEvents) {
    // Clear drops every listener of this event, including OnPreloadReady if Preload ran before,
    // leaving one handler for readiness.
    youtubeEvents->readyToStart.Clear();
    youtubeEvents->readyToStart.Add(this, &YoutubeVideoPlayer::OnVideoReadyToStart);
  }
  if (videoPlayer) {
    videoPlayer->seekCompleted.Remove(this, &YoutubeVideoPlayer::OnSeekComplete);
    videoPlayer->seekCompleted.Add(this, &YoutubeVideoPlayer::OnSeekComplete);
  }
  StartCoroutine(CheckYoutubeError());
}

void YoutubeVideoPlayer::OnVideoReadyToStart() {
  if (isYoutubeReadyToStart) return;
  DebugLogger::LogInfo("OnVideoReadyToStart");
  isYoutubeReadyToStart = true;
  // Song time 0 is startTime in the video; this seek also clears the seek flag, so Play waits for
  // its completion.
  ChangeTime(0);
  OnSongAudioLoaded();
}

void YoutubeVideoPlayer::OnSeekComplete(VideoPlayer*) {
  DebugLogger::LogInfo("OnSeekComplete");
  isVideoPlayerSeekComplete = true;
  // A seek that completes after the timeout takes the error object away again.
  if (gLoadingError) gLoadingError->SetActive(false);
}

void YoutubeVideoPlayer::ChangeTime(float time) {
  isVideoPlayerSeekComplete = false;
  if (isVideoOnly) MusicPlayer::ChangeTime(time);
  // ChangeTime(10) with startTime 5 seeks the video to 15, while the audio tracks above go to 10.
  if (youtubePlayer) youtubePlayer->Seek(static_cast<double>(startTime) + time);
}

void YoutubeVideoPlayer::Play() {
  gameObject()->SetActive(true);
  isPlayed = true;
  Routines::Host()->StartCoroutine(PlayWhenSeeked(Ref<YoutubeVideoPlayer>(this)));
}

Routine YoutubeVideoPlayer::PlayWhenSeeked(Ref<YoutubeVideoPlayer> self) {
  while (self != nullptr && !self->isVideoPlayerSeekComplete) co_await NextFrame();
  // The Ref turns null if the player is destroyed during the wait, and nothing may be touched
  // then.
  if (self == nullptr) co_return;
  if (self->isVideoOnly) self->MusicPlayer::Play();
  if (self->youtubePlayer) self->youtubePlayer->Play();
}

void YoutubeVideoPlayer::Pause() {
  if (isVideoOnly) MusicPlayer::Pause();
  if (youtubePlayer) youtubePlayer->Pause();
}

void YoutubeVideoPlayer::ChangePlaybackSpeed(float speed) {
  if (isVideoOnly) MusicPlayer::ChangePlaybackSpeed(speed);
  // The video gets the same speed as the audio tracks, or the two would drift apart.
  if (videoPlayer) videoPlayer->playbackSpeed = speed;
}

void YoutubeVideoPlayer::Preload() {
  youtubePlayer = Ref<platform::StreamedVideoPlayer>(GetComponent<platform::StreamedVideoPlayer>());
  videoPlayer = Ref<VideoPlayer>(GetComponent<VideoPlayer>());
  if (!youtubePlayer) return;
  // The player component on this object comes first; the stream's own player is the fallback.
  if (!videoPlayer) videoPlayer = Ref<VideoPlayer>(youtubePlayer->videoPlayer());
  if (!youtubeEvents) youtubeEvents = Ref<platform::StreamedVideoEvents>(youtubePlayer->events());
  if (youtubeEvents) {
    youtubeEvents->readyToStart.Add(this, &YoutubeVideoPlayer::OnPreloadReady);
    youtubeEvents->loadError.Add(this, &YoutubeVideoPlayer::OnPreloadError);
  }
  if (videoPlayer) videoPlayer->seekCompleted.Add(this, &YoutubeVideoPlayer::OnPreloadSeekComplete);
  if (!PreloadChecked()) OnPreloadError("Refused video address");
}

void YoutubeVideoPlayer::OnPreloadReady() {
  ChangeTime(0);
  isYoutubeReadyToStart = true;
}

// A failure sets the same two flags as success so that waiting code moves on; isYoutubeLoadError
// alone tells the two apart.
void YoutubeVideoPlayer::OnPreloadError(const std::string&) {
  isYoutubeReadyToStart = true;
  isVideoPlayerSeekComplete = true;
  isYoutubeLoadError = true;
}

void YoutubeVideoPlayer::OnPreloadSeekComplete(VideoPlayer*) { isVideoPlayerSeekComplete = true; }

Routine YoutubeVideoPlayer::CheckYoutubeError() {
  co_await Seconds(GameConfig::TIME_WAIT_YOUTUBE_LOAD);
  // A video that plays or has reported ready needs no rescue.
  if ((videoPlayer && videoPlayer->isPlaying()) || isYoutubeReadyToStart) co_return;
  isYoutubeReadyToStart = true;
  isVideoPlayerSeekComplete = true;
  if (youtubePlayer && youtubePlayer->loadingIndicator) {
    Transform* parent = youtubePlayer->loadingIndicator->transform()->parent();
    if (parent) parent->gameObject()->SetActive(false);
  }
  if (gLoadingError) gLoadingError->SetActive(true);
  OnSongAudioLoaded();
}

void VideoPlayerListener::Start() {
  if (!videoPlayer) return;
  videoPlayer->started.Add(this, [this](VideoPlayer*) { OnVideoStart.Invoke(); });
  // The engine raises this when playback reaches the end of the clip, so a looping video invokes
  // OnVideoStop on each pass.
  videoPlayer->loopPointReached.Add(this, [this](VideoPlayer*) { OnVideoStop.Invoke(); });
}

}  // namespace game
