// Every screen --screen can open is one a player reaches: some journey of
// tests/journeys expects the screen's landmark on the way, and the journeys
// run (headless and in the window) as tests of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/UiScript.h"
#include "app/WindowScene.h"

namespace app {
namespace {

TEST(JourneyCoverageTest, EveryScreenOfTheScreenListIsReachedInSomeJourney) {
  std::map<std::string, UiScript> journeys;
  for (const auto& entry : std::filesystem::directory_iterator(RB_JOURNEYS_DIR)) {
    if (entry.path().extension() != ".journey") continue;
    std::string error;
    auto script = UiScript::LoadFile(entry.path().string(), &error);
    ASSERT_TRUE(script) << error;
    journeys.emplace(entry.path().stem().string(), std::move(*script));
  }
  ASSERT_FALSE(journeys.empty());
  for (const WindowScene::Screen& screen : WindowScene::Screens()) {
    ASSERT_NE(std::string(screen.landmark), "") << screen.name;
    std::string where;
    for (const auto& [name, script] : journeys)
      for (const UiStep& step : script.steps())
        if (step.kind == UiStep::Kind::Expect && step.PathText() == screen.landmark && where.empty()) where = name;
    EXPECT_NE(where, "") << "no journey reaches --screen " << screen.name << " (expect " << screen.landmark << ")";
  }
}

}  // namespace
}  // namespace app
