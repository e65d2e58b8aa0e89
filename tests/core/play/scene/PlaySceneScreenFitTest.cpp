// The level load fits the play to the real screen: both cameras to its
// aspect, the play field by the same ratio, and the stage map onto the layer
// the map camera draws; the singers stay whole on the stage through every turn
// of the camera, the character it follows whole through its zoom-ins, and the
// faces on the health bar inside the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "core/music/MusicPlayer.h"
#include "core/play/camera/PlayCamera.h"
#include "core/play/ui/GameUI.h"
#include "core/scoring/HealthBar.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "engine/input/Screen.h"
#include "engine/objects/LayerMask.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/settings/Settings.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Slider.h"
#include "tests/core/play/scene/DemoPlayFixture.h"

namespace game {
namespace {

class ScreenFitTest : public DemoPlayFixture {
 protected:
  void LoadAt(int width, int height) {
    Screen::SetResolution(width, height);
    LoadGameScene();
    ASSERT_TRUE(RunUntil([&] { return gc->isPlaying(); }, 60 * 20));  // the load is done by then
  }
};

TEST_F(ScreenFitTest, TheCamerasFollowTheScreensAspectWithinTheMainCamerasLimits) {
  struct Case {
    int width, height;
    float main, map;
  };
  // The scene is laid out at main 7.5, map 2.5 for 9:16.
  const Case cases[] = {
      {720, 1280, 7.5f, 2.5f},
      {768, 1024, 7.5f * 0.5625f / 0.75f, 2.5f * 0.5625f / 0.75f},
      {1280, 720, 3.5f, 2.5f * 0.5625f / (1280.0f / 720)},   // wide: the main camera stops at 3.5
      {500, 1600, 10.0f, 2.5f * 0.5625f / (500.0f / 1600)},  // narrow: at 10; the map camera has no limits
      {360, 780, 7.5f * 0.5625f / (360.0f / 780), 2.5f * 0.5625f / (360.0f / 780)},
  };
  for (const Case& c : cases) {
    LoadAt(c.width, c.height);
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_NEAR(gc->Wiring().mainCamera->orthographicSize, c.main, 1e-4f);
    EXPECT_NEAR(gc->MainCameraSize(), c.main, 1e-4f);
    // The map camera's zoom (1 = this size) moves on from here with the chart's events.
    EXPECT_NEAR(gc->Effects().GetPlayCamera().mapCameraBaseSize, c.map, 1e-4f);
    const float ratio = c.main / 7.5f;
    EXPECT_NEAR(gc->CameraSizeRatio(), ratio, 1e-4f);
    // The play field's lines and the stage scale by the same ratio.
    EXPECT_NEAR(gc->Wiring().topTransform->localPosition.y, 12 * ratio, 1e-3f);
    EXPECT_NEAR(gc->topPosition.y, 12 * ratio, 1e-3f);
    EXPECT_NEAR(gc->Wiring().bottom1Transform->localPosition.y, -8 * ratio, 1e-3f);
    // Narrower than 9:16 the stage keeps its width in the window instead.
    const float aspect = static_cast<float>(c.width) / static_cast<float>(c.height);
    EXPECT_NEAR(gc->Wiring().background->localScale.x, ratio * std::min(1.0f, aspect / 0.5625f), 1e-4f);
  }
}

TEST_F(ScreenFitTest, TheShippedStageCoversTheMapCamerasWidthAtAnyAspectAndKeepsItsPlaceInTheView) {
  for (auto [width, height] :
       {std::pair{900, 700}, std::pair{450, 800}, std::pair{1280, 720}, std::pair{2400, 600}, std::pair{1080, 2400}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    LoadAt(width, height);
    Transform* picture = gc->StageMap()->transform()->Find("background");
    ASSERT_TRUE(picture);
    auto* stage = picture->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(stage && stage->sprite);
    Camera* cam = gc->Wiring().mapCamera.get();
    const float share = std::min(1.0f, static_cast<float>(width) / static_cast<float>(height) / 0.5625f);
    RunFrames(360);  // past the opening zoom, which holds the focus in the middle
    float aside = 0;
    // The chart's own focus moves, then each side in turn as a chart event would.
    for (const char* side : {"", "player", "opponent", "partner"}) {
      SCOPED_TRACE(side);
      if (*side) gc->FocusCharacter(side);
      for (int frame = 0; frame < 90; frame += 3) {
        RunFrames(3);
        const float halfW = cam->orthographicSize * cam->aspect();
        const float x = cam->transform()->position().x;
        const engine::Bounds b = stage->bounds();
        ASSERT_LE(b.min().x, x - halfW) << "frame " << frame << ": the stage starts inside the view";
        ASSERT_GE(b.max().x, x + halfW) << "frame " << frame << ": the stage ends inside the view";
        // At zoom 1 the stage spans the view's upper part at least as the
        // 9:16 layout has it, from 10% down to 46% down. In a narrower window
        // the room over it shrinks as the play's top strip does, so no band of
        // bare sky shows under the strip.
        const float base = gc->Effects().GetPlayCamera().mapCameraBaseSize;
        const float viewTop = cam->transform()->position().y + base;
        ASSERT_GE((viewTop - b.min().y) / (2 * base), 0.455f) << "frame " << frame;
        ASSERT_LE((viewTop - b.max().y) / (2 * base), 0.1f * share + 0.003f) << "frame " << frame;
        aside = std::max(aside, std::abs(gc->Wiring().background->position().x));
      }
    }
    // At 9:16 the singers fill the view's width and every turn aims between
    // them, so the stage keeps still there.
    if (width * 16 > height * 9) {
      EXPECT_GT(aside, 0.3f) << "the focus moved the stage aside";
    }
  }
}

TEST_F(ScreenFitTest, TheStagesPictureSpansTheViewAsAFreshStartDoesAfterEachLiveResize) {
  // Where the picture's top and foot stand down the view at zoom 1, as shares of its height.
  auto span = [&] {
    const engine::Bounds b = gc->StageMap()->transform()->Find("background")->GetComponent<SpriteRenderer>()->bounds();
    Camera* cam = gc->Wiring().mapCamera.get();
    const float base = gc->Effects().GetPlayCamera().mapCameraBaseSize;
    const float viewTop = cam->transform()->position().y + base;
    return std::pair{(viewTop - b.max().y) / (2 * base), (viewTop - b.min().y) / (2 * base)};
  };
  const std::pair<int, int> route[] = {{360, 780}, {1080, 2400}, {800, 450}, {450, 800}, {360, 780}};
  std::vector<std::pair<float, float>> fresh;
  for (auto [width, height] : route) {
    LoadAt(width, height);
    fresh.push_back(span());
  }
  LoadAt(450, 800);
  RunFrames(60);
  for (size_t i = 0; i < std::size(route); ++i) {
    SCOPED_TRACE(std::to_string(route[i].first) + "x" + std::to_string(route[i].second));
    Screen::SetResolution(route[i].first, route[i].second);
    RunFrames(10);
    EXPECT_NEAR(span().first, fresh[i].first, 1e-3f) << "the picture's top";
    EXPECT_NEAR(span().second, fresh[i].second, 1e-3f) << "the picture's foot";
  }
}

// The columns and rows of a sprite's cell that hold a pixel not wholly
// clear, as shares of the cell (left, bottom, right, top).
struct Drawn {
  float left = 0, bottom = 0, right = 1, top = 1;
};
// Known shares by sprite, for one play (its sprites live as long).
using DrawnShares = std::map<const engine::Sprite*, Drawn>;
Drawn DrawnShare(const engine::Sprite& sprite, DrawnShares& known) {
  if (auto it = known.find(&sprite); it != known.end()) return it->second;
  const Rect cell = sprite.rect();
  const auto& texture = sprite.sharedTexture();
  const int x0 = static_cast<int>(cell.x), y0 = static_cast<int>(cell.y);
  const int w = static_cast<int>(cell.width), h = static_cast<int>(cell.height);
  int left = w, right = -1, low = h, high = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (texture->GetPixel32(x0 + x, y0 + y).a > 0) {
        left = std::min(left, x), right = std::max(right, x);
        low = std::min(low, y), high = std::max(high, y);
      }
  Drawn d;
  if (right >= 0) {
    d = {static_cast<float>(left) / w, static_cast<float>(low) / h, static_cast<float>(right + 1) / w,
         static_cast<float>(high + 1) / h};
  }
  return known[&sprite] = d;
}

// Where a character's pictures draw pixels, one box in the world.
engine::Bounds DrawnBox(const Component& character, DrawnShares& known) {
  Vector3 min(1e9f, 1e9f, 0), max(-1e9f, -1e9f, 0);
  for (SpriteRenderer* r : character.GetComponentsInChildren<SpriteRenderer>()) {
    if (!r->enabled() || !r->sprite || !(r->color.a > 0)) continue;
    const engine::Bounds box = r->bounds();
    Drawn d = DrawnShare(*r->sprite, known);
    // A turned figure draws its columns the other way round.
    if ((r->transform()->lossyScale().x < 0) != r->flipX) d = {1 - d.right, d.bottom, 1 - d.left, d.top};
    const Vector3 lo = box.min(), size = box.size();
    min = Vector3(std::min(min.x, lo.x + d.left * size.x), std::min(min.y, lo.y + d.bottom * size.y), 0);
    max = Vector3(std::max(max.x, lo.x + d.right * size.x), std::max(max.y, lo.y + d.top * size.y), 0);
  }
  EXPECT_LT(min.x, max.x) << "the character draws something";
  return engine::Bounds((min + max) * 0.5f, max - min);
}

TEST_F(ScreenFitTest, TheSingersStandWholeOnTheStageAndTheirFacesOnTheBarWhomeverTheCameraFollows) {
  for (auto [width, height] :
       {std::pair{1080, 1920}, std::pair{450, 800}, std::pair{800, 450}, std::pair{1280, 600}, std::pair{360, 780}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    GameConfig::AUTO_PLAY = true;  // the whole song, every turn of its camera (the last play's going stopped it)
    LoadAt(width, height);
    // The faces ride the bar's handle, which stands at either end when one
    // side has all the health.
    auto* bar = Object::FindObjectOfType<HealthBar>();
    ASSERT_TRUE(bar && bar->iconSlider && bar->myIcon && bar->opIcon);
    const float shown = bar->iconSlider->value();
    for (float end : {0.0f, 1.0f}) {
      bar->iconSlider->SetValueWithoutNotify(end);
      for (Image* face : {bar->myIcon.get(), bar->opIcon.get()}) {
        const Rect r = RectGeometry::WorldRect(face->rectTransform());
        EXPECT_TRUE(r.xMin() >= 0 && r.xMax() <= static_cast<float>(width))
            << face->gameObject()->name << " with the handle at " << end << " is cut by the window's side: " << r.xMin()
            << ".." << r.xMax();
      }
    }
    bar->iconSlider->SetValueWithoutNotify(shown);

    MapData* map = gc->StageMap();
    ASSERT_TRUE(map && map->opPlayer && map->myPlayer);
    Transform* picture = map->transform()->Find("background");
    auto* stage = picture ? picture->GetComponent<SpriteRenderer>() : nullptr;
    ASSERT_TRUE(stage);
    Camera* cam = gc->Wiring().mapCamera.get();
    PlayCamera& camera = gc->Effects().GetPlayCamera();
    // Where the camera stands at the opening zoom, which holds the stage in
    // the middle.
    const Vector3 home = cam->transform()->position();
    DrawnShares known;
    // The song's own turns: the rival's and the hero's sections and the
    // pal's, which pan the stage the farthest; and its zoom-ins.
    std::set<std::string> followed;
    std::map<std::string, float> zoomedOn;
    const Character* last = nullptr;
    int steady = 0;  // frames since the camera last turned
    float panned = 0;
    for (;;) {
      RunFrames(3);
      if (RunningPlay::Controller() != gc || !gc->isPlaying()) break;  // the song's end
      const std::string when = std::to_string(gc->musicController->GetCurrentTimePlay()) + " s into the song";
      // The view the fit frames, at the chart's zoom 1.
      const float halfH = camera.mapCameraBaseSize, halfW = halfH * cam->aspect();
      const engine::Bounds ground = stage->bounds();
      const float left = std::max(home.x - halfW, ground.min().x), right = std::min(home.x + halfW, ground.max().x);
      for (const Character* singer : {map->opPlayer.get(), map->myPlayer.get()}) {
        const std::string& who = singer->gameObject()->name;
        const engine::Bounds box = DrawnBox(*singer, known);
        ASSERT_TRUE(box.min().x >= left - 1e-3f && box.max().x <= right + 1e-3f)
            << when << ": " << who << " stands off the stage, " << box.min().x << ".." << box.max().x
            << " in a view of " << left << ".." << right;
        ASSERT_LE(box.max().y, home.y + halfH) << when << ": " << who << "'s head over the view";
        ASSERT_GE(box.min().y, ground.min().y) << when << ": " << who << "'s feet under the stage";
      }

      // The view a zoom-in leaves stays inside that one and holds whole the
      // character the camera follows, once the turn to it is done.
      const Vector3 at = cam->transform()->position();
      const float zoomHalfW = cam->orthographicSize * cam->aspect();
      ASSERT_TRUE(at.x - zoomHalfW >= home.x - halfW - 1e-3f && at.x + zoomHalfW <= home.x + halfW + 1e-3f)
          << when << ": the zoomed view " << at.x - zoomHalfW << ".." << at.x + zoomHalfW << " leaves the framed one";
      panned = std::max(panned, std::abs(at.x - home.x));
      const Character* c = camera.isFocusLocked ? nullptr : camera.focusedCharacter.get();
      steady = c == last ? steady + 3 : 0;
      last = c;
      if (!c || steady < 30) continue;
      const std::string& name = c->gameObject()->name;
      followed.insert(name);
      const float zoom = halfH / cam->orthographicSize;
      zoomedOn[name] = std::max(zoomedOn[name], zoom);
      const engine::Bounds figure = DrawnBox(*c, known);
      ASSERT_TRUE(figure.min().x >= at.x - zoomHalfW - 1e-3f && figure.max().x <= at.x + zoomHalfW + 1e-3f)
          << when << ": " << name << " followed at zoom " << zoom << " is cut, " << figure.min().x << ".."
          << figure.max().x << " in a view of " << at.x - zoomHalfW << ".." << at.x + zoomHalfW;
      ASSERT_LE(figure.max().y, at.y + cam->orthographicSize) << when << ": " << name << "'s head over the view";
    }
    EXPECT_EQ(followed, (std::set<std::string>{"hero", "pal", "rival"}));
    // The chart zooms in on both singers as they sing.
    for (const char* name : {"hero", "rival"}) EXPECT_GT(zoomedOn[name], 1.09f) << name;
    // Where the stage holds both whole the camera keeps still.
    if (width * 16 > height * 9) {
      EXPECT_EQ(panned, 0.0f);
    }
  }
}

TEST_F(ScreenFitTest, AResizeDuringAZoomInKeepsTheZoomAndTheStageCameraWhereTheFitPutsIt) {
  GameConfig::AUTO_PLAY = true;
  LoadAt(450, 800);
  Camera* cam = gc->Wiring().mapCamera.get();
  PlayCamera& camera = gc->Effects().GetPlayCamera();
  const float home = cam->transform()->position().x;
  // A zoom-in on a singer, the camera still on its way to it.
  ASSERT_TRUE(RunUntil(
      [&] {
        return Tweens::IsTweening(TweenId(cam)) && camera.mapCameraBaseSize / camera.mapCameraSize > 1.05f &&
               std::abs(camera.ZoomPan()) > 0.01f;
      },
      60 * 60));
  const float zoom = camera.mapCameraBaseSize / camera.mapCameraSize;
  // Wide, the stage holds every singer whole: no pan; tall again, the pan
  // is taken from the same place.
  for (auto [width, height, panned] : {std::tuple{800, 450, false}, std::tuple{450, 800, true}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Screen::SetResolution(width, height);
    RunFrames(40);  // past the zoom's tween and a turn's ease
    EXPECT_NEAR(camera.mapCameraBaseSize / cam->orthographicSize, zoom, 1e-3f) << "the zoom goes on at the new shape";
    EXPECT_NEAR(cam->transform()->position().x - camera.ZoomPan(), home, 1e-4f);
    EXPECT_EQ(camera.ZoomPan() != 0, panned);
  }
}

TEST_F(ScreenFitTest, AfterALiveResizeTheSingersStandWhereAFreshStartAtThatSizePutsThem) {
  GameConfig::AUTO_PLAY = true;
  // Where the map camera draws each singer's feet, in screen pixels, once the
  // song has run to `until`; a resize to 450x800 at `resizeAt` when given.
  auto placesAt = [&](int width, int height, float until, float resizeAt) {
    LoadAt(width, height);
    if (resizeAt > 0) {
      EXPECT_TRUE(RunUntil([&] { return gc->musicController->GetCurrentTimePlay() >= resizeAt; }, 60 * 60));
      Screen::SetResolution(450, 800);
    }
    EXPECT_TRUE(RunUntil([&] { return gc->musicController->GetCurrentTimePlay() >= until; }, 60 * 60));
    std::map<std::string, Vector3> at;
    MapData* map = gc->StageMap();
    Camera* cam = gc->Wiring().mapCamera.get();
    Transform* picture = map ? map->transform()->Find("background") : nullptr;
    if (!cam || !picture) return at;
    for (Character* c : {map->myPlayer.get(), map->opPlayer.get(), map->partnerPlayer.get()})
      if (c) at[c->gameObject()->name] = cam->WorldToScreenPoint(c->transform()->position());
    // The picture follows the pan by its own share, so where it stands
    // depends on the way there; it still covers the view.
    const engine::Bounds ground = picture->GetComponent<SpriteRenderer>()->bounds();
    const float x = cam->transform()->position().x, halfW = cam->orthographicSize * cam->aspect();
    EXPECT_TRUE(ground.min().x <= x - halfW && ground.max().x >= x + halfW)
        << "the stage's picture " << ground.min().x << ".." << ground.max().x << " in a view of " << x - halfW << ".."
        << x + halfW;
    return at;
  };
  // The resize lands while the camera holds the hero and in a turn to the
  // rival; the places are taken before the chart turns the camera again.
  // From a wide window and from one narrower than 9:16.
  for (auto [resizeAt, until, width, height] :
       {std::tuple{9.0f, 9.6f, 2400, 1000}, std::tuple{12.3f, 13.0f, 2400, 1000}, std::tuple{9.0f, 9.6f, 360, 780}}) {
    SCOPED_TRACE("resized from " + std::to_string(width) + "x" + std::to_string(height) + " " +
                 std::to_string(resizeAt) + " s into the song");
    const auto fresh = placesAt(450, 800, until, 0);
    const auto resized = placesAt(width, height, until, resizeAt);
    ASSERT_EQ(fresh.size(), 3u);
    ASSERT_EQ(resized.size(), 3u);
    for (const auto& [name, p] : fresh) {
      EXPECT_NEAR(resized.at(name).x, p.x, 1.0f) << name;
      EXPECT_NEAR(resized.at(name).y, p.y, 1.0f) << name;
    }
  }
}

TEST_F(ScreenFitTest, TheStageMapGoesOntoTheMapLayerButItsCountInStaysOnTheMainCamera) {
  LoadAt(720, 1280);
  MapData* map = gc->StageMap();
  ASSERT_TRUE(map);
  const int mapLayer = LayerMask::NameToLayer("Map");
  ASSERT_GE(mapLayer, 0);
  EXPECT_EQ(map->gameObject()->layer, mapLayer);
  ASSERT_TRUE(map->myPlayer && map->opPlayer);
  EXPECT_EQ(map->myPlayer->gameObject()->layer, mapLayer);
  for (Transform* t : map->myPlayer->transform()->children()) EXPECT_EQ(t->gameObject()->layer, mapLayer);
  ASSERT_TRUE(map->introAsset);
  EXPECT_EQ(map->introAsset->layer, 0);
  for (Transform* t : map->introAsset->transform()->children()) EXPECT_EQ(t->gameObject()->layer, 0);
  EXPECT_TRUE(gc->Wiring().mapCamera->cullingMask & (1 << mapLayer));
  EXPECT_FALSE(gc->Wiring().mainCamera->cullingMask & (1 << mapLayer));
}

TEST_F(ScreenFitTest, TheStoredMapZoomScalesTheMapFromItsBaseScale) {
  Settings::SetFloat("map_zoom_neon-stride", 1.5f);
  LoadAt(720, 1280);
  MapData* map = gc->StageMap();
  ASSERT_TRUE(map);
  EXPECT_NEAR(map->transform()->localScale.x, 1.5f, 1e-5f);
  gc->UpdateMapSize();  // the settings screen closing
  EXPECT_NEAR(map->transform()->localScale.x, 1.5f, 1e-5f) << "from the base scale, not the current one";
  Settings::SetFloat("map_zoom_neon-stride", 0.5f);
  gc->UpdateMapSize();
  EXPECT_NEAR(map->transform()->localScale.y, 0.5f, 1e-5f);
}

TEST_F(ScreenFitTest, WithoutAScreenSizeOnlyTheSizesWaitAndTheFirstResizeFitsThem) {
  Settings::SetFloat("map_zoom_neon-stride", 1.5f);
  Screen::SetResolution(720, 1280);
  LoadGameScene();
  // A view of no width yet (a window still opening): aspect 0 at the fit.
  Camera* view = gc->Wiring().mainCamera.get();
  ASSERT_NE(view, nullptr);
  view->rect = engine::Rect(0, 0, 0, 1);
  ASSERT_TRUE(RunUntil([&] { return gc->isPlaying(); }, 60 * 20)) << "the play starts without a size";
  EXPECT_EQ(gc->playCountResets, 1) << "the play state was reset";
  MapData* map = gc->StageMap();
  ASSERT_TRUE(map);
  EXPECT_EQ(map->gameObject()->layer, LayerMask::NameToLayer("Map"));
  EXPECT_NEAR(map->transform()->localScale.x, 1.5f, 1e-5f) << "the stored zoom is applied";
  EXPECT_NEAR(gc->Wiring().mainCamera->orthographicSize, 7.5f, 1e-4f) << "the sizes wait";

  view->rect = engine::Rect(0, 0, 1, 1);
  Screen::SetResolution(768, 1024);
  RunFrames(2);
  const float main = 7.5f * 0.5625f / 0.75f;
  EXPECT_NEAR(gc->Wiring().mainCamera->orthographicSize, main, 1e-4f);
  EXPECT_NEAR(gc->Effects().GetPlayCamera().mapCameraBaseSize, 2.5f * 0.5625f / 0.75f, 1e-4f);
  EXPECT_NEAR(gc->CameraSizeRatio(), main / 7.5f, 1e-4f);
  EXPECT_NEAR(gc->Wiring().topTransform->localPosition.y, 12 * main / 7.5f, 1e-3f);
  EXPECT_NEAR(map->transform()->localScale.x, 1.5f, 1e-5f) << "the zoom is not applied twice";
  EXPECT_EQ(gc->playCountResets, 1) << "the resize resets nothing";
}

TEST_F(ScreenFitTest, LayerSkipKeepsAnObjectsLayerButNotItsChildren) {
  LayerMask::Define(9, "ScreenFitTestLayer");
  GameObject* root = GameObject::Create("root");
  GameObject* kept = GameObject::Create("kept", root->transform());
  kept->tag = "LayerSkip";
  GameObject* underKept = GameObject::Create("underKept", kept->transform());
  GameObject* listed = GameObject::Create("listed", root->transform());
  GameObject* underListed = GameObject::Create("underListed", listed->transform());
  std::vector<Transform*> skip{listed->transform()};
  GameController::SetLayerRecursively(root, "ScreenFitTestLayer", &skip);
  EXPECT_EQ(root->layer, 9);
  EXPECT_EQ(kept->layer, 0);
  EXPECT_EQ(underKept->layer, 9) << "a skipped object does not protect its children";
  EXPECT_EQ(listed->layer, 0);
  EXPECT_EQ(underListed->layer, 9);

  GameObject* other = GameObject::Create("other");
  other->tag = "LayerSkip";
  GameObject* child = GameObject::Create("child", other->transform());
  GameController::SetLayerRecursively(other, "ScreenFitTestLayer", nullptr);
  EXPECT_EQ(other->layer, 0);
  EXPECT_EQ(child->layer, 0) << "a skipped root leaves its whole tree";
  GameController::SetLayerRecursively(child, "NoSuchLayer", nullptr);
  EXPECT_EQ(child->layer, 0);
}

TEST_F(ScreenFitTest, ThePauseCardAndItsButtonsStayInsideTheWindowAtEveryShape) {
  for (auto [width, height] :
       {std::pair{450, 800}, std::pair{1080, 1920}, std::pair{800, 450}, std::pair{2560, 1080}, std::pair{450, 800}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    LoadAt(width, height);
    GameUI* ui = Object::FindObjectOfType<GameUI>();
    ASSERT_TRUE(ui);
    Transform* pause = ui->transform()->Find("PauseDock/PauseScreen");
    ASSERT_TRUE(pause);
    pause->gameObject()->SetActive(true);
    RunFrames(2);
    auto rectOf = [&](const char* name) {
      Transform* t = pause->Find(name);
      EXPECT_TRUE(t) << name;
      return t ? RectGeometry::WorldRect(static_cast<RectTransform*>(t)) : Rect();
    };
    const Rect card = rectOf("Card");
    EXPECT_GE(card.yMin(), 4.0f) << "the card's foot";
    EXPECT_LE(card.yMax(), height - 4.0f) << "the card's head";
    EXPECT_GT(card.height, height * 0.5f) << "big enough to read";
    for (const char* name : {"txtTitle", "btnResume", "btnReplay", "btnSettings", "btnExit"}) {
      const Rect r = rectOf(name);
      EXPECT_TRUE(r.yMin() >= card.yMin() && r.yMax() <= card.yMax()) << name << " lies on the card";
      // The title's box runs wider than the card; its centred word does not.
      if (name[0] == 'b') {
        EXPECT_TRUE(r.xMin() >= card.xMin() && r.xMax() <= card.xMax()) << name;
      }
    }
  }
}

}  // namespace
}  // namespace game
