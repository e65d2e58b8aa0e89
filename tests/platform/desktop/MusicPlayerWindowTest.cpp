// The song previews screen in a real window on a virtual display of the
// test's own, over the content server's folder served on 127.0.0.1: the
// catalogue arrives, a row's preview button is clicked with the window's
// mouse, the preview streams and the bars and the note's echoes move; and
// the executable opening the screen against the same host.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "base/config/GameConfig.h"
#include "core/music/ColorFromVideo.h"
#include "core/music/EchoFX.h"
#include "core/music/MusicPlayerScene.h"
#include "core/music/MusicPlayerScreen.h"
#include "core/music/SpectrumEffects.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/RectGeometry.h"
#include "tests/platform/desktop/WindowFixture.h"

namespace platform::test {
namespace {

using namespace engine;

// The content server's folder over HTTP, as rb_content_server serves it.
class FolderServer {
 public:
  explicit FolderServer(const std::string& dir) {
    svr_.set_mount_point("/", dir);
    port_ = svr_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { svr_.listen_after_bind(); });
    for (int i = 0; i < 5000 && !svr_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~FolderServer() {
    svr_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server svr_;
  std::thread thread_;
  int port_ = 0;
};

class MusicPlayerWindowTest : public WindowInputFixture {
 public:
  // Frames with a little real time each, for the transfers.
  void Frame() override {
    WindowInputFixture::Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  static int CountPixels(const Texture2D& p, const std::function<bool(Color32)>& match) {
    int n = 0;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) n += match(p.GetPixel32(x, y)) ? 1 : 0;
    return n;
  }
};

TEST_F(MusicPlayerWindowTest, AClickedPreviewStreamsFromTheHostAndTheBarsFollowIt) {
  FolderServer host(RB_CONTENT_SERVER_DIR);
  game::GameConfig::SONG_DATA_URL = host.Url() + "/SongData/catalogue";
  SceneManager::LoadSceneNow(game::MusicPlayerScene::kSceneName);
  GameObject* button = nullptr;
  ASSERT_TRUE(Until(
      [&] {
        GameObject* row = GameObject::Find("PreviewRow:cinder-drift");
        Transform* b = row ? row->transform()->Find("btnPreviewMusic") : nullptr;
        button = b ? b->gameObject() : nullptr;
        return button != nullptr;
      },
      5000))
      << "the host's catalogue, with the song outside the build, lists previews";
  Shoot("music-player-list");

  Click(button);
  game::MusicPlayerScreen* screen = game::MusicPlayerScreen::ins.get();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(Until([&] { return screen->isPlaying; }, 5000));
  EXPECT_EQ(screen->songNameTxt->text, "Cinder Drift");
  EXPECT_NEAR(screen->audioSource->clip()->length(), 30.0f, 0.1f);
  ASSERT_TRUE(Until([&] { return screen->audioSource->time() > 2.0f; }, 600));
  auto picture = Shoot("music-player-preview");
  ASSERT_TRUE(picture);

  auto* bars = Object::FindObjectOfType<game::SpectrumEffects>();
  ASSERT_TRUE(bars);
  int raised = 0;
  for (auto& cube : bars->cubeList) raised += cube->transform()->localScale.y > 0.1f ? 1 : 0;
  EXPECT_GE(raised, 3) << "the preview's spectrum lifts the bars";
  auto* tint = Object::FindObjectOfType<game::ColorFromVideo>();
  ASSERT_TRUE(tint);
  // The backdrop shows the last recorded colour the lights video has passed.
  const double t = tint->videoPlayer->time();
  ASSERT_GT(t, tint->ColorTimes[0]);
  ASSERT_LT(t, tint->ColorTimes.back());
  size_t passed = 0;
  while (passed + 1 < tint->ColorTimes.size() && tint->ColorTimes[passed + 1] < t) ++passed;
  EXPECT_EQ(tint->targetSpriteRenderer->color, tint->Colors[passed]) << t;
  auto* echoes = Object::FindObjectOfType<game::EchoFX>();
  ASSERT_TRUE(echoes);
  EXPECT_GE(echoes->echoPool.usedItems.size(), 3u) << "echoes in flight";
  // The panel has slid in over the bottom left; the bars' cyan-to-violet shows above it.
  const Color32 panel = picture->GetPixel32(20, 30);
  EXPECT_NEAR(panel.b, 56, 6) << "the card's fill";
  EXPECT_GT(CountPixels(*picture, [](Color32 p) { return p.g > 120 && p.b > 180 && p.r < 200 && p.a > 0; }), 400);
}

TEST_F(MusicPlayerWindowTest, TheGameOpensTheScreenAgainstAContentHost) {
  window->Detach();
  FolderServer host(RB_CONTENT_SERVER_DIR);
  std::filesystem::remove_all(OutputDir() + "/music-player-data");
  auto shot = ShootGame("music-player", "--screen music-player --content-host " + host.Url(), 120, "music-player-data");
  ASSERT_TRUE(shot);
  const Texture2D& picture = *shot;
  // Three rows of the host's catalogue, each with its blue preview button,
  // whose column is 590 of the screen's 720 units across: runs of blue down it.
  int buttons = 0, run = 0;
  const int column = picture.width() * 590 / 720;
  for (int y = 0; y < picture.height(); ++y) {
    const Color32 p = picture.GetPixel32(column, y);
    const bool blue = p.r < 140 && p.b > 180 && p.b > p.g + 60;  // the face's shade lightens its top
    run = blue ? run + 1 : 0;
    buttons += run == 8 ? 1 : 0;
  }
  EXPECT_GE(buttons, 3) << "rows with preview buttons";
}

}  // namespace
}  // namespace platform::test
