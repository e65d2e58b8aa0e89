/*
 * Steps TimeCountDown with frames of chosen length and checks its label, its per-second callback
 * and its end callback. The count follows real time and updates once at least a second has passed
 * since its last update, taking off all the time gone by. The label rounds what is left up to
 * whole seconds. Reaching 0 and ending are separate: the end callback comes in the next frame,
 * after the label has shown 0.
 */
#include "core/play/countin/TimeCountDown.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"

namespace game {
namespace {

class TimeCountDownTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* go = Create("Count");
    label = go->AddComponent<Text>();
    count = go->AddComponent<TimeCountDown>();
  }
  void TearDown() override {
    // The hook is static, so a translation set by one test would otherwise change the labels of
    // the next.
    TimeCountDown::translate = nullptr;
    EngineTest::TearDown();
  }
  // Stores the label as it stands when the end callback runs, so one list tells both how often the
  // count ended and what was shown then. The callback's flag is not checked.
  void StartThree() {
    count->StartRun(
        3, [this](bool done) { finishedAtLabel.push_back(label->text), (void)done; },
        [this](int s) { seconds.push_back(s); });
  }
  // Runs frames and keeps each label change.
  std::vector<std::string> RunCollecting(int frames) {
    std::vector<std::string> shown{label->text};
    for (int f = 0; f < frames; ++f) {
      RunFrame();
      if (label->text != shown.back()) shown.push_back(label->text);
    }
    return shown;
  }

  Text* label = nullptr;
  TimeCountDown* count = nullptr;
  std::vector<int> seconds;
  std::vector<std::string> finishedAtLabel;
};

TEST_F(TimeCountDownTest, CountsThreeSecondsAndEndsTheFrameAfterZero) {
  SetFrameStep(0.3);
  // A frame has to pass before the count starts, because the component finds its label in its
  // first frame.
  RunFrame();
  StartThree();
  EXPECT_EQ(label->text, "3");
  const float start = Time::realtimeSinceStartup();
  std::vector<std::string> shown{label->text};
  // The ten-second limit turns a count that never ends into a failed check instead of an endless
  // loop.
  while (finishedAtLabel.empty() && Time::realtimeSinceStartup() - start < 10) {
    RunFrame();
    if (label->text != shown.back()) shown.push_back(label->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
  EXPECT_EQ(seconds, (std::vector<int>{2, 1, 0}));
  ASSERT_EQ(finishedAtLabel.size(), 1u);
  EXPECT_EQ(finishedAtLabel[0], "0");
  // With frames of 0.3 a second is first passed after four of them, so updates fall at 1.2, 2.4
  // and 3.6 seconds, leaving 1.8, 0.6 and then nothing. These show 2, 1 and 0, and the end comes
  // one frame later at 3.9.
  EXPECT_NEAR(Time::realtimeSinceStartup() - start, 3.9f, 0.01f);
  EXPECT_FALSE(count->isRunning);
  RunFrames(10);
  EXPECT_EQ(finishedAtLabel.size(), 1u);  // once per count
}

TEST_F(TimeCountDownTest, RunsWhileTimeScaleIsZeroAndLateStepsTakeTheWholeDelay) {
  SetTimeScale(0);
  SetFrameStep(0.1);
  RunFrame();
  StartThree();
  // The frame takes 3 down to 0.5 in one update, which rounds up to 1. The callback runs once,
  // with 1, and never sees 2.
  SetFrameStep(2.5);  // one long frame
  RunFrame();
  EXPECT_NEAR(count->time, 0.5f, 1e-4f);
  EXPECT_EQ(label->text, "1");
  EXPECT_EQ(seconds, (std::vector<int>{1}));  // the skipped second is not reported
  SetFrameStep(1.0);
  // The first frame uses up the remaining 0.5 and shows 0, the second ends the count.
  RunFrames(2);
  EXPECT_EQ(finishedAtLabel.size(), 1u);
}

TEST_F(TimeCountDownTest, TruncatedTimeAgainstCeilingLabel) {
  SetFrameStep(1.02);
  RunFrame();
  StartThree();
  RunFrame();
  // After 1.02 seconds 1.98 are left: the label rounds up to 2, while GetTime cuts the fraction
  // off and gives 1.
  EXPECT_EQ(label->text, "2");
  EXPECT_EQ(count->GetTime(), 1);
}

TEST_F(TimeCountDownTest, TextFlagOffKeepsLabelButCallbacksRun) {
  SetFrameStep(0.4);
  RunFrame();
  StartThree();
  count->setUpdateTextFlag(false);
  RunFrames(20);
  EXPECT_EQ(label->text, "3");
  EXPECT_EQ(seconds, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(finishedAtLabel.size(), 1u);
}

TEST_F(TimeCountDownTest, HeldCountLosesTheHeldTimeOnResume) {
  SetFrameStep(0.25);
  RunFrame();
  StartThree();
  count->Hold();
  RunFrames(8);  // two seconds held
  EXPECT_EQ(label->text, "3");
  count->Resume();
  RunFrame();
  // Holding delays the update but does not stop the clock: 2 seconds held and one frame of 0.25
  // leave 0.75, shown as 1.
  EXPECT_EQ(label->text, "1");
  count->Stop();
  EXPECT_FALSE(count->isRunning);
  count->Resume();
  count->Cancel();
  EXPECT_FALSE(count->isRunning);
  EXPECT_EQ(label->text, "1");  // stopping leaves the label alone
}

TEST_F(TimeCountDownTest, EndCallbackMayStartANewCountThatGoesOnInTheSameFrame) {
  SetFrameStep(0.6);
  RunFrame();
  int ends = 0;
  // The function refers to itself, so it must outlive both counts. The ends counter lets only the
  // first end start another, otherwise the counts would follow one another without end.
  std::function<void(bool)> again = [&](bool) {
    if (++ends == 1) count->StartRun(1, again, nullptr);
  };
  count->StartRun(1, again, nullptr);
  RunFrames(9);
  EXPECT_EQ(ends, 2);
}

TEST_F(TimeCountDownTest, StartInSceneTranslatesAndStartsWithSceneTime) {
  TimeCountDown::translate = [](const std::string& key) { return "<" + key + ">"; };
  GameObject* go = Create("Scene");
  auto* sceneLabel = go->AddComponent<Text>();
  auto* sceneCount = go->AddComponent<TimeCountDown>();
  sceneCount->prefixTxt = "Left ";
  sceneCount->endTxt = " s";
  // Set before the first frame, since that is when the component starts by itself from this value.
  // The fraction is dropped there: 4.7 shows as 4, not rounded up to 5.
  sceneCount->time = 4.7f;
  RunFrame();
  EXPECT_EQ(sceneCount->text.get(), sceneLabel);
  EXPECT_TRUE(sceneCount->isRunning);
  // Prefix and suffix are translated separately, each in its own brackets, and the number is left
  // as it is.
  EXPECT_EQ(sceneLabel->text, "<Left >4< s>");
}

// Days, hours and minutes are left out when they are 0, but seconds are always written, so 3600
// gives "1h 0sec". 90061 is 86400 + 3600 + 60 + 1 and uses all four units.
TEST(TimeCountDownFormat, DurationText) {
  const std::vector<std::pair<long long, std::string>> cases = {
      {3725, "1h 2m 5sec"},     {59, "59sec"},     {0, "0sec"}, {3600, "1h 0sec"},
      {90061, "1d 1h 1m 1sec"}, {86400, "1d 0sec"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeCountDown::FormatDuration(seconds), text) << seconds;
}

TEST_F(TimeCountDownTest, TimeFormatLabel) {
  RunFrame();  // the label is found at start
  // Set before StartRun, which writes the label at once. Both callbacks may be null.
  count->isTimeFormat = true;
  count->StartRun(3725, nullptr, nullptr);
  EXPECT_EQ(label->text, "1h 2m 5sec");
}

}  // namespace
}  // namespace game
