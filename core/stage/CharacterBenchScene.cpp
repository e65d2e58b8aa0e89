#include "core/stage/CharacterBenchScene.h"

#include "content/delivery/StageAssetHold.h"
#include "content/delivery/StageCharacterReader.h"
#include "content/skins/ImageAnimate.h"
#include "content/skins/ImageAnimateReader.h"
#include "content/skins/KezSpriteConverter.h"
#include "core/stage/TestCharacterController.h"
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

  void Update() override {
    for (const auto& k : TestCharacterController::kDirectionKeys) {
      ImageAnimate* pad =
          static_cast<size_t>(k.direction) < pads.size() ? pads[static_cast<size_t>(k.direction)].get() : nullptr;
      if (!pad || !Input::GetKeyDown(k.key)) continue;
      pad->isLoop = false;
      if (bench && bench->missMode) pad->Play("press");
      else pad->Play();
    }
  }
};

void Build() {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  auto* cam = cameraObject->AddComponent<Camera>();
  cam->orthographicSize = 1.6f;
  cam->backgroundColor = Color(0.12f, 0.1f, 0.2f, 1);
  cameraObject->transform()->set_position(Vector3(0, 0, -10));

  auto* hold = GameObject::Create("BenchAssets")->AddComponent<StageAssetHold>();
  const auto& ids = CharacterBenchScene::characters;
  Ref<TestCharacterController> first;
  for (size_t i = 0; i < ids.size(); ++i) {
    GameObject* templ = StageCharacterReader::LoadTemplate(ids[i]);
    if (!templ) continue;
    GameObject* copy = Object::Instantiate(templ);
    copy->SetActive(true);
    const float x = ids.size() > 1 ? -0.5f + static_cast<float>(i) / static_cast<float>(ids.size() - 1) : 0.0f;
    copy->transform()->set_position(Vector3(x, -0.6f, 0));
    copy->transform()->localScale = Vector3(1.2f, 1.2f, 1);
    GameObject* benchObject = GameObject::Create("Bench " + ids[i]);
    benchObject->AddComponent<BPMTick>()->bpm = CharacterBenchScene::kBpm;
    auto* bench = benchObject->AddComponent<TestCharacterController>();
    bench->character = copy->GetComponent<Character>();
    bench->specialAnims = {"Hey"};
    if (!first) first = bench;
  }

  auto* pads = GameObject::Create("Pads")->AddComponent<BenchPads>();
  pads->bench = first;
  for (int d = 0; d < 4; ++d) {
    GameObject* pad = GameObject::Create("Pad" + std::to_string(d), pads->transform());
    pad->transform()->set_position(Vector3(-0.54f + 0.36f * static_cast<float>(d), -1.1f, 0));
    pad->AddComponent<SpriteRenderer>();
    auto* frames = pad->AddComponent<ImageAnimate>();
    if (ImageAnimateReader::Fill(*frames, "skins/tap-pulse/tap-pulse", *hold) && !frames->spriteList.empty())
      pad->GetComponent<SpriteRenderer>()->sprite = frames->spriteList.back();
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
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(720, 1280);
  scaler->matchWidthOrHeight = 0.5f;
  ScreenTrip::AddBackButton(FitCanvasToScreen(canvas), ScreenTrip::Corner::BottomLeft);
}

}  // namespace

void CharacterBenchScene::Register() {
  if (!SceneManager::IsRegistered(kSceneName)) SceneManager::Register(kSceneName, Build);
}

}  // namespace game
