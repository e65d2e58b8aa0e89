// A challenge play's outcome as the activity centre hands it over: breaks
// while playing, and the finished play met or not, against a recording
// challenge and the real challenge storage and analytics hub.
#include "progression/events/ChallengeEventHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "misc/analytics/AnalyticsHub.h"
#include "progression/achievements/ChallengeAchievement.h"
#include "progression/activities/ChallengeBrokenActivity.h"
#include "progression/activities/ChallengeLiveUpdateActivity.h"
#include "progression/activities/FinishedSongActivity.h"
#include "progression/challenges/BaseChallenge.h"
#include "progression/challenges/GameActivityCenter.h"
#include "progression/challenges/JudgedChallenge.h"
#include "progression/conditions/MissFilter.h"
#include "progression/economy/ChallengeMatchActivity.h"

namespace game {
namespace {

// A challenge whose verdicts the test sets, counting how often each question is put to it. The two
// counters tell a play that was judged and passed from one that was not judged at all.
class RecordingChallenge : public JudgedChallenge {
 public:
  bool breaks = false;
  bool meets = false;
  int brokenAsks = 0;
  int metAsks = 0;
  std::string Id() const override { return "w3"; }
  std::string AchievementId() const override { return "nomiss"; }
  bool IsBroken(const MatchRecorder&) override {
    ++brokenAsks;
    return breaks;
  }
  bool IsMet(const GameActivity&) override {
    ++metAsks;
    return meets;
  }
  // Left null unless a test sets it; the break context must then hand on this same filter object.
  std::shared_ptr<BaseAchievementFilter> broke;
  std::shared_ptr<BaseAchievementFilter> BreakingFilter(const MatchRecorder&) override { return broke; }
  std::shared_ptr<BaseChallenge> base = std::make_shared<BaseChallenge>();
  std::shared_ptr<BaseChallenge> Challenge() const override { return base; }
};

// Writes each analytics call as one line into the fixture's list, so tests can compare order and
// repeats. The prefix separates a break while playing from one found at the end. It does not own
// the list, which must outlive it.
class RecordingChallengeEvents : public IChallengeEvent {
 public:
  std::vector<std::string>* log;
  explicit RecordingChallengeEvents(std::vector<std::string>* l) : log(l) {}
  void OnStartedChallenge(const std::string& c, const std::string& a) override { log->push_back("started:" + c + a); }
  void OnChallengeCollected(const std::string& c, const std::string& a) override {
    log->push_back("collected:" + c + ":" + a);
  }
  void OnWatchAdsToGetOver(const std::string&, const std::string&) override {}
  void OnWatchAdsToPlay(const std::string&, const std::string&) override {}
  void OnBrokeChallengeWhilePlaying(const std::string& c, const std::string& a) override {
    log->push_back("playing:" + c + ":" + a);
  }
  void OnBrokeChallengeAtEnd(const std::string& c, const std::string& a) override {
    log->push_back("endGame:" + c + ":" + a);
  }
};

// Listens for what the handler publishes.
class BrokenListener : public GameActivityHandler {
 public:
  std::string id = "listener";
  int broken = 0;
  std::vector<std::shared_ptr<GameActivity>> seen;
  const std::string& Id() const override { return id; }
  void Handle(const std::shared_ptr<GameActivity>& a) override {
    seen.push_back(a);
    if (dynamic_cast<const ChallengeBrokenActivity*>(a.get())) ++broken;
  }
  const HandlesActivitiesAttribute& HandledActivities() const override {
    // Static because a reference is returned. Live updates and finished plays are left out, so
    // these stay for the handler under test.
    static const HandlesActivitiesAttribute kinds{{"ChallengeBrokenActivity", "ChallengeMatchActivity"}};
    return kinds;
  }
};

class ChallengeEventHandlerTest : public engine::EngineTest {
 protected:
  // The recorder and the challenge must be in place before the first frame, where the handler
  // registers itself. The listener is registered by hand, as it is a plain object and no
  // component.
  void SetUp() override {
    EngineTest::SetUp();
    saved_ = std::move(AnalyticsHub::Instance().ChallengeEvent);
    AnalyticsHub::Instance().ChallengeEvent = std::make_unique<RecordingChallengeEvents>(&sent);
    JudgedChallenge::playingOverride = challenge;
    handler = engine::GameObject::Create("challenge")->AddComponent<ChallengeEventHandler>();
    GameActivityCenter::Instance()->Register(&listener);
    RunFrame();  // the handler registers before its first frame
  }
  // The listener and the list of sent lines are members of this fixture, so the centre and the hub
  // must let go of them before it is destroyed. The selected challenge and the override are shared
  // state and would otherwise carry over into the next test.
  void TearDown() override {
    if (GameActivityCenter* c = GameActivityCenter::Existing()) c->Unregister(&listener);
    JudgedChallenge::playingOverride.reset();
    BaseChallenge::ClearPlaying();
    AnalyticsHub::Instance().ChallengeEvent = std::move(saved_);
    EngineTest::TearDown();
  }
  void Push(std::shared_ptr<GameActivity> a) { GameActivityCenter::Instance()->PushActivity(std::move(a)); }
  static std::shared_ptr<MatchRecorder> Record() { return std::make_shared<MatchRecorder>(); }
  static IChallengeStorage& Store() { return ApplicationStorageRegistry::Instance().ChallengeProgress(); }

  std::shared_ptr<RecordingChallenge> challenge = std::make_shared<RecordingChallenge>();
  ChallengeEventHandler* handler = nullptr;
  BrokenListener listener;
  std::vector<std::string> sent;
  std::unique_ptr<IChallengeEvent> saved_;
};

// The first update is judged once in two frames and passes, so nothing is sent. The two breaking
// updates are then each judged and reported, which makes three questions in all: a break does not
// silence the updates after it.
TEST_F(ChallengeEventHandlerTest, EveryBreakingUpdatePublishesABreakAndReportsIt) {
  Push(std::make_shared<ChallengeLiveUpdateActivity>(Record()));
  RunFrames(2);
  EXPECT_EQ(challenge->brokenAsks, 1);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(listener.broken, 0);

  challenge->breaks = true;
  Push(std::make_shared<ChallengeLiveUpdateActivity>(Record()));
  Push(std::make_shared<ChallengeLiveUpdateActivity>(Record()));
  RunFrame();
  // Reports go out in the frame that handles the update, one frame ahead of the published break.
  EXPECT_EQ(sent, (std::vector<std::string>{"playing:w3:nomiss", "playing:w3:nomiss"}));
  EXPECT_EQ(listener.broken, 0) << "published for a later frame";
  RunFrame();
  EXPECT_EQ(listener.broken, 2);
  EXPECT_EQ(challenge->brokenAsks, 3) << "a broken activity never reaches the handler";
}

TEST_F(ChallengeEventHandlerTest, ABreakCarriesTheRecordAndTheGoalThatBroke) {
  challenge->breaks = true;
  // Any filter would do here, since the test compares the pointer and not its rule.
  challenge->broke = MissFilter::Create(0, CompareMode::EQUALS);
  const auto record = Record();
  Push(std::make_shared<ChallengeLiveUpdateActivity>(record));
  RunFrames(2);
  ASSERT_EQ(listener.seen.size(), 1u);
  const auto* broken = dynamic_cast<const ChallengeBrokenActivity*>(listener.seen.front().get());
  ASSERT_NE(broken, nullptr);
  const auto context = broken->BrokenContext();
  EXPECT_EQ(context->MatchRecorder(), record) << "the play's own record, not a copy";
  EXPECT_EQ(context->Filter(), challenge->broke);
}

TEST_F(ChallengeEventHandlerTest, AnUpdatePushedBeforeTheHandlerRegistersWaitsForIt) {
  // Disposing undoes the registration made in SetUp, which leaves live updates without a taker
  // until the handler is registered again by hand.
  handler->Dispose();
  challenge->breaks = true;
  Push(std::make_shared<ChallengeLiveUpdateActivity>(Record()));
  RunFrames(2);
  EXPECT_EQ(challenge->brokenAsks, 0);
  GameActivityCenter::Instance()->Register(handler);
  RunFrames(2);
  EXPECT_EQ(challenge->brokenAsks, 1) << "an unhandled live update stays queued";
  EXPECT_EQ(listener.broken, 1);
}

TEST_F(ChallengeEventHandlerTest, AFinishedPlayIsStoredWhenMetAndReportedWhenNot) {
  // Set to show that it plays no part at the end: a finished play asks whether the challenge is
  // met, and the break question is not put.
  challenge->breaks = true;
  Push(std::make_shared<FinishedSongActivity>(Record()));
  RunFrame();
  EXPECT_EQ(sent, std::vector<std::string>{"endGame:w3:nomiss"});
  EXPECT_FALSE(Store().HasGotOver("w3", "nomiss"));
  EXPECT_EQ(challenge->brokenAsks, 0) << "the end is judged by the finished play alone";

  // Both runs share the list, so the first report must go before the second is checked for
  // silence.
  sent.clear();
  challenge->meets = true;
  Push(std::make_shared<FinishedSongActivity>(Record()));
  RunFrame();
  EXPECT_TRUE(sent.empty()) << "a met challenge is never reported broken";
  EXPECT_TRUE(Store().HasGotOver("w3", "nomiss"));
  EXPECT_TRUE(listener.seen.empty()) << "published for a later frame";
  RunFrame();
  ASSERT_EQ(listener.seen.size(), 1u) << "only the met finish hands its record on";
  const auto* match = dynamic_cast<const ChallengeMatchActivity*>(listener.seen.front().get());
  ASSERT_NE(match, nullptr);
  // The match activity carries the base challenge object itself, and the achievement event made
  // from it must come with a match record.
  EXPECT_EQ(match->Challenge(), challenge->base);
  const auto event = std::dynamic_pointer_cast<ChallengeMatchEvent>(match->ToAchievementEvent());
  ASSERT_NE(event, nullptr);
  EXPECT_NE(event->MatchRecord(), nullptr);
}

TEST_F(ChallengeEventHandlerTest, NothingIsJudgedOutsideAChallengePlayOrAfterDispose) {
  // With no override and nothing selected there is no challenge to judge, so even a finished play
  // sends nothing.
  JudgedChallenge::playingOverride.reset();
  Push(std::make_shared<FinishedSongActivity>(Record()));
  RunFrame();
  EXPECT_TRUE(sent.empty());

  JudgedChallenge::playingOverride = challenge;
  handler->Dispose();
  handler->Dispose();  // a second call finds nothing
  challenge->breaks = true;
  Push(std::make_shared<ChallengeLiveUpdateActivity>(Record()));
  RunFrames(2);
  EXPECT_EQ(challenge->brokenAsks, 0);
  // A null activity must be ignored, also after the handler was disposed.
  handler->Handle(nullptr);
  EXPECT_TRUE(sent.empty());
}

// Without the override the handler judges the challenge really selected for play. A task with no
// goals counts as met by finishing.
TEST_F(ChallengeEventHandlerTest, ATaskWithoutGoalsIsCompletedByTheSelectedChallenge) {
  JudgedChallenge::playingOverride.reset();
  auto base = std::make_shared<BaseChallenge>();
  base->id = "w3";
  auto task = std::make_shared<ChallengeAchievement>();
  task->id = "free";
  // The earlier mark from watching ads must give way to the real completion, as the last two
  // storage checks show.
  Store().SetGotOverByAds("w3", "free");
  base->SelectForPlay(task);
  Push(std::make_shared<FinishedSongActivity>(Record()));
  RunFrame();
  EXPECT_TRUE(Store().HasGotOver("w3", "free"));
  EXPECT_FALSE(Store().HasGotOverByAds("w3", "free"));
  EXPECT_EQ(sent, std::vector<std::string>{"collected:w3:free"});
}

}  // namespace
}  // namespace game
