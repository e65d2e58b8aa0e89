/*
 * Builds the tap-area height screen and turns a held pointer into a new height for the preview.
 * Show places the preview at the stored or default height, Update moves it while the pointer is
 * inside the allowed band, and OnClickApply hands the final height to the SettingController and
 * hides the screen. Heights are kept in screen pixels throughout; PlacePreview converts them to
 * anchored coordinates and PreviewPosition converts back. The banner height, which sets the band's
 * lower edge, is refreshed through a listener held from Start to OnDestroy.
 */
#include "ui/settings/AdjustTapAreaPositionController.h"

#include <cmath>

#include "base/localisation/TextTranslatorUI.h"
#include "base/settings/StoredSettings.h"
#include "core/play/scene/PanelLooks.h"
#include "core/play/scene/PanelPictures.h"
#include "core/play/ui/PlayBannerArea.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/objects/Templates.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Text.h"
#include "ui/settings/SettingController.h"
#include "ui/settings/SettingsScreen.h"
#include "ui/toolkit/BackKey.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/ScreenLayout.h"

namespace game {

// Wires tapArea but not settingController: the controller that instantiates the screen must fill
// that in, or closing it stores nothing.
void AdjustTapAreaPositionController::RegisterTemplate() {
  // A rectangle root: the canvas follows the screen and Apply stays on it.
  Templates::RegisterUI(SettingController::kAdjustTapAreaScreen, [](GameObject& root) {
    // Over the settings screen that opens it.
    root.AddComponent<Canvas>()->sortingOrder = SettingsScreen::kSortingOrder + 10;
    // Sized as the settings screen under it; the preview still goes by screen pixels.
    auto* scaler = root.AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(720, 1280);
    scaler->matchWidthOrHeight = 0.5f;
    auto* self = static_cast<RectTransform*>(root.transform());
    self->anchorMin = Vector2(0, 0);
    self->anchorMax = Vector2(1, 1);
    auto* screen = root.AddComponent<AdjustTapAreaPositionController>();
    // A dim cover, the draggable row of lane targets, and Apply.
    GameObject* cover = GameObject::CreateUI("cover", root.transform());
    auto* coverRect = static_cast<RectTransform*>(cover->transform());
    coverRect->anchorMin = Vector2(0, 0);
    coverRect->anchorMax = Vector2(1, 1);
    // With anchors at opposite corners, a zero sizeDelta makes the cover exactly as large as the
    // root.
    coverRect->sizeDelta = Vector2(0, 0);
    Image* coverFace = cover->AddComponent<Image>();
    coverFace->color = Color(0, 0, 0, 0.85f);
    // The cover catches taps that would otherwise reach the settings screen underneath.
    coverFace->raycastTarget = true;
    Text* heading = layout::TranslatedLabel(self, "Title", "Custom tap area", 44, Vector2(0.5f, 1), Vector2(0, -110),
                                            Vector2(660, 70));
    heading->raycastTarget = false;
    heading->color = PanelColors::gold;
    GameObject* preview = GameObject::CreateUI("TapAreaPreview", root.transform());
    auto* rect = static_cast<RectTransform*>(preview->transform());
    // Both anchors must coincide, because PlacePreview works out its offset from anchorMin alone.
    rect->anchorMin = rect->anchorMax = Vector2(0, 0);
    rect->sizeDelta = Vector2(400, 90);
    auto* previewFace = preview->AddComponent<Image>();
    previewFace->color = Color(1, 1, 1, 0.8f);
    previewFace->sprite = PanelPictures::Button(400, 90, 24);
    screen->tapArea = rect;
    GameObject* apply = GameObject::CreateUI("btnApply", root.transform());
    auto* applyRect = static_cast<RectTransform*>(apply->transform());
    applyRect->anchorMin = applyRect->anchorMax = Vector2(0.5f, 1);
    applyRect->anchoredPosition = Vector2(0, -230);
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
    // APPLY is the screen's one way back: the back key presses it, not the quit question behind.
    BackKey::Mark(apply);
    // A wide window's preview starts about where Apply stands: Apply goes to its right.
    root.AddComponent<ShapeRects>()->Add({{"btnApply", {420, -230}}});
  });
}

void AdjustTapAreaPositionController::Show() {
  const float stored = StoredSettings::CustomTapAreaPosition();
  const float start = stored != StoredSettings::kNoCustomTapAreaPosition ? stored : kDefaultHeight;
  const int centre = Screen::width() / 2;  // on a whole pixel
  // The x set here is kept for the whole drag, since Update replaces just the height. A width of
  // 1081 gives 540, not 540.5.
  basePosition = Vector3(static_cast<float>(centre), start, 0);
  PlacePreview(basePosition);
}

// Converts the screen point to the parent's space, then subtracts the anchor's place in the
// parent's rectangle. On a 720 x 1280 parent centred on its origin at scale 1, pixel (360, 300) is
// local (0, -340); the anchor is (-360, -640), so anchoredPosition becomes (360, 300).
void AdjustTapAreaPositionController::PlacePreview(Vector3 screen) {
  RectTransform* t = tapArea.get();
  if (!t) return;
  const Vector3 local = RectGeometry::InverseTransformPoint(t->parent(), screen);
  Rect area;
  if (const auto* parent = dynamic_cast<const RectTransform*>(t->parent())) area = parent->rect();
  const Vector2 anchor(area.x + area.width * t->anchorMin.x, area.y + area.height * t->anchorMin.y);
  t->anchoredPosition = Vector2(local.x - anchor.x, local.y - anchor.y);
}

Vector3 AdjustTapAreaPositionController::PreviewPosition() const {
  const RectTransform* t = tapArea.get();
  return t ? RectGeometry::TransformPoint(t, Vector3(0, 0, 0)) : Vector3();
}

void AdjustTapAreaPositionController::Start() {
  // Read once directly, as the listener reports later size changes and not the present size.
  UpdateBannerHeight();
  bannerListener_ = PlayBannerArea::Current().onSizeChanged.Add(this, [this] { UpdateBannerHeight(); });
}

// The listener captures this, so it must be removed before the object goes; 0 stands for none
// registered.
void AdjustTapAreaPositionController::OnDestroy() {
  if (bannerListener_) PlayBannerArea::Current().onSizeChanged.Remove(bannerListener_);
  bannerListener_ = 0;
}

void AdjustTapAreaPositionController::UpdateBannerHeight() {
  IBannerArea& banner = PlayBannerArea::Current();
  bannerHeight = banner.IsShown() ? banner.HeightPixels() : 0.0f;
}

// A press anywhere in the band moves the preview, not just one that starts on it. On a
// 1280-pixel-high screen with a 100-pixel banner the band is 225 to 490. With no banner, a screen
// under 550 pixels high has no band at all, and the preview stays put.
void AdjustTapAreaPositionController::Update() {
  RectTransform* t = tapArea.get();
  if (!t || !Input::GetMouseButton(0)) return;
  const float y = Input::mousePosition().y;
  // Outside the band the preview stays where it is; it is not pulled to the edge.
  if (y >= bannerHeight + kAboveBanner && y <= static_cast<float>(Screen::height()) * 0.5f - kBelowMiddle)
    PlacePreview(Vector3(basePosition.x, y, basePosition.z));
}

void AdjustTapAreaPositionController::OnClickApply() {
  // Hiding the screen applies too; the guard keeps the hide from applying inside an apply.
  if (applying_) return;
  applying_ = true;
  // The height is read and stored before the screen is hidden, with its fraction dropped: 312.7 is
  // passed on as 312.
  if (tapArea)
    if (SettingController* settings = settingController.get())
      settings->OnUpdateCustomTapAreaPosition(std::trunc(PreviewPosition().y));
  // Hiding runs OnDisable, which calls this method again; applying_ is still true then, so the
  // height is stored once.
  gameObject()->SetActive(false);
  applying_ = false;
}

// Hiding the screen by another route than Apply therefore keeps the height too, rather than
// cancelling it.
void AdjustTapAreaPositionController::OnDisable() { OnClickApply(); }

}  // namespace game
