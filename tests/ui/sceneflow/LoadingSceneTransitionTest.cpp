/*
 * Drives a loading scene against real files: small archives and images are written to a streaming
 * folder under the test's data directory, and frames run until the scene reports an outcome. The
 * cases prepare the files, call MakeStore and then Build, in that order, so the asset store stands
 * before the scene that fills it. Settle steps the frames and records the bar's label on the way,
 * which lets a case check the order of progress as well as the end state. A smaller fixture checks
 * the progress bar's label by itself.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/app/Application.h"
#include "engine/archives/AssetArchiveWriter.h"
#include "engine/files/File.h"
#include "engine/image/Texture2D.h"
#include "tests/ui/sceneflow/SceneFlowTestSupport.h"
#include "ui/sceneflow/LoadingSceneTransition.h"
#include "ui/sceneflow/ProgressBar.h"

namespace game {
namespace {

class ProgressBarTest : public SceneFlowTest {};

// The label is the fraction times 100 with one decimal, so 1/3 gives "33.3%", and the size follows
// only when it is not zero. The case after 120MB sets the size back to 0, so it also checks that
// the suffix goes away again.
TEST_F(ProgressBarTest, LabelShowsOneDecimalAndTheSizeWhenSet) {
  GameObject* go = Create("Bar");
  auto* bar = go->AddComponent<ProgressBar>();
  bar->slider = Create("Slider")->AddComponent<Slider>();
  bar->percentLabel = Create("Label")->AddComponent<Text>();
  struct Case {
    float fraction;
    int mb;
    const char* label;
  };
  for (const Case& c : {Case{0.5f, 0, "50.0%"}, Case{0.5f, 35, "50.0% - 35MB"}, Case{0.25f, 120, "25.0% - 120MB"},
                        Case{1.0f / 3, 0, "33.3%"}, Case{0, 0, "0.0%"}}) {
    bar->set_PercentComplete(c.fraction);
    bar->set_TotalDownloadSizeInMB(c.mb);
    EXPECT_EQ(bar->percentLabel->text, c.label);
    EXPECT_FLOAT_EQ(bar->slider->value(), c.fraction);
  }
  RunFrame();  // start clears both
  EXPECT_EQ(bar->percentLabel->text, "0.0%");
  EXPECT_EQ(bar->TotalDownloadSizeInMB(), 0);
}

class LoadingSceneTransitionTest : public SceneFlowTest {
 protected:
  void SetUp() override {
    SceneFlowTest::SetUp();
    stream = dataDir() + "/stream";
    std::filesystem::create_directories(stream);
    Application::set_streamingAssetsPath(stream);
    SceneManager::Register("Menu", [] { GameObject::Create("MenuMarker"); });
  }
  // An empty texture list still writes a valid archive with nothing in it, which some cases need.
  // A failed ASSERT here leaves only this helper: the test is marked failed but runs on.
  void WriteBundle(const std::string& file, std::vector<std::string> textures) {
    AssetArchiveWriter writer;
    Texture2D texture(2, 2);
    for (const auto& name : textures) writer.AddTexture(name, texture);
    ASSERT_TRUE(writer.WriteToFile(stream + "/" + file));
  }
  void WriteImage(const std::string& file) {
    Texture2D texture(2, 2);
    ASSERT_TRUE(File::WriteAllBytes(stream + "/" + file, texture.EncodeToPNG()));
  }
  // The game's kept asset store, as start-up makes it, with these packs and single files.
  GameAssetManager* MakeStore(std::vector<std::string> packs, std::vector<std::string> discrete = {}) {
    // The store outlives scene changes, so one from an earlier round would still be found under
    // the same name. It is destroyed at once, before its successor takes that name.
    if (GameObject* old = GameObject::Find(GameAssetManager::kObjectName)) Object::DestroyImmediate(old);
    GameObject* holder = GameObject::Create(GameAssetManager::kObjectName);
    assets = holder->AddComponent<GameAssetManager>();
    assets->installtimeAssetPackNameList = std::move(packs);
    assets->discreteAssetNameList = std::move(discrete);
    return assets.get();
  }
  LoadingSceneTransition* Build() {
    // The builder fills the members bar and transition, so each Build points them at the newest
    // scene's objects. All references are set before a frame runs, and so before the components
    // start.
    BuildScene("Loading", [this] {
      bar = GameObject::Create("Bar")->AddComponent<ProgressBar>();
      bar->slider = GameObject::Create("Slider")->AddComponent<Slider>();
      bar->percentLabel = GameObject::Create("Label")->AddComponent<Text>();
      transition = GameObject::Create("Transition")->AddComponent<LoadingSceneTransition>();
      transition->sceneToLoad = "Menu";
      transition->headerText = GameObject::Create("Header")->AddComponent<Text>();
      transition->progressBar = bar;
    });
    return transition.get();
  }
  // Web requests finish on a worker thread: give it a moment between frames.
  // Each new text of the bar's label is noted on the way.
  bool Settle(const std::function<bool()>& done, int frames = 3000) {
    // With the default 3000 frames and a sleep of 1 ms after each, a condition that never holds
    // takes at least three seconds to return false.
    for (int i = 0; i < frames; ++i) {
      RunFrame();
      // The bar goes away with its scene, hence the null check. Only a repeat of the last noted
      // text is dropped, so a value may appear again later in the list.
      if (ProgressBar* b = bar.get(); b && b->percentLabel && !b->percentLabel->text.empty() &&
                                      (labelsSeen.empty() || labelsSeen.back() != b->percentLabel->text))
        labelsSeen.push_back(b->percentLabel->text);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  std::string Header() { return transition->headerText->text; }
  std::string Active() { return SceneManager::GetActiveScene().name; }

  std::string stream;
  Ref<GameAssetManager> assets;
  Ref<ProgressBar> bar;
  Ref<LoadingSceneTransition> transition;
  std::vector<std::string> labelsSeen;
};

TEST_F(LoadingSceneTransitionTest, LoadsBundlesThenSpritesThenTheNextScene) {
  WriteBundle("packA", {"a1"});
  WriteBundle("packB", {"b1", "b2"});
  WriteBundle("packC", {});
  WriteImage("cover.png");
  MakeStore({"packA", "packB", "packC"}, {"cover.png"});
  Build();
  ASSERT_TRUE(Settle([&] { return Active() == "Menu"; }));
  ASSERT_NE(assets.get(), nullptr) << "the store is kept across the scene change";
  EXPECT_EQ(assets->AssetBundles().Keys(), (std::vector<std::string>{"packA", "packB", "packC"}));
  // Single files were queued first, then the archives' assets in order.
  EXPECT_EQ(assets->SpriteAssets().Keys(), (std::vector<std::string>{"cover.png", "a1", "b1", "b2"}));
  for (const auto& sprite : assets->SpriteAssets().Values()) EXPECT_TRUE(sprite);
  // Three bundles move the bar by thirds, with packC counted although it is empty. The four
  // sprites then move it by quarters from 25.0%, and the list ends at 75.0%, with no entry for the
  // fourth.
  EXPECT_EQ(labelsSeen, (std::vector<std::string>{"0.0%", "33.3%", "66.7%", "100.0%", "25.0%", "50.0%", "75.0%"}));
}

// The missing archive stands first and a good one second, so an empty bundle list at the end shows
// that the loading did not carry on to packA.
TEST_F(LoadingSceneTransitionTest, MissingBundleEndsInTheErrorState) {
  WriteBundle("packA", {"a1"});
  MakeStore({"missing", "packA"});
  Build();
  ASSERT_TRUE(Settle([&] { return transition->loadingState() == LoadingState::LOADING_ERROR; }));
  EXPECT_EQ(Header(), "Error loading assets");
  // More frames and a short sleep give a late request time to finish, so the checks below would
  // notice progress made after the error.
  RunFrames(50);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  RunFrames(5);
  EXPECT_TRUE(assets->AssetBundles().Keys().empty());
  EXPECT_EQ(bar->percentLabel->text, "0.0%");
  EXPECT_EQ(Active(), "Loading");
}

// The first two cases stay in the bundle phase, one for lack of names and one because the flag is
// set although its archive exists. The third loads its archive, moves on to the assets and stays
// there, as no sprite is queued.
TEST_F(LoadingSceneTransitionTest, NothingToLoadStaysInItsPhase) {
  struct Case {
    const char* name;
    std::vector<std::string> packs;
    bool assetPacks;
    const char* header;
  };
  WriteBundle("empty", {});
  for (const Case& c : {Case{"no packs", {}, false, "Loading AssetBundles"},
                        Case{"delivered elsewhere", {"empty"}, true, "Loading AssetBundles"},
                        Case{"empty bundles", {"empty"}, false, "Loading assets"}}) {
    SCOPED_TRACE(c.name);
    MakeStore(c.packs);
    Build();
    transition->usingAssetPacks = c.assetPacks;
    RunFrame();  // start
    // The result is ignored because the first two cases are expected to use up all 200 frames
    // without reaching this header.
    Settle([&] { return Header() == "Loading assets"; }, 200);
    EXPECT_EQ(Header(), c.header);
    EXPECT_EQ(Active(), "Loading");
  }
}

TEST_F(LoadingSceneTransitionTest, ASpriteNameRegisteredTwiceDoesNotStopTheLoading) {
  WriteBundle("packA", {"same"});
  WriteBundle("packB", {"same"});
  MakeStore({"packA", "packB"});
  Build();
  ASSERT_TRUE(Settle([&] { return Active() == "Menu"; }));
  // Both archives offer "same" and one key remains. Which of the two textures it holds is not
  // checked.
  EXPECT_EQ(assets->SpriteAssets().Keys(), (std::vector<std::string>{"same"}));
}

}  // namespace
}  // namespace game
