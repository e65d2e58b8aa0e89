#include "ui/sceneflow/LoadingTemplates.h"

#include <memory>
#include <string>

#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/objects/Templates.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/sceneflow/AlphaLoading.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/sceneflow/SceneLoadingIcon.h"
#include "ui/sceneflow/SmallLoadingUI.h"

namespace game {

namespace {

// Above every screen canvas.
constexpr int kOverlayOrder = 1000;

std::shared_ptr<Sprite> FlatSprite(const std::string& name, Color color, int size = 16) {
  auto texture = std::make_shared<Texture2D>(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // A round badge: transparent outside the circle.
      float dx = x + 0.5f - size / 2.0f, dy = y + 0.5f - size / 2.0f;
      Color c = color;
      if (dx * dx + dy * dy > size * size / 4.0f) c.a = 0;
      texture->SetPixel(x, y, c);
    }
  texture->Apply();
  auto sprite =
      Sprite::Create(texture, Rect(0, 0, static_cast<float>(size), static_cast<float>(size)), Vector2(0.5f, 0.5f));
  if (sprite) sprite->name = name;
  return sprite;
}

void AddCanvas(GameObject& root, int order) {
  auto* canvas = root.AddComponent<Canvas>();
  canvas->sortingOrder = order;
  root.AddComponent<CanvasScaler>();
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
  GameObject* bg = Child("Bg", root);
  AddImage(*bg, Color(0.08f, 0.06f, 0.16f, 1));
  GameObject* content = Child("Content", root);
  GameObject* picture = Child("LoadingImage", *content);
  screen->loadingImage = AddImage(*picture, Color::white());
  screen->loadingSprites = {FlatSprite("LoadingPictureA", Color(0.95f, 0.35f, 0.6f, 1), 32),
                            FlatSprite("LoadingPictureB", Color(0.3f, 0.75f, 0.95f, 1), 32)};
  GameObject* label = Child("LoadingText", *content);
  screen->loadingText = AddText(*label, "0%", 36);
  GameObject* skip = Child("BtnSkip", root);
  AddImage(*skip, Color(1, 1, 1, 0.8f));
  AddText(*Child("Label", *skip), "Skip", 28);
  skip->AddComponent<Button>()->onClick.AddPersistentListener(screen, &SceneLoading::OnClickSkip, "OnClickSkip");
  GameObject* fail = Child("FailPopup", root);
  AddImage(*fail, Color(0, 0, 0, 0.85f));
  screen->failText = AddText(*Child("Message", *fail), "", 28);
  GameObject* home = Child("BtnHome", *fail);
  AddImage(*home, Color(0.98f, 0.55f, 0.1f, 1));
  AddText(*Child("Label", *home), "Home", 28);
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
  GameObject* bg = Child("Bg", root);
  AddImage(*bg, Color(0.1f, 0.05f, 0.2f, 1));
  bg->AddComponent<Button>()->onClick.AddPersistentListener(cover, &SceneLoadingIcon::OnClick, "OnClick");
  GameObject* content = Child("Content", root);
  for (int i = 0; i < 5; ++i) {
    GameObject* icon = Child("Icon" + std::to_string(i), *content);
    icon->transform()->localPosition = Vector3(-160.0f + 80.0f * static_cast<float>(i), 0, 0);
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
  overlay->bg = AddImage(*Child("Bg", root), Color(0, 0, 0, 0));
  overlay->loadingText = AddText(*Child("LoadingText", root), "0%", 32);
}

void BuildSmallLoading(GameObject& root) {
  AddCanvas(root, kOverlayOrder);
  auto* indicator = root.AddComponent<SmallLoadingUI>();
  GameObject* bg = Child("Bg", root);
  AddImage(*bg, Color(0, 0, 0, 0.5f));
  GameObject* spinner = Child("Spinner", root);
  AddImage(*spinner, Color::white())->sprite = FlatSprite("Spinner", Color(1, 1, 1, 1));
  indicator->bg = bg;
  // A new copy starts hidden; screens show it when they wait.
  root.SetActive(false);
}

}  // namespace

void RegisterLoadingTemplates() {
  Templates::Register(SceneLoading::kTemplateName, BuildSceneLoading);
  Templates::Register(SceneLoadingIcon::kTemplateName, BuildSceneLoadingIcon);
  Templates::Register(AlphaLoading::kTemplateName, BuildAlphaLoading);
  Templates::Register(SmallLoadingUI::kTemplateName, BuildSmallLoading);
}

}  // namespace game
