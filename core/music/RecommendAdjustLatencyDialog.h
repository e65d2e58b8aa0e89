#pragma once
// The offer, at the end of a song heard through wireless headphones, to set
// the audio latency: a dialogue whose yes button opens the settings screen
// with the latency panel running, then lets the dialogue read on. Its
// template is the scene resource the play loads for the offer.
#include <string>

#include "engine/objects/Ref.h"
#include "ui/dialogs/Dialog.h"

namespace game {

class RecommendAdjustLatencyDialog : public CopyableComponent<RecommendAdjustLatencyDialog, Dialog> {
 public:
  std::string TypeName() const override { return "RecommendAdjustLatencyDialog"; }
  static constexpr const char* kTemplateName = "maps/TutorialAdjustLatencyAudioCanvas";

  Ref<GameObject> buttonYes;
  Ref<GameObject> buttonNo;
  Ref<GameObject> buttonContinue;

  void OnClickYes();
  // The continue button: the next line, as a tap on the box gives it.
  void OnClickContinue();
  void RemapRefs(const RefRemap& remap) override;

  static void RegisterTemplate();
};

}  // namespace game
