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

class RecordingAssetManager : public IGameAssetManager {
 public:
  std::vector<std::string> packs, discrete;
  std::vector<std::pair<std::string, std::shared_ptr<AssetArchive>>> bundles;
  std::vector<std::pair<std::string, std::shared_ptr<Sprite>>> sprites;
  std::vector<std::string> labelsSeen;  // the bar's label at each registration
  Ref<ProgressBar> bar;

  std::vector<std::string> GetAssetPackNameList() override { return packs; }
  std::vector<std::string> discreteAssetNameList() override { return discrete; }
  std::vector<std::shared_ptr<AssetArchive>> AssetBundles() override {
    std::vector<std::shared_ptr<AssetArchive>> out;
    for (auto& b : bundles) out.push_back(b.second);
    return out;
  }
  void AddAssetBundle(const std::string& name, std::shared_ptr<AssetArchive> bundle) override {
    labelsSeen.push_back(bar->percentLabel->text);
    bundles.emplace_back(name, bundle);
  }
  void AddSpriteAsset(const std::string& name, std::shared_ptr<Sprite> sprite) override {
    labelsSeen.push_back(bar->percentLabel->text);
    for (auto& s : sprites)
      if (s.first == name) throw std::runtime_error("already registered: " + name);
    sprites.emplace_back(name, sprite);
  }
  std::shared_ptr<Sprite> GenerateSpriteFromRawImage(const std::vector<uint8_t>& bytes) override {
    auto texture = std::make_shared<Texture2D>(2, 2);
    if (!texture->LoadImage(bytes)) return nullptr;
    return Sprite::Create(texture, Rect(0, 0, 2, 2), Vector2(0.5f, 0.5f));
  }
};

class ProgressBarTest : public SceneFlowTest {};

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
  LoadingSceneTransition* Build() {
    BuildScene("Loading", [this] {
      auto* bar = GameObject::Create("Bar")->AddComponent<ProgressBar>();
      bar->slider = GameObject::Create("Slider")->AddComponent<Slider>();
      bar->percentLabel = GameObject::Create("Label")->AddComponent<Text>();
      assets->bar = bar;
      transition = GameObject::Create("Transition")->AddComponent<LoadingSceneTransition>();
      transition->sceneToLoad = "Menu";
      transition->headerText = GameObject::Create("Header")->AddComponent<Text>();
      transition->progressBar = bar;
      transition->gameAssetManager = assets;
    });
    return transition.get();
  }
  // Web requests finish on a worker thread: give it a moment between frames.
  bool Settle(const std::function<bool()>& done, int frames = 3000) {
    for (int i = 0; i < frames; ++i) {
      RunFrame();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  std::string Header() { return transition->headerText->text; }
  std::string Active() { return SceneManager::GetActiveScene().name; }

  std::string stream;
  std::shared_ptr<RecordingAssetManager> assets = std::make_shared<RecordingAssetManager>();
  Ref<LoadingSceneTransition> transition;
};

TEST_F(LoadingSceneTransitionTest, LoadsBundlesThenSpritesThenTheNextScene) {
  WriteBundle("packA", {"a1"});
  WriteBundle("packB", {"b1", "b2"});
  WriteBundle("packC", {});
  WriteImage("cover.png");
  assets->packs = {"packA", "packB", "packC"};
  assets->discrete = {"cover.png"};
  Build();
  ASSERT_TRUE(Settle([&] { return Active() == "Menu"; }));
  ASSERT_EQ(assets->bundles.size(), 3u);
  EXPECT_EQ(assets->bundles[1].first, "packB");
  ASSERT_EQ(assets->sprites.size(), 4u);
  // Single files were queued first, then the archives' assets in order.
  EXPECT_EQ(assets->sprites[0].first, "cover.png");
  EXPECT_EQ(assets->sprites[1].first, "a1");
  EXPECT_EQ(assets->sprites[3].first, "b2");
  for (auto& s : assets->sprites) EXPECT_TRUE(s.second) << s.first;
  EXPECT_EQ(assets->labelsSeen, (std::vector<std::string>{"0.0%", "33.3%", "66.7%", "100.0%", "25.0%", "50.0%",
                                                          "75.0%"}));
}

TEST_F(LoadingSceneTransitionTest, MissingBundleEndsInTheErrorState) {
  WriteBundle("packA", {"a1"});
  assets->packs = {"missing", "packA"};
  Build();
  ASSERT_TRUE(Settle([&] { return transition->loadingState() == LoadingState::LOADING_ERROR; }));
  EXPECT_EQ(Header(), "Error loading assets");
  RunFrames(50);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  RunFrames(5);
  EXPECT_TRUE(assets->bundles.empty());
  EXPECT_EQ(assets->bar->percentLabel->text, "0.0%");
  EXPECT_EQ(Active(), "Loading");
}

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
    assets = std::make_shared<RecordingAssetManager>();
    assets->packs = c.packs;
    Build();
    transition->usingAssetPacks = c.assetPacks;
    RunFrame();  // start
    Settle([&] { return Header() == "Loading assets"; }, 200);
    EXPECT_EQ(Header(), c.header);
    EXPECT_EQ(Active(), "Loading");
  }
}

TEST_F(LoadingSceneTransitionTest, ASpriteNameRegisteredTwiceDoesNotStopTheLoading) {
  WriteBundle("packA", {"same"});
  WriteBundle("packB", {"same"});
  assets->packs = {"packA", "packB"};
  Build();
  ASSERT_TRUE(Settle([&] { return Active() == "Menu"; }));
  EXPECT_EQ(assets->sprites.size(), 1u);
}

}  // namespace
}  // namespace game
