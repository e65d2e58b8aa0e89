// A food disk's states are what it shows: covered, open and empty, serving.
#include "engine/objects/Transform.h"
#include "modes/food/Disk.h"

#include <gtest/gtest.h>

#include "base/audio/AudioManager2.h"
#include "engine/image/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "tests/ui/audio/AudioTestClips.h"

namespace game {
namespace {

using engine::Vector3;

// Steps a disk through its states and reads each one as a triple of canOpen, isOpen and hasFood.
// OpenAnim lifts the lid, ShowFood puts the dish on show and Close returns the disk to covered
// with the picture back in its place. SetUp gives the disk a lid, a hidden food picture and a
// dish, and packs the confirm sound that opening plays.
class DiskTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    testing::PackAudio(dataDir() + "/assets", {{"confirmMenu", 0.2}});
    engine::GameObject* go = Create("Disk");
    disk = go->AddComponent<Disk>();
    disk->diskUp = Create("Lid", go->transform());
    engine::GameObject* food = engine::GameObject::CreateUI("Food", go->transform());
    // Hidden from the start, so that a new disk holds no food and can be opened.
    food->SetActive(false);
    disk->sprFood = food->AddComponent<engine::Image>();
    disk->food = std::make_shared<Food>();
    disk->food->foodImage = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2), engine::Rect(0, 0, 2, 2),
                                                   engine::Vector2(0.5f, 0.5f));
  }
  struct State {
    bool canOpen, isOpen, hasFood;
    bool operator==(const State&) const = default;
  };
  State Now() const { return {disk->canOpen(), disk->isOpen(), disk->hasFood()}; }
  static int ConfirmSounds() {
    int n = 0;
    // Sums over all effect sources, so it does not matter which one played the sound; any other
    // one-shot would be counted too.
    for (auto& s : AudioManager2::Instance()->audioSourcesSFX) n += static_cast<int>(s->oneShotCount());
    return n;
  }
  Disk* disk = nullptr;
};

TEST_F(DiskTest, OpenServeAndCloseStepThroughTheStates) {
  const State covered{true, false, false}, empty{false, true, false}, serving{false, true, true};
  EXPECT_EQ(Now(), covered);
  disk->OpenAnim();
  EXPECT_EQ(Now(), empty);
  EXPECT_EQ(ConfirmSounds(), 1);
  disk->OpenAnim();  // already open: sounds again
  EXPECT_EQ(ConfirmSounds(), 2);

  // The place the picture has when ShowFood runs is the one Close must restore, so it is moved to
  // (7, -3, 2) only afterwards.
  disk->sprFood->transform()->localPosition = Vector3(0.5f, 1, 0);
  disk->ShowFood();
  EXPECT_EQ(Now(), serving);
  EXPECT_EQ(disk->sprFood->sprite, disk->food->foodImage);
  disk->sprFood->transform()->localPosition = Vector3(7, -3, 2);  // carried to the player
  disk->Close();
  EXPECT_EQ(Now(), covered);
  EXPECT_EQ(disk->sprFood->transform()->localPosition, Vector3(0.5f, 1, 0));
}

TEST_F(DiskTest, ShownFoodBlocksOpeningEvenUnderTheLid) {
  // Without OpenAnim first the lid stays on, which gives a fourth combination: neither openable
  // nor open, yet holding food.
  disk->ShowFood();
  EXPECT_TRUE(disk->diskUp->activeSelf());
  EXPECT_FALSE(disk->canOpen());
  EXPECT_FALSE(disk->isOpen());
  EXPECT_TRUE(disk->hasFood());
}

TEST_F(DiskTest, CloseWithoutServingGoesBackToTheOrigin) {
  disk->sprFood->transform()->localPosition = Vector3(2, 2, 0);
  // ShowFood never ran, so no place was remembered and the picture goes to (0, 0, 0) rather than
  // staying at (2, 2, 0).
  disk->Close();
  EXPECT_EQ(disk->sprFood->transform()->localPosition, Vector3(0, 0, 0));
}

TEST_F(DiskTest, ATapReachesTheHandlerWhenOneIsSet) {
  disk->OnClick();  // nothing to call
  std::vector<Disk*> tapped;
  disk->onClick = [&](Disk* d) { tapped.push_back(d); };
  disk->OnClick();
  // Exactly one entry: the tap made before the handler was set is not kept and delivered later.
  EXPECT_EQ(tapped, std::vector<Disk*>{disk});
}

}  // namespace
}  // namespace game
