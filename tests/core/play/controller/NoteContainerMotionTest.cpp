// The note container's place on its own: placed from the scroll clock and
// the speed, moves apart from the clock kept, and the recentring that keeps
// long songs exact without moving any note on the screen.
#include "core/play/controller/NoteContainerMotion.h"

#include <gtest/gtest.h>

#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class NoteContainerMotionTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    container = Ref<Transform>(Create("Container")->transform());
    GameObject* note = Create("Note");
    note->AddComponent<BoxBase>();
    note->SetActive(false);
    templates = {note, note, nullptr, container.get()};
  }
  // A live note hung under the container at a local height.
  BoxBase* Note(float localY) {
    GameObject* go = pools.Take(0, "", 0, true, templates);
    go->transform()->localPosition = Vector3(0, localY, 0);
    return go->GetComponent<BoxBase>();
  }

  Ref<Transform> container;
  NoteBoxPools pools{nullptr};
  NoteBoxPools::Templates templates;
  ScrollClock scroll;
  float speed = 2;
  NoteContainerMotion motion{container, pools, scroll, speed};
};

TEST_F(NoteContainerMotionTest, FollowsTheClockAndKeepsMovesApartFromIt) {
  scroll.time = 3;
  motion.Place();
  EXPECT_FLOAT_EQ(container->localPosition.y, -6);

  // A nudge of the lose sequence stays on top of the clock.
  motion.Nudge(1.5f);
  EXPECT_FLOAT_EQ(container->localPosition.y, -4.5f);
  motion.Place();
  EXPECT_FLOAT_EQ(container->localPosition.y, -4.5f);

  // A rollback sets the container by hand: the next frames go on from there.
  container->localPosition.y = 10;
  motion.Moved();
  scroll.time += 0.5;
  motion.Place();
  EXPECT_FLOAT_EQ(container->localPosition.y, 9);
  EXPECT_DOUBLE_EQ(motion.Shift(), motion.LocalY() + scroll.time * speed);
}

TEST_F(NoteContainerMotionTest, FarFromTheOriginTheContainerAndItsNotesMoveBackTogether) {
  BoxBase* note = Note(100);
  scroll.time = 5;
  motion.Place();
  const float before = note->transform()->position().y;
  EXPECT_FLOAT_EQ(before, 90);

  // Past the recentring distance: the container comes back near the origin
  // and the note's local height takes the difference.
  scroll.time = 30;
  motion.Place();
  EXPECT_LE(std::fabs(container->localPosition.y), NoteContainerMotion::kRecentreDistance);
  EXPECT_FLOAT_EQ(note->transform()->position().y, 100 - 60);
  EXPECT_FLOAT_EQ(note->boxPosition.y, note->transform()->position().y) << "hit tests read the new place";

  // The clock goes on from the recentred place, not from the old origin.
  scroll.time = 31;
  motion.Place();
  EXPECT_FLOAT_EQ(note->transform()->position().y, 100 - 62);
}

TEST_F(NoteContainerMotionTest, NothingMovesWithoutAContainer) {
  container = Ref<Transform>();
  scroll.time = 4;
  motion.Place();
  motion.Nudge(3);
  motion.Moved();
  EXPECT_DOUBLE_EQ(motion.Shift(), 0);
}

}  // namespace
}  // namespace game
