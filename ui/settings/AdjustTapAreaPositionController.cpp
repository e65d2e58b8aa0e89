#include "ui/settings/AdjustTapAreaPositionController.h"

#include <cmath>

#include "core/play/ui/PlayBannerArea.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "ui/settings/SettingController.h"

namespace game {

void AdjustTapAreaPositionController::Show() {
  const float stored = SettingController::CustomTapAreaPosition();
  const float start = stored != SettingController::kNoCustomTapAreaPosition ? stored : kDefaultHeight;
  basePosition = Vector3(static_cast<float>(Screen::width() / 2), start, 0);
  if (RectTransform* t = tapArea.get()) t->set_position(basePosition);
}

void AdjustTapAreaPositionController::Start() {
  UpdateBannerHeight();
  bannerListener_ = PlayBannerArea::Current().onSizeChanged.Add(this, [this] { UpdateBannerHeight(); });
}

void AdjustTapAreaPositionController::OnDestroy() {
  if (bannerListener_) PlayBannerArea::Current().onSizeChanged.Remove(bannerListener_);
  bannerListener_ = 0;
}

void AdjustTapAreaPositionController::UpdateBannerHeight() {
  IBannerArea& banner = PlayBannerArea::Current();
  bannerHeight = banner.IsShown() ? banner.HeightPixels() : 0.0f;
}

void AdjustTapAreaPositionController::Update() {
  RectTransform* t = tapArea.get();
  if (!t || !Input::GetMouseButton(0)) return;
  const float y = Input::mousePosition().y;
  // Outside the band the preview stays where it is; it is not pulled to the edge.
  if (y >= bannerHeight + kAboveBanner && y <= static_cast<float>(Screen::height()) * 0.5f - kBelowMiddle)
    t->set_position(Vector3(basePosition.x, y, basePosition.z));
}

void AdjustTapAreaPositionController::OnClickApply() {
  // Hiding the screen applies too; the guard keeps the hide from applying inside an apply.
  if (applying_) return;
  applying_ = true;
  if (RectTransform* t = tapArea.get())
    if (SettingController* settings = settingController.get())
      settings->OnUpdateCustomTapAreaPosition(std::trunc(t->position().y));
  gameObject()->SetActive(false);
  applying_ = false;
}

void AdjustTapAreaPositionController::OnDisable() { OnClickApply(); }

}  // namespace game
