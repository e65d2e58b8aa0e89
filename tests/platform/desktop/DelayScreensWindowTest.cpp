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
#include "core/music/DelayScreenScenes.h"
#include "core/music/SettingAdjustLatencyAudioController.h"
#include "core/music/SettingMusicDelayController.h"
#include "engine/app/Application.h"
#include "engine/image/PngCodec.h"
#include "engine/input/Screen.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectGeometry.h"
#include "platform/desktop/DesktopWindow.h"
#include "tests/platform/desktop/WindowFixture.h"
#include "ui/settings/SettingController.h"

namespace platform::test {
namespace {

using namespace engine;

class DelayScreensWindowTest : public GameSceneWindowFixture {
 public:
  void SetUp() override {
    GameSceneWindowFixture::SetUp();
    if (HasFatalFailure()) return;
    game::SettingController::ResetProcessValues();
    window->Attach();
  }
  void TearDown() override {
    if (window) window->Detach();
    game::SettingController::ResetProcessValues();
    GameSceneWindowFixture::TearDown();
  }
  void Frame() {
    window->Pump();
    RunFrame();
  }
  bool Until(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  static void Push(SDL_Event e) {
    e.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
  }
  static Vector2 Centre(const Ref<GameObject>& go) {
    return RectGeometry::WorldRect(dynamic_cast<RectTransform*>(go->transform())).center();
  }
  // A left click at the middle of the object, as the window reports one.
  void Click(const Ref<GameObject>& go) {
    const Vector2 c = Centre(go);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = static_cast<int>(c.x);
    e.button.y = Screen::height() - static_cast<int>(c.y);
    Push(e);
    Frame();
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    Push(e);
    Frame();
  }
  // A finger down and up on the object (touch coordinates run 0..1 from the top left).
  void Tap(const Ref<GameObject>& go) {
    const Vector2 c = Centre(go);
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = 3;
    e.tfinger.fingerId = 11;
    e.tfinger.x = c.x / static_cast<float>(Screen::width());
    e.tfinger.y = 1.0f - c.y / static_cast<float>(Screen::height());
    Push(e);
    Frame();
    e.type = SDL_FINGERUP;
    Push(e);
    Frame();
  }
  void Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    Push(e);
    Frame();
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    Push(e);
    Frame();
  }
  std::shared_ptr<Texture2D> Shoot(const std::string& name) {
    window->CaptureNextFrame();
    Frame();
    auto picture = window->lastCapture();
    EXPECT_TRUE(picture);
    if (picture) Save(*picture, name);
    return picture;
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
  const Vector2 now = Centre(c->listNoteViewPortRect->gameObject());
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
  Click(Ref<GameObject>(plus));
  Click(Ref<GameObject>(plus));
  EXPECT_EQ(c->latencyTime, 20.0f);
  EXPECT_EQ(c->offsetTimeText->text, "20ms");
  Key(SDLK_SPACE);
  EXPECT_FALSE(c->offsetTimeTouchText->text.empty());
  const std::string first = c->offsetTimeTouchText->text;
  RunFrames(20);
  Tap(Ref<GameObject>(c->transform()->Find("btnTouch")->gameObject()));
  EXPECT_NE(c->offsetTimeTouchText->text, first) << "the note has moved on";
  Shoot("latency-steps");
  Click(Ref<GameObject>(c->transform()->Find("btnDone")->gameObject()));
  EXPECT_EQ(game::SettingController::GetTimeNoteDelay(""), 20.0f);
}

// The executable opens each screen alone; they show their own panels.
TEST_F(DelayScreensWindowTest, TheGameOpensEitherDelayScreenAlone) {
  window->Detach();
  window.reset();
  const std::string dir = std::string(RB_TEST_OUTPUT_DIR);
  std::filesystem::create_directories(dir);
  auto shoot = [&](const std::string& screen) -> std::shared_ptr<Texture2D> {
    const std::string out = dir + "/executable-" + screen + ".png";
    std::filesystem::remove(out);
    const std::string command = std::string("RB_ASSETS=") + RB_ASSETS_DIR + " " + RB_GAME_EXE + " --screen " + screen +
                                " --screenshot " + out + " --frames 30 --data-dir " + dir + "/delay-data > " + out +
                                ".txt 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(out, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto picture = std::make_shared<Texture2D>(2, 2);
    if (!picture->LoadImage(bytes)) {
      ADD_FAILURE() << out << " is not a picture";
      return nullptr;
    }
    return picture;
  };
  auto delay = shoot("music-delay"), latency = shoot("latency");
  ASSERT_TRUE(delay && latency);
  // Both on the panels' backdrop; the note-delay screen's time line viewport in the middle.
  for (auto* p : {delay.get(), latency.get()}) {
    const Color32 corner = p->GetPixel32(2, 2);
    EXPECT_NEAR(corner.r, 26, 3);
    EXPECT_NEAR(corner.b, 51, 3);
  }
  const Color32 view = delay->GetPixel32(delay->width() / 4, delay->height() / 2);
  EXPECT_NEAR(view.b, 77, 3);
  const Color32 bare = latency->GetPixel32(latency->width() / 4, latency->height() / 2);
  EXPECT_NEAR(bare.b, 51, 3);
}

}  // namespace
}  // namespace platform::test
