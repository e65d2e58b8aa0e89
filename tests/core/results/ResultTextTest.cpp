/*
 * Checks how result texts are translated and filled in, and when they fall back to English. A
 * table double sits in the translator slot, and each test writes the entries it needs before
 * asking ResultText for a text.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/results/ResultServices.h"
#include "core/results/ResultText.h"
#include "engine/log/Debug.h"
#include "tests/core/results/ResultServicesRestore.h"

namespace game {
namespace {

struct TableTranslator : ITextTranslator {
  std::map<std::string, std::string> table;
  std::optional<std::string> Lookup(const std::string& english) override {
    auto it = table.find(english);
    // No entry is reported as nullopt, which is distinct from an entry holding an empty text. The
    // tests cover both.
    if (it == table.end()) return std::nullopt;
    return it->second;
  }
};

class ResultTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    translator = std::make_shared<TableTranslator>();
    ResultServices::translator = translator;
  }
  // As a member it is built before SetUp runs, so it saves the slot before the double goes in, and
  // it puts the slot back even when a test has emptied it.
  game::testing::ResultServicesRestore restore;
  std::shared_ptr<TableTranslator> translator;
};

TEST_F(ResultTextTest, TranslatedTemplatesAreUsedOnlyWhenTheirPlaceholdersFit) {
  const std::string english = "Top {0}% player";
  struct Case {
    const char* translation;  // nullptr: no entry
    const char* shown;
  };
  const std::vector<Case> cases = {
      {nullptr, "Top 7% player"},         {"Nhất {0}%", "Nhất 7%"}, {"", "Top 7% player"},
      {"Top {1}% {0}", "Top 7% player"},   // a placeholder the English lacks
      {"Top {0:}} {", "Top 7% player"},    // does not format at all
      {"{{literal}} {0}", "{literal} 7"},  // escaped braces are not placeholders
  };
  for (const auto& c : cases) {
    translator->table.clear();
    // A null translation leaves the table empty, so only that case takes the path without an
    // entry.
    if (c.translation) translator->table[english] = c.translation;
    EXPECT_EQ(ResultText::FormatTranslated(english, {7}), c.shown) << (c.translation ? c.translation : "<none>");
  }
}

TEST_F(ResultTextTest, PlainTextsFallBackToEnglish) {
  translator->table["VICTORY"] = "CHIẾN THẮNG";
  EXPECT_EQ(ResultText::Translate("VICTORY"), "CHIẾN THẮNG");
  EXPECT_EQ(ResultText::Translate("LOSE"), "LOSE");
  ResultServices::translator.reset();
  engine::LogCapture log;
  EXPECT_EQ(ResultText::Translate("VICTORY"), "VICTORY");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ResultServices::translator is not installed"));
}

}  // namespace
}  // namespace game
