/*
 * Builds the strip's object tree and keeps its plate and caption in step with the banner. Build
 * sets the picture and label before it adds the BannerArea, whose show and hide listeners then
 * switch the plate on and off. Between those calls Update compares the caption with the unit the
 * ad manager names and rewrites it on a difference.
 */
#include "misc/ads/BannerStrip.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Image.h"
#include "misc/ads/AdsManager.h"
#include "misc/ads/BannerArea.h"
#include "ui/toolkit/CanvasFitting.h"

namespace game {

namespace {
// Exists is asked before Instance, so with no manager the unit is empty and the caption is just
// its fixed words.
std::string ShownUnit() { return AdsManager::Exists() ? AdsManager::Instance().ShownBannerUnit() : std::string(); }
}  // namespace

void BannerStripPicture::OnShowBanner() {
  // The caption is written before the plate turns on, so the plate does not appear with the unit
  // of an earlier banner.
  if (engine::Text* t = label.get()) t->text = Caption(ShownUnit());
  if (engine::GameObject* p = picture.get()) p->SetActive(true);
}

void BannerStripPicture::Update() {
  // The kept strip runs every frame of the run: it has the banner follow the window's size.
  if (AdsManager::Exists()) AdsManager::Instance().FollowScreenSize();
  engine::GameObject* p = picture.get();
  engine::Text* t = label.get();
  // While the plate is off its caption may be out of date; OnShowBanner writes it afresh.
  if (!p || !t || !p->activeSelf()) return;
  const std::string caption = Caption(ShownUnit());
  if (t->text != caption) t->text = caption;
}

void BannerStripPicture::OnHideBanner() {
  if (engine::GameObject* p = picture.get()) p->SetActive(false);
}

void BannerStripPicture::Build() {
  using engine::RectTransform;
  using engine::Vector2;
  engine::GameObject* root = engine::GameObject::CreateUI(kObjectName);
  // The root has to outlive scene loads, since the areas of later screens still measure their bare
  // strip in its canvas.
  engine::Object::DontDestroyOnLoad(root);
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->sortingOrder = kSortingOrder;
  // Every screen's area measures its bare strip in the units the banner is drawn in.
  BannerArea::MeasureBareStripIn(canvas);
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(450, 800);
  // Width and height weigh equally. A 900 by 1600 window is twice the reference both ways, so a
  // unit is two pixels there.
  scaler->matchWidthOrHeight = 0.5f;
  RectTransform* inside = FitCanvasToScreen(root);

  engine::GameObject* areaObject = engine::GameObject::CreateUI("BannerArea", inside);
  auto* rect = static_cast<RectTransform*>(areaObject->transform());
  rect->anchorMin = Vector2(0, 0);
  rect->anchorMax = Vector2(1, 0);
  rect->pivot = Vector2(0.5f, 0);
  rect->anchoredPosition = Vector2(0, 0);
  // Both anchors lie on the bottom edge, so 10 is the whole height, the same as
  // BannerArea::kBareStrip, while the width follows the parent.
  rect->sizeDelta = Vector2(0, 10);
  auto* shower = areaObject->AddComponent<BannerStripPicture>();

  engine::GameObject* face = engine::GameObject::CreateUI("LocalBanner", areaObject->transform());
  auto* faceRect = static_cast<RectTransform*>(face->transform());
  faceRect->anchorMin = Vector2(0, 0);
  faceRect->anchorMax = Vector2(1, 1);
  faceRect->sizeDelta = Vector2(0, 0);
  auto* plate = face->AddComponent<engine::Image>();
  plate->color = engine::Color(0.93f, 0.93f, 0.9f, 1);
  // The stand-in shows where the banner is; its taps still reach the screen.
  plate->raycastTarget = false;
  engine::GameObject* text = engine::GameObject::CreateUI("Text", face->transform());
  auto* textRect = static_cast<RectTransform*>(text->transform());
  textRect->anchorMin = Vector2(0, 0);
  textRect->anchorMax = Vector2(1, 1);
  textRect->sizeDelta = Vector2(-20, 0);
  auto* caption = text->AddComponent<engine::Text>();
  caption->fontSize = 18;
  caption->alignment = engine::TextAnchor::MiddleCenter;
  caption->color = engine::Color(0.2f, 0.2f, 0.25f, 1);
  caption->raycastTarget = false;
  // Starts hidden; only the area's show listener turns it on.
  face->SetActive(false);
  shower->picture = face;
  shower->label = caption;

  // Added last, so a listener called by the area finds the picture and label already set.
  auto* area = areaObject->AddComponent<BannerArea>();
  area->onShowBanner.AddPersistentListener(shower, &BannerStripPicture::OnShowBanner);
  area->onHideBanner.AddPersistentListener(shower, &BannerStripPicture::OnHideBanner);
}

}  // namespace game
