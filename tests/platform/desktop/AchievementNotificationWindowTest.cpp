// The achievement notifications in the game's real window: a player's own
// play of the demo song, touched from its chart, collects the demo
// achievements, and the picture taken while they are announced shows their
// cards over the result screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/HeadlessPlay.h"
#include "core/play/scene/PanelLooks.h"
#include "engine/app/Application.h"
#include "engine/objects/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Text.h"
#include "progression/achievements/AchievementNotificationController.h"
#include "progression/achievements/AchievementNotificationItemController.h"
#include "progression/achievements/AchievementServices.h"
#include "tests/app/ChartTimeline.h"
#include "tests/platform/desktop/Offscreen.h"
#include "tests/platform/desktop/WindowFixture.h"

namespace platform::test {
namespace {

using namespace engine;

class AchievementNotificationWindowTest : public WindowFixture {};

bool Collected(const std::string& id) {
  const auto& collected = game::AchievementServices::CollectedThisRun();
  return std::find(collected.begin(), collected.end(), id) != collected.end();
}

// Pixels of the rectangle, inside the window, within `tolerance` of `colour`.
int CountNear(const Texture2D& shot, const Rect& r, Color32 colour, int tolerance) {
  int n = 0;
  for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(shot.height(), static_cast<int>(r.yMax())); ++y)
    for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(shot.width(), static_cast<int>(r.xMax())); ++x)
      if (Near(shot.GetPixel32(x, y), colour, tolerance)) ++n;
  return n;
}

// The whole pixels CountNear looks at: a rectangle of fractional size covers
// fewer than its area.
int PixelsIn(const Texture2D& shot, const Rect& r) {
  const int w = std::min(shot.width(), static_cast<int>(r.xMax())) - std::max(0, static_cast<int>(r.x));
  const int h = std::min(shot.height(), static_cast<int>(r.yMax())) - std::max(0, static_cast<int>(r.y));
  return std::max(0, w) * std::max(0, h);
}

TEST_F(AchievementNotificationWindowTest, APlayersWinShowsTheCollectedAchievementsCardsOnScreen) {
  OpenWindow();
  Application::set_streamingAssetsPath(RB_ASSETS_DIR);
  int notes = 0;
  app::RunOptions options;
  options.inputFile = app::testing::WriteChartTimeline(dataDir() + "/touches.txt", 0, &notes);
  ASSERT_GT(notes, 0);
  app::HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  // Up to the frame the won play is handed to the achievements.
  while (!Collected("first-stride") && play.frames() < app::HeadlessPlay::kDefaultFrameLimit) play.Step();
  ASSERT_TRUE(Collected("first-stride"));
  // A few frames in, as a player would see it: the result screen has drawn under it.
  for (int i = 0; i < 10; ++i) play.Step();
  auto shot = Shoot(play, "achievement-notifications");
  ASSERT_TRUE(shot);

  auto* panel = Object::FindObjectOfType<game::AchievementNotificationController>();
  ASSERT_TRUE(panel);
  ASSERT_TRUE(panel->gameObject()->activeInHierarchy()) << "the panel still shows";
  const auto items = panel->GetComponentsInChildren<game::AchievementNotificationItemController>();
  ASSERT_GE(items.size(), 2u);
  const Rect screen(0, 0, static_cast<float>(shot->width()), static_cast<float>(shot->height()));
  std::vector<std::string> titles;
  float below = screen.yMax() + 1;
  for (auto* item : items) {
    titles.push_back(item->txtTitle->text);
    const Rect card = RectGeometry::WorldRect(dynamic_cast<RectTransform*>(item->transform()));
    SCOPED_TRACE(item->txtTitle->text);
    // Whole on screen, each card under the one before it, none overlapping.
    EXPECT_GE(card.x, 0);
    EXPECT_LE(card.xMax(), screen.xMax());
    EXPECT_GE(card.y, 0);
    EXPECT_LE(card.yMax(), below);
    below = card.y;
    // The card's own fill shows between its icon and its texts.
    const Rect icon = RectGeometry::WorldRect(item->icon->rectTransform());
    const Rect title = RectGeometry::WorldRect(item->txtTitle->rectTransform());
    const Rect free(icon.xMax() + 1, card.y + card.height * 0.3f, title.x - icon.xMax() - 2, card.height * 0.4f);
    ASSERT_GE(free.width, 3);
    const int fill = CountNear(*shot, free, Color32::From(game::PanelColors::cardFill), 24);
    EXPECT_GE(fill, PixelsIn(*shot, free) * 9 / 10) << "the card is drawn";
    // The gold title is written on it.
    EXPECT_GT(CountNear(*shot, title, Color32::From(game::PanelColors::gold), 40), 30) << "the title is drawn";
    // And the icons are pictures drawn where they stand.
    std::vector<Image*> pictures{item->icon.get()};
    if (item->secondaryIcon->gameObject()->activeSelf()) pictures.push_back(item->secondaryIcon.get());
    for (Image* picture : pictures) {
      ASSERT_TRUE(picture->sprite) << picture->gameObject()->name;
      const Rect at = RectGeometry::WorldRect(picture->rectTransform());
      // Pictures with see-through edges still cover a good part of their box.
      EXPECT_LT(CountNear(*shot, at, Color32::From(game::PanelColors::cardFill), 24),
                static_cast<int>(at.width * at.height * 0.8f))
          << picture->gameObject()->name << " is drawn on the card";
    }
  }
  EXPECT_NE(std::find(titles.begin(), titles.end(), "First Stride"), titles.end());
  play.Stop();
}

}  // namespace
}  // namespace platform::test
