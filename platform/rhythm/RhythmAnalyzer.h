#pragma once
// Stand-in for an audio rhythm analysis package: finds the onsets of a clip
// (frames whose energy rises above the recent average, once per burst) and the beats of its
// tempo, a slice of the clip per frame, and says when it is done. The
// result holds one track per feature.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/objects/Behaviour.h"

namespace platform {

struct RhythmFeature {
  float time = 0;      // seconds
  float strength = 0;  // how far the energy rose above its average (onsets), 1 for beats
};

struct RhythmTrack {
  std::string name;
  std::vector<RhythmFeature> features;
  int count() const { return static_cast<int>(features.size()); }
};

class RhythmData {
 public:
  std::vector<RhythmTrack> tracks;
  float bpm = 0;  // 0 until found
  const RhythmTrack* GetTrack(const std::string& name) const;
  const RhythmTrack& Onsets() const;
  const RhythmTrack& Beats() const;
};

class RhythmAnalyzer : public engine::CopyableComponent<RhythmAnalyzer, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "RhythmAnalyzer"; }

  static constexpr int kWindow = 1024;  // samples per analysis frame (mono)
  static constexpr int kHistory = 43;   // about one second of frames at 44.1 kHz
  static constexpr float kRise = 1.4f;  // energy over the average that counts as an onset
  // Analysis frames worked through per game frame.
  int windowsPerFrame = 256;

  // Starts analysing; `resolution` is the least number of analysis frames
  // between two onsets. The data fills in as the work goes on.
  std::shared_ptr<RhythmData> Analyze(std::shared_ptr<engine::AudioClip> clip, int resolution);
  bool isDone() const { return done_; }

  void Update() override;

  // The whole analysis at once (tools and tests).
  static std::shared_ptr<RhythmData> AnalyzeNow(const engine::AudioClip& clip, int resolution);

 private:
  struct Work;
  static bool Step(Work& work, int windows);
  std::shared_ptr<Work> work_;
  bool done_ = true;
};

}  // namespace platform
