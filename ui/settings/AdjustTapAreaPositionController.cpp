#include "ui/settings/AdjustTapAreaPositionController.h"

#include <cmath>

#include "core/play/scene/PanelPictures.h"
#include "core/play/ui/PlayBannerArea.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/objects/Templates.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/localisation/TextTranslatorUI.h"
#include "ui/settings/SettingController.h"
#include "ui/settings/SettingsScreen.h"
#include "ui/toolkit/ScreenLayout.h"

namespace game {

void AdjustTapAreaPositionController::RegisterTemplate() {
  // A rectangle root: the canvas follows the screen and Apply stays on it.
  Templates::RegisterUI(SettingController::kAdjustTapAreaScreen, [](GameObject& root) {
    // Over the settings screen that opens it.
    root.AddComponent<Canvas>()->sortingOrder = SettingsScreen::kSortingOrder + 10;
    auto* self = static_cast<RectTransform*>(root.transform());
    self->anchorMin = Vector2(0, 0);
    self->anchorMax = Vector2(1, 1);
    auto* screen = root.AddComponent<AdjustTapAreaPositionController>();
    // A dim cover, the draggable row of lane targets, and Apply.
    GameObject* cover = GameObject::CreateUI("cover", root.transform());
    auto* coverRect = static_cast<RectTransform*>(cover->transform());
    coverRect->anchorMin = Vector2(0, 0);
    coverRect->anchorMax = Vector2(1, 1);
    coverRect->sizeDelta = Vector2(0, 0);
    cover->AddComponent<Image>()->color = Color(0, 0, 0, 0.6f);
    GameObject* preview = GameObject::CreateUI("TapAreaPreview", root.transform());
    auto* rect = static_cast<RectTransform*>(preview->transform());
    rect->anchorMin = rect->anchorMax = Vector2(0, 0);
    rect->sizeDelta = Vector2(400, 90);
    auto* previewFace = preview->AddComponent<Image>();
    previewFace->color = Color(1, 1, 1, 0.8f);
    previewFace->sprite = PanelPictures::Button(400, 90, 24);
    screen->tapArea = rect;
    GameObject* apply = GameObject::CreateUI("btnApply", root.transform());
    auto* applyRect = static_cast<RectTransform*>(apply->transform());
    applyRect->anchorMin = applyRect->anchorMax = Vector2(0.5f, 1);
    applyRect->anchoredPosition = Vector2(0, -200);
    applyRect->sizeDelta = Vector2(260, 90);
    auto* applyFace = apply->AddComponent<Image>();
    applyFace->color = Color(0.2f, 0.75f, 0.35f, 1);
    applyFace->sprite = PanelPictures::Button(260, 90, 30);
    Text* caption =
        layout::Label(applyRect, "caption", "APPLY", 34, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(260, 90));
    caption->raycastTarget = false;
    TextTranslatorUI::AddTo(caption);
    apply->AddComponent<Button>()->onClick.AddPersistentListener(screen, &AdjustTapAreaPositionController::OnClickApply,
                                                                 "OnClickApply");
  });
}

void AdjustTapAreaPositionController::Show() {
  const float stored = SettingController::CustomTapAreaPosition();
  const float start = stored != SettingController::kNoCustomTapAreaPosition ? stored : kDefaultHeight;
  const int centre = Screen::width() / 2;  // on a whole pixel
  basePosition = Vector3(static_cast<float>(centre), start, 0);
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
