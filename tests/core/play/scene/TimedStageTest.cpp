// Stages that change while the song plays, in a real play of the demo song:
// the level load waits for the first maps and shows the first one, the music
// time switches to the next, a missing stage keeps the one on show, and the
// preload covers a window of maps ahead.
#include <gtest/gtest.h>

#include <map>

#include "content/delivery/AllModLoader.h"
#include "engine/files/File.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/text/Str.h"
#include "tests/core/play/scene/DemoPlayFixture.h"
#include "ui/sceneflow/LoadingTemplates.h"

namespace game {
namespace {

// Each test fills `maps` with its own stages and song before it calls LoadGameScene, and the
// registered provider looks them up by path when the game asks for a text asset. Tempo serves as
// each stage's fingerprint: AddStage writes a distinct bpm and Bpm() reads it back from the loaded
// map.
class TimedStageTest : public DemoPlayFixture {
 protected:
  void SetUp() override {
    DemoPlayFixture::SetUp();
    RegisterLoadingTemplates();
    // Map files the test writes itself, in front of the shipped ones.
    Resources::RegisterProvider<TextAsset>([this](const std::string& path) -> std::shared_ptr<TextAsset> {
      auto it = maps.find(path);
      // Null for an unknown path is what makes a stage "missing" in these tests: an id that never
      // went through AddStage has no entry here.
      if (it == maps.end()) return nullptr;
      auto a = std::make_shared<TextAsset>();
      a->text = it->second;
      return a;
    });
  }
  void TearDown() override {
    // The lambda captured `this`, so it must be gone before the base class tears down and the
    // fixture and its `maps` die.
    Resources::ResetForTests();  // the provider holds this fixture
    DemoPlayFixture::TearDown();
  }

  static std::string Shipped(const std::string& relative) {
    return File::ReadAllText(Application::streamingAssetsPath() + "/" + relative).value_or("");
  }
  // A stage of its own tempo, with the shipped stage's characters.
  void AddStage(const std::string& id, int bpm) {
    // The replacements match the shipped file's exact spelling, spaces included.
    // AddStage("timed-a", 201) stores "maps/timed-a" with bpm 201 and its own name. The key
    // carries no .json ending, unlike the path that Shipped reads.
    maps["maps/" + id] =
        Str::Replace(Str::Replace(Shipped("maps/echo-bloom.json"), "\"bpm\": 96", "\"bpm\": " + std::to_string(bpm)),
                     "\"name\": \"echo-bloom\"", "\"name\": \"" + id + "\"");
  }
  // The demo song's map with timed stages (time, map id).
  void TimeTheSong(const std::vector<std::pair<float, std::string>>& entries, int pool = 5) {
    std::string list;
    // Each entry becomes one JSON object, with a comma before all but the first. std::to_string
    // prints six decimals, so {3, "timed-b"} gives {"time": 3.000000, "mapId": "timed-b"}.
    for (const auto& [time, id] : entries)
      list +=
          std::string(list.empty() ? "" : ",") + R"({"time": )" + std::to_string(time) + R"(, "mapId": ")" + id + "\"}";
    std::string song = Shipped("maps/neon-stride.json");
    // The block goes in right after the song's opening brace and ends in a comma, so the shipped
    // fields can follow it as valid JSON.
    song.insert(song.find('{') + 1,
                R"("allModLoader": {"mapPoolSize": )" + std::to_string(pool) + R"(, "listMapId": [)" + list + "]},");
    maps["maps/neon-stride"] = song;
  }
  // Null at any step that isn't there yet, so a test asserts on the result before using it.
  AllModLoader* Loader() const {
    return gc && gc->StageMap() && gc->StageMap()->allModLoader
               ? gc->StageMap()->allModLoader->GetComponent<AllModLoader>()
               : nullptr;
  }
  // -1 stands for no map, a value none of the test tempos can equal.
  static int Bpm(const Ref<GameObject>& map) { return map ? map->GetComponent<MapData>()->bpm : -1; }

  std::map<std::string, std::string> maps;
};

TEST_F(TimedStageTest, TheLoadShowsTheFirstStageAndTheMusicSwitchesToTheNext) {
  GameConfig::AUTO_PLAY = true;
  AddStage("timed-a", 201);
  AddStage("timed-b", 202);
  TimeTheSong({{0, "timed-a"}, {3, "timed-b"}});
  LoadGameScene();
  ASSERT_TRUE(RunUntil([&] { return gc->StageMap() && gc->LevelLoaded(); }, 60 * 10));
  AllModLoader* loader = Loader();
  ASSERT_NE(loader, nullptr);
  EXPECT_TRUE(loader->isLoadMapDone);
  ASSERT_EQ(loader->listMapId.size(), 2u);
  // Held as a Ref, which turns null once its object is destroyed. That is how the checks after the
  // switch see that the old stage went.
  Ref<GameObject> first = loader->listMapId[0].map;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Bpm(first), 201);
  EXPECT_TRUE(first->activeSelf()) << "the first entry is on show";
  EXPECT_EQ(first->transform()->parent(), gc->Wiring().background.get());
  ASSERT_NE(loader->listMapId[1].map, nullptr);
  EXPECT_FALSE(loader->listMapId[1].map->activeSelf()) << "preloaded, hidden";

  // Waiting for the index and for the end of the switch keeps the checks below from running
  // halfway through the change.
  ASSERT_TRUE(RunUntil([&] { return loader->currentIndex == 1 && !loader->isSwitching; }, 60 * 20));
  EXPECT_GT(gc->musicController->GetCurrentTimePlay(), 3.0f);
  EXPECT_EQ(first, nullptr) << "the stage that went is destroyed";
  EXPECT_TRUE(loader->listMapId[1].map->activeSelf());
  EXPECT_EQ(Bpm(loader->listMapId[1].map), 202);
  RunFrames(30);
  EXPECT_EQ(loader->currentIndex, 1) << "the last entry has no next";
}

TEST_F(TimedStageTest, AStageThatCannotBeHadKeepsTheOneOnShow) {
  GameConfig::AUTO_PLAY = true;
  AddStage("timed-a", 201);
  AddStage("timed-c", 203);
  // "missing-stage" gets no AddStage call, so its load fails while the entries on both sides of it
  // can be had.
  TimeTheSong({{0, "timed-a"}, {1, "missing-stage"}, {2, "timed-c"}});
  LoadGameScene();
  ASSERT_TRUE(RunUntil([&] { return gc->StageMap() && gc->LevelLoaded(); }, 60 * 10));
  AllModLoader* loader = Loader();
  ASSERT_NE(loader, nullptr);
  Ref<GameObject> first = loader->listMapId[0].map;
  // The index moves on to 1 although that entry has no map. The timeline therefore isn't stuck on
  // the failure, and entry 2 can still replace the first stage.
  ASSERT_TRUE(RunUntil([&] { return loader->currentIndex == 1 && !loader->isSwitching; }, 60 * 20));
  ASSERT_NE(first, nullptr) << "nothing replaces it, so it stays";
  EXPECT_TRUE(first->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return loader->currentIndex == 2 && !loader->isSwitching; }, 60 * 20));
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(Bpm(loader->listMapId[2].map), 203);
  EXPECT_TRUE(loader->listMapId[2].map->activeSelf());
}

TEST_F(TimedStageTest, ThePreloadCoversAWindowAheadAndAnEmptyListDoesNothing) {
  std::vector<std::pair<float, std::string>> entries;
  for (int i = 0; i < 7; ++i) {
    AddStage("w" + std::to_string(i), 210 + i);
    entries.emplace_back(100.0f + static_cast<float>(i), "w" + std::to_string(i));
  }
  // This loader stands alone, outside any level, so nothing but its own preload runs. The list is
  // filled before the first frame passes.
  auto* loader = GameObject::Create("Timed")->AddComponent<AllModLoader>();
  for (const auto& [time, id] : entries) loader->listMapId.push_back({time, id, {}});
  ASSERT_TRUE(RunUntil([&] { return loader->isLoadMapDone; }, 60));
  std::vector<int> loaded;
  for (const auto& e : loader->listMapId) loaded.push_back(e.map ? 1 : 0);
  // With currentIndex 0 and the default pool of 5, entries 0 to 4 are loaded, and 5 and 6 are left
  // for later.
  EXPECT_EQ(loaded, (std::vector<int>{1, 1, 1, 1, 1, 0, 0}));
  Ref<GameObject> second = loader->listMapId[1].map;
  // Moving to index 1 shifts the window to entries 1 to 5: entry 5 is the one new load, and entry
  // 6 stays outside.
  loader->currentIndex = 1;
  loader->StartCoroutine(loader->PreloadMaps(false));
  ASSERT_TRUE(RunUntil([&] { return loader->isLoadMapDone; }, 60));
  EXPECT_TRUE(loader->listMapId[5].map);
  EXPECT_FALSE(loader->listMapId[6].map);
  EXPECT_EQ(loader->listMapId[1].map, second) << "a loaded entry is not loaded again";
  EXPECT_EQ(AllModLoader::LoadingText("w5", 0.5f), "Loading map w5 - progress 50");

  auto* empty = GameObject::Create("Empty")->AddComponent<AllModLoader>();
  ASSERT_TRUE(RunUntil([&] { return empty->isLoadMapDone; }, 60));
  EXPECT_EQ(empty->GetCurrentMap(), nullptr);
  EXPECT_EQ(empty->GetNextMap(), nullptr);
  // With no entries there is nothing to switch to. The frames that follow give a wrongly started
  // switch time to show itself.
  empty->SetCurrentMap();
  RunFrames(5);
  EXPECT_FALSE(empty->isSwitching);
}

}  // namespace
}  // namespace game
