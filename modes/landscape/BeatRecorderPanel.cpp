/*
 * Builds the beat recorder's screen in code and links its buttons to a DNBGenerateDataController.
 * Register hands BuildBeatRecorder to the SceneManager; the builder makes the recorder with its
 * source and analyzer, then the panel, then the labels and buttons that point back at the panel.
 * From there the panel drives the recorder through START and FINISH, and polls its note list to
 * show the count. The list belongs to the recorder; the panel only reads its size.
 */
#include "modes/landscape/BeatRecorderPanel.h"

#include "base/localisation/TextTranslatorUI.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "core/play/scene/PanelLooks.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/WhileAlive.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "modes/ModeScreens.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/SceneController.h"
#include "ui/toolkit/ScreenTrip.h"

namespace game {

using namespace engine;

// Rewrites the label only when the list's size differs from the size last shown. shownBeats_
// starts at the largest size_t, so an empty list still differs on the first pass and "Beats 0"
// appears; a new START clears the list and brings the count back to 0.
void BeatRecorderPanel::Update() {
  DNBGenerateDataController* r = recorder.get();
  Text* beats = beatsText.get();
  if (!r || !beats || r->listNotes.size() == shownBeats_) return;
  shownBeats_ = r->listNotes.size();
  beats->text = SceneFlowServices::Translate("Beats", "Beats") + " " + std::to_string(shownBeats_);
}

void BeatRecorderPanel::OnStart() {
  DNBGenerateDataController* r = recorder.get();
  if (!r) return;
  r->StartGenerateData();
  if (Text* status = statusText.get()) status->text = SceneFlowServices::Translate("Recording...", "Recording...");
}

// Outside a recording this returns early, so a second press of FINISH neither saves again nor
// changes the status line.
void BeatRecorderPanel::OnFinish() {
  DNBGenerateDataController* r = recorder.get();
  if (!r || !r->isPlaying) return;
  const bool saved = r->FinishGenerateData();
  if (Text* status = statusText.get())
    status->text =
        saved ? SceneFlowServices::Translate("Saved", "Saved") : SceneFlowServices::Translate("Not saved", "Not saved");
}

namespace {

void BuildBeatRecorder() {
  Transform* safe = MakeModeScreen("BeatRecorderCanvas", {720, 1280}, Color(0.08f, 0.05f, 0.17f, 1)).area;
  // A wide window shows the recorder on a frame a tall one's height, scaled up
  // to the window, so its type reads as large as in a tall one.
  GameObject* frame = GameObject::CreateUI("Frame", safe);
  StretchRect(frame);
  frame->AddComponent<WideFrame>();
  Transform* area = frame->transform();

  // The recorder's parts are in place before it wakes and listens.
  GameObject* tool = GameObject::Create("Recorder");
  // The object is switched off before its components are added because the recorder's Awake looks
  // at audioProcessor a single time: with the field still empty it would subscribe to nothing and
  // no beat would be counted.
  tool->SetActive(false);
  auto* source = tool->AddComponent<AudioSource>();
  source->playOnAwake = false;
  auto* recorder = tool->AddComponent<DNBGenerateDataController>();
  recorder->songID = BeatRecorderPanel::kSongId;
  recorder->songName = "Clicks";
  recorder->singer = "metronome";
  recorder->audioSource = source;
  recorder->audioProcessor = tool->AddComponent<platform::BeatSpectrumAnalyzer>();
  tool->SetActive(true);

  // The panel sits on the frame's own object, and its label fields stay empty until the lines
  // below fill them; Update and both handlers test each reference before using it.
  auto* panel = area->gameObject()->AddComponent<BeatRecorderPanel>();
  panel->recorder = recorder;
  panel->song = Resources::Load<AudioClip>(BeatRecorderPanel::kSongClip);
  // The source is given a bare pointer here, while the panel's shared pointer holds the clip.
  source->set_clip(panel->song.get());

  Text* title = AddLabel(area, "Title", "BEAT RECORDER", 44, TextAnchor::MiddleCenter, PanelColors::gold, true);
  TextTranslatorUI::AddTo(title);
  PlaceCentred(title->gameObject(), {0, 420}, {600, 70});
  // The song by its name in the player's language; its id names the saved file only.
  Text* song = AddLabel(area, "Song", "Click song", 30, TextAnchor::MiddleCenter, PanelColors::lavender);
  TextTranslatorUI::AddTo(song);
  PlaceCentred(song->gameObject(), {0, 330}, {600, 50});
  panel->beatsText = AddLabel(area, "Beats", "", 56, TextAnchor::MiddleCenter, Color::white(), true);
  PlaceCentred(panel->beatsText->gameObject(), {0, 160}, {600, 90});
  panel->statusText = AddLabel(area, "Status", "", 30, TextAnchor::MiddleCenter, PanelColors::lavender);
  PlaceCentred(panel->statusText->gameObject(), {0, 60}, {600, 50});
  ButtonLook start{"START", PanelColors::go, std::nullopt, {280, 100}};
  AddPressButton(area, "btnStart", start, {0, -100}, engine::WhileAlive(panel, &BeatRecorderPanel::OnStart));
  ButtonLook finish{"FINISH", PanelColors::replay, std::nullopt, {280, 100}};
  AddPressButton(area, "btnFinish", finish, {0, -230}, engine::WhileAlive(panel, &BeatRecorderPanel::OnFinish));
  ScreenTrip::AddBackButton(area);
  // The frame is shorter than the column: the buttons stand side by side.
  frame->AddComponent<ShapeRects>()->Add({{"Title", {0, 290}},
                                          {"Song", {0, 220}},
                                          {"Beats", {0, 120}},
                                          {"Status", {0, 40}},
                                          {"btnStart", {-170, -130}},
                                          {"btnFinish", {170, -130}}});
}

}  // namespace

// The check lets Register be called repeatedly without registering the scene twice.
void BeatRecorderPanel::Register() {
  if (!SceneManager::IsRegistered(SceneController::SCENE_BEAT_RECORDER))
    SceneManager::Register(SceneController::SCENE_BEAT_RECORDER, BuildBeatRecorder);
}

}  // namespace game
