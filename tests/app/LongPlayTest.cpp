// Whole plays of a long generated song through the shipped game scene: the
// notes stay where the music clock puts them from the first seconds to the
// last, on the headless clock and on a sound card's clock with uneven
// frames (across a pause too), the hit pop-ups keep going back to their
// pool, and a steady stretch of play allocates nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>

#include "app/HeadlessPlay.h"
#include "app/tools/ContentBuilder.h"
#include "app/tools/TouchTimeline.h"
#include "base/config/GameConfig.h"
#include "core/play/controller/GameController.h"
#include "core/play/controller/SceneFeedback.h"
#include "core/play/session/RunningPlay.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSettings.h"
#include "engine/files/File.h"
#include "engine/input/Input.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/objects/World.h"
#include "engine/render/Camera.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/EngineTest.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "progression/rewards/LuckyItemManager.h"

namespace app {
namespace {

using game::GameController;
using game::RunningPlay;

// A sound card's clock: it moves by whole 10 ms buffers as they finish playing.
class BufferedOutputDevice : public engine::AudioDevice {
 public:
  std::string name() const override { return "buffered"; }
  int outputSampleRate() const override { return 48000; }
  double dspTime() const override { return static_cast<double>(played_) / 48000.0; }
  void Advance(double unscaledDelta) override {
    if (!(unscaledDelta > 0)) return;
    wall_ += unscaledDelta;
    while (static_cast<double>(played_ + 480) <= wall_ * 48000.0) played_ += 480;
  }

 private:
  double wall_ = 0;
  long long played_ = 0;
};

// Long enough for three of the chart's screen shakes (at 29, 80 and 131 s).
constexpr double kMinutes = 2.5;

class LongPlayTest : public engine::EngineTest {
 protected:
  static void SetUpTestSuite() {
    songDir_ = new std::string(
        (std::filesystem::temp_directory_path() / ("rb-long-song-" + std::to_string(::getpid()))).string());
    content::BuildOptions options;
    options.silentMusic = true;
    options.longSongs = {{"long-haul", kMinutes * 60, 1200}};
    ASSERT_TRUE(content::BuildContent(*songDir_, options).ok);
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    std::filesystem::remove_all(*songDir_, ec);
    delete songDir_;
  }

  struct Watch {
    double earlyError = -1, lateError = -1;  // seconds of travel
    double afterPauseError = -1;             // notes made before a pause, after its resume
    size_t hitTextsAt20s = 0, hitTextsLate = 0, behavioursAt20s = 0, behavioursLate = 0;
    int perfect = 0, missed = 0;
  };

  // Presses the shown button of that name, as a player would.
  static bool Press(const std::string& name) {
    for (engine::Button* b : engine::Object::FindObjectsOfType<engine::Button>())
      if (b->gameObject()->name == name && b->gameObject()->activeInHierarchy()) return b->Press();
    return false;
  }

  // Auto plays the song to its result; `unevenFrames` gives the play a sound
  // card's clock and frames of 8 to 25 ms, and pauses it on the pause screen
  // for a while at 30 s.
  static Watch Play(bool unevenFrames) {
    RunOptions options;
    options.assets = *songDir_;
    options.song = "long-haul";
    HeadlessPlay play(options);
    std::string error;
    EXPECT_TRUE(play.Start(error)) << error;
    if (unevenFrames) engine::AudioSettings::SetDevice(std::make_unique<BufferedOutputDevice>());
    Watch w;
    const double end = kMinutes * 60;
    unsigned rng = 7;
    float resumedAt = -1;
    while (!play.isResultShown() && play.frames() < HeadlessPlay::kDefaultFrameLimit) {
      if (unevenFrames) {
        rng = rng * 1664525u + 1013904223u;
        engine::EngineLoop::set_frameStep(0.008 + 0.017 * static_cast<double>(rng >> 8) / 16777216.0);
      }
      play.Step();
      GameController* gc = RunningPlay::Controller();
      if (!gc || !gc->isPlaying()) continue;
      const float music = gc->musicController->GetCurrentTimePlay();
      if (unevenFrames && resumedAt < 0 && music > 30) {
        EXPECT_TRUE(Press("btnPause"));
        for (int i = 0; i < 40; ++i) play.Step();
        EXPECT_TRUE(Press("btnResume"));
        resumedAt = music;
        continue;
      }
      if (resumedAt > 0 && music > resumedAt && music < resumedAt + 1.5f && !gc->speed.Changing())
        w.afterPauseError = std::max(w.afterPauseError, WorstNoteError(gc, music));
      if (!gc->speed.Changing()) {
        if (music > 3 && music < 10) w.earlyError = std::max(w.earlyError, WorstNoteError(gc, music));
        if (music > end - 15 && music < end - 2) w.lateError = std::max(w.lateError, WorstNoteError(gc, music));
      }
      const size_t behaviours = engine::detail::World::Get().liveBehaviourCount();
      if (music < 20) {
        w.hitTextsAt20s = HitTexts(gc);
        w.behavioursAt20s = behaviours;
      } else if (music < end - 2) {
        w.hitTextsLate = std::max(w.hitTextsLate, HitTexts(gc));
        w.behavioursLate = std::max(w.behavioursLate, behaviours);
      }
      w.perfect = gc->tally.perfectCount;
      w.missed = gc->tally.missCount;
    }
    EXPECT_TRUE(play.isResultShown());
    engine::EngineLoop::set_frameStep(1.0 / 60.0);
    return w;
  }

  // Seconds of travel between a live note and where this frame's music time
  // puts it: a falling note meets the tap line when the music reaches its
  // start time plus the play's start delays.
  static double WorstNoteError(GameController* gc, float music) {
    const double delays = game::GameConfig::DELAY_TIME_CUSTOM_DEFAULT + game::GameConfig::DELAY_TIME_PLAY_MUSIC +
                          (gc->timeNoteDelay + gc->DataOffsetTime()) / 1000.0;
    double worst = 0;
    gc->ForEachLiveBox([&](game::BoxBase* b) {
      const double expected = gc->tTapAreaPosition.y + (b->noteStartTime + delays - music) * gc->speed.boxSpeed;
      worst = std::max(worst, std::fabs(b->transform()->position().y - expected) / gc->speed.boxSpeed);
    });
    return worst;
  }

  // Every hit pop-up object the scene's pools hold, handed out or free.
  static size_t HitTexts(GameController* gc) {
    auto* feedback = dynamic_cast<game::SceneFeedback*>(gc->Wiring().feedback);
    size_t n = 0;
    if (feedback)
      for (auto& [id, pool] : feedback->textScoreBonusEffectPoolHash)
        n += pool->usedItems.size() + pool->freeItems.size();
    return n;
  }

  // The play's music time, -1 once it no longer plays.
  static float Music() {
    GameController* gc = RunningPlay::Controller();
    return gc && gc->isPlaying() && gc->musicController ? gc->musicController->GetCurrentTimePlay() : -1.0f;
  }
  static void RunTo(HeadlessPlay& play, float seconds) {
    while (!play.isResultShown() && play.frames() < HeadlessPlay::kDefaultFrameLimit && Music() < seconds) play.Step();
  }

  static inline std::string* songDir_ = nullptr;
};

TEST_F(LongPlayTest, NotesStayOnTheMusicClockToTheEndOfALongSong) {
  for (bool uneven : {false, true}) {
    SCOPED_TRACE(uneven ? "sound card clock, uneven frames" : "headless clock");
    const Watch w = Play(uneven);
    ASSERT_GE(w.earlyError, 0) << "the first seconds were watched";
    ASSERT_GE(w.lateError, 0) << "the last seconds were watched";
    // Well under one sample at 48 kHz, at second 5 as at the end.
    EXPECT_LT(w.earlyError, 1e-5);
    EXPECT_LT(w.lateError, 1e-5);
    if (uneven) {
      ASSERT_GE(w.afterPauseError, 0) << "the notes after the pause were watched";
      EXPECT_LT(w.afterPauseError, 1e-5) << "the notes on screen at the pause go on with the music";
    }
    EXPECT_EQ(w.missed, 0);
    EXPECT_GT(w.perfect, 500);
  }
}

TEST_F(LongPlayTest, HitPopUpsGoBackToTheirPoolThroughALongPlay) {
  const Watch w = Play(false);
  EXPECT_GT(w.perfect, 500);
  ASSERT_GT(w.hitTextsAt20s, 0u);
  // The pool grows to what one second of hits needs and no further.
  EXPECT_LE(w.hitTextsLate, w.hitTextsAt20s + 2);
  EXPECT_LE(w.behavioursLate, w.behavioursAt20s + 10);
}

// Once the play has warmed up, its frames allocate nothing on the play's
// thread: notes falling and hit, pop-ups, the characters' animations, the
// chart's camera pulses, its third screen shake (the first made its tweens),
// and a finger held down on a lane all the while.
TEST_F(LongPlayTest, ASteadyStretchOfPlayAllocatesNothing) {
  RunOptions options;
  options.assets = *songDir_;
  options.song = "long-haul";
  HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  RunTo(play, 20);
  GameController* gc = RunningPlay::Controller();
  ASSERT_TRUE(gc && gc->isPlaying());
  ASSERT_FALSE(gc->LaneAnchors().empty());
  ASSERT_TRUE(gc->LaneAnchors()[0] && engine::Camera::main());

  // A finger goes down on the first lane's tap line and stays there.
  const engine::Vector3 lane(gc->LaneAnchors()[0]->position().x, gc->tTapAreaPosition.y, 0);
  const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(lane);
  engine::Input::Inject(engine::InputEvent::TouchDown(0, {screen.x, screen.y}));
  RunTo(play, 125);  // lists, pools and recycled blocks reach the size this play needs
  ASSERT_EQ(engine::Input::touchCount(), 1);
  const engine::TweenId shake("ScreenShake0position");

  const int hitBefore = gc->tally.perfectCount;
  int frames = 0;
  bool heldThroughout = true, shook = false;
  size_t allocations = 0;
  {
    engine::testutil::AllocationCounter counter;
    while (Music() >= 0 && Music() < 140) {
      play.Step();
      ++frames;
      heldThroughout = heldThroughout && engine::Input::touchCount() == 1;
      shook = shook || engine::Tweens::IsTweening(shake);
    }
    allocations = counter.count();
  }
  EXPECT_EQ(allocations, 0u) << "over " << frames << " frames";
  EXPECT_GT(frames, 600);
  EXPECT_TRUE(heldThroughout);
  EXPECT_TRUE(shook) << "the chart shook the stage in the stretch";
  EXPECT_GT(gc->tally.perfectCount - hitBefore, 50) << "notes were hit in the stretch";
  engine::Input::Inject(engine::InputEvent::TouchUp(0));
}

// The same with a player's touches, off their notes' times by up to 0.15 s
// and leaving the notes of half a second in every five alone: hits and
// misses, the lucky stars the lost health brings and the ones caught on the
// press line. The warm-up has such misses too, so the stars' pool has grown
// to what the play needs.
TEST_F(LongPlayTest, ASteadyTouchedStretchWithMissesAllocatesNothing) {
  RunOptions options;
  options.assets = *songDir_;
  options.song = "long-haul";
  options.inputFile = dataDir() + "/touches.txt";
  const auto chart = engine::File::ReadAllText(*songDir_ + "/Level/long-haul.json");
  ASSERT_TRUE(chart.has_value());
  {
    std::ofstream timeline(options.inputFile);
    content::TouchTimelineOptions part;
    part.stray = 0.15;
    for (double gap = 20000; part.fromMs < kMinutes * 60000; gap += 5000) {
      part.untilMs = gap;
      timeline << content::TouchTimelineFor(*chart, part);
      part.fromMs = gap + 500;
    }
  }
  HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  RunTo(play, 125);  // lists, pools and recycled blocks reach the size this play needs
  GameController* gc = RunningPlay::Controller();
  ASSERT_TRUE(gc && gc->isPlaying());
  game::LuckyItemManager* lucky = game::LuckyItemManager::ins.get();
  ASSERT_NE(lucky, nullptr);
  game::LuckyItemController* stars = lucky->GetListLuckyItemsByType(game::LuckyItemType::LuckyStar);
  ASSERT_NE(stars, nullptr);
  // A catch starts an item's active time.
  auto lastCatch = [&] {
    float last = -1;
    for (const auto& item : stars->luckyItems)
      if (item && item->isActivated) last = std::max(last, item->timeStartActivating);
    return last;
  };

  const int hitBefore = gc->tally.perfectCount, missedBefore = gc->tally.missCount;
  const int starsBefore = stars->numberItemGenerated;
  int frames = 0, catches = 0;
  float caughtAt = lastCatch();
  size_t allocations = 0;
  {
    engine::testutil::AllocationCounter counter;
    while (Music() >= 0 && Music() < 140) {
      play.Step();
      ++frames;
      if (const float at = lastCatch(); at > caughtAt) {
        caughtAt = at;
        ++catches;
      }
    }
    allocations = counter.count();
  }
  EXPECT_EQ(allocations, 0u) << "over " << frames << " frames";
  EXPECT_GT(frames, 600);
  EXPECT_GT(gc->tally.perfectCount - hitBefore, 10) << "notes were hit in the stretch";
  EXPECT_GT(gc->tally.missCount - missedBefore, 0) << "notes were missed in the stretch";
  EXPECT_GT(stars->numberItemGenerated - starsBefore, 0) << "the misses brought stars";
  EXPECT_GT(catches, 0) << "a star was caught in the stretch";
}

}  // namespace
}  // namespace app
