#include "engine/audio/AudioPlayback.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
// Clock times carry last-bit rounding; these absorb it so a whole number of
// ideal samples never floors one short and a due end is not missed by a hair.
constexpr double kEpsilon = 1e-4;      // samples
constexpr double kTimeEpsilon = 1e-9;  // seconds

int64_t Frames(const Ref<AudioClip>& clip) { return clip ? clip->samples() : 0; }

// Whether a voice anchored at `anchor` has started at `t` (`speed`: clip frames
// a second). Within the position's rounding of the start counts as on it, so
// a start a hair after an output frame sounds its first sample there instead
// of the next frame skipping it.
bool Started(double t, double anchor, double speed) {
  return speed == 0 ? t >= anchor : (t - anchor) * std::fabs(speed) + kEpsilon >= 0;
}
}  // namespace

double AudioPlayback::RawPosition(double now) const {
  if (state_ != State::Playing) return anchorPos_;
  const AudioClip* c = clip.get();
  if (!c) return anchorPos_;
  double until = std::min(now, scheduledEnd_);
  double elapsed = std::max(0.0, until - anchorDsp_);
  return anchorPos_ + elapsed * c->frequency() * pitch_;
}

bool AudioPlayback::Ended(double now) const {
  if (state_ == State::Stopped) return false;
  if (!clip) return true;
  if (state_ == State::Playing && now + kTimeEpsilon >= scheduledEnd_) return true;
  if (state_ != State::Playing || loop) return false;
  double raw = RawPosition(now);
  if (pitch_ >= 0) return std::floor(raw + kEpsilon) >= static_cast<double>(Frames(clip));
  return raw <= kEpsilon;
}

int64_t AudioPlayback::TimeSamples(double now) const {
  int64_t frames = Frames(clip);
  if (frames <= 0 || Ended(now)) return 0;
  double raw = RawPosition(now);
  int64_t pos =
      pitch_ >= 0 ? static_cast<int64_t>(std::floor(raw + kEpsilon)) : static_cast<int64_t>(std::ceil(raw - kEpsilon));
  if (state_ == State::Playing && loop) {
    pos %= frames;
    if (pos < 0) pos += frames;
  }
  return std::clamp<int64_t>(pos, 0, frames);
}

double AudioPlayback::Time(double now) const {
  const AudioClip* c = clip.get();
  if (!c || c->frequency() <= 0) return 0.0;
  return static_cast<double>(TimeSamples(now)) / c->frequency();
}

void AudioPlayback::FramesAt(double start, int rate, std::span<int64_t> out) const {
  std::fill(out.begin(), out.end(), int64_t{-1});
  const AudioClip* c = clip.get();
  const int64_t frames = c ? c->samples() : 0;
  if (state_ != State::Playing || frames <= 0 || rate < 1) return;
  // The same arithmetic as IsSounding and TimeSamples, frame by frame.
  const double speed = c->frequency() * pitch_;
  for (size_t k = 0; k < out.size(); ++k) {
    const double t = start + static_cast<double>(k) / rate;
    if (!Started(t, anchorDsp_, speed)) continue;
    if (t + kTimeEpsilon >= scheduledEnd_) return;  // ended from here on
    const double raw = anchorPos_ + std::max(0.0, t - anchorDsp_) * speed;
    int64_t pos;
    if (pitch_ >= 0) {
      pos = static_cast<int64_t>(std::floor(raw + kEpsilon));
      if (!loop && pos >= frames) return;
    } else {
      if (!loop && raw <= kEpsilon) return;
      pos = static_cast<int64_t>(std::ceil(raw - kEpsilon));
    }
    if (loop) {
      pos %= frames;
      if (pos < 0) pos += frames;
    }
    if (pos >= 0 && pos < frames) out[k] = pos;
  }
}

uint64_t AudioPlayback::MixKey() const {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  auto bits = [](double d) {
    uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    return u;
  };
  mix(reinterpret_cast<uintptr_t>(clip.get()));
  mix(static_cast<uint64_t>(state_));
  mix(loop ? 1 : 0);
  mix(bits(pitch_));
  mix(bits(anchorDsp_));
  mix(bits(anchorPos_));
  mix(bits(scheduledEnd_));
  return h;
}

bool AudioPlayback::IsSounding(double now) const {
  const AudioClip* c = clip.get();
  return IsPlaying(now) && Started(now, anchorDsp_, c ? c->frequency() * pitch_ : 0.0);
}

bool AudioPlayback::IsPlaying(double now) const { return state_ == State::Playing && !Ended(now); }

void AudioPlayback::Play(double now, double startDsp) {
  // A voice that ended or is running starts over; a stopped one keeps its seek.
  if (state_ != State::Stopped || Ended(now)) anchorPos_ = 0.0;
  if (anchorPos_ >= static_cast<double>(Frames(clip)) && pitch_ >= 0) anchorPos_ = 0.0;
  // Backwards from the start means from the end.
  if (anchorPos_ <= 0.0 && pitch_ < 0) anchorPos_ = static_cast<double>(Frames(clip));
  state_ = State::Playing;
  anchorDsp_ = std::max(now, startDsp);
  scheduledEnd_ = std::numeric_limits<double>::infinity();
  startPending_ = true;
}

void AudioPlayback::Pause(double now) {
  if (!IsPlaying(now)) return;
  // Keep the fraction so pause/unpause does not lose time.
  double raw = RawPosition(now);
  if (!loop) anchorPos_ = raw;
  else {
    double frames = static_cast<double>(Frames(clip));
    anchorPos_ = std::fmod(raw, frames);
    if (anchorPos_ < 0) anchorPos_ += frames;
  }
  state_ = State::Paused;
}

void AudioPlayback::UnPause(double now) {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  anchorDsp_ = now;
  startPending_ = true;
}

void AudioPlayback::Stop() {
  state_ = State::Stopped;
  anchorPos_ = 0.0;
  scheduledEnd_ = std::numeric_limits<double>::infinity();
}

void AudioPlayback::set_pitch(double now, double pitch) {
  if (!std::isfinite(pitch)) return;
  if (state_ == State::Playing && !Ended(now)) {
    double raw = RawPosition(now);
    if (loop) {
      double frames = static_cast<double>(Frames(clip));
      raw = std::fmod(raw, frames);
      if (raw < 0) raw += frames;
    }
    anchorPos_ = raw;
    anchorDsp_ = std::max(now, anchorDsp_);
  }
  pitch_ = pitch;
}

void AudioPlayback::SetTimeSamples(double now, int64_t position) {
  int64_t frames = Frames(clip);
  Settle(now);
  anchorPos_ = static_cast<double>(std::clamp<int64_t>(position, 0, std::max<int64_t>(frames, 0)));
  if (state_ == State::Playing) {
    anchorDsp_ = std::max(now, anchorDsp_);
    startPending_ = true;
  }
}

bool AudioPlayback::DelayStart(double earliest, double* start) {
  if (!startPending_ || state_ != State::Playing) return false;
  if (anchorDsp_ < earliest) anchorDsp_ = earliest;
  if (start) *start = anchorDsp_;
  return true;
}

bool AudioPlayback::Settle(double now) {
  if (!Ended(now)) return false;
  Stop();
  return true;
}

}  // namespace engine
