/*
 * Opens the result screen in its scene and checks the text it reveals, its layout in windows of
 * many shapes, and what its buttons store, spend and start. A test sets up the level and the play,
 * opens the result and runs frames, since the screen prepares itself and reveals its lines over
 * time; the recorded services then tell which sounds, toasts, posts and adverts came of it. Layout
 * checks work in world rects and turn font sizes and text widths into world units through the
 * scale of the rect they belong to. Button tests first store the songs' lock state, then press,
 * and call the stored reward themselves where an advert should pay out.
 */
#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "base/store/GameClock.h"
#include "base/store/PlayerDataStore.h"
#include "core/play/scene/PanelLooks.h"
#include "core/results/ResultSceneLooks.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/render/Canvas.h"
#include "engine/text/Str.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectGeometry.h"
#include "misc/ads/BannerArea.h"
#include "tests/core/results/ResultFixture.h"
#include "ui/toolkit/TextScroller.h"

namespace game::testing {
namespace {

// Lines as wide as the game's bold type sets them.
void MeasureBoldLines() {
  // The measure applies to all labels and stays until it is set to null, so a test that calls this
  // function has to clear it at its end.
  engine::TextLabel::SetWidthMeasure([](const engine::TextLabel& label) {
    float widest = 0;
    // Plain text leaves out the colour tags, which take no room. A label such as the clear count
    // has two lines, so its width is that of the widest one.
    for (const std::string& line : engine::Str::Split(label.PlainText(), '\n'))
      widest = std::max(widest, BoldWidth(line, label.fontSize));
    return widest;
  });
}

// `drawn` (a world rect right of the judgement table) covers none of the
// result's other pieces: the score's one line in the middle of its row, the
// new best's pill, the coin panel, and each table line beside it, run down
// from the table's top left corner as wide as bold type sets it. Returns how
// many table lines stand beside it.
int ExpectClearOfTheResultsPieces(const KezGameResult& screen, const engine::Rect& drawn) {
  // The cast is unchecked, so just UI objects, which carry a RectTransform, may be passed in.
  auto world = [](engine::GameObject* go) {
    return engine::RectGeometry::WorldRect(static_cast<engine::RectTransform*>(go->transform()));
  };
  engine::Text* score = screen.txtScore.get();
  engine::Text* table = screen.txtResult.get();
  const engine::Rect row = world(score->gameObject());
  // World units to one canvas unit. A row 200 wide in its own units and 300 wide in the world
  // gives 1.5.
  const float scoreUnit = row.width / score->rectTransform()->rect().width;
  // The score's row may be taller than its line, so the line's foot is worked out from the centre.
  // With the centre at 500, a preferred height of 40 and a unit of 1.5 it lies at 500 - 30 = 470,
  // and the drawn rect must end there or lower.
  EXPECT_LE(drawn.yMax(), row.center().y - score->preferredHeight() * scoreUnit / 2) << "over the score";
  EXPECT_FALSE(drawn.Overlaps(world(screen.gNewHighScore.get()))) << "over the pill";
  EXPECT_FALSE(drawn.Overlaps(world(screen.coinRewardInfo.get()))) << "over the coins";
  const engine::Rect sheet = world(table->gameObject());
  const float sheetUnit = sheet.width / table->rectTransform()->rect().width;
  // The height of one table line in world units: font size times line spacing, scaled like the
  // table itself.
  const float lineHigh = static_cast<float>(table->fontSize) * table->lineSpacing * sheetUnit;
  const std::vector<std::string> lines = engine::Str::Split(table->PlainText(), '\n');
  int beside = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const float top = sheet.yMax() - static_cast<float>(i) * lineHigh, foot = top - lineHigh;
    // A line wholly above or below the drawn rect cannot be covered by it, and one that just
    // touches its edge does not count as beside it.
    if (foot >= drawn.yMax() || top <= drawn.yMin()) continue;
    ++beside;
    // The drawn rect has to begin at or after the end of this line's letters; the empty part of
    // the table to their right is free to use.
    EXPECT_GE(drawn.xMin(), sheet.xMin() + BoldWidth(lines[i], table->fontSize) * sheetUnit)
        << "covers \"" << lines[i] << "\"";
  }
  return beside;
}

// The result's "COMPLETE" read as `complete` while that is set.
struct CompleteWord : ITextTranslator {
  // While this is empty the lookup finds nothing, so the English word stays.
  std::string complete;
  std::optional<std::string> Lookup(const std::string& english) override {
    return english == "COMPLETE" && !complete.empty() ? std::optional(complete) : std::nullopt;
  }
};

std::shared_ptr<CompleteWord> TranslateComplete() {
  // The translator slot and the test share this one object, so a test changes the word for its
  // next result by setting `complete`, without installing it again.
  auto word = std::make_shared<CompleteWord>();
  ResultServices::translator = word;
  return word;
}

class KezGameResultTest : public ResultTest {
 protected:
  // The clips are told apart by name alone, as the service log records music as "BGM:" and the
  // clip's name.
  static std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    return engine::AudioClip::Create(name, 10, 1, 44100);
  }
  // The text with its colour tags still in it, so that comparisons cover colours and padding too.
  std::string Result() const { return screen->txtResult->text; }
};

TEST_F(KezGameResultTest, RevealShowsTheJudgementBlockOneLineEveryStep) {
  // The counts are given in the order of the judgement lines, and the total shown is their sum:
  // 120 + 30 + 7 + 2 + 1 = 160.
  SetPlay(true, 120, 30, 7, 2, 1);
  data->gameAccuracy = 93.33f;  // shown as the float's own short text
  data->ratingFC = "FC";
  data->topPercent = 95;  // no top line
  OpenResult();
  ASSERT_NE(screen, nullptr);
  RunFrames(2);  // the fixed step and the preparation
  EXPECT_EQ(Result(), "");
  // Compared character by character: the padding between word and number and the space before the
  // line break are part of the text.
  const std::vector<std::string> lines = {
      "TOTAL NOTES  160",
      "<color=#53A562>SICK!!            120</color> ",
      "<color=#5DBAE7>GOOD!            30</color> ",
      "<color=#E3BD54>BAD               7</color> ",
      "<color=#CA4B44>SHIT              2</color> ",
      "<color=#8B4BBB>MISSED          1</color> ",
      "ACCURACY:    93.33% ",
      "RATING:         FC",
  };
  std::string expected;
  // One step adds one line. The line break comes with the line it ends, so the text ends in a
  // break after each step but the last.
  for (size_t i = 0; i < lines.size(); ++i) {
    RunSeconds(KezGameResult::REVEAL_STEP);
    expected += lines[i] + (i + 1 < lines.size() ? "\n" : "");
    EXPECT_EQ(Result(), expected) << "line " << i;
  }
  // The last line does not yet finish the reveal: the flag is still down here and has to be up
  // within two more steps.
  EXPECT_FALSE(screen->isResultShown);
  RunSeconds(KezGameResult::REVEAL_STEP * 2);
  EXPECT_TRUE(screen->isResultShown);
  EXPECT_EQ(Result(), expected);
  EXPECT_EQ(screen->gameResultText->text, "<color=#FBEF73>VICTORY</color>");
  EXPECT_EQ(screen->txtSongName->text, "Singer wa - Song a1");
  EXPECT_EQ(services->Count("Banner:result-Singer wa"), 1);
  EXPECT_EQ(services->Count("HoldAppOpen"), 1);
}

// The title's trailing separator parts one pass of a running title from the
// next; a title that fits its line stands still without it.
TEST_F(KezGameResultTest, SongTitleEndsOnItsSeparatorOnlyWhileItRuns) {
  struct Case {
    float width;
    std::string title;
    bool runs;
  };
  for (const Case& c : std::vector<Case>{{10, "Singer wa - Song a1", false}, {5000, "Singer wa - Song a1 - ", true}}) {
    // This measure gives each label the same width whatever its text: 10 fits the title's line and
    // 5000 cannot. The width is copied in, because the measure stays installed after this pass of
    // the loop has ended.
    engine::TextLabel::SetWidthMeasure([w = c.width](const engine::TextLabel&) { return w; });
    SetPlay(true);
    OpenResult();
    RunFrames(2);
    auto* scroller = screen->txtSongName->gameObject()->GetComponent<TextScroller>();
    ASSERT_NE(scroller, nullptr);
    EXPECT_EQ(screen->txtSongName->text, c.title) << c.width;
    // A title at rest has no running pass, so this tells whether it really scrolls and not just
    // how its text ends.
    EXPECT_EQ(scroller->runningPass() != nullptr, c.runs) << c.width;
  }
  // Takes the fixed width away again, so that later layouts are not measured with it.
  engine::TextLabel::SetWidthMeasure(nullptr);
}

// The first case sets both practice and bot play, to show that the practice note wins and that one
// note leads, not two.
TEST_F(KezGameResultTest, PracticeAndBotPlaysLeadWithTheirNoteAndDropTheTopLine) {
  struct Case {
    bool practice, bot;
    std::string first;
  };
  for (const auto& c :
       std::vector<Case>{{true, true, "PRACTICE MODE\n"}, {false, true, "BOT PLAY\n"}, {false, false, "TOTAL NOTES"}}) {
    if (c.practice) level->SetGameMode(GameMode::PracticeFreePlay);
    else level->SetGameMode(GameMode::FreePlay);
    level->isBotPlay = c.bot;
    SetPlay(false);
    // At 90 a play earns its top line, while the reveal test gets none at 95. A missing line in
    // the first two cases is therefore due to their note.
    data->topPercent = 90;
    OpenResult();
    // Long enough for the whole block to be revealed, so the absence of the top line is final and
    // not just early.
    RunSeconds(10);
    EXPECT_TRUE(engine::Str::StartsWith(Result(), c.first)) << Result();
    EXPECT_EQ(engine::Str::Contains(Result(), "Top 90% player"), !c.practice && !c.bot) << Result();
    EXPECT_EQ(screen->gameResultText->text, "<color=#FF1300>LOSE</color>");
  }
}

// The score is filled up to ten characters: 12345 has five digits and gets five dark zeros, 0 gets
// nine, and a ten-digit score leaves the colour tags with nothing between them.
TEST_F(KezGameResultTest, ScoreShowsDarkZerosUpToTenCharacters) {
  EXPECT_EQ(KezGameResult::ScoreText(12345), "<color=#0A09AB>00000</color>12345");
  EXPECT_EQ(KezGameResult::ScoreText(0), "<color=#0A09AB>000000000</color>0");
  EXPECT_EQ(KezGameResult::ScoreText(1234567890), "<color=#0A09AB></color>1234567890");
}

TEST_F(KezGameResultTest, MusicFollowsAccuracyAndDecorationFollowsRating) {
  struct Case {
    bool won;
    float accuracy;
    RatingLevel rating;
    std::string music;
    std::string group;
  };
  // For a won play 90 already earns the perfect music, 50 still the normal one and 49.9 no longer
  // does; a lost play gets the lowest music even at 95. The decoration goes by the rating instead,
  // with None sharing the group of Bad.
  const std::vector<Case> cases = {
      {true, 90.f, RatingLevel::Excellent, "perfect", "GroupExcellent"},
      {true, 50.f, RatingLevel::Good, "normal", "GroupGood"},
      {true, 49.9f, RatingLevel::Bad, "shit", "GroupShit"},
      {true, 99.f, RatingLevel::PerfectGold, "perfect", "GroupPerfect"},
      {true, 60.f, RatingLevel::None, "normal", "GroupShit"},
      {false, 95.f, RatingLevel::Perfect, "shit", "GroupLose"},
  };
  for (const auto& c : cases) {
    SetPlay(c.won);
    data->matchRecorder->Accuracy = c.accuracy;
    data->ratingLevel = c.rating;
    OpenResult();
    // Opening the result writes to the same log, so it is emptied here and the count below belongs
    // to the direct call of ShowRatingGroup.
    services->log.clear();
    // The named clips are put in after opening and before the call, so that the log can say which
    // of the three was chosen.
    screen->bgmNormal = Clip("normal");
    screen->bgmPerfect = Clip("perfect");
    screen->bgmShit = Clip("shit");
    screen->ShowRatingGroup();
    EXPECT_EQ(services->Count("BGM:" + c.music), 1) << c.accuracy;
    // Collects whichever of the seven groups is showing, so a group too many fails as well as a
    // missing one. Both lists are sorted because the order carries no meaning.
    std::vector<std::string> shown;
    for (auto* g :
         {screen->groupWin.get(), screen->groupLose.get(), screen->groupPerfect.get(), screen->groupExcellent.get(),
          screen->groupGreat.get(), screen->groupGood.get(), screen->groupShit.get()})
      if (g->activeSelf()) shown.push_back(g->name);
    std::vector<std::string> expected =
        c.won ? std::vector<std::string>{"GroupWin", c.group} : std::vector<std::string>{"GroupLose"};
    std::sort(shown.begin(), shown.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected) << c.accuracy;
  }
}

TEST_F(KezGameResultTest, NewBestBadgeAndCoinPanel) {
  // The badge shows what the play recorded: a raised best, not one that
  // only ties it nor the score of a play that records nothing (auto play).
  struct Case {
    const char* name;
    int score;
    bool ranked;
    bool badge;
  };
  // The cases build on each other through the stored best. The first sets it to 500, the second
  // ties it, the third scores 900 without recording it, and so 600 still counts as a new best in
  // the fourth.
  const Case cases[] = {
      {"a first score", 500, true, true},
      {"the same score again", 500, true, false},
      {"an auto play's higher score", 900, false, false},
      {"a higher score", 600, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetPlay(true);
    data->coinBonus = 0;
    // The score is brought to zero first, so that the amount added is the play's whole score.
    level->currentScore = 0;
    // Has to run before the result opens, because the badge shows what this call recorded.
    level->AddScore(c.score, false, c.ranked);
    OpenResult();
    RunFrames(3);
    EXPECT_EQ(Active(screen->gNewHighScore), c.badge);
    EXPECT_FALSE(Active(screen->coinRewardInfo));
  }

  // Far above the stored best of 600, yet a play with a custom song shows no badge. The coin panel
  // shows with a bonus of 3, where the bonus of 0 above kept it hidden.
  level->AddScore(10000, true, true);
  data->hasCustomSong = true;
  data->coinBonus = 3;
  OpenResult();
  RunFrames(3);
  EXPECT_FALSE(Active(screen->gNewHighScore));
  EXPECT_TRUE(Active(screen->coinRewardInfo));
}

TEST_F(KezGameResultTest, RatingPromptAsksOncePerIntervalAndStoresAReadableTime) {
  SetPlay(true);
  data->topPercent = 5;
  OpenResult();
  RunFrame();
  EXPECT_EQ(services->Count("Review"), 1);
  // The time is read back as the stored text, so the two checks below also prove that what was
  // written can be parsed again.
  const std::string stored = PlayerDataStore::GetLastTimeShowRateGame();
  // Right after the prompt the next one is not due; 25 hours later it is.
  EXPECT_FALSE(KezGameResult::RatePromptDue(stored, GameClock::GetNow()));
  EXPECT_TRUE(KezGameResult::RatePromptDue(stored, GameClock::GetNow().AddHours(25)));
  // A damaged stored value does not stop the screen.
  EXPECT_TRUE(KezGameResult::RatePromptDue("not a date", GameClock::GetNow()));

  // A second result inside the interval. The count covers the whole test, so it stays at 1 if this
  // opening asks for nothing.
  OpenResult();
  RunFrame();
  EXPECT_EQ(services->Count("Review"), 1);
}

TEST_F(KezGameResultTest, WhatStandsOnTheButtonsKeepsTheSongsListAboveIt) {
  SetPlay(true);
  data->topPercent = 5;
  OpenResult();
  RunFrame();
  engine::Transform* dock = screen->transform()->Find(KezGameResult::kBannerDockName);
  ASSERT_NE(dock, nullptr);
  EXPECT_EQ(services->reviewOver, dock) << "the rating prompt is asked to stand among the dock's objects";
  // The list's floor with nothing on the buttons, to which it must return when the panel is hidden
  // or out of sight.
  const float bare = ResultShape::ListFloor(*screen);
  // A panel as the prompt stands there: on the buttons, with its question in it.
  engine::GameObject* panel = engine::GameObject::CreateUI("Standing", dock);
  // Anchored and pivoted at the dock's bottom centre, so the panel's foot is at 176 and its top at
  // 176 + 240 = 416.
  PlaceRect(panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 176}, {380, 240});
  engine::GameObject::CreateUI("Question", panel->transform());
  auto list = [&] {
    return engine::RectGeometry::WorldRect(static_cast<engine::RectTransform*>(screen->container.get()));
  };
  auto top = [&] {
    return engine::RectGeometry::WorldRect(static_cast<engine::RectTransform*>(panel->transform())).yMax();
  };
  struct Case {
    const char* what;
    float y;
    bool active;
    float floor;
    float scale = 1;
  };
  // The floor lies 10 above the panel's visible top: 176 + 240 + 10 = 426 at full size and 176 +
  // 120 + 10 = 306 at half scale. Slid down to -320 its top is at -80, below the dock's foot, so
  // it no longer pushes the list up.
  for (const Case& c :
       {Case{"shown", 176, true, 176 + 240 + 10}, Case{"slid below the foot", -320, true, bare},
        Case{"hidden", 176, false, bare}, Case{"shrunk about its foot", 176, true, 176 + 120 + 10, 0.5f}}) {
    SCOPED_TRACE(c.what);
    static_cast<engine::RectTransform*>(panel->transform())->anchoredPosition.y = c.y;
    panel->transform()->localScale = engine::Vector3(c.scale, c.scale, 1);
    panel->SetActive(c.active);
    // The panel is moved, scaled or hidden behind the screen's back, and one frame has to be
    // enough for the screen to notice.
    RunFrame();
    EXPECT_FLOAT_EQ(ResultShape::ListFloor(*screen), c.floor);
    // Just the cases with the panel in sight have a top to stay above; in the others the list may
    // reach down past where it was.
    if (c.active && c.y > 0) {
      EXPECT_GE(list().y, top()) << "the list ends above it";
    }
  }
}

// The band the achievement cards stand in over a result: on the buttons,
// under the songs, which end above it while it shows and take the room back
// after, and under the corner buttons however little room a banner leaves.
TEST_F(KezGameResultTest, AnnouncementsStandOnTheButtonsUnderTheSongsAndTheCornerButtons) {
  struct Case {
    int width, height;
    // With 0.16, a canvas 1000 wide would give up 160 of its height to the banner.
    float banner;  // the banner's height over the canvas's width
  };
  for (const Case& c : {Case{450, 800, 0}, Case{1080, 1920, 0}, Case{800, 450, 0}, Case{800, 450, 0.16f},
                        Case{1280, 600, 0.16f}, Case{600, 600, 0.16f}, Case{600, 600, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << ", banner " << c.banner);
    // Window size and banner are set before the result opens, so that it is laid out for them from
    // the start.
    engine::Screen::SetResolution(c.width, c.height);
    BannerArea::HeightDevideWidth() = c.banner;
    SetPlay(true);
    OpenResult();
    RunFrames(2);
    engine::RectTransform* area = screen->announcementArea.get();
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->gameObject()->activeSelf()) << "shown only while cards stand in it";
    auto box = [](engine::Transform* t) {
      return engine::RectGeometry::WorldRect(static_cast<engine::RectTransform*>(t));
    };
    engine::Transform* bar = screen->transform()->Find(std::string(KezGameResult::kBannerDockName) + "/ButtonBar");
    ASSERT_TRUE(bar && screen->container && screen->buttonLeaderboardPP);
    // Shown by hand with no card in it, since it is the band's being active that makes the songs
    // give way. The layout gets two frames to follow.
    area->gameObject()->SetActive(true);
    RunFrames(2);
    // Kept as a copy, because the last check compares the list with the band's place after the
    // band is hidden again.
    const engine::Rect band = box(area);
    EXPECT_GT(band.height, 0);
    EXPECT_GE(band.y, box(bar).yMax()) << "on the buttons";
    // Above it, or left too low for a row, showing none and taking no tap.
    const bool noSongs = !engine::CanvasGroup::BlocksRaycasts(screen->container->gameObject());
    EXPECT_TRUE(noSongs || box(screen->container.get()).y >= band.yMax()) << "the songs end above it";
    EXPECT_LE(band.yMax(), box(screen->buttonLeaderboardPP->transform()).y) << "under the corner buttons";
    // In windows wider than they are tall the band is held to the buttons, the songs and the
    // corner buttons alone. The height of a readable card and the table and coin panel above it
    // are checked just for tall and square windows.
    if (c.width <= c.height) {
      // A window near square under a banner draws the part above smaller to leave it room.
      EXPECT_GE(area->rect().height, KezGameResult::kTallBandLeast) << "room for a card a player reads";
      EXPECT_LE(band.yMax(), box(screen->txtResult->transform()).y) << "under the table";
      EXPECT_LE(band.yMax(), box(screen->coinRewardInfo->transform()).y) << "under the coin panel";
    }
    area->gameObject()->SetActive(false);
    RunFrames(2);
    EXPECT_LT(box(screen->container.get()).y, band.yMax()) << "the songs take the room back";
  }
  // The banner height is static, so it goes back to zero for the tests that follow.
  BannerArea::HeightDevideWidth() = 0;
}

TEST_F(KezGameResultTest, TheClearCountSwellsWithinTheScreen) {
  MeasureBoldLines();
  auto word = TranslateComplete();
  // Through the count and its closing punch, in tall and wide windows, the
  // counter's widest line at each frame's scale stays on the screen.
  for (const char* complete : {"", "ABGESCHLOSSEN"})
    for (auto [w, h] : {std::pair{450, 800}, {1080, 1920}, {800, 450}, {1024, 768}}) {
      SCOPED_TRACE(::testing::Message() << w << "x" << h << " " << complete);
      // An empty word keeps the English COMPLETE with its 8 letters; the German one has 13 and
      // makes the counter's widest line longer.
      word->complete = complete;
      engine::Screen::SetResolution(w, h);
      SetPlay(true);
      OpenResult();
      engine::Text* counter = screen->accuracyNumberRunning.get();
      ASSERT_NE(counter, nullptr);
      auto* root = static_cast<engine::RectTransform*>(screen->transform());
      // The layout may already scale the counter at rest, so the swell is judged as a ratio to
      // this value and not as a plain scale.
      const float rest = counter->rectTransform()->localScale.x;  // as the column scales it
      float largest = 0;
      // The count normally ends the loop by hiding itself. The limit of 180 frames stops a count
      // that never ends, which the last check then reports.
      for (int frame = 0; frame < 180 && counter->gameObject()->activeInHierarchy(); ++frame) {
        RunFrame();
        auto* rect = counter->rectTransform();
        const engine::Rect box = engine::RectGeometry::WorldRect(rect), space = engine::RectGeometry::WorldRect(root);
        // World units to a canvas unit of the counter, its swell included.
        const float unit = box.width / rect->rect().width;
        // Half the width of the letters and not of the rect, since text may be wider than its
        // rect. A preferred width of 200 at a unit of 1.5 gives 150 to each side of the centre.
        const float half = counter->preferredWidth() * unit / 2;
        largest = std::max(largest, rect->localScale.x);
        EXPECT_GE(box.center().x - half, space.xMin()) << "frame " << frame;
        EXPECT_LE(box.center().x + half, space.xMax()) << "frame " << frame << ": " << counter->text;
      }
      // Without this the checks above would also pass for a count that never grew, and would say
      // nothing about the swell.
      EXPECT_GT(largest / rest, 1.5f) << "the punch swelled it";
      EXPECT_FALSE(counter->gameObject()->activeSelf()) << "it gives way once the punch is over";
    }
  engine::TextLabel::SetWidthMeasure(nullptr);
}

// Through the count and its punch, in tall, wide, 4:3 and near square
// windows, in English and French, the counter's widest line at each frame's
// scale covers none of its neighbours' letters: the score's line, the new
// best's pill, the coin panel and the judgement table's lines beside it (run
// down from its rect's top left corner, each as wide as bold type sets
// them); at rest it is drawn in type a player reads.
TEST_F(KezGameResultTest, TheClearCountSwellsClearOfTheScoreThePillTheTableAndTheCoins) {
  MeasureBoldLines();
  auto word = TranslateComplete();
  for (const char* complete : {"", "TERMINÉ"})
    for (auto [w, h] :
         {std::pair{450, 800}, {1080, 1920}, {800, 450}, {1024, 768}, {800, 600}, {620, 560}, {700, 700}, {600, 600}}) {
      SCOPED_TRACE(::testing::Message() << w << "x" << h << " " << complete);
      word->complete = complete;
      engine::Screen::SetResolution(w, h);
      SetPlay(true);
      // The coin bonus and the new best bring up the coin panel and the pill; hidden, they would
      // leave the counter nothing to keep clear of.
      data->coinBonus = 5;
      level->isNewHighScore = true;
      OpenResult();
      engine::Text* counter = screen->accuracyNumberRunning.get();
      engine::Text* table = screen->txtResult.get();
      engine::Text* score = screen->txtScore.get();
      ASSERT_TRUE(counter && table && score);
      int beside = 0;  // frames with a table line beside the counter's
      float smallest = 1e9f;
      for (int frame = 0; frame < 180 && counter->gameObject()->activeInHierarchy(); ++frame) {
        RunFrame();
        ASSERT_TRUE(Active(screen->gNewHighScore) && Active(screen->coinRewardInfo));
        const engine::Rect box = engine::RectGeometry::WorldRect(counter->rectTransform());
        const float unit = box.width / counter->rectTransform()->rect().width;
        const float halfWide = counter->preferredWidth() * unit / 2, halfHigh = counter->preferredHeight() * unit / 2;
        // The box of the letters as drawn: centred on the counter's rect, but as large as the text
        // at this frame's scale.
        const engine::Rect drawn(box.center().x - halfWide, box.center().y - halfHigh, 2 * halfWide, 2 * halfHigh);
        // The first frame comes before the swell, so it gives the type at its smallest. A font
        // size of 30 at a unit of 0.4 makes 12 pixels, above the least of 8 asked for below.
        if (frame == 0) smallest = static_cast<float>(counter->fontSize) * unit;  // world units are pixels
        SCOPED_TRACE(::testing::Message() << "frame " << frame << ": " << counter->text);
        beside += ExpectClearOfTheResultsPieces(*screen, drawn);
      }
      // Shows that the table check had lines to compare; with none beside the counter it would
      // pass without testing anything.
      EXPECT_GT(beside, 0) << "the counter stands beside the table's first lines";
      EXPECT_GE(smallest, 8) << "pixels of its type at rest";
    }
  engine::TextLabel::SetWidthMeasure(nullptr);
}

TEST_F(KezGameResultTest, StoryScoreIsPostedOnlyForNamedPlayersOnRealWeeks) {
  level->SetGameMode(GameMode::StoryMode);
  level->currentSongId = level->GetCurrentSongIndex("b1");  // week 1; week 0 is never posted
  ASSERT_EQ(level->GetCurrentSong()->week, 1);
  // The level's current score is the number expected in the post below.
  level->currentScore = 700;
  SetPlay(true);
  data->topPercent = 3;
  OpenResult();
  RunFrame();
  ASSERT_EQ(services->posts.size(), 1u);
  EXPECT_EQ(services->posts[0], std::make_pair(GameMode::StoryMode, 700));

  // The same week and score once more, now without a player name. The list keeps its single post
  // from the first opening.
  services->playerName = false;
  OpenResult();
  RunFrame();
  EXPECT_EQ(services->posts.size(), 1u);
}

// ---- buttons ----

struct ButtonState {
  // Tests fill this with plain braced lists of bools, so the order of the fields is the order of
  // the values there and in Buttons. Swapping two fields would still compile and quietly change
  // what the tests ask for.
  bool home, next, unlockNext, replay, unlockReplay, coinNext;
};

class KezButtonsTest : public KezGameResultTest {
 protected:
  ButtonState Buttons() const {
    return {Active(screen->btnHome),
            Active(screen->btnNext),
            Active(screen->btnUnlockAndNext),
            Active(screen->btnReplay),
            Active(screen->btnUnlockAndReplay),
            Active(screen->btnUnlockByCoinAndNext)};
  }
  // Each button has its own check, so one wrong state does not hide the others and the message
  // names the button and the case.
  void Expect(const ButtonState& want, const std::string& label) const {
    auto got = Buttons();
    EXPECT_EQ(got.home, want.home) << label << " home";
    EXPECT_EQ(got.next, want.next) << label << " next";
    EXPECT_EQ(got.unlockNext, want.unlockNext) << label << " unlock-next";
    EXPECT_EQ(got.replay, want.replay) << label << " replay";
    EXPECT_EQ(got.unlockReplay, want.unlockReplay) << label << " unlock-replay";
    EXPECT_EQ(got.coinNext, want.coinNext) << label << " coin-next";
  }
  // Makes song 0 the unlocked current song and gives its next song the unlock type, an advert
  // price of 3 and the lock state asked for. It writes to the level's own song, so later calls of
  // GetNextSong see these values. It must run before OpenResult, as the screen picks its buttons
  // from them.
  void PrepareFreePlay(SongUnlockType nextType, bool nextUnlocked) {
    level->SetGameMode(GameMode::FreePlay);
    level->currentSongId = 0;
    PlayerDataStore::SetSongUnlocked(GameMode::FreePlay, level->GetCurrentSong()->id, 1);
    auto next = level->GetNextSong();
    next->unlockType = nextType;
    next->IsOnline = true;
    next->costAds = 3;
    PlayerDataStore::SetSongUnlocked(GameMode::FreePlay, next->id, nextUnlocked ? 1 : 0);
  }
};

TEST_F(KezButtonsTest, FreePlayNextSongRuleByUnlockType) {
  struct Case {
    SongUnlockType type;
    bool unlocked;
    int coinSystem;
    ButtonState want;
  };
  // An unlocked next song can simply be played. A locked one gets a button just for a way that is
  // open: none for coins while the coin system is off, none for an event song, and both the advert
  // and the coin button for ALL. Home and Replay stay in all four cases.
  const std::vector<Case> cases = {
      {SongUnlockType::BY_ADS, true, 1, {true, true, false, true, false, false}},
      {SongUnlockType::BY_COIN, false, 0, {true, false, false, true, false, false}},
      {SongUnlockType::BY_EVENT, false, 1, {true, false, false, true, false, false}},
      {SongUnlockType::ALL, false, 1, {true, false, true, true, false, true}},
  };
  for (const auto& c : cases) {
    // Set before the result opens, because the coin button depends on it.
    GameConfig::IS_COIN_SYSTEM_ENABLED = c.coinSystem;
    PrepareFreePlay(c.type, c.unlocked);
    SetPlay(true);
    OpenResult();
    RunFrame();
    Expect(c.want, EnumTable<SongUnlockType>::ToString(c.type));
  }
  // The last case fills both counters.
  EXPECT_EQ(screen->txtNumAdsRemainNextSong->text, "x3");
  EXPECT_EQ(screen->txtNumCoinNeedNextSong->text, std::to_string(level->GetNextSong()->GetCoinToUnlock()));
}

TEST_F(KezButtonsTest, LostFreePlayOffersReplayOrWatchAdReplay) {
  // The next song is locked but could be bought either way, so it is the loss alone that keeps its
  // buttons away.
  PrepareFreePlay(SongUnlockType::ALL, false);
  SetPlay(false);
  OpenResult();
  RunFrame();
  EXPECT_FALSE(Active(screen->btnNext));
  EXPECT_FALSE(Active(screen->btnUnlockAndNext));
  EXPECT_FALSE(Active(screen->btnUnlockByCoinAndNext)) << "no price to pay for a next song it does not offer";
  EXPECT_TRUE(Active(screen->btnReplay));
  EXPECT_TRUE(Active(screen->btnReplayPractice));
  // Home, Replay and the longer Practice side by side, their captions alike.
  for (const auto* button : {&screen->btnHome, &screen->btnReplay}) {
    auto* label = (*button)->transform()->Find("Label")->GetComponent<engine::Text>();
    auto* practice = screen->btnReplayPractice->transform()->Find("Label")->GetComponent<engine::Text>();
    EXPECT_EQ(label->fontSize, practice->fontSize) << (*button)->name;
  }

  // Now the current song itself is locked, so a plain replay is not allowed and the button that
  // unlocks first takes its place.
  PlayerDataStore::SetSongUnlocked(GameMode::FreePlay, level->GetCurrentSong()->id, 0);
  // A song that is not online takes its advert price from the setting below instead of its own,
  // which is why the label reads x2.
  level->GetCurrentSong()->IsOnline = false;
  GameConfig::NUMBER_ADS_TO_UNLOCK_SONG = 2;
  OpenResult();
  RunFrame();
  EXPECT_FALSE(Active(screen->btnReplay));
  EXPECT_TRUE(Active(screen->btnUnlockAndReplay));
  EXPECT_EQ(screen->txtNumAdsRemainCurrentSong->text, "x2");
}

TEST_F(KezButtonsTest, StoryModeShowsNextAfterAWinAndHomeReplayAfterALoss) {
  level->SetGameMode(GameMode::StoryMode);
  SetPlay(true);
  OpenResult();
  RunFrame();
  // A won story play offers just the way on, without even Home; a lost one turns that round and
  // offers Home and Replay.
  Expect({false, true, false, false, false, false}, "won");
  EXPECT_FALSE(Active(screen->btnReplayPractice));
  SetPlay(false);
  OpenResult();
  RunFrame();
  Expect({true, false, false, true, false, false}, "lost");
  EXPECT_TRUE(Active(screen->btnReplayPractice));
}

TEST_F(KezButtonsTest, CoinUnlockSpendsOnceAndMovesOn) {
  PrepareFreePlay(SongUnlockType::ALL, false);
  SetPlay(true);
  OpenResult();
  RunFrame();
  auto next = level->GetNextSong();
  next->NumCoinUnlockRuntime = 50;  // a price a balance can fall short of
  // Asked for after the runtime price is set, since it is worked out from it.
  const int price = next->GetCoinToUnlock();
  // One coin short: the press has to end in a toast, with the song still locked.
  PlayerDataStore::SetPlayerCoin(price - 1);
  screen->OnClickButtonUnlockByCoinAndNext();
  EXPECT_EQ(services->Count("Toast:Not enough coin!"), 1);
  EXPECT_FALSE(PlayerDataStore::IsSongUnlocked(GameMode::FreePlay, next->id));

  PlayerDataStore::SetPlayerCoin(price);  // exactly enough
  screen->OnClickButtonUnlockByCoinAndNext();
  screen->OnClickButtonUnlockByCoinAndNext();  // a double tap spends nothing more
  EXPECT_TRUE(PlayerDataStore::IsSongUnlocked(GameMode::FreePlay, next->id));
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), 0);
  // Both on disk as the screen says so: a kill now loses neither, nor gets the song free.
  const auto& disk = settings().committed();
  // Ends the test if the key is missing, before at() is called with it.
  ASSERT_TRUE(disk.count("PlayerCoin"));
  EXPECT_EQ(disk.at("PlayerCoin").intValue, 0);
  ASSERT_TRUE(disk.count("unlock_song_FreePlay_" + next->id));
  EXPECT_EQ(disk.at("unlock_song_FreePlay_" + next->id).intValue, 1);
  // One toast and one started song for the two presses made with enough coins: the second finds
  // the song already unlocked.
  EXPECT_EQ(services->Count("Toast:Unlocked successfully"), 1);
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].song->id, next->id);
}

TEST_F(KezButtonsTest, AdUnlockCountsEachAdAndUnlocksOnTheLast) {
  // The price is three adverts. With two already watched, this one is the third and unlocks the
  // song; from zero it just raises the count to 1.
  for (int watchedBefore : {2, 0}) {
    played.clear();
    services->log.clear();
    PrepareFreePlay(SongUnlockType::ALL, false);
    auto next = level->GetNextSong();
    PlayerDataStore::SetSongAdsCount(GameMode::FreePlay, next->id, watchedBefore);
    SetPlay(true);
    OpenResult();
    RunFrame();
    // The press itself counts nothing; it hands over a callback, which is run below as if the
    // advert had been watched to its end.
    screen->OnClickBtnUnlockAndNext();
    ASSERT_EQ(services->rewards.size(), 1u);
    // Copied out before the list is cleared, because clearing destroys the stored callback.
    auto reward = services->rewards[0];
    services->rewards.clear();
    reward();
    EXPECT_EQ(PlayerDataStore::GetSongAdsCount(GameMode::FreePlay, next->id), watchedBefore + 1);
    EXPECT_EQ(PlayerDataStore::IsSongUnlocked(GameMode::FreePlay, next->id), watchedBefore == 2);
    EXPECT_EQ(services->Count("Toast:Unlocked successfully"), watchedBefore == 2 ? 1 : 0);
    EXPECT_EQ(services->Count("Event:FreePlay:WatchAds:" + next->id), 1);
    EXPECT_EQ(played.size(), 1u);  // moves on either way
    level->currentSongId = 0;
  }
}

TEST_F(KezButtonsTest, NoAdAvailableToastsAndStoresNothing) {
  PrepareFreePlay(SongUnlockType::ALL, false);
  // With no advert to be had, the press must stop at its toast: no advert counted, no reward
  // pending and no song started.
  services->rewardedAvailable = false;
  SetPlay(true);
  OpenResult();
  RunFrame();
  screen->OnClickBtnUnlockAndNext();
  EXPECT_EQ(services->Count("Toast:No ads or network is not available, please try again later"), 1);
  EXPECT_EQ(PlayerDataStore::GetSongAdsCount(GameMode::FreePlay, level->GetNextSong()->id), 0);
  EXPECT_TRUE(played.empty());
}

TEST_F(KezButtonsTest, ReplayButtonRunsOnceThroughTheHeldLoad) {
  PrepareFreePlay(SongUnlockType::ALL, true);
  SetPlay(true);
  OpenResult();
  RunFrame();
  BoostState::Flag(BoostType::Health) = true;
  // Goes through the button's own event, so the wiring from the button to its handler is tested
  // too, unlike the direct calls elsewhere.
  screen->btnReplay->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_FALSE(BoostState::Flag(BoostType::Health)) << "the replay starts without the boosts armed so far";
  screen->OnClickBtnReplay();  // ignored: a replay is under way
  EXPECT_TRUE(controller->isReplayPress);
  RunSeconds(2.0);
  // Two presses leave one entry, so the second did not bring up another advert or another load.
  EXPECT_EQ(services->Count("Ads"), 1);
  EXPECT_EQ(ActiveScene(), SceneController::SCENE_GAME);
}

TEST_F(KezButtonsTest, TwoRewardsForTheCurrentSongStartOneReplay) {
  PrepareFreePlay(SongUnlockType::ALL, true);
  SetPlay(true);
  OpenResult();
  RunFrame();
  // Both presses come before either advert has paid, so neither can know of the other and two
  // rewards are waiting.
  screen->OnClickBtnUnlockAndReplay();
  screen->OnClickBtnUnlockAndReplay();
  ASSERT_EQ(services->rewards.size(), 2u);
  // The callbacks run from a copy, so that a reward which changes the service's list cannot
  // disturb the loop.
  auto rewards = services->rewards;
  for (auto& r : rewards) r();
  RunSeconds(2.0);
  EXPECT_EQ(services->Count("Ads"), 1);
  // Both adverts were watched, so both are counted, although just one replay starts.
  EXPECT_EQ(PlayerDataStore::GetSongAdsCount(GameMode::FreePlay, level->GetCurrentSong()->id), 2);
}

TEST_F(KezButtonsTest, NewVersionGateRunsTheActionOnlyWhenThePlayerDeclines) {
  // Answers at once for the player: accepting the new version drops the pending action, declining
  // runs it.
  struct Notice : INewVersionNotice {
    bool accept = true;
    int asked = 0;
    void CheckAndShowNewGameVersionPopup(const std::shared_ptr<Song>&, const std::string&,
                                         std::function<void()> action) override {
      ++asked;
      if (!accept) action();
    }
  };
  // The test keeps its own pointer to the notice, to change the answer between the two presses and
  // to read how often it was asked.
  auto notice = std::make_shared<Notice>();
  ResultServices::notice = notice;
  GameConfig::NEW_VERSION_GAME_URL = "https://example.org/new";
  PrepareFreePlay(SongUnlockType::ALL, true);
  SetPlay(true);
  OpenResult();
  RunFrame();
  screen->OnClickBtnNext();
  EXPECT_EQ(notice->asked, 1);
  // Accepting leaves the result as it was, so the same button can be pressed again below with the
  // other answer.
  EXPECT_TRUE(played.empty());
  notice->accept = false;
  screen->OnClickBtnNext();
  EXPECT_EQ(played.size(), 1u);
}

// A wiring that left the notice out is named in the log, and the player goes on.
TEST_F(KezButtonsTest, AnEmptyNoticeSlotIsNamedAndThePlayerGoesOn) {
  ResultServices::notice = nullptr;
  PrepareFreePlay(SongUnlockType::ALL, true);
  SetPlay(true);
  OpenResult();
  RunFrame();
  // Capturing starts after the result has opened, so the error found below was logged by the
  // press.
  engine::LogCapture log;
  screen->OnClickBtnNext();
  EXPECT_EQ(played.size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ResultServices::notice is not installed"));
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(KezGameResultTest, AccuracyCountEndsOnTheDecorationAndGivesWay) {
  SetPlay(true, 0, 0, 0, 0, 0);  // nothing cleared: the count ends at once
  data->topPercent = 40;
  data->ratingLevel = RatingLevel::Great;
  OpenResult();
  RunFrame();  // the screen's start-up
  EXPECT_TRUE(Active(screen->groupGreat));
  EXPECT_EQ(services->Count("SFX:confirmMenu"), 1);
  // The object is kept for the check below, since the counter is switched off and not destroyed
  // when it gives way.
  auto* counter = screen->accuracyNumberRunning->gameObject();
  EXPECT_EQ(screen->accuracyNumberRunning->text, "COMPLETE\n0");
  // Covers the closing punch, after which the counter has to be gone.
  RunSeconds(0.6);
  EXPECT_FALSE(counter->activeSelf());

  // Three of four notes count as hit: 3 / (3 + 1) gives the 75 that the counter ends on.
  SetPlay(true, 3, 0, 0, 1, 0);  // 75 %
  OpenResult();
  RunFrame();
  // The count now takes time, so the decoration must not show on the first frame as it did for the
  // empty play.
  EXPECT_FALSE(Active(screen->groupGreat));
  // The count runs for accuracyTimeRun; the extra 0.1 s lets the frame after its end bring up the
  // decoration.
  RunSeconds(screen->accuracyTimeRun + 0.1);
  EXPECT_TRUE(Active(screen->groupGreat));
  EXPECT_EQ(screen->accuracyNumberRunning->text, "COMPLETE\n75");
}

// A won play's rating stamp: nothing of it is drawn while the clear count
// stands; then its group's word lands in the room the count left, in tall,
// wide, 4:3 and square windows, clear of the score's line, the new best's
// pill, the coin panel and the judgement table's lines, in type a player reads.
TEST_F(KezGameResultTest, TheRatingStampLandsWhereTheCountEndsClearOfItsNeighbours) {
  MeasureBoldLines();
  auto world = [](engine::GameObject* go) {
    return engine::RectGeometry::WorldRect(static_cast<engine::RectTransform*>(go->transform()));
  };
  struct Case {
    RatingLevel level;
    // A pointer to the member and not to an object: each case opens a new result, and the group
    // has to be taken from that one's screen.
    engine::Ref<engine::GameObject> KezGameResult::*group;
    const char* word;
  };
  // Each rating has its own group and word. Bad stands in groupShit, the group that a play with no
  // rating also uses.
  const Case cases[] = {
      {RatingLevel::PerfectGold, &KezGameResult::groupPerfect, "PERFECT"},
      {RatingLevel::Excellent, &KezGameResult::groupExcellent, "EXCELLENT"},
      {RatingLevel::Great, &KezGameResult::groupGreat, "GREAT"},
      {RatingLevel::Good, &KezGameResult::groupGood, "GOOD"},
      {RatingLevel::Bad, &KezGameResult::groupShit, "BAD"},
  };
  for (auto [w, h] : {std::pair{450, 800}, {1080, 1920}, {800, 450}, {1024, 768}, {700, 700}})
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << w << "x" << h << " " << c.word);
      engine::Screen::SetResolution(w, h);
      SetPlay(true);
      data->ratingLevel = c.level;
      data->coinBonus = 5;
      level->isNewHighScore = true;
      OpenResult();
      engine::GameObject* counter = screen->accuracyNumberRunning->gameObject();
      engine::GameObject* group = ((*screen).*c.group).get();
      ASSERT_NE(group, nullptr);
      engine::Transform* pill = group->transform()->Find("Stamp");
      ASSERT_NE(pill, nullptr);
      // Ends as soon as the count hides itself; 240 frames is the limit for one that does not,
      // which the ASSERT after the loop catches.
      for (int frame = 0; frame < 240 && counter->activeSelf(); ++frame) {
        RunFrame();
        // The group may already be active for its decoration while the count stands, so it is the
        // stamp's scale of zero that keeps it from being drawn.
        if (group->activeInHierarchy() && counter->activeSelf()) {
          EXPECT_EQ(pill->localScale.x, 0) << "frame " << frame << ": drawn over the count";
        }
      }
      ASSERT_FALSE(counter->activeSelf());
      // As it lands, it grows inside the screen.
      for (int frame = 0; frame < 40; ++frame) {
        RunFrame();
        // Measured on each frame, since a stamp that overshoots while landing could leave the
        // screen and still come to rest inside it. Half a unit is allowed for rounding.
        const engine::Rect stamp = world(pill->gameObject()), space = world(screen->gameObject());
        EXPECT_TRUE(stamp.xMin() >= space.xMin() - 0.5f && stamp.xMax() <= space.xMax() + 0.5f)
            << "frame " << frame << " of its landing: off the screen";
      }
      ASSERT_TRUE(group->activeInHierarchy());
      // The landing has to be over within these 40 frames and to end at exactly full size.
      EXPECT_EQ(pill->localScale.x, 1) << "landed";
      // Looks at the other four rating groups, so that a second word cannot stand behind the right
      // one.
      for (const Case& other : cases) {
        if (other.group == c.group) continue;
        EXPECT_FALSE(Active((*screen).*other.group)) << other.word;
      }
      auto* word = pill->Find("Word")->gameObject()->GetComponent<engine::Text>();
      ASSERT_NE(word, nullptr);
      EXPECT_EQ(word->text, c.word);

      // Run twice, as the stamp lands and after a resize, with the rects read afresh each time
      // because the layout has moved in between.
      auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const engine::Rect stamp = world(pill->gameObject());
        const engine::Rect space = world(screen->gameObject());
        EXPECT_TRUE(stamp.xMin() >= space.xMin() && stamp.xMax() <= space.xMax() && stamp.yMin() >= space.yMin() &&
                    stamp.yMax() <= space.yMax())
            << "on the screen";
        // The counter is hidden by now, but its rect still marks the room it took.
        const engine::Rect room = world(counter);
        // Compared as a string, so the text decides and not the pointer. The room is checked just
        // for the landing; after the resize the stamp only has to stay on the screen and clear of
        // its neighbours.
        if (std::string(when) == "as it lands") {
          EXPECT_TRUE(stamp.xMin() >= room.xMin() - 1 && stamp.xMax() <= room.xMax() + 1 &&
                      stamp.yMin() >= room.yMin() - 1 && stamp.yMax() <= room.yMax() + 1)
              << "in the room the count left";
        }
        // The number of table lines is ignored here: unlike the counter, the stamp does not have
        // to stand beside any.
        ExpectClearOfTheResultsPieces(*screen, stamp);
        const engine::Rect letters = world(word->gameObject());
        // The scale comes from the word's own rect, so the stamp's and its parents' scales are
        // included in the type size and width checked below.
        const float wordUnit = letters.width / word->rectTransform()->rect().width;
        EXPECT_GE(static_cast<float>(word->fontSize) * wordUnit, 8) << "pixels of its type";
        EXPECT_LE(BoldWidth(word->text, word->fontSize) * wordUnit, letters.width) << "its word fits its pill";
      };
      check("as it lands");
      // The window resized once the count is gone: the stamp keeps clear.
      engine::Screen::SetResolution(w + 40, h + 20);
      // The new size gets two frames to reach the layout before the stamp is measured again.
      RunFrame();
      RunFrame();
      check("after a resize");
    }
  engine::TextLabel::SetWidthMeasure(nullptr);
}

// A won play rated nothing (practice, a bot's) earned no band: its group
// below Good stands as the decoration, with no word of a rating on it.
TEST_F(KezGameResultTest, AWonPlayRatedNothingShowsNoStampWord) {
  // Both ratings show the same group, so the stamp inside it is the one thing that tells them
  // apart: on for Bad, off for None.
  for (RatingLevel rating : {RatingLevel::None, RatingLevel::Bad}) {
    SCOPED_TRACE(static_cast<int>(rating));
    SetPlay(true);
    data->ratingLevel = rating;
    OpenResult();
    // Waits out the count, its punch and the landing, so a stamp that is missing here is not
    // merely late.
    RunSeconds(screen->accuracyTimeRun + 1.5);
    ASSERT_TRUE(Active(screen->groupShit));
    engine::Transform* pill = screen->groupShit->transform()->Find("Stamp");
    ASSERT_NE(pill, nullptr);
    EXPECT_EQ(pill->gameObject()->activeSelf(), rating == RatingLevel::Bad);
  }
}

TEST_F(KezGameResultTest, RecommendedRowsUseTheModesTemplateOnce) {
  level->SetGameMode(GameMode::FreePlayShottingGame);
  level->currentSongId = 0;
  SetPlay(true);
  OpenResult();
  // The rows are made after the reveal, so it has to be over before they are counted.
  RunSeconds(10);
  ASSERT_FALSE(screen->recommendedRows.empty());
  // The song that follows the current one leads the list.
  EXPECT_EQ(screen->recommendedRows.front()->song, level->GetNextSong());
  for (const auto& row : screen->recommendedRows) {
    ASSERT_TRUE(row.get());
    EXPECT_TRUE(engine::Str::StartsWith(row->gameObject()->name, "SongRowShooting")) << row->gameObject()->name;
    // The rows must be children of the list's container, or they would not scroll and move with
    // it.
    EXPECT_EQ(row->transform()->parent(), screen->container.get());
    EXPECT_EQ(row->gameMode, GameMode::FreePlayShottingGame);
    // Each row shows its own song, locked with its ad price to go.
    ASSERT_TRUE(row->song);
    EXPECT_EQ(row->songNameTxt->text, row->song->songName);
    EXPECT_EQ(row->singerTxt->text, row->song->singer);
    EXPECT_FALSE(row->btnPreviewMusic->activeSelf());
    EXPECT_EQ(row->totalNumAdsToUnlock, 3);
    EXPECT_TRUE(row->iconLock->activeSelf());
    EXPECT_EQ(row->numAdsRemainText->text, "x3");
  }
  // Asking again for the same song must leave the number of rows as it was, or the list would show
  // its songs twice.
  const size_t made = screen->recommendedRows.size();
  screen->ShowRecommendedSongs(level->GetCurrentSong());
  EXPECT_EQ(screen->recommendedRows.size(), made);

  // Story mode recommends nothing. That the result is fully shown is checked first, so an empty
  // list means no rows and not rows still to come.
  level->SetGameMode(GameMode::StoryMode);
  OpenResult();
  RunSeconds(10);
  EXPECT_TRUE(screen->isResultShown);
  EXPECT_TRUE(screen->recommendedRows.empty());
}

TEST_F(KezButtonsTest, PressedButtonsLoadTheirScenes) {
  ResultServices::playSong = nullptr;  // the real play-song step
  PrepareFreePlay(SongUnlockType::ALL, true);
  SetPlay(true);
  OpenResult();
  RunFrame();
  screen->btnNext->GetComponent<engine::Button>()->onClick.Invoke();
  // The press starts the load, and the next scene takes over in the frames after it.
  RunFrames(2);
  EXPECT_EQ(ActiveScene(), SceneController::SCENE_GAME);
  // The level itself has moved on as well; the scene alone would not tell which song is about to
  // be played.
  EXPECT_EQ(level->GetCurrentSong()->id, "a2");

  // The game scene has replaced the result, so it is opened again and the home button is taken
  // from the new screen.
  OpenResult();
  RunFrame();
  screen->btnHome->GetComponent<engine::Button>()->onClick.Invoke();
  RunSeconds(1.0);
  EXPECT_EQ(ActiveScene(), SceneController::SCENE_MODE_SELECT);
}

}  // namespace
}  // namespace game::testing
