/*
 * Builds a countdown object from a JSON description and can run it at a fixed pace as a preview.
 * Load fetches the text and hands it to CreateFromJson, which makes a root object, a hidden child
 * for each image path given, and the component that ties them to the clips. The preview coroutine
 * lights one image per step and plays that step's clip. Images and clips that are absent are
 * passed over, so the timing of the steps stays the same.
 */
#include "core/play/countin/IntroData.h"

#include "engine/image/Sprite.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/tweens/WidgetTweens.h"

namespace game {

// Keeps the scale the object has at this moment. GameCountIn works out the shown scale from this
// value, so it must stay the unscaled original.
void IntroData::Awake() { originScale = transform()->localScale; }

void IntroData::Preview() { StartCoroutine(PlayCountdown()); }

Routine IntroData::PlayCountdown() {
  const float time = PREVIEW_STEP_TIME;
  // Step 0 shows and plays nothing. It is there only when a first image exists, so the preview
  // takes 5 x 0.5 = 2.5 seconds with one and 2 seconds without.
  for (int i = firstSprite != nullptr ? 0 : 1; i <= 4; ++i) {
    if (firstSprite != nullptr) firstSprite->SetActive(i == 1);
    if (readySprite != nullptr) readySprite->SetActive(i == 2);
    if (setSprite != nullptr) setSprite->SetActive(i == 3);
    if (goSprite != nullptr) goSprite->SetActive(i == 4);

    GameObject* image = nullptr;
    AudioClip* clip = nullptr;
    // Clip numbers count down while the steps count up: step 1 plays intro3Clip, step 3 plays
    // intro1Clip.
    switch (i) {
      case 1: image = firstSprite, clip = intro3Clip.get(); break;
      case 2: image = readySprite, clip = intro2Clip.get(); break;
      case 3: image = setSprite, clip = intro1Clip.get(); break;
      case 4: image = goSprite, clip = introGoClip.get(); break;
      default: break;
    }
    if (clip != nullptr) {
      if (playSfx) playSfx(clip, "");
      else Debug::LogError("IntroData::playSfx is not installed");
    }
    if (image != nullptr) {
      if (auto* renderer = image->GetComponent<SpriteRenderer>()) {
        // An earlier run's fade leaves the alpha at 0, so it is restored before the image is shown
        // again.
        renderer->color.a = 1;
        // The go image stays up when the count is over.
        if (i != 4) Tweens::Fade(renderer, 0, time)->SetEase(Ease::InOutCubic);
      }
    }
    co_await Seconds(time);
  }
}

namespace {

// An empty path gives an empty Ref and no child. A path that fails to load still gives a child,
// whose renderer has no sprite, so the field is set and the step merely shows nothing.
Ref<GameObject> MakeImage(GameObject* parent, const std::string& field, const JsonNode& doc) {
  const std::string path = doc[field].Value();
  if (path.empty()) return {};
  GameObject* image = GameObject::Create(field, parent->transform());
  auto* renderer = image->AddComponent<SpriteRenderer>();
  renderer->sprite = Resources::Load<Sprite>(path);
  if (!renderer->sprite) Debug::LogWarning("Countdown image not found: " + path);
  image->SetActive(false);
  return image;
}

// Unlike an image, a clip that fails to load leaves its field null, the same as one with no path.
std::shared_ptr<AudioClip> LoadClip(const std::string& field, const JsonNode& doc) {
  const std::string path = doc[field].Value();
  if (path.empty()) return nullptr;
  auto clip = Resources::Load<AudioClip>(path);
  if (!clip) Debug::LogWarning("Countdown sound not found: " + path);
  return clip;
}

}  // namespace

GameObject* IntroData::CreateFromJson(const std::string& jsonText, const std::string& name) {
  auto parsed = Json::Parse(jsonText);
  // Checked before anything is created, so a bad description leaves no half-built object behind.
  if (!parsed || !parsed->IsObject()) {
    Debug::LogWarning("Countdown description is not a JSON object: " + parsed.error);
    return nullptr;
  }
  const JsonNode& doc = *parsed;
  GameObject* root = GameObject::Create(name);
  // Anything but an array of exactly three entries is ignored and the root keeps the scale it was
  // created with.
  const JsonNode scale = doc["originScale"];
  // The scale is the object's own: it becomes originScale when the data is added.
  if (scale.IsArray() && scale.Count() == 3)
    root->transform()->localScale = Vector3(scale[0].AsFloat(), scale[1].AsFloat(), scale[2].AsFloat());
  auto firstSprite = MakeImage(root, "firstSprite", doc);
  auto readySprite = MakeImage(root, "readySprite", doc);
  auto setSprite = MakeImage(root, "setSprite", doc);
  auto goSprite = MakeImage(root, "goSprite", doc);
  auto* intro = root->AddComponent<IntroData>();
  intro->firstSprite = firstSprite;
  intro->readySprite = readySprite;
  intro->setSprite = setSprite;
  intro->goSprite = goSprite;
  intro->intro3Clip = LoadClip("intro3Clip", doc);
  intro->intro2Clip = LoadClip("intro2Clip", doc);
  intro->intro1Clip = LoadClip("intro1Clip", doc);
  intro->introGoClip = LoadClip("introGoClip", doc);
  return root;
}

GameObject* IntroData::Load(const std::string& path) {
  auto asset = Resources::Load<TextAsset>(path);
  if (!asset) {
    Debug::LogWarning("Countdown description not found: " + path);
    return nullptr;
  }
  return CreateFromJson(asset->text);
}

}  // namespace game
