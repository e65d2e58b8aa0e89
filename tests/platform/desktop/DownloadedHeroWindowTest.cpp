// A hero downloaded as an asset archive, drawn in a real window on a virtual
// display: the sheet the archive brings is what shows where the hero stands.
// The picture stays in the test's output folder for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "app/HeadlessPlay.h"
#include "content/resources/SelectedCharacterResource.h"
#include "content/resources/SelectionStore.h"
#include "core/play/controller/GameController.h"
#include "core/play/session/RunningPlay.h"
#include "core/stage/MapData.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"
#include "platform/desktop/DesktopWindow.h"
#include "tests/content/net/DownloadTestServer.h"
#include "tests/content/resources/CharacterArchive.h"
#include "tests/platform/desktop/XvfbServer.h"

namespace platform::test {
namespace {

using namespace engine;

// Serves a hero's archive from a local download server, makes that hero the selected one and runs
// the game until its song is playing. One frame is then drawn through the real window, and the
// pixels inside the hero's sprite bounds are checked for the archive's colour. The fixture starts
// the virtual display before the test opens its window, and closes the window before that display
// stops.
class DownloadedHeroWindowTest : public EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    ASSERT_TRUE(xvfb.Start(&error)) << error;
    setenv("DISPLAY", xvfb.display().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override {
    window.reset();
    EngineTest::TearDown();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("DISPLAY");
    xvfb.Stop();
  }
  XvfbServer xvfb;
  std::unique_ptr<DesktopWindow> window;
};

TEST_F(DownloadedHeroWindowTest, TheArchivesSheetIsDrawnWhereTheHeroStands) {
  download_test::DownloadTestServer server;
  server.Serve("chars/rival-cloud", character_archive::Bytes("rival-cloud"));
  auto cloudRival = std::make_shared<game::CharacterResource>();
  cloudRival->id = "rival-cloud";
  cloudRival->cloudAssetUrl = server.Url("/files/chars/rival-cloud");
  auto heroes = std::make_shared<game::CharacterResourceCollection>();
  heroes->name = "heroes";
  heroes->characterResources = {cloudRival};
  // The hero list and the stored id must both be set before the play starts; the id matches the
  // list's only entry.
  game::SelectedCharacterResource::Instance().heroes = heroes;
  game::SelectionStore::Get().SetValue("InUseCharacter", std::string("rival-cloud"));

  DesktopWindow::Options o;
  o.softwareRenderer = true;
  o.vsync = false;
  std::string error;
  window = DesktopWindow::Open(o, &error);
  ASSERT_TRUE(window) << error;
  app::HeadlessPlay play(app::RunOptions{});
  ASSERT_TRUE(play.Start(error)) << error;
  // Each pass sleeps 200 microseconds, so 5000 passes allow at least one second of real time
  // before the test gives up.
  for (int i = 0; i < 5000 && !play.firstPlayingFrame(); ++i) {
    play.Step();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  ASSERT_TRUE(play.firstPlayingFrame());
  for (int i = 0; i < 120; ++i) play.Step();  // into the song, the hero dancing
  window->Attach();
  // The capture is requested before the step, so the frame which that step draws is the one kept.
  window->CaptureNextFrame();
  play.Step();
  window->Detach();
  auto shot = window->lastCapture();
  ASSERT_TRUE(shot);
  const std::string dir = RB_TEST_OUTPUT_DIR;
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(SavePng(*shot, dir + "/downloaded-hero.png", &error)) << error;

  game::GameController* gc = game::RunningPlay::Controller();
  ASSERT_TRUE(gc && gc->StageMap() && gc->StageMap()->myPlayer);
  SpriteRenderer* body = gc->StageMap()->myPlayer->spriteRenderer.get();
  ASSERT_TRUE(body && body->sprite);
  EXPECT_EQ(body->sprite->texture()->width(), 64) << "a frame of the archive's sheet";
  Camera* camera = nullptr;
  // Among cameras whose mask includes the body's layer, the greatest depth wins; on a tie the
  // later one in the list does.
  for (Camera* c : Camera::allCameras())
    if ((c->cullingMask & (1 << body->gameObject()->layer)) && (!camera || c->depth >= camera->depth)) camera = c;
  ASSERT_TRUE(camera);
  const Bounds b = body->bounds();
  const Vector3 lo = camera->WorldToScreenPoint(b.min()), hi = camera->WorldToScreenPoint(b.max());
  int inside = 0, sheet = 0;
  // Two pixels are trimmed from each side to keep blended edges out: a span from 100 to 140 is
  // read from 102 to 137.
  for (int y = static_cast<int>(std::min(lo.y, hi.y)) + 2; y < static_cast<int>(std::max(lo.y, hi.y)) - 2; ++y)
    for (int x = static_cast<int>(std::min(lo.x, hi.x)) + 2; x < static_cast<int>(std::max(lo.x, hi.x)) - 2; ++x) {
      if (x < 0 || y < 0 || x >= shot->width() || y >= shot->height()) continue;
      ++inside;
      const Color32 p = shot->GetPixel32(x, y);
      // Adds one for a strong magenta pixel: red and blue above 200, green below 60.
      sheet += p.r > 200 && p.g < 60 && p.b > 200;
    }
  ASSERT_GT(inside, 20) << "the hero stands on screen";
  // More than half must match, leaving room for other colours in the box: of 21 pixels, at least
  // 11.
  EXPECT_GT(sheet, inside / 2) << "its box shows the archive's colour";
}

}  // namespace
}  // namespace platform::test
