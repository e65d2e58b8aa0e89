// Where a character's and a custom object's template comes from: the chain
// of packaged archive (debug mode), delivered pack and built-in templates,
// or the archive at a cloud address.
#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "content/characters/CharacterGif.h"
#include "content/delivery/StageCharacterReader.h"
#include "content/resources/CharacterResource.h"
#include "content/resources/CustomObjectResource.h"
#include "content/resources/SelectedCharacterResource.h"
#include "content/resources/Skills.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "core/stage/Character.h"
#include "engine/app/Application.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/files/Path.h"
#include "engine/image/Texture2D.h"
#include "engine/objects/Templates.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "online/clients/FileDownloaderClient.h"
#include "tests/content/loading/LoadTestSupport.h"
#include "tests/content/net/DownloadTestServer.h"
#include "tests/content/net/HttpTestSupport.h"
#include "tests/content/resources/CharacterArchive.h"

namespace game {
namespace {

using Journal = std::vector<std::string>;

// Gives each test one built-in character, pal, and one packaged archive, rival-cloud. The asked
// list records which ids reached the built-in lookup, which tells how far down the chain a load
// went.
class CharacterResourceTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Done before a test opens an archive, because the archives made here carry a template of the
    // type "character".
    StageCharacterReader::RegisterArchiveCharacters();
    host = Create("Host")->AddComponent<download_test::TestHost>();
    // The built-in characters this test knows; every lookup is noted.
    SelectedCharacterResource::Instance().builtInCharacter = [this](const std::string& id) -> engine::GameObject* {
      // Noted before the answer is known, so lookups that find nothing are recorded too.
      asked.push_back(id);
      return id == "pal" ? pal : nullptr;
    };
    pal = Create("pal");
    pal->AddComponent<Character>();
    // The archive is written below assets in this folder, and the tests name it without that part,
    // as chars/rival-cloud-bundle.
    engine::Application::set_dataPath(dataDir());
    engine::Directory::CreateDirectory(dataDir() + "/assets/chars");
    ASSERT_TRUE(engine::File::WriteAllBytes(dataDir() + "/assets/chars/rival-cloud-bundle",
                                            character_archive::Bytes("rival-cloud")));
  }
  void TearDown() override {
    // The lookup sits in a singleton that outlives the fixture and captures this, so it has to be
    // removed before the fixture is gone.
    SelectedCharacterResource::Instance().builtInCharacter = nullptr;
    PlayerDataStore::ThisRun().debugMode = false;
    EngineTest::TearDown();
  }
  // Steps the load through the frame loop; the values seen, download progress left out.
  Journal Load(CharacterResource& resource) {
    Journal seen;
    bool done = false;
    // The routine and the two pointers are passed as parameters and not captured: the lambda
    // object is a temporary that dies at the end of this statement, while the coroutine goes on
    // over later frames and would read its captures from freed storage.
    host->StartCoroutine([](LoadRoutine routine, Journal* out, bool* finished) -> engine::Routine {
      while (routine.MoveNext()) {
        // Only a step without a value is a wait to hand to the frame loop; values are taken one
        // after another without spending a frame.
        if (!routine.HasValue()) {
          engine::Wait step = routine.Current();
          co_await step;
          continue;
        }
        const std::string what = load_test::Describe(routine.Value());
        // How many progress items arrive depends on timing, so they would make the journals
        // impossible to compare exactly.
        if (what != "HttpProgress") out->push_back(what);
      }
      *finished = true;
    }(resource.LoadCharacter(host), &seen, &done));
    download_test::RunFramesUntil([&] { return done; });
    return seen;
  }

  download_test::TestHost* host = nullptr;
  engine::GameObject* pal = nullptr;
  Journal asked;
};

TEST_F(CharacterResourceTest, TheChainEndsWithTheBuiltInTemplates) {
  struct Case {
    const char* name;
    std::string id;
    std::string bundle;
    bool debug;
    Journal seen;
    Journal asked;
  };
  // The last column shows where the chain stopped. Outside debug mode the packaged archive is
  // passed over, so rival-cloud reaches the built-in lookup and fails there. In debug mode the
  // archive answers first and the lookup is not asked. The id ../pal is refused before any lookup.
  const Case cases[] = {
      {"a built-in character", "pal", "", false, {"success Character:pal"}, {"pal"}},
      {"none by that id", "nobody", "", false, {"failure"}, {"nobody"}},
      {"a packaged archive outside debug mode",
       "rival-cloud",
       "chars/rival-cloud-bundle",
       false,
       {"failure"},
       {"rival-cloud"}},
      {"a packaged archive in debug mode",
       "rival-cloud",
       "chars/rival-cloud-bundle",
       true,
       {"success Character:rival-cloud"},
       {}},
      {"an unsafe id", "../pal", "", false, {"failure"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    asked.clear();
    // An archive opened by one case must not still be loaded for the next, which could then find
    // its template there.
    engine::AssetArchive::UnloadAllAssetArchives(false);
    PlayerDataStore::ThisRun().debugMode = c.debug;
    CharacterResource resource;
    resource.id = c.id;
    resource.assetBundleFilePath = c.bundle;
    EXPECT_EQ(Load(resource), c.seen);
    EXPECT_EQ(asked, c.asked);
  }
}

TEST_F(CharacterResourceTest, ACloudCharacterNeverFallsBackToTheBuiltInOnes) {
  download_test::DownloadTestServer server;
  // The name contains a slash, which the route accepts, so the address becomes
  // /files/chars/rival-cloud.
  server.Serve("chars/rival-cloud", character_archive::Bytes("rival-cloud", "#123456"));
  CharacterResource cloudRival;
  cloudRival.id = "rival-cloud";
  cloudRival.cloudAssetUrl = server.Url("/files/chars/rival-cloud");
  const Journal loaded = Load(cloudRival);
  // The load result comes before the downloader's own, and both are handed to the caller.
  ASSERT_EQ(loaded, (Journal{"success Character:rival-cloud", "DownloaderSuccess"}));

  CharacterResource lost;
  lost.id = "pal";  // a built-in id, at an address that has nothing
  lost.cloudAssetUrl = server.Url("/files/chars/none");
  // The server answers 404. The empty list checked next shows that pal was not looked up among the
  // built-in characters, although it exists there.
  EXPECT_EQ(Load(lost), (Journal{"failure", "HttpError"}));
  EXPECT_TRUE(asked.empty());

  // The download is kept for the characters' own lifetime, not the song data's.
  GameConfig::NUM_HOUR_EXPIRE_SONGDATA = 0;
  // With song data set to expire after 0 hours, a date 48 hours back would be long out of date by
  // that rule. The archive must still be taken from the device.
  ApplicationStorageRegistry::Instance().CacheDates().SetCachedTime(engine::DateTime::UtcNow().AddHours(-48),
                                                                    cloudRival.cloudAssetUrl);
  EXPECT_EQ(Load(cloudRival), loaded);
  // Two loads and one request: the second load did not go back to the server.
  EXPECT_EQ(server.Hits("/files/chars/rival-cloud"), 1);
  cloudRival.DeleteDownloadedFiles();
  EXPECT_FALSE(engine::File::Exists(FileDownloaderClient::LocalPathFor(cloudRival.cloudAssetUrl)));
}

TEST_F(CharacterResourceTest, ACustomObjectIsAPlainTemplateFromItsFolder) {
  // The template key is the folder, a slash and the id, so an empty folder leaves a key that
  // begins with the slash.
  engine::Templates::Register("/cob-box", [](engine::GameObject& root) { root.AddComponent<load_test::Marker>(); });
  engine::Templates::Register("bars/cob-box", [](engine::GameObject& root) { root.AddComponent<load_test::Marker>(); });
  struct Case {
    std::string folder;
    Journal seen;
  };
  // The results read GameObject and not Character, as a custom object needs no Character component
  // to count as loaded. The folder without a registered template ends in a failure.
  for (const Case& c : {Case{"bars", {"success GameObject:bars/cob-box"}}, Case{"", {"success GameObject:/cob-box"}},
                        Case{"elsewhere", {"failure"}}}) {
    SCOPED_TRACE(c.folder);
    CustomObjectResource box;
    box.id = "cob-box";
    box.prefabFolder = c.folder;
    EXPECT_EQ(Load(box), c.seen);
  }
}

TEST_F(CharacterResourceTest, AChainWithADeliveredPackSwitchedOnStillCallsBack) {
  // The delivered pack loader then ends without a word; the walk must go on.
  GameConfig::ENABLE_STORE_ASSET_BUNDLE = 1;
  // The last link of the chain, the only one here that can supply the object.
  engine::Templates::Register("bars/cob-box", [](engine::GameObject& root) { root.AddComponent<load_test::Marker>(); });
  Journal journal;
  CustomObjectResource box;
  box.id = "cob-box";
  box.assetBundleFilePath = "bars/cob-box-bundle";
  box.prefabFolder = "bars";
  box.LoadObject(
      host, [&](const LoadSuccessResult& r) { journal.push_back("onSuccess " + r.TemplateObject()->name); },
      [&] { journal.push_back("onFailed"); });
  RunFrames(5);
  // Comparing the whole journal also proves that the callback came once and that onFailed did not
  // follow it.
  EXPECT_EQ(journal, (Journal{"onSuccess bars/cob-box"}));
  box.id = "";
  // No frames are run before the check, so for an empty id the failure callback has to come within
  // this call. The missing success callback must do no harm on this path.
  box.LoadObject(host, nullptr, [&] { journal.push_back("onFailed"); });
  EXPECT_EQ(journal.back(), "onFailed");
}

// A GIF character: its GIFs must all be cached for it to count as on the
// device, a cloud address beside its description is ignored, and two GIF
// characters keep their own descriptions when both are loaded.
TEST_F(CharacterResourceTest, AGifCharacterIsCheckedLoadedAndDeletedByItsGifs) {
  auto data = std::make_shared<CharacterGifData>();
  data->id = "glow";
  // The case of the names is mixed on purpose, as the partner check at the end sorts them by name
  // without regard to case.
  for (const char* name : {"Idle", "Sing0", "SING1", "Miss0", "danceLeft", "Extra"}) {
    GifAnimation a;
    a.name = name;
    a.url = std::string("https://gifs.rhythmbattle.test/glow/") + name + ".gif";
    data->animations.push_back(a);
  }
  data->animations.back().url.clear();  // an animation without a file counts as there
  auto glow = CharacterResource::FromGifData(data, false);
  ASSERT_TRUE(glow);
  EXPECT_EQ(glow->Name, "Glow");
  EXPECT_TRUE(glow->IsGifCharacter());
  EXPECT_TRUE(glow->CanUnlockByAds());
  glow->cloudAssetUrl = "https://cdn.rhythmbattle.test/glow";

  // Puts a GIF on the device the way a finished download leaves it, with a file at its local path
  // and a cached date under its address. The file holds just the six header characters, enough for
  // a check that does not decode the picture.
  auto cache = [&](const GifAnimation& a) {
    const std::string path = FileDownloaderClient::LocalPathFor(a.url);
    engine::Directory::CreateDirectory(engine::Path::GetDirectoryName(path));
    ASSERT_TRUE(engine::File::WriteAllText(path, "GIF89a"));
    ApplicationStorageRegistry::Instance().CacheDates().SetCachedTime(engine::DateTime::UtcNow(), a.url);
  };
  // Of the six animations this caches the first four, indices 0 to 3. Index 4, danceLeft, is left
  // for the next step, and index 5 has no address to cache.
  for (size_t i = 0; i + 2 < data->animations.size(); ++i) cache(data->animations[i]);
  EXPECT_FALSE(glow->IsDownloaded()) << "one GIF is still missing";
  // Size minus two is index 4, the one GIF that was still missing.
  cache(data->animations[data->animations.size() - 2]);
  EXPECT_TRUE(glow->IsDownloaded());
  glow->DeleteDownloadedFiles();
  for (const GifAnimation& a : data->animations) {
    // The animation without an address has no local file to ask about.
    if (!a.url.empty()) {
      EXPECT_FALSE(engine::File::Exists(FileDownloaderClient::LocalPathFor(a.url))) << a.name;
    }
  }
  EXPECT_FALSE(glow->IsDownloaded());

  auto other = std::make_shared<CharacterGifData>();
  other->id = "spark";
  // An id alone is enough here: the description has no animations and still gives a resource,
  // unlike the blank one at the end of the test.
  auto spark = CharacterResource::FromGifData(other, false);
  // The GIF character component a load yields.
  auto loaded = [&](CharacterResource& r) -> CharacterGif* {
    LoadRoutine routine = r.LoadCharacter(host);
    while (routine.MoveNext()) {
      // Waits are stepped over without running frames, so this works only for loads that need no
      // frame to go by. It returns at the first success and leaves the rest of the routine unused.
      if (!routine.HasValue()) continue;
      if (const LoadSuccessResult* s = AsSuccess(routine.Value())) return s->As<CharacterGif>();
    }
    return nullptr;
  };
  CharacterGif* first = loaded(*glow);
  CharacterGif* second = loaded(*spark);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->characterData->id, "glow") << "a second GIF character keeps the first one's description";
  EXPECT_EQ(second->characterData->id, "spark");
  // Loading the same character again gives back the component from the first load, not a new one.
  EXPECT_EQ(loaded(*glow), first);

  // A partner keeps its dances and idle, in order, whatever the case of the names.
  auto partner = CharacterResource::FromGifData(data, true);
  std::vector<std::string> kept;
  for (const GifAnimation& a : partner->gifCharacterData->animations) kept.push_back(a.name);
  // Sing0, SING1 and Miss0 are filtered out in spite of the different case. Extra stays, so what
  // counts is leaving out the singing and missing names, not a fixed list of allowed ones.
  EXPECT_EQ(kept, (std::vector<std::string>{"Idle", "danceLeft", "Extra"}));
  EXPECT_EQ(CharacterResource::FromGifData(std::make_shared<CharacterGifData>(), false), nullptr);
  // A null description is accepted and gives no resource, so callers have to check the result
  // before using it.
  EXPECT_EQ(CharacterResource::FromGifData(nullptr, true), nullptr);
}

TEST_F(CharacterResourceTest, SourcesDecideWhetherACharacterIsOnTheDevice) {
  CharacterResource builtIn;
  builtIn.id = "pal";
  EXPECT_TRUE(builtIn.IsDownloaded()) << "its template is built into the game";
  CharacterResource unknown;
  unknown.id = "nobody";
  EXPECT_FALSE(unknown.IsDownloaded());
  PlayerDataStore::ThisRun().debugMode = true;
  // Debug mode makes an id that nothing knows count as present, as long as the resource has no
  // cloud address.
  EXPECT_TRUE(unknown.IsDownloaded());
  CharacterResource cloud;
  cloud.id = "pal";
  cloud.cloudAssetUrl = "https://cdn.rhythmbattle.test/chars/pal";
  // Debug mode is still on and pal is built in, yet the cloud address takes precedence over both
  // and its archive has not been downloaded.
  EXPECT_FALSE(cloud.IsDownloaded()) << "the archive decides, not debug mode";
  // An empty GIF description is no description.
  cloud.gifCharacterData = std::make_shared<CharacterGifData>();
  EXPECT_FALSE(cloud.IsGifCharacter());
  // With the blank description ignored, the answer comes from the cloud archive again.
  EXPECT_FALSE(cloud.IsDownloaded());
}

TEST_F(CharacterResourceTest, IconVoiceSkillsAndEventAvailability) {
  CharacterResource r;
  r.id = "pal";
  EXPECT_EQ(r.Icon(), nullptr);
  auto* renderer = Create("icon")->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2), engine::Rect(0, 0, 2, 2),
                                            engine::Vector2(0.5f, 0.5f));
  r.iconRenderer = renderer;
  EXPECT_EQ(r.Icon(), renderer->sprite);
  r.SetIconSprite(engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2), engine::Rect(0, 0, 2, 2),
                                         engine::Vector2(0.5f, 0.5f)));
  // The renderer is still assigned at this point, and Icon has to agree with the sprite held by
  // the resource.
  EXPECT_EQ(r.Icon(), r.IconSprite());

  EXPECT_TRUE(r.IsVoiceEnabled());
  r.SetVoiceEnabled(false);
  EXPECT_FALSE(r.IsVoiceEnabled());
  // The choice is stored under CharacterVoice followed by the id. The default passed here is 1, so
  // a value that was not written would fail the check.
  EXPECT_EQ(engine::Settings::GetInt("CharacterVoicepal", 1), 0);

  r.skills.push_back(std::make_shared<HealingSkill>());
  GameConfig::ENABLE_CHARACTER_SKILL = 0;
  // The switch is read when Skills is called: the list still holds the healing skill, and turning
  // the switch on brings it back without adding it again.
  EXPECT_TRUE(r.Skills().empty());
  GameConfig::ENABLE_CHARACTER_SKILL = 1;
  EXPECT_EQ(r.Skills().size(), 1u);
  // The configuration is static, so a changed switch would carry over into later tests.
  GameConfig::ResetToDefaults();

  EXPECT_TRUE(r.IsAvaiable());
  // Without an event id the character is available; naming one ties it to an event, and none can
  // be confirmed as running here.
  r.avaiableInEventId = "spring-fest";
  EXPECT_FALSE(r.IsAvaiable()) << "no event system";
}

}  // namespace
}  // namespace game
