// The collections of characters and cosmetic looks: how they read, where
// their device copies lie and go, and how the roles resolve their records.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/config/GameConfig.h"
#include "content/resources/CustomObjectCacheManager.h"
#include "content/resources/EmptyCharacterResource.h"
#include "content/resources/ResourceAssetReader.h"
#include "content/resources/SelectedCharacterResource.h"
#include "content/resources/SelectionStore.h"
#include "engine/archives/AssetArchive.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/log/Debug.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "online/clients/FileDownloaderClient.h"
#include "tests/content/loading/LoadTestSupport.h"
#include "tests/content/resources/CollectionArchives.h"

namespace game {
namespace {

using engine::File;

// Checks the path of a collection from JSON text to the records that the game's roles use. The
// first tests run ResourceAssetReader on texts and on an in-memory archive, where one bad field
// refuses the whole collection. The fixture's tests then work on collections built by hand or
// built in: which device files a deletion reaches, which records still wait for an unlock, and how
// stored ids become characters. SelectionStore, Settings and the GameConfig addresses are shared
// state, so the steps inside a test depend on their order: a resolved hero keeps its character
// until a reset.
TEST(ResourceAssetReaderTest, ACollectionIsTakenWholeOrNotAtAll) {
  struct Case {
    const char* name;
    std::string text;
    bool reads;
  };
  // A missing icon is accepted while a climbing one is refused, so the reader judges the path's
  // form and not whether the file exists. An address that starts with one slash is accepted for a
  // record but refused for the collection itself, and two slashes are refused because they name
  // another host without a scheme.
  const Case cases[] = {
      {"records with their folders and address",
       collection_archive::List({"a", "b"}, "collection", "x/y", "https://h/a"), true},
      {"no records at all", "{}", true},
      {"not JSON", "{\"collection\": [", false},
      {"not an object", "[1]", false},
      {"a list that is not a list", "{\"collection\": 5}", false},
      {"a record id that climbs", collection_archive::List({"../up"}), false},
      {"an empty record id", collection_archive::List({""}), false},
      {"a file address", collection_archive::List({"a"}, "collection", "x", "file:///etc/passwd"), false},
      {"a template folder that climbs", collection_archive::List({"a"}, "collection", "../../x"), false},
      {"an icon path that climbs", "{\"collection\":[{\"id\":\"a\",\"icon\":\"../../etc/x\"}]}", false},
      {"an icon that is not there", "{\"collection\":[{\"id\":\"a\",\"icon\":\"nowhere/icon\"}]}", true},
      {"a flag that is text", "{\"collection\":[{\"id\":\"a\",\"canUnlockByAds\":\"yes\"}]}", false},
      {"a collection address that is a path", "{\"_cloudAssetUrl\":\"/data/x\"}", false},
      {"a record address that is a path on its host", collection_archive::List({"a"}, "collection", "x", "/chars/a"),
       true},
      {"a record address of another host without its scheme",
       collection_archive::List({"a"}, "collection", "x", "//h/chars/a"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    auto list = ResourceAssetReader::Read<TouchEffectCollection>(c.text, error);
    EXPECT_EQ(list != nullptr, c.reads) << error;
    EXPECT_EQ(error.empty(), c.reads);
  }
  std::string error;
  auto list =
      ResourceAssetReader::Read<HealthBarCollection>(collection_archive::List({"a", "B"}, "collection", "bars"), error);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->collection.size(), 2u);
  EXPECT_EQ(list->collection[1]->Id(), "B");
  EXPECT_EQ(list->collection[1]->prefabFolder, "bars");
  // List writes no canUnlockByAds, so this is the value a record has when the text leaves it out.
  EXPECT_TRUE(list->collection[1]->canUnlockByAds);
  EXPECT_EQ(list->CloudAssetUrl(), "") << "never absent";
}

TEST(ResourceAssetReaderTest, ADownloadedCollectionNestedWithoutEndIsRefusedNotWalked) {
  // This test runs without the engine fixture, so it registers the readers itself before it asks
  // the archive for a typed asset.
  ResourceAssetReader::Register();
  // The hundred thousand brackets open and close properly, so the text is valid JSON and its depth
  // is the ground for refusal. A reader that recursed once per level could exhaust the stack here
  // instead of returning null.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string text = R"({"collection": [{"id": "a", "gifCharacterData": {"frames": )" + deep + "}}]}";
  auto archive = engine::AssetArchive::LoadFromMemory(collection_archive::Of("toucheffects", text));
  ASSERT_TRUE(archive);
  engine::LogCapture log;
  EXPECT_EQ(archive->LoadAsset<TouchEffectCollection>("toucheffects"), nullptr);
  EXPECT_TRUE(log.Contains("nested deeper than 512 levels"));
  archive->Unload(true);
}

TEST(ResourceAssetReaderTest, AManagerReadsItsRolesInlineAndRefusesABadOne) {
  std::string error;
  auto manager = ResourceAssetReader::Read<ResourceManager>(
      "{\"heroes\":" + collection_archive::Roles({"hero", "glim"}) +
          ",\"partners\":" + collection_archive::Roles({"pal"}) + ",\"assetUrl\":\"https://h/m\"}",
      error);
  ASSERT_TRUE(manager) << error;
  EXPECT_TRUE(manager->HasHeroes());
  EXPECT_TRUE(manager->HasPartners());
  EXPECT_FALSE(manager->HasOpponents());
  EXPECT_EQ(manager->heroes->name, "heroes");
  EXPECT_EQ(manager->Heroes()[1]->Id(), "glim");
  EXPECT_EQ(manager->AssetUrl(), "https://h/m");
  EXPECT_FALSE(
      ResourceAssetReader::Read<ResourceManager>("{\"heroes\":" + collection_archive::Roles({"a/b"}) + "}", error));
  EXPECT_FALSE(ResourceAssetReader::Read<ResourceManager>("{\"heroes\":\"characters/none\"}", error));
}

class ResourceCollectionsTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The override is static and would outlive a test that set it; clearing it makes each test
    // here use the regular store.
    SelectionStore::override = nullptr;
  }
  static void Put(const std::string& path) {
    engine::Directory::CreateDirectory(std::filesystem::path(path).parent_path().string());
    ASSERT_TRUE(File::WriteAllText(path, "copy"));
  }
  static std::shared_ptr<CharacterResource> Record(const std::string& id, bool ads = true) {
    auto r = std::make_shared<CharacterResource>();
    r->id = id;
    r->canUnlockByAds = ads;
    return r;
  }
  static std::shared_ptr<CharacterResourceCollection> Collection(const std::string& name,
                                                                 std::vector<std::shared_ptr<CharacterResource>> rs) {
    auto c = std::make_shared<CharacterResourceCollection>();
    c->name = name;
    c->characterResources = std::move(rs);
    return c;
  }
};

TEST_F(ResourceCollectionsTest, TheDeviceCopyIsFoundByTheConfiguredAddressElseTheCollectionsOwn) {
  // The build names no address: the operators' configuration gives them.
  EXPECT_EQ(GameConfig::COMBO_TEXT_EFFECT_CLOUD_URL, "");
  EXPECT_EQ(GameConfig::TOUCH_EFFECT_CLOUD_URL, "");
  // The host drops out of the local path and the rest of the address hangs under the data folder,
  // so two addresses that differ only in their path get separate copies.
  GameConfig::COMBO_TEXT_EFFECT_CLOUD_URL = "https://content.example/ComboTextResourceCollection/1.0/Android/Combo";
  GameConfig::TOUCH_EFFECT_CLOUD_URL = "https://content.example/TouchEffectResourceCollection/5.4/Android/Effects";
  EXPECT_EQ(FileDownloaderClient::LocalPathFor(GameConfig::COMBO_TEXT_EFFECT_CLOUD_URL),
            dataDir() + "/ComboTextResourceCollection/1.0/Android/Combo");
  TouchEffectCollection effects;
  effects.SetCloudAssetUrl("https://own.example/effects");
  const std::string configured = FileDownloaderClient::LocalPathFor(GameConfig::TOUCH_EFFECT_CLOUD_URL);
  const std::string own = FileDownloaderClient::LocalPathFor(effects.CloudAssetUrl());
  Put(configured);
  Put(own);
  // Both copies exist at this point, so one call shows which address is used; the copy at the
  // other address has to stay until the configured address is emptied below.
  effects.DeleteDownloadedFiles();
  EXPECT_FALSE(File::Exists(configured));
  EXPECT_TRUE(File::Exists(own)) << "the configured address wins";
  GameConfig::TOUCH_EFFECT_CLOUD_URL = "";
  effects.DeleteDownloadedFiles();
  effects.DeleteDownloadedFiles();  // nothing left: no effect
  EXPECT_FALSE(File::Exists(own));

  // Nothing at all to delete, and nothing outside the cache.
  ListNoteResourceCollection notes;
  EXPECT_EQ(notes.Id(), "ListNoteResourceCollection");
  GameConfig::NOTE_CLOUD_URL = "";
  notes.DeleteDownloadedFile();
  const std::string outside = dataDir() + "/../outside-the-cache";
  Put(outside);
  notes.SetCloudAssetUrl("http://h.example/../../outside-the-cache");
  notes.DeleteDownloadedFile();
  EXPECT_TRUE(File::Exists(outside));
  File::Delete(outside);
}

TEST_F(ResourceCollectionsTest, AdUnlockableRecordsAreLockedAllowedAndNotDefaults) {
  // Each record covers one rule under the partner prefix: fox has a stored -1 and still counts as
  // locked, owl may not be unlocked by ads, my-default-one is left out as a default, and bee has a
  // stored 1. That leaves fox alone.
  auto c = Collection("heroes", {Record("fox"), Record("owl", false), Record("my-default-one"), Record("bee")});
  engine::Settings::SetInt("PT-UnlockCharacterbee", 1);
  engine::Settings::SetInt("PT-UnlockCharacterfox", -1);
  std::vector<std::string> ids;
  for (const auto& r : c->GetAdUnlockableLocked(CharacterResourceCollection::PARTNER_PREFIX)) ids.push_back(r->Id());
  EXPECT_EQ(ids, (std::vector<std::string>{"fox"}));
  // The marks stored above belong to the partner keys, so under the hero prefix fox and bee are
  // both still locked.
  EXPECT_TRUE(c->HasAdUnlockableLocked(CharacterResourceCollection::HERO_PREFIX));
  engine::Settings::SetInt("UnlockCharacterfox", 1);
  // A stored 2 unlocks just as 1 does. With fox and bee unlocked, and owl and the default record
  // not counting, nothing locked is left.
  engine::Settings::SetInt("UnlockCharacterbee", 2);
  EXPECT_FALSE(c->HasAdUnlockableLocked(CharacterResourceCollection::HERO_PREFIX));
  EXPECT_FALSE(Collection("none", {})->HasAdUnlockableLocked(""));
}

TEST_F(ResourceCollectionsTest, SelectedCharactersListEachPartnerAndOpponentIdOnce) {
  ResourceManager m;
  m.heroes = Collection("heroes", {Record("hero"), Record("hero"), Record("pal")});
  m.partners = Collection("partners", {Record("pal"), Record("fox"), Record("fox")});
  m.opponents = Collection("opponents", {Record("rival"), Record("fox")});
  std::vector<std::string> ids;
  for (const auto& r : m.SelectedCharacters()) ids.push_back(r->Id());
  // Heroes go in as they stand, which keeps the second hero. Of the partners, pal is dropped
  // because a hero already has that id and fox enters once; of the opponents, rival is new and fox
  // is already listed.
  EXPECT_EQ(ids, (std::vector<std::string>{"hero", "hero", "pal", "fox", "rival"}));
}

TEST_F(ResourceCollectionsTest, RolesResolveFromTheBuiltInCollectionsElseAPlaceholder) {
  SelectedCharacterResource& selected = SelectedCharacterResource::Instance();
  ASSERT_TRUE(selected.resourceManager);
  ASSERT_TRUE(selected.heroes);
  EXPECT_EQ(selected.GetCollection("partners"), selected.partners);
  EXPECT_EQ(selected.GetCollection("villains"), nullptr);
  // Nothing stored: the defaults, which no collection lists.
  EXPECT_EQ(selected.SelectedId(CharacterSlot::Opponent), "default-op");
  EXPECT_TRUE(std::dynamic_pointer_cast<EmptyCharacterResource>(selected.Opponent()->Resource()));
  LoadRoutine fails = EmptyCharacterResource::Default()->LoadCharacter(nullptr);
  EXPECT_EQ(load_test::StepAll(fails), (std::vector<std::string>{"failure", "end"}));
  EXPECT_NE(EmptyCharacterResource::Default(), EmptyCharacterResource::Default());

  // The hero stays resolved until the selection is reset.
  SelectionStore::Get().SetValue("InUseCharacter", std::string("rival"));
  // The first read ties the role to rival. Storing pal afterwards does not reach it, because
  // Hero() gives back the same object until ResetSelectedCharacter drops it.
  auto hero = selected.Hero();
  EXPECT_EQ(hero->Resource()->Id(), "rival");
  EXPECT_EQ(hero->DefaultCharacterId, "default-hero");
  SelectionStore::Get().SetValue("InUseCharacter", std::string("pal"));
  EXPECT_EQ(selected.Hero(), hero);
  // A loaded object belongs to the old choice, so the reset has to empty this slot as well;
  // otherwise the old hero's object could be used for pal.
  CustomObjectCacheManager::Instance().hero = Create("loaded-hero");
  selected.ResetSelectedCharacter();
  EXPECT_EQ(selected.Hero()->Resource()->Id(), "pal");
  EXPECT_FALSE(CustomObjectCacheManager::Instance().hero);

  // A GIF partner is made anew on every read; a listed one is kept.
  SelectionStore::Get().SetValue("PT-InUseCharacter", std::string("pal"));
  EXPECT_EQ(selected.Partner(), selected.Partner());
  CharacterGifData saved;
  saved.id = "spark";
  GifAnimation idle;
  idle.name = "Idle";
  idle.url = "https://h/idle.gif";
  saved.animations.push_back(idle);
  // Saving puts spark where the role lookup finds it by id, since no built-in collection lists it.
  ASSERT_TRUE(saved.Save());
  SelectionStore::Get().SetValue("PT-InUseCharacter", std::string("spark"));
  auto gif = selected.Partner();
  EXPECT_TRUE(gif->Resource()->IsGifCharacter());
  EXPECT_NE(selected.Partner(), gif);
  // The answer is the number of the role: 0 for the hero, 1 for the partner, and -1 for an id that
  // no role holds.
  EXPECT_EQ(selected.GetSelectedCharacterType("spark"), 1);
  EXPECT_EQ(selected.GetSelectedCharacterType("pal"), 0) << "the hero is asked first";
  EXPECT_EQ(selected.GetSelectedCharacterType("nobody"), -1);

  // An unsafe stored id is a placeholder, never a file.
  SelectionStore::Get().SetValue("OP-InUseCharacter", std::string("../../spark"));
  selected.ResetSelectedCharacter();
  engine::LogCapture log;
  EXPECT_TRUE(std::dynamic_pointer_cast<EmptyCharacterResource>(selected.Opponent()->Resource()));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not a safe name"));
}

TEST_F(ResourceCollectionsTest, RandomPicksStoreTheRecordAtThePositionAndForgetTheRole) {
  SelectedCharacterResource& selected = SelectedCharacterResource::Instance();
  selected.opponents = Collection("opponents", {Record("a"), Record("b"), Record("c")});
  selected.partners = Collection("partners", {Record("solo")});
  struct Case {
    int position;
    std::string stored;
  };
  // A position past the end wraps around the three records: 5 leaves 2 and gives c, 3 leaves 0 and
  // gives a, and 1 gives b.
  for (const Case& c : {Case{5, "c"}, Case{3, "a"}, Case{1, "b"}}) {
    auto before = selected.Opponent();
    EXPECT_TRUE(selected.RandomOPSelect(c.position));
    EXPECT_EQ(engine::Settings::GetString("OP-InUseCharacter"), c.stored);
    // The role resolved before the pick must be forgotten, or the opponent would stay the old one
    // although a new id is stored.
    EXPECT_NE(selected.Opponent(), before);
  }
  // Minus one asks for a random draw from the records after the first. If "a" could be drawn with
  // equal chance, twenty rounds would miss it about three times in ten thousand.
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(selected.RandomOPSelect(-1));
    EXPECT_NE(engine::Settings::GetString("OP-InUseCharacter"), "a") << "the first is never drawn";
  }
  auto partner = selected.Partner();
  // A list with a single record offers no pick: the call reports false and stores nothing, yet the
  // role is still forgotten and resolves to a new object.
  EXPECT_FALSE(selected.RandomPartnerSelect(4));
  EXPECT_FALSE(engine::Settings::HasKey("PT-InUseCharacter"));
  EXPECT_NE(selected.Partner(), partner);
}

TEST_F(ResourceCollectionsTest, TheSheetGivesNamesAndThePartnerOnlyRule) {
  SelectedCharacterResource& selected = SelectedCharacterResource::Instance();
  auto data = [](const std::string& id) {
    return "{\\\"id\\\":\\\"" + id +
           "\\\",\\\"animations\\\":[{\\\"name\\\":\\\"Idle\\\"},{\\\"name\\\":\\\"Sing0\\\"},{\\\"name\\\":"
           "\\\"danceLeft\\\"}]}";
  };
  // The first two entries are usable and the last three are not; having the good ones in front
  // keeps them at positions 0 and 1 in both forms.
  const std::vector<std::string> entries{
      "{\"ID\":\"moth\",\"Data\":\"" + data("x") + "\",\"Name\":\"Moth\",\"Creator\":\"Ana\",\"PARTNER Only\":\"1\"}",
      "{\"Data\":\"" + data("wren") + "\",\"PARTNER Only\":1}", "{\"ID\":\"\",\"Data\":\"" + data("blank") + "\"}",
      "{\"ID\":\"../up\",\"Data\":\"" + data("up") + "\"}", "{\"ID\":\"bad\",\"Data\":\"[\"}"};
  std::string array, object;
  for (size_t i = 0; i < entries.size(); ++i) {
    array += (i ? "," : "") + entries[i];
    object += (i ? "," : "") + std::string("\"k") + std::to_string(i) + "\":" + entries[i];
  }
  struct Case {
    const char* form;
    std::string sheet;
  };
  for (const Case& c : {Case{"array", "{\"data\":[" + array + "]}"}, Case{"object", "{\"data\":{" + object + "}}"}}) {
    SCOPED_TRACE(c.form);
    // The same holder reads both forms in turn, so a count of 2 after the second also shows that a
    // reading replaces the earlier entries instead of adding to them.
    selected.ReadCustomCharacterSheet(c.sheet);
    ASSERT_GE(selected.customCharacters.size(), 2u);
    const auto& moth = selected.customCharacters[0];
    EXPECT_EQ(moth->Id(), "moth");
    EXPECT_EQ(moth->Name, "Moth\nby Ana");
    std::vector<std::string> kept;
    for (const auto& a : moth->gifCharacterData->animations) kept.push_back(a.name);
    EXPECT_EQ(kept, (std::vector<std::string>{"Idle", "danceLeft"})) << "a partner only sings nothing";
    const auto& wren = selected.customCharacters[1];
    EXPECT_EQ(wren->Id(), "wren") << "the id inside its data";
    EXPECT_EQ(wren->Name, "\nby ");
    EXPECT_EQ(wren->gifCharacterData->animations.size(), 3u) << "the number 1 is not the text \"1\"";
    EXPECT_EQ(selected.customCharacters.size(), 2u) << "empty, unsafe and unreadable entries are skipped";
    EXPECT_EQ(selected.GetCharacterGifData("wren"), wren->gifCharacterData);
    EXPECT_EQ(selected.GetCharacterGifData(""), nullptr);
  }
  selected.ReadCustomCharacterSheet("{\"data\": [");
  EXPECT_EQ(selected.customCharacters.size(), 2u) << "an unreadable sheet keeps the characters there";
}

}  // namespace
}  // namespace game
