/*
 * Tests the store that keeps asset bundles and sprites by name, the loading scene that fills it,
 * and the list entries that show the state of one pack each. Images reach the store as raw files
 * or as textures inside an archive, and both end up as named sprites in SpriteAssets.
 * AssetPackEntryTest builds on the first fixture: an entry gets either its default pack, which is
 * ready at once, or a PendingPack whose state the test sets by hand. The entry usually takes up
 * such a change on the next frame, so tests run one before they look.
 */
#include "content/delivery/GameAssetManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "content/delivery/AssetPackInfoController.h"
#include "engine/archives/AssetArchiveWriter.h"
#include "engine/files/File.h"
#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Slider.h"
#include "ui/sceneflow/LoadingSceneTransition.h"

namespace game {
namespace {

using engine::GameObject;

class GameAssetManagerTest : public engine::EngineTest {
 protected:
  // Entries and the loading transition are never handed this store; they have to find it
  // themselves, here on an object that bears the manager's own name.
  GameAssetManager* MakeStore() {
    return GameObject::Create(GameAssetManager::kObjectName)->AddComponent<GameAssetManager>();
  }
  static std::vector<uint8_t> Png(int w, int h) { return engine::Texture2D(w, h).EncodeToPNG(); }
};

TEST_F(GameAssetManagerTest, PackNamesComeInDeliveryOrder) {
  GameAssetManager* store = MakeStore();
  EXPECT_TRUE(store->GetAssetPackNameList().empty());
  // The lists are filled out of order on purpose of the comparison below, which expects
  // install-time, fast-follow and on-demand packs in that sequence. The discrete pack is in none
  // of the lists and so does not appear.
  store->ondemandAssetPackNameList = {"later"};
  store->installtimeAssetPackNameList = {"base"};
  store->fastfollowAssetPackNameList = {"soon"};
  store->discreteAssetPackName = "loose";
  EXPECT_EQ(store->GetAssetPackNameList(), (std::vector<std::string>{"base", "soon", "later"}));
  EXPECT_FALSE(store->IsSingleAssetBundleAssetPack("loose"));
  EXPECT_TRUE(store->IsSingleAssetBundleAssetPack("base"));
}

TEST_F(GameAssetManagerTest, ANameIsTakenOnceAndEachNewSpriteIsAnnounced) {
  GameAssetManager* store = MakeStore();
  int announced = 0;
  store->NewSpriteEvent().Add([&] { ++announced; });
  auto sprite = GameAssetManager::GenerateSpriteFromRawImage(Png(4, 4));
  store->AddSpriteAsset("icon", sprite);
  // A taken name throws instead of replacing the sprite, and a null sprite throws too. Neither may
  // raise the event, so the count stays at 1.
  EXPECT_THROW(store->AddSpriteAsset("icon", sprite), std::invalid_argument);
  EXPECT_THROW(store->AddSpriteAsset("blank", nullptr), std::invalid_argument);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(store->GetAssetBundleForName("nothing"), nullptr);
}

TEST_F(GameAssetManagerTest, RawImagesBecomeCentredSpritesAndJunkBecomesNone) {
  auto sprite = GameAssetManager::GenerateSpriteFromRawImage(Png(300, 200));
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->rect().width, 300);
  EXPECT_EQ(sprite->rect().height, 200);
  // The pivot is given in pixels, half of 300 by 200. The bounds are in world units at 100 pixels
  // each, which makes them 3 by 2.
  EXPECT_FLOAT_EQ(sprite->pivot().x, 150);
  EXPECT_FLOAT_EQ(sprite->pivot().y, 100);
  EXPECT_FLOAT_EQ(sprite->bounds().size().x, 3);
  EXPECT_FLOAT_EQ(sprite->bounds().size().y, 2);
  EXPECT_EQ(GameAssetManager::GenerateSpriteFromRawImage({'n', 'o', 'p', 'e'}), nullptr);
}

TEST_F(GameAssetManagerTest, TheLoadingSceneFillsTheStore) {
  const std::string stream = dataDir() + "/stream";
  std::filesystem::create_directories(stream);
  // Set before the scene is built, since the names configured below are looked up in this folder.
  engine::Application::set_streamingAssetsPath(stream);
  engine::AssetArchiveWriter writer;
  // One sprite comes from a texture inside an archive and the other from a loose image file, so
  // both ways into the store are covered.
  writer.AddTexture("stage-sky", engine::Texture2D(2, 2));
  ASSERT_TRUE(writer.WriteToFile(stream + "/stagepack"));
  ASSERT_TRUE(engine::File::WriteAllBytes(stream + "/cover.png", Png(8, 8)));
  engine::SceneManager::Register("Menu", [] {});

  GameAssetManager* store = MakeStore();
  // The change from Loading to Menu would otherwise destroy the store along with its scene, and
  // the checks at the end still read it.
  engine::Object::DontDestroyOnLoad(store->gameObject());
  store->installtimeAssetPackNameList = {"stagepack"};
  store->discreteAssetNameList = {"cover.png"};
  BuildScene("Loading", [store] {
    auto* transition = GameObject::Create("Transition")->AddComponent<LoadingSceneTransition>();
    transition->sceneToLoad = "Menu";
    // The scene names no store: the transition takes the game's kept one.
    (void)store;
  });
  // Each frame is followed by a real millisecond, which gives work outside the frame loop time to
  // finish. After 3000 frames the loop gives up and the assertion below reports the scene that
  // never came.
  for (int i = 0; i < 3000 && engine::SceneManager::GetActiveScene().name != "Menu"; ++i) {
    RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "Menu");
  EXPECT_NE(store->GetAssetBundleForName("stagepack"), nullptr);
  // The loose file keeps its extension in its key, while the archived texture goes by the name it
  // was added under.
  EXPECT_EQ(store->SpriteAssets().Keys(), (std::vector<std::string>{"cover.png", "stage-sky"}));
}

// A pack form that is not delivered yet, to drive the entry's other states.
class PendingPack : public GameAssetPack {
 public:
  std::string TypeName() const override { return "PendingPack"; }
  // Size and validity flag are set together: until the flag is true the entry treats the size as
  // unknown and stays at "Pending".
  void Know(int64_t bytes) {
    assetPackSize_ = bytes;
    isAssetPackSizeValid_ = true;
  }
  // Stands for the cellular data prompt: active while the player is being asked, approved once
  // they agree.
  void Confirming(bool active, bool approved) {
    isCellularConfirmationActive_ = active;
    didApproveCellularData_ = approved;
  }
  bool IsDownloaded() const override { return false; }
  // Only counts, so a test can tell how often the entry really asked.
  void RequestCellularDataDownload() override { ++requests; }
  int requests = 0;
};

class AssetPackEntryTest : public GameAssetManagerTest {
 protected:
  void SetUp() override {
    GameAssetManagerTest::SetUp();
    // Entry instantiates from this template, so it has to be registered before the first entry is
    // made.
    RegisterAssetPackTemplates();
  }
  AssetPackInfoController* Entry(bool pending) {
    auto* entry = engine::Object::Instantiate(engine::Templates::Get(AssetPackInfoController::kTemplateName))
                      ->GetComponent<AssetPackInfoController>();
    // Replaces the way the entry creates its pack. It must be in place before SetAssetPack, after
    // which the tests expect to find a PendingPack.
    if (pending) entry->addPack = [](GameObject& go) { return go.AddComponent<PendingPack>(); };
    return entry;
  }
  static bool Visible(const engine::Component* c) { return c->gameObject()->activeSelf(); }
  // The cast gives null for any other pack form, so this is meant for entries made with
  // Entry(true).
  static PendingPack* Pack(AssetPackInfoController* e) { return dynamic_cast<PendingPack*>(e->gameAssetPack()); }
};

TEST_F(AssetPackEntryTest, ADeliveredPackIsReadyAtOnceAndItsButtonDoesNothing) {
  MakeStore();
  AssetPackInfoController* entry = Entry(false);
  entry->SetAssetPack("stagepack", true);
  EXPECT_EQ(entry->assetPackNameLabel->text, "stagepack");
  EXPECT_EQ(entry->assetPackStatusLabel->text, "Ready");
  EXPECT_EQ(entry->packStatus(), AssetPackStatus::PACKSTATUS_READY);
  EXPECT_FALSE(Visible(entry->assetPackDownloadButton.get()));
  EXPECT_FALSE(Visible(entry->assetPackProgressBar.get()));
  // Invoke reaches the listeners even though the button is hidden, so the entry itself has to
  // ignore a click once its pack is ready.
  entry->assetPackDownloadButton->onClick.Invoke();
  RunFrame();
  EXPECT_EQ(entry->packStatus(), AssetPackStatus::PACKSTATUS_READY);
}

TEST_F(AssetPackEntryTest, APacksTexturesBecomeSpritesOfTheStore) {
  GameAssetManager* store = MakeStore();
  AssetPackInfoController* entry = Entry(false);
  engine::AssetArchiveWriter writer;
  writer.AddTexture("icons/star.png", engine::Texture2D(4, 2));
  writer.AddText("notes.txt", "not a picture");
  auto pack = engine::AssetArchive::LoadFromMemory(writer.ToBytes(), "icons-pack");
  ASSERT_NE(pack, nullptr);
  // Runs the sprite step directly on an archive held in memory, without SetAssetPack or a file on
  // disk.
  entry->StartCoroutine(entry->LoadPackSprites(pack));
  ASSERT_TRUE(RunUntil([&] { return entry->packStatus() == AssetPackStatus::PACKSTATUS_READY; }, 60));
  // The text asset is passed over, and the sprite's key is the texture's full name in the archive,
  // folder and extension included.
  EXPECT_EQ(store->SpriteAssets().Keys(), (std::vector<std::string>{"icons/star.png"}));
  const auto sprites = store->SpriteAssets().Values();
  ASSERT_EQ(sprites.size(), 1u);
  const auto& star = sprites.front();
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->rect().width, 4);
  EXPECT_EQ(star->rect().height, 2);
  pack->Unload(true);
}

TEST_F(AssetPackEntryTest, APackOfUnknownSizeWaitsThenOffersItsDownload) {
  MakeStore();
  AssetPackInfoController* entry = Entry(true);
  entry->SetAssetPack("songs", true);
  RunFrame();
  EXPECT_EQ(entry->assetPackStatusLabel->text, "Pending");
  EXPECT_FALSE(Visible(entry->assetPackDownloadButton.get()));
  EXPECT_FALSE(Visible(entry->assetPackProgressBar.get()));
  // 1572864 / 1048576 is 1.5, which the label shows in full, while the progress bar's total is a
  // whole number and drops the fraction to 1.
  Pack(entry)->Know(1572864);
  RunFrame();
  EXPECT_EQ(entry->assetPackStatusLabel->text, "Needs Download");
  EXPECT_EQ(entry->assetPackDownloadLabel->text, "Download 1.5 MB");
  EXPECT_EQ(entry->assetPackProgressBar->TotalDownloadSizeInMB(), 1);
  EXPECT_TRUE(Visible(entry->assetPackDownloadButton.get()));
  entry->assetPackDownloadButton->onClick.Invoke();
  // No frame has run since the click, so the click itself must change the status and swap the
  // button for the bar.
  EXPECT_EQ(entry->assetPackStatusLabel->text, "Downloading");
  EXPECT_TRUE(Visible(entry->assetPackProgressBar.get()));
  EXPECT_FALSE(Visible(entry->assetPackDownloadButton.get()));
}

TEST_F(AssetPackEntryTest, ARefusedCellularDownloadCanBeAskedForOnceMore) {
  MakeStore();
  AssetPackInfoController* entry = Entry(true);
  entry->SetAssetPack("songs", true);
  Pack(entry)->Know(2097152);
  // A refusal is not final: the entry goes to the permission state and offers the button again,
  // with its size label filled in without waiting for a frame.
  entry->PermissionResult(false);
  EXPECT_EQ(entry->packStatus(), AssetPackStatus::PACKSTATUS_NEEDS_PERMISSION);
  EXPECT_EQ(entry->assetPackDownloadLabel->text, "Download 2 MB");
  EXPECT_TRUE(Visible(entry->assetPackDownloadButton.get()));
  engine::LogCapture log;
  Pack(entry)->Confirming(true, false);
  // While the prompt is open only the first of the three calls may ask again; the other two must
  // not stack up further requests.
  for (int i = 0; i < 3; ++i) entry->StartDownload();
  EXPECT_EQ(Pack(entry)->requests, 1);
  EXPECT_TRUE(log.Contains("Cellular data request retry"));
  Pack(entry)->Confirming(false, true);  // the player approves
  RunFrame();
  EXPECT_EQ(entry->packStatus(), AssetPackStatus::PACKSTATUS_DOWNLOADING);
}

TEST_F(AssetPackEntryTest, TheListMakesOneEntryPerConfiguredPackAndAMissingStoreIsLogged) {
  {
    // No store exists in this block, and creating an entry is enough to log the error. The block
    // also ends the capture before the store is made.
    engine::LogCapture log;
    Entry(false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to find GameAssetManager"));
  }
  GameAssetManager* store = MakeStore();
  store->installtimeAssetPackNameList = {"base"};
  // "loose" is listed for delivery and is also the discrete pack, so it gets an entry like "base"
  // but is not marked as a single-bundle pack.
  store->ondemandAssetPackNameList = {"loose"};
  store->discreteAssetPackName = "loose";
  auto* list = GameObject::Create("List")->AddComponent<AssetPackListController>();
  list->assetPackListContent = GameObject::Create("Content");
  list->AddAllPacks();
  auto entries = list->assetPackListContent->GetComponentsInChildren<AssetPackInfoController>();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->assetPackNameLabel->text, "base");
  EXPECT_TRUE(entries[0]->gameAssetPack()->IsSingleAssetBundlePack);
  EXPECT_FALSE(entries[1]->gameAssetPack()->IsSingleAssetBundlePack);
  // Being placed under the list's content must not change the entry's scale.
  EXPECT_EQ(entries[1]->transform()->localScale, engine::Vector3::one());
}

}  // namespace
}  // namespace game
