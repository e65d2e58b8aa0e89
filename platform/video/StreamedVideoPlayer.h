#pragma once
// Stand-in for a streamed-video package: a player component holding a video
// address, and an events component with the ready-to-start and load-error
// notifications. Pictures and time come from the engine VideoPlayer on the
// same object; what an address does (length, delay until ready, or a load
// error) is scripted, for tests and offline runs.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/video/VideoPlayer.h"

namespace platform {

struct StreamedVideoScript {
  double length = 0.0;      // seconds; 0 = unknown
  double readyDelay = 0.0;  // clock seconds from Preload to ready (or to the error)
  std::string error;        // non-empty: loading fails with this message
};

class StreamedVideoEvents : public engine::CopyableComponent<StreamedVideoEvents, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "StreamedVideoEvents"; }
  engine::Event<> readyToStart;
  engine::Event<const std::string&> loadError;
};

class StreamedVideoPlayer : public engine::CopyableComponent<StreamedVideoPlayer, engine::Behaviour> {
 public:
  StreamedVideoPlayer() = default;
  StreamedVideoPlayer(const StreamedVideoPlayer& other);
  StreamedVideoPlayer& operator=(const StreamedVideoPlayer&) = delete;
  std::string TypeName() const override { return "StreamedVideoPlayer"; }

  // A web address, or a video id that the stand-in turns into one.
  std::string videoAddress;
  // Shown from Preload until the video is ready or fails.
  engine::Ref<engine::GameObject> loadingIndicator;

  void Preload();
  // Plays once ready (preloading first if needed).
  void Play();
  void Pause();
  // isSeekComplete is false until the engine player reports the seek done.
  void Seek(double seconds);
  double GetLength() const;
  double time() const;

  bool isReadyToStart() const { return ready_; }
  bool isLoadError() const { return loadError_; }
  bool isSeekComplete() const { return seekComplete_; }
  bool isPlaying() const;

  // The engine player on this object; added when missing.
  engine::VideoPlayer* videoPlayer();
  // The events component on this object; added when missing.
  StreamedVideoEvents* events();

  void RemapRefs(const engine::RefRemap& remap) override { remap(loadingIndicator); }

  // The engine URL an address streams from.
  static std::string StreamUrl(const std::string& address);
  static void Script(const std::string& address, StreamedVideoScript script);
  static bool HasScript(const std::string& address);
  static void ScriptDefault(StreamedVideoScript script);
  static void ResetForTests();

 private:
  void Hook(engine::VideoPlayer* vp);
  void OnPrepared(engine::VideoPlayer* vp);
  void OnError(engine::VideoPlayer* vp, const std::string& message);
  void OnSeekCompleted(engine::VideoPlayer* vp);
  void ShowLoading(bool show);

  engine::Ref<engine::VideoPlayer> hooked_;
  bool ready_ = false;
  bool loadError_ = false;
  bool seekComplete_ = true;
};

}  // namespace platform
