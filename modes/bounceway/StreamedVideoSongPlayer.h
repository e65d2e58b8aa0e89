#pragma once
// A streamed video as the source of a hop song: the player remembers which
// music controller asked for the video and can start it part way in. The
// scene keeps one ready; the mode's own songs play from audio files.
#include <string>

#include "core/music/MusicController.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "platform/video/StreamedVideoPlayer.h"

namespace game::Bounceway {

class StreamedVideoSongPlayer;

// A music controller whose song comes from a streamed video.
class StreamedVideoMusicController : public MusicController {
 public:
  std::string TypeName() const override { return "Bounceway::StreamedVideoMusicController"; }
  engine::Ref<StreamedVideoSongPlayer> player;
};

class StreamedVideoSongPlayer
    : public engine::CopyableComponent<StreamedVideoSongPlayer, platform::StreamedVideoPlayer> {
 public:
  std::string TypeName() const override { return "Bounceway::StreamedVideoSongPlayer"; }

  bool autoPlayAfterLoaded = false;
  int loadCount = 0;
  engine::Ref<StreamedVideoMusicController> requester;
  engine::Event<> onLoadedError;

  void LoadVideo(StreamedVideoMusicController* controller, const std::string& address);
  using platform::StreamedVideoPlayer::Play;
  // From startTime seconds in; 0 or less plays from where the video stands.
  void Play(double startTime);
};

}  // namespace game::Bounceway
