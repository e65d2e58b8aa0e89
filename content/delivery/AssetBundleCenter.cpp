/*
 * Keeps a record for each archive file it opens and ties that record to the scene active at the
 * time. Both load methods answer from a record that still has its archive, and otherwise open the
 * file and store the result. Scene events do the rest: a load marks the records of that scene, an
 * unload closes the marked ones that are not released by hand and rebuilds the list.
 */
#include "content/delivery/AssetBundleCenter.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "base/sceneflow/SceneFlowServices.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "ui/sceneflow/SceneLoading.h"

namespace game {

using engine::AssetArchive;
using engine::SceneManager;

void AssetBundleCenter::OnEnable() {
  // Removing before adding keeps one subscription per handler when the component is enabled again;
  // otherwise each scene event would be handled twice.
  SceneManager::sceneLoaded.Remove(this, &AssetBundleCenter::OnSceneLoaded);
  SceneManager::sceneUnloaded.Remove(this, &AssetBundleCenter::OnSceneUnloaded);
  SceneManager::sceneLoaded.Add(this, &AssetBundleCenter::OnSceneLoaded);
  SceneManager::sceneUnloaded.Add(this, &AssetBundleCenter::OnSceneUnloaded);
}

AssetBundleInfo* AssetBundleCenter::Find(const std::string& path) {
  for (auto& info : bundleInfos_)
    if (info.AbsoluteLocalAssetPath() == path) return &info;
  return nullptr;
}

std::shared_ptr<AssetArchive> AssetBundleCenter::LoadLocalAssetBundle(const std::string& absoluteLocalAssetPath,
                                                                      bool isManualRelease) {
  const std::string scene = SceneManager::GetActiveScene().name;
  AssetBundleInfo* found = Find(absoluteLocalAssetPath);
  if (found && found->HasBundle()) return found->Bundle;
  std::shared_ptr<AssetArchive> bundle = AssetArchive::LoadFromFile(absoluteLocalAssetPath);
  if (!bundle) return nullptr;
  // A record that lost its archive takes the new one but keeps its first scene and release flag;
  // the arguments of this call count only for a new record.
  if (found) found->Bundle = bundle;
  else bundleInfos_.emplace_back(bundle, absoluteLocalAssetPath, isManualRelease, scene);
  return bundle;
}

engine::Routine AssetBundleCenter::LoadLocalAssetBundleAsync(
    const std::string& absoluteLocalAssetPath, bool isManualRelease,
    std::function<void(std::shared_ptr<AssetArchive>)> onLoaded) {
  // Runs as a routine of its own: the arguments are copied into its frame.
  return [](engine::Ref<AssetBundleCenter> center, std::string path, bool manual,
            std::function<void(std::shared_ptr<AssetArchive>)> done) -> engine::Routine {
    AssetBundleCenter* self = center.get();
    if (!self) co_return;
    const std::string activatedScene = SceneManager::GetActiveScene().name;
    // Noted before the wait: only a record that stood here already is refilled afterwards, and
    // otherwise a new one is appended.
    const bool hadRecord = self->Find(path) != nullptr;
    if (AssetBundleInfo* found = self->Find(path); found && found->HasBundle()) {
      if (done) done(found->Bundle);
      co_return;
    }
    auto operation = AssetArchive::LoadFromFileAsync(path);
    while (!operation->isDone()) {
      if (SceneLoading* loading = SceneLoading::Instance()) {
        // Truncated, so 0.999 shows as 99 and 100 appears only at full progress.
        const int percent = static_cast<int>(std::trunc(operation->progress() * 100.0f));
        loading->ShowCustomLoadingText(
            engine::Format("{0}...{1}%", SceneFlowServices::TranslateContent("Loading song from cached"), percent));
      }
      co_await operation;
    }
    std::shared_ptr<AssetArchive> bundle = operation->archive;
    // The center can be destroyed while the file opens. The caller still gets its archive then,
    // but no record keeps it and no scene unload closes it.
    self = center.get();
    if (!self) {
      if (done) done(bundle);
      co_return;
    }
    // The list may have changed while the file opened: look the record up
    // again rather than keep a pointer into it.
    AssetBundleInfo* record = hadRecord ? self->Find(path) : nullptr;
    if (bundle) {
      if (record) record->Bundle = bundle;
      else self->bundleInfos_.emplace_back(bundle, path, manual, activatedScene);
    }
    if (done) done(record ? (record->HasBundle() ? record->Bundle : nullptr) : bundle);
  }(engine::Ref<AssetBundleCenter>(this), absoluteLocalAssetPath, isManualRelease, std::move(onLoaded));
}

void AssetBundleCenter::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode) {
  engine::Debug::Log("SCENE LOADED: " + scene.name + ", " + engine::ToString(mode));
  for (auto& info : bundleInfos_)
    if (info.ActivatedScene() == scene.name) info.IsSceneLoaded = true;
}

void AssetBundleCenter::OnSceneUnloaded(engine::Scene scene) {
  engine::Debug::Log("SCENE UNLOADED: " + scene.name);
  auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
  };
  const std::string name = lower(scene.name);
  // The choice is fixed by index before anything is closed, so the closing and the rebuilding
  // below work on the same set.
  std::vector<bool> selected(bundleInfos_.size(), false);
  for (size_t i = 0; i < bundleInfos_.size(); ++i) {
    AssetBundleInfo& info = bundleInfos_[i];
    selected[i] =
        lower(info.ActivatedScene()) == name && !info.IsManualRelease() && info.IsSceneLoaded && info.HasBundle();
  }
  for (size_t i = 0; i < bundleInfos_.size(); ++i) {
    if (!selected[i]) continue;
    // An archive that throws is logged and its record still dropped; the remaining ones are closed
    // all the same.
    try {
      bundleInfos_[i].Bundle->Unload(true);
    } catch (const std::exception&) {
      engine::Debug::LogWarning("The bundle is unloaded " + bundleInfos_[i].Bundle->name);
    }
  }
  std::vector<AssetBundleInfo> kept;
  // Records without an archive are left out as well, whichever scene they belong to.
  for (size_t i = 0; i < bundleInfos_.size(); ++i)
    if (!selected[i] && bundleInfos_[i].HasBundle()) kept.push_back(bundleInfos_[i]);
  bundleInfos_ = std::move(kept);
}

}  // namespace game
