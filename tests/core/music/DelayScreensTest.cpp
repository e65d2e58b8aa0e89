// The two note-delay panels as the game ships them (their scenes, the
// catalogue's practice song and its chart): taps matched to notes, the mean
// offset, the slider and what is stored; the by-ear panel's readings, steps,
// reset and sound cycle.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/settings/StoredSettings.h"
#include "core/music/DelayScreenScenes.h"
#include "core/music/SettingAdjustLatencyAudioController.h"
#include "core/music/SettingMusicDelayController.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/image/ImageResources.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectGeometry.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"

namespace game {
namespace {

class DelayScreensTest : public engine::EngineTest {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void SetUp() override {
    EngineTest::SetUp();
    static const bool loaders = [] {
      RegisterImageLoaders();
      AudioClip::RegisterResourceLoader();
      return true;
    }();
    (void)loaders;
    StoredSettings::ResetProcessValues();
    SceneFlowServices::showToast = [this](const std::string& m) { toasts.push_back(m); };
    DelayScreenScenes::Register();
  }
  void TearDown() override {
    StoredSettings::ResetProcessValues();
    EngineTest::TearDown();
  }
  // The note-delay panel with its practice song loaded.
  SettingMusicDelayController* OpenMusicDelay() {
    SceneManager::LoadSceneNow(DelayScreenScenes::kMusicDelayScene);
    auto* c = Object::FindObjectOfType<SettingMusicDelayController>();
    EXPECT_TRUE(c);
    if (!c) return nullptr;
    EXPECT_TRUE(RunUntil([c] { return c->isMusicLoaded; }, 600)) << c->musicPlayer->loadError;
    return c;
  }
  static void Click(const Ref<GameObject>& button) { EventSystem::PointerClick(button.get()); }

  std::vector<std::string> toasts;
};

TEST_F(DelayScreensTest, TapsEightyMillisecondsLateReadAsEightyAndSaveStoresThem) {
  SetFrameStep(1.0 / 240);
  SettingMusicDelayController* c = OpenMusicDelay();
  ASSERT_TRUE(c);
  ASSERT_GE(c->musicNotes.size(), 20u);
  EXPECT_TRUE(c->btnStart->activeSelf());
  Click(c->btnStart);
  EXPECT_EQ(c->state, MusicDelayCheckState::PLAYING);
  ASSERT_TRUE(c->btnTouch->activeSelf());
  for (size_t i = 0; i < 20; ++i) {
    const float due = c->musicNotes[i]->startTime + 0.080f;
    ASSERT_TRUE(RunUntil([&] { return c->MusicTime() >= due; }, 4000));
    Click(c->btnTouch);
  }
  ASSERT_EQ(c->touchOffsets.size(), 20u);
  // Each tap lands in the first frame at or after its time: within one step.
  const float mean = c->GetAverageOffset();
  EXPECT_GE(mean, 80.0f);
  EXPECT_LT(mean, 80.0f + 1000.0f / 240);
  EXPECT_EQ(c->offsetText->text, "OffsetTime: " + std::to_string(static_cast<int>(std::floor(mean))) + "ms");
  EXPECT_TRUE(c->musicNotes[0]->isTouched);
  EXPECT_EQ(c->musicNotes[0]->offsetTimeText->text.back(), 's');

  // The run ends a second before the end of the music, not at the last note.
  ASSERT_TRUE(RunUntil([c] { return c->state == MusicDelayCheckState::PAUSE; }, 240 * 30));
  EXPECT_GT(c->MusicTime(), c->musicPlayer->GetLength() - 1.0f);
  EXPECT_TRUE(c->btnSave->activeSelf());
  EXPECT_FALSE(c->btnTouch->activeSelf());
  EXPECT_TRUE(c->listNoteScrollRect->horizontal);

  EventSystem::PointerClick(c->transform()->Find("btnApply")->gameObject());
  EXPECT_FLOAT_EQ(c->offsetTimeSlider->value(), mean);
  EXPECT_EQ(c->currentOffsetTimeSliderText->text, std::to_string(static_cast<int>(std::floor(mean))) + "ms");
  Click(c->btnSave);
  EXPECT_EQ(StoredSettings::GetTimeNoteDelay(""), std::floor(mean));
  EXPECT_EQ(toasts, std::vector<std::string>{"Successfully"});
}

// A paused run, its music put at a chosen time: which note a tap takes.
TEST_F(DelayScreensTest, ATapTakesTheNearestUntouchedNoteWithinASecond) {
  SettingMusicDelayController* c = OpenMusicDelay();
  ASSERT_TRUE(c);
  c->StartChecking();
  c->musicPlayer->Pause();
  const float first = c->musicNotes[0]->startTime;
  const float gap = c->musicNotes[1]->startTime - first;
  ASSERT_FLOAT_EQ(first, 2.4f);
  ASSERT_FLOAT_EQ(gap, 0.6f);
  auto tapAt = [&](float t) {
    c->musicPlayer->ChangeTime(t);
    const size_t before = c->touchOffsets.size();
    c->HandleTouchInput();
    return c->touchOffsets.size() > before;
  };
  // Half a millisecond either side of the window's edge (the note's time is
  // no whole number of the music's samples).
  EXPECT_FALSE(tapAt(first - 1.0005f));
  EXPECT_TRUE(tapAt(first - 0.9995f));
  EXPECT_TRUE(c->musicNotes[0]->isTouched);
  EXPECT_NEAR(c->touchOffsets.back(), -999.5f, 0.1f);
  // Halfway between the next two: the earlier one.
  EXPECT_TRUE(tapAt(first + 1.5f * gap));
  EXPECT_TRUE(c->musicNotes[1]->isTouched);
  EXPECT_FALSE(c->musicNotes[2]->isTouched);
  // Again at the same time: note 1 is taken, so the next nearest one.
  EXPECT_TRUE(tapAt(first + 1.5f * gap));
  EXPECT_TRUE(c->musicNotes[2]->isTouched);
  EXPECT_EQ(c->offsetText->text, "OffsetTime: -334ms");  // (-999.5 + 300 - 300) / 3, floored
  // Taps outside a run are not recorded.
  c->OnReplay();
  EXPECT_FALSE(tapAt(first));
  EXPECT_EQ(c->offsetText->text, "OffsetTime: 0ms");
}

TEST_F(DelayScreensTest, TheSliderPreviewsTheDelayAndSavesItFloored) {
  SettingMusicDelayController* c = OpenMusicDelay();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->minOffsetTimeSliderText->text, "-1000ms");
  EXPECT_EQ(c->maxOffsetTimeSliderText->text, "1000ms");
  for (auto [value, stored, shown] : {std::tuple{-12.7f, -13.0f, "-13ms"}, {12.7f, 12.0f, "12ms"}}) {
    c->offsetTimeSlider->set_value(value);
    EXPECT_EQ(c->currentOffsetTimeSliderText->text, shown);
    c->SaveOffsetTime();
    EXPECT_EQ(StoredSettings::GetTimeNoteDelay(""), stored);
  }
  // Saved for the selected device only.
  StoredSettings::CurrentAudioOutputDeviceSelected = "bluetooth";
  c->offsetTimeSlider->set_value(300);
  c->SaveOffsetTime();
  EXPECT_EQ(StoredSettings::GetTimeNoteDelay("bluetooth"), 300.0f);
  EXPECT_EQ(StoredSettings::GetTimeNoteDelay(""), 12.0f);

  // A falling marker moves with a new delay; one still waiting stays put.
  c->offsetTimeSlider->set_value(0);
  c->StartChecking();
  MusicNoteUI* first = c->musicNotes[0].get();
  MusicNoteUI* late = c->musicNotes[20].get();
  ASSERT_TRUE(RunUntil([&] { return c->MusicTime() >= first->startTime - 1.0f; }, 600));
  c->musicPlayer->Pause();
  RunFrame();
  const float m = c->MusicTime();
  c->offsetTimeSlider->set_value(200);
  EXPECT_NEAR(LocalPositionOf(*first->transform()).y, c->timeLineSpeed * (first->startTime + 0.2f - m), 1e-3);
  EXPECT_EQ(LocalPositionOf(*late->transform()).y, 500.0f);
}

TEST_F(DelayScreensTest, ShowingThePanelAgainResetsTheRunToTheStoredDelay) {
  SettingMusicDelayController* c = OpenMusicDelay();
  ASSERT_TRUE(c);
  c->StartChecking();
  ASSERT_TRUE(RunUntil([&] { return c->MusicTime() >= 2.05f; }, 600));
  c->HandleTouchInput();
  ASSERT_EQ(c->touchOffsets.size(), 1u);
  StoredSettings::SetTimeNoteDelay(1500, "");  // out of range: shown clamped
  c->OnClose();
  c->gameObject()->SetActive(true);
  EXPECT_EQ(c->state, MusicDelayCheckState::PREPARING);
  EXPECT_TRUE(c->touchOffsets.empty());
  EXPECT_EQ(c->offsetText->text, "OffsetTime: 0ms");
  EXPECT_FALSE(c->musicNotes[0]->isTouched);
  EXPECT_EQ(LocalPositionOf(*c->musicNotes[20]->transform()).y, 500.0f);
  EXPECT_EQ(c->MusicTime(), 0.0f);
  EXPECT_FALSE(c->musicPlayer->IsPlaying());
  EXPECT_EQ(c->offsetTimeSlider->value(), 1000.0f);
  EXPECT_EQ(StoredSettings::GetTimeNoteDelay(""), 1500.0f);
  // The clamped second of delay, not the stored one and a half: the first
  // marker falls from its lead time before its chart time and that second.
  MusicNoteUI* first = c->musicNotes[0].get();
  const float falls = first->startTime + 1 - c->timeMoving;
  ASSERT_GT(falls, 0.02f);
  c->musicPlayer->ChangeTime(falls - 0.01f);
  EXPECT_FALSE(first->IsMoving());
  c->musicPlayer->ChangeTime(falls + 0.01f);
  EXPECT_TRUE(first->IsMoving());
}

// One marker of the shipped screen, the music paused at whole samples: when
// it falls, where it is, and what a matched tap reads.
TEST_F(DelayScreensTest, AMarkerFallsOnItsLeadTimeAndReadsTheTapInWholeMilliseconds) {
  SettingMusicDelayController* c = OpenMusicDelay();
  ASSERT_TRUE(c);
  c->StartChecking();
  c->musicPlayer->Pause();
  AudioSource* source = c->musicPlayer->GetAudioSource();
  ASSERT_TRUE(source && source->clip());
  const int f = source->clip()->frequency();
  MusicNoteUI* note = c->musicNotes[0].get();
  ASSERT_FLOAT_EQ(note->startTime, 2.4f);
  const int n = f * 12 / 5;  // the note's chart time
  // Its time is no whole number of samples: the marker starts to fall
  // within one, and falls that sample's height in it.
  const float sample = 1000.0f / static_cast<float>(f);
  c->timeLineSpeed = 1000;
  c->timeMoving = 0.5f;
  auto at = [&](int samples) {
    source->set_timeSamples(samples);
    RunFrame();
  };
  struct Fall {
    float offsetMs;
    int samples;  // music position
    bool moving;
    float height;  // after the frame, when moving
  };
  const Fall falls[] = {
      {0, n - f / 2 - 1, false, 500},
      {0, n - f / 2 + 1, true, 500 - sample},
      {0, n, true, 0},
      {0, n + f / 2, true, -500},
      {100, n - f / 2, false, 500},
      {100, n - f * 2 / 5 + 1, true, 500 - sample},
      {100, n + f / 10, true, 0},
  };
  for (const Fall& k : falls) {
    SCOPED_TRACE(std::to_string(k.offsetMs) + " ms, sample " + std::to_string(k.samples));
    c->offsetTimeSlider->set_value(k.offsetMs);
    c->ResetNote(*note);
    at(k.samples);
    EXPECT_EQ(note->IsMoving(), k.moving);
    EXPECT_NEAR(LocalPositionOf(*note->transform()).y, k.height, 0.05f);
  }

  c->offsetTimeSlider->set_value(0);
  struct Tap {
    int samplesFromNote;
    const char* reads;
  };
  const Tap taps[] = {
      {0, "0ms"},
      {-static_cast<int>(std::lround(0.023 * f)), "-23ms"},
      {static_cast<int>(0.0406 * f), "40ms"},
      {-static_cast<int>(std::lround(0.0004 * f)), "-1ms"},
  };
  for (const Tap& k : taps) {
    SCOPED_TRACE(k.reads);
    c->ResetNote(*note);
    EXPECT_EQ(note->offsetTimeText->text, "");
    source->set_timeSamples(n + k.samplesFromNote);
    note->OnTouchedNote();
    EXPECT_EQ(note->offsetTimeText->text, k.reads);
    // Stopped whatever the music does, until it is placed again.
    const float y = LocalPositionOf(*note->transform()).y;
    at(3 * f);
    EXPECT_FALSE(note->IsMoving());
    EXPECT_EQ(LocalPositionOf(*note->transform()).y, y);
  }
  c->ResetNote(*note);
  EXPECT_TRUE(note->IsMoving());
  EXPECT_FALSE(note->isTouched);
}

// A tapped block's reading is wider than the block: it is read whole inside
// the time line's view while its block scrolls out by the left edge, and
// goes with the block.
// A tap as late as a tap is matched after its block reached the line (the
// slider has the blocks arrive that much before their notes, the tap comes on
// the note): the block stops up to a second's fall, 150 units, under the line
// and stands whole in the view's height, its reading over it.
TEST_F(DelayScreensTest, ABlockALateTapMeetsStopsWholeInTheView) {
  SettingMusicDelayController* c = OpenMusicDelay();
  ASSERT_TRUE(c);
  c->StartChecking();
  c->musicPlayer->Pause();
  const Rect view = RectGeometry::WorldRect(c->listNoteViewPortRect.get());
  auto rectOf = [](Component* k) { return RectGeometry::WorldRect(static_cast<RectTransform*>(k->transform())); };
  for (const int late : {0, 500, 1000}) {
    SCOPED_TRACE(std::to_string(late) + " ms after its block arrived");
    c->OnReplay();
    c->StartChecking();
    c->musicPlayer->Pause();
    MusicNoteUI* note = c->musicNotes[0].get();
    c->musicPlayer->ChangeTime(note->startTime);
    c->OnOffsetTimeSliderChanged(static_cast<float>(-late));
    // The line scrolled as far as the note: its block at the view's middle.
    const Vector3 along = LocalPositionOf(*c->listNoteContainer);
    SetLocalPosition(*c->listNoteContainer, Vector3(-note->startTime * c->timeLineSpeed, along.y, 0));
    c->HandleTouchInput();
    ASSERT_TRUE(note->isTouched);
    RunFrame();
    EXPECT_NEAR(LocalPositionOf(*note->transform()).y, -0.15f * static_cast<float>(late), 1);
    const Rect block = rectOf(note), reading = rectOf(note->offsetTimeText.get());
    EXPECT_GE(block.yMin(), view.yMin());
    EXPECT_LE(reading.yMax(), view.yMax());
    EXPECT_TRUE(note->offsetTimeText->enabled());
  }
}

TEST_F(DelayScreensTest, AReadingStaysWholeInTheViewWhileItsBlockLeaves) {
  SetFrameStep(1.0 / 60);
  SettingMusicDelayController* c = OpenMusicDelay();
  ASSERT_TRUE(c);
  Click(c->btnStart);
  MusicNoteUI* note = c->musicNotes[0].get();
  ASSERT_TRUE(RunUntil([&] { return c->MusicTime() >= note->startTime + 0.02f; }, 600));
  Click(c->btnTouch);
  ASSERT_TRUE(note->isTouched);
  Text* reading = note->offsetTimeText.get();
  const std::string shown = reading->text;
  ASSERT_FALSE(shown.empty());
  auto rectOf = [](Component* c) { return RectGeometry::WorldRect(static_cast<RectTransform*>(c->transform())); };
  const Rect view = RectGeometry::WorldRect(c->listNoteViewPortRect.get());
  RunFrame();
  // Where it fits it stands over its block.
  EXPECT_NEAR(rectOf(reading).center().x, rectOf(note).center().x, 0.01f);
  int framesClamped = 0, framesGone = 0;
  for (int i = 0; i < 60 * 3; ++i) {
    RunFrame();
    const Rect r = rectOf(reading), block = rectOf(note);
    SCOPED_TRACE("frame " + std::to_string(i) + ", block from " + std::to_string(block.xMin()));
    ASSERT_GE(r.xMin(), view.xMin() - 0.01f);
    ASSERT_LE(r.xMax(), view.xMax() + 0.01f);
    ASSERT_GE(r.yMin(), view.yMin() - 0.01f);
    ASSERT_LE(r.yMax(), view.yMax() + 0.01f);
    const bool blockSeen = block.xMax() > view.xMin();
    ASSERT_EQ(reading->enabled(), blockSeen);
    if (blockSeen && r.center().x > block.center().x + 1) ++framesClamped;
    if (!blockSeen) ++framesGone;
  }
  EXPECT_GT(framesClamped, 10);  // it slid along the edge while the block left
  EXPECT_GT(framesGone, 10);
  EXPECT_EQ(reading->text, shown);
  // In another run the block comes in from the right, its reading over it once more.
  c->OnReplay();
  Click(c->btnStart);
  ASSERT_TRUE(RunUntil([&] { return rectOf(note).center().x < view.center().x; }, 600));
  EXPECT_TRUE(reading->enabled());
  EXPECT_NEAR(rectOf(reading).center().x, rectOf(note).center().x, 0.01f);
}

// ------------------------------------------------------------------ by ear

class AdjustLatencyTest : public DelayScreensTest {
 protected:
  SettingAdjustLatencyAudioController* Open() {
    SceneManager::LoadSceneNow(DelayScreenScenes::kLatencyScene);
    return Object::FindObjectOfType<SettingAdjustLatencyAudioController>();
  }
  static float Y(const Ref<Transform>& t) { return LocalPositionOf(*t).y; }
};

TEST_F(AdjustLatencyTest, ATapReadsTheNotesDistanceInStepsOfTenMilliseconds) {
  SettingAdjustLatencyAudioController* c = Open();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->state, AdjustLatencyState::PLAYING);  // showing starts it
  EXPECT_FALSE(c->startButton->activeSelf());
  struct Case {
    float noteY;
    float lineY;
    const char* label;
  };
  // 7 units above: 20 ms early. 8.75 below: -2.5 steps, to the even -2.
  // Past 1000 ms either way (the note falls on below the line until its
  // cycle ends) the line stops at the latency's bound, 350 units off, and
  // the reading tells the whole way.
  const Rect room = RectGeometry::WorldRect(static_cast<RectTransform*>(c->transform()->Find("noteView")));
  for (const Case& k :
       {Case{7, 7, "-20ms"}, Case{-8.75f, -7, "20ms"}, Case{-350, -350, "1000ms"}, Case{-444.5f, -350, "1270ms"},
        Case{-450, -350, "1290ms"}, Case{360, 350, "-1030ms"}, Case{0, 0, "0ms"}}) {
    SetLocalPosition(*c->noteTransform, Vector3(0, k.noteY, 0));
    c->OnClickButtonTouchNote();
    EXPECT_EQ(Y(c->lineTouchTransform), k.lineY) << k.noteY;
    EXPECT_EQ(c->offsetTimeTouchText->text, k.label) << k.noteY;
    const Rect line = RectGeometry::WorldRect(static_cast<RectTransform*>(c->lineTouchTransform.get()));
    EXPECT_TRUE(line.yMin() >= room.yMin() && line.yMax() <= room.yMax()) << k.noteY << ": drawn out of the area";
  }
  // Outside a run a tap reads nothing.
  c->state = AdjustLatencyState::PREPARING;
  SetLocalPosition(*c->noteTransform, Vector3(0, 35, 0));
  c->OnClickButtonTouchNote();
  EXPECT_EQ(c->offsetTimeTouchText->text, "0ms");
}

TEST_F(AdjustLatencyTest, StepsClampResetPerDeviceAndDoneStoresTheSelectedDevice) {
  StoredSettings::SetTimeNoteDelay(995, "");
  SettingAdjustLatencyAudioController* c = Open();
  ASSERT_TRUE(c);
  auto shows = [c](float ms) {
    EXPECT_EQ(c->latencyTime, ms);
    EXPECT_FLOAT_EQ(Y(c->lineTransform), -ms * 350 / 1000);
  };
  shows(995);
  c->InCreaseOffsetTime();
  shows(1000);
  c->InCreaseOffsetTime();
  shows(1000);
  EXPECT_EQ(c->offsetTimeText->text, "1000ms");
  for (int i = 0; i < 250; ++i) c->DecreaseOffsetTime();
  shows(-1000);
  StoredSettings::CurrentAudioOutputDeviceSelected = "bluetooth";
  c->OnClickButtonResetOffsetTime();
  shows(400);
  EXPECT_FLOAT_EQ(Y(c->lineTransform), -140);
  c->InCreaseOffsetTime();
  c->OnClickButtonDone();
  EXPECT_FALSE(c->gameObject()->activeSelf());
  EXPECT_EQ(StoredSettings::GetTimeNoteDelay("bluetooth"), 410.0f);
  EXPECT_EQ(StoredSettings::GetTimeNoteDelay(""), 995.0f);  // the speaker's is untouched
  StoredSettings::CurrentAudioOutputDeviceSelected.clear();
  c->gameObject()->SetActive(true);
  c->OnClickButtonResetOffsetTime();
  shows(0);  // the headless device reports no latency
}

// Every latency the steps and the reset reach stands in sight inside the
// note area's view, at its own height of -L x 350 / 1000 in the area.
TEST_F(AdjustLatencyTest, TheLatencyLineStaysInsideTheNoteAreaOverTheWholeRange) {
  SettingAdjustLatencyAudioController* c = Open();
  ASSERT_TRUE(c);
  auto* view = static_cast<RectTransform*>(c->transform()->Find("noteView"));
  ASSERT_TRUE(view);
  const Rect room = RectGeometry::WorldRect(view);
  std::vector<float> outOfSight;
  auto look = [&](float ms) {
    ASSERT_EQ(c->latencyTime, ms);
    ASSERT_FLOAT_EQ(Y(c->lineTransform), -ms * 350 / 1000);
    const Rect line = RectGeometry::WorldRect(static_cast<RectTransform*>(c->lineTransform.get()));
    if (line.yMin() < room.yMin() || line.yMax() > room.yMax() || line.xMin() < room.xMin() ||
        line.xMax() > room.xMax())
      outOfSight.push_back(ms);
  };
  for (float ms = 10; ms <= 1000; ms += 10) {
    c->InCreaseOffsetTime();
    look(ms);
  }
  for (float ms = 990; ms >= -1000; ms -= 10) {
    c->DecreaseOffsetTime();
    look(ms);
  }
  StoredSettings::CurrentAudioOutputDeviceSelected = "bluetooth";
  c->OnClickButtonResetOffsetTime();
  look(400);
  EXPECT_EQ(outOfSight, std::vector<float>{}) << outOfSight.size() << " latencies drawn out of sight";
  // A latency stays a line apart from the arrival line however the area is drawn.
  const float arrival =
      RectGeometry::WorldRect(static_cast<RectTransform*>(c->transform()->Find("noteView/noteArea/arrivalLine")))
          .center()
          .y;
  EXPECT_LT(RectGeometry::WorldRect(static_cast<RectTransform*>(c->lineTransform.get())).center().y, arrival - 50);
}

TEST_F(AdjustLatencyTest, TheSoundStartsItsLeadBeforeTheArrivalInEveryCycle) {
  SettingAdjustLatencyAudioController* c = Open();
  ASSERT_TRUE(c);
  EXPECT_NEAR(c->soundLeadTime, 0.225f, 1e-6);
  const float due = c->noteArriveTime - c->soundLeadTime;
  ASSERT_GT(due, 0.0f);
  std::vector<double> starts;
  std::vector<float> heights;  // the note's height above the line when the sound starts
  bool played = c->isSoundPlayed;
  const double begin = Time::timeAsDouble();
  for (int i = 0; i < 60 * 6; ++i) {
    RunFrame();
    if (c->isSoundPlayed && !played) {
      starts.push_back(Time::timeAsDouble() - begin);
      heights.push_back(Y(c->noteTransform));
    }
    played = c->isSoundPlayed;
  }
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_NEAR(starts[0], due, 1.0 / 60);
  for (size_t k = 0; k < starts.size(); ++k) {
    // The lead before the arrival, to within one frame's fall.
    EXPECT_NEAR(heights[k], 0.225f * 350, 350.0f / 60) << k;
    // A cycle is two seconds and the frame that restarts it.
    if (k > 0) {
      EXPECT_NEAR(starts[k] - starts[k - 1], 2.0 + 1.0 / 60, 1.0 / 60 + 1e-6) << k;
    }
  }
  // The note falls 350 units a second from its start.
  EXPECT_LT(Y(c->noteTransform), Y(c->defaultNoteTransform));
}

// The test beat is heard at the game's volume, as the tap test's song is:
// a player who turned the volume to nothing hears nothing here either.
TEST_F(AdjustLatencyTest, TheSoundIsHeardAtTheGameVolume) {
  for (const auto& [level, heard] : {std::tuple{0, 0.0f}, {4, 0.4f}, {10, 1.0f}}) {
    SCOPED_TRACE("volume level " + std::to_string(level));
    StoredSettings::SetVolumeLevel(level);
    SettingAdjustLatencyAudioController* c = Open();
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->clip);
    uint64_t mark = 0;
    (void)AudioSource::StartedSince(mark);
    ASSERT_TRUE(RunUntil([c] { return c->isSoundPlayed; }, 600));
    const auto started = AudioSource::StartedSince(mark);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].clip, c->clip->name);
    EXPECT_NEAR(started[0].volume, heard, 1e-6);
  }
}

}  // namespace
}  // namespace game
