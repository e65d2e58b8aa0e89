// The advertising asset as shipped and its authoring import: which name
// line fills which id, what the import refuses and says, and what it keeps
// after a refusal.
#include "misc/ads/AdsData.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/files/File.h"
#include "engine/log/Debug.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

// Pasted console text, made of a name line followed by its value line, is imported into an
// AdsData, and the tests check the ids it fills, the return value and the log. Key builds one
// matching rule, a text the name line must hold and one it must not, and Authored combines such
// rules with the pasted text. ImportAdNetworkInput then works on that record in place, so ids set
// before the call or filled before a refusal can be checked afterwards. The last test runs the
// same import on the shipped asset's own text.
MappingKey Key(const std::string& key, const std::string& notKey = "") {
  MappingKey k;
  k.key = key;
  k.notKey = notKey;
  return k;
}

// The keys an author sets up for the consoles' text.
AdsData Authored(const std::string& pasted) {
  AdsData d;
  // "Fixed Banner" also holds "banner". Without the exclusion its line would match here too and
  // compete with moon/1. The keys are lower case and the console's names are not, so matching has
  // to ignore case.
  d.mapping_ad_network_banner_id = Key("banner", "fixed");
  // This rule and the next exclude each other's word, so "Rewarded Interstitial" fills neither of
  // them and is left to the longer key below.
  d.mapping_ad_network_full_video_id = Key("interstitial", "rewarded");
  d.mapping_ad_network_reward_video_id = Key("rewarded", "interstitial");
  d.mapping_ad_network_reward_full_id = Key("rewarded interstitial");
  d.mapping_ad_network_app_open_ad_id = Key("app open");
  d.mapping_ad_network_banner_no_refresh_id = Key("fixed banner");
  d.inputAdNetwork = pasted;
  return d;
}

// Seven pairs make fourteen lines, with the app id's value on the second. The last line has no
// line break on purpose, because one more would add an empty fifteenth line and make the count
// odd.
const char* const kConsole =
    "App ID\nmoon~111\n"
    "Home Banner\nmoon/1\n"
    "Interstitial\nmoon/2\n"
    "Rewarded\nmoon/3\n"
    "Rewarded Interstitial\nmoon/4\n"
    "App Open\nmoon/5\n"
    "Fixed Banner\nmoon/6";

class AdsDataTest : public engine::EngineTest {};

TEST_F(AdsDataTest, ANameLineFillsEveryIdWhoseKeyItHoldsAndNotItsExclusion) {
  for (const bool windowsLines : {false, true}) {
    std::string pasted = kConsole;
    // Each "\n" becomes "\r\n". The insertion moves the found "\n" to at + 1, so the search
    // resumes at at + 2; starting any earlier would find the same break again and never end.
    if (windowsLines)
      for (size_t at = pasted.find('\n'); at != std::string::npos; at = pasted.find('\n', at + 2))
        pasted.insert(at, "\r");
    AdsData d = Authored(pasted);
    engine::LogCapture log;
    ASSERT_TRUE(d.ImportAdNetworkInput()) << windowsLines;
    EXPECT_EQ(d.ad_network_id, "moon~111");
    EXPECT_EQ(d.ad_network_banner_id, "moon/1") << "the fixed banner's line is excluded from the banner";
    EXPECT_EQ(d.ad_network_full_video_id, "moon/2");
    EXPECT_EQ(d.ad_network_reward_video_id, "moon/3");
    EXPECT_EQ(d.ad_network_reward_full_id, "moon/4") << "a line matching no exclusion of its own";
    EXPECT_EQ(d.ad_network_app_open_ad_id, "moon/5");
    EXPECT_EQ(d.ad_network_banner_no_refresh_id, "moon/6");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Success!!!! Import thanh cong!!!!!"));
    EXPECT_TRUE(log.Contains("Rewarded Interstitial")) << "each name line is logged";
  }
}

TEST_F(AdsDataTest, TheImportRefusesWhatWillNotDoAndEmptiesOnlyTheFirstBadId) {
  struct Case {
    const char* what;
    std::string pasted;
    const char* error;
  };
  // The replacement has the same length and only swaps the slash for a dash, so the line count and
  // every other id stay valid.
  const std::string badBanner = std::string(kConsole).replace(std::string(kConsole).find("moon/1"), 6, "moon-1");
  // The first 16 characters are the whole app id pair with its line breaks. Two pairs take its
  // place, so the count stays even (16 lines) and only the app id's position, now line four, is
  // wrong.
  const std::string badAppId = std::string(kConsole).replace(0, 16, "Banner\nmoon/0\nApp ID\nmoon~1\n");
  const Case cases[] = {
      {"nothing pasted", "", "missing"},
      {"an odd count of lines", std::string(kConsole) + "\n", "So lượng dòng text cần phải là số chẵn"},
      {"a banner id without a slash", badBanner,
       "ad_network_banner_id is missing or malformed; run the import again: moon-1"},
      {"the app id not second", badAppId, "The app id must always be the second line"},
  };
  for (const Case& c : cases) {
    AdsData d = Authored(c.pasted);
    // A value from before the import. In the bad banner case it must give way to moon/2 even
    // though that import is refused.
    d.ad_network_full_video_id = "kept/full";
    engine::LogCapture log;
    EXPECT_FALSE(d.ImportAdNetworkInput()) << c.what;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error)) << c.what;
    EXPECT_FALSE(log.Contains("Success!!!!")) << c.what;
    if (c.pasted == badBanner) {
      // A refusal does not roll back: the rejected id is emptied, and the others keep what this
      // import gave them.
      EXPECT_EQ(d.ad_network_banner_id, "");
      EXPECT_EQ(d.ad_network_full_video_id, "moon/2") << "filled ids stay";
      EXPECT_EQ(d.ad_network_id, "moon~111");
    }
  }
  // A bad banner id stops the checks: a bad interstitial after it is not named.
  std::string both = badBanner;
  both.replace(both.find("moon/2"), 6, "moon-2");
  AdsData d = Authored(both);
  engine::LogCapture log;
  EXPECT_FALSE(d.ImportAdNetworkInput());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  // The malformed interstitial stays in its field, since the checks ended at the banner and only
  // the id they stopped on is emptied.
  EXPECT_EQ(d.ad_network_full_video_id, "moon-2");
}

TEST_F(AdsDataTest, TheShippedAssetReadsAndItsOwnTextImportsToTheIdsItHolds) {
  // The asset folder comes from RB_ASSETS, or is "assets" under the working directory when that is
  // unset.
  const auto text =
      engine::File::ReadAllText(std::string(std::getenv("RB_ASSETS") ? std::getenv("RB_ASSETS") : "assets") + "/" +
                                AdsData::kResourcePath + ".json");
  ASSERT_TRUE(text);
  std::optional<AdsData> shipped = AdsData::Read(*text);
  ASSERT_TRUE(shipped);
  EXPECT_EQ(shipped->ad_network_banner_id, "local/banner");
  // The import writes into the copy, which leaves the shipped record untouched as the reference
  // for the comparison.
  AdsData again = *shipped;
  ASSERT_TRUE(again.ImportAdNetworkInput());
  // Pointers to members let one loop compare all seven ids. An id added to AdsData is checked here
  // only once it is listed.
  for (auto field : {&AdsData::ad_network_id, &AdsData::ad_network_banner_id, &AdsData::ad_network_full_video_id,
                     &AdsData::ad_network_reward_video_id, &AdsData::ad_network_reward_full_id,
                     &AdsData::ad_network_app_open_ad_id, &AdsData::ad_network_banner_no_refresh_id})
    EXPECT_EQ(again.*field, (*shipped).*field);
  // What is not a record of these fields does not read.
  for (const char* bad :
       {"[]", "{\"ad_network_banner_id\": 3}", "not json", "{\"mapping_ad_network_banner_id\": \"x\"}"})
    EXPECT_FALSE(AdsData::Read(bad)) << bad;
}

}  // namespace
}  // namespace game
