/*
 * Checks how the translator finds a text by its English wording or by id, what it falls back to,
 * how it loads its table and which font it picks for a language. Each fixture test starts from
 * kTable, loaded in SetUp, then sets the language switch and the stored language and asks the one
 * shared TextTranslator. The switch, the debug flag, the stored language and the CJK font path
 * live outside the fixture. SetUp and TearDown save and restore the first two, and the font test
 * puts its path back itself.
 */
#include "base/localisation/TextTranslator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/config/GameConfig.h"
#include "base/localisation/LanguageChoice.h"
#include "base/store/PlayerDataStore.h"
#include "engine/log/Debug.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

// Entries are keyed by English wording or by a text id. Several are there to be turned down: an
// empty vi text, a value that is no object, a de text with {1} where the key has {0}, an es text
// that lacks {1}, and a de text with no placeholder at all.
constexpr const char* kTable = R"({
  "Yes": {"en": "Yes", "fr": "Oui", "vi": ""},
  "OK": {"en": "OK", "vi": "Đồng ý"},
  "Plain": "not an object",
  "Login Day: {0}": {"en": "Login Day: {0}", "fr": "Jour de connexion : {0}", "de": "Anmeldetag: {1}"},
  "{0} of {1}": {"fr": "{1} sur {0}", "es": "{0} de"},
  "text_3014": {"en": "OK", "fr": "D'accord"},
  "text_3020": {"en": "Score {0}", "fr": "Score {0}", "de": "Punkte"}
})";

class TextTranslatorTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Both old values are read before the assertions below, because googletest runs TearDown even
    // when SetUp fails, and TearDown writes them back.
    switchBefore = GameConfig::SETTING_LANGUAGE_ENABLE;
    debugBefore = PlayerDataStore::ThisRun().debugMode;
    PlayerDataStore::ThisRun().debugMode = true;  // the missing-text lines are debug lines
    translator = TextTranslator::Instance();
    ASSERT_NE(translator, nullptr);
    ASSERT_TRUE(translator->LoadTable(kTable));
  }
  void TearDown() override {
    GameConfig::SETTING_LANGUAGE_ENABLE = switchBefore;
    PlayerDataStore::ThisRun().debugMode = debugBefore;
    EngineTest::TearDown();
  }
  // The setting holds the language's place in the list, not its code.
  static void Use(const std::string& code) { LanguageChoice::Store(LanguageChoice::IndexOf(code)); }

  TextTranslator* translator = nullptr;
  int switchBefore = 1;
  bool debugBefore = false;
};

TEST_F(TextTranslatorTest, LooksTextsUpByTheirEnglishWordingAndFallsBackToIt) {
  struct Case {
    const char* language;
    int languageSwitch;
    const char* content;
    const char* expected;
    const char* logged;  // a fragment of the debug line, or "" for none
  };
  // A translation must use the same placeholders as its key, in any order: "{1} sur {0}" passes,
  // while the es text without {1} is turned down and the English wording is shown.
  const Case cases[] = {
      {"fr", 1, "Yes", "Oui", ""},
      {"vi", 1, "Yes", "Yes", "Không có data cho ngôn ngữ vi của content = Yes"},  // empty text counts as none
      {"vi", 1, "OK", "Đồng ý", ""},
      {"en", 1, "OK", "OK", ""},
      {"ja", 1, "Plain", "Plain", "Không có data cho ngôn ngữ ja của content = Plain"},
      {"fr", 1, "Missing", "Missing", "Không có data ngôn ngữ của content = Missing"},
      {"fr", 1, "", "", "content = "},
      {"fr", 0, "Yes", "Yes", ""},   // translation off: no lookup at all
      {"fr", -1, "Yes", "Oui", ""},  // only 0 turns the lookup by content off
      {"fr", 1, "Login Day: {0}", "Jour de connexion : {0}", ""},
      // Placeholders other than the key's: the untranslated text.
      {"de", 1, "Login Day: {0}", "Login Day: {0}", "Không có data cho ngôn ngữ de"},
      {"fr", 1, "{0} of {1}", "{1} sur {0}", ""},
      {"es", 1, "{0} of {1}", "{0} of {1}", "Không có data cho ngôn ngữ es"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.content);
    GameConfig::SETTING_LANGUAGE_ENABLE = c.languageSwitch;
    Use(c.language);
    // Opened after the switch and language are set, so that it holds the lines of the two lookups
    // below and none from the setup.
    engine::LogCapture log;
    EXPECT_EQ(translator->GetCurrentLanguageTextByContentDefault(c.content), c.expected);
    // The id is not used: the default text is the key.
    EXPECT_EQ(translator->GetCurrentLanguageText("text_9999", c.content), c.expected);
    // The line for a missing text is logged at error level; a case with no fragment must log no
    // error at all.
    if (*c.logged) EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
    else EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  }
}

// This lookup takes both the id and the English text the game expects, and gives the translation
// if the table's English agrees with it.
TEST_F(TextTranslatorTest, TheVerifyingLookupByIdAnswersTheDefaultWheneverTheEntryDoesNotFit) {
  struct Case {
    int languageSwitch;
    const char* id;
    const char* defaultText;
    const char* code;
    const char* expected;
  };
  const Case cases[] = {
      {1, "text_3014", "OK", "fr", "D'accord"},
      {1, "text_3014", "OK", "ja", "OK"},                // no text in that language
      {1, "text_3014", "Okay", "fr", "Okay"},            // the game's English differs from the table's
      {1, "text_0001", "Close", "fr", "Close"},          // missing id: the default, not an empty label
      {-1, "text_3014", "OK", "fr", "OK"},               // below 1 turns the verifying lookup off
      {1, "text_3020", "Score {0}", "de", "Score {0}"},  // placeholders differ from the English text's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " " + c.code);
    GameConfig::SETTING_LANGUAGE_ENABLE = c.languageSwitch;
    // The language code is passed in, so the stored language plays no part here.
    EXPECT_EQ(translator->GetText(c.id, c.defaultText, c.code), c.expected);
  }
  // The two-argument form reads the table as it stands, whatever the switch.
  GameConfig::SETTING_LANGUAGE_ENABLE = 0;
  EXPECT_EQ(translator->GetText("text_3014", "fr"), "D'accord");
  // With no default to fall back on, a missing language or id gives an empty string.
  EXPECT_EQ(translator->GetText("text_3014", "ja"), "");
  EXPECT_EQ(translator->GetText("text_0001", "fr"), "");
}

TEST_F(TextTranslatorTest, ATableThatDoesNotParseIsLoggedAndLeavesNothingToTranslate) {
  Use("fr");
  // An unclosed object, an array, an empty text and a lone string: the array and the string are
  // valid JSON, so it is the root not being an object that fails them.
  for (const char* bad : {"{\"Yes\": {\"fr\": \"Oui\"", "[1, 2]", "", "\"Yes\""}) {
    SCOPED_TRACE(bad);
    // Loaded afresh each round, so that the count of 0 below shows the failed load emptied the
    // table and did not just find it empty.
    ASSERT_TRUE(translator->LoadTable(kTable));
    engine::LogCapture log;
    EXPECT_FALSE(translator->LoadTable(bad));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "translation table does not parse"));
    EXPECT_EQ(translator->EntryCount(), 0u);
    EXPECT_EQ(translator->GetCurrentLanguageTextByContentDefault("Yes"), "Yes");
  }
}

TEST_F(TextTranslatorTest, EachLanguageGetsAFontThatDrawsItsScriptAndEnglishKeepsTheDesignedOne) {
  const std::string cjkBefore = TextTranslator::cjkFontFile;
  const std::filesystem::path face = std::filesystem::path(::testing::TempDir()) / "cjk-face.ttc";
  // The file holds four letters and no font data; the test needs it to exist and then compares
  // names.
  std::ofstream(face) << "face";
  TextTranslator::cjkFontFile = face.string();
  auto designed = std::make_shared<Font>("Designed");
  struct Case {
    const char* code;
    const char* font;  // "designed", "fallback" or "cjk"
  };
  for (const Case c : {Case{"en", "designed"}, Case{"de", "fallback"}, Case{"fr", "fallback"}, Case{"ru", "fallback"},
                       Case{"vi", "fallback"}, Case{"zh-CN", "cjk"}, Case{"ja", "cjk"}, Case{"ko", "cjk"}}) {
    Use(c.code);
    // A CJK font is named after the file it came from, so the expected name is the path.
    const std::string want = std::string(c.font) == "designed" ? "Designed"
                             : std::string(c.font) == "cjk"    ? face.string()
                                                               : TextTranslator::kFallbackFontName;
    auto got = translator->GetFontByCurrentLanguage(designed);
    ASSERT_NE(got, nullptr) << c.code;
    EXPECT_EQ(got->name, want) << c.code;
  }
  EXPECT_EQ(translator->DefaultFont()->name, TextTranslator::kFallbackFontName);

  // Without the font package the CJK languages fall back, with one warning.
  engine::LogCapture log;
  TextTranslator::cjkFontFile = (std::filesystem::path(::testing::TempDir()) / "no-such-face.ttc").string();
  Use("ja");
  // Compares pointers: the very same fallback font is handed out, not another one with its name.
  EXPECT_EQ(translator->GetFontByCurrentLanguage(designed), TextTranslator::FallbackFont());
  Use("ko");
  EXPECT_EQ(translator->GetFontByCurrentLanguage(designed), TextTranslator::FallbackFont());
  // Two languages missed the file, ja and ko, but the warning comes once for both.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "fonts-wqy-microhei"));

  // The stored language is still ko, so it is the switch alone that brings the designed font back.
  GameConfig::SETTING_LANGUAGE_ENABLE = 0;
  EXPECT_EQ(translator->GetFontByCurrentLanguage(designed), designed);
  TextTranslator::cjkFontFile = cjkBefore;
  std::filesystem::remove(face);
}

TEST_F(TextTranslatorTest, AStoredLanguageOutsideTheListReadsAsEnglish) {
  // The fallback is English at index 1, not the first entry: index 0 is a valid choice and reads
  // as "de" below.
  for (int stored : {-1, 11, 4000}) {
    engine::Settings::SetInt(LanguageChoice::kKey, stored);
    EXPECT_EQ(LanguageChoice::Index(), 1) << stored;
    EXPECT_EQ(LanguageChoice::Code(), "en") << stored;
    EXPECT_EQ(translator->GetCurrentLanguageTextByContentDefault("OK"), "OK");
  }
  engine::Settings::SetInt(LanguageChoice::kKey, 0);
  EXPECT_EQ(LanguageChoice::Code(), "de");
}

// {1,5} repeats 1 with a width and {0:0.0} is 0 with a format, while the doubled braces, the
// letter and the unclosed {3 do not count. The result is in rising order though 1 comes first in
// the text, so two texts can be compared whatever their word order.
TEST(TextTranslatorPlaceholders, ReadsNumberedPlaceholdersOnlyOnce) {
  EXPECT_EQ(TextTranslator::Placeholders("{1} {0:0.0} {1,5} {{2}} {x} {3"), (std::vector<int>{0, 1}));
  EXPECT_TRUE(TextTranslator::Placeholders("no braces").empty());
}

}  // namespace
}  // namespace game
