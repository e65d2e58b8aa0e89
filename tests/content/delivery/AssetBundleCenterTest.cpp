/*
 * Checks how asset bundles are opened, shared and released along with scenes. The center keeps one
 * record for each path, and a later request for that path gets the bundle already open, whether it
 * asks directly or through the coroutine. A record notes the scene it was opened in. The scene's
 * loaded notice marks its records, and the unloaded notice then releases the marked ones, except
 * those held for manual release. The order of opening and notices therefore decides how long a
 * bundle lives.
 */
#include "content/delivery/AssetBundleCenter.h"

#include <gtest/gtest.h>

#include "engine/archives/AssetArchiveWriter.h"
#include "engine/files/File.h"
#include "engine/testing/EngineTest.h"
#include "ui/sceneflow/LoadingTemplates.h"
#include "ui/sceneflow/SceneLoading.h"

namespace game {
namespace {

class AssetBundleCenterTest : public engine::EngineTest {
 protected:
  // The loading templates are needed because the asynchronous open puts up the loading screen.
  // "Menu" is the scene in which the tests open their bundles, and "Other" gives them somewhere to
  // go so that "Menu" unloads.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterLoadingTemplates();
    engine::SceneManager::Register("Other", [] {});
    BuildScene("Menu", [] {});
  }
  // Writes a small real archive under the test's data folder and returns its path, so the name
  // also decides the record's key.
  std::string Archive(const std::string& name) {
    engine::AssetArchiveWriter writer;
    writer.name = name;
    writer.AddText("assets/a.txt", name);
    std::string path = dataDir() + "/" + name + ".bundle";
    writer.WriteToFile(path);
    return path;
  }
  static AssetBundleCenter& center() { return *AssetBundleCenter::Instance(); }
  static void LoadScene(const std::string& name) { engine::SceneManager::LoadSceneNow(name); }
};

TEST_F(AssetBundleCenterTest, APathOpensOnceWhateverItsLaterRequestsSay) {
  const std::string path = Archive("first");
  auto bundle = center().LoadLocalAssetBundle(path, true);
  ASSERT_NE(bundle, nullptr);
  // With the file gone, a second answer can only come from the center's record.
  engine::File::Delete(path);
  EXPECT_EQ(center().LoadLocalAssetBundle(path, false), bundle) << "the file is not read again";
  ASSERT_EQ(center().bundleInfos().size(), 1u);
  // The first request decides how the bundle is released; the false passed by the second does not
  // change the record.
  EXPECT_TRUE(center().bundleInfos()[0].IsManualRelease());
  EXPECT_EQ(center().bundleInfos()[0].ActivatedScene(), "Menu");

  std::shared_ptr<engine::AssetArchive> again;
  int calls = 0;
  auto open = center().LoadLocalAssetBundleAsync(path, false, [&](auto b) {
    again = b;
    ++calls;
  });
  // The coroutine is stepped by hand. A false from the first MoveNext means that it has finished,
  // so the callback has already run by then.
  ASSERT_FALSE(open.MoveNext()) << "ends in its first step";
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(again, bundle);
  EXPECT_EQ(SceneLoading::instance, nullptr) << "the loading screen is never touched";

  EXPECT_EQ(center().LoadLocalAssetBundle(dataDir() + "/missing.bundle", false), nullptr);
}

TEST_F(AssetBundleCenterTest, TheAsynchronousOpenShowsItsProgressAndReportsOnce) {
  const std::string path = Archive("later");
  std::vector<std::shared_ptr<engine::AssetArchive>> got;
  Create("Runner")->AddComponent<AssetBundleCenter>();  // the instance itself runs it
  center().StartCoroutine(center().LoadLocalAssetBundleAsync(path, true, [&](auto b) { got.push_back(b); }));
  ASSERT_NE(SceneLoading::instance, nullptr);
  // Starting the coroutine runs it up to its first wait, so the screen and its 0% text are there
  // before any frame has passed.
  EXPECT_EQ(SceneLoading::instance->loadingText->text, "Loading song from cached...0%");
  ASSERT_TRUE(RunUntil([&] { return !got.empty(); }, 10));
  ASSERT_NE(got[0], nullptr);
  // The asynchronous open leaves a record too, so the direct call finds the same bundle.
  EXPECT_EQ(center().LoadLocalAssetBundle(path, false), got[0]);

  got.clear();
  center().StartCoroutine(
      center().LoadLocalAssetBundleAsync(dataDir() + "/none.bundle", false, [&](auto b) { got.push_back(b); }));
  ASSERT_TRUE(RunUntil([&] { return !got.empty(); }, 10));
  // A failed open still calls back, with null, so a caller waiting on the callback is not left
  // hanging.
  EXPECT_EQ(got, std::vector<std::shared_ptr<engine::AssetArchive>>{nullptr});
}

TEST_F(AssetBundleCenterTest, AnUnloadedSceneTakesItsMarkedBundlesAlong) {
  center();  // listening before the scene notices come
  auto marked = center().LoadLocalAssetBundle(Archive("marked"), false);
  auto manual = center().LoadLocalAssetBundle(Archive("manual"), true);
  LoadScene("Menu");  // the loaded notice marks what was opened in "Menu"
  auto late = center().LoadLocalAssetBundle(Archive("late"), false);
  ASSERT_TRUE(marked && manual && late);

  // Only "marked" meets both conditions, being marked by the loaded notice and not held for manual
  // release.
  LoadScene("Other");  // "Menu" unloads
  EXPECT_FALSE(marked->IsAlive());
  EXPECT_TRUE(manual->IsAlive()) << "released only by its owner";
  EXPECT_TRUE(late->IsAlive()) << "opened after the loaded notice";
  EXPECT_EQ(center().bundleInfos().size(), 2u);

  // The owner's unload kills the bundle but leaves its record in the center. Loading "Menu"
  // unloads "Other", and that notice sweeps out the dead record, leaving only that of "late".
  manual->Unload(true);
  LoadScene("Menu");
  EXPECT_EQ(center().bundleInfos().size(), 1u) << "an owner-released record goes at the next unload";
  for (const auto& info : center().bundleInfos()) EXPECT_TRUE(info.HasBundle());
}

TEST_F(AssetBundleCenterTest, TheUnloadMatchIgnoresCaseButTheLoadedMarkDoesNot) {
  auto bundle = center().LoadLocalAssetBundle(Archive("cased"), false);
  auto scene = [](const std::string& name) { return engine::Scene{0, name}; };
  // The notices are called directly with made-up scenes to control the letter case. The bundle was
  // opened in "Menu", so "menu" does not mark it, and the unload that follows finds nothing to
  // release.
  center().OnSceneLoaded(scene("menu"), engine::LoadSceneMode::Single);
  center().OnSceneUnloaded(scene("menu"));
  EXPECT_TRUE(bundle->IsAlive()) << "a loaded notice of another case marks nothing";
  center().OnSceneLoaded(scene("Menu"), engine::LoadSceneMode::Single);
  // Now the mark is set, and "MENU" is enough to release the bundle because the unload match
  // ignores case.
  center().OnSceneUnloaded(scene("MENU"));
  EXPECT_FALSE(bundle->IsAlive());
}

TEST_F(AssetBundleCenterTest, ARecordIsKeptByItsExactPath) {
  const std::string lower = Archive("pack");
  const std::string upper = Archive("Pack");
  ASSERT_NE(center().LoadLocalAssetBundle(lower, false), nullptr);
  ASSERT_NE(center().LoadLocalAssetBundle(upper, false), nullptr);
  ASSERT_EQ(center().bundleInfos().size(), 2u) << "paths that differ in letter case are two records";
  // A copy, so clearing its Bundle below does not touch the center's own record.
  AssetBundleInfo record = center().bundleInfos()[0];
  EXPECT_EQ(record.AbsoluteLocalAssetPath(), lower);
  EXPECT_FALSE(record.IsManualRelease());
  EXPECT_EQ(record.ActivatedScene(), "Menu");
  EXPECT_FALSE(AssetBundleInfo(nullptr, upper, true, "Other").IsSceneLoaded) << "a new record's scene is not loaded";
  record.Bundle = nullptr;
  // HasBundle depends on the pointer alone; the path and the other details outlive the bundle.
  EXPECT_FALSE(record.HasBundle());
  EXPECT_EQ(record.AbsoluteLocalAssetPath(), lower);
}

}  // namespace
}  // namespace game
