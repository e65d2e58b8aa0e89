// The holders of the cosmetic looks and of the character collections
// against a real HTTP server on 127.0.0.1: built in, then the device copy,
// then a download; bad downloads keep what is held; deletions stay inside
// the cache. And the preload of the player's choices into the cache.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "base/config/GameConfig.h"
#include "content/resources/CustomObjectCacheManager.h"
#include "content/resources/NoteThemeData.h"
#include "content/resources/SelectedCharacterResource.h"
#include "content/resources/SelectedCustomResources.h"
#include "content/resources/SelectionStore.h"
#include "core/stage/Character.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/objects/Templates.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "online/clients/FileDownloaderClient.h"
#include "tests/content/net/DownloadTestServer.h"
#include "tests/content/net/HttpTestSupport.h"
#include "tests/content/resources/CollectionArchives.h"

namespace game {
namespace {

using engine::File;
using Ids = std::vector<std::string>;

// Drives the resource holders and the preload through whole frames, with archives packed in memory
// and served by a local server. Keep places a file where a finished download would lie, Run plays
// a holder's routine to its end, and IdsOf reduces whatever is held to its ids. Holders are
// singletons fed by GameConfig addresses, so a test that needs an address sets it before it first
// asks for the holder, and the server's hit counts tell a device copy from a download. PreloadTest
// builds on the same fixture with registered templates and a recording source of characters, then
// reads which cache slots were filled.
template <class C>
Ids IdsOf(const std::shared_ptr<C>& c) {
  Ids ids;
  if (c)
    for (const auto& r : c->Collection()) ids.push_back(r->Id());
  return ids;
}

// Character collections offer their list through Resources() instead of Collection(). Being no
// template, this overload is preferred for them, and a missing collection gives an empty list here
// too.
Ids IdsOf(const std::shared_ptr<CharacterResourceCollection>& c) {
  Ids ids;
  if (c)
    for (const auto& r : c->Resources()) ids.push_back(r->Id());
  return ids;
}

class SelectedResourceHoldersTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SelectionStore::override = nullptr;
    host = Create("Host")->AddComponent<download_test::TestHost>();
  }
  // Runs the routine on the host to its end.
  void Run(LoadRoutine routine) {
    bool done = false;
    // The lambda captures nothing and takes the routine and the flag as parameters, because a
    // coroutine keeps its parameters in its own frame while captures would live in the temporary
    // lambda object, gone at the end of this statement.
    host->StartCoroutine([](LoadRoutine r, bool* finished) -> engine::Routine {
      while (r.MoveNext()) {
        // Steps that carry a value are results and need no waiting, so the loop goes straight on;
        // the others hand their wait to the host's frame loop.
        if (!r.HasValue()) {
          engine::Wait step = r.Current();
          co_await step;
        }
      }
      *finished = true;
    }(std::move(routine), &done));
    ASSERT_TRUE(download_test::RunFramesUntil([&] { return done; }));
  }
  static void Keep(const std::string& url, const std::vector<uint8_t>& bytes) {
    const std::string path = FileDownloaderClient::LocalPathFor(url);
    ASSERT_FALSE(path.empty());
    engine::Directory::CreateDirectory(std::filesystem::path(path).parent_path().string());
    ASSERT_TRUE(File::WriteAllBytes(path, bytes));
  }
  download_test::TestHost* host = nullptr;
};

TEST_F(SelectedResourceHoldersTest, AHolderGoesBuiltInThenCachedThenDownloadedAndKeepsItOnABadDownload) {
  download_test::DownloadTestServer server;
  const std::string name = TouchEffectCollection::kCollectionName;
  GameConfig::TOUCH_EFFECT_CLOUD_URL = server.Url("/files/effects");
  SelectedTouchEffectResource& holder = SelectedTouchEffectResource::Instance();
  // Two frames leave room for a cache load that the holder may have begun; with no copy on the
  // device the built-in list has to survive it.
  RunFrames(2);
  EXPECT_EQ(IdsOf(holder.touchEffectCollection), (Ids{"default-touch-effect", "ember-burst"}))
      << "the built-in list without a copy";

  // A copy kept from an earlier download; the server is not asked for it.
  Keep(GameConfig::TOUCH_EFFECT_CLOUD_URL, collection_archive::Of(name, collection_archive::List({"cached-burst"})));
  holder.LoadCollectionFromCache();
  ASSERT_TRUE(
      download_test::RunFramesUntil([&] { return IdsOf(holder.touchEffectCollection) == Ids{"cached-burst"}; }));
  EXPECT_EQ(server.Hits("/files/effects"), 0);

  server.Serve("effects", collection_archive::Of(name, collection_archive::List({"served-burst"})));
  // The cached copy from above is still on the device, so the new ids show that the download
  // routine went to the server and did not settle for the copy.
  Run(holder.DownloadCollectionCor());
  EXPECT_EQ(IdsOf(holder.touchEffectCollection), Ids{"served-burst"});

  engine::AssetArchiveWriter otherAsset;
  otherAsset.AddText("assets/Unrelated.json", "{}");
  server.Serve("other", otherAsset.ToBytes());
  server.Serve("unsafe", collection_archive::Of(name, collection_archive::List({"../../x"})));
  server.Serve("garbled", std::string("not an archive"));
  struct Case {
    const char* name;
    std::string path;
  };
  // The cases run on one holder without a reset, so the list served earlier must outlast all five
  // failures in a row.
  for (const Case& c : {Case{"not found", "/files/none"}, Case{"cut short", "/truncated/4000"},
                        Case{"not an archive", "/files/garbled"}, Case{"without the asset", "/files/other"},
                        Case{"an unsafe record", "/files/unsafe"}}) {
    SCOPED_TRACE(c.name);
    GameConfig::TOUCH_EFFECT_CLOUD_URL = server.Url(c.path);
    engine::LogCapture quiet;
    Run(holder.DownloadCollectionCor());
    EXPECT_EQ(IdsOf(holder.touchEffectCollection), Ids{"served-burst"});
  }
  // No address at all: nothing is asked.
  GameConfig::TOUCH_EFFECT_CLOUD_URL = "";
  const int before = server.Hits("/files/effects");
  Run(holder.DownloadCollectionCor());
  EXPECT_EQ(server.Hits("/files/effects"), before);
}

TEST_F(SelectedResourceHoldersTest, ClearingDownloadsDeletesEveryRecordsCopyThenTheListsAndNothingOutside) {
  GameConfig::HEALTHBAR_CLOUD_URL = "https://cdn.example/bars/list";
  auto list = std::make_shared<HealthBarCollection>();
  std::vector<std::string> copies{FileDownloaderClient::LocalPathFor(GameConfig::HEALTHBAR_CLOUD_URL)};
  for (const char* url : {"https://cdn.example/bars/a", "https://cdn.example/bars/b"}) {
    auto bar = std::make_shared<CustomObjectResource>();
    bar->id = std::string("bar-") + url[std::strlen(url) - 1];
    bar->cloudAssetUrl = url;
    list->collection.push_back(bar);
    copies.push_back(FileDownloaderClient::LocalPathFor(url));
  }
  auto escaping = std::make_shared<CustomObjectResource>();
  escaping->id = "escaping";
  escaping->cloudAssetUrl = "https://cdn.example/../../outside-file";
  list->collection.push_back(escaping);
  const std::string outside = dataDir() + "/../outside-file";
  // Cutting the data folder off a local path leaves the path of the address, so dataDir()/bars/a
  // goes back to cdn.example/bars/a and Keep writes to the very file the deletion has to find.
  for (const std::string& path : copies) Keep("https://cdn.example" + path.substr(dataDir().size()), {1, 2, 3});
  ASSERT_TRUE(File::WriteAllText(outside, "keep"));

  SelectedHealthBarResource& holder = SelectedHealthBarResource::Instance();
  holder.healthBarCollection = list;
  holder.DeleteAllDownloadedAssetFiles();
  for (const std::string& path : copies) EXPECT_FALSE(File::Exists(path)) << path;
  EXPECT_TRUE(File::Exists(outside));
  EXPECT_EQ(holder.healthBarCollection, list) << "the list in use stays until a download replaces it";
  File::Delete(outside);
}

TEST_F(SelectedResourceHoldersTest, TheCharacterArchiveIsAdoptedFromTheCacheOnlyWhileServerRequestsAreOn) {
  download_test::DownloadTestServer server;
  const Ids builtIn{"hero", "rival", "pal", "reed", "glim"};
  for (int calls : {0, 1}) {
    SCOPED_TRACE(calls);
    // Tearing down and setting up by hand gives each pass a fresh fixture; the holder is a
    // singleton and must meet the switch, address and device copy of its own pass when it is first
    // asked for.
    TearDown();
    SetUp();
    GameConfig::IS_CALL_API_REQUEST = calls;
    GameConfig::CHARACTER_CLOUD_URL = server.Url("/files/characters");
    Keep(GameConfig::CHARACTER_CLOUD_URL,
         collection_archive::Of("resourceManager", collection_archive::Manager({"cached-hero"})));
    SelectedCharacterResource& selected = SelectedCharacterResource::Instance();
    if (calls == 0) {
      EXPECT_EQ(IdsOf(selected.heroes), builtIn) << "in place at once";
      // A few frames give an unwanted load the time to show; without them the check would pass
      // simply because nothing had run yet.
      RunFrames(5);
      EXPECT_EQ(IdsOf(selected.heroes), builtIn);
      continue;
    }
    ASSERT_TRUE(download_test::RunFramesUntil(
        [&] { return IdsOf(selected.heroes) == Ids{"cached-hero"} && selected.partners != nullptr; }));
    EXPECT_EQ(IdsOf(selected.partners), builtIn) << "a role the archive lacks is the built-in one";
    EXPECT_EQ(server.Hits("/files/characters"), 0);

    // A download replaces it; a failed one keeps it.
    server.Serve("characters", collection_archive::Of("resourceManager", collection_archive::Manager({"served-hero"})));
    // Zero hours makes the copy on the device count as expired, so the routine asks the server
    // instead of reading cached-hero again.
    GameConfig::NUM_HOUR_EXPIRE_SONGDATA = 0;
    Run(selected.DownloadResourceManagerCor());
    EXPECT_EQ(IdsOf(selected.heroes), Ids{"served-hero"});
    GameConfig::CHARACTER_CLOUD_URL = server.Url("/files/none");
    {
      engine::LogCapture quiet;
      Run(selected.DownloadResourceManagerCor());
    }
    EXPECT_EQ(IdsOf(selected.heroes), Ids{"served-hero"});
    // The deletion works from the configured address, so that has to point back at the kept copy;
    // the address that just failed has none.
    GameConfig::CHARACTER_CLOUD_URL = server.Url("/files/characters");
    const std::string copy = FileDownloaderClient::LocalPathFor(GameConfig::CHARACTER_CLOUD_URL);
    ASSERT_TRUE(File::Exists(copy));
    selected.DeleteAllDownloadedAssetFiles();
    EXPECT_FALSE(File::Exists(copy));
  }
}

TEST_F(SelectedResourceHoldersTest, AServedManagersRecordsNameTheirArchivesOnItsOwnHost) {
  download_test::DownloadTestServer server;
  // Three forms of address: a path that takes the host the manager came from, a full address that
  // stays as it is, and none, which stays empty.
  const std::string roles = R"({"heroes":{"characterResources":[)"
                            R"({"id":"spark","cloudAssetUrl":"/files/chars/spark"},)"
                            R"({"id":"far","cloudAssetUrl":"https://elsewhere.example/far"},{"id":"hero"}]}})";
  server.Serve("characters", collection_archive::Of("resourceManager", roles));
  GameConfig::CHARACTER_CLOUD_URL = server.Url("/files/characters");
  GameConfig::NUM_HOUR_EXPIRE_SONGDATA = 0;
  SelectedCharacterResource& selected = SelectedCharacterResource::Instance();
  auto addresses = [&] {
    Ids out;
    for (const auto& r : selected.heroes->Resources()) out.push_back(r->CloudAssetUrl());
    return out;
  };
  const Ids resolved{server.Url("/files/chars/spark"), "https://elsewhere.example/far", ""};
  Run(selected.DownloadResourceManagerCor());
  ASSERT_EQ(IdsOf(selected.heroes), (Ids{"spark", "far", "hero"}));
  EXPECT_EQ(addresses(), resolved);
  // The device copy, read again at the next start, names the same archives.
  selected.heroes = nullptr;
  // With heroes emptied, the ids can come only from this load. The served text has just the path
  // /files/chars/spark, so this load too must add the host of the configured address.
  Run(selected.LoadResourceManagerCor());
  ASSERT_EQ(IdsOf(selected.heroes), (Ids{"spark", "far", "hero"}));
  EXPECT_EQ(addresses(), resolved);
}

TEST_F(SelectedResourceHoldersTest, ThePublishedSheetIsDownloadedOnceAndKeptThroughAClearing) {
  download_test::DownloadTestServer server;
  server.Serve("sheet.json", std::string("{\"data\":[{\"ID\":\"moth\",\"Data\":\"{\\\"id\\\":\\\"x\\\"}\","
                                         "\"Name\":\"Moth\",\"Creator\":\"Ana\"}]}"));
  GameConfig::CUSTOM_CHARACTER_CLOUD_URL = server.Url("/files/sheet.json");
  SelectedCharacterResource& selected = SelectedCharacterResource::Instance();
  Run(selected.DownloadCustomCharacterCor());
  ASSERT_EQ(selected.customCharacters.size(), 1u);
  EXPECT_EQ(selected.customCharacters[0]->Id(), "moth");
  EXPECT_EQ(selected.customCharacters[0]->Name, "Moth\nby Ana");

  // Clearing the downloads leaves the sheet; a rerun reads the copy and replaces the entries.
  selected.DeleteAllDownloadedAssetFiles();
  EXPECT_TRUE(File::Exists(FileDownloaderClient::LocalPathFor(GameConfig::CUSTOM_CHARACTER_CLOUD_URL)));
  // The second run finds the copy, so the hit count stays at 1, and its single entry takes the
  // place of the first instead of making two.
  Run(selected.DownloadCustomCharacterCor());
  EXPECT_EQ(selected.customCharacters.size(), 1u);
  EXPECT_EQ(server.Hits("/files/sheet.json"), 1);

  // A sheet that cannot be had adds nothing and keeps the entries there.
  GameConfig::CUSTOM_CHARACTER_CLOUD_URL = server.Url("/files/none.json");
  engine::LogCapture quiet;
  Run(selected.DownloadCustomCharacterCor());
  EXPECT_EQ(selected.customCharacters.size(), 1u);
}

// ---------------------------------------------------------------- the preload

class PreloadTest : public SelectedResourceHoldersTest {
 protected:
  void SetUp() override {
    SelectedResourceHoldersTest::SetUp();
    // A test may call SetUp again by hand, so the requests of the earlier round have to go before
    // their number and order are read.
    asked.clear();
    // Stands in for the built-in characters: it notes the id and the frame of each request and
    // hands back one inactive object per id, made at the first request. The frame numbers let the
    // last checks of the table test tell loading in turn from loading together.
    SelectedCharacterResource::Instance().builtInCharacter = [this](const std::string& id) -> engine::GameObject* {
      asked.emplace_back(id, engine::Time::frameCount());
      auto it = characters.find(id);
      if (it != characters.end()) return it->second;
      engine::GameObject* go = Create("char-" + id);
      go->AddComponent<Character>();
      go->SetActive(false);
      return characters[id] = go;
    };
    for (const std::string path :
         {"notes/ember-note", "healthbars/items/moss-health-bar", "toucheffects/items/ember-burst",
          "combotexts/items/ember-combo", "countdownstartgame/items/ember-count"})
      engine::Templates::Register(path, [path](engine::GameObject& root) {
        // The note template alone gets a component, which the test later looks for on the object
        // in the note slot; the others are plain roots known by their names.
        if (path == "notes/ember-note") root.AddComponent<NoteThemeData>();
      });
  }
  void TearDown() override {
    // The map holds plain pointers to objects of the engine under test, so it is emptied before
    // the base class takes that engine down; a second round must not be handed an object of the
    // first.
    characters.clear();
    SelectedResourceHoldersTest::TearDown();
  }
  // The filled slots, in field order.
  static std::string Filled() {
    CustomObjectCacheManager& c = CustomObjectCacheManager::Instance();
    std::string out;
    // Pointers to the slots let one loop test them all. The order of this table is the order of
    // the words the test cases expect, so moving a slot changes their texts.
    const std::pair<const char*, engine::Ref<engine::GameObject>*> slots[] = {
        {"hero", &c.hero},      {"partner", &c.partner},          {"opponent", &c.opponent},
        {"note", &c.noteTheme}, {"count", &c.countDownStartGame}, {"combo", &c.comboText},
        {"bar", &c.healthBar},  {"effect", &c.touchEffect}};
    for (const auto& [name, slot] : slots)
      if (*slot) out += (out.empty() ? "" : " ") + std::string(name);
    return out;
  }
  std::vector<std::pair<std::string, int>> asked;
  std::map<std::string, engine::GameObject*> characters;
};

TEST_F(PreloadTest, EachChoiceOtherThanTheDefaultFillsItsSlotWhenItsSwitchIsOn) {
  const std::map<std::string, std::string> everything{{"InUseCharacter", "rival"},
                                                      {"PT-InUseCharacter", "hero"},
                                                      {"OP-InUseCharacter", "pal"},
                                                      {"NOTE-InUseCharacter", "ember-note"},
                                                      {"countdown-InUseCharacter", "ember-count"},
                                                      {"combotext-InUseCharacter", "EMBER-COMBO"},
                                                      {"healthbar-InUseCharacter", "moss-health-bar"},
                                                      {"toucheffect-InUseCharacter", "ember-burst"}};
  struct Case {
    const char* name;
    std::map<std::string, std::string> chosen;
    bool switchesOn;
    std::string filled;
  };
  // In the row with the switches off the three characters and the note still load, as the four
  // switches cover the countdown, combo text, health bar and touch effect. A choice that cannot be
  // found, or an unsafe one, leaves its slot empty and still lets the preload end.
  const Case cases[] = {
      {"nothing chosen", {}, true, ""},
      {"the defaults chosen",
       {{"InUseCharacter", "default-hero"}, {"healthbar-InUseCharacter", "default-health-bar"}},
       true,
       ""},
      {"everything", everything, true, "hero partner opponent note count combo bar effect"},
      {"everything, the kinds switched off", everything, false, "hero partner opponent note"},
      {"only a partner", {{"PT-InUseCharacter", "rival"}}, true, "partner"},
      {"choices no list has", {{"OP-InUseCharacter", "nobody"}, {"toucheffect-InUseCharacter", "nothing"}}, true, ""},
      {"an unsafe choice", {{"healthbar-InUseCharacter", "../moss-health-bar"}}, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    for (const auto& [key, value] : c.chosen) SelectionStore::Get().SetValue(key, value);
    // Holds the value given to the four switches: 1 when the kinds are on, 0 when they are off.
    const int off = c.switchesOn ? 1 : 0;
    GameConfig::COUNT_DOWN_START_GAME_ENABLE = GameConfig::CUSTOM_COMBO_TEXT_ENABLE = off;
    GameConfig::CUSTOM_HEALTH_BAR_ENABLE = GameConfig::CUSTOM_TOUCH_EFFECT_ENABLE = off;
    CustomObjectCacheManager& cache = CustomObjectCacheManager::Instance();
    engine::LogCapture quiet;
    cache.PreloadAll();
    ASSERT_TRUE(download_test::RunFramesUntil([&] { return !cache.IsPreloading(); }));
    EXPECT_EQ(Filled(), c.filled);
    if (c.filled.empty()) continue;
    if (cache.hero) {
      EXPECT_EQ(cache.hero->name, "char-rival");
    }
    if (cache.noteTheme) {
      EXPECT_TRUE(cache.noteTheme->GetComponent<NoteThemeData>());
    }
    if (cache.comboText) {
      EXPECT_EQ(cache.comboText->name, "combotexts/items/ember-combo") << "letter case aside";
    }
  }
  // Characters load one after another: hero, opponent, partner.
  TearDown();
  SetUp();
  for (const auto& [key, value] : everything) SelectionStore::Get().SetValue(key, value);
  CustomObjectCacheManager::Instance().PreloadAll();
  ASSERT_TRUE(download_test::RunFramesUntil([&] { return !CustomObjectCacheManager::Instance().IsPreloading(); }));
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].first, "rival");
  EXPECT_EQ(asked[1].first, "pal");
  EXPECT_EQ(asked[2].first, "hero");
  EXPECT_LT(asked[0].second, asked[1].second);
  EXPECT_LT(asked[1].second, asked[2].second);
}

TEST_F(PreloadTest, ASingleStepLoadStillWaitingOnADownloadEndsWithoutAResult) {
  // A countdown at an address that never answers in time: the preload ends at once.
  download_test::DownloadTestServer server;
  auto slow = std::make_shared<CountDownStartGameResource>();
  slow->id = "slow-count";
  slow->cloudAssetUrl = server.Url("/stall");
  auto list = std::make_shared<CountDownStartGameCollection>();
  list->collection.push_back(slow);
  SelectedCountDownStartGameResource::Instance().countDownStartGameCollection = list;
  SelectionStore::Get().SetValue("countdown-InUseCharacter", std::string("slow-count"));
  CustomObjectCacheManager& cache = CustomObjectCacheManager::Instance();
  cache.PreloadAll();
  // Three frames are far less than the stalled answer takes; the preload must be over by then with
  // the slot empty, not wait for the network.
  RunFrames(3);
  EXPECT_FALSE(cache.IsPreloading());
  EXPECT_FALSE(cache.countDownStartGame);
  // Lets the held request go, so that the server does not still have it open when it is destroyed
  // at the end of the test.
  server.ReleaseStall();
}

}  // namespace
}  // namespace game
