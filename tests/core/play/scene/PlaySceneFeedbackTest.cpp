// What a player sees of hits in the game scene with the demo song: the
// judgement text with its timing where the level's hit text stands, the
// per-turn combo after an unbroken turn, the score line following the hits,
// and effect pools filled at the load.
#include <gtest/gtest.h>

#include <string>

#include "core/music/MusicController.h"
#include "core/play/controller/SceneFeedback.h"
#include "core/play/ui/GameUI.h"
#include "core/scoring/ComboTextEffect.h"
#include "core/scoring/TextScoreBonusEffect.h"
#include "core/stage/MapData.h"
#include "engine/ui/Text.h"
#include "tests/core/play/scene/DemoPlayFixture.h"

namespace game {
namespace {

// Lets the demo song play itself in the game scene and checks what its hits put on screen. SetUp
// loads the scene with auto play on and takes the controller's feedback object as the concrete
// SceneFeedback, which opens its pools to the tests. The tests run frames until the controller
// reaches a wanted state, such as a first hit or a finished load, then inspect the scene objects
// that state should have changed. Combo numbers are drawn as sprites, so they are read back by
// matching each shown slot against the digit sprites.
class PlaySceneFeedbackTest : public DemoPlayFixture {
 protected:
  void SetUp() override {
    DemoPlayFixture::SetUp();
    GameConfig::AUTO_PLAY = true;
    LoadGameScene();
    // The cast gives null if the scene wires another kind of feedback, and the fatal check then
    // keeps the test body from running.
    feedback = dynamic_cast<SceneFeedback*>(gc->Wiring().feedback);
    ASSERT_NE(feedback, nullptr);
  }
  // The number drawn by digit slots, "" when none shows.
  template <class Slots, class Digits>
  static std::string Drawn(const Slots& slots, const Digits& digits) {
    std::string out;
    for (const auto& slot : slots) {
      if (!slot || !slot->gameObject()->activeSelf()) continue;
      // The index of the matching sprite is the digit: shown slots holding sprites 0, 5 and 7 read
      // "057". A shown slot that matches none adds nothing.
      for (size_t d = 0; d < digits.size(); ++d)
        if (slot->sprite == digits[d]) out += static_cast<char>('0' + d);
    }
    return out;
  }
  // An item taken or given back only moves between the two lists, so the sum rises only when a new
  // copy is made.
  static size_t Made(const SceneObjectPool& pool) { return pool.freeItems.size() + pool.usedItems.size(); }

  SceneFeedback* feedback = nullptr;
};

TEST_F(PlaySceneFeedbackTest, AHitShowsItsJudgementAndTimingWhereTheLevelsHitTextStands) {
  ASSERT_TRUE(RunUntil([&] { return gc->tally.perfectCount > 0; }, 60 * 30));
  ASSERT_EQ(feedback->textScoreBonusEffectPoolHash.count("default-id"), 1u);
  TextScoreBonusEffect* shown = nullptr;
  // Used items whose container is hidden are passed over, as they show nothing to the player.
  for (const auto& item : feedback->textScoreBonusEffectPoolHash.at("default-id")->usedItems)
    if (item && item->GetComponent<TextScoreBonusEffect>()->container->activeSelf())
      shown = item->GetComponent<TextScoreBonusEffect>();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->gTextPerfect->activeSelf());
  EXPECT_FALSE(shown->gTextGood->activeSelf());
  ASSERT_TRUE(shown->mainText->gameObject()->activeSelf());
  const std::string& timing = shown->mainText->text;
  // Asks for at least one character before the unit, and keeps size() - 2 below from wrapping
  // round on a shorter text.
  ASSERT_GE(timing.size(), 3u);
  EXPECT_EQ(timing.substr(timing.size() - 2), "ms");
  // The first hit makes a combo of 1, padded with zeros to three digits.
  EXPECT_EQ(Drawn(shown->numSprites, shown->numSpritesSource), "001");
  // A combo in the thousands, as a long song counts, shows whole.
  ASSERT_TRUE(RunUntil([&] { return shown->numSprites.size() == 4; }, 10));
  shown->PlayEffectByState(TextScoreBonusEffect::RatingState::PERFECT, "1234", "", 1);
  EXPECT_EQ(Drawn(shown->numSprites, shown->numSpritesSource), "1234");
  // A shorter number after a longer one: 57 is padded to three digits and the fourth slot must
  // hide, or a digit of 1234 would still be read.
  shown->PlayEffectByState(TextScoreBonusEffect::RatingState::PERFECT, "57", "", 1);
  EXPECT_EQ(Drawn(shown->numSprites, shown->numSpritesSource), "057");
  // The level's place for hit texts: the play's template stands there, under the stage.
  Transform* place = gc->Wiring().defaultTextScoreBonusEffect->transform();
  EXPECT_EQ(shown->transform()->parent(), gc->StageMap()->transform());
  EXPECT_EQ(shown->transform()->position(), place->position());
  EXPECT_EQ(shown->transform()->localScale, place->localScale);
  // Pins the template's own scale, so the comparison above cannot pass with both left at a
  // default.
  EXPECT_EQ(place->localScale, Vector3(0.8f, 0.8f, 1));
}

TEST_F(PlaySceneFeedbackTest, TheScoreLineFollowsTheHitsOfThePlay) {
  Text* line = nullptr;
  for (Text* t : Object::FindObjectsOfType<Text>())
    if (t->gameObject()->name == "txtInfo") line = t;
  ASSERT_NE(line, nullptr);
  // Works out the expected parts from the tally at each call. The closing " |" ends the number, so
  // "Misses:1 |" is not found in a line that says "Misses:12 |".
  auto shows = [&] {
    const std::string score = "Score:" + GameUI::FormatScore(gc->Session()->RunScore() + gc->tally.score) + " |";
    const std::string misses = "Misses:" + std::to_string(gc->tally.missCount) + " |";
    return line->text.find(score) != std::string::npos && line->text.find(misses) != std::string::npos;
  };
  ASSERT_TRUE(RunUntil([&] { return gc->tally.score > 0; }, 60 * 30));
  EXPECT_TRUE(shows()) << line->text;
  const std::string first = line->text;
  const int firstScore = gc->tally.score;
  ASSERT_TRUE(RunUntil([&] { return gc->tally.score > firstScore; }, 60 * 30));
  EXPECT_TRUE(shows()) << line->text;
  EXPECT_NE(line->text, first);
  EXPECT_NE(line->text.find("Accuracy:"), std::string::npos);
}

TEST_F(PlaySceneFeedbackTest, TheTurnsComboShowsAfterAnUnbrokenTurnThenHides) {
  ASSERT_TRUE(RunUntil([&] { return gc->StageMap() && gc->LevelLoaded(); }, 60 * 10));
  GameObject* text = gc->ComboTextEachTurn();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->transform()->parent(), gc->StageMap()->transform());
  auto* combo = text->GetComponent<ComboTextEffect>();
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->container->localScale, Vector3(0, 0, 0));
  Character* hero = gc->StageMap()->myPlayer.get();
  // Forgets the calls recorded so far, so a "Hey" found below was played after this point.
  hero->animator->ClearCalls();

  ASSERT_TRUE(RunUntil([&] { return combo->container->localScale.x > 0; }, 60 * 60));
  EXPECT_GT(gc->tally.ComboInTurn(), 1);
  // Unlike the hit text, this number has no padding: a turn's combo of 8 reads "8".
  EXPECT_EQ(Drawn(combo->numSprites, combo->numSpritesSource), std::to_string(gc->tally.ComboInTurn()));
  bool cheered = false;
  for (const AnimatorCall& call : hero->animator->calls()) cheered |= call.method == "Play" && call.name == "Hey";
  EXPECT_TRUE(cheered);
  RunSeconds(1);
  EXPECT_EQ(combo->container->localScale, Vector3(0, 0, 0));
}

TEST_F(PlaySceneFeedbackTest, SplashAndHitTextPoolsAreFilledAtTheLoadAndNeverGrowInPlay) {
  ASSERT_TRUE(RunUntil([&] { return gc->StageMap() && gc->LevelLoaded(); }, 60 * 10));
  auto* music = dynamic_cast<MusicController*>(gc->songClock.beats.get());
  ASSERT_NE(music, nullptr);
  ASSERT_EQ(feedback->touchEffectPoolHash.count("default"), 1u);
  ASSERT_EQ(feedback->textScoreBonusEffectPoolHash.count("default-id"), 1u);
  const SceneObjectPool& splashes = *feedback->touchEffectPoolHash.at("default");
  const SceneObjectPool& texts = *feedback->textScoreBonusEffectPoolHash.at("default-id");
  const size_t splashCount = static_cast<size_t>(music->GetMaxNoteByTag("", -1, 0.3f));
  const size_t textCount = static_cast<size_t>(music->GetMaxNoteByTag("", -1, 1.0f));
  // The pool checks below are lower bounds, which a count of 0 would let an empty pool pass.
  ASSERT_GT(textCount, 2u);
  RunFrames(30);  // one copy a frame
  EXPECT_GE(splashes.freeItems.size(), splashCount);
  EXPECT_GE(texts.freeItems.size(), textCount);
  EXPECT_EQ(gc->tally.perfectCount, 0);  // filled before the first hit
  // Taken once the pools are filled, so any later difference is a copy made during play.
  const size_t splashesMade = Made(splashes), textsMade = Made(texts);

  ASSERT_TRUE(RunUntil([&] { return gc->tally.perfectCount > 60; }, 60 * 90));
  EXPECT_EQ(Made(splashes), splashesMade);
  EXPECT_EQ(Made(texts), textsMade);
}

}  // namespace
}  // namespace game
