#include "modes/musicloop/MusicLoopScene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/localisation/TextTranslator.h"
#include "base/localisation/TextTranslatorUI.h"
#include "core/play/scene/PanelLooks.h"
#include "engine/audio/AudioClip.h"
#include "engine/image/Sprite.h"
#include "engine/log/Debug.h"
#include "engine/objects/Transform.h"
#include "engine/objects/WhileAlive.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "misc/ads/BannerArea.h"
#include "modes/ModeScreens.h"
#include "modes/musicloop/LoopBeatTriggerManager.h"
#include "modes/musicloop/LoopCharacterList.h"
#include "modes/musicloop/LoopMusicController.h"
#include "modes/musicloop/MusicLoopGameController.h"
#include "ui/music_loop/LoopCharacterIcon.h"
#include "ui/music_loop/LoopCharacterSlot.h"
#include "ui/toolkit/ButtonController.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/CanvasFitting.h"

namespace game {
using namespace engine;

namespace {

const Color kLoopNormalBack(0.09f, 0.05f, 0.18f, 1);
const Color kLoopHorrorBack(0.16f, 0.02f, 0.04f, 1);

// Shows on each slot whether it is muted or soloed; the slots keep no look of their own for it.
class LoopSlotMarks : public CopyableComponent<LoopSlotMarks, Behaviour> {
 public:
  std::string TypeName() const override { return "LoopSlotMarks"; }
  Ref<LoopCharacterSlot> slot;
  Ref<Text> mark;
  void LateUpdate() override {
    LoopCharacterSlot* s = slot.get();
    Text* t = mark.get();
    if (!s || !t) return;
    const std::string word = s->isSolo ? "SOLO" : s->isMute ? "MUTE" : "";
    TextTranslator* translator = word.empty() ? nullptr : TextTranslator::Instance();
    // The word of the button that set it, in the player's language.
    const std::string want = translator ? translator->GetCurrentLanguageTextByContentDefault(word) : word;
    if (t->text != want) t->text = want;
    // The stage's characters are pictures of the canvas: a muted one fades like a muted sprite.
    if (LoopCharacter* c = s->character.get())
      if (Transform* look = c->transform()->Find("Look"))
        if (auto* picture = look->gameObject()->GetComponent<Image>()) picture->color.a = s->isMute ? 0.5f : 1.0f;
  }
};

// A dormant character: its picture on the stage, its icons for the tray and its clips.
LoopCharacter* LoopTemplate(Transform* holder, const LoopCharacterEntry& e) {
  GameObject* go = GameObject::CreateUI(e.id, holder);
  PlaceRect(go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* c = go->AddComponent<LoopCharacter>();
  c->icon = Resources::Load<Sprite>(e.icon);
  c->iconDie = Resources::Load<Sprite>(e.iconOff);
  c->isGlitch = e.horror;
  c->isTurnOnHorror = e.turnOnHorror;
  c->isTurnOffHorror = e.turnOffHorror;
  if (!e.loops.empty()) {
    auto data = std::make_shared<MusicLoopData>();
    for (const std::string& path : e.loops)
      if (auto clip = Resources::Load<AudioClip>(path)) data->musicLoops.push_back(clip);
      else Debug::LogWarning("musicloop: no clip " + path);
    c->musicLoop = std::move(data);
  }
  Image* look = AddPicture(go->transform(), "Look", Resources::Load<Sprite>(e.picture), Color::white());
  look->preserveAspect = true;
  look->raycastTarget = false;
  PlaceRect(look->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {116, 180});
  return c;
}

// The loop stage in a wide window, on a 1280 x 720 canvas (from the top's
// middle): BACK in the corner, the heading and the loop bar across, the
// stage with its slot buttons on the left, the tray over RESTART and SWAP
// on the right.
std::vector<WideSpot> LoopWidePlaces(const std::vector<std::string>& icons) {
  std::vector<WideSpot> places{
      {"Heading", {0, -50}},
      {"LoopBar", {0, -115}, {1000, 28}},
      {"SlotOptions/btnMute", {-490, -560}, {200, 84}},
      {"SlotOptions/btnSolo", {-270, -560}, {200, 84}},
      {"SlotOptions/btnRemove", {-50, -560}, {200, 84}},
      {"btnBack", {-530, -58}, {180, 76}},
      {"btnRestart", {245, -560}, {210, 84}},
      {"btnSwap", {465, -560}, {210, 84}},
  };
  for (int i = 0; i < MusicLoopScene::kSlots; ++i)
    // The tall stage's gap between the slots: 130 apart the 128-wide floors touched.
    places.push_back({"Stage/Slot" + std::to_string(i), {-270.0f + 140.0f * static_cast<float>(i - 2), -330}});
  for (size_t i = 0; i < icons.size(); ++i) {
    const size_t column = i % 3, row = i / 3;
    places.push_back({"Tray/" + icons[i],
                      {225.0f + 130.0f * static_cast<float>(column), -270.0f - 130.0f * static_cast<float>(row)}});
  }
  return places;
}

// The loop bar: fills once per loop, a step each beat.
Image* BuildLoopBar(Transform* area) {
  Image* barBack = AddPicture(area, "LoopBar", nullptr, PanelColors::cardFill);
  PlaceRect(barBack->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -210}, {600, 28});
  Image* bar = AddPicture(barBack->transform(), "Fill", nullptr, PanelColors::gold);
  StretchRect(bar->gameObject());
  bar->type = ImageType::Filled;
  bar->fillMethod = FillMethod::Horizontal;
  bar->set_fillAmount(0);
  return bar;
}

// The cast: templates under a dormant holder, each with its counterpart.
struct LoopCast {
  LoopCharacterList list;
  std::map<std::string, LoopCharacter*> templates;
  LoopCharacter* placeholder = nullptr;
};

LoopCast BuildLoopCast(Transform* area) {
  GameObject* holder = GameObject::CreateUI("LoopTemplates", area);
  holder->SetActive(false);
  LoopCast cast;
  std::string error;
  if (auto asset = Resources::Load<TextAsset>(LoopCharacterList::kResourcePath))
    cast.list = LoopCharacterList::Read(asset->text, error);
  else error = "no cast";
  if (!error.empty()) Debug::LogWarning(std::string(LoopCharacterList::kResourcePath) + ": " + error);
  for (const LoopCharacterEntry& e : cast.list.characters) cast.templates[e.id] = LoopTemplate(holder->transform(), e);
  for (const LoopCharacterEntry& e : cast.list.characters)
    if (auto twin = cast.templates.find(e.twin); twin != cast.templates.end())
      cast.templates[e.id]->swapCharacter = twin->second;
  if (auto it = cast.templates.find(cast.list.placeholder); it != cast.templates.end()) cast.placeholder = it->second;
  return cast;
}

// The stage's slots, each on a faint rounded floor its character stands on
// (the selection marker is the floor's shape), with its SOLO or MUTE mark.
void BuildLoopStage(Transform* area, MusicLoopGameController* game, LoopCharacter* placeholder) {
  GameObject* stage = GameObject::CreateUI("Stage", area);
  StretchRect(stage);
  const auto floor = PanelPictures::Button(128, 230, 18);
  for (int i = 0; i < MusicLoopScene::kSlots; ++i) {
    const float x = -280.0f + 140.0f * static_cast<float>(i);
    GameObject* slotObject = GameObject::CreateUI("Slot" + std::to_string(i), stage->transform());
    PlaceRect(slotObject, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {x, -450}, {128, 230});
    Image* face = AddPicture(slotObject->transform(), "Floor", floor, Color(1, 1, 1, 0.08f), true);
    StretchRect(face->gameObject());
    face->raycastTarget = true;
    auto* slot = slotObject->AddComponent<LoopCharacterSlot>();
    slot->defaultCharacter = placeholder;
    Image* marker = AddPicture(slotObject->transform(), "Selected", floor, Color(1, 0.85f, 0.3f, 0.35f));
    StretchRect(marker->gameObject());
    marker->raycastTarget = false;
    marker->gameObject()->SetActive(false);
    slot->gSelected = marker->gameObject();
    slotObject->AddComponent<Button>()->onClick.AddListener(WhileAlive(slot, &LoopCharacterSlot::OnClick));
    Text* mark = AddLabel(slotObject->transform(), "Mark", "", 24, TextAnchor::MiddleCenter, PanelColors::danger, true);
    PlaceRect(mark->gameObject(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 18}, {124, 30});
    auto* marks = slotObject->AddComponent<LoopSlotMarks>();
    marks->slot = slot;
    marks->mark = mark;
    game->loopCharacterSlots.emplace_back(slot);
  }
}

// The tray: one icon a character of the normal stage. Returns the icons' names.
std::vector<std::string> BuildLoopTray(Transform* area, const LoopCast& cast) {
  GameObject* tray = GameObject::CreateUI("Tray", area);
  StretchRect(tray);
  std::vector<std::string> icons;
  for (const LoopCharacterEntry& e : cast.list.characters) {
    if (e.horror || e.id == cast.list.placeholder) continue;
    const int n = static_cast<int>(icons.size());
    icons.push_back("Icon-" + e.id);
    const float x = -287.5f + 115.0f * static_cast<float>(n % 6);
    const int row = n / 6;
    const float y = -800.0f - 120.0f * static_cast<float>(row);
    GameObject* iconObject = GameObject::CreateUI(icons.back(), tray->transform());
    PlaceRect(iconObject, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {x, y}, {104, 104});
    auto* icon = iconObject->AddComponent<LoopCharacterIcon>();
    icon->character = cast.templates.at(e.id);
    Image* picture = iconObject->AddComponent<Image>();
    picture->preserveAspect = true;
    icon->icon = picture;
    iconObject->AddComponent<Button>()->onClick.AddListener(WhileAlive(icon, &LoopCharacterIcon::OnClick));
    iconObject->AddComponent<ButtonController>();
  }
  return icons;
}

void BuildMusicLoop() {
  const ModeScreen screen = MakeModeScreen("MusicLoopCanvas", {720, 1280}, kLoopNormalBack);
  // Laid out top down to the foot: a banner scales the stage down whole above it.
  Transform* area = BannerArea::ScreenAbove(screen.area);

  GameObject* controllerObject = GameObject::Create("MusicLoopGameController");
  auto* game = controllerObject->AddComponent<MusicLoopGameController>();
  game->mainCamera = screen.camera;
  using Game = MusicLoopGameController;

  Text* heading = AddLabel(area, "Heading", "LOOP STAGE", 48, TextAnchor::MiddleCenter, PanelColors::gold, true);
  TextTranslatorUI::AddTo(heading);
  PlaceRect(heading->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -110}, {680, 70});

  GameObject* clockObject = GameObject::Create("LoopMusicController");
  auto* clock = clockObject->AddComponent<LoopMusicController>();
  clock->timeBar = BuildLoopBar(area);
  game->loopMusicController = clock;
  clockObject->AddComponent<LoopBeatTriggerManager>()->loopMusicController = clock;

  const LoopCast cast = BuildLoopCast(area);
  BuildLoopStage(area, game, cast.placeholder);

  // What a filled, selected slot offers.
  GameObject* options = GameObject::CreateUI("SlotOptions", area);
  StretchRect(options);
  MakeModeButton(options->transform(), "btnMute", "MUTE", PanelColors::muted, {-230, -640}, {210, 84},
                 WhileAlive(game, &Game::OnButtonMuteClick));
  MakeModeButton(options->transform(), "btnSolo", "SOLO", PanelColors::replay, {0, -640}, {210, 84},
                 WhileAlive(game, &Game::OnButtonSoloClick));
  MakeModeButton(options->transform(), "btnRemove", "REMOVE", PanelColors::danger, {230, -640}, {210, 84},
                 WhileAlive(game, &Game::OnButtonRemoveClick));
  options->SetActive(false);
  game->gOptionSlot = options;

  const std::vector<std::string> icons = BuildLoopTray(area, cast);

  MakeModeButton(area, "btnBack", "BACK", PanelColors::home, {-230, -1150}, {210, 84},
                 WhileAlive(game, &Game::OnClickButtonBack));
  MakeModeButton(area, "btnRestart", "RESTART", PanelColors::go, {0, -1150}, {210, 84},
                 WhileAlive(game, &Game::OnClickButtonRestart));
  MakeModeButton(area, "btnSwap", "SWAP", PanelColors::advert, {230, -1150}, {210, 84},
                 WhileAlive(game, &Game::SwapCharacter));

  // A wide window turns the canvas and lays the stage beside the tray.
  screen.area->parent()->gameObject()->AddComponent<ReferenceFollowsAspect>();
  area->gameObject()->AddComponent<ShapeRects>()->Add(LoopWidePlaces(icons));
  area->gameObject()->AddComponent<ButtonFacesFollowShape>();

  // The horror stage darkens the room.
  auto paint = [backdrop = Ref<Image>(screen.backdrop), camera = Ref<Camera>(screen.camera)](Color c) {
    return [backdrop, camera, c] {
      if (Image* b = backdrop.get()) b->color = c;
      if (Camera* k = camera.get()) k->backgroundColor = c;
    };
  };
  game->onHorror.AddListener(paint(kLoopHorrorBack));
  game->onNormal.AddListener(paint(kLoopNormalBack));
}

}  // namespace

void MusicLoopScene::Register() { SceneManager::Register(SceneController::SCENE_GAME_MUSIC_LOOP, BuildMusicLoop); }

}  // namespace game
