/*
 * Builds a scene in code for trying characters out: a camera, one bench per listed id, four arrow
 * pads, a confetti preview and a canvas with a way back. Each id is first looked up as a stage
 * character and then as a GIF character from the shipped files. A stage character is placed at
 * once, while a GIF one is loaded by a routine that hands it to its bench when its frames are
 * ready. Available finds the ids that can be shown, and Register ties the builder to the scene's
 * name.
 */
#include "core/stage/CharacterBenchScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/characters/CharacterGifData.h"
#include "content/loading/LoadResults.h"
#include "content/resources/CharacterResource.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "core/stage/Character.h"
#include "engine/app/Application.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/files/Path.h"
#include "engine/files/SafePath.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/text/DateTime.h"
#include "online/clients/FileDownloaderClient.h"

#include "content/delivery/StageAssetHold.h"
#include "content/delivery/StageCharacterReader.h"
#include "content/skins/ImageAnimate.h"
#include "content/skins/ImageAnimateReader.h"
#include "content/skins/KezSpriteConverter.h"
#include "core/stage/TestCharacterController.h"
#include "core/stage/ViewFitsFrame.h"
#include "core/timing/BPMTick.h"
#include "engine/input/Input.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "ui/toolkit/CanvasFitting.h"
#include "ui/toolkit/ScreenTrip.h"

namespace game {

using namespace engine;

namespace {

// Flashes a pad per arrow key in the mode of the scene's first bench.
class BenchPads : public Behaviour {
 public:
  std::string TypeName() const override { return "BenchPads"; }
  Ref<TestCharacterController> bench;
  std::vector<Ref<ImageAnimate>> pads;

  // The key's direction is the index into pads; a direction without a pad is skipped.
  void Update() override {
    for (const auto& k : TestCharacterController::kDirectionKeys) {
      ImageAnimate* pad =
          static_cast<size_t>(k.direction) < pads.size() ? pads[static_cast<size_t>(k.direction)].get() : nullptr;
      if (!pad || !Input::GetKeyDown(k.key)) continue;
      // Looping is switched off so the pad flashes once per press.
      pad->isLoop = false;
      if (bench && bench->missMode) pad->Play("press");
      else pad->Play();
    }
  }
};

// A GIF character of the assets ("characters/<id>/<id>.gif.json" beside its
// pictures), shown from the shipped files: each one is put where its
// download is kept, so the load asks no host.
std::shared_ptr<CharacterResource> ShippedGifCharacter(const std::string& id) {
  // The id becomes part of a file path, so it is checked before any path is built.
  if (!SafePath::IsSafeId(id)) return nullptr;
  const std::string folder = Application::streamingAssetsPath() + "/characters/" + id + "/";
  auto text = File::ReadAllText(folder + id + ".gif.json");
  std::shared_ptr<CharacterGifData> data = text ? CharacterGifData::FromJson(*text) : nullptr;
  if (!data) return nullptr;
  std::vector<std::string> urls{data->health_icon_url, data->health_icon_die_url};
  for (const GifAnimation& a : data->animations) urls.push_back(a.url);
  for (const std::string& url : urls) {
    // Takes the part after the last slash: "a/idle.png" gives "idle.png". With no slash, npos + 1
    // wraps to 0 and the whole text is kept.
    const std::string file = url.substr(url.find_last_of('/') + 1);
    const std::string cached = FileDownloaderClient::LocalPathFor(url);
    // A picture that is not among the shipped files is passed over, and the others are still
    // copied.
    if (url.empty() || cached.empty() || !SafePath::IsSafeId(file) || !File::Exists(folder + file)) continue;
    Directory::CreateDirectory(Path::GetDirectoryName(cached));
    // The cache date is written only after a successful copy, so a failed one is not recorded as
    // cached.
    if (File::Copy(folder + file, cached, true))
      ApplicationStorageRegistry::Instance().CacheDates().SetCachedTime(DateTime::UtcNow(), url);
  }
  return CharacterResource::FromGifData(data, false);
}

// Loads a GIF character onto the bench: its shared template fed with the
// description, copied to the bench's place with its frames decoded.
class BenchGifCharacter : public Behaviour {
 public:
  std::string TypeName() const override { return "BenchGifCharacter"; }
  std::shared_ptr<CharacterResource> resource;
  Vector3 place;
  Ref<TestCharacterController> bench;

  // Build fills in the resource, place and bench after adding this component, so loading waits for
  // Start instead of beginning on creation.
  void Start() override { StartCoroutine(Load()); }

 private:
  Routine Load() {
    LoadRoutine load = resource->LoadCharacter(this);
    // The load routine is stepped by hand because it yields two kinds of things: waits, which are
    // passed on to the engine, and results, which are examined here.
    while (load.MoveNext()) {
      if (!load.HasValue()) {
        Wait step = load.Current();
        co_await step;
        continue;
      }
      const LoadSuccessResult* success = AsSuccess(load.Value());
      GameObject* templ = success ? success->TemplateObject() : nullptr;
      // A result without a template does not end the load; the loop goes on until a template
      // arrives or the routine runs out, which leads to the warning below.
      if (!templ) continue;
      GameObject* copy = Object::Instantiate(templ);
      copy->transform()->set_position(place);
      copy->SetActive(true);
      auto* character = copy->GetComponent<Character>();
      if (!character) co_return;
      Routine frames = character->LoadCharacterResource();
      co_await std::move(frames);
      // The bench gets the character only once its frames have loaded, so the keys do not drive a
      // half-loaded one. The bench may have gone during the waits, hence the test.
      if (bench) bench->character = character;
      co_return;
    }
    Debug::LogWarning("The bench could not load the GIF character " + resource->Id());
  }
};

void Build(Transform* (*inside)(Transform* area)) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  auto* cam = cameraObject->AddComponent<Camera>();
  // An orthographic size is half the visible height, so the view is 3.2 units tall.
  cam->orthographicSize = 1.6f;
  cam->backgroundColor = Color(0.12f, 0.1f, 0.2f, 1);
  cameraObject->transform()->set_position(Vector3(0, 0, -10));

  auto* hold = GameObject::Create("BenchAssets")->AddComponent<StageAssetHold>();
  const auto& ids = CharacterBenchScene::characters;
  Ref<TestCharacterController> first;
  for (size_t i = 0; i < ids.size(); ++i) {
    // Spreads the characters evenly from -0.5 to 0.5: three ids stand at -0.5, 0 and 0.5. A single
    // id is placed at 0, which also avoids dividing by zero.
    const float x = ids.size() > 1 ? -0.5f + static_cast<float>(i) / static_cast<float>(ids.size() - 1) : 0.0f;
    const Vector3 place(x, -0.6f, 0);
    GameObject* templ = StageCharacterReader::LoadTemplate(ids[i]);
    std::shared_ptr<CharacterResource> gif = templ ? nullptr : ShippedGifCharacter(ids[i]);
    if (!templ && !gif) {
      Debug::LogWarning("No stage or GIF character " + ids[i] + " in the assets");
      continue;
    }
    GameObject* benchObject = GameObject::Create("Bench " + ids[i]);
    benchObject->AddComponent<BPMTick>()->bpm = CharacterBenchScene::kBpm;
    auto* bench = benchObject->AddComponent<TestCharacterController>();
    bench->specialAnims = {"Hey"};
    // This is the first id that could be found, not simply the first in the list, since ids
    // without a character were skipped above.
    if (!first) first = bench;
    if (gif) {
      auto* loader = benchObject->AddComponent<BenchGifCharacter>();
      loader->resource = gif;
      loader->place = place;
      loader->bench = bench;
      // The bench stays without a character until the loader has finished.
      continue;
    }
    GameObject* copy = Object::Instantiate(templ);
    copy->SetActive(true);
    copy->transform()->set_position(place);
    // Only stage characters are enlarged here; GIF copies keep the scale of their template.
    copy->transform()->localScale = Vector3(1.2f, 1.2f, 1);
    bench->character = copy->GetComponent<Character>();
  }

  auto* pads = GameObject::Create("Pads")->AddComponent<BenchPads>();
  pads->bench = first;
  for (int d = 0; d < 4; ++d) {
    GameObject* pad = GameObject::Create("Pad" + std::to_string(d), pads->transform());
    // Centres the four pads with a step of 0.36: x is -0.54, -0.18, 0.18 and 0.54.
    pad->transform()->set_position(Vector3(-0.54f + 0.36f * static_cast<float>(d), -1.1f, 0));
    // The pad's ring at rest is 0.39 a unit across, wider than the lanes'
    // step: drawn smaller, each stands apart from the next.
    pad->transform()->localScale = Vector3(0.75f, 0.75f, 1);
    pad->AddComponent<SpriteRenderer>();
    auto* frames = pad->AddComponent<ImageAnimate>();
    // The last frame serves as the picture at rest, so a pad is visible before its first press.
    if (ImageAnimateReader::Fill(*frames, "skins/tap-pulse/tap-pulse", *hold) && !frames->spriteList.empty())
      pad->GetComponent<SpriteRenderer>()->sprite = frames->spriteList.back();
    // Pads are added in direction order, because BenchPads finds them by index.
    pads->pads.emplace_back(frames);
  }

  GameObject* confetti = GameObject::Create("Confetti");
  confetti->transform()->set_position(Vector3(0.6f, 1.1f, 0));
  auto* preview = confetti->AddComponent<KezSpriteConverter>();
  preview->spriteRenderer = confetti->AddComponent<SpriteRenderer>();
  preview->texture = hold->Load<Texture2D>("skins/confetti/confetti_sheet", "sheet", "bench");
  preview->textAsset = hold->Load<TextAsset>("skins/confetti/confetti", "frames", "bench");
  preview->animTime = 0.15f;

  // A canvas of its own for the way back.
  GameObject* canvas = GameObject::CreateUI("BenchCanvas");
  canvas->AddComponent<Canvas>()->sortingOrder = 100;
  // Fitted before it has a scaler, so the scaler keeps its blend of width and
  // height: BACK keeps its size in a wide window and grows on a taller phone.
  Transform* area = FitCanvasToScreen(canvas);
  // The caller may supply a smaller area inside the canvas. This comes before the view and the
  // back button are set up, so both use the area it returns.
  if (inside) area = inside(area);
  // The stage stands in the same frame as BACK: a banner shrinks both alike.
  auto* fit = cameraObject->AddComponent<ViewFitsFrame>();
  // The cast gives null if the area is not a RectTransform.
  fit->frame = dynamic_cast<RectTransform*>(area);
  fit->size = cam->orthographicSize;
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(720, 1280);
  scaler->matchWidthOrHeight = 0.5f;
  ScreenTrip::AddBackButton(area, ScreenTrip::Corner::BottomLeft);
}

}  // namespace

// A folder counts if it holds a stage or a GIF description named after itself, and one with both
// is listed once. Sorting gives a stable order whatever order the file system returns.
std::vector<std::string> CharacterBenchScene::Available() {
  std::vector<std::string> ids;
  const std::string root = Application::streamingAssetsPath() + "/characters/";
  for (const std::string& dir : Directory::GetDirectories(root)) {
    const std::string id = Path::GetFileName(dir);
    if (!SafePath::IsSafeId(id)) continue;
    const std::string folder = root + id + "/" + id;
    if (File::Exists(folder + ".json") || File::Exists(folder + ".gif.json")) ids.push_back(id);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Only the first call takes effect: once the name is registered, a later call with another
// function is ignored. The list of characters is read when the scene is built, not here, so it can
// still be set after registering.
void CharacterBenchScene::Register(Transform* (*inside)(Transform* area)) {
  if (!SceneManager::IsRegistered(kSceneName)) SceneManager::Register(kSceneName, [inside] { Build(inside); });
}

}  // namespace game
