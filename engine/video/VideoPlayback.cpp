/*
 * Runs a video's clock as a small state machine: Prepare leaves Idle, Tick counts the wait down to
 * Prepared, and Stop or a preparing error returns to Idle. Play starts at once when prepared, else
 * leaves playWhenReady_ for Tick to act on. Callbacks come from Tick, except that Play raises
 * onStarted itself when already prepared.
 */
#include "engine/video/VideoPlayback.h"

#include <algorithm>
#include <cmath>

namespace engine {

void VideoPlayback::Prepare(const VideoSourceInfo& info) {
  if (state_ != State::Idle) return;
  info_ = info;
  state_ = State::Preparing;
  // At least one frame, so even a source that is ready at once reports from Tick and not from
  // inside Prepare.
  framesLeft_ = std::max(1, info.prepareFrames);
  secondsLeft_ = std::max(0.0, info.prepareSeconds);
  lastError_.clear();
}

void VideoPlayback::Play(const VideoSourceInfo& info) {
  if (state_ == State::Prepared) {
    if (!playing_) {
      playing_ = true;
      if (onStarted) onStarted();
    }
    return;
  }
  playWhenReady_ = true;
  Prepare(info);
}

void VideoPlayback::Pause() {
  playing_ = false;
  playWhenReady_ = false;
}

void VideoPlayback::Stop() {
  playing_ = false;
  playWhenReady_ = false;
  seekPending_ = false;
  state_ = State::Idle;
  time_ = 0.0;
  lastFrame_ = -1;
}

void VideoPlayback::set_time(double t) {
  if (!std::isfinite(t)) return;
  t = std::max(0.0, t);
  // Before preparing ends the length is not used; Tick clamps an early seek once it is Prepared.
  if (state_ == State::Prepared && info_.length > 0) t = std::min(t, info_.length);
  time_ = t;
  seekPending_ = true;
}

int64_t VideoPlayback::frame() const {
  if (state_ != State::Prepared) return -1;
  // The small addend absorbs rounding: 2.9999999999 frames counts as frame 3, not 2.
  return static_cast<int64_t>(std::floor(time_ * info_.frameRate + 1e-9));
}

uint64_t VideoPlayback::frameCount() const {
  if (state_ != State::Prepared || info_.length <= 0) return 0;
  return static_cast<uint64_t>(std::llround(info_.length * info_.frameRate));
}

void VideoPlayback::Tick(double dt) {
  if (state_ == State::Preparing) {
    --framesLeft_;
    secondsLeft_ -= std::max(0.0, dt);
    // A little slack so 30 steps of 1/60 count as 0.5 s.
    if (framesLeft_ > 0 || secondsLeft_ > 1e-9) return;
    if (!info_.error.empty()) {
      state_ = State::Idle;
      playWhenReady_ = false;
      lastError_ = info_.error;
      if (onError) onError(info_.error);
      return;
    }
    state_ = State::Prepared;
    if (info_.length > 0) time_ = std::min(time_, info_.length);
    if (onPrepared) onPrepared();
    // The state is tested again because an onPrepared handler may have called Stop.
    if (playWhenReady_ && state_ == State::Prepared) {
      playWhenReady_ = false;
      playing_ = true;
      if (onStarted) onStarted();
    }
    return;  // time runs from the next frame
  }
  if (state_ != State::Prepared) return;
  if (seekPending_) {
    seekPending_ = false;
    if (onSeekCompleted) onSeekCompleted();
  }
  if (!playing_ || dt <= 0) return;
  time_ = std::max(0.0, time_ + dt * playbackSpeed);
  double len = info_.length;
  if (len > 0 && time_ >= len) {
    // Keeps the overshoot: with length 10, a time of 10.25 becomes 0.25.
    if (isLooping) time_ = std::fmod(time_, len);
    else {
      time_ = len;
      playing_ = false;
    }
    if (onLoopPoint) onLoopPoint();
  }
  int64_t f = frame();
  // At most one event per tick, for the frame reached; frames passed over in a long tick are not
  // reported.
  if (sendFrameReadyEvents && f != lastFrame_ && onFrameReady) onFrameReady(f);
  lastFrame_ = f;
}

}  // namespace engine
