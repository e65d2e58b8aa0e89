// Where the song previews screen puts its parts at the window sizes a
// player meets: the title clear of BACK and the Player button, the list, the
// Player button and the shown panel apart and on the screen, the rows
// growing with the screen as its buttons do, the panel kept shown or
// hidden when the window turns, a wide panel's room to the edges, and the
// rows and the Player button in the looks of the game's lists and buttons,
// and the rows scrolling clear of the preview's stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/delivery/ModListScene.h"
#include "content/delivery/ModListUI.h"
#include "content/songs/Song.h"
#include "core/music/MusicPlayerScene.h"
#include "core/music/MusicPlayerScreen.h"
#include "core/play/level/LevelController.h"
#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "misc/ads/BannerArea.h"
#include "ui/selection_screens/WeekProgressionItem.h"

namespace game {
namespace {

using engine::Color32;
using engine::EventSystem;
using engine::GameObject;
using engine::Image;
using engine::Rect;
using engine::RectGeometry;
using engine::RectTransform;
using engine::SceneManager;
using engine::Screen;
using engine::Text;
using engine::Texture2D;

class MusicPlayerLayoutTest : public engine::EngineTest {
 protected:
  void TearDown() override {
    Screen::SetResolution(450, 800);
    EngineTest::TearDown();
  }
  void Open(int width, int height, std::vector<std::string> ids = {"a", "b", "c"}, bool withPreviews = false,
            int frames = 3) {
    Screen::SetResolution(width, height);
    MusicPlayerScene::Register(BannerArea::ScreenAbove);
    SceneManager::LoadSceneNow(MusicPlayerScene::kSceneName);
    ASSERT_TRUE(LevelController::ins);
    LevelController::SongList songs;
    for (const std::string& id : ids) {
      auto s = std::make_shared<Song>();
      s->id = id;
      s->songName = std::string("Song ") + id;
      if (withPreviews)
        s->musicPreviewAssetUrl = "http://127.0.0.1:9/" + id + ".ogg";  // a Preview button, never fetched
      songs.push_back(s);
    }
    LevelController::ins->listSong = songs;
    RunFrames(frames);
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
  // Where the main camera draws the stage's backdrop, in screen pixels.
  static Rect Backdrop() {
    GameObject* go = GameObject::Find("PreviewBackdrop");
    const engine::Camera* camera = engine::Camera::main();
    EXPECT_TRUE(go && camera);
    if (!go || !camera) return {};
    const engine::Bounds b = go->GetComponent<engine::SpriteRenderer>()->bounds();
    const engine::Vector3 low = camera->WorldToScreenPoint(b.min()), high = camera->WorldToScreenPoint(b.max());
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }
  void ShowPanel() {
    EventSystem::PointerClick(GameObject::Find("btnShowPlayer"));
    RunSeconds(0.5);
  }
};

TEST_F(MusicPlayerLayoutTest, PartsStandApartOnTheScreenAndRowsGrowAsTheButtonsDo) {
  enum class Stand { Over, Beside };  // the list over the panel, or beside it
  struct Size {
    int width, height;
    Stand list;
  };
  float rowsPerBack = 0;
  for (const Size size : {Size{450, 800, Stand::Over}, Size{800, 450, Stand::Beside}, Size{1080, 1920, Stand::Over},
                          Size{1024, 768, Stand::Beside}, Size{620, 560, Stand::Over}, Size{800, 800, Stand::Over}}) {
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
    if (size.list == Stand::Beside) {
      EXPECT_GE(list.xMin(), panel.xMax()) << "a wide window puts the list beside the panel";
    } else {
      EXPECT_GE(list.yMin(), panel.yMax()) << "the list above the panel";
      EXPECT_GE(list.width, std::min(0.9f * size.width, row.height * 660 / 88 - 1))
          << "across the window, or as wide as a tall window's";
    }
    // A song's name of two words fits its row on one line.
    engine::Transform* named = GameObject::Find("PreviewRow:a")->transform()->Find("name");
    ASSERT_TRUE(named);
    Text* name = named->GetComponent<Text>();
    name->text = "Cinder Drift";
    EXPECT_LE(name->preferredWidth(), static_cast<RectTransform*>(name->transform())->rect().width);
  }
}

// More songs than a tall list shows: wherever the list is scrolled, the rows
// fill it from edge to edge, a row at an edge cut by it rather than left out
// (taking taps only where the list shows it), and the list stands clear of the preview's stage, which stands clear of
// the panel under it and still fills a good part of the window.
TEST_F(MusicPlayerLayoutTest, RowsScrollClearOfTheStageOverThePanel) {
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{450, 800}, Size{1080, 1920}, Size{600, 800}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    Open(size.width, size.height, {"a", "b", "c", "d", "e", "f", "g", "h"}, true);
    ShowPanel();
    const Rect stage = Backdrop(), panel = At("container"), list = At("songList");
    EXPECT_GE(stage.yMin(), panel.yMax()) << "the stage over the panel";
    EXPECT_TRUE(Apart(list, stage)) << "what the list draws stays off the stage";
    EXPECT_TRUE(OnScreen(stage));
    EXPECT_GE(stage.height, 0.3f * size.height);
    auto* scroll = GameObject::Find("songList")->GetComponent<engine::ScrollRect>();
    ASSERT_TRUE(scroll->viewport) << "the list clips its rows";
    EXPECT_EQ(scroll->viewport->gameObject()->name, "songList");
    for (const float at : {1.0f, 0.6f, 0.3f, 0.0f}) {
      SCOPED_TRACE(at);
      scroll->set_verticalNormalizedPosition(at);
      RunFrames(2);
      // The rows' parts inside the list, top down: no more room above, between or under them than rows keep apart.
      std::vector<Rect> shown;
      float gap = 0;
      for (const char* id : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
        GameObject* row = GameObject::Find(std::string("PreviewRow:") + id);
        ASSERT_TRUE(row);
        ASSERT_GT(engine::CanvasGroup::EffectiveAlpha(row), 0) << id << " faded out";
        const Rect r = At(std::string("PreviewRow:") + id);
        gap = r.height * 12.0f / 88.0f + 1;
        const float top = std::min(r.yMax(), list.yMax()), foot = std::max(r.yMin(), list.yMin());
        if (top > foot) shown.emplace_back(r.xMin(), foot, r.width, top - foot);
        // A tap reaches what the list shows of a row's Preview, cut or not, and none of what it cuts off.
        engine::Transform* preview = row->transform()->Find("btnPreviewMusic");
        ASSERT_TRUE(preview) << id;
        const Rect button = RectGeometry::WorldRect(static_cast<RectTransform*>(preview));
        auto reaches = [&](float y) {
          for (GameObject* hit : EventSystem::RaycastAll({button.center().x, y}))
            if (hit->transform()->IsChildOf(row->transform())) return true;
          return false;
        };
        const float buttonTop = std::min(button.yMax(), list.yMax()), buttonFoot = std::max(button.yMin(), list.yMin());
        if (buttonTop - buttonFoot > 2) {
          EXPECT_TRUE(reaches((buttonTop + buttonFoot) / 2)) << id << " where the list shows it";
        }
        if (button.yMax() > list.yMax() + 2) {
          EXPECT_FALSE(reaches((button.yMax() + std::max(list.yMax(), button.yMin())) / 2)) << id << " over the list";
        }
        if (button.yMin() < list.yMin() - 2) {
          EXPECT_FALSE(reaches((button.yMin() + std::min(list.yMin(), button.yMax())) / 2)) << id << " under it";
        }
      }
      ASSERT_GE(shown.size(), 3u);
      EXPECT_LE(list.yMax() - shown.front().yMax(), gap) << "room over the first row shown";
      for (size_t k = 1; k < shown.size(); ++k) EXPECT_LE(shown[k - 1].yMin() - shown[k].yMax(), gap) << k;
      EXPECT_LE(shown.back().yMin() - list.yMin(), gap) << "room under the last row shown";
    }
  }
}

TEST_F(MusicPlayerLayoutTest, APanelStaysShownOrHiddenWhenTheWindowTurns) {
  Open(450, 800);
  EXPECT_FALSE(OnScreen(At("container"))) << "hidden at first";
  Screen::SetResolution(800, 450);
  RunFrames(3);
  EXPECT_LT(At("container").xMax(), 0) << "still hidden, off the left edge";
  Screen::SetResolution(620, 560);
  RunFrames(3);
  EXPECT_LT(At("container").xMax(), 0) << "near square, hidden still";
  ShowPanel();
  Screen::SetResolution(450, 800);
  RunFrames(3);
  const Rect panel = At("container");
  EXPECT_TRUE(OnScreen(panel));
  EXPECT_NEAR(panel.width, 450, 1) << "the panel spans a tall window";
}

// The first frame drawn, on opening and after the window changes shape, is
// the settled one: a narrow tall window's canvas follows its width before the
// banner's fit frame lays the screen out, not a frame after.
TEST_F(MusicPlayerLayoutTest, TheFirstFrameStandsWhereTheScreenSettles) {
  const char* parts[] = {"ScreenDockFit", "container", "btnHide", "songList", "btnShowPlayer", "btnBack"};
  const auto places = [&parts] {
    std::vector<Rect> at;
    for (const char* part : parts) at.push_back(At(part));
    return at;
  };
  const auto expectSettled = [&](const std::vector<Rect>& first) {
    RunFrames(10);
    const std::vector<Rect> settled = places();
    for (size_t i = 0; i < settled.size(); ++i) {
      SCOPED_TRACE(parts[i]);
      EXPECT_NEAR(first[i].xMin(), settled[i].xMin(), 0.5f);
      EXPECT_NEAR(first[i].yMin(), settled[i].yMin(), 0.5f);
      EXPECT_NEAR(first[i].width, settled[i].width, 0.5f);
      EXPECT_NEAR(first[i].height, settled[i].height, 0.5f);
    }
    EXPECT_LT(first[2].xMax(), 0) << "the hidden panel's Hide off the left edge";
  };
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{390, 844}, Size{360, 800}, Size{450, 800}, Size{800, 450}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    Open(size.width, size.height, {"a", "b", "c"}, false, 1);
    expectSettled(places());
    // Turned from a 9:16 window into a narrower one while open.
    Screen::SetResolution(450, 800);
    RunFrames(3);
    Screen::SetResolution(size.width, size.height);
    RunFrames(1);
    expectSettled(places());
  }
}

// Wider than tall, the shown panel's card stands clear of the window's left
// edge (near square, of both) and its row of controls clear of the card's
// sides and centred on it; turning the window through every shape and back
// puts every part where it stood.
TEST_F(MusicPlayerLayoutTest, APanelWiderThanTallKeepsRoomToTheEdgesAcrossTurns) {
  struct Size {
    int width, height;
    bool across;  // the card runs across the window
  };
  const char* parts[] = {"Card",        "songNameTxt", "songTimeTxt",   "songPlayProgress",
                         "btnPrevious", "btnRepeat",   "repeatTypeTxt", "btnHide"};
  const auto places = [&parts] {
    std::vector<Rect> at;
    for (const char* part : parts)
      at.push_back(At(std::string("MusicPlayerCanvas/ScreenDock/ScreenDockFit/MusicPlayerScreen/container/") + part));
    return at;
  };
  for (const Size size : {Size{800, 450, false}, Size{620, 560, true}, Size{700, 640, true}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    Open(size.width, size.height);
    ShowPanel();
    const std::vector<Rect> first = places();
    const Rect card = first[0], previous = first[4], repeat = first[5];
    EXPECT_GE(card.xMin(), 10) << "the card clear of the window's edge";
    if (size.across) {
      EXPECT_GE(size.width - card.xMax(), 10) << "and of its right edge";
      EXPECT_LE(size.width - card.xMax(), 20);
    }
    EXPECT_GE(previous.xMin() - card.xMin(), 10) << "the row clear of the card's left";
    EXPECT_GE(card.xMax() - repeat.xMax(), 10) << "the row clear of the card's right";
    EXPECT_NEAR(previous.xMin() - card.xMin(), card.xMax() - repeat.xMax(), 2) << "the row centred on the card";
    for (int turn = 0; turn < 2; ++turn) {
      Screen::SetResolution(450, 800);
      RunFrames(3);
      EXPECT_NEAR(places()[0].xMin(), 0, 1) << "tall, the card spans the window";
      Screen::SetResolution(size.across ? 800 : 620, size.across ? 450 : 560);
      RunFrames(3);
      Screen::SetResolution(size.width, size.height);
      RunFrames(3);
    }
    const std::vector<Rect> again = places();
    for (size_t i = 0; i < again.size(); ++i) {
      SCOPED_TRACE(parts[i]);
      EXPECT_NEAR(again[i].xMin(), first[i].xMin(), 0.5f);
      EXPECT_NEAR(again[i].width, first[i].width, 0.5f);
    }
  }
}

// Wide, the preview's stage stands over the panel's card, its middle on the
// card's whatever the window's shape makes the canvas's width.
TEST_F(MusicPlayerLayoutTest, AWideStageStandsOverThePanelCardsMiddle) {
  struct Size {
    int width, height;
  };
  for (const Size size :
       {Size{800, 450}, Size{1280, 720}, Size{1024, 768}, Size{1920, 1080}, Size{1200, 800}, Size{2400, 1000}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    Open(size.width, size.height);
    ShowPanel();
    const Rect stage = Backdrop(),
               card = At("MusicPlayerCanvas/ScreenDock/ScreenDockFit/MusicPlayerScreen/container/Card");
    EXPECT_NEAR(stage.center().x, card.center().x, 2);
    EXPECT_GE(stage.xMin(), card.xMin()) << "no wider than the card";
    EXPECT_GE(stage.yMin(), card.yMax()) << "over it";
  }
}

// What a picture shows a player, apart from its tint: its size and its
// texels (the rounded corners, the shading down its middle).
struct Face {
  int width = 0, height = 0;
  std::vector<Color32> corner, middle;  // the bottom-left 24 x 24 texels; the middle column
  engine::Color tint;

  static Face Of(const Image* image) {
    Face f;
    if (!image || !image->sprite) return f;
    const Texture2D* t = image->sprite->texture().get();
    if (!t) return f;
    f.width = t->width();
    f.height = t->height();
    for (int y = 0; y < 24 && y < f.height; ++y)
      for (int x = 0; x < 24 && x < f.width; ++x) f.corner.push_back(t->GetPixel32(x, y));
    for (int y = 0; y < f.height; ++y) f.middle.push_back(t->GetPixel32(f.width / 2, y));
    f.tint = image->color;
    return f;
  }
  bool Rounded() const { return !corner.empty() && corner.front().a == 0 && middle.front().a > 0; }
};

struct Type {
  int size = 0;
  engine::FontStyle style = engine::FontStyle::Normal;
  engine::Color ink;
  static Type Of(const Text* t) { return t ? Type{t->fontSize, t->fontStyle, t->color} : Type{}; }
};

// A row stands on the mod list's row card, its name in the mod rows' type;
// the Player button has BACK's face and type, in its own colour.
TEST_F(MusicPlayerLayoutTest, RowsWearTheModListsRowLookAndPlayerTheButtonFace) {
  engine::Screen::SetResolution(450, 800);  // both painted a pixel a unit
  ModListScene::Register(BannerArea::ScreenAbove);
  ASSERT_TRUE(SceneManager::LoadSceneNow(ModListScene::kSceneName));
  RunFrames(2);
  ModListUI* mods = ModListUI::ins.get();
  ASSERT_TRUE(mods && mods->weekItemTemplate);
  const WeekProgressionItem& modRow = *mods->weekItemTemplate;
  engine::Transform* modCard = modRow.container ? modRow.container->Find("Card") : nullptr;
  ASSERT_TRUE(modCard);
  const Face rowCard = Face::Of(modCard->GetComponent<Image>());
  const Type rowName = Type::Of(modRow.weekName.get());
  ASSERT_TRUE(rowCard.Rounded()) << "the mod rows' card, the look held to";

  Open(450, 800);
  GameObject* row = GameObject::Find("PreviewRow:a");
  ASSERT_TRUE(row);
  engine::Transform* card = row->transform()->Find("Card");
  ASSERT_TRUE(card);
  const Face face = Face::Of(card->GetComponent<Image>());
  EXPECT_TRUE(face.Rounded()) << "a card with rounded corners, not a plain box";
  EXPECT_EQ(face.height, rowCard.height);
  EXPECT_EQ(face.corner, rowCard.corner) << "the mod rows' corners";
  EXPECT_EQ(face.middle, rowCard.middle) << "the mod rows' shading";
  EXPECT_EQ(face.tint, rowCard.tint) << "the mod rows' fill";
  EXPECT_EQ(card->GetSiblingIndex(), 0) << "behind the name and the Preview button";
  const Rect on = At("PreviewRow:a"), drawn = RectGeometry::WorldRect(static_cast<RectTransform*>(card));
  EXPECT_NEAR(drawn.width, on.width, 0.5f);
  EXPECT_NEAR(drawn.height, on.height, 0.5f);
  const Type name = Type::Of(row->transform()->Find("name")->GetComponent<Text>());
  EXPECT_EQ(name.size, rowName.size);
  EXPECT_EQ(name.style, rowName.style);
  EXPECT_EQ(name.ink, rowName.ink);

  GameObject* player = GameObject::Find("btnShowPlayer");
  GameObject* back = GameObject::Find("btnBack");
  ASSERT_TRUE(player && back);
  const Face playerFace = Face::Of(player->GetComponent<Image>()), backFace = Face::Of(back->GetComponent<Image>());
  ASSERT_TRUE(backFace.Rounded());
  EXPECT_EQ(playerFace.width, backFace.width);
  EXPECT_EQ(playerFace.height, backFace.height);
  EXPECT_EQ(playerFace.corner, backFace.corner);
  EXPECT_EQ(playerFace.middle, backFace.middle);
  EXPECT_NE(playerFace.tint, backFace.tint) << "a colour of its own beside BACK";
  const Type playerType = Type::Of(player->GetComponentInChildren<Text>(true));
  const Type backType = Type::Of(back->GetComponentInChildren<Text>(true));
  EXPECT_EQ(playerType.size, backType.size);
  EXPECT_EQ(playerType.style, backType.style);
}

}  // namespace
}  // namespace game
