#pragma once
// A slider with a percentage label, optionally followed by a download size.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {
using namespace engine;

class ProgressBar : public CopyableComponent<ProgressBar, Behaviour> {
 public:
  std::string TypeName() const override { return "ProgressBar"; }

  // 0 shows no size.
  int TotalDownloadSizeInMB() const { return totalDownloadSizeInMB_; }
  void set_TotalDownloadSizeInMB(int mb);
  // The fraction done, 0 to 1.
  float PercentComplete() const { return percentComplete_; }
  void set_PercentComplete(float fraction);

  Ref<Slider> slider;
  Ref<Text> percentLabel;

  void Start() override;

 private:
  void UpdateDisplay();
  int totalDownloadSizeInMB_ = 0;
  float percentComplete_ = 0;
};

}  // namespace game
