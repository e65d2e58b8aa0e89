#include "modes/food/FoodMode.h"

#include <memory>
#include <string>

#include "core/play/scene/PanelLooks.h"
#include "core/play/scene/PlayControllerChoice.h"
#include "core/play/scene/PlayScene.h"
#include "core/play/ui/PlayScreenLinks.h"
#include "core/stage/Character.h"
#include "core/stage_animation/InGameAnimationControl.h"
#include "engine/image/Sprite.h"
#include "engine/input/Input.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "modes/food/FoodClipCover.h"
#include "modes/food/FoodGameController.h"
#include "modes/food/FoodGameResult.h"
#include "modes/food/FoodGameUI.h"
#include "modes/food/FoodMusicController.h"
#include "modes/food/FoodSceneData.h"
#include "modes/food/FoodTableCamera.h"
#include "modes/food/FoodTableFit.h"
#include "ui/toolkit/CanvasFitting.h"
#include "ui/toolkit/SceneController.h"

namespace game {

using namespace engine;

namespace {

constexpr Vector2 kFoodPlateSize{190, 190};
constexpr Vector2 kFoodTableSize{680, 760};
constexpr Vector2 kFoodTableOffset{0, -40};

std::shared_ptr<Sprite> FoodPicture(const std::string& path) {
  return path.empty() ? nullptr : Resources::Load<Sprite>(path);
}

MusicController* AddFoodMusicController(GameObject& musicObject, const LevelController* /*level*/) {
  return musicObject.AddComponent<FoodMusicController>();
}

GameUI* AddFoodGameUI(GameObject& uiRoot) { return uiRoot.AddComponent<FoodGameUI>(); }

// A clip stand-in: a picture over the whole screen for the clip's length.
GameObject* FoodClip(FoodGameController& food, Transform* parent, const std::string& name,
                     const FoodSceneData::Clip& clip) {
  GameObject* go = GameObject::CreateUI(name, parent);
  StretchRect(go);
  Image* picture = AddPicture(go->transform(), "Picture", FoodPicture(clip.picture), Color::white());
  StretchRect(picture->gameObject());
  go->AddComponent<FoodClipCover>()->picture = picture;
  auto* player = go->AddComponent<VideoPlayer>();
  player->playOnAwake = false;
  food.clips.push_back(std::make_shared<VideoClip>(name, clip.length));
  player->clip = food.clips.back().get();
  InGameAnimationControl::Ensure(go);
  go->SetActive(false);
  return go;
}

// At the table the pause button is put away, yet the back key opens the
// pause screen there as it does in an excerpt: Resume comes back to the
// table, the exit leaves the run. Nothing is playing, so nothing is paused.
class FoodTableBackKey : public CopyableComponent<FoodTableBackKey, Behaviour> {
 public:
  std::string TypeName() const override { return "FoodTableBackKey"; }
  Ref<FoodGameController> food;
  Ref<GameObject> pauseScreen;
  void Update() override {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    FoodGameController* f = food.get();
    GameObject* screen = pauseScreen.get();
    // The intro and the eating clip take no taps, so no key either.
    if (!f || !screen || screen->activeSelf() || !f->AtTable() || !f->AnimationsFinished()) return;
    Input::UseKeyDown(KeyCode::Escape);
    screen->SetActive(true);
    PlayScreenServices::Ads().showBannerView(false);
    Time::set_timeScale(0);
  }
};

}  // namespace

void FoodMode::Install() {
  SetPlayControllerMaker(GameMode::Food, &FoodGameController::AddTo);
  SetMusicControllerMaker(GameMode::Food, AddFoodMusicController);
  SetGameUIMaker(GameMode::Food, AddFoodGameUI);
  SetPlaySceneDresser(GameMode::Food, BuildTable);
  RegisterPlaySceneAs(SceneController::SCENE_GAME + GameModeName(GameMode::Food));
  RegisterFoodResultScene();
}

void FoodMode::BuildTable(GameController& controller, GameObject& canvas) {
  auto* food = dynamic_cast<FoodGameController*>(&controller);
  if (!food) return;
  const FoodSceneData scene = FoodSceneData::Load();
  Transform* c = canvas.transform();

  // The table is the room the excerpts play in: drawn over the stage's sky
  // and under the notes and the opponent seated at a plate, by a camera of
  // its own that keeps to the play camera.
  GameObject* cameraObject = GameObject::Create("FoodTableCamera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->depth = -0.5f;
  camera->clearFlags = CameraClearFlags::Nothing;
  camera->cullingMask = 0;
  auto* follow = cameraObject->AddComponent<FoodTableCamera>();
  follow->follow = controller.Wiring().mainCamera;
  follow->Follow();
  GameObject* room = GameObject::CreateUI("FoodTableCanvas");
  auto* roomCanvas = room->AddComponent<Canvas>();
  roomCanvas->renderMode = RenderMode::ScreenSpaceCamera;
  roomCanvas->worldCamera = camera;
  roomCanvas->sortingOrder = -1;  // the play's display and its popups take taps first
  if (const auto* scaler = canvas.GetComponent<CanvasScaler>()) {
    auto* own = room->AddComponent<CanvasScaler>();
    own->uiScaleMode = scaler->uiScaleMode;
    own->referenceResolution = scaler->referenceResolution;
    own->matchWidthOrHeight = scaler->matchWidthOrHeight;
  }
  Transform* roomArea = FitCanvasToScreen(room);

  GameObject* table = GameObject::CreateUI("FoodTable", roomArea);
  PlaceCentred(table, kFoodTableOffset, kFoodTableSize);
  // A wide window's room is short and wide: the table fits to its height.
  auto* fit = table->AddComponent<FoodTableFit>();
  fit->offset = kFoodTableOffset;
  table->AddComponent<CanvasGroup>();
  AddPicture(table->transform(), "Cloth", FoodPicture(scene.tablePicture), Color::white(), true);
  StretchRect(table->transform()->GetChild(0)->gameObject());
  food->table = table;

  // The player's seat at the near edge: the player of every excerpt; eaten dishes fly to it.
  Image* seat = AddPicture(table->transform(), "Player", FoodPicture(scene.seatPicture), Color::white());
  PlaceCentred(seat->gameObject(), {0, -300}, {150, 150});
  auto* player = seat->gameObject()->AddComponent<Character>();
  player->icon = player->iconDie = player->iconFull = seat->sprite;  // the health bar's face of the player
  food->defaultPlayer = player;

  for (size_t i = 0; i < scene.plates.size(); ++i) {
    GameObject* plate = GameObject::CreateUI("Plate" + std::to_string(i), table->transform());
    PlaceCentred(plate, scene.plates[i], kFoodPlateSize);
    Image* face = plate->AddComponent<Image>();
    face->sprite = FoodPicture(scene.platePicture);
    auto* disk = plate->AddComponent<Disk>();
    Image* dish = AddPicture(plate->transform(), "Dish", nullptr, Color::white());
    PlaceCentred(dish->gameObject(), {0, 0}, {130, 130});
    dish->gameObject()->SetActive(false);
    disk->sprFood = dish;
    Image* lid = AddPicture(plate->transform(), "Lid", FoodPicture(scene.lidPicture), Color::white());
    PlaceCentred(lid->gameObject(), {0, 10}, {180, 180});
    disk->diskUp = lid->gameObject();
    Ref<Disk> d(disk);
    plate->AddComponent<Button>()->onClick.AddListener([d] {
      if (Disk* k = d.get()) k->OnClick();
    });
    food->disks.emplace_back(disk);
  }

  for (const FoodSceneData::Dish& entry : scene.dishes) {
    auto dish = std::make_shared<Food>();
    dish->id = entry.id;
    dish->foodImage = FoodPicture(entry.picture);
    dish->color = entry.color;
    dish->weight = entry.weight;
    food->listFoodDefault.push_back(dish);
  }

  food->videoPlayerEnter = FoodClip(*food, c, "ClipEnter", scene.enter);
  food->videoPlayerEat = FoodClip(*food, c, "ClipEat", scene.eat);
  food->videoPlayerEndGame = FoodClip(*food, c, "ClipEndGame", scene.endGame);
  food->boxSquarePrefabDefault = Ref<GameObject>(food->ShortNoteTemplate());
  food->boxSquareLongPrefabDefault = Ref<GameObject>(food->LongNoteTemplate());

  if (auto* ui = canvas.GetComponentInChildren<FoodGameUI>(true)) {
    if (Transform* hud = ui->hudContainer.get())
      if (Transform* strip = hud->Find("TopStrip")) fit->under = dynamic_cast<RectTransform*>(strip);
    // The health bar, its faces and the score lines keep their strip along a wide room's foot, or
    // stand beside the table; the lines stand on the dock over the advertising banner.
    fit->health = &food->Health();
    fit->healthKeeper = food;
    if (Text* info = ui->textInfo.get()) {
      fit->lines = dynamic_cast<RectTransform*>(info->transform());
      fit->floor = dynamic_cast<RectTransform*>(info->transform()->parent());
    }
    ui->controller = food;
    food->foodUI = ui;
    food->pauseButton = ui->buttonPause;
    Transform* pause = ui->transform()->Find("PauseScreen");
    if (!pause) pause = ui->transform()->Find("PauseDock/PauseScreen");  // once the looks stood it above the banner
    if (pause) {
      auto* key = ui->gameObject()->AddComponent<FoodTableBackKey>();
      key->food = food;
      key->pauseScreen = pause->gameObject();
    }
  }
}

}  // namespace game
