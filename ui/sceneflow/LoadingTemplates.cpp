#include "ui/sceneflow/LoadingTemplates.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "base/localisation/TextTranslatorUI.h"
#include "core/play/scene/PanelLooks.h"
#include "core/play/scene/PanelPictures.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "misc/ads/BannerArea.h"
#include "ui/sceneflow/AlphaLoading.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/sceneflow/SceneLoadingIcon.h"
#include "ui/sceneflow/SmallLoadingUI.h"

namespace game {

namespace {

// Above every screen canvas.
constexpr int kOverlayOrder = 1000;

// Made at about the size a tall screen draws the covers' pictures (96 units at
// up to twice the layout's scale), its rim shaded by how much of each pixel the
// circle covers: drawn from a small hard-edged one it came out blocky.
std::shared_ptr<Sprite> FlatSprite(const std::string& name, Color color, int size = 192) {
  auto texture = std::make_shared<Texture2D>(size, size);
  const float radius = size / 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // A round badge: transparent outside the circle.
      const float dx = x + 0.5f - radius, dy = y + 0.5f - radius;
      Color c = color;
      c.a *= std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
      texture->SetPixel(x, y, c);
    }
  texture->Apply();
  auto sprite =
      Sprite::Create(texture, Rect(0, 0, static_cast<float>(size), static_cast<float>(size)), Vector2(0.5f, 0.5f));
  if (sprite) sprite->name = name;
  return sprite;
}

// Sizes are of a 720 x 1280 screen; the covers fill whatever screen there is.
void AddCanvas(GameObject& root, int order) {
  auto* canvas = root.AddComponent<Canvas>();
  canvas->sortingOrder = order;
  auto* scaler = root.AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(720, 1280);
  scaler->matchWidthOrHeight = 0.5f;
  if (auto* r = dynamic_cast<RectTransform*>(root.transform())) {
    r->anchorMin = Vector2(0, 0);
    r->anchorMax = Vector2(1, 1);
    r->sizeDelta = Vector2(0, 0);
  }
}

GameObject& Stretch(GameObject& go) {
  if (auto* r = dynamic_cast<RectTransform*>(go.transform())) {
    r->anchorMin = Vector2(0, 0);
    r->anchorMax = Vector2(1, 1);
    r->sizeDelta = Vector2(0, 0);
    r->anchoredPosition = Vector2(0, 0);
  }
  return go;
}

// At `position` from the anchor point of the parent (0.5, 0.5 its centre).
GameObject& Place(GameObject& go, Vector2 anchor, Vector2 position, Vector2 size) {
  if (auto* r = dynamic_cast<RectTransform*>(go.transform())) {
    r->anchorMin = r->anchorMax = anchor;
    r->anchoredPosition = position;
    r->sizeDelta = size;
  }
  return go;
}

GameObject* Child(const std::string& name, GameObject& parent) {
  return GameObject::CreateUI(name, parent.transform());
}

Image* AddImage(GameObject& go, Color color) {
  auto* image = go.AddComponent<Image>();
  image->color = color;
  return image;
}

Text* AddText(GameObject& go, const std::string& text, int size) {
  auto* label = go.AddComponent<Text>();
  label->text = text;
  label->fontSize = size;
  return label;
}

void BuildSceneLoading(GameObject& root) {
  AddCanvas(root, kOverlayOrder);
  auto* screen = root.AddComponent<SceneLoading>();
  GameObject* bg = &Stretch(*Child("Bg", root));
  AddImage(*bg, Color(0.08f, 0.06f, 0.16f, 1));
  GameObject* content = &Stretch(*Child("Content", root));
  GameObject* picture = &Place(*Child("LoadingImage", *content), {0.5f, 0.5f}, {0, 90}, {96, 96});
  screen->loadingImage = AddImage(*picture, Color::white());
  screen->loadingSprites = {FlatSprite("LoadingPictureA", Color(0.95f, 0.35f, 0.6f, 1)),
                            FlatSprite("LoadingPictureB", Color(0.3f, 0.75f, 0.95f, 1))};
  // Two lines: a download's text names the song and its size after the percentage.
  GameObject* label = &Place(*Child("LoadingText", *content), {0.5f, 0.5f}, {0, -34}, {680, 120});
  screen->loadingText = AddText(*label, "0%", 34);
  screen->loadingText->alignment = TextAnchor::MiddleCenter;
  // Skip stands on a dock above the advertising banner, which may show under
  // the cover (a download the hub waits for), and the picture and its text
  // rise with it, centred in the room left; the dark stays behind the banner.
  RectTransform* dock = BannerArea::DockAbove(root.transform(), "SkipDock");
  Transform* strip = root.transform()->Find("BannerArea");
  if (auto* area = strip ? strip->GetComponent<BannerArea>() : nullptr)
    area->listReposition.emplace_back(static_cast<RectTransform*>(content->transform()));
  // Without a banner its bare strip lifts the dock: Skip keeps its place there.
  GameObject* skip =
      &Place(*GameObject::CreateUI("BtnSkip", dock), {0.5f, 0}, {0, 140 - BannerArea::kBareStrip}, {260, 84});
  // A button's face, as every other button has.
  AddImage(*skip, PanelColors::muted)->sprite = PanelPictures::Button(260, 84, 30);
  Text* skipLabel = AddText(Stretch(*Child("Label", *skip)), "Skip", 28);
  skipLabel->alignment = TextAnchor::MiddleCenter;
  TextTranslatorUI::AddTo(skipLabel);
  skip->AddComponent<Button>()->onClick.AddPersistentListener(screen, &SceneLoading::OnClickSkip, "OnClickSkip");
  GameObject* fail = &Stretch(*Child("FailPopup", root));
  AddImage(*fail, Color(0, 0, 0, 0.85f));
  screen->failText = AddText(Place(*Child("Message", *fail), {0.5f, 0.5f}, {0, 60}, {660, 200}), "", 28);
  screen->failText->alignment = TextAnchor::MiddleCenter;
  GameObject* home = &Place(*Child("BtnHome", *fail), {0.5f, 0.5f}, {0, -120}, {260, 84});
  AddImage(*home, Color(0.98f, 0.55f, 0.1f, 1))->sprite = PanelPictures::Button(260, 84, 30);
  Text* homeLabel = AddText(Stretch(*Child("Label", *home)), "Home", 28);
  homeLabel->alignment = TextAnchor::MiddleCenter;
  TextTranslatorUI::AddTo(homeLabel);
  home->AddComponent<Button>()->onClick.AddPersistentListener(screen, &SceneLoading::OnClickFailHome,
                                                              "OnClickFailHome");
  screen->bg = bg;
  screen->content = content;
  screen->btnSkip = skip;
  screen->failPopup = fail;
  bg->SetActive(false);
  content->SetActive(false);
  skip->SetActive(false);
  fail->SetActive(false);
}

void BuildSceneLoadingIcon(GameObject& root) {
  AddCanvas(root, kOverlayOrder);
  auto* cover = root.AddComponent<SceneLoadingIcon>();
  GameObject* bg = &Stretch(*Child("Bg", root));
  AddImage(*bg, Color(0.1f, 0.05f, 0.2f, 1));
  bg->AddComponent<Button>()->onClick.AddPersistentListener(cover, &SceneLoadingIcon::OnClick, "OnClick");
  GameObject* content = &Stretch(*Child("Content", root));
  for (int i = 0; i < 5; ++i) {
    GameObject* icon = &Place(*Child("Icon" + std::to_string(i), *content), {0.5f, 0.5f},
                              {-160.0f + 80.0f * static_cast<float>(i), 0}, {64, 64});
    cover->loadingImage.push_back(AddImage(*icon, Color::white()));
    icon->SetActive(false);
  }
  cover->loadingSprites = {FlatSprite("IconNote", Color(1, 0.85f, 0.2f, 1)),
                           FlatSprite("IconStar", Color(0.4f, 1, 0.6f, 1)),
                           FlatSprite("IconHeart", Color(1, 0.3f, 0.45f, 1))};
  cover->bg = bg;
  cover->content = content;
  bg->SetActive(false);
  content->SetActive(false);
}

void BuildAlphaLoading(GameObject& root) {
  AddCanvas(root, kOverlayOrder);
  auto* overlay = root.AddComponent<AlphaLoading>();
  overlay->bg = AddImage(Stretch(*Child("Bg", root)), Color(0, 0, 0, 0));
  overlay->loadingText = AddText(Place(*Child("LoadingText", root), {0.5f, 0.5f}, {0, 0}, {600, 80}), "0%", 32);
  overlay->loadingText->alignment = TextAnchor::MiddleCenter;
}

void BuildSmallLoading(GameObject& root) {
  AddCanvas(root, kOverlayOrder);
  auto* indicator = root.AddComponent<SmallLoadingUI>();
  GameObject* bg = &Stretch(*Child("Bg", root));
  AddImage(*bg, Color(0, 0, 0, 0.5f));
  GameObject* spinner = &Place(*Child("Spinner", root), {0.5f, 0.5f}, {0, 0}, {64, 64});
  AddImage(*spinner, Color::white())->sprite = FlatSprite("Spinner", Color(1, 1, 1, 1));
  indicator->bg = bg;
  // A new copy starts hidden; screens show it when they wait.
  root.SetActive(false);
}

}  // namespace

void RegisterLoadingTemplates() {
  // Rectangle roots: each cover's canvas follows the screen.
  Templates::RegisterUI(SceneLoading::kTemplateName, BuildSceneLoading);
  Templates::RegisterUI(SceneLoadingIcon::kTemplateName, BuildSceneLoadingIcon);
  Templates::RegisterUI(AlphaLoading::kTemplateName, BuildAlphaLoading);
  Templates::RegisterUI(SmallLoadingUI::kTemplateName, BuildSmallLoading);
}

}  // namespace game
