/*
 * Loads one object out of a bundle in the package's streaming assets. FromPackagedData turns a
 * bundle path into a location, and LoadTyped and LoadObject hand that location, the wanted name
 * and a type to the same coroutine. The coroutine opens the archive, picks an entry, loads its
 * template, calls a callback and yields one LoadValue. A path that was refused earlier shows up as
 * an empty location, so its failure is reported when the load runs and not when the loader is
 * made.
 */
#include "content/loading/PackagedBundleLoader.h"

#include "base/log/DebugLogger.h"
#include "content/util/FileUtils.h"
#include "engine/archives/AssetArchive.h"
#include "engine/files/SafePath.h"
#include "engine/log/Debug.h"
#include "engine/text/Str.h"

namespace game {

namespace {

std::string Lower(const std::string& text) { return engine::Str::ToLower(text); }

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + names[i];
  return out;
}

// Strings, type and callbacks are taken by value so that they live in the coroutine's frame:
// LoadObject passes a temporary type, and the loader itself may be gone before the routine is
// stepped.
LoadRoutine LoadFromPackage(std::string location, std::string assetName, LoadedType type, LoadSuccessCallback onSuccess,
                            LoadFailedCallback onFailed) {
  if (location.empty()) {
    // The callback runs before the yield, so a listener has heard of the outcome by the time the
    // stepping code sees the value.
    if (onFailed) onFailed();
    LoadValue failure = LoadFailureResult{};
    co_yield failure;
    co_return;
  }
  DebugLogger::LogInfo("START LOAD OBJECT FROM STREAMING ASSET: " + location);
  std::shared_ptr<engine::AssetArchive> bundle = engine::AssetArchive::LoadFromFile(location);
  if (!bundle) {
    if (onFailed) onFailed();
    LoadValue failure = LoadFailureResult{};
    co_yield failure;
    co_return;
  }
  engine::Debug::Log(Joined(bundle->GetAllAssetNames()));
  const std::string wanted = Lower(assetName);
  std::string chosen;
  bool found = false;
  for (const std::string& name : bundle->GetAllAssetNames()) {
    if (Lower(name).find(wanted) == std::string::npos) continue;
    chosen = name;
    found = true;
    break;
  }
  engine::Debug::Log(chosen);
  // No matching entry and a template that comes back null share the exit below.
  engine::GameObject* root = found ? bundle->LoadTemplate(chosen) : nullptr;
  if (!root) {
    // A bundle without the object is not a failure the callbacks hear of.
    LoadValue failure = LoadFailureResult{};
    co_yield failure;
    co_return;
  }
  // A type without a converter gets the template's root object itself.
  engine::Object* loaded = type.fromTemplate ? type.fromTemplate(*root) : root;
  LoadSuccessResult result{engine::Ref<engine::Object>(loaded), nullptr};
  if (onSuccess) onSuccess(result);
  LoadValue success = result;
  co_yield success;
}

}  // namespace

std::shared_ptr<PackagedBundleLoader> PackagedBundleLoader::FromPackagedData(const std::string& bundlePath,
                                                                             const std::string& assetName) {
  std::string location;
  if (!bundlePath.empty()) {
    // The path comes with the resource's data: it must stay inside the package's assets.
    if (engine::SafePath::IsSafeRelative(bundlePath)) location = FileUtils::GetStreamingAssetUrl(bundlePath);
    else engine::Debug::LogWarning("Bundle path is not a safe name: " + bundlePath);
  }
  return std::make_shared<PackagedBundleLoader>(location, assetName);
}

// The same containment test as the load's: "Assets/Hero.prefab" matches a wanted "hero". An empty
// wanted name matches every candidate.
bool PackagedBundleLoader::MatchesAssetName(const std::string& candidate) const {
  return Lower(candidate).find(Lower(assetName_)) != std::string::npos;
}

LoadRoutine PackagedBundleLoader::LoadTyped(const LoadedType& type, LoadSuccessCallback onSuccess,
                                            LoadFailedCallback onFailed) {
  return LoadFromPackage(location_, assetName_, type, std::move(onSuccess), std::move(onFailed));
}

LoadRoutine PackagedBundleLoader::LoadObject(LoadSuccessCallback onSuccess, LoadFailedCallback onFailed) {
  return LoadFromPackage(location_, assetName_, LoadedType::Of<engine::GameObject>(), std::move(onSuccess),
                         std::move(onFailed));
}

// The archive is a local of the load coroutine and is not kept in this object, so there is nothing
// here to release.
void PackagedBundleLoader::Dispose() { DebugLogger::LogInfo("DISPOSE"); }

}  // namespace game
