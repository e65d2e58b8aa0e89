#pragma once
// The playback state of one video without pictures: preparing for a number
// of frames, then a time that runs with the clock while playing. Events are
// raised from Tick (the frame), as a decoder's would be.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct VideoSourceInfo {
  double length = 0.0;  // 0 = unknown
  double frameRate = 30.0;
  int prepareFrames = 1;
  double prepareSeconds = 0.0;  // also wait this much clock time (a slow stream)
  std::string error;            // non-empty: preparing ends in this error
  int width = 0;
  int height = 0;
};

class VideoPlayback {
 public:
  enum class State { Idle, Preparing, Prepared };

  std::function<void()> onPrepared, onStarted, onLoopPoint, onSeekCompleted;
  std::function<void(const std::string&)> onError;
  std::function<void(int64_t frame)> onFrameReady;

  bool isLooping = false;
  float playbackSpeed = 1.0f;
  bool sendFrameReadyEvents = false;

  // Starts preparing (no-op while preparing or prepared).
  void Prepare(const VideoSourceInfo& info);
  // Plays now if prepared, else prepares and plays once ready.
  void Play(const VideoSourceInfo& info);
  void Pause();
  // Back to the start, not prepared any more.
  void Stop();

  double time() const { return time_; }
  // Seek, clamped to [0, length] when the length is known; seekCompleted next frame.
  void set_time(double t);
  double length() const { return state_ == State::Prepared ? info_.length : 0.0; }
  int64_t frame() const;
  uint64_t frameCount() const;
  double frameRate() const { return info_.frameRate; }

  bool isPrepared() const { return state_ == State::Prepared; }
  bool isPlaying() const { return playing_; }
  State state() const { return state_; }
  const std::string& lastError() const { return lastError_; }

  void Tick(double dt);

 private:
  State state_ = State::Idle;
  VideoSourceInfo info_;
  int framesLeft_ = 0;
  double secondsLeft_ = 0.0;
  bool playing_ = false;
  bool playWhenReady_ = false;
  bool seekPending_ = false;
  double time_ = 0.0;
  int64_t lastFrame_ = -1;
  std::string lastError_;
};

}  // namespace engine
