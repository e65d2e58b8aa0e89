// The overlay's cards for a batch longer than the screen holds: as many at
// a time as stay readable, the rest in later turns, every card up before
// the cards' own shrink, and the panel gone after the last turn.
#include <algorithm>
#include <set>
#include <string>

#include "core/results/AnnouncementBand.h"
#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/text/Str.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "progression/achievements/AchievementNotificationController.h"
#include "progression/achievements/AchievementNotificationItemController.h"
#include "progression/achievements/AchievementOverlay.h"
#include "tests/progression/achievements/AchievementFixture.h"

namespace game {
namespace {

TEST_F(AchievementTest, ALongBatchIsAnnouncedInReadableTurnsBeforeTheCardsShrink) {
  for (auto [w, h, count] : {std::tuple{450, 800, 14}, {800, 450, 14}, {450, 800, 3}}) {
    SCOPED_TRACE(::testing::Message() << w << "x" << h << ", " << count << " cards");
    engine::Screen::SetResolution(w, h);
    AchievementNotificationController* panel = AchievementOverlay::Ensure()->achievementNotificationController.get();
    ASSERT_NE(panel, nullptr);
    std::string json = R"({"achievements": [)";
    for (int i = 0; i < count; ++i)
      json += (i ? "," : "") + std::string(R"({"id": "n)") + std::to_string(w) + "-" + std::to_string(i) +
              R"(", "type": "GeneralAchievement"})";
    engine::Transform* cards = panel->collectedAchievementContainer.get();
    ASSERT_NE(cards, nullptr);
    // The batch's own cards: an earlier batch's go at the frame's end.
    std::set<engine::GameObject*> earlier;
    for (int i = 0; i < cards->childCount(); ++i) earlier.insert(cards->GetChild(i)->gameObject());
    panel->Show(Collection(json + "]}")->allAchievements);
    std::set<engine::GameObject*> seen;
    std::set<std::set<engine::GameObject*>> turns;
    const float start = engine::Time::time();
    for (int frame = 0; frame < 1200 && panel->gameObject()->activeSelf(); ++frame) {
      RunFrame();
      std::set<engine::GameObject*> up;
      for (int i = 0; i < cards->childCount(); ++i)
        if (engine::GameObject* card = cards->GetChild(i)->gameObject(); card->activeSelf() && !earlier.contains(card))
          up.insert(card);
      if (!panel->gameObject()->activeInHierarchy()) break;
      EXPECT_GE(cards->localScale.x, 0.75f - 0.01f) << "readable, frame " << frame;
      if (engine::Time::time() - start < AchievementNotificationItemController::kShrinkDelay) {
        seen.insert(up.begin(), up.end());
        turns.insert(up);
      }
    }
    EXPECT_EQ(static_cast<int>(seen.size()), count) << "every card is up before the shrink";
    EXPECT_EQ(turns.size() > 1, count > 10) << "a batch the screen holds comes in one turn";
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "the panel goes after its last turn";
  }
}

// A long title on the narrower cards of a wide window keeps one line and a
// readable size: without a second picture at the card's right it may run
// over that picture's place.
TEST_F(AchievementTest, ALongTitleKeepsOneReadableLineOnAWideWindowsCards) {
  engine::Screen::SetResolution(800, 450);
  AchievementNotificationController* panel = AchievementOverlay::Ensure()->achievementNotificationController.get();
  ASSERT_NE(panel, nullptr);
  const std::string title = "Versus, shooting and hop modes are now open";
  panel->Show(Collection(R"({"achievements": [{"id": "long-title", "title": ")" + title + R"("}]})")->allAchievements);
  RunFrame();
  engine::Transform* cards = panel->collectedAchievementContainer.get();
  ASSERT_TRUE(cards && cards->childCount() > 0);
  auto* item =
      cards->GetChild(cards->childCount() - 1)->gameObject()->GetComponent<AchievementNotificationItemController>();
  ASSERT_TRUE(item && item->txtTitle);
  engine::Text& shown = *item->txtTitle;
  ASSERT_EQ(shown.text, title);
  auto* box = dynamic_cast<engine::RectTransform*>(shown.transform());
  ASSERT_NE(box, nullptr);
  EXPECT_LE(shown.preferredWidth(), box->rect().width / 1.1f) << "one line, with room to spare at a small scale";
  EXPECT_GE(shown.fontSize, 18) << "readable";
}

// The lines a label's words take wrapped at its box's width, as it draws them.
int WrappedLines(engine::Text& label, float width) {
  const std::string whole = label.text;
  int lines = 0;
  std::string line;
  for (size_t at = 0; at <= whole.size();) {
    const size_t end = std::min(whole.find(' ', at), whole.size());
    const std::string word = whole.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    label.text = line.empty() ? word : line + " " + word;
    if (line.empty()) ++lines;
    else if (label.preferredWidth() > width) {
      ++lines;
      label.text = word;
    }
    line = label.text;
  }
  label.text = whole;
  return lines;
}

// Over a result in a wide window the cards stand in the band it keeps on its
// buttons, which a tall card scaled to the window's height leaves narrow:
// a card with no second picture lets its description run on into that
// picture's place, and its type is set so every line shows whole, as the
// window draws them (it leaves out a last line its whole height misses).
TEST_F(AchievementTest, OnAResultsNarrowBandACardsDescriptionShowsWhole) {
  // Letters as wide as the window's type draws them, not the even advance.
  struct FontWidths {
    FontWidths() {
      engine::TextLabel::SetWidthMeasure([](const engine::TextLabel& label) {
        float widest = 0;
        for (const std::string& line : engine::Str::Split(label.PlainText(), '\n'))
          widest = std::max(widest, 0.6f * static_cast<float>(line.size() * label.fontSize));
        return widest;
      });
    }
    ~FontWidths() { engine::TextLabel::SetWidthMeasure(nullptr); }
  } fontWidths;
  constexpr float kWindowLine = 1.164f;  // the window's type's line, of its size
  engine::Screen::SetResolution(800, 450);
  engine::GameObject* canvas = engine::GameObject::CreateUI("ResultCanvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* dock = engine::GameObject::CreateUI("Dock", canvas->transform());
  engine::GameObject* band = engine::GameObject::CreateUI("AnnouncementArea", dock->transform());
  auto* area = dynamic_cast<engine::RectTransform*>(band->transform());
  ASSERT_NE(area, nullptr);
  area->anchorMin = area->anchorMax = engine::Vector2(0.5f, 0.5f);
  area->sizeDelta = engine::Vector2(240, 110);  // screen pixels: about 380 of the overlay's units across
  dock->AddComponent<AnnouncementBand>()->area = area;
  AchievementNotificationController* panel = AchievementOverlay::Ensure()->achievementNotificationController.get();
  ASSERT_NE(panel, nullptr);
  int n = 0;
  for (const std::string content :
       {"Accuracy above 90 with fewer than 5 cools", "Précision au-dessus de 90, moins de 5 Moyen"}) {
    SCOPED_TRACE(content);
    panel->Show(Collection(R"({"achievements": [{"id": "narrow-band-)" + std::to_string(n++) +
                           R"(", "title": "Sharp Ears", "content": ")" + content + R"("}]})")
                    ->allAchievements);
    for (int frame = 0; frame < 3; ++frame) RunFrame();
    ASSERT_TRUE(band->activeSelf()) << "the cards stand in the band";
    engine::Transform* cards = panel->collectedAchievementContainer.get();
    ASSERT_TRUE(cards && cards->childCount() > 0);
    auto* item =
        cards->GetChild(cards->childCount() - 1)->gameObject()->GetComponent<AchievementNotificationItemController>();
    ASSERT_TRUE(item && item->txtContent);
    engine::Text& shown = *item->txtContent;
    ASSERT_EQ(shown.text, content);
    auto* box = dynamic_cast<engine::RectTransform*>(shown.transform());
    ASSERT_NE(box, nullptr);
    const int lines = WrappedLines(shown, box->rect().width);
    EXPECT_LE(static_cast<float>(lines * shown.fontSize) * kWindowLine, box->rect().height)
        << lines << " lines at " << shown.fontSize << " in " << box->rect().width << "x" << box->rect().height;
  }
}

}  // namespace
}  // namespace game
