/*
 * Checks how assets are found by path and type, cached, unloaded and loaded asynchronously. Each
 * fixture points the streaming assets path at its own temporary directory and resets the resource
 * state before and after every test, so no cached asset passes from one test to the next. The
 * first fixture registers loaders that turn files into small marker objects, which show what file
 * was read and how often. The second runs on the engine loop, because asynchronous requests finish
 * only as frames pass.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/log/Debug.h"
#include "engine/objects/Ref.h"
#include "engine/resources/DataAsset.h"
#include "engine/resources/TextAsset.h"
#include "tests/engine/files/TempDir.h"

namespace engine {
namespace resources_test {

using testutil::TempDir;

// Stands for a loaded sound: it keeps the path it was read from, so a test can tell which file the
// loader was handed.
struct Tone : Object {
  std::string TypeName() const override { return "Tone"; }
  std::string from;
};

struct Chime : Object {
  std::string TypeName() const override { return "Chime"; }
  int version = 0;
};

struct Palette : DataAsset {
  int size = 1;
  std::vector<std::string> colours;
  // The names given here are the keys looked up in the asset's JSON; a field that a file leaves
  // out of this list cannot be read from it.
  static void DescribeFields(FieldList<Palette>& f) {
    f.Add("size", &Palette::size);
    f.Add("colours", &Palette::colours);
  }
};

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before the registrations below, because a reset drops plain loaders.
    Resources::ResetForTests();
    Application::set_streamingAssetsPath(assets.path());
    Write("notes/readme.txt", "\xEF\xBB\xBFhello");
    Write("Audio/intro1.wav", "RIFF");
    Write("Audio/intro1.txt", "not audio");
    Write("Audio/deep/beep.ogg", "OggS");
    Write("Audio/deep/skip.mp3", "ID3");
    Write("palettes/warm.asset", R"({"size": 3, "colours": ["red", "orange"]})");
    Write("palettes/broken.asset", R"({"size": )");
    // The loader captures the fixture to count its calls, so it must not outlive the test; the
    // reset in TearDown removes it.
    Resources::RegisterLoader<Tone>({".wav", ".ogg"}, [this](const std::string& file) {
      ++loads;
      auto t = std::make_shared<Tone>();
      t->from = file;
      return t;
    });
    RegisterDataAsset<Palette>();
  }
  void TearDown() override {
    Resources::ResetForTests();
    Application::ResetForTests();
  }
  // Makes the parent directories first, so nested paths can be written in any order. A failed
  // ASSERT here leaves only this helper, not the test that called it.
  void Write(const std::string& rel, const std::string& text) {
    Directory::CreateDirectory(Path::GetDirectoryName(assets / rel));
    ASSERT_TRUE(File::WriteAllText(assets / rel, text));
  }

  TempDir assets;
  int loads = 0;
};

TEST_F(ResourcesTest, SamePathGivesTheSameInstanceUntilUnloaded) {
  auto a = Resources::Load<Tone>("Audio/intro1");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->name, "intro1");
  // The path is given without an extension; the type's loader settles which file is meant, here
  // the .wav beside a .txt of the same name.
  EXPECT_EQ(a->from, assets / "Audio/intro1.wav");
  EXPECT_EQ(Resources::Load<Tone>("Audio/intro1"), a);
  EXPECT_EQ(loads, 1);

  // Same path, other type: a different asset from the other file.
  auto text = Resources::Load<TextAsset>("Audio/intro1");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "not audio");

  Ref<Tone> handle(a.get());
  // Unloading ends the asset's life even though a still holds the memory, so the Ref reads as
  // null. Holding a also means the reloaded object cannot reuse its address, which makes the
  // comparison below reliable.
  EXPECT_TRUE(Resources::UnloadAsset(a.get()));
  EXPECT_TRUE(handle == nullptr);
  auto again = Resources::Load<Tone>("Audio/intro1");
  EXPECT_NE(again, a);
  EXPECT_EQ(loads, 2);
}

TEST_F(ResourcesTest, MissingWrongTypeAndUnsafePathsGiveNone) {
  EXPECT_EQ(Resources::Load<Tone>("Audio/none"), nullptr);
  EXPECT_EQ(Resources::Load<Tone>("notes/readme"), nullptr) << "only a text file there";
  EXPECT_EQ(Resources::Load<Tone>("Audio/deep/skip"), nullptr) << "no Tone loader reads .mp3";
  // Opened after the plain misses, so the warning found below comes from the paths that leave the
  // assets directory, one upwards and one absolute.
  LogCapture log;
  EXPECT_EQ(Resources::Load<TextAsset>("../outside"), nullptr);
  EXPECT_EQ(Resources::Load<TextAsset>("/etc/passwd"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Refused"));
  EXPECT_EQ(Resources::Load<TextAsset>("notes/readme")->text, "hello") << "byte-order mark dropped";
}

TEST_F(ResourcesTest, LoadAllAndUnloadUnused) {
  // Searches subdirectories too, and takes only files that a Tone loader reads, so the .txt and
  // .mp3 are left out.
  auto tones = Resources::LoadAll<Tone>("Audio");
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_EQ(tones[0]->name, "beep") << "ordered by path: Audio/deep/beep first";
  EXPECT_EQ(tones[1]->name, "intro1");
  EXPECT_TRUE(Resources::LoadAll<Tone>("Nowhere").empty());

  std::shared_ptr<Tone> kept = tones[1];
  Ref<Tone> dropped(tones[0].get());
  // Drops the vector's references. The first tone is then held by the cache alone, since a Ref
  // does not count as a use, while kept still holds the second.
  tones.clear();
  EXPECT_EQ(Resources::UnloadUnusedAssets()->unloadedCount, 1);
  EXPECT_TRUE(dropped == nullptr);
  EXPECT_TRUE(kept->IsAlive());
  EXPECT_EQ(Resources::Load<Tone>("Audio/intro1"), kept);
}

TEST_F(ResourcesTest, BuiltinResourcesComeFromTheirFactory) {
  Resources::RegisterBuiltin<Tone>("Fallback.ttf", [] {
    auto t = std::make_shared<Tone>();
    t->name = "Fallback";
    return t;
  });
  auto a = Resources::GetBuiltinResource<Tone>("Fallback.ttf");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->name, "Fallback");
  EXPECT_NE(Resources::GetBuiltinResource<Tone>("Fallback.ttf"), a) << "fetched anew each time";
  LogCapture log;
  EXPECT_EQ(Resources::GetBuiltinResource<TextAsset>("Fallback.ttf"), nullptr) << "other type";
  EXPECT_EQ(Resources::GetBuiltinResource<Tone>("Other.ttf"), nullptr);
  // One warning for the wrong type and one for the unknown name.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST_F(ResourcesTest, StandingLoadersOutliveTheResetOnePerKey) {
  // Builds loaders that stamp their version on the result, to show which registration answered.
  // The inner lambda copies the number and holds nothing of the fixture, so it can stay registered
  // after the test ends.
  auto chimes = [](int version) {
    return [version](const std::string&) {
      auto c = std::make_shared<Chime>();
      c->version = version;
      return c;
    };
  };
  Resources::RegisterStandingLoader<Chime>("test chimes", {".wav"}, chimes(1));
  Resources::RegisterStandingLoader<Chime>("test chimes", {".wav"}, chimes(2));  // replaces the first
  Resources::RegisterLoader<Chime>({".txt"}, chimes(3));
  ASSERT_TRUE(Resources::Load<Chime>("Audio/intro1"));
  // The second registration used the same key, so it took the first one's place rather than
  // joining it.
  EXPECT_EQ(Resources::Load<Chime>("Audio/intro1")->version, 2);
  ASSERT_TRUE(Resources::Load<Chime>("notes/readme"));

  // Clears the cache as well, so the load below has to go through a loader again and proves that
  // the standing one is still there.
  Resources::ResetForTests();
  auto kept = Resources::Load<Chime>("Audio/intro1");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->version, 2);
  EXPECT_FALSE(Resources::Load<Chime>("notes/readme")) << "a plain loader goes with the reset";
  // The fixture's Tone loader was a plain one, so it went with the reset too.
  EXPECT_FALSE(Resources::Load<Tone>("Audio/intro1"));
}

TEST_F(ResourcesTest, DataAssetsReadThroughTheirFields) {
  auto warm = Resources::Load<Palette>("palettes/warm");
  ASSERT_TRUE(warm);
  EXPECT_EQ(warm->name, "warm");
  EXPECT_EQ(warm->size, 3);
  EXPECT_EQ(warm->colours, (std::vector<std::string>{"red", "orange"}));
  LogCapture log;
  // Malformed JSON gives null and an error that names the type, not an object left at its
  // defaults.
  EXPECT_EQ(Resources::Load<Palette>("palettes/broken"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "does not read as Palette"));
  // A new instance starts from the declared defaults, untouched by the 3 read from the file.
  EXPECT_EQ(CreateInstance<Palette>()->size, 1);
}

}  // namespace resources_test
}  // namespace engine

#include "engine/objects/Behaviour.h"
#include "engine/objects/Templates.h"
#include "engine/routines/Routine.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace resources_test {

class ResourcesAsyncTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Resources::ResetForTests();
    Application::set_streamingAssetsPath(assets.path());
    ASSERT_TRUE(File::WriteAllText(assets / "hello.txt", "hi"));
  }
  // Undoes the setup in reverse, with the engine's own teardown last.
  void TearDown() override {
    Resources::ResetForTests();
    Application::ResetForTests();
    EngineTest::TearDown();
  }
  TempDir assets;
};

TEST_F(ResourcesAsyncTest, LoadAsyncCompletesInALaterFrameWithTheCachedAsset) {
  auto request = Resources::LoadAsync<TextAsset>("hello");
  auto missing = Resources::LoadAsync<TextAsset>("absent");
  // Even a small file is not ready at once: the request reports done only after a frame has run.
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(request->progress(), 0.0f);
  RunFrame();
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->progress(), 1.0f);
  EXPECT_EQ(request->Get<TextAsset>()->text, "hi");
  EXPECT_EQ(request->Get<TextAsset>(), Resources::Load<TextAsset>("hello"));
  // A missing asset still completes its request, with a null asset, so a routine waiting on it is
  // not left hanging.
  EXPECT_TRUE(missing->isDone());
  EXPECT_EQ(missing->asset, nullptr);
}

// Awaits a request inside a routine and notes the text and the frame of completion. The starting
// values, a placeholder text and -1, mean that it has not finished.
struct Loader : Behaviour {
  std::string got = "(waiting)";
  int frameDone = -1;
  Routine Load() {
    auto request = Resources::LoadAsync<TextAsset>("hello");
    co_await request;
    got = request->Get<TextAsset>() ? request->Get<TextAsset>()->text : "(none)";
    frameDone = Time::frameCount();
  }
};

TEST_F(ResourcesAsyncTest, RoutinesAwaitTheRequest) {
  auto* loader = Create("Loader")->AddComponent<Loader>();
  int started = Time::frameCount();
  loader->StartCoroutine(loader->Load());
  EXPECT_EQ(loader->got, "(waiting)");
  // Waits on the frame number rather than the text, as it is set last and so implies that the text
  // is in place.
  ASSERT_TRUE(RunUntil([&] { return loader->frameDone >= 0; }, 10));
  EXPECT_EQ(loader->got, "hi");
  EXPECT_GT(loader->frameDone, started);
}

TEST_F(ResourcesAsyncTest, TemplatesAnswerLoadOfGameObject) {
  Templates::Register("Prefabs/Box", [](GameObject& root) { GameObject::Create("Lid", root.transform()); });
  auto box = Resources::Load<GameObject>("Prefabs/Box");
  ASSERT_TRUE(box);
  // Load hands out the registered template itself, not a copy, so changes made to it would show in
  // every later load.
  EXPECT_EQ(box.get(), Templates::Get("Prefabs/Box"));
  EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Box"), box);
  EXPECT_EQ(Resources::Load<GameObject>("Prefabs/None"), nullptr);
  // The template answers for GameObject only; another type under the same path finds nothing.
  EXPECT_EQ(Resources::Load<TextAsset>("Prefabs/Box"), nullptr);
}

TEST_F(ResourcesAsyncTest, EngineResetDropsCachedAssets) {
  auto first = Resources::Load<TextAsset>("hello");
  // Tells the end of the asset's life apart from the release of its memory, which first keeps in
  // place through the reset.
  Ref<TextAsset> handle(first.get());
  EngineLoop::ResetEngine();
  EXPECT_TRUE(handle == nullptr);
  EXPECT_EQ(Resources::CachedCount(), 0u);
  EXPECT_NE(Resources::Load<TextAsset>("hello"), first);
}

}  // namespace resources_test
}  // namespace engine
