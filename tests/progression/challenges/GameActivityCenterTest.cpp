// The activity centre's pass: which handlers get which activity, when an
// activity leaves the queue, and what a failing handler leaves behind.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "engine/text/Guid.h"
#include "online/play/MatchRecorder.h"
#include "progression/activities/FinishedSongActivity.h"
#include "progression/activities/LostGameActivity.h"
#include "progression/challenges/BaseChallenge.h"
#include "progression/challenges/GameActivityCenter.h"
#include "progression/economy/ActionEventActivity.h"
#include "progression/economy/ChallengeMatchActivity.h"

namespace game {
namespace {

// A kind no handler lists, derived from a listed one: matched by name only.
class ReplayedSongActivity : public FinishedSongActivity {
 public:
  using FinishedSongActivity::FinishedSongActivity;
};

// Handler that appends "name:kind" to a log owned by the test, so one shared log shows which
// recorder got what and in what order. The log is held by raw pointer and must outlive the
// recorder.
class Recorder : public GameActivityHandler {
 public:
  Recorder(std::string name, std::vector<std::string> kinds, std::vector<std::string>* log)
      : name_(std::move(name)), id_(engine::Guid::NewGuid().ToString()), kinds_{std::move(kinds)}, log_(log) {}
  const std::string& Id() const override { return id_; }
  const HandlesActivitiesAttribute& HandledActivities() const override { return kinds_; }
  void Handle(const std::shared_ptr<GameActivity>& activity) override {
    // The entry is written before the hook runs, so a hook that throws still leaves its line in
    // the log.
    log_->push_back(name_ + ":" + GameActivityCenter::KindOf(*activity));
    if (onHandle) onHandle(activity);
  }
  // Optional hook, run in the middle of a pass. The tests use it to push, unregister or throw from
  // inside a delivery.
  std::function<void(const std::shared_ptr<GameActivity>&)> onHandle;

 private:
  std::string name_, id_;
  HandlesActivitiesAttribute kinds_;
  std::vector<std::string>* log_;
};

std::shared_ptr<MatchRecorder> Record() { return std::make_shared<MatchRecorder>(); }

class GameActivityCenterTest : public engine::EngineTest {
 protected:
  // The centre is reached through one static instance, and Register is given the address of a
  // recorder local to the test. That is why the tests unregister their recorders before they go
  // out of scope.
  GameActivityCenter& Center() { return *GameActivityCenter::Instance(); }
  std::vector<std::string> log;
};

TEST_F(GameActivityCenterTest, EachActivityGoesToTheHandlersOfItsKindInRegistrationOrder) {
  Recorder a("a", {"FinishedSongActivity", "ActionEventActivity"}, &log);
  Recorder b("b", {"FinishedSongActivity"}, &log);
  Recorder c("c", {"LostGameActivity"}, &log);
  Center().Register(&a);
  Center().Register(&b);
  Center().Register(&c);
  Center().Register(&a);  // once only
  // Four calls to Register leave three handlers, because the second one for a is ignored.
  EXPECT_EQ(Center().HandlerCount(), 3u);
  auto finished = std::make_shared<FinishedSongActivity>(Record());
  Center().PushActivity(finished);
  Center().PushActivity(finished);  // the same id is queued once
  Center().PushActivity(std::make_shared<ActionEventActivity>(nullptr));
  Center().PushActivity(std::make_shared<ReplayedSongActivity>(Record()));
  RunFrame();
  // Delivery runs activity by activity, and within each one handler by handler: the finished song
  // reaches a and then b before the action event reaches a. Nothing of c's kind was pushed, so c
  // has no entry.
  EXPECT_EQ(log,
            (std::vector<std::string>{"a:FinishedSongActivity", "b:FinishedSongActivity", "a:ActionEventActivity"}));
  // The derived kind matches no listed name and waits for a handler of its own.
  ASSERT_EQ(Center().Activities().size(), 1u);
  // KindOf yields the name of the object's own type, not of its base, which is why a and b did not
  // receive this one although they list FinishedSongActivity.
  EXPECT_EQ(GameActivityCenter::KindOf(*Center().Activities()[0]), "ReplayedSongActivity");
  Center().Unregister(&a);
  Center().Unregister(&b);
  Center().Unregister(&c);
}

TEST_F(GameActivityCenterTest, WithoutHandlersNothingLeavesAndALostPlayIsDroppedByTheFirstPass) {
  Center().PushActivity(std::make_shared<LostGameActivity>(Record()));
  Center().PushActivity(std::make_shared<FinishedSongActivity>(Record()));
  RunFrames(3);
  EXPECT_EQ(Center().Activities().size(), 2u) << "no pass runs without a handler";
  // A handler for an unrelated kind is enough to make passes run. The first pass then removes the
  // lost play although nobody listed it, and keeps the finished one.
  Recorder other("other", {"ActionEventActivity"}, &log);
  Center().Register(&other);
  RunFrame();
  // The lost play goes unseen; the finished one waits for its handler, also after a scene change.
  ASSERT_EQ(Center().Activities().size(), 1u);
  // Changing the scene between the two registrations shows that the queue does not depend on the
  // scene in which the activity was pushed.
  BuildScene("Next", [] {});
  Recorder late("late", {"FinishedSongActivity"}, &log);
  Center().Register(&late);
  RunFrame();
  EXPECT_TRUE(Center().Activities().empty());
  // The log has no entry from other, and none for the lost play, which was gone before late
  // registered.
  EXPECT_EQ(log, (std::vector<std::string>{"late:FinishedSongActivity"}));
  Center().Unregister(&other);
  Center().Unregister(&late);
}

TEST_F(GameActivityCenterTest, APushDuringAPassWaitsForTheNextFrame) {
  Recorder a("a", {"FinishedSongActivity", "LostGameActivity"}, &log);
  // The push happens for a finished song only. Pushing on the lost play as well would queue a new
  // activity in each pass, and the queue would never become empty.
  a.onHandle = [&](const std::shared_ptr<GameActivity>& act) {
    if (dynamic_cast<FinishedSongActivity*>(act.get()))
      Center().PushActivity(std::make_shared<LostGameActivity>(Record()));
  };
  Center().Register(&a);
  Center().PushActivity(std::make_shared<FinishedSongActivity>(Record()));
  RunFrame();
  // The lost play pushed by the hook is in the queue after this frame but has not been delivered,
  // although a also handles that kind.
  EXPECT_EQ(log, (std::vector<std::string>{"a:FinishedSongActivity"}));
  EXPECT_EQ(Center().Activities().size(), 1u);
  RunFrame();
  EXPECT_EQ(log.back(), "a:LostGameActivity");
  EXPECT_TRUE(Center().Activities().empty());
  Center().Unregister(&a);
}

TEST_F(GameActivityCenterTest, AFailingHandlerIsLoggedAndItsActivityStillLeaves) {
  Recorder bad("bad", {"FinishedSongActivity"}, &log);
  Recorder good("good", {"FinishedSongActivity"}, &log);
  // The exception has to stay inside the pass: good must still get the same activity, and both
  // handlers must still get the second one.
  bad.onHandle = [](const std::shared_ptr<GameActivity>&) { throw std::runtime_error("broken filter"); };
  Center().Register(&bad);
  Center().Register(&good);
  Center().PushActivity(std::make_shared<FinishedSongActivity>(Record()));
  Center().PushActivity(std::make_shared<FinishedSongActivity>(Record()));
  RunFrame();
  // Both handlers saw both activities, once each: nothing comes back next frame.
  EXPECT_EQ(log.size(), 4u);
  EXPECT_TRUE(Center().Activities().empty());
  // A second frame shows that an activity whose handler threw is not kept for another try.
  RunFrame();
  EXPECT_EQ(log.size(), 4u);
  Center().Unregister(&bad);
  Center().Unregister(&good);
  Center().Unregister(&good);  // not registered any more: nothing changes
  EXPECT_EQ(Center().HandlerCount(), 0u);
}

TEST_F(GameActivityCenterTest, AHandlerUnregisteredMidPassStillGetsTheCurrentActivityButNoLaterOne) {
  Recorder a("a", {"FinishedSongActivity"}, &log);
  Recorder b("b", {"FinishedSongActivity"}, &log);
  // a takes b out while the first activity is being delivered.
  a.onHandle = [&](const std::shared_ptr<GameActivity>&) { Center().Unregister(&b); };
  // The order matters here: a must come before b so that b is removed before its own turn for the
  // first activity.
  Center().Register(&a);
  Center().Register(&b);
  Center().PushActivity(std::make_shared<FinishedSongActivity>(Record()));
  Center().PushActivity(std::make_shared<FinishedSongActivity>(Record()));
  RunFrame();
  // The first activity still reaches b after its removal; the second reaches a alone. The hook
  // runs again for that second activity, when b is already out, and this repeated Unregister
  // changes nothing.
  EXPECT_EQ(log,
            (std::vector<std::string>{"a:FinishedSongActivity", "b:FinishedSongActivity", "a:FinishedSongActivity"}));
  EXPECT_TRUE(Center().Activities().empty());
  EXPECT_EQ(Center().HandlerCount(), 1u);
  Center().Unregister(&a);
}

TEST_F(GameActivityCenterTest, AFullQueueDropsItsOldestActivity) {
  std::vector<std::string> ids;
  // Two pushes above the limit drop the activities at indexes 0 and 1, which leaves ids[2] in
  // front. No frame runs and no handler is registered here, so the limit alone removes entries.
  for (size_t i = 0; i < GameActivityCenter::kMaxQueued + 2; ++i) {
    auto activity = std::make_shared<FinishedSongActivity>(Record());
    ids.push_back(activity->GetId());
    Center().PushActivity(activity);
  }
  const auto& queued = Center().Activities();
  ASSERT_EQ(queued.size(), GameActivityCenter::kMaxQueued);
  EXPECT_EQ(queued.front()->GetId(), ids[2]);
  EXPECT_EQ(queued.back()->GetId(), ids.back());
  // A push of one already queued is still no push: nothing more is dropped.
  Center().PushActivity(queued.back());
  // Had the repeated push counted as a new one, the full queue would have dropped its front and
  // ids[3] would stand here.
  EXPECT_EQ(Center().Activities().front()->GetId(), ids[2]);
}

TEST_F(GameActivityCenterTest, AChallengeMatchReachesItsHandlerAsAFreshEventOfRecordAndChallenge) {
  // This local log hides the fixture's member of the same name.
  std::vector<std::string> log;
  Recorder challenges("challenges", {"ChallengeMatchActivity"}, &log);
  std::shared_ptr<ChallengeMatchEvent> seen;
  challenges.onHandle = [&](const std::shared_ptr<GameActivity>& a) {
    // The cast gives null for any other event type, which the later check on seen would report.
    seen = std::dynamic_pointer_cast<ChallengeMatchEvent>(a->ToAchievementEvent());
  };
  GameActivityCenter* center = GameActivityCenter::Instance();
  center->Register(&challenges);
  auto challenge = std::make_shared<BaseChallenge>();
  auto record = Record();
  auto match = std::make_shared<ChallengeMatchActivity>(challenge, record);
  // Two activities made from the same challenge and record still have different ids, so the
  // queue's check for duplicates works per activity object and not per content.
  EXPECT_NE(match->GetId(), ChallengeMatchActivity(challenge, record).GetId());
  // Both results live until the end of the full expression, so differing pointers prove that each
  // call builds its own event.
  EXPECT_NE(match->ToAchievementEvent(), match->ToAchievementEvent());
  center->PushActivity(match);
  center->PushActivity(match);
  // The second frame would show a repeated delivery if the double push had queued the match twice
  // or if it had stayed in the queue.
  RunFrames(2);
  EXPECT_EQ(log, std::vector<std::string>{"challenges:ChallengeMatchActivity"});
  ASSERT_TRUE(seen);
  // These compare pointers: the event carries the very record and challenge given to the activity,
  // not copies.
  EXPECT_EQ(seen->MatchRecord(), record);
  EXPECT_EQ(seen->Challenge(), challenge);
  center->Unregister(&challenges);
}

}  // namespace
}  // namespace game
