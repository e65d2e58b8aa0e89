/*
 * Checks what fires on beats, steps and sections and at points in time, both by calling
 * CheckAndTrigger with hand-picked values and by running frames with the managers in the scene. In
 * the frame tests a BPMTick supplies the time, TickerMusic can present it as music, and the
 * fixture's SongClock, provided to the scene, hands both to the managers. CountTrigger stands at
 * the end of the chain and counts. Beat lists depend on the clock's ticker and time triggers on
 * its music, so a play without music still counts its beats.
 */
#include "core/timing/BeatTriggers.h"

#include <gtest/gtest.h>

#include <set>

#include "core/timing/SongClock.h"
#include "engine/objects/Dependencies.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class CountTrigger : public DoTrigger {
 public:
  int fired = 0;
  // Shared by several counters when set, so a test can see which of them fired; null leaves only
  // the count.
  std::vector<int>* order = nullptr;
  int id = 0;
  void Trigger() override {
    ++fired;
    if (order) order->push_back(id);
  }
};

// A beat ticker's own clock as the music of a song clock.
class TickerMusic : public ISongTimeSource {
 public:
  BPMTick* ticker = nullptr;
  bool HasSource() override { return ticker != nullptr; }
  double SourceTime() override { return ticker ? ticker->GetCurrentTimePlay() : 0.0f; }
  bool IsSourceRunning() override { return ticker != nullptr; }
};

class BeatTriggersTest : public engine::EngineTest {
 protected:
  // The scene's clock, as a play hands it down, follows the ticker's.
  void RunOnTicker(BPMTick* ticker) {
    music.ticker = ticker;
    clock.beats = Ref<BPMTick>(ticker);
    // The scene is given the address of the fixture's own clock, so that clock has to live as long
    // as frames run.
    engine::Dependencies::OfScene().Provide<SongClock>(&clock);
  }
  CountTrigger* Counter(int id = 0, std::vector<int>* order = nullptr) {
    auto* c = Create("T" + std::to_string(id))->AddComponent<CountTrigger>();
    c->id = id;
    c->order = order;
    return c;
  }
  // Declared before the clock, which is constructed from it: members are initialised in this
  // order.
  TickerMusic music;
  SongClock clock{music};
};

TEST_F(BeatTriggersTest, BeatListsFireOnNewCountsTheDivisorDivides) {
  struct Case {
    int divisor;
    std::vector<int> counts;
    // Divisor 2 over 0 to 6 fires at 2, 4 and 6 but not at 0. A repeated count doesn't fire again,
    // as in 1, 1, 2, 2. -1 divides every number, so it fires on each new count. With 4, the jump
    // from 5 to 8 still fires, because it lands on a multiple.
    std::vector<int> firedAfter;  // cumulative fires after each count
  } cases[] = {
      {2, {0, 1, 2, 3, 4, 5, 6}, {0, 0, 1, 1, 2, 2, 3}},
      {2, {1, 3, 5, 6}, {0, 0, 0, 1}},  // 4 skipped over: not fired late
      {1, {0, 1, 1, 2, 2, 3}, {0, 1, 1, 2, 2, 3}},
      {0, {1, 2, 3}, {0, 0, 0}},  // disabled
      {-1, {1, 2, 3}, {1, 2, 3}},
      {4, {4, 5, 8, 12}, {1, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.divisor);
    auto* bt = Create("Beat")->AddComponent<BeatTrigger>();
    auto* beats = Counter(1);
    auto* steps = Counter(2);
    bt->numBeat = c.divisor;
    // The empty reference must be passed over without stopping the counter behind it.
    bt->OnBeatTrigger = {Ref<DoTrigger>(), Ref<DoTrigger>(beats)};
    bt->OnStepTrigger = {Ref<DoTrigger>(steps)};
    // A divisor of 1 divides any step, so the silence checked below comes from the step count
    // staying at 0.
    bt->numStep = 1;
    for (size_t i = 0; i < c.counts.size(); ++i) {
      bt->CheckAndTrigger(c.counts[i], 0, 0);
      EXPECT_EQ(beats->fired, c.firedAfter[i]) << i;
    }
    EXPECT_EQ(steps->fired, 0) << "step 0 never fires";
  }
}

TEST_F(BeatTriggersTest, ManagersFollowThePlayClock) {
  Create("Managers")->AddComponent<BeatTriggerManager>();
  auto* timeManager = Create("TimeManager")->AddComponent<TimeMusicTriggerManager>();
  auto* loadManager = Create("LoadManager")->AddComponent<TimeLevelLoadTriggerManager>();
  auto* bt = Create("Beat")->AddComponent<BeatTrigger>();
  auto* onSection = Counter(1);
  bt->OnSectionTrigger = {Ref<DoTrigger>(onSection)};

  auto* song = Create("SongTimed")->AddComponent<TimeMusicTrigger>();
  song->timeTrigger = 0.5f;
  auto* songFired = Counter(2);
  song->listTrigger = {Ref<DoTrigger>(songFired)};

  auto* loadGo = Create("LoadTimed");
  // Kept inactive while its fields are set, because it registers on activation and has to know the
  // load manager by then. Afterwards the song manager holds SongTimed and this one, the load
  // manager only this one.
  loadGo->SetActive(false);
  auto* both = loadGo->AddComponent<TimeMusicTrigger>();
  both->timeTrigger = 0.25f;
  both->timeLevelLoadTriggerManager = Ref<TimeLevelLoadTriggerManager>(loadManager);
  auto* bothFired = Counter(3);
  both->listTrigger = {Ref<DoTrigger>(bothFired)};
  loadGo->SetActive(true);
  EXPECT_EQ(timeManager->objects.size(), 2u);
  EXPECT_EQ(loadManager->objects.size(), 1u);

  // No play: only the time-since-load manager works.
  RunSeconds(1.0);
  EXPECT_EQ(songFired->fired, 0);
  EXPECT_EQ(bothFired->fired, 1);

  // With a play clock (a ticker's own clock stands in for the song).
  auto* ticker = Create("Clock")->AddComponent<BPMTick>();
  ticker->bpm = 240;  // a section a second
  RunOnTicker(ticker);
  RunSeconds(2.1);
  // 2.1 s of song is past 0.5 s and has entered sections 1 and 2. The trigger held by both
  // managers had already fired in the pass before, when one second since the load went past its
  // 0.25 s.
  EXPECT_EQ(songFired->fired, 1);
  EXPECT_EQ(bothFired->fired, 1) << "registered twice, fired once";
  EXPECT_EQ(onSection->fired, 2);

  // Disabled and enabled again: still fired, never re-armed.
  song->gameObject()->SetActive(false);
  song->gameObject()->SetActive(true);
  RunSeconds(0.5);
  EXPECT_EQ(songFired->fired, 1);

  // A trigger destroyed while registered is skipped.
  engine::Object::DestroyImmediate(bt->gameObject());
  RunFrames(3);
  EXPECT_EQ(onSection->fired, 2);

  // A second time-since-load manager removes itself.
  auto* extra = Create("Extra")->AddComponent<TimeLevelLoadTriggerManager>();
  (void)extra;
  RunFrame();
  // A null here would mean that the second manager cleared the shared pointer on its way out.
  EXPECT_EQ(TimeLevelLoadTriggerManager::instance.get(), loadManager);
}

TEST_F(BeatTriggersTest, APlayWithoutMusicHoldsItsTimeTriggersAndCountsItsBeats) {
  Create("Managers")->AddComponent<BeatTriggerManager>();
  Create("TimeManager")->AddComponent<TimeMusicTriggerManager>();
  auto* early = Create("Early")->AddComponent<TimeMusicTrigger>();
  early->timeTrigger = -1;  // any song time is past it
  auto* earlyFired = Counter(1);
  early->listTrigger = {Ref<DoTrigger>(earlyFired)};
  auto* bt = Create("Beat")->AddComponent<BeatTrigger>();
  auto* onBeat = Counter(2);
  bt->OnBeatTrigger = {Ref<DoTrigger>(onBeat)};

  // A chart fed alone: no music, a ticker on the frame time.
  auto* ticker = Create("Clock")->AddComponent<BPMTick>();
  ticker->bpm = 60;
  // Set by hand and not through RunOnTicker, which would also give the music a ticker. With
  // music.ticker null HasSource returns false, while the beats still come.
  clock.beats = Ref<BPMTick>(ticker);
  engine::Dependencies::OfScene().Provide<SongClock>(&clock);
  RunSeconds(2.1);
  EXPECT_EQ(earlyFired->fired, 0) << "no song time to pass";
  // At 60 beats a minute, 2.1 s reach beats 1 and 2.
  EXPECT_EQ(onBeat->fired, 2);

  // The ticker gone: the beat lists wait too.
  engine::Object::DestroyImmediate(ticker->gameObject());
  RunSeconds(1.0);
  EXPECT_EQ(onBeat->fired, 2);
}

TEST_F(BeatTriggersTest, TimeTriggerFiresStrictlyAfterItsTimeOnce) {
  auto* t = Create("Timed")->AddComponent<TimeMusicTrigger>();
  auto* c = Counter();
  t->timeTrigger = 10.0f;
  t->listTrigger = {Ref<DoTrigger>(c)};
  t->CheckAndTrigger(10.0f);
  EXPECT_EQ(c->fired, 0);
  t->CheckAndTrigger(10.01f);
  t->CheckAndTrigger(11.0f);
  EXPECT_EQ(c->fired, 1);

  // Debug sweeps: past the time nothing; before it re-arms; after it fires again.
  t->DebugCheckAndTrigger(12.0f);
  EXPECT_EQ(c->fired, 1);
  // 8 lies before the trigger's 10 s, so this sweep back clears its fired state and 11 can fire it
  // a second time.
  t->DebugCheckAndTrigger(8.0f);
  EXPECT_FALSE(t->triggered());
  t->DebugCheckAndTrigger(11.0f);
  EXPECT_EQ(c->fired, 2);

  auto* s = Create("Skipped")->AddComponent<TimeMusicTrigger>();
  s->timeTrigger = 5.0f;
  s->listTrigger = {Ref<DoTrigger>(c)};
  s->SkipAll(4.0f);
  EXPECT_FALSE(s->triggered());
  // 6 is past 5 s, so the trigger counts as done without running its list. 7 then adds nothing to
  // the shared counter, which stands at 2 from the part above.
  s->SkipAll(6.0f);
  s->CheckAndTrigger(7.0f);
  EXPECT_EQ(c->fired, 2) << "skipped, never fired";
}

TEST_F(BeatTriggersTest, RandomSubsets) {
  std::vector<int> order;
  std::vector<Ref<DoTrigger>> five;
  for (int i = 0; i < 5; ++i) five.emplace_back(Counter(i, &order));
  for (int want : {2, 9}) {
    SCOPED_TRACE(want);
    order.clear();
    auto* t = Create("Random")->AddComponent<TimeMusicTrigger>();
    t->listTrigger = five;
    t->numTriggerRandom = want;
    // The trigger's own time is left at its default, which 1 s is past. Asking for 9 of 5 runs all
    // five and lowers the field to 5.
    t->CheckAndTrigger(1.0f);
    size_t expected = want == 2 ? 2u : 5u;
    EXPECT_EQ(order.size(), expected);
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), expected) << "distinct entries";
    EXPECT_EQ(t->numTriggerRandom, static_cast<int>(expected));
  }
}

}  // namespace
}  // namespace game
