#pragma once
// Music player backend for a streamed video. In video mode the video gives
// picture, sound and clock; when the map marks the video as picture only, the
// song's own audio tracks play through the base player and the video follows.
// Also plays stand-alone streamed clips through Preload / Play / Pause.
#include "core/music/MusicPlayer.h"
#include "engine/objects/Behaviour.h"
#include "platform/video/StreamedVideoPlayer.h"

namespace game {

class SongStreamVideoPlayer : public MusicPlayer {
 public:
  std::string TypeName() const override { return "SongStreamVideoPlayer"; }

  Ref<platform::StreamedVideoEvents> streamEvents;
  Ref<platform::StreamedVideoPlayer> streamPlayer;
  Ref<VideoPlayer> videoPlayer;
  bool isVideoOnly = false;
  bool isStreamReadyToStart = false;
  bool isVideoPlayerSeekComplete = false;
  bool isStreamLoadError = false;
  int startTime = 0;
  int endTime = 0;
  Ref<GameObject> gLoadingError;
  bool isPlayed = false;

  double GetTime() override;
  bool IsPlaying() override;
  bool IsSongAudioReady() override;
  void LoadSongAudio(Song* song, AudioClip* clip) override;
  void SetVolume(bool isVoice, float volume) override;
  void LoadSongAudio(Song* song, const MusicMapData* mapData) override;
  void ChangePlaybackSpeed(float speed) override;
  void Pause() override;
  void Play() override;
  float GetLength() override;
  void ChangeTime(float time) override;

  void Preload();
  void OnVideoReadyToStart();
  void OnSeekComplete(VideoPlayer* vp);
  void OnPreloadReady();
  void OnPreloadError(const std::string& message);
  void OnPreloadSeekComplete(VideoPlayer* vp);

  // Streamed addresses are plain video ids or http / https addresses.
  static bool IsAllowedAddress(const std::string& address);

 private:
  Routine CheckStreamError();
  static Routine PlayWhenSeeked(Ref<SongStreamVideoPlayer> self);
  bool PreloadChecked();
};

// Turns an engine video player's start and end into two event lists.
class VideoPlayerListener : public Behaviour {
 public:
  std::string TypeName() const override { return "VideoPlayerListener"; }
  Ref<VideoPlayer> videoPlayer;
  Event<> OnVideoStart;
  Event<> OnVideoStop;
  void Start() override;
};

}  // namespace game
