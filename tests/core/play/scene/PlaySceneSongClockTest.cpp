// The demo play's beat and time triggers follow the running play's song
// clock: a time trigger fires on the first frame the clock passes its time,
// beat lists fire on the clock's beats, and once the play has gone no
// trigger reads it.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/play/session/RunningPlay.h"
#include "core/timing/BeatTriggers.h"
#include "core/timing/SongClock.h"
#include "engine/objects/Dependencies.h"
#include "tests/core/play/scene/DemoPlayFixture.h"

namespace game {
namespace {

// Notes the running play's song time at each firing (-1: no play).
class ClockedTrigger : public DoTrigger {
 public:
  std::vector<float> firedAt;
  void Trigger() override {
    const SongClock* clock = engine::Dependencies::InActiveScene<SongClock>();
    firedAt.push_back(clock ? clock->Now() : -1.0f);
  }
};

class PlaySceneSongClockTest : public DemoPlayFixture {
 protected:
  void SetUp() override {
    DemoPlayFixture::SetUp();
    GameConfig::AUTO_PLAY = true;  // no loss cuts the play short
  }
  void Play() {
    LoadGameScene();
    ASSERT_EQ(engine::Dependencies::InActiveScene<SongClock>(), &gc->songClock);
    ASSERT_TRUE(RunUntil([&] { return gc->isPlaying() && gc->songClock.Now() > 0.5f; }, 60 * 20));
  }
  // A stage's time trigger and beat trigger, registered with the managers of the scene they are made in.
  static ClockedTrigger* AtSongTime(float time) {
    auto* fired = Create("fired")->AddComponent<ClockedTrigger>();
    auto* t = Create("timed")->AddComponent<TimeMusicTrigger>();
    t->timeTrigger = time;
    t->listTrigger = {Ref<DoTrigger>(fired)};
    return fired;
  }
  static ClockedTrigger* OnEachBeat() {
    auto* fired = Create("onBeat")->AddComponent<ClockedTrigger>();
    auto* t = Create("beat")->AddComponent<BeatTrigger>();
    t->OnBeatTrigger = {Ref<DoTrigger>(fired)};
    return fired;
  }
};

TEST_F(PlaySceneSongClockTest, TriggersFireOnThePlaysSongClock) {
  Play();
  const float at = gc->songClock.Now() + 1.0f;
  ClockedTrigger* timed = AtSongTime(at);
  ClockedTrigger* beat = OnEachBeat();
  std::set<int> beats;
  ASSERT_TRUE(RunUntil(
      [&] {
        beats.insert(gc->songClock.beats->currentBeat);
        return !timed->firedAt.empty();
      },
      60 * 3));
  ASSERT_EQ(timed->firedAt.size(), 1u);
  EXPECT_GT(timed->firedAt[0], at) << "fired once the clock passed its time";
  EXPECT_LT(timed->firedAt[0], at + 1.5f / 60.0f) << "on the first frame that did";
  for (int frame = 0; frame < 60; ++frame) {
    RunFrame();
    beats.insert(gc->songClock.beats->currentBeat);
  }
  EXPECT_EQ(timed->firedAt.size(), 1u);
  // One beat list firing for every beat the clock counted, the one it stood in at the start too.
  EXPECT_GE(beats.size(), 3u);
  EXPECT_EQ(beat->firedAt.size(), beats.size());
}

TEST_F(PlaySceneSongClockTest, NoTriggerReadsAPlayThatHasGone) {
  Play();
  gc->EndSong();
  ASSERT_TRUE(
      RunUntil([] { return SceneManager::GetActiveScene().name == SceneController::SCENE_GAME_RESULT; }, 60 * 10));
  ASSERT_EQ(RunningPlay::Controller(), nullptr);
  EXPECT_EQ(engine::Dependencies::InActiveScene<SongClock>(), nullptr);

  // Triggers and their managers outside a play: any song time would fire them.
  GameObject* managers = Create("TriggerManagers");
  managers->AddComponent<BeatTriggerManager>();
  managers->AddComponent<TimeMusicTriggerManager>();
  ClockedTrigger* timed = AtSongTime(-1);
  ClockedTrigger* beat = OnEachBeat();
  RunFrames(30);
  EXPECT_TRUE(timed->firedAt.empty());
  EXPECT_TRUE(beat->firedAt.empty());

  // The next play's clock is the running one.
  LoadGameScene();
  EXPECT_EQ(engine::Dependencies::InActiveScene<SongClock>(), &gc->songClock);
}

}  // namespace
}  // namespace game
