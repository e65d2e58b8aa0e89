// The letter game through the panel a play builds: seeded draws among the
// texts whose time fits, the fallback, the countdown's whole seconds, the
// slots and shuffled buttons, and the order of the game's events.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/image/ImageResources.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"
#include "modes/textgame/TextGameController.h"
#include "modes/textgame/TextGamePanel.h"
#include "ui/toolkit/AnimationTool.h"

namespace game {
namespace {
using namespace engine;

// Checks the letter game's rules on a panel built by code, with no play around it. SetUp builds
// the panel and hangs a recorder on five of its events, so a test reads their order from one list.
// A test swaps the configured texts through Lists, then either draws with RandomText or starts a
// round with Play, and taps buttons found by the letter they show. The lists must be set before
// the draw, which picks from them.
class TextGameTest : public EngineTest {
 protected:
  TextGameController* game = nullptr;
  std::vector<std::string> events;

  void SetUp() override {
    EngineTest::SetUp();
    // The asset path and the image loaders are set before Build, which makes the panel that uses
    // the pictures.
    Application::set_streamingAssetsPath(std::getenv("RB_ASSETS") ? std::getenv("RB_ASSETS") : "assets");
    RegisterImageLoaders();
    game = TextGamePanel::Build();
    // Each listener keeps its own copy of the name, since it runs long after this loop has ended.
    for (auto [event, name] : {std::pair{&game->onTrueText, "true"},
                               {&game->onWrongText, "wrong"},
                               {&game->onOutOfTime, "out"},
                               {&game->onClose, "close"},
                               {&game->onCompleteText, "complete"}})
      event->AddListener([this, n = std::string(name)] { events.push_back(n); });
    RunFrame();
  }
  void Lists(std::vector<TextGameTextList> lists) { game->dataConfig = std::move(lists); }
  // Only visible buttons with this letter use up `skip`, as the decrement comes last in the
  // condition: Button('A', 1) passes the first A and returns the second. With no match the test is
  // marked failed but goes on with null.
  Text* Button(char letter, int skip = 0) {
    for (const auto& t : game->textList)
      if (t && TextGameController::LetterObject(t.get())->activeInHierarchy() && t->text == std::string(1, letter) &&
          skip-- == 0)
        return t.get();
    ADD_FAILURE() << "no button " << letter;
    return nullptr;
  }
  // A slot's first child is its cover: active while the letter is still to be found.
  bool Covered(int slot) {
    return game->missingTextList[static_cast<size_t>(slot)]->transform()->GetChild(0)->gameObject()->activeSelf();
  }
};

TEST_F(TextGameTest, OnlyTextsWhoseTimeFitsAreDrawnAndNoneGivesTheFallback) {
  struct Case {
    std::vector<TextGameTextList> lists;
    int allowed;
    std::vector<std::string> possible;
    int seconds;
  };
  // A list fits when its time is at most the allowed one: with 5 allowed, 3 and 5 fit and 8 does
  // not. A list of 0 percent is never drawn, so alone it gives the fallback too, whose 12 seconds
  // stand even above the limit. A time of 7.9 counts down from 7. Seconds of -1 skip that check,
  // as either list may be drawn.
  const Case cases[] = {
      {{{3, 50, {"AB"}}, {5, 50, {"CD"}}, {8, 50, {"EF"}}}, 5, {"AB", "CD"}, -1},
      {{{6, 50, {"AB"}}, {8, 50, {"CD"}}}, 5, {"HAHA"}, 12},
      {{{7.9f, 100, {"AB"}}}, 8, {"AB"}, 7},
      {{{3, 0, {"AB"}}, {3, 10, {"CD"}}}, 5, {"CD"}, 3},
      {{{3, 0, {"AB"}}}, 5, {"HAHA"}, 12},
  };
  for (const Case& c : cases) {
    Lists(c.lists);
    for (int seed = 1; seed <= 20; ++seed) {
      game->Seed(seed);
      const std::string drawn = game->RandomText(static_cast<float>(c.allowed));
      EXPECT_NE(std::find(c.possible.begin(), c.possible.end(), drawn), c.possible.end()) << drawn;
      if (c.seconds >= 0) {
        EXPECT_EQ(game->countdownSeconds, c.seconds) << drawn;
      }
    }
  }
  // The same seed draws the same text.
  Lists({{3, 50, {"AB", "CD", "EF", "GH"}}});
  game->Seed(7);
  const std::string first = game->RandomText(5);
  game->Seed(7);
  EXPECT_EQ(game->RandomText(5), first);
}

// The empty list goes despite its 90 percent, leaving one entry.
TEST_F(TextGameTest, EntriesWithoutTextsAreLeftOut) {
  std::string error;
  const auto lists = TextGamePanel::ReadConfig(
      R"({"lists": [{"time": 5, "percent": 90, "listText": []}, {"time": 5, "percent": 10, "listText": ["AB"]}]})",
      error);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].listText, std::vector<std::string>{"AB"});
}

TEST_F(TextGameTest, SpacesGoAndTheQuestionMarkShowsItsOwnPictures) {
  Lists({{5, 100, {"A B?"}}});
  game->Play(5);
  EXPECT_EQ(game->answer, "AB?");
  ASSERT_FALSE(game->missingTextList[2]->spriteList.empty());
  EXPECT_EQ(game->missingTextList[2]->spriteList.front()->name, "1QUESTION");
  EXPECT_EQ(game->missingTextList[0]->spriteList.front()->name, "A");
  EXPECT_TRUE(game->missingTextList[2]->gameObject()->activeSelf());
  EXPECT_FALSE(game->missingTextList[3]->gameObject()->activeSelf());
  std::vector<std::string> faces;
  for (int i = 0; i < 3; ++i) faces.push_back(game->textList[static_cast<size_t>(i)]->text);
  // The buttons are shuffled, so the faces are sorted before comparing; "?" comes before the
  // letters in character order.
  std::sort(faces.begin(), faces.end());
  EXPECT_EQ(faces, (std::vector<std::string>{"?", "A", "B"}));
  EXPECT_FALSE(TextGameController::LetterObject(game->textList[3].get())->activeSelf());
}

TEST_F(TextGameTest, CompletingRaisesTrueThenCloseThenComplete) {
  Lists({{5, 100, {"ABA"}}});
  game->Play(5);
  game->OnLetterTapped(Button('A', 1));  // either A is right for either place
  EXPECT_FALSE(Covered(0));
  EXPECT_TRUE(Covered(1));
  game->OnLetterTapped(Button('B'));
  game->OnLetterTapped(Button('A'));
  EXPECT_EQ(events, (std::vector<std::string>{"true", "true", "true", "close", "complete"}));
  EXPECT_FALSE(game->transform()->GetChild(0)->gameObject()->activeSelf());
}

// B is in the text, but A is due first: a letter out of turn is wrong and ends the round.
TEST_F(TextGameTest, AWrongFirstTapRaisesWrongAndCloseOnly) {
  Lists({{5, 100, {"AB"}}});
  game->Play(5);
  game->OnLetterTapped(Button('B'));
  EXPECT_EQ(events, (std::vector<std::string>{"wrong", "close"}));
}

TEST_F(TextGameTest, TheCountdownEndsTheGameOnceAndCloseStopsIt) {
  Lists({{3, 100, {"AB"}}});
  game->Play(3);
  EXPECT_EQ(game->countdownSeconds, 3);
  // 300 frames outlast the 3 seconds, so a second "out" would show up here.
  RunFrames(60 * 5);
  EXPECT_EQ(events, (std::vector<std::string>{"out", "close"}));
  events.clear();
  game->Play(3);
  game->Close();
  RunFrames(60 * 5);
  EXPECT_EQ(events, std::vector<std::string>{"close"}) << "a closed game does not time out later";
}

TEST_F(TextGameTest, TheStageActionPlaysTheSceneGame) {
  TextGamePanel::Install();
  // The stage action plays the game held in `ins`, so this panel is put there first.
  TextGameController::ins = game;
  Lists({{5, 100, {"HERO"}}});
  GameObject::Create("Stage")->AddComponent<AnimationTool>()->ShowTextGameController(5);
  EXPECT_TRUE(game->isPlaying());
  EXPECT_EQ(game->answer, "HERO");
}

}  // namespace
}  // namespace game
