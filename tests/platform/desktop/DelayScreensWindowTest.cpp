// The two note-delay screens in a real window on a virtual display of the
// test's own, driven by the window's own mouse, finger and key events; and
// the executable opening each alone. The pictures stay in the test's output
// folder.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/Game.h"
#include "base/settings/StoredSettings.h"
#include "core/music/DelayScreenScenes.h"
#include "core/music/SettingAdjustLatencyAudioController.h"
#include "core/music/SettingMusicDelayController.h"
#include "engine/app/Application.h"
#include "engine/image/PngCodec.h"
#include "engine/input/Screen.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectGeometry.h"
#include "platform/desktop/DesktopWindow.h"
#include "tests/platform/desktop/WindowFixture.h"

namespace platform::test {
namespace {

using namespace engine;

class DelayScreensWindowTest : public WindowInputFixture {
 public:
  void SetUp() override {
    WindowInputFixture::SetUp();
    game::StoredSettings::ResetProcessValues();
  }
  void TearDown() override {
    WindowInputFixture::TearDown();
    game::StoredSettings::ResetProcessValues();
  }
};

TEST_F(DelayScreensWindowTest, TheMouseStartsARunAndKeysAndFingersTapAlong) {
  SceneManager::LoadSceneNow(game::DelayScreenScenes::kMusicDelayScene);
  auto* c = Object::FindObjectOfType<game::SettingMusicDelayController>();
  ASSERT_TRUE(c);
  ASSERT_TRUE(Until([c] { return c->isMusicLoaded; }, 600));
  Click(c->btnStart);
  ASSERT_EQ(c->state, game::MusicDelayCheckState::PLAYING);
  ASSERT_TRUE(c->btnTouch->activeInHierarchy());
  // Space on the first note, a finger on the second.
  ASSERT_TRUE(Until([c] { return c->MusicTime() >= c->musicNotes[0]->startTime + 0.05f; }, 600));
  Key(SDLK_SPACE);
  ASSERT_EQ(c->touchOffsets.size(), 1u);
  EXPECT_TRUE(c->musicNotes[0]->isTouched);
  ASSERT_TRUE(Until([c] { return c->MusicTime() >= c->musicNotes[1]->startTime + 0.05f; }, 600));
  Tap(c->btnTouch);
  ASSERT_EQ(c->touchOffsets.size(), 2u);
  EXPECT_TRUE(c->musicNotes[1]->isTouched);
  // Each tap lands when its press or release reaches the button: a few frames after its time.
  for (float v : c->touchOffsets) EXPECT_NEAR(v, 50 + 1500.0 / 60, 1500.0 / 60 + 1);
  ASSERT_TRUE(Until([c] { return c->MusicTime() >= c->musicNotes[3]->startTime; }, 600));
  auto run = Shoot("music-delay-run");
  ASSERT_TRUE(run);
  // The markers falling onto the line stand out against the time line's backdrop.
  const Vector2 now = WorldRect(c->listNoteViewPortRect->gameObject()).center();
  int markerPixels = 0;
  for (int y = 0; y < run->height(); ++y)
    for (int x = static_cast<int>(now.x); x < run->width(); ++x) {
      const Color32 p = run->GetPixel32(x, y);
      if (p.r < 100 && p.g > 180 && p.b > 220) ++markerPixels;
    }
  EXPECT_GT(markerPixels, 300);
}

TEST_F(DelayScreensWindowTest, TheLatencyScreenStepsByMouseAndReadsATap) {
  SceneManager::LoadSceneNow(game::DelayScreenScenes::kLatencyScene);
  auto* c = Object::FindObjectOfType<game::SettingAdjustLatencyAudioController>();
  ASSERT_TRUE(c);
  Frame();
  GameObject* plus = c->transform()->Find("btnPlus")->gameObject();
  Click(plus);
  Click(plus);
  EXPECT_EQ(c->latencyTime, 20.0f);
  EXPECT_EQ(c->offsetTimeText->text, "20ms");
  Key(SDLK_SPACE);
  EXPECT_FALSE(c->offsetTimeTouchText->text.empty());
  const std::string first = c->offsetTimeTouchText->text;
  RunFrames(20);
  Tap(c->transform()->Find("btnTouch")->gameObject());
  EXPECT_NE(c->offsetTimeTouchText->text, first) << "the note has moved on";
  Shoot("latency-steps");
  Click(c->transform()->Find("btnDone")->gameObject());
  EXPECT_EQ(game::StoredSettings::GetTimeNoteDelay(""), 20.0f);
}

// The executable opens each screen alone; they show their own panels.
TEST_F(DelayScreensWindowTest, TheGameOpensEitherDelayScreenAlone) {
  window->Detach();
  window.reset();
  auto shoot = [](const std::string& screen) { return ShootGame(screen, "--screen " + screen, 30, "delay-data"); };

  auto delay = shoot("music-delay"), latency = shoot("latency");
  ASSERT_TRUE(delay && latency);
  // Both on the panels' backdrop, with the time line's or the note area's own panel on the left.
  for (auto* p : {delay.get(), latency.get()}) {
    const Color32 corner = p->GetPixel32(2, 2);
    EXPECT_NEAR(corner.r, 26, 3);
    EXPECT_NEAR(corner.b, 51, 3);
    const Color32 view = p->GetPixel32(p->width() / 4, p->height() / 2);
    EXPECT_NEAR(view.b, 77, 3);
  }
}

}  // namespace
}  // namespace platform::test
