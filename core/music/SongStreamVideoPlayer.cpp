/*
 * Plays a song against a streamed video, with isVideoOnly choosing whether sound and clock come
 * from the video or from the base player's audio tracks. Loading a map sets that mode, takes the
 * map's video player, starts the preload and arms a timeout; the ready event or the timeout then
 * reports the song as loaded. Two flags link the callbacks: isStreamReadyToStart ends loading, and
 * isVideoPlayerSeekComplete lets a pending Play begin. Callers work in song time, which is the
 * video position minus startTime. Preload is a separate entry for clips played without a map.
 */
#include "core/music/SongStreamVideoPlayer.h"

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "engine/objects/Transform.h"
#include "engine/routines/Routines.h"

namespace game {

bool SongStreamVideoPlayer::IsAllowedAddress(const std::string& address) {
  size_t scheme = address.find("://");
  if (scheme == std::string::npos) return address.find(':') == std::string::npos;
  std::string s = address.substr(0, scheme);
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s == "http" || s == "https";
}

bool SongStreamVideoPlayer::PreloadChecked() {
  if (!streamPlayer) return false;
  if (!IsAllowedAddress(streamPlayer->videoAddress)) {
    Debug::LogError("Refused video address: " + streamPlayer->videoAddress);
    return false;
  }
  streamPlayer->Preload();
  return true;
}

double SongStreamVideoPlayer::GetTime() {
  if (isVideoOnly) return MusicPlayer::GetTime();
  if (!videoPlayer) return 0;
  // With startTime 12, a video position of 15.5 gives song time 3.5.
  return static_cast<float>(videoPlayer->time()) - static_cast<float>(startTime);
}

bool SongStreamVideoPlayer::IsPlaying() {
  if (isVideoOnly) return MusicPlayer::IsPlaying();
  return videoPlayer && videoPlayer->isPlaying();
}

float SongStreamVideoPlayer::GetLength() {
  if (isVideoOnly) return MusicPlayer::GetLength();
  double len = videoPlayer ? videoPlayer->length() : 0.0;
  // An endTime of 0 means no cut. With startTime 10 and endTime 90, a 200 second video gives 80,
  // while a 60 second one stops before the cut and gives 50.
  if (endTime > 0 && len > endTime) return static_cast<float>(endTime - startTime);
  return static_cast<float>(len) - static_cast<float>(startTime);
}

bool SongStreamVideoPlayer::IsSongAudioReady() {
  return isStreamReadyToStart && (!isVideoOnly || MusicPlayer::IsSongAudioReady());
}

void SongStreamVideoPlayer::LoadSongAudio(Song* song_, AudioClip* clip) {
  if (isVideoOnly) MusicPlayer::LoadSongAudio(song_, clip);
}

void SongStreamVideoPlayer::SetVolume(bool isVoice, float volume) {
  if (isVideoOnly) MusicPlayer::SetVolume(isVoice, volume);
}

void SongStreamVideoPlayer::LoadSongAudio(Song* song_, const MusicMapData* mapData) {
  // Set before anything else, because the base calls here and in the other methods branch on it.
  isVideoOnly = mapData != nullptr && mapData->isStreamVideoOnly;
  if (isVideoOnly) MusicPlayer::LoadSongAudio(song_, mapData);
  if (mapData != nullptr && mapData->videoPlayer) {
    videoPlayer = mapData->videoPlayer;
    streamPlayer = Ref<platform::StreamedVideoPlayer>(
        mapData->videoPlayer->gameObject()->GetComponent<platform::StreamedVideoPlayer>());
  }
  // The result is not needed: after a refusal the CheckStreamError timeout still ends the loading.
  PreloadChecked();
  if (isVideoOnly) {
    if (auto* own = GetComponent<AudioSource>()) own->volume = 0;
  }
  if (!streamEvents && streamPlayer) streamEvents = Ref<platform::StreamedVideoEvents>(streamPlayer->events());
  if (streamEvents) {
    streamEvents->readyToStart.Clear();
    streamEvents->readyToStart.Add(this, &SongStreamVideoPlayer::OnVideoReadyToStart);
  }
  if (videoPlayer) {
    // Removing first keeps a second load from registering the handler twice.
    videoPlayer->seekCompleted.Remove(this, &SongStreamVideoPlayer::OnSeekComplete);
    videoPlayer->seekCompleted.Add(this, &SongStreamVideoPlayer::OnSeekComplete);
  }
  StartCoroutine(CheckStreamError());
}

void SongStreamVideoPlayer::OnVideoReadyToStart() {
  // The flag is also set by the timeout, so a late ready event does not report the song as loaded
  // again.
  if (isStreamReadyToStart) return;
  DebugLogger::LogInfo("OnVideoReadyToStart");
  isStreamReadyToStart = true;
  ChangeTime(0);
  OnSongAudioLoaded();
}

void SongStreamVideoPlayer::OnSeekComplete(VideoPlayer*) {
  DebugLogger::LogInfo("OnSeekComplete");
  isVideoPlayerSeekComplete = true;
  if (gLoadingError) gLoadingError->SetActive(false);
}

void SongStreamVideoPlayer::ChangeTime(float time) {
  // Cleared before the seek is issued, so a completion raised during Seek is not overwritten.
  isVideoPlayerSeekComplete = false;
  if (isVideoOnly) MusicPlayer::ChangeTime(time);
  if (streamPlayer) streamPlayer->Seek(static_cast<double>(startTime) + time);
}

void SongStreamVideoPlayer::Play() {
  gameObject()->SetActive(true);
  isPlayed = true;
  // The wait runs on the routine host rather than on this component, and carries a Ref so it can
  // notice that the player is gone.
  Routines::Host()->StartCoroutine(PlayWhenSeeked(Ref<SongStreamVideoPlayer>(this)));
}

Routine SongStreamVideoPlayer::PlayWhenSeeked(Ref<SongStreamVideoPlayer> self) {
  while (self != nullptr && !self->isVideoPlayerSeekComplete) co_await NextFrame();
  if (self == nullptr) co_return;
  if (self->isVideoOnly) self->MusicPlayer::Play();
  if (self->streamPlayer) self->streamPlayer->Play();
}

void SongStreamVideoPlayer::Pause() {
  if (isVideoOnly) MusicPlayer::Pause();
  if (streamPlayer) streamPlayer->Pause();
}

void SongStreamVideoPlayer::ChangePlaybackSpeed(float speed) {
  if (isVideoOnly) MusicPlayer::ChangePlaybackSpeed(speed);
  if (videoPlayer) videoPlayer->playbackSpeed = speed;
}

void SongStreamVideoPlayer::Preload() {
  streamPlayer = Ref<platform::StreamedVideoPlayer>(GetComponent<platform::StreamedVideoPlayer>());
  videoPlayer = Ref<VideoPlayer>(GetComponent<VideoPlayer>());
  if (!streamPlayer) return;
  if (!videoPlayer) videoPlayer = Ref<VideoPlayer>(streamPlayer->videoPlayer());
  if (!streamEvents) streamEvents = Ref<platform::StreamedVideoEvents>(streamPlayer->events());
  if (streamEvents) {
    streamEvents->readyToStart.Add(this, &SongStreamVideoPlayer::OnPreloadReady);
    streamEvents->loadError.Add(this, &SongStreamVideoPlayer::OnPreloadError);
  }
  if (videoPlayer) videoPlayer->seekCompleted.Add(this, &SongStreamVideoPlayer::OnPreloadSeekComplete);
  // The handlers are attached by now, and a refusal takes the error path so that whoever waits on
  // the two flags is released.
  if (!PreloadChecked()) OnPreloadError("Refused video address");
}

void SongStreamVideoPlayer::OnPreloadReady() {
  ChangeTime(0);
  isStreamReadyToStart = true;
}

void SongStreamVideoPlayer::OnPreloadError(const std::string&) {
  isStreamReadyToStart = true;
  isVideoPlayerSeekComplete = true;
  isStreamLoadError = true;
}

void SongStreamVideoPlayer::OnPreloadSeekComplete(VideoPlayer*) { isVideoPlayerSeekComplete = true; }

Routine SongStreamVideoPlayer::CheckStreamError() {
  co_await Seconds(GameConfig::TIME_WAIT_YOUTUBE_LOAD);
  if ((videoPlayer && videoPlayer->isPlaying()) || isStreamReadyToStart) co_return;
  // Nothing became ready in time: both flags are forced so that a waiting Play can go on, and the
  // song is still reported as loaded below, with the error object shown.
  isStreamReadyToStart = true;
  isVideoPlayerSeekComplete = true;
  if (streamPlayer && streamPlayer->loadingIndicator) {
    Transform* parent = streamPlayer->loadingIndicator->transform()->parent();
    if (parent) parent->gameObject()->SetActive(false);
  }
  if (gLoadingError) gLoadingError->SetActive(true);
  OnSongAudioLoaded();
}

void VideoPlayerListener::Start() {
  if (!videoPlayer) return;
  videoPlayer->started.Add(this, [this](VideoPlayer*) { OnVideoStart.Invoke(); });
  videoPlayer->loopPointReached.Add(this, [this](VideoPlayer*) { OnVideoStop.Invoke(); });
}

}  // namespace game
