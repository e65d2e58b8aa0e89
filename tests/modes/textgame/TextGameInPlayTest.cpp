// The letter game over the demo play, opened by the stage's clip: a wrong
// letter costs the hero a tenth of its health and says so over the play;
// spelled again at the stage's next call, the text heals a fifth.
#include <gtest/gtest.h>

#include <utility>

#include "engine/image/PaintAhead.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/ui/Image.h"

#include "modes/textgame/TextGameOutcome.h"
#include "modes/textgame/TextGamePanel.h"
#include "tests/core/play/scene/DemoPlayFixture.h"

namespace game {
namespace {

class TextGameInPlayTest : public DemoPlayFixture {
 protected:
  void TearDown() override {
    AnimationTool::showTextGame = savedHook;
    AnimationTool::prepareTextGame = savedPrepare;
    PaintAhead::wanted = false;
    TextGameController::ins = nullptr;
    DemoPlayFixture::TearDown();
  }
  std::function<void(AnimationTool&, int)> savedHook = AnimationTool::showTextGame;
  std::function<void()> savedPrepare = AnimationTool::prepareTextGame;
  static Text* LetterButton(TextGameController& game, bool right) {
    const std::string expected(1, game.answer[static_cast<size_t>(game.progress)]);
    for (const auto& t : game.textList)
      if (t && TextGameController::LetterObject(t.get())->activeInHierarchy() && (t->text == expected) == right)
        return t.get();
    return nullptr;
  }
  // The panel's pictures painted so far, and in all.
  static std::pair<int, int> PaintedPictures(TextGameController& game) {
    int painted = 0, all = 0;
    for (Image* image : game.transform()->root()->gameObject()->GetComponentsInChildren<Image>(true))
      if (const auto sprite = image->activeSprite(); sprite && sprite->sharedTexture()) {
        ++all;
        painted += sprite->sharedTexture()->isPainted();
      }
    return {painted, all};
  }
  Text* Word() {
    auto* outcome = Object::FindObjectOfType<TextGameOutcome>();
    return outcome ? outcome->word.get() : nullptr;
  }
};

// The play's load builds the panel the stage's clip opens later, hidden:
// the frame that opens it builds nothing.
TEST_F(TextGameInPlayTest, TheLoadBuildsThePanelTheStageOpensLater) {
  TextGamePanel::Install();
  GameConfig::AUTO_PLAY = true;
  LoadGameScene();
  ASSERT_TRUE(RunUntil([this] { return gc->isPlaying(); }, 60 * 20));
  TextGameController* built = TextGameController::ins.get();
  ASSERT_NE(built, nullptr) << "built during the load";
  ASSERT_GT(built->transform()->childCount(), 0);
  GameObject* panel = built->transform()->GetChild(0)->gameObject();  // the panel comes first
  EXPECT_FALSE(panel->activeInHierarchy()) << "hidden until the stage opens it";
  const auto [painted, all] = PaintedPictures(*built);
  EXPECT_LT(painted, all) << "headless, nothing reads the pictures: they wait";
  ASSERT_TRUE(RunUntil([] { return TextGameController::ins && TextGameController::ins->isPlaying(); }, 60 * 40));
  EXPECT_EQ(TextGameController::ins.get(), built) << "the stage opens the one built";
  EXPECT_TRUE(panel->activeInHierarchy());
}

// In a window the load paints the panel's pictures too: the frame that
// shows the panel paints nothing.
TEST_F(TextGameInPlayTest, InAWindowTheLoadPaintsThePanelsPictures) {
  TextGamePanel::Install();
  PaintAhead::wanted = true;
  GameConfig::AUTO_PLAY = true;
  LoadGameScene();
  ASSERT_TRUE(RunUntil([this] { return gc->isPlaying(); }, 60 * 20));
  ASSERT_NE(TextGameController::ins.get(), nullptr);
  const auto [painted, all] = PaintedPictures(*TextGameController::ins);
  EXPECT_GT(all, 0);
  EXPECT_EQ(painted, all);
}

TEST_F(TextGameInPlayTest, AWrongLetterHurtsTheHeroAndASpelledTextHealsIt) {
  TextGamePanel::Install();
  GameConfig::AUTO_PLAY = true;  // the notes play themselves: the hero's health moves only by the game
  LoadGameScene();
  ASSERT_TRUE(RunUntil([] { return TextGameController::ins && TextGameController::ins->isPlaying(); }, 60 * 40))
      << "the stage's clip opens the letter game";
  TextGameController& game = *TextGameController::ins;
  auto* outcome = game.GetComponent<TextGameOutcome>();
  ASSERT_TRUE(outcome && outcome->stage);
  Text* wrong = LetterButton(game, false);
  ASSERT_NE(wrong, nullptr) << game.answer;
  const float before = gc->Health().healthBar->currentHealth();
  game.OnLetterTapped(wrong);
  EXPECT_NEAR(gc->Health().healthBar->currentHealth(), before * 0.9f, 0.01f);
  ASSERT_NE(Word(), nullptr);
  EXPECT_TRUE(Word()->gameObject()->activeInHierarchy());
  EXPECT_EQ(Word()->text, "WRONG LETTER");
  RunFrames(100);
  EXPECT_FALSE(Word()->gameObject()->activeInHierarchy()) << "the word goes after a moment";

  outcome->stage->ChangeHeroHealthPercent(-0.5f);  // room to heal
  outcome->stage->ShowTextGameController(8);
  ASSERT_TRUE(game.isPlaying());
  const float low = gc->Health().healthBar->currentHealth();
  while (game.isPlaying()) {
    Text* right = LetterButton(game, true);
    ASSERT_NE(right, nullptr);
    game.OnLetterTapped(right);
  }
  EXPECT_NEAR(gc->Health().healthBar->currentHealth(), low * 1.2f, 0.01f);
  EXPECT_EQ(Word()->text, "SPELLED!");
}

}  // namespace
}  // namespace game
