// The character preview scene in a real window on a virtual display of the
// test's own: the characters idle, then the keyboard's poses move them off
// their idle pictures. The pictures stay in the test's output folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/Game.h"
#include "content/characters/CharacterSkeletonAnimator.h"
#include "core/stage/CharacterBenchScene.h"
#include "engine/app/Application.h"
#include "engine/image/PngCodec.h"
#include "engine/input/Input.h"
#include "engine/objects/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "platform/desktop/DesktopWindow.h"
#include "tests/platform/desktop/WindowFixture.h"

namespace platform::test {
namespace {

using namespace engine;

class CharacterBenchWindowTest : public GameSceneWindowFixture {
 public:
  // Pixels that differ between two pictures inside a screen box.
  static int Changed(const Texture2D& a, const Texture2D& b, Rect box) {
    auto pa = a.GetPixels32(), pb = b.GetPixels32();
    int n = 0;
    for (int y = std::max(0, static_cast<int>(box.y)); y < std::min(a.height(), static_cast<int>(box.yMax())); ++y)
      for (int x = std::max(0, static_cast<int>(box.x)); x < std::min(a.width(), static_cast<int>(box.xMax())); ++x)
        if (!(pa[static_cast<size_t>(y) * a.width() + x] == pb[static_cast<size_t>(y) * a.width() + x])) ++n;
    return n;
  }
};

TEST_F(CharacterBenchWindowTest, KeyPosesMoveTheCharactersOffTheirIdle) {
  SceneManager::LoadSceneNow(game::CharacterBenchScene::kSceneName);
  // The beat's idle at 100 bpm; whole idle loops of both characters later.
  RunFrames(72);
  auto idle = Shoot("bench-idle");
  auto* reed = Object::FindObjectOfType<game::CharacterSkeletonAnimator>();
  ASSERT_TRUE(reed);
  EXPECT_EQ(reed->skeletonAnimation->currentAnimation(), "idle");
  Camera* cam = Camera::main();
  ASSERT_TRUE(cam);
  auto screenBox = [cam](const Bounds& b) {
    const Vector3 lo = cam->WorldToScreenPoint(b.min()), hi = cam->WorldToScreenPoint(b.max());
    return Rect(lo.x - 30, lo.y - 30, hi.x - lo.x + 60, hi.y - lo.y + 60);
  };
  const Rect reedBox = screenBox(reed->meshDrawer->bounds());

  // Tap mode, then left: both characters take their left sing pose.
  Input::Inject(InputEvent::KeyDown(KeyCode::Alpha1));
  RunFrame();
  Input::Inject(InputEvent::KeyDown(KeyCode::LeftArrow));
  RunFrames(6);
  auto sing = Shoot("bench-sing-left");
  EXPECT_EQ(reed->skeletonAnimation->currentAnimation(), "Sing0");
  ASSERT_TRUE(idle && sing);
  EXPECT_GT(Changed(*idle, *sing, reedBox), 200);
  // The hero, on the left half of the window, changes too.
  EXPECT_GT(Changed(*idle, *sing, Rect(0, 0, idle->width() / 2.0f, static_cast<float>(idle->height()))), 400);
  Input::Inject(InputEvent::KeyUp(KeyCode::LeftArrow));

  // Miss mode: the right miss pose.
  Input::Inject(InputEvent::KeyDown(KeyCode::Alpha2));
  RunFrame();
  Input::Inject(InputEvent::KeyDown(KeyCode::RightArrow));
  RunFrames(6);
  auto miss = Shoot("bench-miss-right");
  EXPECT_EQ(reed->skeletonAnimation->currentAnimation(), "MissNote3");
  EXPECT_GT(Changed(*sing, *miss, reedBox), 200);
}

// The executable opens the same scene for a modder, showing the characters
// named on its command line.
TEST_F(CharacterBenchWindowTest, TheGameOpensThePreviewWithTheCharactersAsked) {
  auto shoot = [](const std::string& character) {
    return ShootGame("bench-" + character, "--screen character-bench --character " + character, 30, "bench-data");
  };

  auto hero = shoot("hero"), reed = shoot("reed");
  ASSERT_TRUE(hero && reed);
  // The bench's own backdrop in the corner, a different character in the middle.
  const Color32 backdrop = hero->GetPixel32(2, 2);
  EXPECT_NEAR(backdrop.r, 31, 3);
  EXPECT_NEAR(backdrop.b, 51, 3);
  const Rect middle(hero->width() / 4.0f, hero->height() / 4.0f, hero->width() / 2.0f, hero->height() / 2.0f);
  EXPECT_GT(Changed(*hero, *reed, middle), 2000);
}

// A GIF character of the assets stands in its slot beside a stage character,
// drawn from its shipped pictures.
TEST_F(CharacterBenchWindowTest, AGifCharacterFillsItsSlotBesideAStageCharacter) {
  auto both =
      ShootGame("bench-hero-glim", "--screen character-bench --character hero --character glim", 90, "bench-gif-data");
  ASSERT_TRUE(both);
  const Color32 backdrop = both->GetPixel32(2, 2);
  auto drawn = [&](float x0, float x1) {
    int n = 0;
    for (int y = both->height() / 4; y < both->height() * 3 / 4; ++y)
      for (int x = static_cast<int>(both->width() * x0); x < static_cast<int>(both->width() * x1); ++x)
        n += !(both->GetPixel32(x, y) == backdrop);
    return n;
  };
  EXPECT_GT(drawn(0.05f, 0.45f), 1500) << "the hero on the left";
  EXPECT_GT(drawn(0.55f, 0.95f), 1500) << "the GIF character on the right, not an empty slot";
}

}  // namespace
}  // namespace platform::test
