/*
 * Sends one shared batch of events to two analytics services and checks the recorded JSON against
 * a single expected list. The batch and the list are matched by position, so adding, removing or
 * reordering an event means changing both together. The local service is checked by reading its
 * file back line by line, the fake one through the events it holds in memory.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

#include "engine/json/Json.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "platform/analytics/LocalAnalyticsService.h"
#include "tests/platform/TempFolder.h"

namespace platform {
namespace {

void SendOneOfEach(AnalyticsService& a) {
  a.NewDesignEvent("Game:1CharacterUnlock:");
  a.NewDesignEvent("song_index_7", 2.5f);
  // The int argument matters: this value must reach the JSON as the integer 3, while 2.5f above
  // stays a float.
  a.NewDesignEvent("stars", 3);
  a.NewProgressionEvent(ProgressionStatus::Start, "week1");
  a.NewProgressionEvent(ProgressionStatus::Complete, "week1", 9800);
  a.NewResourceEvent(ResourceFlowType::Sink, "Coin", 150.0f, "song", "song_12");
  a.NewAdEvent(AdAction::Show, AdType::RewardedVideo, "primary", "unlock_song");
}

const std::vector<nlohmann::json> kExpected = {
    {{"category", "design"}, {"eventId", "Game:1CharacterUnlock:"}},
    {{"category", "design"}, {"eventId", "song_index_7"}, {"value", 2.5}},
    {{"category", "design"}, {"eventId", "stars"}, {"value", 3}},
    {{"category", "progression"}, {"status", "Start"}, {"progression", "week1"}},
    {{"category", "progression"}, {"status", "Complete"}, {"progression", "week1"}, {"score", 9800}},
    {{"category", "resource"},
     {"flowType", "Sink"},
     {"currency", "Coin"},
     {"amount", 150.0},
     {"itemType", "song"},
     {"itemId", "song_12"}},
    {{"category", "ads"},
     {"action", "Show"},
     {"adType", "RewardedVideo"},
     {"network", "primary"},
     {"placement", "unlock_song"}},
};

// A file that cannot be opened yields an empty vector, so callers check the line count before
// indexing.
std::vector<nlohmann::json> ReadLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<nlohmann::json> out;
  for (std::string line; std::getline(in, line);) out.push_back(engine::Json::ParseDocument(line).value.value());
  return out;
}

TEST(LocalAnalyticsService, WritesOneParseableJsonLinePerEvent) {
  testing::TempFolder dir;
  LocalAnalyticsService analytics(dir.path() + "/nested");  // the folder is created on first write
  analytics.Initialize();
  SendOneOfEach(analytics);

  auto lines = ReadLines(dir.path() + "/nested/analytics.jsonl");
  ASSERT_EQ(lines.size(), kExpected.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    // Sequence numbers start at 1, so the line at index 0 carries seq 1.
    EXPECT_EQ(lines[i]["seq"], static_cast<int>(i + 1));
    EXPECT_TRUE(lines[i]["timeMs"].is_number_integer());
    // Both fields are checked above and then dropped, because kExpected holds only the event's own
    // content.
    lines[i].erase("seq");
    lines[i].erase("timeMs");
    EXPECT_EQ(lines[i], kExpected[i]) << i;
  }
  // nlohmann::json treats 3 and 3.0 as equal, so the comparison in the loop would miss an integer
  // written as a float.
  EXPECT_TRUE(kExpected[2]["value"].is_number_integer());
  EXPECT_TRUE(lines[2]["value"].is_number_integer());
}

TEST(LocalAnalyticsService, OddValuesStillGiveValidLinesAndRunsAppend) {
  testing::TempFolder dir;
  {
    // The inner scope destroys this service before the next one opens the same folder; its line
    // must survive as the first of three.
    LocalAnalyticsService first(dir.path());
    first.NewDesignEvent("first");
  }
  LocalAnalyticsService analytics(dir.path());
  // JSON has no NaN, so the value is expected back as null on a line that still parses.
  analytics.NewDesignEvent("nan", std::nanf(""));
  analytics.NewDesignEvent(
      std::string("bad\xff"
                  "utf8"));
  auto lines = ReadLines(dir.file(LocalAnalyticsService::kFileName));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["eventId"], "first");
  EXPECT_TRUE(lines[1]["value"].is_null());
  // The lone 0xFF byte is not valid UTF-8 and comes back as U+FFFD, the bytes EF BF BD.
  EXPECT_EQ(lines[2]["eventId"], "bad\xEF\xBF\xBDutf8");
}

TEST(FakeAnalyticsService, KeepsEventsInOrder) {
  FakeAnalyticsService fake;
  SendOneOfEach(fake);
  EXPECT_EQ(fake.events, kExpected);
  EXPECT_EQ(fake.DesignEventIds(), (std::vector<std::string>{"Game:1CharacterUnlock:", "song_index_7", "stars"}));
  EXPECT_EQ(fake.Of("progression").size(), 2u);
}

}  // namespace
}  // namespace platform
