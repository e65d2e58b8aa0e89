/*
 * Checks the process-wide services a game starts and stops with: folder paths, file addresses, web
 * links, quality levels and the quit sequence. Application is driven through static calls, so the
 * fixtures reset it around each test to keep a path or quit mark from leaking into the next. The
 * first fixture needs no engine; the second builds on EngineTest, because a live Behaviour has to
 * hear the quit. Tests that count commits swap Settings for an in-memory store first.
 */
#include "engine/app/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/app/QualitySettings.h"
#include "engine/log/Debug.h"
#include "engine/settings/Settings.h"

namespace engine {
namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override { Application::ResetForTests(); }
  void TearDown() override { Application::ResetForTests(); }
};

TEST_F(ApplicationTest, CommandLineSetsFoldersAndKeepsTheRest) {
  // A flag takes its value from the next word or from after an equals sign, and either form is
  // dropped from the returned list. What is left keeps its order.
  auto rest = Application::ParseCommandLine(
      std::vector<std::string>{"--headless", "--data-dir", "/tmp/d", "--assets=/opt/a", "song"});
  EXPECT_EQ(rest, (std::vector<std::string>{"--headless", "song"}));
  EXPECT_EQ(Application::persistentDataPath(), "/tmp/d");
  EXPECT_EQ(Application::streamingAssetsPath(), "/opt/a");
  EXPECT_EQ(Application::dataPath(), "/opt");
  // The data path follows the assets folder as its parent. The trailing slash must not count as a
  // level: the answer is /srv/game, not /srv/game/assets.
  Application::set_streamingAssetsPath("/srv/game/assets/");
  EXPECT_EQ(Application::dataPath(), "/srv/game");
  // Named from the working folder, the assets still have a folder around them,
  // so a packaged address ("jar:file://" + dataPath + "!/assets/...") maps inside them.
  Application::set_streamingAssetsPath("assets");
  EXPECT_EQ(Application::dataPath(), std::filesystem::current_path().string());
  EXPECT_EQ(Application::MapFileUrl("jar:file://" + Application::dataPath() + "!/assets/a.ogg"),
            (std::filesystem::current_path() / "assets" / "a.ogg").string());
  // A flag without its value is left alone.
  EXPECT_EQ(Application::ParseCommandLine(std::vector<std::string>{"--data-dir"}),
            std::vector<std::string>{"--data-dir"});
}

TEST_F(ApplicationTest, DataFolderFollowsEnvironment) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied before setenv, which may invalidate the pointer getenv gave. From here on oldXdg only
  // tells whether the variable was set.
  std::string saved = oldXdg ? oldXdg : "";
  setenv("XDG_DATA_HOME", "/x/share", 1);
  EXPECT_EQ(Application::persistentDataPath(), "/x/share/rhythmbattle");
  // With no reset in between, the next answer must change too, so the environment has to be read
  // again and not remembered from the first call.
  unsetenv("XDG_DATA_HOME");
  std::string home = std::getenv("HOME") ? std::getenv("HOME") : ".";
  EXPECT_EQ(Application::persistentDataPath(), home + "/.local/share/rhythmbattle");
  if (oldXdg) setenv("XDG_DATA_HOME", saved.c_str(), 1);
  // An explicit folder wins over both the variable and the home fallback.
  Application::set_persistentDataPath("/set");
  EXPECT_EQ(Application::persistentDataPath(), "/set");
}

TEST_F(ApplicationTest, OpenUrlHandsOnlyWebSchemesToTheOpener) {
  std::vector<std::string> opened;
  // Stands in for the system's opener, so nothing is launched and the addresses arrive in a list,
  // unchanged in case.
  Application::SetUrlOpener([&](const std::string& u) { opened.push_back(u); });
  struct Case {
    const char* url;
    bool ok;
  } cases[] = {
      {"https://example.org/page?id=com.x", true},
      {"HTTP://EXAMPLE.ORG", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://x#Intent;end", false},
      {"", false},
      {"example.org", false},
  };
  LogCapture log;
  for (const auto& c : cases) EXPECT_EQ(Application::OpenURL(c.url), c.ok) << c.url;
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/page?id=com.x", "HTTP://EXAMPLE.ORG"}));
  // Two of the seven addresses pass; each of the other five, the empty one included, logs one
  // warning.
  EXPECT_EQ(log.Count(LogLevel::Warning), 5u);
}

TEST_F(ApplicationTest, QuitRunsHandlersOnceAndSavesSettings) {
  auto& store = Settings::UseInMemory();
  std::vector<int> order;
  Application::AddQuitHandler([&] { order.push_back(1); });
  int second = Application::AddQuitHandler([&] { order.push_back(2); });
  // Placed between handlers 1 and 3, so that 3 in the result proves the throw was contained.
  Application::AddQuitHandler([&] { throw std::runtime_error("boom"); });
  Application::AddQuitHandler([&] { order.push_back(3); });
  Application::RemoveQuitHandler(second);
  Settings::SetInt("unsaved", 1);
  EXPECT_FALSE(Application::isQuitting());
  LogCapture log;
  Application::Quit();
  // The second call must add nothing: order stays {1, 3} and the commit count stays 1.
  Application::Quit();
  EXPECT_TRUE(Application::isQuitting());
  EXPECT_EQ(order, (std::vector<int>{1, 3})) << "a throwing handler does not stop the others";
  EXPECT_EQ(store.commitCount(), 1);
  EXPECT_EQ(store.committed().count("unsaved"), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

TEST_F(ApplicationTest, QualityLevelsClampToTheNames) {
  QualitySettings::ResetForTests();
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
  QualitySettings::SetQualityLevel(99);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
  QualitySettings::SetQualityLevel(-4);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  QualitySettings::SetQualityLevel(2);
  // Level 2 was valid when set. Shrinking the list to two names must bring the reading down to
  // index 1, so the clamp cannot happen in the setter alone.
  QualitySettings::names = {"Low", "High"};
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1) << "fewer names than the level";
  QualitySettings::ResetForTests();
}

TEST_F(ApplicationTest, PackagedUrlsMapToFilesUnderTheDataFolder) {
  Application::set_dataPath("/opt/game");
  EXPECT_EQ(Application::MapFileUrl("jar:file://" + Application::dataPath() + "!/assets/songs/a.ogg"),
            "/opt/game/assets/songs/a.ogg");
  EXPECT_EQ(Application::MapFileUrl("jar:file:///opt/game!/assets//maps/abc"), "/opt/game/assets/maps/abc");
  EXPECT_EQ(Application::MapFileUrl("file:///tmp/x.png"), "/tmp/x.png");
  // Joined as it stands, this would resolve to /opt/etc/passwd, outside the assets folder, so it
  // maps to no value.
  EXPECT_FALSE(Application::MapFileUrl("jar:file:///opt/game!/assets/../../etc/passwd").has_value());
  EXPECT_FALSE(Application::MapFileUrl("jar:file:///opt/game!/other/x").has_value());
  EXPECT_FALSE(Application::MapFileUrl("https://x/y").has_value());
}

}  // namespace
}  // namespace engine

#include "engine/objects/Behaviour.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

struct QuitListener : Behaviour {
  // Must be set before the quit, since the callback uses it unchecked.
  std::vector<std::string>* order = nullptr;
  void OnApplicationQuit() override { order->push_back("behaviour"); }
};

class ApplicationLoopTest : public EngineTest {
 protected:
  void TearDown() override {
    Application::ResetForTests();
    Settings::UseInMemory();
    EngineTest::TearDown();
  }
};

TEST_F(ApplicationLoopTest, QuitTellsBehavioursThenHandlersThenSaves) {
  auto& store = Settings::UseInMemory();
  std::vector<std::string> order;
  Create("Listener")->AddComponent<QuitListener>()->order = &order;
  // The handler looks at the commit count while it runs: "late handler" would mean the settings
  // were saved before it had its turn.
  Application::AddQuitHandler([&] { order.push_back(store.commitCount() == 0 ? "handler" : "late handler"); });
  Application::Quit();
  EXPECT_EQ(order, (std::vector<std::string>{"behaviour", "handler"}));
  EXPECT_EQ(store.commitCount(), 1);
  EXPECT_TRUE(EngineLoop::isQuitting());

  // The engine's reset between tests clears the mark.
  EngineLoop::ResetEngine();
  EXPECT_FALSE(Application::isQuitting());
}

}  // namespace
}  // namespace engine
