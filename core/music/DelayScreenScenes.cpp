#include "core/music/DelayScreenScenes.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/settings/StoredSettings.h"
#include "core/music/KeepInView.h"
#include "core/music/RecommendAdjustLatencyDialog.h"
#include "core/music/SettingAdjustLatencyAudioController.h"
#include "core/music/SettingMusicDelayController.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/PanelPictures.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/text/Number.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "ui/toolkit/ButtonController.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/CanvasFitting.h"
#include "ui/toolkit/ScreenLayout.h"

namespace game {

namespace {

// Space presses the panel's touch button, as a tap on it would.
class TouchKey : public CopyableComponent<TouchKey, Behaviour> {
 public:
  std::string TypeName() const override { return "TouchKey"; }
  Ref<Button> button;
  void Update() override {
    if (Input::GetKeyDown(KeyCode::Space))
      if (Button* b = button.get(); b && b->gameObject()->activeInHierarchy()) b->Press();
  }
};

using layout::Box;
using layout::Fill;

// Designed texts follow the player's language; the labels code writes take its font.
Text* DelayLabel(Transform* parent, const std::string& name, const std::string& text, int size, Vector2 anchor,
                 Vector2 position, Vector2 box = Vector2(600, 60)) {
  return layout::TranslatedLabel(parent, name, text, size, anchor, position, box);
}
Text* DelayCodeLabel(Transform* parent, const std::string& name, const std::string& text, int size, Vector2 anchor,
                     Vector2 position, Vector2 box = Vector2(600, 60)) {
  return layout::CodeLabel(parent, name, text, size, anchor, position, box);
}

// The width from which a face holds its caption at the full type.
constexpr float kRoomyButton = 160;

template <class C>
GameObject* MakeButton(Transform* parent, const std::string& name, const std::string& caption, Vector2 anchor,
                       Vector2 position, Color color, C* target, void (C::*method)(), Vector2 size = Vector2(220, 80)) {
  RectTransform* r = Box(name, parent, anchor, position, size);
  // The rounded face every other button of the settings has.
  const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  Fill(r, color)->sprite = PanelPictures::Button(w, h, std::min(h / 2, 16));
  r->gameObject()->AddComponent<Button>()->onClick.AddPersistentListener(target, method, name);
  r->gameObject()->AddComponent<ButtonController>();  // the standard click sound
  // A narrow face sets its caption smaller, so a longer language's word
  // keeps clear of its rounded ends.
  const int type = size.x < kRoomyButton ? 21 : 24;
  DelayLabel(r, "caption", caption, type, Vector2(0.5f, 0.5f), Vector2(0, 0), size);
  return r->gameObject();
}

// A wide window turns the canvas's 450 x 800 reference, so its type is drawn
// as tall as a phone held upright draws it.
void TurnWithWindow(GameObject* canvas) {
  canvas->AddComponent<ReferenceFollowsAspect>()->portrait = Vector2(450, 800);
}

RectTransform* CanvasRoot(const std::string& name) {
  RectTransform* rect = layout::ScreenCanvas(name, Color(0.1f, 0.09f, 0.2f, 1));
  // Laid out for a 450 x 800 screen and scaled to the window, as over the settings.
  layout::GrowWithScreen(rect->gameObject());
  LevelController::Ensure();
  // The panels keep to the part of the screen that notches leave free.
  RectTransform* area = FitCanvasToScreen(rect->gameObject());
  TurnWithWindow(rect->gameObject());
  return area;
}

// The largest latency, either way, the listen test lets the player set:
// the steps stop at the limit, the reset takes a device's default as it is.
float LatencyReachMs() {
  return std::max({static_cast<float>(GameConfig::MAX_LATENCY_AUDIO_TIME),
                   std::abs(GameConfig::DEFAULT_LATENCY_BLUETOOTH_TIME),
                   std::abs(StoredSettings::SpeakerDefaultDelay())});
}

}  // namespace

void DelayScreenScenes::BuildMusicDelayPanel(GameObject& panel, Transform* under) {
  auto* c = panel.AddComponent<SettingMusicDelayController>();
  Transform* p = under;

  GameObject* playerObject = GameObject::Create("MusicPlayer", p);
  auto* player = playerObject->AddComponent<MusicPlayer>();
  player->mainSource = playerObject->AddComponent<AudioSource>();
  player->voiceSource = playerObject->AddComponent<AudioSource>();
  c->musicPlayer = player;
  c->levelData = GameObject::Create("LevelData", p)->AddComponent<LevelData>();

  DelayLabel(p, "title", "Note delay", 34, Vector2(0.5f, 1), Vector2(0, -30));
  c->deviceLatencyText = DelayCodeLabel(p, "deviceLatency", SettingMusicDelayController::DeviceLatencyText(), 20,
                                        Vector2(0.5f, 1), Vector2(0, -65));
  c->offsetText = DelayCodeLabel(p, "offsetText",
                                 SceneFlowServices::TranslateContent(SettingMusicDelayController::kOffsetLabel) + "0ms",
                                 26, Vector2(0.5f, 1), Vector2(0, -100));
  c->missingSongText = DelayCodeLabel(p, "missingSong", "", 24, Vector2(0.5f, 0.5f), Vector2(0, 100));
  c->missingSongText->gameObject()->SetActive(false);

  // The scrolling time line in its viewport; the middle is "now".
  RectTransform* view = Box("viewport", p, Vector2(0.5f, 0.5f), Vector2(0, 55), Vector2(430, 430));
  Fill(view, Color(0.16f, 0.15f, 0.3f, 1));
  c->listNoteViewPortRect = view;
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  c->listNoteScrollRect = scroll;
  // The line stands high enough that a block a tap meets as late as a tap is
  // matched (a second, 150 units under the line) stops whole in the view.
  RectTransform* container = Box("listNoteContainer", view, Vector2(0, 0.5f), Vector2(0, -40), Vector2(10, 10));
  container->pivot = Vector2(0, 0.5f);
  scroll->content = container;
  scroll->viewport = view;
  c->listNoteContainer = container;
  RectTransform* line = Box("timeLine", container, Vector2(0, 0.5f), Vector2(0, 0), Vector2(640, 10));
  line->pivot = Vector2(0, 0.5f);
  Fill(line, Color(0.85f, 0.85f, 0.9f, 1));
  c->timeLineRect = line;
  RectTransform* now = Box("nowMark", view, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(3, 430));
  Fill(now, Color(1, 0.8f, 0.2f, 0.8f));
  RectTransform* rest = Box("defaultNotePosition", p, Vector2(0, 0), Vector2(0, 500), Vector2(1, 1));
  c->defaultNotePosition = rest;

  // Templates of a note marker and the time-0 dot (inactive, never shown).
  RectTransform* note = Box("MusicNoteUI", p, Vector2(0, 0.5f), Vector2(0, 0), Vector2(34, 34));
  Fill(note, Color(0.3f, 0.85f, 1, 1));
  auto* marker = note->gameObject()->AddComponent<MusicNoteUI>();
  marker->offsetTimeText = DelayCodeLabel(note, "offset", "", 20, Vector2(0.5f, 1), Vector2(0, 24), Vector2(120, 30));
  // The reading is wider than its block: it keeps whole inside the view while the block scrolls out.
  auto* keep = marker->offsetTimeText->gameObject()->AddComponent<KeepInView>();
  keep->view = view;
  keep->owner = note;
  keep->place = Vector2(0, 24);
  note->gameObject()->SetActive(false);
  c->musicNoteUIPrefab = note->gameObject();
  RectTransform* dot = Box("dot", p, Vector2(0, 0.5f), Vector2(0, 0), Vector2(16, 16));
  Fill(dot, Color(1, 0.4f, 0.4f, 1));
  dot->gameObject()->SetActive(false);
  c->dotObjectPrefab = dot->gameObject();

  // The slider and its labels.
  RectTransform* bar = Box("offsetTimeSlider", p, Vector2(0.5f, 0), Vector2(0, 195), Vector2(380, 20));
  Fill(bar, Color(0.4f, 0.4f, 0.55f, 1));
  auto* slider = bar->gameObject()->AddComponent<Slider>();
  RectTransform* handle = Box("handle", bar, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(20, 36));
  Fill(handle, Color(1, 1, 1, 1));
  slider->handleRect = handle;
  slider->set_minValue(-1000);
  slider->set_maxValue(1000);
  slider->onValueChanged.AddPersistentListener(c, &SettingMusicDelayController::OnOffsetTimeSliderChanged,
                                               "OnOffsetTimeSliderChanged");
  c->offsetTimeSlider = slider;
  c->currentOffsetTimeSliderText = DelayCodeLabel(p, "sliderValue", "0ms", 22, Vector2(0.5f, 0), Vector2(0, 225));
  c->minOffsetTimeSliderText =
      DelayCodeLabel(p, "sliderMin", "", 18, Vector2(0.5f, 0), Vector2(-160, 165), Vector2(120, 30));
  c->maxOffsetTimeSliderText =
      DelayCodeLabel(p, "sliderMax", "", 18, Vector2(0.5f, 0), Vector2(160, 165), Vector2(120, 30));

  const Color blue(0.25f, 0.45f, 0.9f, 1), green(0.2f, 0.7f, 0.35f, 1), grey(0.4f, 0.4f, 0.45f, 1);
  c->btnStart = MakeButton(p, "btnStart", "Start", Vector2(0.5f, 0), Vector2(-145, 105), blue, c,
                           &SettingMusicDelayController::StartChecking, Vector2(130, 60));
  c->btnStart->SetActive(false);
  c->btnReplay = MakeButton(p, "btnReplay", "Replay", Vector2(0.5f, 0), Vector2(0, 105), grey, c,
                            &SettingMusicDelayController::OnReplay, Vector2(130, 60));
  MakeButton(p, "btnApply", "Apply", Vector2(0.5f, 0), Vector2(145, 105), grey, c,
             &SettingMusicDelayController::ApplyOffsetTimeToSlider, Vector2(130, 60));
  // Start, TAP and Save show one at a time (before, during and after a run):
  // they share the row's first place, and Close stands alone centred under it.
  c->btnSave = MakeButton(p, "btnSave", "Save", Vector2(0.5f, 0), Vector2(-145, 105), green, c,
                          &SettingMusicDelayController::SaveOffsetTime, Vector2(130, 60));
  c->btnSave->SetActive(false);
  MakeButton(p, "btnClose", "Close", Vector2(0.5f, 0), Vector2(0, 35), grey, c, &SettingMusicDelayController::OnClose,
             Vector2(130, 50));
  c->btnTouch = MakeButton(p, "btnTouch", "TAP", Vector2(0.5f, 0), Vector2(-145, 105), Color(0.9f, 0.3f, 0.5f, 1), c,
                           &SettingMusicDelayController::HandleTouchInput, Vector2(130, 60));
  c->btnTouch->SetActive(false);
  panel.AddComponent<TouchKey>()->button = c->btnTouch->GetComponent<Button>();
  // A wide window's canvas is 800 x 450, a tall one's turned: the time line on
  // the left, a little smaller (its readings stay at the slider's type size),
  // and the rest in a column beside it, the touch button over the others
  // (each button at its own size: its rounded face is drawn for that size).
  auto* places = under->gameObject()->AddComponent<ShapeRects>();
  places->Add("viewport", ShapeRects::Place{{-185, 0}, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0.92f});
  places->Add({
      {"missingSong", {-185, 0}, {360, 60}},
      {"title", {210, -38}, {360, 50}},
      {"deviceLatency", {210, -72}, {360, 30}},
      {"offsetText", {210, -105}, {360, 40}},
      {"sliderValue", {210, 300}, {200, 30}},
      {"offsetTimeSlider", {210, 270}, {340, 20}},
      {"sliderMin", {90, 240}, {110, 30}},
      {"sliderMax", {330, 240}, {110, 30}},
      {"btnStart", {210, 185}},
      {"btnTouch", {210, 185}},
      {"btnReplay", {140, 115}},
      {"btnApply", {280, 115}},
      {"btnSave", {210, 185}},
      {"btnClose", {210, 40}},
  });
}

void DelayScreenScenes::BuildLatencyPanel(GameObject& panel, Transform* under) {
  auto* c = panel.AddComponent<SettingAdjustLatencyAudioController>();
  Transform* p = under;
  c->audioSource = panel.AddComponent<AudioSource>();
  c->clip = Resources::Load<AudioClip>("Audio/intro1");

  DelayLabel(p, "title", "Audio latency", 34, Vector2(0.5f, 1), Vector2(0, -30));
  c->deviceLatencyText = DelayCodeLabel(p, "deviceLatency", SettingMusicDelayController::DeviceLatencyText(), 20,
                                        Vector2(0.5f, 1), Vector2(0, -65));
  c->offsetTimeText = DelayCodeLabel(p, "offsetTimeText", "0ms", 30, Vector2(0.5f, 1), Vector2(0, -105));
  // The note area: the arrival line at its height 0, 350 units a second.
  // Shown through a still view between the texts and the buttons: the note
  // goes on falling after the line, out of sight.
  constexpr float kViewHeight = 390;
  RectTransform* noteView = Box("noteView", p, Vector2(0.5f, 0.5f), Vector2(0, 20), Vector2(400, kViewHeight));
  // A panel of its own, as the tap test's time line has: the lines stand inside it.
  Fill(noteView, Color(0.16f, 0.15f, 0.3f, 1));
  // The area is drawn squeezed upright, the arrival line at the view's
  // middle, so the latency line stays in sight for every latency the steps
  // and the reset give; its heights keep their units, and each shape is made
  // as much taller as to be drawn at its own size.
  const float reach = LatencyReachMs() * SettingAdjustLatencyAudioController::kUnitsPerSecond / 1000;
  const float squeeze = std::min(1.0f, (kViewHeight / 2 - 12) / reach);
  auto drawn = [squeeze](float width, float height) { return Vector2(width, height / squeeze); };
  RectTransform* area = Box("noteArea", noteView, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(10, 10));
  area->localScale = Vector3(1, squeeze, 1);
  auto* still = noteView->gameObject()->AddComponent<ScrollRect>();
  still->horizontal = false;
  still->vertical = false;
  still->movementType = ScrollRect::MovementType::Unrestricted;
  still->content = area;
  still->viewport = noteView;
  RectTransform* arrival = Box("arrivalLine", area, Vector2(0.5f, 0.5f), Vector2(0, 0), drawn(360, 4));
  Fill(arrival, Color(0.85f, 0.85f, 0.9f, 1));
  RectTransform* latency = Box("latencyLine", area, Vector2(0.5f, 0.5f), Vector2(0, 0), drawn(380, 4));
  Fill(latency, Color(0.2f, 0.9f, 0.4f, 1));
  c->lineTransform = latency;
  RectTransform* touch = Box("touchLine", area, Vector2(0.5f, 0.5f), Vector2(0, 0), drawn(380, 4));
  Fill(touch, Color(1, 0.5f, 0.2f, 1));
  c->lineTouchTransform = touch;
  c->offsetTimeTouchText = DelayCodeLabel(p, "touchText", "", 24, Vector2(0.5f, 1), Vector2(0, -145));
  RectTransform* start = Box("defaultNote", area, Vector2(0.5f, 0.5f), Vector2(0, 250), Vector2(1, 1));
  c->defaultNoteTransform = start;
  RectTransform* note = Box("note", area, Vector2(0.5f, 0.5f), Vector2(0, 250), drawn(60, 30));
  Fill(note, Color(0.3f, 0.85f, 1, 1));
  c->noteTransform = note;

  const Color grey(0.4f, 0.4f, 0.45f, 1);
  c->startButton = MakeButton(p, "startButton", "Start", Vector2(0.5f, 0), Vector2(0, 250), grey, c,
                              &SettingAdjustLatencyAudioController::OnClickButtonStart, Vector2(130, 50));
  MakeButton(p, "btnMinus", "-", Vector2(0.5f, 0), Vector2(-150, 185), grey, c,
             &SettingAdjustLatencyAudioController::DecreaseOffsetTime, Vector2(90, 55));
  MakeButton(p, "btnReset", "Reset", Vector2(0.5f, 0), Vector2(0, 185), grey, c,
             &SettingAdjustLatencyAudioController::OnClickButtonResetOffsetTime, Vector2(180, 55));
  MakeButton(p, "btnPlus", "+", Vector2(0.5f, 0), Vector2(150, 185), grey, c,
             &SettingAdjustLatencyAudioController::InCreaseOffsetTime, Vector2(90, 55));
  GameObject* done = MakeButton(p, "btnDone", "Done", Vector2(0.5f, 0), Vector2(0, 115), Color(0.2f, 0.7f, 0.35f, 1), c,
                                &SettingAdjustLatencyAudioController::OnClickButtonDone, Vector2(130, 55));
  if (DelayScreenScenes::markBackButton) DelayScreenScenes::markBackButton(done);
  GameObject* tap = MakeButton(p, "btnTouch", "TAP", Vector2(0.5f, 0), Vector2(0, 45), Color(0.9f, 0.3f, 0.5f, 1), c,
                               &SettingAdjustLatencyAudioController::OnClickButtonTouchNote, Vector2(300, 65));
  panel.AddComponent<TouchKey>()->button = tap->GetComponent<Button>();
  // A wide window's canvas is 800 x 450, a tall one's turned: the note area on
  // the left, a little smaller, and the rest in a column beside it.
  auto* places = under->gameObject()->AddComponent<ShapeRects>();
  places->Add("noteView", ShapeRects::Place{{-195, 0}, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0.9f});
  places->Add({
      {"title", {200, -40}, {380, 50}},
      {"deviceLatency", {200, -75}, {380, 30}},
      {"offsetTimeText", {200, -110}, {380, 44}},
      {"touchText", {200, -148}, {380, 36}},
      {"startButton", {200, 240}},
      {"btnMinus", {55, 180}},
      {"btnReset", {200, 180}},
      {"btnPlus", {345, 180}},
      {"btnDone", {200, 115}},
      {"btnTouch", {200, 45}},
  });
}

GameObject* DelayScreenScenes::BuildOver(Transform* parent, bool latency, int sortingOrder,
                                         Transform* (*inside)(Transform* area)) {
  // Opaque: the panel is a screen of its own over whatever opened it.
  Transform* area = nullptr;
  GameObject* panel = layout::OverlayScreen(parent, latency ? kLatencyScene : kMusicDelayScene, sortingOrder,
                                            Color(0.1f, 0.09f, 0.2f, 1), &area);
  TurnWithWindow(area->parent()->gameObject());
  if (inside) area = inside(area);
  if (latency) BuildLatencyPanel(*panel, area);
  else BuildMusicDelayPanel(*panel, area);
  return panel;
}

namespace {
// Each panel alone in a scene, built inactive and shown once wired, as the settings show it.
void BuildAlone(bool latency, Transform* (*inside)(Transform* area)) {
  Transform* root = CanvasRoot(latency ? DelayScreenScenes::kLatencyScene : DelayScreenScenes::kMusicDelayScene);
  if (inside) root = inside(root);
  GameObject* panel = GameObject::CreateUI(latency ? "AdjustLatencyPanel" : "MusicDelayPanel", root);
  panel->SetActive(false);
  auto* panelRect = static_cast<RectTransform*>(panel->transform());
  panelRect->anchorMin = Vector2(0, 0);
  panelRect->anchorMax = Vector2(1, 1);
  panelRect->sizeDelta = Vector2(0, 0);
  if (latency) DelayScreenScenes::BuildLatencyPanel(*panel, panel->transform());
  else DelayScreenScenes::BuildMusicDelayPanel(*panel, panel->transform());
  panel->SetActive(true);
}
}  // namespace

void DelayScreenScenes::Register(Transform* (*inside)(Transform* area)) {
  // The offer a play makes after a song heard through wireless headphones.
  RecommendAdjustLatencyDialog::RegisterTemplate();
  if (!SceneManager::IsRegistered(kMusicDelayScene))
    SceneManager::Register(kMusicDelayScene, [inside] { BuildAlone(false, inside); });
  if (!SceneManager::IsRegistered(kLatencyScene))
    SceneManager::Register(kLatencyScene, [inside] { BuildAlone(true, inside); });
}

}  // namespace game
