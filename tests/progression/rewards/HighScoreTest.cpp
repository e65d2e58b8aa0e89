// The best-score label: hidden without a best, the translated word and the
// grouped number with one, the number alone without the prefix, and the
// word of the new language after a language change.
#include "progression/rewards/HighScore.h"

#include <gtest/gtest.h>

#include "base/localisation/LanguageChoice.h"
#include "base/localisation/TextTranslator.h"
#include "core/play/level/LevelProgress.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class HighScoreTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(TextTranslator::Instance()->LoadTable(R"({"HighScore": {"en": "HighScore", "fr": "Meilleur score"}})"));
    LanguageChoice::Store(LanguageChoice::IndexOf("en"));
  }
  // A label with its text on a child, as a row's is built.
  HighScore* Label() {
    GameObject* go = GameObject::CreateUI("Highscore");
    GameObject* text = GameObject::CreateUI("Text", go->transform());
    text->AddComponent<Text>();
    return go->AddComponent<HighScore>();
  }
};

TEST_F(HighScoreTest, ShowsTheStoredBestOrHidesWithoutOne) {
  LevelProgress::SetHighScoreIfHigher(GameMode::FreePlay, "big", 1234567);
  LevelProgress::SetHighScoreIfHigher(GameMode::FreePlay, "small", 5);
  LevelProgress::SetHighScoreIfHigher(GameMode::StoryMode, "other-mode", 70);
  struct Case {
    const char* id;
    GameMode mode;
    bool prefix;
    const char* shown;  // nullptr: hidden
  };
  for (const Case& c :
       {Case{"big", GameMode::FreePlay, true, "HighScore: 1,234,567"},
        Case{"small", GameMode::FreePlay, true, "HighScore: 5"}, Case{"big", GameMode::FreePlay, false, "1,234,567"},
        Case{"none", GameMode::FreePlay, true, nullptr}, Case{"other-mode", GameMode::FreePlay, true, nullptr}}) {
    HighScore* label = Label();
    label->hasPrefix = c.prefix;
    label->RefreshInfo(c.mode, c.id);
    ASSERT_TRUE(label->textUI) << c.id;
    EXPECT_EQ(label->gameObject()->activeSelf(), c.shown != nullptr) << c.id;
    if (c.shown) {
      EXPECT_EQ(label->textUI->text, c.shown) << c.id;
      EXPECT_EQ(label->id, c.id);
    }
  }
}

TEST_F(HighScoreTest, ALanguageChangeRewritesTheWordOfTheLastScoreShown) {
  LevelProgress::SetHighScoreIfHigher(GameMode::FreePlay, "song", 42);
  HighScore* label = Label();
  label->RefreshInfo(GameMode::FreePlay, "song");
  LanguageChoice::Store(LanguageChoice::IndexOf("fr"));
  label->OnUpdateTextLandguage();
  EXPECT_EQ(label->textUI->text, "Meilleur score: 42");
  LanguageChoice::Store(LanguageChoice::IndexOf("en"));
}

}  // namespace
}  // namespace game
