// The dialogue's speakers stand clear of the box in a wide window, and as
// built in a tall one.
#include "ui/dialogs/SpeakersBesideBox.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/skins/ImageAnimate.h"
#include "engine/image/Texture2D.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

using namespace engine;

class SpeakersBesideBoxTest : public EngineTest {
 protected:
  // A stage camera, a box on a pixel canvas and two speakers standing off
  // the middle whose pictures are carried towards it by their pivots.
  void Build(Vector2 boxAt, Vector2 boxSize) {
    GameObject* cam = Create("StageCamera");
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 2.5f;
    cam->transform()->set_position(Vector3(0, -1.1f, -10));
    root = Create("dialogue");
    beside = root->AddComponent<SpeakersBesideBox>();
    for (const float stand : {-2.3f, 2.3f}) {
      GameObject* portrait = Create(stand < 0 ? "rival" : "hero", root->transform());
      portrait->transform()->set_position(Vector3(stand, -1.45f, 0));
      portrait->transform()->localScale = Vector3(1.1f, 1.1f, 1);
      auto* drawer = portrait->AddComponent<SpriteRenderer>();
      auto* frames = portrait->AddComponent<ImageAnimate>();
      frames->autoPlay = false;
      auto texture = std::make_shared<Texture2D>(64, 96);
      for (int i = 0; i < 2; ++i)
        frames->spriteList.push_back(
            Sprite::Create(texture, Rect(0, 0, 64, 96), Vector2(stand < 0 ? -1.5f : 2.5f, 0.5f)));
      drawer->sprite = frames->spriteList[1];
      beside->Add(portrait, stand < 0 ? -0.85f : 0.85f);
    }
    GameObject* canvas = GameObject::CreateUI("BoxCanvas");
    canvas->AddComponent<Canvas>();
    GameObject* box = GameObject::CreateUI("Box", canvas->transform());
    auto* r = static_cast<RectTransform*>(box->transform());
    r->anchorMin = r->anchorMax = Vector2(0.5f, 0);
    r->anchoredPosition = boxAt;
    r->sizeDelta = boxSize;
    beside->box = r;
    boxOnScreen = Rect(Screen::width() / 2.0f + boxAt.x - boxSize.x / 2, boxAt.y - boxSize.y / 2, boxSize.x, boxSize.y);
  }
  GameObject* Portrait(const char* name) { return root->transform()->Find(name)->gameObject(); }
  Rect OnScreen(GameObject* portrait) const {
    const Bounds b = portrait->GetComponent<SpriteRenderer>()->bounds();
    const Vector3 a = camera->WorldToScreenPoint(b.min()), c = camera->WorldToScreenPoint(b.max());
    return Rect(a.x, a.y, c.x - a.x, c.y - a.y);
  }

  Camera* camera = nullptr;
  GameObject* root = nullptr;
  SpeakersBesideBox* beside = nullptr;
  Rect boxOnScreen;
};

// In a wide window the opponent stands left of the box and the player right
// of it, as tall as the box and on its bottom where the sides leave room,
// on the box's ends where they are narrow; whole in the window either way,
// the speakers themselves where they stood (they turn the box).
TEST_F(SpeakersBesideBoxTest, EachSpeakerStandsWholeClearOfTheBox) {
  struct Case {
    int width, height;
    Vector2 boxSize;
    bool sideBySide;
  } cases[] = {{1280, 600, {600, 200}, true}, {800, 450, {420, 150}, true}, {1000, 900, {900, 300}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Screen::SetResolution(c.width, c.height);
    Build(Vector2(0, c.boxSize.y / 2 + 40), c.boxSize);
    RunFrame();
    for (const char* name : {"rival", "hero"}) {
      SCOPED_TRACE(name);
      const bool left = name[0] == 'r';
      const Rect at = OnScreen(Portrait(name));
      EXPECT_GE(at.xMin(), 0);
      EXPECT_LE(at.xMax(), c.width);
      EXPECT_GE(at.yMin(), 0);
      EXPECT_LE(at.yMax(), c.height);
      EXPECT_FALSE(at.Overlaps(boxOnScreen));
      if (c.sideBySide) {
        EXPECT_NEAR(at.height, c.boxSize.y, 1);
        EXPECT_NEAR(at.yMin(), boxOnScreen.yMin(), 1);
        if (left) EXPECT_LT(at.xMax(), boxOnScreen.xMin());
        else EXPECT_GT(at.xMin(), boxOnScreen.xMax());
      } else {
        EXPECT_NEAR(at.yMin(), boxOnScreen.yMax(), 1);
        if (left) EXPECT_GT(at.xMin(), boxOnScreen.xMin());
        else EXPECT_LT(at.xMax(), boxOnScreen.xMax());
      }
      EXPECT_FLOAT_EQ(Portrait(name)->transform()->position().x, left ? -2.3f : 2.3f);
      // The drawer shows the frame it showed, of the new pictures.
      auto* frames = Portrait(name)->GetComponent<ImageAnimate>();
      EXPECT_EQ(Portrait(name)->GetComponent<SpriteRenderer>()->sprite, frames->spriteList[1]);
    }
    Object::DestroyImmediate(root);
    Object::DestroyImmediate(camera->gameObject());
  }
}

// Turned tall again, a speaker has its built scale and its very pictures
// back; a tall window from the start leaves it untouched.
TEST_F(SpeakersBesideBoxTest, ATallWindowKeepsThePortraitsAsBuilt) {
  Screen::SetResolution(450, 800);
  Build(Vector2(0, 300), Vector2(400, 150));
  auto* frames = Portrait("rival")->GetComponent<ImageAnimate>();
  const auto built = frames->spriteList;
  RunFrame();
  EXPECT_EQ(frames->spriteList, built);
  EXPECT_EQ(Portrait("rival")->transform()->localScale, Vector3(1.1f, 1.1f, 1));

  Screen::SetResolution(800, 450);
  RunFrame();
  EXPECT_NE(frames->spriteList, built);
  Screen::SetResolution(450, 800);
  RunFrame();
  EXPECT_EQ(frames->spriteList, built);
  EXPECT_EQ(Portrait("rival")->GetComponent<SpriteRenderer>()->sprite, built[1]);
  EXPECT_EQ(Portrait("rival")->transform()->localScale, Vector3(1.1f, 1.1f, 1));
}

}  // namespace
}  // namespace game
