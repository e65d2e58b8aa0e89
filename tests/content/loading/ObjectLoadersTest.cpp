// The loaders a chain is made of: the built-in templates, an archive in the
// game package and the delivered packs, each against the shared contract.
#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "content/loading/BuiltInResourceLoader.h"
#include "content/loading/DeliveredPackLoader.h"
#include "content/loading/PackagedBundleLoader.h"
#include "engine/app/Application.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/log/Debug.h"
#include "engine/objects/Templates.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/testing/EngineTest.h"
#include "tests/content/loading/LoadTestSupport.h"

namespace game {
namespace {

using load_test::Marker;
using load_test::StepAll;
using load_test::StepInto;

// Registers what the loaders can find: a built-in template with a Marker, and the builder that
// turns "marker" entries of an archive into objects.
class ObjectLoadersTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Several tests check that no debug line appears, so each test starts with debug mode off and
    // switches it on itself if it needs it.
    PlayerDataStore::ThisRun().debugMode = false;
    // The box carries a Marker and no Camera, which makes Camera the part it lacks in the cases
    // below.
    engine::Templates::Register("loader-test/box", [](engine::GameObject& root) { root.AddComponent<Marker>(); });
    load_test::RegisterMarkerTemplates();
  }
  void TearDown() override {
    PlayerDataStore::ThisRun().debugMode = false;
    EngineTest::TearDown();
  }
  // Callbacks that note themselves in the journal.
  LoadSuccessCallback NoteSuccess() {
    return [this](const LoadSuccessResult& r) {
      engine::Object* o = r.LoadedObject.get();
      journal.push_back("onSuccess " + (o ? o->TypeName() : std::string("none")));
    };
  }
  LoadFailedCallback NoteFailed() {
    return [this] { journal.push_back("onFailed"); };
  }
  // Callbacks and StepInto write to the same list, so a comparison also checks that a callback
  // comes before its result.
  std::vector<std::string> journal;
};

TEST_F(ObjectLoadersTest, TheBuiltInLoaderHandsOutTheTemplateOrPartOfIt) {
  struct Case {
    const char* name;
    std::string path;
    bool typed;        // asks for the Marker, else the template
    bool lackingPart;  // asks for a component the template does not have
    std::vector<std::string> journal;
  };
  // A template without the wanted part still counts as a success, with an empty object: onSuccess
  // runs and onFailed does not. A path with no template is a failure.
  const Case cases[] = {
      {"the template",
       "loader-test/box",
       false,
       false,
       {"onSuccess GameObject", "success GameObject:loader-test/box", "end"}},
      {"its component", "loader-test/box", true, false, {"onSuccess Marker", "success Marker:loader-test/box", "end"}},
      {"a component it lacks", "loader-test/box", true, true, {"onSuccess none", "success none", "end"}},
      {"nothing there", "loader-test/none", false, false, {"onFailed", "failure", "end"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    engine::LogCapture log;
    BuiltInResourceLoader loader(c.path);
    // LoadObject and LoadTyped hand the callback a result to unpack, while Load hands it the
    // Marker itself. All three give back a routine that has not started.
    LoadRoutine routine =
        !c.typed ? loader.LoadObject(NoteSuccess(), NoteFailed())
        : c.lackingPart
            ? loader.LoadTyped(LoadedType::Of<engine::Camera>(), NoteSuccess(), NoteFailed())
            : loader.Load<Marker>([this](Marker* m) { journal.push_back(m ? "onSuccess Marker" : "onSuccess none"); },
                                  NoteFailed());
    EXPECT_TRUE(journal.empty()) << "nothing happens before the first step";
    StepInto(routine, journal);
    EXPECT_EQ(journal, c.journal);
    EXPECT_FALSE(routine.MoveNext()) << "an ended routine stays ended";
    const bool missing = c.path == "loader-test/none";
    // The line is matched by its exact text, so a change of wording in the loader has to be made
    // here too. The other cases must not write it.
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Couldn't not load object from loader-test/none"), missing);
    EXPECT_FALSE(log.Contains("START LOAD OBJECT FROM RESOUCE")) << "a debug line";
  }
  BuiltInResourceLoader empty("");
  EXPECT_EQ(empty.ResourcePath(), "");
}

TEST_F(ObjectLoadersTest, ALoadWritesNothingUntilStepped) {
  // With debug mode on, a load that began at the call would show itself by its start line.
  PlayerDataStore::ThisRun().debugMode = true;
  engine::LogCapture log;
  BuiltInResourceLoader loader("loader-test/none");
  { LoadRoutine never = loader.LoadObject(NoteSuccess(), NoteFailed()); }
  // The routine above was destroyed without a step, so neither the start line, the error nor a
  // callback may have happened.
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(journal.empty());
  LoadRoutine routine = loader.LoadObject(nullptr, nullptr);
  EXPECT_EQ(StepAll(routine), (std::vector<std::string>{"failure", "end"})) << "no callbacks is fine";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[DEBUG] START LOAD OBJECT FROM RESOUCE: loader-test/none"));
  // A routine runs forward once. Loading again takes a new routine from the loader.
  EXPECT_THROW(routine.Reset(), std::logic_error);
}

// Adds a game package to the fixture: a folder with one archive in it, holding two templates and a
// text.
class PackagedBundleLoaderTest : public ObjectLoadersTest {
 protected:
  void SetUp() override {
    ObjectLoadersTest::SetUp();
    // Locations are built from the data path, so it must be set before a test makes a loader.
    engine::Application::set_dataPath(dataDir());
    engine::AssetArchiveWriter writer;
    load_test::AddMarker(writer, "assets/characters/hero", "hero");
    // This name contains "hero" as well, so a search for "hero" fits two entries and the order of
    // the listing decides.
    load_test::AddMarker(writer, "assets/characters/hero-winter", "winter");
    writer.AddText("assets/notes.txt", "no template");
    engine::Directory::CreateDirectory(dataDir() + "/assets/chars");
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // archive.
    ASSERT_TRUE(writer.WriteToFile(dataDir() + "/assets/chars/hero-bundle"));
  }
};

TEST_F(PackagedBundleLoaderTest, TheLocationNamesAnEntryOfTheGamePackage) {
  auto loader = PackagedBundleLoader::FromPackagedData("chars/hero-bundle", "hero");
  // The given path is taken below assets in the package: "chars/hero-bundle" becomes the data
  // path, then "!/assets/", then the path itself. Here the data path is a folder, and SetUp put
  // the archive at the matching place under it.
  EXPECT_EQ(loader->BundlePath(), "jar:file://" + dataDir() + "!/assets/chars/hero-bundle");
  EXPECT_EQ(loader->AssetName(), "hero");
  // An empty path, one that climbs out with ".." and an absolute one all give an empty location.
  for (const char* path : {"", "../outside", "/etc/bundle"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(PackagedBundleLoader::FromPackagedData(path, "hero")->BundlePath(), "");
  }
}

TEST_F(PackagedBundleLoaderTest, TheFirstEntryContainingTheNameIsLoaded) {
  struct Case {
    const char* name;
    std::string bundlePath;
    std::string assetName;
    std::vector<std::string> journal;
    std::string label;  // of the loaded Marker
  };
  // "HERO" and the empty name fit both templates and get the first, hero. "hero-w" occurs in
  // hero-winter alone. onFailed runs when there is no archive to open; when the archive opens but
  // gives no template, the failure result comes without the callback.
  const Case cases[] = {
      {"letter case aside", "chars/hero-bundle", "HERO", {"onSuccess Marker", "success Marker:hero", "end"}, "hero"},
      {"the first of two in listing order",
       "chars/hero-bundle",
       "hero-w",
       {"onSuccess Marker", "success Marker:hero-winter", "end"},
       "winter"},
      {"an empty name takes the first",
       "chars/hero-bundle",
       "",
       {"onSuccess Marker", "success Marker:hero", "end"},
       "hero"},
      {"no such entry", "chars/hero-bundle", "rival", {"failure", "end"}, ""},
      {"an entry that is no template", "chars/hero-bundle", "notes", {"failure", "end"}, ""},
      {"no such file", "chars/missing-bundle", "hero", {"onFailed", "failure", "end"}, ""},
      {"no bundle path", "", "hero", {"onFailed", "failure", "end"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    engine::AssetArchive::UnloadAllAssetArchives(false);  // the loader leaves what it opened open
    auto loader = PackagedBundleLoader::FromPackagedData(c.bundlePath, c.assetName);
    // Stays null when onSuccess is not called, which is why the failing cases expect an empty
    // label.
    Marker* got = nullptr;
    LoadRoutine routine = loader->Load<Marker>(
        [&](Marker* m) {
          got = m;
          journal.push_back("onSuccess Marker");
        },
        NoteFailed());
    StepInto(routine, journal);
    EXPECT_EQ(journal, c.journal);
    EXPECT_EQ(got ? got->label : "", c.label);
  }
}

TEST_F(PackagedBundleLoaderTest, LinesOfALoadAndItsDisposal) {
  engine::LogCapture log;
  // No variable keeps this loader, yet its routine is stepped in the next statement, so the
  // routine must hold what it needs by itself.
  LoadRoutine quiet = PackagedBundleLoader::FromPackagedData("", "hero")->LoadObject(nullptr, NoteFailed());
  EXPECT_EQ(StepAll(quiet), (std::vector<std::string>{"failure", "end"}));
  EXPECT_TRUE(log.Lines().empty()) << "an empty location writes no line";

  PlayerDataStore::ThisRun().debugMode = true;
  auto loader = PackagedBundleLoader::FromPackagedData("chars/hero-bundle", "winter");
  LoadRoutine routine = loader->LoadObject(nullptr, nullptr);
  EXPECT_EQ(StepAll(routine), (std::vector<std::string>{"success GameObject:hero-winter", "end"}));
  // Three lines in a fixed order: the location, the names of all entries in one line, then the
  // entry that was chosen. "winter" skips the first entry and picks the second.
  EXPECT_EQ(log.Texts(engine::LogLevel::Info),
            (std::vector<std::string>{"[DEBUG] START LOAD OBJECT FROM STREAMING ASSET: " + loader->BundlePath(),
                                      "assets/characters/hero, assets/characters/hero-winter, assets/notes.txt",
                                      "assets/characters/hero-winter"}));
  log.Clear();
  // Dispose is called twice, first with debug mode on and then off. The single line expected below
  // shows that debug mode decides about it and that a second call does no harm.
  loader->Dispose();
  PlayerDataStore::ThisRun().debugMode = false;
  loader->Dispose();
  EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"[DEBUG] DISPOSE"}));
}

TEST_F(ObjectLoadersTest, TheDeliveredPackLoaderNeverDelivers) {
  struct Case {
    int enabled;
    std::string assetName, bundlePath;
    std::vector<std::string> journal;
  };
  // With the switch at 0, or without a name or a path, the loader fails with its callback.
  // Otherwise it ends without a callback or a result, and 7 acts just like 1.
  const Case cases[] = {
      {0, "hero", "chars/hero-bundle", {"onFailed", "failure", "end"}},
      {1, "hero", "chars/hero-bundle", {"end"}},
      {7, "hero", "chars/hero-bundle", {"end"}},
      {1, "", "chars/hero-bundle", {"onFailed", "failure", "end"}},
      {1, "hero", "", {"onFailed", "failure", "end"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.enabled) + " " + c.assetName + " " + c.bundlePath);
    journal.clear();
    GameConfig::ENABLE_STORE_ASSET_BUNDLE = c.enabled;
    DeliveredPackLoader loader(c.assetName, c.bundlePath);
    EXPECT_EQ(loader.AssetName(), c.assetName);
    EXPECT_EQ(loader.BundlePath(), c.bundlePath);
    for (bool typed : {false, true}) {
      LoadRoutine routine = typed
                                ? loader.Load<Marker>([this](Marker*) { journal.push_back("onSuccess"); }, NoteFailed())
                                : loader.LoadObject(NoteSuccess(), NoteFailed());
      // The list is shared by both rounds, so the second would otherwise begin with the entries of
      // the first.
      journal.clear();
      StepInto(routine, journal);
      EXPECT_EQ(journal, c.journal);
    }
    // Even the cases with the switch on and both names given count as not available.
    EXPECT_FALSE(DeliveredPackLoader::IsAvailable(c.assetName, c.bundlePath));
  }
}

TEST_F(ObjectLoadersTest, DisposingUnloadsOnlyAHeldAsset) {
  const std::string stream = dataDir() + "/stream";
  engine::Directory::CreateDirectory(stream);
  ASSERT_TRUE(engine::File::WriteAllText(stream + "/note.txt", "kept"));
  engine::Application::set_streamingAssetsPath(stream);
  // The asset is asked for without its extension: "note" finds note.txt in the streaming assets
  // folder set above.
  auto note = engine::Resources::Load<engine::TextAsset>("note");
  ASSERT_NE(note, nullptr);
  BuiltInResourceLoader loader("loader-test/box");
  loader.Dispose();  // nothing held: nothing happens
  EXPECT_TRUE(note->IsAlive());
  // The loader gets a plain pointer, while the test's shared pointer keeps the object in memory.
  // That is what lets IsAlive be asked after the asset has been unloaded.
  loader.HeldAsset = note.get();
  loader.Dispose();
  EXPECT_FALSE(note->IsAlive());
}

}  // namespace
}  // namespace game
