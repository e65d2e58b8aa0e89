// The demo play's tap areas: built from the scene's default or a chosen
// note skin, coloured and made transparent, placed at the stored height and
// kept clear of a bottom banner, moved with the notes when that changes,
// swapped by a stage animation, fitted again when the window changes with
// the hit texts kept as high over the main row, and each lane's notes met at
// that lane's tap area.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <utility>

#include "base/store/PlayerDataStore.h"
#include "content/resources/NoteThemeData.h"
#include "core/notes/box/BoxBase.h"
#include "core/play/controller/SceneFeedback.h"
#include "core/play/scene/PlayScene.h"
#include "core/play/ui/PlayBannerArea.h"
#include "core/scoring/HealthBar.h"
#include "core/stage/MapData.h"
#include "core/taps/LaneStrip.h"
#include "core/taps/TapAreaController.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/settings/Settings.h"
#include "engine/ui/RectGeometry.h"
#include "misc/ads/BannerArea.h"
#include "tests/core/play/scene/DemoPlayFixture.h"

namespace game {
namespace {

class TestBanner : public IBannerArea {
 public:
  float height = 0;
  bool shown = false;
  float HeightPixels() const override { return height; }
  bool IsShown() const override { return shown; }
  void Set(float h, bool s) {
    height = h;
    shown = s;
    onSizeChanged.Invoke();
  }
};

class PlaySceneTapAreaTest : public DemoPlayFixture {
 protected:
  void SetUp() override {
    DemoPlayFixture::SetUp();
    PlayBannerArea::Installed() = &banner;
    Screen::SetResolution(1350, 2400);
  }
  void Load() {
    LoadGameScene();
    ASSERT_TRUE(RunUntil([&] { return gc->isPlaying(); }, 60 * 20));
    RunFrames(60);  // the rows slide in from below as the start animations end
  }
  float TapY() const { return gc->TapArea()->position().y; }
  static std::vector<float> Alphas(Transform* t) {
    std::vector<float> out;
    for (auto& r : t->GetComponent<TapAreaController>()->sNotesLayer1) out.push_back(r->color.a);
    return out;
  }
  // The lane strips a row draws: one a lane.
  static size_t Strips(Transform* row) { return row->gameObject()->GetComponentsInChildren<LaneStrip>(true).size(); }
  TestBanner banner;
};

TEST_F(PlaySceneTapAreaTest, TheDefaultTapAreaIsCopiedAtTheStoredHeightHalfTransparent) {
  Load();
  ASSERT_TRUE(gc->TapArea());
  EXPECT_NE(gc->TapArea()->gameObject(), gc->Wiring().gDefaultTapArea.get()) << "a copy of the scene's template";
  EXPECT_EQ(gc->TapArea()->parent(), gc->transform());
  EXPECT_FALSE(gc->SecondTapArea()) << "one row without note-up or two players";
  EXPECT_EQ(gc->PerfectLineArea(), gc->TapArea());
  // Medium by default: the configured line, on a 9:16 screen unscaled.
  EXPECT_NEAR(TapY(), GameConfig::LINE_POS_Y, 1e-4f);
  for (float a : Alphas(gc->TapArea())) EXPECT_NEAR(a, 155 / 255.0f, 1e-5f);
  auto* scene = dynamic_cast<SceneFeedback*>(gc->Wiring().feedback);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->tapAreaController.get(), gc->TapRow()) << "the presses play on the placed row";
  // The setting switched off while playing: opaque at the next apply.
  Settings::SetInt("tap_area_transparent", 0);
  gc->SetTapAreaTransparent();
  for (float a : Alphas(gc->TapArea())) EXPECT_FLOAT_EQ(a, 1);
}

TEST_F(PlaySceneTapAreaTest, TheLowLineStaysClearOfTheBannerAndMovesWithTheNotes) {
  Settings::SetInt("tap_area_position", 0);  // low: -4.5
  banner.Set(150, true);
  Load();
  // 150 px of 2400 at camera size 7.5: the banner's top -6.5625, +2 clear = -4.5625, below -4.5.
  EXPECT_NEAR(TapY(), -4.5f, 1e-4f);
  // The camera size 5 of the example: raised to -2.375.
  const float size = gc->Wiring().mainCamera->orthographicSize;
  gc->Wiring().mainCamera->orthographicSize = 5;
  EXPECT_NEAR(gc->CalculateTapAreaPositionY(), -2.375f, 1e-4f);
  gc->Wiring().mainCamera->orthographicSize = size;

  ASSERT_TRUE(RunUntil([&] { return gc->Boxes().generatedNoteCount > 3; }, 60 * 30));
  const float container = gc->Wiring().boxsContainer->position().y;
  banner.Set(600, true);  // top at -1.75 + clear: the line rises
  const float raised = 600 / 2400.0f * 15 - 7.5f + 2;
  EXPECT_NEAR(gc->tapAreaPositionY, raised, 1e-4f);
  EXPECT_NEAR(TapY(), raised, 1e-4f);
  EXPECT_NEAR(gc->Wiring().boxsContainer->position().y - container, raised + 4.5f, 1e-3f) << "the notes move with it";
  banner.Set(0, false);
  EXPECT_NEAR(TapY(), -4.5f, 1e-4f);

  // The medium setting does not look at the banner.
  Settings::SetInt("tap_area_position", 1);
  banner.Set(600, true);
  EXPECT_NEAR(gc->tapAreaPositionY, GameConfig::LINE_POS_Y, 1e-4f);
}

TEST_F(PlaySceneTapAreaTest, AChosenSkinGivesItsTapAreaAndNotesInTheStoredColours) {
  // A skin whose tap area has six lane targets and a decoration child.
  Templates::Register("notes/six-lane-skin", [](GameObject& root) {
    auto* skin = root.AddComponent<NoteThemeData>();
    GameObject* tap = GameObject::Create("SkinTapArea", root.transform());
    tap->AddComponent<Animator>();
    auto* row = tap->AddComponent<TapAreaController>();
    row->animator = Ref<Animator>(tap->GetComponent<Animator>());
    for (int i = 0; i < 6; ++i) {
      auto* r = GameObject::Create("target" + std::to_string(i), tap->transform())->AddComponent<SpriteRenderer>();
      r->color = Color(0.5f, 0.5f, 0.5f, 1);
      row->sNotesLayer1.emplace_back(r);
    }
    skin->tapArea = tap;
    for (const char* name : {"SkinShort", "SkinLong"}) {
      GameObject* note = GameObject::Create(name, root.transform());
      note->AddComponent<BoxBase>();
      (std::string(name) == "SkinShort" ? skin->shortNote : skin->longNote) = note;
    }
  });
  Settings::SetString("NOTE-InUseCharacter", "six-lane-skin");
  const Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
  for (int i = 0; i < 4; ++i) PlayerDataStore::SetNoteColor("six-lane-skin_" + std::to_string(i), colours[i]);
  LoadGameScene();
  gc->isTwoDrummelMode = true;  // a second row at the top
  ASSERT_TRUE(RunUntil([&] { return gc->isPlaying(); }, 60 * 20));
  RunFrames(60);

  ASSERT_TRUE(gc->TapArea() && gc->SecondTapArea());
  EXPECT_EQ(gc->TapArea()->gameObject()->name.rfind("SkinTapArea", 0), 0u);
  EXPECT_NEAR(gc->SecondTapArea()->position().y, GameConfig::PERFECT_LINE_POS_Y, 1e-4f);
  EXPECT_NEAR(TapY(), GameConfig::LINE_POS_Y, 1e-4f) << "two players: the line whatever the setting";
  auto& targets = gc->TapRow()->sNotesLayer1;
  ASSERT_EQ(targets.size(), 6u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(targets[i]->color.r, colours[i].r) << i;
    EXPECT_EQ(targets[i]->color.b, colours[i].b) << i;
    EXPECT_NEAR(targets[i]->color.a, 155 / 255.0f, 1e-5f);
  }
  EXPECT_EQ(targets[4]->color.r, 0.5f) << "only four renderers take colours";
  EXPECT_EQ(targets[5]->color.g, 0.5f);
  ASSERT_TRUE(gc->ShortNoteTemplate());
  EXPECT_EQ(gc->ShortNoteTemplate()->name, "SkinShort");
  EXPECT_EQ(gc->ShortNoteTemplate()->GetComponent<BoxBase>()->customColors[2].b, 1);

  // A stage animation swaps both rows; the main row keeps its decoration.
  EXPECT_EQ(Strips(gc->TapArea()), 0u) << "this skin draws no strips";
  GameObject* deco = GameObject::Create("deco", gc->TapArea());
  GameObject* deco2 = GameObject::Create("deco2", gc->SecondTapArea());
  Ref<GameObject> deco2Ref(deco2);
  Transform* oldSecond = gc->SecondTapArea();
  gc->ChangeTapArea(gc->Wiring().gDefaultTapArea.get());
  EXPECT_EQ(deco->transform()->parent(), gc->TapArea());
  EXPECT_NE(gc->SecondTapArea(), oldSecond);
  EXPECT_NEAR(gc->SecondTapArea()->position().y, GameConfig::PERFECT_LINE_POS_Y, 1e-4f);
  EXPECT_EQ(gc->TapRow()->sNotesLayer1.size(), 4u);
  EXPECT_EQ(Strips(gc->TapArea()), 4u) << "the new row's own strips";
  RunFrame();
  EXPECT_FALSE(deco2Ref) << "the second row's decoration goes with it";

  // Swapped again for the same design: each lane still shows one strip.
  gc->ChangeTapArea(gc->Wiring().gDefaultTapArea.get());
  EXPECT_EQ(deco->transform()->parent(), gc->TapArea());
  EXPECT_EQ(Strips(gc->TapArea()), 4u);
}

TEST_F(PlaySceneTapAreaTest, AMissingSkinLogsAndPlaysOnTheDefault) {
  Settings::SetString("NOTE-InUseCharacter", "no-such-skin");
  Load();
  ASSERT_TRUE(gc->TapArea());
  EXPECT_EQ(gc->TapRow()->sNotesLayer1.size(), 4u);
  EXPECT_EQ(gc->ShortNoteTemplate()->name, "BoxSquare");
}

TEST_F(PlaySceneTapAreaTest, AMapsOwnTapAreaIsUsedOrGivesItsDecorationToTheSkin) {
  Load();
  MapData* map = gc->StageMap();
  ASSERT_NE(map, nullptr);
  // The stage's own row of lane targets with a decoration child.
  auto makeMapRow = [&] {
    GameObject* row = Object::Instantiate(gc->Wiring().gDefaultTapArea.get(), map->transform());
    row->name = "MapTapArea";
    row->transform()->localScale = Vector3(2, 2, 1);
    GameObject::Create("mapDeco", row->transform());
    map->tapArea = row;
    map->perfectArea = Ref<GameObject>();
    return row;
  };
  auto setUp = [&] {
    bool done = false;
    gc->StartCoroutine([](GameController* c, bool* flag) -> Routine {
      Routine r = c->SetUpTapAreas();
      co_await std::move(r);
      *flag = true;
    }(gc, &done));
    ASSERT_TRUE(RunUntil([&] { return done; }, 30));
  };
  // No skin: the map's row itself becomes the main row, under the controller at scale 1.
  GameObject* own = makeMapRow();
  setUp();
  EXPECT_EQ(gc->TapArea()->gameObject(), own);
  EXPECT_EQ(own->transform()->parent(), gc->transform());
  EXPECT_EQ(own->transform()->localScale, Vector3::one());
  EXPECT_EQ(map->perfectArea.get(), own) << "the map's perfect area defaults to its tap area";

  // A skin: its row replaces the map's, which gives up its decoration and goes.
  Settings::SetString("NOTE-InUseCharacter", kShippedNoteSkin);
  Ref<GameObject> mapRow(makeMapRow());
  setUp();
  EXPECT_FALSE(mapRow) << "destroyed at once";
  ASSERT_TRUE(gc->TapArea());
  EXPECT_EQ(gc->TapArea()->gameObject()->name.rfind("GlowTapArea", 0), 0u);
  EXPECT_NE(gc->TapArea()->Find("mapDeco"), nullptr) << "the map's decoration stays";
  EXPECT_EQ(Strips(gc->TapArea()), 4u) << "the skin's strips, not the map's as well";
  ASSERT_TRUE(map->tapArea);
  EXPECT_EQ(map->tapArea->name, "GlowTapArea") << "the skin's row, for later copies";
  EXPECT_EQ(map->perfectArea.get(), map->tapArea.get());
  EXPECT_EQ(gc->ShortNoteTemplate()->name, "GlowBoxSquare");
}

TEST_F(PlaySceneTapAreaTest, AWindowResizeFitsAgainWithoutRestartingThePlay) {
  Screen::SetResolution(720, 1280);
  Load();
  ASSERT_TRUE(RunUntil([&] { return gc->Boxes().generatedNoteCount > 3; }, 60 * 30));
  const int generated = gc->Boxes().generatedNoteCount;
  Screen::SetResolution(768, 1024);  // 3:4
  RunFrames(2);
  EXPECT_NEAR(gc->Wiring().mainCamera->orthographicSize, 7.5f * 0.5625f / 0.75f, 1e-4f);
  EXPECT_NEAR(gc->CameraSizeRatio(), 0.75f, 1e-4f);
  EXPECT_NEAR(TapY(), GameConfig::LINE_POS_Y * 0.75f, 1e-3f);
  EXPECT_NEAR(gc->Wiring().topTransform->localPosition.y, 12 * 0.75f, 1e-3f);
  EXPECT_GE(gc->Boxes().generatedNoteCount, generated) << "the play went on";
  EXPECT_TRUE(gc->isPlaying());
  // Back to 9:16: the first fit's sizes again.
  Screen::SetResolution(720, 1280);
  RunFrames(2);
  EXPECT_NEAR(gc->Wiring().mainCamera->orthographicSize, 7.5f, 1e-4f);
  EXPECT_NEAR(gc->Wiring().topTransform->localPosition.y, 12, 1e-3f);
  EXPECT_NEAR(gc->Effects().GetPlayCamera().mapCameraBaseSize, 2.5f, 1e-4f);
}

// Screen pixels from the health bar's faces' top edge up to the arrows' lowest one (below 0: they cover them).
float ArrowsOverFaces(GameController& gc) {
  float arrows = std::numeric_limits<float>::infinity(), faces = -arrows;
  const Camera* camera = gc.Wiring().mainCamera.get();
  for (const Ref<SpriteRenderer>& target : gc.TapRow()->sNotesLayer1)
    arrows = std::min(arrows, camera->WorldToScreenPoint(target->bounds().min()).y);
  HealthBar* bar = gc.Health().healthBarWidget.get();
  for (Image* face : {bar->myIcon.get(), bar->opIcon.get()})
    faces = std::max(faces, RectTransformUtility::ScreenRect(dynamic_cast<RectTransform*>(face->transform())).yMax());
  return arrows - faces;
}

TEST_F(PlaySceneTapAreaTest, TheArrowsStandAboveTheHealthBarsFacesAtEveryShape) {
  struct Case {
    int width, height;
    bool atLayoutLine;  // room enough: the row stays on the layout's line
  };
  const Case cases[] = {{720, 1280, true}, {1080, 1920, true}, {1280, 600, false}, {800, 450, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Screen::SetResolution(c.width, c.height);
    Load();
    EXPECT_GE(ArrowsOverFaces(*gc), 0);
    if (c.atLayoutLine) EXPECT_NEAR(TapY(), GameConfig::LINE_POS_Y * gc->CameraSizeRatio(), 1e-4f);
    else EXPECT_GT(TapY(), GameConfig::LINE_POS_Y * gc->CameraSizeRatio()) << "raised over the faces";
  }
  // Turned wide during the play: the row rises over the faces.
  Screen::SetResolution(720, 1280);
  Load();
  Screen::SetResolution(1280, 600);
  RunFrames(2);
  EXPECT_GE(ArrowsOverFaces(*gc), 0);
  EXPECT_GT(TapY(), GameConfig::LINE_POS_Y * gc->CameraSizeRatio());
}

// A banner coming up in a wide window raises the health bar with the score
// lines: the row rises over the bar's faces where they stand then, the notes
// with it, and all fall back when the banner goes.
TEST_F(PlaySceneTapAreaTest, TheRowRisesOverTheBarABannerRaisesInAWideWindow) {
  Screen::SetResolution(800, 450);
  Load();
  ASSERT_TRUE(RunUntil([&] { return gc->Boxes().generatedNoteCount > 3; }, 60 * 30));
  gc->PauseGame();  // as a pause puts the banner on show; the notes stand still
  RunFrames(1);
  const float row = TapY(), container = gc->Wiring().boxsContainer->position().y;
  BannerArea::HeightDevideWidth() = 0.1f;
  banner.Set(45, true);
  RunFrames(2);  // the display lays itself out for the banner on its next frame
  EXPECT_GE(ArrowsOverFaces(*gc), 0);
  const float rise = TapY() - row;
  EXPECT_GT(rise, 0.1f) << "the bar rose under the row";
  EXPECT_NEAR(gc->Wiring().boxsContainer->position().y - container, rise, 1e-3f) << "the notes move with it";
  BannerArea::HeightDevideWidth() = 0;
  banner.Set(0, false);
  RunFrames(2);
  EXPECT_NEAR(TapY(), row, 1e-3f);
  EXPECT_NEAR(gc->Wiring().boxsContainer->position().y, container, 1e-3f);
}

// World units from the main row's line up to where hit texts show.
float HitTextOverRow(GameController& gc) {
  auto* feedback = dynamic_cast<SceneFeedback*>(gc.Wiring().feedback);
  return feedback ? feedback->textScoreBonusEffectPosition.y - gc.TapArea()->position().y : 0;
}

TEST_F(PlaySceneTapAreaTest, HitTextsStandAsHighOverTheMainRowAtEveryShape) {
  GameConfig::AUTO_PLAY = true;
  Screen::SetResolution(720, 1280);
  Load();
  const float layout = HitTextOverRow(*gc);
  ASSERT_GT(layout, 1) << "the layout puts hit texts over the lanes above the arrows";
  // Turned wide during the play, the row moves up off the layout's line: the
  // next hit shows as high over it.
  Screen::SetResolution(1280, 600);
  RunFrames(2);
  EXPECT_NEAR(HitTextOverRow(*gc), layout, 1e-3f);
  ASSERT_TRUE(RunUntil([&] { return gc->tally.perfectCount > 0; }, 60 * 30));
  auto* feedback = dynamic_cast<SceneFeedback*>(gc->Wiring().feedback);
  ASSERT_TRUE(feedback->lastHitText);
  EXPECT_NEAR(feedback->lastHitText->transform()->position().y - gc->TapArea()->position().y, layout, 1e-3f);
  // Loaded at each shape.
  for (auto [width, height] : {std::pair{1280, 600}, std::pair{800, 450}, std::pair{1080, 1920}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Screen::SetResolution(width, height);
    Load();
    EXPECT_NEAR(HitTextOverRow(*gc), layout, 1e-3f);
  }
}

TEST_F(PlaySceneTapAreaTest, EachLanesNotesAreJudgedAtThatLanesTapArea) {
  Load();
  Camera* camera = gc->Wiring().mainCamera.get();
  ASSERT_NE(camera, nullptr);
  TapAreaController* row = gc->TapRow();
  ASSERT_NE(row, nullptr);
  // The first player note of each lane, tapped on its lane's sprite as it
  // reaches the line.
  std::map<int, bool> judged;
  for (int frame = 0; frame < 60 * 60 && judged.size() < 4; ++frame) {
    Ref<BoxBase> due;
    const float step = gc->speed.boxSpeed / 60;
    gc->ForEachLiveBox([&](BoxBase* b) {
      const float above = b->transform()->position().y - gc->tTapAreaPosition.y;
      if (!due && !b->isOpponent && !b->isTouched && !judged.count(b->lane) && above >= 0 && above < step)
        due = Ref<BoxBase>(b);
    });
    if (due) {
      const int lane = due->lane;
      SCOPED_TRACE(lane);
      ASSERT_LT(lane, static_cast<int>(row->sNotesLayer1.size()));
      const float spriteX = row->sNotesLayer1[static_cast<size_t>(lane)]->transform()->position().x;
      EXPECT_NEAR(due->transform()->position().x, spriteX, 1e-3f) << "the note falls onto its lane's sprite";
      const Vector3 s = camera->WorldToScreenPoint(Vector3(spriteX, gc->tTapAreaPosition.y, 0));
      Input::Inject(InputEvent::TouchDown(0, Vector2(s.x, s.y)));
      RunFrame();
      judged[lane] = due->isTouched;
      Input::Inject(InputEvent::TouchUp(0, Vector2(s.x, s.y)));
    }
    RunFrame();
  }
  EXPECT_EQ(judged, (std::map<int, bool>{{0, true}, {1, true}, {2, true}, {3, true}}));
}

}  // namespace
}  // namespace game
