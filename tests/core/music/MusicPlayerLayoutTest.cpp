// Where the song previews screen puts its parts at the window sizes a
// player meets: the title clear of BACK and the Player button, the list, the
// Player button and the shown panel apart and on the screen, the rows
// growing with the screen as its buttons do, the panel kept shown or
// hidden when the window turns, and a wide panel's room to the edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/songs/Song.h"
#include "core/music/MusicPlayerScene.h"
#include "core/music/MusicPlayerScreen.h"
#include "core/play/level/LevelController.h"
#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectGeometry.h"

namespace game {
namespace {

using engine::EventSystem;
using engine::GameObject;
using engine::Rect;
using engine::RectGeometry;
using engine::RectTransform;
using engine::SceneManager;
using engine::Screen;

class MusicPlayerLayoutTest : public engine::EngineTest {
 protected:
  void TearDown() override {
    Screen::SetResolution(450, 800);
    EngineTest::TearDown();
  }
  void Open(int width, int height) {
    Screen::SetResolution(width, height);
    MusicPlayerScene::Register();
    SceneManager::LoadSceneNow(MusicPlayerScene::kSceneName);
    ASSERT_TRUE(LevelController::ins);
    LevelController::SongList songs;
    for (const char* id : {"a", "b", "c"}) {
      auto s = std::make_shared<Song>();
      s->id = id;
      s->songName = std::string("Song ") + id;
      songs.push_back(s);
    }
    LevelController::ins->listSong = songs;
    RunFrames(3);
  }
  static Rect At(const std::string& name) {
    GameObject* go = GameObject::Find(name);
    EXPECT_TRUE(go) << name;
    return go ? RectGeometry::WorldRect(static_cast<RectTransform*>(go->transform())) : Rect();
  }
  static bool Apart(const Rect& a, const Rect& b) {
    return a.xMax() <= b.xMin() + 1 || b.xMax() <= a.xMin() + 1 || a.yMax() <= b.yMin() + 1 || b.yMax() <= a.yMin() + 1;
  }
  static bool OnScreen(const Rect& r) {
    return r.xMin() >= -1 && r.yMin() >= -1 && r.xMax() <= Screen::width() + 1 && r.yMax() <= Screen::height() + 1;
  }
  void ShowPanel() {
    EventSystem::PointerClick(GameObject::Find("btnShowPlayer"));
    RunSeconds(0.5);
  }
};

TEST_F(MusicPlayerLayoutTest, PartsStandApartOnTheScreenAndRowsGrowAsTheButtonsDo) {
  struct Size {
    int width, height;
  };
  float rowsPerBack = 0;
  for (const Size size : {Size{450, 800}, Size{800, 450}, Size{1080, 1920}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    Open(size.width, size.height);
    ShowPanel();
    const Rect title = At("title"), back = At("btnBack"), player = At("btnShowPlayer");
    const Rect list = At("songList"), panel = At("container"), row = At("PreviewRow:a");
    EXPECT_TRUE(Apart(title, back));
    EXPECT_TRUE(Apart(title, player));
    EXPECT_TRUE(Apart(list, panel));
    EXPECT_TRUE(Apart(list, player));
    EXPECT_TRUE(Apart(panel, player));
    for (const Rect& r : {title, back, player, list, panel}) EXPECT_TRUE(OnScreen(r));
    EXPECT_GE(row.width, list.width - 1) << "a row runs the list's width";
    // The rows keep one size against the screen's buttons at every size.
    const float ratio = row.height / back.height;
    if (rowsPerBack == 0) rowsPerBack = ratio;
    EXPECT_NEAR(ratio, rowsPerBack, 0.02f);
    if (size.width > size.height)
      EXPECT_GE(list.xMin(), panel.xMax()) << "a wide window puts the list beside the panel";
    else EXPECT_GE(list.yMin(), panel.yMax()) << "a tall window puts the list above the panel";
  }
}

TEST_F(MusicPlayerLayoutTest, APanelStaysShownOrHiddenWhenTheWindowTurns) {
  Open(450, 800);
  EXPECT_FALSE(OnScreen(At("container"))) << "hidden at first";
  Screen::SetResolution(800, 450);
  RunFrames(3);
  EXPECT_LT(At("container").xMax(), 0) << "still hidden, off the left edge";
  ShowPanel();
  Screen::SetResolution(450, 800);
  RunFrames(3);
  const Rect panel = At("container");
  EXPECT_TRUE(OnScreen(panel));
  EXPECT_NEAR(panel.width, 450, 1) << "the panel spans a tall window";
}

// Wide, the shown panel's card stands clear of the window's left edge and
// its row of controls clear of the card's sides; turning the window to tall
// and back puts every part where it stood.
TEST_F(MusicPlayerLayoutTest, AWidePanelKeepsRoomToTheEdgesAcrossTurns) {
  Open(800, 450);
  ShowPanel();
  const char* parts[] = {"Card",        "songNameTxt", "songTimeTxt",   "songPlayProgress",
                         "btnPrevious", "btnRepeat",   "repeatTypeTxt", "btnHide"};
  const auto places = [&parts] {
    std::vector<Rect> at;
    for (const char* part : parts)
      at.push_back(At(std::string("MusicPlayerCanvas/MusicPlayerScreen/container/") + part));
    return at;
  };
  const std::vector<Rect> first = places();
  const Rect card = first[0], previous = first[4], repeat = first[5];
  EXPECT_GE(card.xMin(), 10) << "the card clear of the window's edge";
  EXPECT_GE(previous.xMin() - card.xMin(), 10) << "the row clear of the card's left";
  EXPECT_GE(card.xMax() - repeat.xMax(), 10) << "the row clear of the card's right";
  EXPECT_NEAR(previous.xMin() - card.xMin(), card.xMax() - repeat.xMax(), 2) << "the row centred on the card";
  for (int turn = 0; turn < 2; ++turn) {
    Screen::SetResolution(450, 800);
    RunFrames(3);
    EXPECT_NEAR(places()[0].xMin(), 0, 1) << "tall, the card spans the window";
    Screen::SetResolution(800, 450);
    RunFrames(3);
  }
  const std::vector<Rect> again = places();
  for (size_t i = 0; i < again.size(); ++i) {
    SCOPED_TRACE(parts[i]);
    EXPECT_NEAR(again[i].xMin(), first[i].xMin(), 0.5f);
    EXPECT_NEAR(again[i].width, first[i].width, 0.5f);
  }
}

}  // namespace
}  // namespace game
