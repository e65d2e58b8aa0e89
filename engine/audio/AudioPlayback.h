#pragma once
// Where one voice is in its clip, as a pure function of the audio clock.
// The position is kept as an anchor (sample position at an anchor clock time)
// plus rate, so it never accumulates per-frame rounding: after any number of
// frames it equals the ideal sample count for the elapsed audio time.
#include <cstdint>
#include <limits>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/objects/Ref.h"

namespace engine {

class AudioPlayback {
 public:
  enum class State { Stopped, Playing, Paused };

  Ref<AudioClip> clip;
  bool loop = false;

  // Starts from the stored position (0 after Stop or the clip's end) at clock
  // time startDsp (>= now means a scheduled start; the voice counts as playing).
  void Play(double now, double startDsp);
  void Pause(double now);
  void UnPause(double now);
  void Stop();

  // Playback speed; negative runs backwards. Changing it keeps the position.
  double pitch() const { return pitch_; }
  void set_pitch(double now, double pitch);

  // Sample position (frame index) at clock time now; 0 once a non-looping voice ended.
  int64_t TimeSamples(double now) const;
  double Time(double now) const;
  // Seek: clamped to [0, clip frames]; keeps playing from there.
  void SetTimeSamples(double now, int64_t position);

  // Stop when the clock reaches t (infinity = never). Cleared by Play and Stop.
  void SetScheduledEnd(double t) { scheduledEnd_ = t; }
  double scheduledEnd() const { return scheduledEnd_; }

  bool IsPlaying(double now) const;
  // Playing and past its start: a scheduled voice is silent until then.
  bool IsSounding(double now) const;
  // The clip frame sounding at each of out.size() clock times start + k / rate
  // (TimeSamples where IsSounding), or -1 where the voice is silent. One pass
  // for a whole output buffer.
  void FramesAt(double start, int rate, std::span<int64_t> out) const;
  // Changes whenever anything that decides what the voice sounds at a given
  // clock time changes (clip, state, anchor, pitch, loop, scheduled end).
  uint64_t MixKey() const;
  State state() const { return state_; }
  // Turns an ended voice into Stopped; true when it just ended.
  bool Settle(double now);

  // A start (Play, UnPause, a seek while playing) an output has not taken
  // yet. An output that has already handed over the frames before
  // `earliest` moves such a start there: the head is heard, a little late,
  // and the position follows what is heard. True while one waits; `start`,
  // when given, gets its clock time.
  bool DelayStart(double earliest, double* start = nullptr);
  // The output has mixed the start into frames still to come: it stays.
  void StartTaken() { startPending_ = false; }

 private:
  // Unwrapped position (fractional frames) before loop and end handling.
  double RawPosition(double now) const;
  bool Ended(double now) const;

  State state_ = State::Stopped;
  double pitch_ = 1.0;
  double anchorDsp_ = 0.0;
  double anchorPos_ = 0.0;
  double scheduledEnd_ = std::numeric_limits<double>::infinity();
  bool startPending_ = false;
};

}  // namespace engine
