// The network watch's verdict over failed and successful pings, and the
// one-shot check without an address.
#include "online/remote/NetworkConnectionStatus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class NetworkConnectionStatusTest : public engine::EngineTest {
 protected:
  // Fills in the fields after the component is added, then runs one frame with them in place.
  NetworkConnectionStatus* Make(int count) {
    auto* watch = engine::GameObject::Create("Watch")->AddComponent<NetworkConnectionStatus>();
    watch->checkNetworkCount = count;
    watch->checkNetworkURL = "https://content.rhythmbattle.test/ping";
    RunFrames(1);
    return watch;
  }
};

TEST_F(NetworkConnectionStatusTest, ThePingsInARowDecideTheVerdict) {
  struct Case {
    int count;
    std::vector<bool> pings;
    bool connected, checking;
  };
  // Only failures in a row count. With a limit of 3, two failures, a success and two more leave
  // the run at 2, so the watch stays connected; a third in a row ends both the connection and the
  // checking. A limit of 0 ends it even on a success.
  const std::vector<Case> cases = {
      {3, {false, false}, true, true},
      {3, {false, false, false}, false, false},
      {3, {false, false, true, false, false}, true, true},
      {0, {true}, false, false},
      {1, {false}, false, false},
  };
  for (const Case& c : cases) {
    NetworkConnectionStatus* watch = Make(c.count);
    EXPECT_TRUE(watch->isChecking);  // started on enable
    for (bool ok : c.pings) watch->OnPingResult(ok);
    EXPECT_EQ(watch->isConnected, c.connected) << c.count << " " << c.pings.size();
    EXPECT_EQ(watch->isChecking, c.checking) << c.count << " " << c.pings.size();
    EXPECT_EQ(NetworkConnectionStatus::IsConnected(), c.connected);
    // Removed so that the next case's watch is the one IsConnected answers for, and none is left
    // at the end.
    engine::Object::DestroyImmediate(watch->gameObject());
  }
  // No watch: the network counts as there.
  EXPECT_TRUE(NetworkConnectionStatus::IsConnected());
}

TEST_F(NetworkConnectionStatusTest, AWatchRestartedWithoutASuccessStopsAtTheNextFailure) {
  NetworkConnectionStatus* watch = Make(2);
  watch->OnPingResult(false);
  watch->OnPingResult(false);
  ASSERT_FALSE(watch->isChecking);
  // Activating it again does not clear the two failures counted, so a single further one reaches
  // the limit.
  watch->SetActive(true);
  watch->OnPingResult(false);
  EXPECT_FALSE(watch->isConnected);
  EXPECT_FALSE(watch->isChecking);
}

TEST_F(NetworkConnectionStatusTest, NoAddressNoPingAndTheCheckAnswersFalse) {
  NetworkConnectionStatus* watch = Make(3);
  watch->checkNetworkURL.clear();
  // A short period, so that failed pings would reach the limit of 3 well within the second if an
  // empty address were pinged.
  watch->checkNetworkTime = 0.1f;
  RunSeconds(1);
  EXPECT_TRUE(watch->isConnected);
  std::vector<bool> answers;
  watch->checkNetwork([&](bool ok) { answers.push_back(ok); });
  RunFrames(2);
  EXPECT_EQ(answers, std::vector<bool>{false});
}

}  // namespace
}  // namespace game
