// The versus play's two rows of arrows in windows of every shape: the upper
// player's stand whole under the display's top strip, with the ratings of
// its hits, and the two rows stay mirrored about the split, as the two
// halves' notes are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "app/HeadlessPlay.h"
#include "core/play/controller/GameController.h"
#include "core/play/session/RunningPlay.h"
#include "core/play/ui/GameUI.h"
#include "core/scoring/TextScoreBonusEffect.h"
#include "core/taps/TapAreaController.h"
#include "engine/input/Screen.h"
#include "engine/objects/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectGeometry.h"
#include "modes/versus/TwoDrummelGameController.h"

namespace app {
namespace {

class VersusRowsPlayTest : public engine::EngineTest {};

// Screen pixels from the upper row's arrows' top edge up to the strip's lower edge (below 0: the strip cuts them).
float UpperArrowsUnderStrip(game::GameController& gc) {
  float arrows = -std::numeric_limits<float>::infinity();
  const engine::Camera* camera = gc.Wiring().mainCamera.get();
  for (const engine::Ref<engine::SpriteRenderer>& target :
       gc.SecondTapArea()->GetComponent<game::TapAreaController>()->sNotesLayer1)
    arrows = std::max(arrows, camera->WorldToScreenPoint(target->bounds().max()).y);
  auto* ui = engine::Object::FindObjectOfType<game::GameUI>();
  auto* strip = dynamic_cast<engine::RectTransform*>(ui->hudContainer->Find("TopStrip"));
  return engine::RectTransformUtility::ScreenRect(strip).yMin() - arrows;
}

TEST_F(VersusRowsPlayTest, TheUpperArrowsStandWholeUnderTheStripAndTheRowsStayMirrored) {
  struct Case {
    int width, height;
    bool atLayoutLines;  // room enough: the rows stay on the layout's lines
  };
  for (const Case& c : {Case{450, 800, true}, Case{1080, 1920, true}, Case{1280, 600, false}, Case{800, 450, false}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::Screen::SetResolution(c.width, c.height);
    RunOptions options;
    options.mode = game::GameMode::TwoDrummel;
    HeadlessPlay play(options);
    std::string error;
    ASSERT_TRUE(play.Start(error)) << error;
    game::GameController* gc = nullptr;
    for (int i = 0; i < 60 * 30 && !(gc && gc->isPlaying()); ++i) {
      play.Step();
      gc = game::RunningPlay::Controller();
    }
    ASSERT_TRUE(gc && gc->isPlaying());
    for (int i = 0; i < 90; ++i) play.Step();  // the rows slid in
    ASSERT_TRUE(gc->SecondTapArea());
    const float lower = gc->TapArea()->localPosition.y, upper = gc->SecondTapArea()->localPosition.y;
    EXPECT_GE(UpperArrowsUnderStrip(*gc), 0);
    EXPECT_NEAR(lower, -upper, 1e-4f) << "mirrored about the split";
    const float layout = game::TwoDrummelGameController::LineDistance() * gc->CameraSizeRatio();
    if (c.atLayoutLines) EXPECT_NEAR(upper, layout, 1e-4f);
    else EXPECT_LT(upper, layout) << "lowered under the strip";
    play.Stop();
  }
}

// The screen box of what a hit text draws, through the camera that draws its layer.
engine::Rect DrawnOnScreen(const game::TextScoreBonusEffect& text) {
  float left = std::numeric_limits<float>::infinity(), bottom = left, right = -left, top = -left;
  for (engine::SpriteRenderer* r : text.GetComponentsInChildren<engine::SpriteRenderer>()) {
    if (!r->sprite || !(r->color.a > 0)) continue;
    const engine::Camera* camera = nullptr;
    for (engine::Camera* c : engine::Camera::allCameras())
      if (c->cullingMask & (1 << r->gameObject()->layer)) camera = c;
    if (!camera) continue;
    const engine::Bounds b = r->bounds();
    const engine::Vector3 lo = camera->WorldToScreenPoint(b.min()), hi = camera->WorldToScreenPoint(b.max());
    left = std::min({left, lo.x, hi.x}), right = std::max({right, lo.x, hi.x});
    bottom = std::min({bottom, lo.y, hi.y}), top = std::max({top, lo.y, hi.y});
  }
  return right > left ? engine::Rect(left, bottom, right - left, top - bottom) : engine::Rect();
}

TEST_F(VersusRowsPlayTest, TheUpperPlayersHitTextsStandWholeUnderTheStripAtEveryShape) {
  for (auto [width, height] : {std::pair{450, 800}, std::pair{1080, 1920}, std::pair{1280, 600}, std::pair{800, 450}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    engine::Screen::SetResolution(width, height);
    RunOptions options;
    options.mode = game::GameMode::TwoDrummel;
    options.side = 2;  // the upper half plays itself
    HeadlessPlay play(options);
    std::string error;
    ASSERT_TRUE(play.Start(error)) << error;
    int seen = 0;
    for (int i = 0; i < 60 * 40 && seen < 20; ++i) {
      play.Step();
      game::GameController* gc = game::RunningPlay::Controller();
      auto* ui = engine::Object::FindObjectOfType<game::GameUI>();
      if (!gc || !gc->isPlaying() || !ui) continue;
      auto* strip = dynamic_cast<engine::RectTransform*>(ui->hudContainer->Find("TopStrip"));
      ASSERT_TRUE(strip);
      const float under = engine::RectTransformUtility::ScreenRect(strip).yMin();
      for (game::TextScoreBonusEffect* text : engine::Object::FindObjectsOfType<game::TextScoreBonusEffect>()) {
        // Player 2's texts are turned to face the upper half.
        if (!text->gameObject()->activeInHierarchy() || !(text->transform()->localScale.y < 0)) continue;
        const engine::Rect drawn = DrawnOnScreen(*text);
        if (!(drawn.height > 0)) continue;
        ++seen;
        ASSERT_LE(drawn.yMax(), under + 0.5f) << "frame " << i << ": the rating or its combo under the strip";
      }
    }
    EXPECT_GE(seen, 20) << "the upper half's hits showed their ratings";
    play.Stop();
  }
}

// A long note's hold bar trails its head, the way the note came: above a
// lower note, below an upper one (turned to face player 2), and once held it
// runs from the note's line back along the way still to come.
TEST_F(VersusRowsPlayTest, EachHalfsLongNotesTrailTheirHeadsAndShrinkFromTheirOwnLine) {
  engine::Screen::SetResolution(450, 800);
  for (int side : {1, 2}) {
    SCOPED_TRACE("side " + std::to_string(side));
    RunOptions options;
    options.mode = game::GameMode::TwoDrummel;
    options.side = side;
    HeadlessPlay play(options);
    std::string error;
    ASSERT_TRUE(play.Start(error)) << error;
    int seen[2] = {0, 0}, held = 0;
    for (int i = 0; i < 60 * 60 && !play.isResultShown(); ++i) {
      play.Step();
      game::GameController* gc = game::RunningPlay::Controller();
      if (!gc || !gc->isPlaying()) continue;
      gc->ForEachLiveBox([&](game::BoxBase* b) {
        engine::GameObject* tail = b->lineObj.get();
        if (!b->IsLongNote() || !tail || !tail->activeInHierarchy()) return;
        const engine::Transform* bar = tail->transform();
        if (!(std::abs(bar->localScale.y) > 0.5f)) return;
        const bool up = b->isNoteDownToUp;
        const float line = gc->GetPerfectAreaPosition(up).y;
        // The bar runs from its start to its far end, the side its head came from.
        const float start = bar->position().y, end = bar->TransformPoint(engine::Vector3(0, 1, 0)).y;
        if (b->isTouched && !b->IsTouchEnd()) {
          ++held;
          EXPECT_NEAR(start, line, 0.2f) << "frame " << i << " note " << b->boxID << ": held from its line";
          EXPECT_TRUE(up ? end < line : end > line) << "frame " << i << " note " << b->boxID << ": to " << end;
        } else if (!b->isTouched) {
          ++seen[up];
          const float head = b->transform()->position().y;
          EXPECT_TRUE(up ? end < head : end > head) << "frame " << i << " note " << b->boxID << ": to " << end;
        }
      });
      if (HasFailure()) break;
    }
    EXPECT_GT(seen[0], 0) << "lower long notes on their way";
    EXPECT_GT(seen[1], 0) << "upper long notes on their way";
    EXPECT_GT(held, 0) << "the played half held its long notes";
    play.Stop();
  }
}

}  // namespace
}  // namespace app
