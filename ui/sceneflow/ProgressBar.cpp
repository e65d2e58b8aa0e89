/*
 * Keeps a fraction done and a download size, and redraws the slider and the label whenever either
 * is set.
 */
#include "ui/sceneflow/ProgressBar.h"

#include "engine/text/Format.h"

namespace game {

void ProgressBar::set_TotalDownloadSizeInMB(int mb) {
  totalDownloadSizeInMB_ = mb;
  UpdateDisplay();
}

void ProgressBar::set_PercentComplete(float fraction) {
  percentComplete_ = fraction;
  UpdateDisplay();
}

void ProgressBar::Start() {
  set_TotalDownloadSizeInMB(0);
  set_PercentComplete(0);
}

void ProgressBar::UpdateDisplay() {
  if (slider != nullptr) slider->set_value(percentComplete_);
  // A fraction of 0.256 with a size of 12 reads "25.6% - 12MB"; with a size of 0 it reads "25.6%".
  std::string percentText = Format("{0:0.0}", percentComplete_ * 100);
  std::string label = totalDownloadSizeInMB_ != 0 ? Format("{0}% - {1}MB", percentText, totalDownloadSizeInMB_)
                                                  : Format("{0}%", percentText);
  if (percentLabel != nullptr) percentLabel->text = label;
}

}  // namespace game
