/*
 * Measures the player's delay by having them tap along to a practice song, and lets them store a
 * delay from a slider. Start loads the song; once its audio has arrived, its notes are laid out on
 * a strip that moves with time. Taps during the run are matched to notes and averaged, and near
 * the song's end the strip stops and saving is offered. The average reaches the slider only
 * through ApplyOffsetTimeToSlider, and the slider's value is what gets saved. A state and a loaded
 * flag decide which of these steps may act.
 */
#include "core/music/SettingMusicDelayController.h"

#include <algorithm>
#include <cmath>

#include "base/audio/AudioManager2.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/settings/StoredSettings.h"
#include "content/delivery/AssetDeliveryDownload.h"
#include "core/music/DelayScreenPlay.h"
#include "core/stage/MapData.h"
#include "engine/audio/AudioSettings.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/text/Number.h"
#include "engine/time/Time.h"
#include "ui/settings/SettingController.h"

namespace game {

namespace {
// Rounds down, also below zero: 12.7 gives "12ms" and -12.7 gives "-13ms".
std::string FloorMs(float ms) { return std::to_string(static_cast<long long>(std::floor(ms))) + "ms"; }

void ShowObject(const Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.get()) g->SetActive(on);
}
}  // namespace

// Shared with the by-ear latency panel; both set it on enabling and clear it on disabling.
void SetPausedPlayAside(bool aside) { DelayScreenPlay::SetPausedPlayAside(aside); }

float SettingMusicDelayController::MusicTime() const {
  MusicPlayer* p = musicPlayer.get();
  return p ? p->GetTime() : 0.0f;
}

// The device reports seconds, shown as milliseconds to one decimal: 0.02347 becomes "23.5ms".
std::string SettingMusicDelayController::DeviceLatencyText() {
  const double ms = AudioSettings::device().outputLatency() * 1000.0;
  return SceneFlowServices::TranslateContent("Output latency: ") +
         Number::ToString(static_cast<float>(std::round(ms * 10) / 10)) + "ms";
}

// Each opening begins a fresh run if the song is loaded, then shows the stored delay of the
// selected output.
void SettingMusicDelayController::OnEnable() {
  // Built with the settings, the lines are written anew in the language picked since.
  if (Text* t = deviceLatencyText.get()) t->text = DeviceLatencyText();
  if (Text* o = offsetText.get())
    o->text = SceneFlowServices::TranslateContent(kOffsetLabel) + FloorMs(GetAverageOffset());
  if (isMusicLoaded) OnReplay();
  const float stored = StoredSettings::GetTimeNoteDelay(StoredSettings::CurrentAudioOutputDeviceSelected);
  if (Slider* s = offsetTimeSlider.get()) s->set_value(std::clamp(stored, -maxOffsetTime, maxOffsetTime));
  // Called directly, so the label and offsetTime follow the slider without relying on its change
  // event.
  OnOffsetTimeSliderChanged(offsetTimeSlider ? offsetTimeSlider->value() : 0.0f);
  AudioManager2* audio = AudioManager2::Instance();
  // Must be read before the pause, or OnDisable would not know to resume the music.
  wasBgmPlaying = audio && audio->IsPlayingBGM();
  if (audio) audio->PauseBGM();
  SetPausedPlayAside(true);
}

// Without the practice song a message is shown and isMusicLoaded stays false, which keeps the tap
// test from starting. The slider still works for setting a delay by hand.
void SettingMusicDelayController::Start() {
  song_ = DelayScreenPlay::FindSong(kTestSongId);
  if (song_) {
    LoadSong(song_.get());
  } else if (Text* t = missingSongText.get()) {
    t->text = SceneFlowServices::Translate("text_3009", "No practice song");
    t->gameObject()->SetActive(true);
  }
  if (Slider* s = offsetTimeSlider.get()) {
    s->set_minValue(-maxOffsetTime);
    s->set_maxValue(maxOffsetTime);
  }
  if (Text* t = minOffsetTimeSliderText.get()) t->text = Number::ToString(-maxOffsetTime) + "ms";
  if (Text* t = maxOffsetTimeSliderText.get()) t->text = Number::ToString(maxOffsetTime) + "ms";
  // Dragging is locked while Update moves the strip; FinishChecking unlocks it.
  if (ScrollRect* r = listNoteScrollRect.get()) r->horizontal = false;
}

// The song's map is optional. With one, its audio and video references go to the player; without
// one, the player gets a null pointer and the level data a null map.
void SettingMusicDelayController::LoadSong(Song* song) {
  MusicPlayer* player = musicPlayer.get();
  if (!player || !song) return;
  MapData* map = nullptr;
  if (GameObject* mapObject = AssetDeliveryDownload::Instance().GetMap(*song)) map = mapObject->GetComponent<MapData>();
  MusicMapData clips;
  if (map) {
    clips.musicInst = map->musicInst;
    clips.musicVoice = map->musicVoice;
    clips.videoPlayer = map->videoPlayer;
    clips.isStreamVideoOnly = map->isStreamVideoOnly;
  }
  // Subscribed before the load starts, so that a failure the player reports
  // at once is still shown.
  if (!loadedListener_) loadedListener_ = player->onLoadMusicCompleted.Add(this, [this] { OnMusicLoaded(); });
  // The kept handles make repeated loads reuse the same listeners, and OnDestroy needs them for
  // removal.
  if (!errorListener_) errorListener_ = player->onLoadMusicError.Add(this, [this] { OnMusicLoadError(); });
  player->LoadSongAudio(song, map ? &clips : nullptr);
  if (LevelData* data = levelData.get()) {
    // The chart is named by the file id, or the song id when that is empty, followed by the
    // difficulty.
    const std::string base = song->fileId.empty() ? song->id : song->fileId;
    data->Init(song->id, base + DelayScreenPlay::DifficultyText(), map);
  }
}

// The strip is built here and not in Start because its width needs the length of the loaded audio.
void SettingMusicDelayController::OnMusicLoaded() {
  isMusicLoaded = true;
  ShowObject(btnStart, true);
  BuildTimeLine();
}

void SettingMusicDelayController::OnMusicLoadError() {
  SceneFlowServices::ShowToast(SceneFlowServices::Translate("text_3008", "Failed"));
}

// Time t stands at halfWidth + t * timeLineSpeed, so a note reaches the middle of the view when
// its time comes. With a view 800 wide and a speed of 200, a note at 3 s stands at 1000; after 3 s
// the strip has moved 600 and the note is at 400, the middle.
void SettingMusicDelayController::BuildTimeLine() {
  RectTransform* line = timeLineRect.get();
  if (!line) return;
  const float halfWidth = listNoteViewPortRect ? 0.5f * listNoteViewPortRect->rect().width : 0.0f;
  const float length = musicPlayer ? musicPlayer->GetLength() : 0.0f;
  line->sizeDelta = Vector2(halfWidth + length * timeLineSpeed, 10);
  for (Ref<GameObject>& o : made_)
    if (GameObject* g = o.get()) Object::Destroy(g);
  // made_ holds the objects this method created, so a rebuild removes the old ones and never the
  // templates.
  made_.clear();
  if (GameObject* dotTemplate = dotObjectPrefab.get()) {
    GameObject* dot = Object::Instantiate(dotTemplate, line);
    dot->SetActive(true);
    // The dot marks time 0.
    SetLocalPosition(*dot->transform(), Vector3(halfWidth, 0, 0));
    made_.emplace_back(dot);
  }
  musicNotes.clear();
  if (LevelData* data = levelData.get(); data && musicNoteUIPrefab) {
    const std::vector<BoxBaseData>& notes = data->NotesAsRead();
    for (size_t i = 0; i < notes.size(); ++i) {
      const float t = notes[i].start_time;
      GameObject* o = Object::Instantiate(musicNoteUIPrefab.get(), line);
      o->SetActive(true);
      made_.emplace_back(o);
      auto* note = o->GetComponent<MusicNoteUI>();
      // An object without the note component stays on the strip but can't be tapped, as it never
      // enters musicNotes.
      if (!note) continue;
      note->SetInfo(this, static_cast<int>(i), t, halfWidth + t * timeLineSpeed, 500, 0);
      musicNotes.emplace_back(note);
    }
  }
  // The seconds a note takes to cover 500 units, the height given to it above: at a speed of 250,
  // 2 seconds.
  timeMoving = 500.0f / timeLineSpeed;
}

void SettingMusicDelayController::Update() {
  if (!isMusicLoaded || state != MusicDelayCheckState::PLAYING) return;
  if (Transform* c = listNoteContainer.get()) {
    Vector3 p = LocalPositionOf(*c);
    p.x -= timeLineSpeed * Time::smoothDeltaTime();
    SetLocalPosition(*c, p);
  }
  // The run ends one second before the audio does: a 30-second song finishes once its time passes
  // 29.
  if (musicPlayer && static_cast<float>(musicPlayer->GetTime()) > musicPlayer->GetLength() - 1.0f) FinishChecking();
}

// Does nothing before the audio is loaded. The start button gives way to the touch button for the
// run.
void SettingMusicDelayController::StartChecking() {
  if (!isMusicLoaded) return;
  state = MusicDelayCheckState::PLAYING;
  if (musicPlayer) musicPlayer->Play();
  ShowObject(btnStart, false);
  ShowObject(btnTouch, true);
}

void SettingMusicDelayController::HandleTouchInput() {
  if (state == MusicDelayCheckState::PLAYING) RecordTouch();
}

// Matches a tap to the nearest untouched note within maxOffsetTime either side and records how
// late it was. With notes at 2.0 and 2.4 s and a tap at 2.15 s, the first is nearer and 150 ms is
// recorded; an early tap gives a negative value.
void SettingMusicDelayController::RecordTouch() {
  const float t = MusicTime();
  const float w = maxOffsetTime / 1000.0f;
  MusicNoteUI* best = nullptr;
  float bestDistance = 0;
  // Chart order with a strict comparison: of two equally near notes the earlier wins.
  for (const Ref<MusicNoteUI>& r : musicNotes) {
    MusicNoteUI* n = r.get();
    if (!n || n->isTouched || t < n->startTime - w || t > n->startTime + w) continue;
    const float d = std::fabs(n->startTime - t);
    if (!best || d < bestDistance) {
      best = n;
      bestDistance = d;
    }
  }
  // A tap near no note is dropped, so it can't distort the average.
  if (!best) return;
  touchOffsets.push_back((t - best->startTime) * 1000.0f);
  best->OnTouchedNote();
  if (Text* o = offsetText.get())
    o->text = SceneFlowServices::TranslateContent(kOffsetLabel) + FloorMs(GetAverageOffset());
}

float SettingMusicDelayController::GetAverageOffset() const {
  // No taps yet means 0, which also avoids a division by zero.
  if (touchOffsets.empty()) return 0;
  float sum = 0;
  for (float v : touchOffsets) sum += v;
  return sum / static_cast<float>(touchOffsets.size());
}

// Leaving PLAYING stops the strip and ends the counting of taps. Dragging is then allowed, so the
// notes can be looked over.
void SettingMusicDelayController::FinishChecking() {
  ShowObject(btnSave, true);
  ShowObject(btnTouch, false);
  state = MusicDelayCheckState::PAUSE;
  if (ScrollRect* r = listNoteScrollRect.get()) r->horizontal = true;
}

// Keeps the note's id, time and place along the strip, and resets its height to the default.
void SettingMusicDelayController::ResetNote(MusicNoteUI& note) {
  const float y = defaultNotePosition ? LocalPositionOf(*defaultNotePosition).y : 500.0f;
  note.SetInfo(this, note.id, note.startTime, LocalPositionOf(*note.transform()).x, y, 0);
}

// The strip, the audio position and the recorded taps must go back together, or the next run would
// compare taps with misplaced notes. PREPARING then waits for the start button.
void SettingMusicDelayController::OnReplay() {
  if (!isMusicLoaded) return;
  for (const Ref<MusicNoteUI>& r : musicNotes)
    if (MusicNoteUI* n = r.get()) ResetNote(*n);
  if (Transform* c = listNoteContainer.get()) SetLocalPosition(*c, Vector3(0, LocalPositionOf(*c).y, 0));
  ShowObject(btnStart, true);
  ShowObject(btnSave, false);
  ShowObject(btnTouch, false);
  touchOffsets.clear();
  if (Text* o = offsetText.get()) o->text = SceneFlowServices::TranslateContent(kOffsetLabel) + "0ms";
  if (musicPlayer) {
    musicPlayer->Pause();
    musicPlayer->ChangeTime(0);
  }
  state = MusicDelayCheckState::PREPARING;
  if (ScrollRect* r = listNoteScrollRect.get()) r->horizontal = false;
}

// Notes already falling are moved at once to the height the new delay gives them. At a speed of
// 200, a note at 5 s with the music at 4 s and a delay of 100 ms is set to 220.
void SettingMusicDelayController::OnOffsetTimeSliderChanged(float value) {
  offsetTime = value;
  if (Text* t = currentOffsetTimeSliderText.get()) t->text = FloorMs(value);
  if (!isMusicLoaded) return;
  std::vector<MusicNoteUI*> falling;
  for (const Ref<MusicNoteUI>& r : musicNotes)
    if (MusicNoteUI* n = r.get(); n && n->IsMoving()) falling.push_back(n);
  const float m = MusicTime();
  for (MusicNoteUI* n : falling) {
    const Vector3 p = LocalPositionOf(*n->transform());
    SetLocalPosition(*n->transform(), Vector3(p.x, timeLineSpeed * (n->startTime + offsetTime / 1000.0f - m), 0));
  }
}

// The average is held to the slider's range; nothing is stored until SaveOffsetTime.
void SettingMusicDelayController::ApplyOffsetTimeToSlider() {
  if (Slider* s = offsetTimeSlider.get()) s->set_value(std::clamp(GetAverageOffset(), -maxOffsetTime, maxOffsetTime));
}

void SettingMusicDelayController::SaveOffsetTime() {
  const float v = offsetTimeSlider ? offsetTimeSlider->value() : offsetTime;
  // Rounded down like the slider's label, so the stored number is the one shown.
  StoredSettings::SetTimeNoteDelay(std::floor(v), StoredSettings::CurrentAudioOutputDeviceSelected);
  SceneFlowServices::ShowToast(SceneFlowServices::Translate("text_3007", "Successfully"));
}

void SettingMusicDelayController::OnClose() { gameObject()->SetActive(false); }

// Closing by any way comes through here, so the music and the paused play are restored even
// without saving.
void SettingMusicDelayController::OnDisable() {
  if (SettingController* settings = Object::FindObjectOfType<SettingController>()) settings->UpdateDelayTimeText();
  if (wasBgmPlaying)
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlayBGM();
  SetPausedPlayAside(false);
}

// The listeners capture this object, so they must be gone before it is, in case the player lives
// longer. A handle of 0 means none was added.
void SettingMusicDelayController::OnDestroy() {
  if (MusicPlayer* p = musicPlayer.get()) {
    if (loadedListener_) p->onLoadMusicCompleted.Remove(loadedListener_);
    if (errorListener_) p->onLoadMusicError.Remove(errorListener_);
  }
  loadedListener_ = errorListener_ = 0;
}

}  // namespace game
