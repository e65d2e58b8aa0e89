// The sideways play's geometry and banner rules at their bounds: quarter
// and lane touch zones, the wide camera fit, the tap line over the bottom
// edge or the banner, the map's tap sprites and text lines, the banner at
// game over.
#include "modes/landscape/LandscapeGameController.h"

#include "base/settings/StoredSettings.h"
#include "core/play/ui/PlayBannerArea.h"
#include "core/play/ui/PlayScreenLinks.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "core/taps/OnTapSprite.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/testing/SlotRestore.h"
#include "engine/ui/Text.h"
#include "misc/ads/BannerArea.h"
#include "tests/core/play/controller/PlayFixture.h"
#include "tests/core/play/controller/PlayWiringStandIn.h"
#include "ui/toolkit/TextAnimation.h"

namespace game {
namespace {

// Keeps the banner calls in order as text, with "!" marking a true flag, so a test can tell a
// forced hide from a plain one. The ad calls do nothing and never run their callbacks.
class LandscapeRecordingAds : public IPlayScreenAds {
 public:
  std::vector<std::string> calls;
  void ShowAdsAndLoading(bool, std::function<void(bool)>, std::function<void()>) override {}
  void ShowRewardedAd(std::function<void()>, std::function<void()>, std::function<void()>, bool) override {}
  bool IsRewardedInterstitialAdReady() override { return false; }
  void showBannerView(bool check) override { calls.push_back(check ? "show!" : "show"); }
  void hideBannerView(bool force) override { calls.push_back(force ? "hide!" : "hide"); }
};

// A banner whose height and visibility the test sets separately; the height is reported even while
// it is not shown.
class LandscapeBanner : public IBannerArea {
 public:
  float height = 0;
  bool shown = false;
  float HeightPixels() const override { return height; }
  bool IsShown() const override { return shown; }
};

// Puts a main camera, the recording ads and the settable banner around the controller that
// PlayFixture builds. The tests then set layout, setting and window by hand and call the geometry
// methods directly.
class LandscapeGameControllerTest : public PlayFixture {
 protected:
  engine::SlotRestore keep{PlayScreenServices::ads};
  GameController* MakeController(GameObject* root) override { return LandscapeGameController::AddTo(*root, nullptr); }
  void SetUp() override {
    PlayFixture::SetUp();
    // The cast holds because both MakeController overrides here build a LandscapeGameController; a
    // further override must do so too.
    lc = static_cast<LandscapeGameController*>(gc);
    camera = Create("Main Camera")->AddComponent<Camera>();
    PlayWiringStandIn::Wiring(*gc).mainCamera = camera;
    PlayScreenServices::ads = &ads;
    PlayBannerArea::Installed() = &banner;
  }
  void TearDown() override {
    // Both slots point at members of this fixture, so they are emptied before those members go.
    PlayScreenServices::ads = nullptr;
    PlayBannerArea::Installed() = nullptr;
    PlayFixture::TearDown();
  }
  // A map's tap sprite at world (2, y) whose collider, 2 tall, sits 0.5 above its centre.
  Transform* AddTapSprite(GameObject* map, float y) {
    GameObject* go = Create("tap", map->transform());
    go->AddComponent<OnTapSprite>();
    auto* box = go->AddComponent<BoxCollider2D>();
    box->size = Vector2(1, 2);
    box->offset = Vector2(0, 0.5f);
    // A world position, so where the map stands does not matter. The collider then spans y - 0.5
    // to y + 1.5.
    go->transform()->set_position(Vector3(2, y, 0));
    return go->transform();
  }
  LandscapeGameController* lc = nullptr;
  Camera* camera = nullptr;
  LandscapeRecordingAds ads;
  LandscapeBanner banner;
};

TEST_F(LandscapeGameControllerTest, QuartersInLayoutThreeLaneZonesInTheOthers) {
  level->tapAreaControlMode = 3;
  lc->viewHalfWidth = 8;
  // A half width of 8 gives quarters 4 wide. A shared edge belongs to the quarter on its left (-4
  // is lane 0, 0 is lane 1, 4 is lane 2), and an x beyond either side falls to lane 0.
  const std::pair<float, int> quarters[] = {{-8, 0}, {-4, 0},   {-3.9f, 1}, {0, 1},    {0.1f, 2},
                                            {4, 2},  {4.1f, 3}, {8, 3},     {8.5f, 0}, {-9, 0}};
  for (auto [x, lane] : quarters) EXPECT_EQ(lc->GetLanePress(x), lane) << "x " << x;
  EXPECT_TRUE(lc->IsPressLine(5, 3)) << "layout 3 takes touches over the whole height";
  // -7 lies in the first quarter, so the touch is moved to the x of lane 0's anchor.
  EXPECT_FLOAT_EQ(lc->ProjectOnPerfectLine({-7, 3, 0}).x, anchors[0]->position().x);

  level->tapAreaControlMode = 1;
  lc->laneHitHalfWidth = 1.3f * LandscapeGameController::kLaneHitHalfWidth;  // the spread after the load
  anchors[1]->localPosition.x = 0;
  anchors[2]->localPosition.x = 1.5f;  // its zone overlaps lane 1's
  // Lane 1's zone is [-1.027, 1.027], lane 2's [0.473, 2.527]: the earlier lane wins where they overlap.
  const std::pair<float, int> zones[] = {{1.02f, 1}, {-1.02f, 1}, {-1.03f, -1}, {0.8f, 1}, {1.03f, 2}, {1.4f, 2}};
  for (auto [x, lane] : zones) EXPECT_EQ(lc->GetLanePress(x), lane) << "x " << x;
  // A height of exactly 0 still counts as the lower half.
  EXPECT_TRUE(lc->IsPressLine(1.02f, 0));
  EXPECT_FALSE(lc->IsPressLine(1.02f, 0.1f)) << "layouts 1 and 2 press on the lower half only";
  EXPECT_FALSE(lc->IsPressLine(-1.5f, -3)) << "between two zones";
  EXPECT_FALSE(lc->CanSlideToLane());
}

TEST_F(LandscapeGameControllerTest, TheWideFitClampsBeforeTheZoomOut) {
  struct Row {
    float authored, aspect, expected;
  };
  // The size is scaled by 16:9 over the aspect, held between 3.5 and 10, then multiplied by 1.3.
  // So 5 at 2:1 gives 4.444, then 5.778; 1 gives 0.889, raised to 3.5, then 4.55; 9 at 1:1 gives
  // 16, cut to 10, then 13. Clamping last would give 10 in that final row.
  const Row rows[] = {{5, 2, 5.778f}, {5, 4.0f / 3, 8.667f}, {1, 2, 4.55f}, {9, 1, 13}};
  for (const Row& r : rows) {
    // FitScreen writes its result into this same field, so each row sets the size anew.
    camera->orthographicSize = r.authored;
    camera->set_aspect(r.aspect);
    lc->FitScreen();
    EXPECT_NEAR(camera->orthographicSize, r.expected, 1e-3f) << r.authored << " at " << r.aspect;
    // The orthographic size is half the height, so times the aspect it is half the width: 5.778 *
    // 2 = 11.556.
    EXPECT_NEAR(lc->viewHalfWidth, r.expected * r.aspect, 1e-3f);
  }
}

// The stage zooms out for a window narrower than 16:9 but never in past it,
// where the singers' heads would go under the play's top strip.
TEST_F(LandscapeGameControllerTest, TheStageCameraZoomsOutForNarrowWindowsButNotInForWideOnes) {
  auto* map = Create("Map Camera")->AddComponent<Camera>();
  PlayWiringStandIn::Wiring(*gc).mapCamera = map;
  struct Row {
    float aspect, expected;
  };
  // At 4:3 the size grows by (16/9) / (4/3) = 1.333, from 2.5 to 3.333. The two windows wider than
  // 16:9 keep 2.5.
  const Row rows[] = {{16.0f / 9, 2.5f}, {4.0f / 3, 3.333f}, {2400.0f / 1080, 2.5f}, {3, 2.5f}};
  for (const Row& r : rows) {
    camera->orthographicSize = 5;
    map->orthographicSize = 2.5f;
    // Only the main camera's aspect changes between rows, and the stage camera's size has to
    // follow it.
    camera->set_aspect(r.aspect);
    lc->FitScreen();
    EXPECT_NEAR(map->orthographicSize, r.expected, 1e-3f) << "at " << r.aspect;
    // The effects zoom from this base, so it must take the fitted size; a stale one would undo the
    // fit at the next zoom.
    EXPECT_NEAR(gc->Effects().GetPlayCamera().mapCameraBaseSize, r.expected, 1e-3f)
        << "the zooms' base at " << r.aspect;
  }
}

TEST_F(LandscapeGameControllerTest, TapLineOverTheBottomEdgeOrTheBanner) {
  StoredSettings::SetTapAreaPositionSetting(0);
  camera->orthographicSize = 5.778f;
  // The view's bottom edge is at -5.778 and the low line stands 1.3 above it.
  EXPECT_NEAR(lc->CalculateTapAreaPositionY(), -4.478f, 1e-4f);
  EXPECT_EQ(ads.calls, (std::vector<std::string>{"hide!"})) << "no banner beside the low line";

  StoredSettings::SetTapAreaPositionSetting(1);
  camera->orthographicSize = 5;
  ads.calls.clear();
  EXPECT_FLOAT_EQ(lc->CalculateTapAreaPositionY(), GameConfig::LANDSCAPE_LINE_POS_Y) << "no banner displayed";
  Screen::set_safeArea(Rect(0, 0, 1920, 1080));
  banner.shown = true;
  banner.height = 150;
  // 150 of 1080 pixels is 1.389 of the view's 10 units, so the banner's top is at -3.611, and the
  // line stands 1.3 over that.
  EXPECT_NEAR(lc->CalculateTapAreaPositionY(), -2.311f, 1e-3f);
  // Two calculations since the clear, two plain requests: the banner is asked for whether or not
  // it is already displayed.
  EXPECT_EQ(ads.calls, (std::vector<std::string>{"show", "show"}));

  // A tall window turned for the play: the banner's view still measures its
  // upright 56 pixels, its strip is drawn 640 wide by its shape, 100 high.
  const float ratio = BannerArea::HeightDevideWidth();
  Screen::SetResolution(640, 360);
  Screen::set_safeArea(Rect(0, 0, 640, 360));
  banner.height = 56;
  BannerArea::HeightDevideWidth() = 56.0f / 358.4f;
  // The strip's height is 640 * 56 / 358.4 = 100 pixels, or 2.778 units, which puts the line at
  // about -0.922. The view's own 56 pixels would put it at about -2.144, inside the strip.
  EXPECT_NEAR(lc->CalculateTapAreaPositionY(), 100.0f / 360 * 2 * 5 - 5 + GameConfig::LANDSCAPE_LINE_POS_Y_OFFSET,
              1e-3f)
      << "the line over the strip drawn, not under it";
  BannerArea::HeightDevideWidth() = ratio;
}

TEST_F(LandscapeGameControllerTest, BannerByLayoutAndHiddenByForceAtGameOver) {
  struct Row {
    int setting, layout;
    bool allowed;
  };
  // Setting 1 alone allows a banner, and then only in layouts 2 and 3.
  const Row rows[] = {{1, 1, false}, {1, 2, true}, {1, 3, true}, {0, 2, false}, {2, 0, false}};
  for (const Row& r : rows) {
    StoredSettings::SetTapAreaPositionSetting(r.setting);
    level->tapAreaControlMode = r.layout;
    EXPECT_EQ(lc->IsBannerAllowedInLandscape(), r.allowed) << r.setting << " " << r.layout;
  }
  // With this at 0, layout 2 loses its banner even under the setting that allowed it above.
  GameConfig::ENABLE_BANNER_IN_LANDSCAPE_CONTROL_2 = 0;
  StoredSettings::SetTapAreaPositionSetting(1);
  level->tapAreaControlMode = 2;
  EXPECT_FALSE(lc->IsBannerAllowedInLandscape());
  level->tapAreaControlMode = 3;
  ads.calls.clear();
  lc->HideBannerForLandscape();
  EXPECT_EQ(ads.calls.back(), "hide") << "the banner may stay in layout 3";
  // The layout is still 3, where the hide above was a plain one; game over forces it all the same.
  lc->ShowGameOver();
  EXPECT_EQ(ads.calls.back(), "hide!");
  EXPECT_EQ(lc->gameState, GameState::GAME_OVER);
}

TEST_F(LandscapeGameControllerTest, MapTapSpritesLiftClearOfTheTapAreaAndTextLinesKeepTheirSpacing) {
  GameObject* mapObject = Create("Map");
  // The sprites and lines join the map after it is set, so UpdateMapLayers has to take in what the
  // map holds when it is called.
  gc->SetStageMap(mapObject->AddComponent<MapData>());
  gc->TapArea()->set_position(Vector3(0, -3, 0));
  // bottom = y - 1 + 0.5
  auto sprite = [&](float bottomAboveTapArea) { return AddTapSprite(mapObject, -3 + bottomAboveTapArea + 0.5f); };
  // The clearance is 0.9. A bottom 0.95 above the tap area stays, and one at exactly 0.9 stays
  // too.
  Transform* high = sprite(0.95f);
  Transform* edge = sprite(0.9f);
  // Its bottom is at -5, 2 below the tap area; it is lifted until the bottom is at -2.1, which
  // puts its centre at -1.6.
  Transform* low = sprite(-2);
  std::vector<Transform*> texts;
  for (float y : {40.0f, 10.0f, 25.0f}) {
    GameObject* go = Create("line", mapObject->transform());
    go->transform()->localPosition = Vector3(0, y, 0);
    go->AddComponent<TextAnimation>()->textUI = go->AddComponent<Text>();
    texts.push_back(go->transform());
  }
  lc->UpdateMapLayers();
  EXPECT_FLOAT_EQ(high->position().y, -3 + 0.95f + 0.5f);
  EXPECT_FLOAT_EQ(edge->position().y, -3 + 0.9f + 0.5f);
  EXPECT_FLOAT_EQ(low->position().y, -3 + 0.9f + 0.5f);
  EXPECT_FLOAT_EQ(low->position().x, 2);
  // All three lines drop by 110: the lowest goes from 10 to -100, and the others stay 30 and 15
  // above it, whatever order they were created in.
  EXPECT_FLOAT_EQ(texts[0]->localPosition.y, -70);
  EXPECT_FLOAT_EQ(texts[1]->localPosition.y, -100);
  EXPECT_FLOAT_EQ(texts[2]->localPosition.y, -85);
}

TEST_F(LandscapeGameControllerTest, OpponentNotesTakeTheOpponentsLanesAndFeedbackStaysOnThePlayersRow) {
  // The addresses are compared, so the method must hand out the controller's own lists and not
  // copies.
  EXPECT_EQ(&lc->GetDefaultBoxPos(false, true), &lc->defaultBoxPos2);
  EXPECT_EQ(&lc->GetDefaultBoxPos(true, false), &lc->LaneAnchors());
  lc->PlayTouchAnim(2, true);
  lc->StartLoopTouchAnim(1, true);
  lc->PlayTouchAnimMiss(0, true);
  lc->StopLoopTouchAnime(1, true);
  // Each call above passes true for the opponent, yet the flag that reaches the feedback must be
  // false.
  for (const auto& anim : feedback.anims) EXPECT_FALSE(std::get<2>(anim)) << std::get<0>(anim);
  // One record for each of the four calls; without this count the loop above would also pass on an
  // empty list.
  EXPECT_EQ(feedback.anims.size(), 4u);
}

// The aim moves the stage in both axes; none centres it whole and forgets
// the character.
TEST_F(LandscapeGameControllerTest, TheAimFollowsTheCharacterInBothAxesAndNoneCentresTheStage) {
  // Six frames of 0.1 make 0.6 seconds, in which each move of the aim must have ended.
  SetFrameStep(0.1);
  camera->set_aspect(16.0f / 9);
  lc->FitScreen();  // the sideways aim takes over the camera's
  PlayCamera& aim = lc->Effects().GetPlayCamera();
  GameObject* stage = Create("Background");
  auto* map = Create("Map", stage->transform())->AddComponent<MapData>();
  aim.background = stage;
  aim.mapData = map;
  auto* hero = Create("Hero", map->transform())->AddComponent<Character>();
  hero->transform()->set_position(Vector3(-3, 1.5f, 0));
  auto* rival = Create("Rival", map->transform())->AddComponent<Character>();
  rival->transform()->set_position(Vector3(3, -1, 0));
  map->myPlayer = hero;
  map->opPlayer = rival;

  aim.FocusCharacter(rival);
  RunFrames(6);
  // The stage moves by the opposite of the character's place: the rival at (3, -1) puts it at (-3,
  // 1).
  EXPECT_NEAR(stage->transform()->position().x, -3, 1e-4);
  EXPECT_NEAR(stage->transform()->position().y, 1, 1e-4) << "y follows the character too";
  EXPECT_EQ(aim.focusedCharacter.get(), rival);

  GameObject* anchor = Create("Anchor", hero->transform());
  anchor->transform()->set_position(Vector3(-2, 2, 0));
  // The focus transform replaces the hero's own position as the target. It lies at (1, 1) from the
  // stage's origin, so the stage goes to (-1, -1); aiming at the hero himself would give (3,
  // -1.5).
  hero->SetFocusTransform(anchor->transform());
  aim.FocusCharacter(hero);
  RunFrames(6);
  // The anchor's point comes to the origin: the stage stood at (-3, 1).
  EXPECT_NEAR(stage->transform()->position().x, -1, 1e-4);
  EXPECT_NEAR(stage->transform()->position().y, -1, 1e-4);

  aim.FocusCharacter(nullptr);
  RunFrames(6);
  EXPECT_NEAR(stage->transform()->position().x, 0, 1e-4);
  EXPECT_NEAR(stage->transform()->position().y, 0, 1e-4);
  EXPECT_EQ(aim.focusedCharacter.get(), nullptr);

  // The lock stops the stage from moving but not the record of who is in focus, so the two checks
  // below differ.
  aim.isFocusLocked = true;
  aim.FocusCharacter(rival);
  RunFrames(6);
  EXPECT_NEAR(stage->transform()->position().x, 0, 1e-4) << "a locked aim stays centred";
  EXPECT_EQ(aim.focusedCharacter.get(), rival);
}

// Rising notes sideways: the same controller, its rows on one line high up,
// whatever the banner does below, and the notes hit on the player's row.
class RisingLandscapeGameControllerTest : public LandscapeGameControllerTest {
 protected:
  // Only the way the controller is made differs; the inherited SetUp wires cameras, ads and banner
  // as for falling notes.
  GameController* MakeController(GameObject* root) override {
    return LandscapeGameController::AddRisingTo(*root, nullptr);
  }
};

TEST_F(RisingLandscapeGameControllerTest, TheLineStandsHighWhateverTheBannerAndTheUpperHalfPresses) {
  EXPECT_TRUE(lc->isNoteDownToUp);
  // Rising play is a state of the same class, not a subclass, so the type name stays.
  EXPECT_EQ(lc->TypeName(), "LandscapeGameController");
  camera->orthographicSize = 5;
  camera->set_aspect(2);
  StoredSettings::SetTapAreaPositionSetting(0);
  lc->FitScreen();  // 5 fits a 2:1 screen at 5.778
  // The configured height belongs to a view of size 5, so it grows with the fitted size, by 5.778
  // / 5 = 1.156.
  const float line = GameConfig::PERFECT_LINE_POS_Y * 5.778f / 5;
  EXPECT_NEAR(lc->tapAreaPositionY, line, 1e-3f);
  EXPECT_EQ(ads.calls.back(), "hide!") << "the low setting's banner rule holds";
  StoredSettings::SetTapAreaPositionSetting(1);
  Screen::set_safeArea(Rect(0, 0, 1920, 1080));
  banner.shown = true;
  banner.height = 150;
  ads.calls.clear();
  EXPECT_NEAR(lc->CalculateTapAreaPositionY(), line, 1e-3f) << "the banner at the bottom moves no line";
  // The banner is still asked for; only its effect on the line is gone.
  EXPECT_EQ(ads.calls, (std::vector<std::string>{"show"}));

  level->tapAreaControlMode = 1;
  const float x = anchors[0]->position().x;
  // A height of exactly 0 presses here as well, so the middle belongs to the half in use in both
  // directions.
  EXPECT_TRUE(lc->IsPressLine(x, 0));
  EXPECT_TRUE(lc->IsPressLine(x, 4));
  EXPECT_FALSE(lc->IsPressLine(x, -0.1f)) << "layouts 1 and 2 press on the upper half";
  level->tapAreaControlMode = 3;
  lc->viewHalfWidth = 8;
  EXPECT_TRUE(lc->IsPressLine(-7, -3));
}

TEST_F(RisingLandscapeGameControllerTest, NotesReachTheLineOnThePlayersRowAndTapSpritesKeepBelowIt) {
  lc->tTapAreaPosition = Vector3(0, 4, 0);
  lc->tTapArea2Position = Vector3(0, -3, 0);  // the opponent's row, where the upright rising play hits
  BoxBase* b = lc->TakeBoxObject(0, "")->GetComponent<BoxBase>();
  b->initBox(++lc->Boxes().generatedNoteCount, 0, 0, false, true, "", 0, 0, Vector3(0, 3.99f, 0), 0, 0);
  b->RefreshPosition();
  // At 3.99 the note is just short of the player's line at 4 but far past the opponent's at -3, so
  // a true here would mean the wrong row is used.
  EXPECT_FALSE(lc->isTriggerPerfect(b));
  b->boxPosition.y = 4;
  // Reaching the line exactly is enough.
  EXPECT_TRUE(lc->isTriggerPerfect(b));
  EXPECT_EQ(lc->JudgeBox(b), TextScoreBonusEffect::RatingState::PERFECT);

  GameObject* mapObject = Create("Map");
  gc->SetStageMap(mapObject->AddComponent<MapData>());
  gc->TapArea()->set_position(Vector3(0, 4, 0));
  // top = y + 1 + 0.5
  auto sprite = [&](float topBelowTapArea) { return AddTapSprite(mapObject, 4 - topBelowTapArea - 1.5f); };
  Transform* low = sprite(0.95f);
  Transform* edge = sprite(0.9f);
  // The mirror of the falling case: its top is at 6, 2 above the tap area, and is brought down to
  // 3.1, which puts the centre at 1.6. The other two already keep 0.9 or more below the line and
  // do not move.
  Transform* high = sprite(-2);
  lc->UpdateMapLayers();
  EXPECT_FLOAT_EQ(low->position().y, 4 - 0.95f - 1.5f);
  EXPECT_FLOAT_EQ(edge->position().y, 4 - 0.9f - 1.5f);
  EXPECT_FLOAT_EQ(high->position().y, 4 - 0.9f - 1.5f);
}

}  // namespace
}  // namespace game
