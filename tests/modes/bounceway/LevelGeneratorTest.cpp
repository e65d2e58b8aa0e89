// The lane-hop track: platforms per note at the depth the ball reaches just
// after the note, lanes from the arrows and the gaps, moving platforms by an
// accumulating chance, and every object back to its pool.
#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "core/notes/box/BoxBase.h"
#include "engine/objects/Instantiate.h"
#include "engine/testing/EngineTest.h"
#include "modes/bounceway/BouncewayGameController.h"
#include "modes/bounceway/BouncewayMusicController.h"
#include "modes/bounceway/LevelGenerator.h"
#include "ui/toolkit/ObjectPool.h"

namespace game {
namespace {

class FixedClock : public IPlayMusic {
 public:
  float now = 0;
  double GetCurrentTimePlay() override { return now; }
  bool CanGenerateNextNote() override { return true; }
  BoxBaseData* GetNextNote(float) override { return nullptr; }
  bool CheckEndSong() override { return false; }
  int numNote() const override { return 0; }
};

class LevelGeneratorTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* root = Create("Track");
    controller = root->AddComponent<BouncewayGameController>();
    controller->musicController = &clock;
    music = Create("Music")->AddComponent<BouncewayMusicController>();
    controller->hopMusic = music;
    ball = Create("Ball")->AddComponent<Player>();
    ball->SpeedMoving = 10;
    gen = root->AddComponent<LevelGenerator>();
    gen->player = ball;
    gen->platformPool = MakePool("Platform", "");
    gen->movingPlatformPool = MakePool("MovingPlatform", "Moving");
    gen->platformBackPool = MakePool("Back", "");
    gen->gameController = controller;
    gen->SelectLaneChangeConfig();
  }
  void TearDown() override {
    GameConfig::AUTO_PLAY = false;
    EngineTest::TearDown();
  }
  Pool* MakePool(const std::string& name, const std::string& tag) {
    GameObject* item = Create(name);
    item->tag = tag;
    item->AddComponent<Platform>();
    item->SetActive(false);
    GameObject* holder = Create(name + "Pool");
    holder->SetActive(false);
    auto* pool = holder->AddComponent<Pool>();
    pool->itemTemplate = item;
    pool->startAmount = 2;
    holder->SetActive(true);
    return pool;
  }
  void Notes(std::vector<std::pair<float, int>> list) {
    for (auto [time, lane] : list) Hop().emplace_back(0, time, lane, 1, true, 0.0f, "");
    music->resetData();
  }
  std::vector<BouncewayNoteData>& Hop() { return music->HopData()->listNotesData; }
  static Platform* P(const Ref<GameObject>& go) { return go->GetComponent<Platform>(); }

  FixedClock clock;
  BouncewayGameController* controller = nullptr;
  BouncewayMusicController* music = nullptr;
  Player* ball = nullptr;
  LevelGenerator* gen = nullptr;
};

TEST_F(LevelGeneratorTest, ResetBuildsTheRowFromTheStartAndTheNotesFarEnoughApart) {
  controller->songStartTime = 1;
  ball->transform()->set_position(Vector3(0, 0, 5));
  // 1.1 is closer than 0.15 s to the start; lane -1 gives no platform.
  // The last note is never handed out (the player cursor stops on the second-to-last).
  Notes({{1.1f, 0}, {2, 0}, {2.5f, -1}, {3, 3}, {4, 3}, {4.1f, 2}, {5, 1}, {6, 2}, {7, 0}, {8, 1}});
  gen->Init();
  ASSERT_EQ(gen->platforms.size(), 7u);
  ASSERT_EQ(gen->platformBacks.size(), 7u);
  const Platform* first = P(gen->platforms[0]);
  EXPECT_EQ(first->currentLane, 2);
  EXPECT_FLOAT_EQ(first->timePlay, 1);
  EXPECT_EQ(first->noteData, nullptr);
  // Depth: (time - song time + 0.2 s lead) x speed + the ball's depth.
  EXPECT_NEAR(gen->platforms[0]->transform()->position().z, (1 + 0.2f) * 10 + 5, 1e-4f);
  const float times[] = {1, 2, 3, 4, 5, 6, 7};
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_FLOAT_EQ(P(gen->platforms[i])->timePlay, times[i]) << i;
    const Transform* back = gen->platformBacks[i]->transform();
    EXPECT_EQ(back->localScale, Vector3(4.5f, 1, 1));
    EXPECT_NEAR(back->position().y, -0.2f, 1e-5f);
    EXPECT_NEAR(back->position().z, gen->platforms[i]->transform()->position().z, 1e-4f);
    EXPECT_FALSE(gen->platforms[i]->CompareTag("Moving")) << "a reset never builds moving platforms";
  }
  EXPECT_TRUE(Hop()[0].isTaken) << "a note passed over stays taken";
  EXPECT_TRUE(Hop()[5].isTaken);
  EXPECT_EQ(gen->platformsPassed, 7);
  EXPECT_FLOAT_EQ(gen->lastPlatformTime, 7);

  // A reset gives everything back and builds anew; the count since creation goes on.
  gen->Init();
  EXPECT_EQ(gen->platforms.size(), 1u) << "only the start platform is left: the notes are taken";
  EXPECT_EQ(gen->platformsPassed, 8);
}

TEST_F(LevelGeneratorTest, LanesFollowTheArrowsAndTheGapsWithinTheTrack) {
  struct Case {
    int prevLane, prevArrow, nextArrow;
    float gap;
    int lowest, highest;
  };
  // Default record: 0.8 s -> 3 or 4 lanes, 0.6 s -> 2 or 3, 0.15 s -> 2.
  const Case cases[] = {
      {2, 0, 0, 2.0f, 2, 2},  // same arrow
      {3, 1, 2, 2.0f, 3, 3},  // the two middle arrows share a lane
      {3, 2, 1, 0.2f, 3, 3}, {0, 0, 3, 0.8f, 3, 4}, {0, 0, 3, 0.7f, 2, 3},
      {0, 0, 3, 0.3f, 2, 2}, {4, 3, 0, 0.3f, 2, 2},  // a lower arrow goes left
      {1, 3, 0, 0.9f, 0, 0},                         // stops at the edge
      {3, 0, 3, 0.9f, 4, 4},
  };
  GameObject* a = Create("a");
  GameObject* b = Create("b");
  auto* prev = a->AddComponent<Platform>();
  auto* next = b->AddComponent<Platform>();
  for (const Case& c : cases) {
    prev->currentLane = c.prevLane;
    prev->noteID = c.prevArrow;
    next->noteID = c.nextArrow;
    prev->timePlay = 10;
    next->timePlay = 10 + c.gap;
    for (int i = 0; i < 20; ++i) {
      const int lane = gen->ChooseLane(a, b);
      EXPECT_GE(lane, c.lowest) << c.prevLane << " " << c.gap;
      EXPECT_LE(lane, c.highest) << c.prevLane << " " << c.gap;
    }
  }
  EXPECT_EQ(gen->ChooseLane(nullptr, b), 2);
  // Below every threshold one lane; only a record other than the default reaches it.
  gen->laneChangeConfig = {0, 0, 1.5f, 0.9f, 0.4f, 0.2f};
  prev->currentLane = 2;
  prev->noteID = 0;
  next->noteID = 3;
  next->timePlay = 10.3f;
  EXPECT_EQ(gen->ChooseLane(a, b), 3);
}

TEST_F(LevelGeneratorTest, MovingChanceAccumulatesUntilOnePlatformMoves) {
  // Rolls just past the chance: 0, 30, 60, 90 miss; then 100 takes any roll.
  for (float roll : {1.0f, 31.0f, 61.0f, 91.0f}) EXPECT_FALSE(gen->IsProbabilityMovingNote(roll)) << roll;
  EXPECT_TRUE(gen->IsProbabilityMovingNote(99));
  EXPECT_FLOAT_EQ(gen->movingChance, 30);
  EXPECT_TRUE(gen->IsProbabilityMovingNote(30));

  // Too short a gap on either side never moves, and leaves the chance alone.
  gen->movingChance = 100;
  EXPECT_FALSE(gen->IsPlatformMoving(0.4f, 2));
  EXPECT_FALSE(gen->IsPlatformMoving(2, 0.4f));
  EXPECT_FLOAT_EQ(gen->movingChance, 100);
  EXPECT_TRUE(gen->IsPlatformMoving(9999, 0.5f));
  // Auto-play: nothing moves, but the chance still runs.
  GameConfig::AUTO_PLAY = true;
  gen->movingChance = 100;
  EXPECT_FALSE(gen->IsPlatformMoving(2, 2));
  EXPECT_FLOAT_EQ(gen->movingChance, 30);
}

TEST_F(LevelGeneratorTest, ALandingRecyclesTheOldestAndBuildsOneAtTheFarEnd) {
  Notes({{1, 0}, {2, 1}, {2.05f, 3}, {3, 2}, {4, 3}, {5, 0}});
  gen->platformsDrawn = 3;
  gen->Init();
  ASSERT_EQ(gen->platforms.size(), 3u);
  GameObject* oldest = gen->platforms[0].get();
  GameObject* second = gen->platforms[2].get();
  gen->movingChance = 100;  // the gaps are long enough: this one moves
  Transform* target = gen->GetNextPlatform();
  ASSERT_EQ(gen->platforms.size(), 3u);
  EXPECT_EQ(target, second->transform()) << "the one after the platform just landed on";
  EXPECT_FALSE(oldest->activeSelf()) << "back in its pool";
  const Platform* added = P(gen->platforms[2]);
  EXPECT_FLOAT_EQ(added->timePlay, 3) << "2.05 is too close and is passed over";
  EXPECT_TRUE(Hop()[2].isTaken);
  EXPECT_TRUE(gen->platforms[2]->CompareTag("Moving"));
  EXPECT_EQ(added->noteData, &Hop()[3]);

  // Out of notes: platforms keep coming, 30 s apart, without a note.
  gen->GetNextPlatform();
  gen->GetNextPlatform();
  EXPECT_FLOAT_EQ(P(gen->platforms[2])->timePlay, 34);
  EXPECT_EQ(P(gen->platforms[2])->noteData, nullptr);
  EXPECT_EQ(gen->platformBacks.size(), gen->platforms.size());
}

TEST_F(LevelGeneratorTest, AShortRowAndFarPlatformsAreSafe) {
  gen->Init();  // no notes: 50 rejections, only the start platform
  ASSERT_EQ(gen->platforms.size(), 1u);
  EXPECT_NE(gen->GetNextPlatform(), nullptr);
  EXPECT_EQ(gen->GetSpecificPlatform(5), nullptr);
  EXPECT_EQ(gen->GetSpecificPlatformBack(-1), nullptr);

  // Visibility: less than 80 ahead of the ball.
  Notes({{8, 0}, {9, 1}, {10, 0}});
  gen->Init();
  gen->FixedUpdate();
  std::vector<bool> shown;
  for (const auto& p : gen->platforms) shown.push_back(p->activeSelf());
  // Depths (t + 0.2) x 10: 2, 82, 92.
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false}));
  ball->transform()->set_position(Vector3(0, 0, 10));
  gen->FixedUpdate();
  EXPECT_TRUE(gen->platforms[1]->activeSelf());
}

TEST_F(LevelGeneratorTest, PlatformsArePlacedFromThePlaysSongClock) {
  ball->transform()->set_position(Vector3(0, 0, 5));
  GameObject* go = Create("Placed");
  go->AddComponent<Platform>()->timePlay = 6;
  struct Case {
    bool music;
    float now, depth;
  } cases[] = {
      {true, 0, (6 + 0.2f) * 10 + 5},
      {true, 2.5f, (6 - 2.5f + 0.2f) * 10 + 5},
      {true, 7, (6 - 7 + 0.2f) * 10 + 5},  // a note already passed lies behind the ball
      {false, 2.5f, (6 + 0.2f) * 10 + 5},  // no music: the song time is 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    controller->musicController = c.music ? &clock : nullptr;
    clock.now = c.now;
    EXPECT_FLOAT_EQ(controller->songClock.Now(), c.music ? c.now : 0.0f);
    gen->Reposition(go);
    EXPECT_NEAR(go->transform()->position().z, c.depth, 1e-4f);
    EXPECT_FLOAT_EQ(gen->lastPlatformZ, go->transform()->position().z);
  }
}

}  // namespace
}  // namespace game
