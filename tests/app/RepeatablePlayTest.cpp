// The shipped executable playing a dense five-minute song from a touch
// timeline, headless: run after run, and two runs at once on a machine kept
// busy beside them, the result file is the same byte for byte and so is the
// play's log of each judgement (--verbose). The touches stray from the notes'
// times, so a frame landing a little differently would move a judgement.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "app/tools/ContentBuilder.h"
#include "app/tools/TouchTimeline.h"
#include "engine/files/File.h"
#include "engine/json/Json.h"
#include "platform/process/ProcessRunner.h"
#include "tests/platform/TempFolder.h"

namespace app {
namespace {

constexpr const char* kSong = "dense-run";

struct PlayRun {
  std::string result;                   // the result file's bytes
  std::vector<std::string> judgements;  // the --verbose judgement lines
  std::string error;
};

class RepeatablePlayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new platform::testing::TempFolder;
    content::BuildOptions options;
    options.silentMusic = true;
    options.longSongs = {{kSong, 300, 4000}};
    ASSERT_TRUE(content::BuildContent(folder_->file("assets"), options).ok);
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  void SetUp() override {
    platform::ProcessRunner::ClearAllowed();
    ASSERT_TRUE(platform::ProcessRunner::Allow(RB_GAME));
  }
  void TearDown() override { platform::ProcessRunner::ClearAllowed(); }

  static PlayRun Play(const std::string& name, const std::string& touches) {
    PlayRun out;
    const std::string data = folder_->file(name);
    std::filesystem::create_directories(data);
    platform::ProcessRun run;
    run.name = name;
    run.program = RB_GAME;
    run.arguments = {"--headless", "--assets",      folder_->file("assets"), "--song",     kSong, "--input",
                     touches,      "--result-json", data + "/result.json",   "--data-dir", data,  "--verbose"};
    run.timeout = std::chrono::seconds(240);
    run.onErrorLine = [&out](const std::string& line) {
      if (line.find("judgement: ") != std::string::npos) out.judgements.push_back(line);
    };
    const platform::ProcessResult r = platform::ProcessRunner::Run(run);
    if (!r.ok) out.error = r.error + "\n" + r.errorOutput.substr(0, 2000);
    out.result = engine::File::ReadAllText(data + "/result.json").value_or("");
    return out;
  }

  static inline platform::testing::TempFolder* folder_ = nullptr;
};

TEST_F(RepeatablePlayTest, TheSameTouchesGiveTheSameResultEveryRunAlsoOnABusyMachine) {
  const auto chart = engine::File::ReadAllText(folder_->file(std::string("assets/Level/") + kSong + ".json"));
  ASSERT_TRUE(chart);
  const std::string touches = folder_->file("touches.txt");
  content::TouchTimelineOptions offTime;
  offTime.stray = 0.12;  // s either way
  std::ofstream(touches) << content::TouchTimelineFor(*chart, offTime);

  std::vector<PlayRun> runs;
  for (int i = 0; i < 3; ++i) runs.push_back(Play("alone" + std::to_string(i), touches));
  {
    // Two at once, sharing one core with a busy loop: their threads (and
    // those of the game's workers) keep interrupting one another. Children
    // take the core of the thread that starts them.
    cpu_set_t all;
    ASSERT_EQ(::sched_getaffinity(0, sizeof all, &all), 0);
    int core = 0;
    while (core < CPU_SETSIZE && !CPU_ISSET(core, &all)) ++core;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    auto pin = [&one] { ::pthread_setaffinity_np(::pthread_self(), sizeof one, &one); };
    std::atomic<bool> stop{false};
    std::thread load([&] {
      pin();
      volatile unsigned long spin = 0;
      while (!stop.load(std::memory_order_relaxed)) spin = spin + 1;
    });
    PlayRun a, b;
    std::thread second([&] {
      pin();
      b = Play("busy1", touches);
    });
    std::thread firstRun([&] {
      pin();
      a = Play("busy0", touches);
    });
    firstRun.join();
    second.join();
    stop = true;
    load.join();
    runs.push_back(std::move(a));
    runs.push_back(std::move(b));
  }

  const PlayRun& first = runs.front();
  ASSERT_TRUE(first.error.empty()) << first.error;
  const auto report = engine::Json::ParseDocument(first.result);
  ASSERT_TRUE(report) << first.result;
  // The timeline is a real play's: most notes hit, some judged lower, some missed.
  EXPECT_GT((*report)["perfect"].get<int>(), 1000);
  EXPECT_GT((*report)["good"].get<int>() + (*report)["cool"].get<int>() + (*report)["bad"].get<int>(), 0);
  EXPECT_GT((*report)["miss"].get<int>(), 0);
  EXPECT_GT(first.judgements.size(), 2000u);
  for (size_t i = 1; i < runs.size(); ++i) {
    ASSERT_TRUE(runs[i].error.empty()) << "run " << i << ": " << runs[i].error;
    EXPECT_EQ(runs[i].result, first.result) << "run " << i;
    EXPECT_EQ(runs[i].judgements.size(), first.judgements.size()) << "run " << i;
    const auto differ = std::mismatch(first.judgements.begin(), first.judgements.end(), runs[i].judgements.begin(),
                                      runs[i].judgements.end());
    if (differ.first != first.judgements.end())
      ADD_FAILURE() << "run " << i << " judged otherwise first at: " << *differ.first << " | "
                    << (differ.second != runs[i].judgements.end() ? *differ.second : "(no line)");
  }
}

// A route from the home screen picks what a player's chance would (the food
// table's dishes, say): scripted, it picks alike, so the same taps lead to the
// same plays and the same result on every run.
TEST_F(RepeatablePlayTest, TheSameScriptGivesTheSameRunFromTheHomeScreen) {
  auto route = [](const std::string& name) {
    const std::string data = folder_->file(name);
    std::filesystem::create_directories(data);
    platform::ProcessRun run;
    run.name = name;
    run.program = RB_GAME;
    run.arguments = {"--headless",
                     "--assets",
                     RB_SOURCE_DIR "/assets",
                     "--ui-script",
                     RB_SOURCE_DIR "/tests/journeys/data/food-bests/first-run.script",
                     "--data-dir",
                     data,
                     "--verbose"};
    run.timeout = std::chrono::seconds(240);
    std::vector<std::string> result;
    run.onErrorLine = [&result](const std::string& line) {
      if (line.rfind("Disk:", 0) == 0 || line.rfind("Score:", 0) == 0) result.push_back(line);
    };
    const platform::ProcessResult r = platform::ProcessRunner::Run(run);
    EXPECT_TRUE(r.ok) << r.error << "\n" << r.errorOutput.substr(0, 2000);
    return result;
  };
  const std::vector<std::string> first = route("route0");
  ASSERT_EQ(first.size(), 2u) << "the food result's dish and score lines";
  EXPECT_EQ(route("route1"), first);
}

}  // namespace
}  // namespace app
