#pragma once
// Video player component without decoding: it gets "prepared" as its source
// says (a clip record or a scripted URL), then its time runs with the
// unscaled clock while playing. Events are raised during the frame.
#include <cstdint>
#include <string>

#include <memory>

#include "engine/image/RenderTexture.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayback.h"

namespace engine {

enum class VideoSource { VideoClip, Url };
enum class VideoRenderMode { CameraFarPlane, CameraNearPlane, RenderTexture, MaterialOverride, APIOnly };

class VideoPlayer : public CopyableComponent<VideoPlayer, Behaviour> {
 public:
  VideoPlayer();
  VideoPlayer(const VideoPlayer& other);
  ~VideoPlayer() override;
  VideoPlayer& operator=(const VideoPlayer&) = delete;
  std::string TypeName() const override { return "VideoPlayer"; }

  VideoSource source = VideoSource::VideoClip;
  Ref<VideoClip> clip;
  std::string url;
  bool playOnAwake = true;
  bool isLooping = false;
  float playbackSpeed = 1.0f;
  bool sendFrameReadyEvents = false;
  VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;
  Ref<Object> targetCamera;

  void Prepare();
  void Play();
  void Pause();
  void Stop();

  bool isPrepared() const { return playback_.isPrepared(); }
  bool isPlaying() const { return playback_.isPlaying(); }
  double time() const { return playback_.time(); }
  // Seek; seekCompleted follows on the next frame.
  void set_time(double seconds) { playback_.set_time(seconds); }
  double length() const { return playback_.length(); }
  int64_t frame() const { return playback_.frame(); }
  uint64_t frameCount() const { return playback_.frameCount(); }
  double frameRate() const { return playback_.frameRate(); }
  // What the player draws into: a render texture of the video's size, made
  // when it gets prepared (none before). Frames whose ready events are sent
  // are drawn into it first (black unless the source scripts pictures).
  std::shared_ptr<Texture2D> texture() const { return texture_; }

  Event<VideoPlayer*> prepareCompleted;
  Event<VideoPlayer*> started;
  Event<VideoPlayer*> loopPointReached;
  Event<VideoPlayer*> seekCompleted;
  Event<VideoPlayer*, const std::string&> errorReceived;
  Event<VideoPlayer*, int64_t> frameReady;

  void OnEnable() override;
  void OnDisable() override;
  void RemapRefs(const RefRemap& remap) override { remap(targetCamera); }

  // One frame for every live player (the loop calls this with the unscaled delta).
  static void TickAll(double unscaledDelta);

 private:
  VideoSourceInfo ResolveSource() const;
  void Wire();
  void Tick(double dt);

  VideoPlayback playback_;
  std::shared_ptr<RenderTexture> texture_;
  VideoPicture picture_;
};

}  // namespace engine
