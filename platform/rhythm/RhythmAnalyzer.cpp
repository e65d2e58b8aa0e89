#include "platform/rhythm/RhythmAnalyzer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform {

namespace {
const RhythmTrack kNone;
// An average this quiet counts as this much: a burst out of near silence is
// a strong onset, never an infinite one.
constexpr double kQuietEnergy = 1e-9;
constexpr float kMaxStrength = 1e6f;
// The tempo range the beat grid is looked for in.
constexpr int kMinBpm = 60, kMaxBpm = 200;
}  // namespace

const RhythmTrack* RhythmData::GetTrack(const std::string& name) const {
  for (const auto& t : tracks)
    if (t.name == name) return &t;
  return nullptr;
}

const RhythmTrack& RhythmData::Onsets() const {
  const RhythmTrack* t = GetTrack("Onsets");
  return t ? *t : kNone;
}

const RhythmTrack& RhythmData::Beats() const {
  const RhythmTrack* t = GetTrack("Beats");
  return t ? *t : kNone;
}

struct RhythmAnalyzer::Work {
  std::shared_ptr<engine::AudioClip> clip;
  std::shared_ptr<RhythmData> data;
  int resolution = 1;
  int64_t frame = 0;  // next analysis frame
  int64_t lastOnset = -1000000;
  std::vector<float> energies;  // every frame so far
  double historySum = 0;
  bool above = false;  // the last frame was over the rise: one onset per burst
};

bool RhythmAnalyzer::Step(Work& w, int windows) {
  const engine::AudioClip& clip = *w.clip;
  const int channels = std::max(1, clip.channels());
  const int64_t samples = clip.samples();
  const auto& pcm = clip.data();
  const float secondsPerWindow = static_cast<float>(kWindow) / static_cast<float>(std::max(1, clip.frequency()));
  RhythmTrack& onsets = w.data->tracks[0];
  for (int n = 0; n < windows; ++n) {
    const int64_t start = w.frame * kWindow;
    if (start >= samples || !clip.isLoaded()) return true;
    const int64_t end = std::min<int64_t>(samples, start + kWindow);
    double energy = 0;
    for (int64_t i = start; i < end; ++i) {
      double mono = 0;
      for (int c = 0; c < channels; ++c) mono += pcm[static_cast<size_t>(i * channels + c)];
      mono /= channels;
      energy += mono * mono;
    }
    energy /= static_cast<double>(std::max<int64_t>(1, end - start));
    const int64_t history = std::min<int64_t>(kHistory, static_cast<int64_t>(w.energies.size()));
    const double average = history > 0 ? w.historySum / static_cast<double>(history) : 0;
    const bool above = history >= 4 && energy > average * kRise && energy > 1e-6;
    if (above && !w.above && w.frame - w.lastOnset >= w.resolution) {
      const double strength = std::min(energy / std::max(average, kQuietEnergy), static_cast<double>(kMaxStrength));
      onsets.features.push_back({static_cast<float>(w.frame) * secondsPerWindow, static_cast<float>(strength)});
      w.lastOnset = w.frame;
    }
    w.above = above;
    w.energies.push_back(static_cast<float>(energy));
    w.historySum += energy;
    if (static_cast<int64_t>(w.energies.size()) > kHistory)
      w.historySum -= w.energies[w.energies.size() - 1 - kHistory];
    ++w.frame;
  }
  return w.frame * kWindow >= samples;
}

namespace {

// The tempo whose beat grid (60..200 BPM) lines up best with the onsets,
// then the grid fitted through the onsets, kept in that range.
void FindBeats(RhythmData& data, float length) {
  const auto& onsets = data.Onsets().features;
  RhythmTrack& beats = data.tracks[1];
  if (onsets.size() < 2 || length <= 0) return;
  float bestBpm = 0, bestScore = -1;
  for (int bpm = kMinBpm; bpm <= kMaxBpm; ++bpm) {
    const float period = 60.0f / static_cast<float>(bpm);
    float score = 0;
    for (const auto& o : onsets) {
      const float phase = std::fmod(o.time - onsets.front().time, period) / period;
      const float off = std::min(phase, 1.0f - phase);
      score += std::max(0.0f, 1.0f - off * 8.0f) * o.strength;
    }
    if (score > bestScore) {
      bestScore = score;
      bestBpm = static_cast<float>(bpm);
    }
  }
  // The onsets fall on whole analysis frames; a line through them by beat
  // number gives the period and the grid's start finer than a whole tempo.
  const float coarse = 60.0f / bestBpm;
  double n = 0, sk = 0, st = 0, skk = 0, skt = 0;
  for (const auto& o : onsets) {
    const double k = std::round((o.time - onsets.front().time) / coarse);
    n += 1;
    sk += k;
    st += o.time;
    skk += k * k;
    skt += k * o.time;
  }
  const double denominator = n * skk - sk * sk;
  double period = coarse, start = onsets.front().time;
  if (denominator > 0) {
    period = (n * skt - sk * st) / denominator;
    start = (st - period * sk) / n;
  }
  // Scattered onsets can pull the line far off the grid's tempo, or out of
  // the range looked in: the grid's own then.
  const double shortest = 60.0 / kMaxBpm, longest = 60.0 / kMinBpm;
  if (!(period > coarse * 0.5 && period < coarse * 2.0 && period >= shortest && period <= longest)) {
    period = coarse;
    start = onsets.front().time;
  }
  if (start < 0) start = std::fmod(start, period) + period;
  if (!(start < length)) start = onsets.front().time;
  // Compared as stored: a time just under the end may round to the end itself.
  for (double t = start; static_cast<float>(t) < length; t += period)
    beats.features.push_back({static_cast<float>(t), 1});
  if (!beats.features.empty())
    data.bpm = std::clamp(static_cast<float>(60.0 / period), static_cast<float>(kMinBpm), static_cast<float>(kMaxBpm));
}

std::shared_ptr<RhythmData> EmptyData() {
  auto data = std::make_shared<RhythmData>();
  data->tracks = {{"Onsets", {}}, {"Beats", {}}};
  return data;
}

}  // namespace

std::shared_ptr<RhythmData> RhythmAnalyzer::Analyze(std::shared_ptr<engine::AudioClip> clip, int resolution) {
  auto data = EmptyData();
  work_.reset();
  done_ = true;
  if (!clip) return data;
  work_ = std::make_shared<Work>();
  work_->clip = std::move(clip);
  work_->data = data;
  work_->resolution = std::max(1, resolution);
  done_ = false;
  return data;
}

void RhythmAnalyzer::Update() {
  if (done_ || !work_) return;
  if (Step(*work_, windowsPerFrame)) {
    FindBeats(*work_->data, work_->clip->length());
    work_.reset();
    done_ = true;
  }
}

std::shared_ptr<RhythmData> RhythmAnalyzer::AnalyzeNow(const engine::AudioClip& clip, int resolution) {
  Work w;
  w.clip = std::shared_ptr<engine::AudioClip>(const_cast<engine::AudioClip*>(&clip), [](engine::AudioClip*) {});
  w.data = EmptyData();
  w.resolution = std::max(1, resolution);
  while (!Step(w, 1 << 20)) {
  }
  FindBeats(*w.data, clip.length());
  return w.data;
}

}  // namespace platform
