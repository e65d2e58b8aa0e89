#include "ui/dialogs/SetUITextFromFile.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"

namespace game {
namespace {
using namespace engine;

constexpr double kBeat = 60.0 / 103;

class SetUITextFromFileTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetFrameStep(0.001);
  }
  // A label revealing `text`; it starts on the next frame.
  SetUITextFromFile* Reveal(const std::string& text) {
    holder = Create("Roll");
    holder->SetActive(false);
    auto* label = holder->AddComponent<Text>();
    reveal = holder->AddComponent<SetUITextFromFile>();
    reveal->uiText = label;
    reveal->textFile = std::make_shared<TextAsset>();
    reveal->textFile->text = text;
    holder->SetActive(true);
    RunFrame();
    start = Time::timeAsDouble();
    return reveal;
  }
  std::string Shown() const { return reveal->uiText->text; }
  bool Gone() const { return holder == nullptr; }
  // What the label shows at each of these seconds after the start ("gone": removed).
  std::vector<std::string> At(const std::vector<double>& seconds) {
    std::vector<std::string> out;
    for (double t : seconds) {
      RunUntil([&] { return Time::timeAsDouble() - start >= t; }, 100000);
      out.push_back(Gone() ? "gone" : Shown());
    }
    return out;
  }

  Ref<GameObject> holder;
  SetUITextFromFile* reveal = nullptr;
  double start = 0;
};

TEST_F(SetUITextFromFileTest, LinesFollowTheBeatPatternAcrossBlocks) {
  struct Case {
    std::string text;
    std::vector<double> seconds;
    std::vector<std::string> shown;
  };
  const double b3 = 3 * kBeat, b4 = 4 * kBeat, b6 = 6 * kBeat;
  const std::vector<Case> cases = {
      // 3 beats, then 1; the next block at once; the pattern runs on (2 beats).
      {"one--two\n--three",
       {0, b3 - 0.01, b3 + 0.01, b4 - 0.01, b4 + 0.01, b6 - 0.01, b6 + 0.02},
       {"\nONE", "\nONE", "\nONE\nTWO", "\nONE\nTWO", "\nTHREE", "\nTHREE", "gone"}},
      // Four hyphens: an empty middle line; the pieces keep their spaces.
      {"a ----b", {0, b3 + 0.01, b4 + 0.01}, {"\nA ", "\nA \n", "\nA \n\nB"}},
      // A closing "\n--" is one more, empty, block shown for its beat entry.
      {"end\n--", {0, b3 + 0.01, b4 - 0.01, b4 + 0.02}, {"\nEND", "\n", "\n", "gone"}},
      // No separator: one block of one line.
      {"Solo été", {0, b3 - 0.01, b3 + 0.02}, {"\nSOLO ÉTÉ", "\nSOLO ÉTÉ", "gone"}},
  };
  for (const Case& c : cases) {
    Reveal(c.text);
    EXPECT_EQ(At(c.seconds), c.shown) << c.text;
    if (holder) Object::DestroyImmediate(holder.get());
  }
}

TEST_F(SetUITextFromFileTest, AClickShowsTheNextBlockAtOnceAndOnTheLastRemovesIt) {
  Reveal("a--b\n--c--d");
  RunSeconds(0.5);
  reveal->OnClick();
  EXPECT_EQ(Shown(), "\nC");
  start = Time::timeAsDouble();
  // The new routine starts the pattern afresh: 3 beats after its first line.
  EXPECT_EQ(At({3 * kBeat - 0.01, 3 * kBeat + 0.01, 4 * kBeat - 0.01, 4 * kBeat + 0.02}),
            (std::vector<std::string>{"\nC", "\nC\nD", "\nC\nD", "gone"}));

  Reveal("a\n--b");
  reveal->OnClick();
  EXPECT_EQ(Shown(), "\nB");
  reveal->OnClick();
  RunFrame();
  EXPECT_TRUE(Gone());
}

TEST_F(SetUITextFromFileTest, NoTempoOrNoBeatsFallBackToTheDesignedTempoAndOneBeat) {
  for (bool emptyPattern : {false, true}) {
    holder = Create("Roll");
    holder->SetActive(false);
    reveal = holder->AddComponent<SetUITextFromFile>();
    reveal->uiText = holder->AddComponent<Text>();
    reveal->textFile = std::make_shared<TextAsset>();
    reveal->textFile->text = "x--y";
    if (emptyPattern) reveal->textDisplayBeat.clear();
    else reveal->bpm = 0;
    holder->SetActive(true);
    RunFrame();
    start = Time::timeAsDouble();
    const double first = emptyPattern ? kBeat : 3 * kBeat;
    EXPECT_EQ(At({first - 0.01, first + 0.01}), (std::vector<std::string>{"\nX", "\nX\nY"})) << emptyPattern;
    if (holder) Object::DestroyImmediate(holder.get());
  }
}

TEST_F(SetUITextFromFileTest, ABlockOfTwoWordingsShowsOneChosenAfreshEachTime) {
  std::string text = "left++right";
  for (int i = 0; i < 40; ++i) text += "\n--left++right";
  Reveal(text);
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    seen.insert(Shown());
    reveal->OnClick();
  }
  EXPECT_EQ(seen, (std::set<std::string>{"\nLEFT", "\nRIGHT"}));
}

}  // namespace
}  // namespace game
