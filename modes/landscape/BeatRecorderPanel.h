#pragma once
// The beat recorder's screen: START plays the click song through the
// recorder, the count of beats heard so far shows as it goes, FINISH saves
// them and says whether the file was written.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"
#include "modes/landscape/DNBGenerateDataController.h"

namespace game {

class BeatRecorderPanel : public engine::CopyableComponent<BeatRecorderPanel, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "BeatRecorderPanel"; }

  // The song the recorder plays: rb_make_content's clicks at 120 bpm.
  static constexpr const char* kSongClip = "Audio/clickSong";
  static constexpr const char* kSongId = "click-song";
  static void Register();

  engine::Ref<DNBGenerateDataController> recorder;
  engine::Ref<engine::Text> beatsText, statusText;
  std::shared_ptr<engine::AudioClip> song;  // kept while the source plays it

  void Update() override;
  void OnStart();
  void OnFinish();

 private:
  size_t shownBeats_ = static_cast<size_t>(-1);
};

}  // namespace game
