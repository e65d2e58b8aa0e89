/*
 * Passes a video address to the streamed player for preloading, keeps the asking controller, and
 * seeks before playback when given a positive start.
 */
#include "modes/bounceway/StreamedVideoSongPlayer.h"

namespace game::Bounceway {

void StreamedVideoSongPlayer::LoadVideo(StreamedVideoMusicController* controller, const std::string& address) {
  requester = engine::Ref<StreamedVideoMusicController>(controller);
  loadCount = 0;
  videoAddress = address;
  Preload();
}

void StreamedVideoSongPlayer::Play(double startTime) {
  if (startTime > 0) Seek(startTime);
  platform::StreamedVideoPlayer::Play();
}

}  // namespace game::Bounceway
