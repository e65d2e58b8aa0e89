#pragma once
// A recording tool: plays a song through a beat detector, notes the time of
// every beat it reports, and saves the times under the song's id in the data
// folder (a name the store refuses writes nothing).
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "platform/rhythm/BeatSpectrumAnalyzer.h"

namespace game {

class DNBGenerateDataController : public engine::CopyableComponent<DNBGenerateDataController, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "DNBGenerateDataController"; }

  std::string songID;  // also the file's name
  std::string songName, singer;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<platform::BeatSpectrumAnalyzer> audioProcessor;
  bool isPlaying = false;
  float currentTime = 0;
  std::vector<float> listNotes;

  void Awake() override;
  void Update() override;
  void StartGenerateData();
  // Stops the song and saves the beats; false when they could not be written.
  bool FinishGenerateData();
  void OnBeatDetected();
  void OnSpectrum(const std::vector<float>& values);
  void RemapRefs(const engine::RefRemap& remap) override {
    remap(audioSource);
    remap(audioProcessor);
  }
};

}  // namespace game
