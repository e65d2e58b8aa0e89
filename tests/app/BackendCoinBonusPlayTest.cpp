// The operators' coin bonus as a player meets it: the backend raises the
// coins a song pays, a play given that backend earns them, and a later play
// with the backend down still pays the raised bonus it stored.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include "app/HeadlessPlay.h"
#include "app/RunOptions.h"
#include "base/config/GameConfig.h"
#include "engine/testing/EngineTest.h"
#include "server/BackendServer.h"
#include "tests/app/ChartTimeline.h"

namespace app {
namespace {

class BackendCoinBonusPlayTest : public engine::EngineTest {
 protected:
  // A won play of the demo song on this data folder, with these options.
  PlayReport Play(const std::string& folder, std::vector<std::string> args) {
    int notes = 0;
    const std::string input = testing::WriteChartTimeline(dataDir() + "/touches.txt", 0, &notes);
    args.insert(args.end(), {"--input", input, "--data-dir", folder});
    RunOptions options;
    std::string error;
    EXPECT_EQ(ParseRunOptions(args, options, error), ParseOutcome::Run) << error;
    HeadlessPlay play(options);
    EXPECT_TRUE(play.Start(error)) << error;
    EXPECT_TRUE(play.RunToResult());
    return play.Report();
  }
};

TEST_F(BackendCoinBonusPlayTest, APlayEarnsTheBackendsRaisedBonusAndKeepsItWhileTheServerIsDown) {
  const int shipped = game::GameConfig::NUM_COIN_BONUS_EACH_SONG;
  constexpr int kRaised = 40;
  ASSERT_NE(shipped, kRaised);
  const std::string plain = dataDir() + "/plain", served = dataDir() + "/served";
  // What the same plays pay with the shipped bonus: the first clear and a repeat.
  const PlayReport firstShipped = Play(plain, {});
  const PlayReport againShipped = Play(plain, {});
  ASSERT_GT(firstShipped.coins, 0);
  ASSERT_GT(againShipped.coins, 0);

  std::filesystem::create_directories(dataDir() + "/backend");
  backend::BackendConfig config;
  config.seed = engine::OrderedJson{{"remote_config", {{"NCOINBES", std::to_string(kRaised)}}}};
  auto server = std::make_unique<backend::BackendServer>(config, dataDir() + "/backend");
  const int port = server->Start(0);
  ASSERT_GT(port, 0);
  const std::vector<std::string> withBackend = {"--backend", "http://127.0.0.1:" + std::to_string(port)};

  const PlayReport first = Play(served, withBackend);
  EXPECT_EQ(first.coins * shipped, firstShipped.coins * kRaised) << "the raised bonus, as the multipliers make it";

  server.reset();
  const PlayReport again = Play(served, withBackend);
  EXPECT_EQ(again.coins * shipped, againShipped.coins * kRaised) << "the stored value holds";
  EXPECT_EQ(again.playerCoin, first.playerCoin + again.coins);
}

}  // namespace
}  // namespace app
