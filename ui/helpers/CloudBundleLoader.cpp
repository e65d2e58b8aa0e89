/*
 * Loads one asset out of a downloaded or cached archive and reports it both through callbacks and
 * as values of a routine. The loader only stores the request; the work is done by a free coroutine
 * that steps the downloader's routine, passes on its waits and values, and adds its own outcome
 * when an archive arrives or fails. The archive stays open only while that outcome is being
 * handled. Loader and coroutine share a weak pointer, through which the loader can hand out the
 * archive during that time.
 */
#include "ui/helpers/CloudBundleLoader.h"

#include <stdexcept>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "content/net/HttpRequestClient.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/text/Str.h"
#include "online/gateway/ApplicationClient.h"

namespace game {

namespace {

std::string Shown(const std::string& url) { return HttpRequestClient::LoggableAddress(url); }

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + names[i];
  return out;
}

// The first entry whose lower-cased name contains the lower-cased asset name.
std::string PickAssetPath(const engine::AssetArchive& bundle, const std::string& assetName) {
  // The match is on part of the name, so "Hero" finds "assets/hero.prefab"; among several matches
  // the archive's order decides. The name is returned in its own casing, as the archive lists it.
  const std::string wanted = engine::Str::ToLower(assetName);
  for (const std::string& name : bundle.GetAllAssetNames())
    if (engine::Str::ToLower(name).find(wanted) != std::string::npos) return name;
  return {};
}

// Closes the archive when the routine moves past its result, or is dropped
// while it waits there; what was loaded from it stays.
struct BundleRelease {
  explicit BundleRelease(std::shared_ptr<engine::AssetArchive> b) : bundle(std::move(b)) {}
  std::shared_ptr<engine::AssetArchive> bundle;
  // A copy would close the archive a second time, and earlier than intended, so copying is ruled
  // out.
  BundleRelease(const BundleRelease&) = delete;
  BundleRelease& operator=(const BundleRelease&) = delete;
  ~BundleRelease() {
    // An archive that something else has closed in the meantime is left alone.
    if (bundle && bundle->IsAlive()) bundle->Unload(false);
  }
};

LoadValue Failure() { return LoadFailureResult{}; }

// Parameters are taken by value, so they live in the coroutine itself and stay valid across waits
// even if the loader that started it is gone. That is also why lastBundle is a shared pointer to
// the weak one.
LoadRoutine LoadFromCloud(std::string url, std::string assetName, bool ignoreCacheExpired, bool loadFromServer,
                          int hours, LoadedType type, LoadSuccessCallback onSuccess, LoadFailedCallback onFailed,
                          std::shared_ptr<std::weak_ptr<engine::AssetArchive>> lastBundle) {
  DebugLogger::LogInfo("START LOAD BUNDLE FROM URL: " + Shown(url) + ", " + assetName);
  // An empty address or asset name takes the same failure path as a missing client: callback
  // first, then one failure value.
  ApplicationClient* services = url.empty() || assetName.empty() ? nullptr : ApplicationClient::Instance();
  if (!services) {
    if (onFailed) onFailed();
    LoadValue failure = Failure();
    co_yield failure;
    co_return;
  }
  IFileDownloaderClient& downloader = services->FileDownloaderClient();
  // ignoreCacheExpired matters only for the cache; a server load does not look at it.
  HttpRoutine client = loadFromServer ? downloader.DownloadBundle(url, true, hours)
                                      : downloader.LoadCachedBundle(url, ignoreCacheExpired, hours);
  const std::string source = loadFromServer ? "server" : "cache";
  while (client.MoveNext()) {
    // A step without a value is a wait of the downloader's; it is awaited here so that the outer
    // routine pauses just as long.
    if (!client.HasValue()) {
      engine::Wait step = client.Current();
      co_await step;
      continue;
    }
    const HttpResult result = client.Value();
    const auto* ready = As<DownloaderSuccess>(result);
    // A success item alone is not enough: its archive must exist and still be open.
    const bool opened = ready && ready->Bundle && ready->Bundle->IsAlive();
    if (ready && opened) {
      std::shared_ptr<engine::AssetArchive> bundle = ready->Bundle;
      {
        // The inner scope sets the closing time: release goes after the outcome below has been
        // yielded and the routine resumed, so whoever receives the outcome can still use the
        // archive.
        BundleRelease release{bundle};
        DebugLogger::LogInfo(assetName + " - " + Joined(bundle->GetAllAssetNames()));
        const std::string path = PickAssetPath(*bundle, assetName);
        *lastBundle = bundle;
        // The outcome starts as a failure and is replaced only when something was loaded, so a
        // name that matches nothing, or a type with neither loading function, needs no branch of
        // its own.
        LoadValue outcome = Failure();
        if (!path.empty() && type.fromTemplate) {
          if (engine::GameObject* root = bundle->LoadTemplate(path)) {
            engine::Object* loaded = type.fromTemplate(*root);
            if (type.isComponent)
              DebugLogger::LogInfo("gameobject target: " + (loaded ? loaded->TypeName() : std::string()));
            else DebugLogger::LogInfo("targetAssetName: " + path);
            LoadSuccessResult found{engine::Ref<engine::Object>(loaded), nullptr};
            if (onSuccess) onSuccess(found);
            outcome = found;
          }
        } else if (!path.empty() && type.fromArchive) {
          if (std::shared_ptr<engine::Object> asset = type.fromArchive(*bundle, path)) {
            DebugLogger::LogInfo("targetAssetName: " + path);
            // The shared pointer travels with the result because the local one ends with this
            // block; a template's object is passed without one.
            LoadSuccessResult found{engine::Ref<engine::Object>(asset.get()), asset};
            if (onSuccess) onSuccess(found);
            outcome = found;
          }
        }
        // An archive without the asset is reported by the result alone.
        co_yield outcome;
      }
      // The downloader's own item follows the outcome, so a ready archive gives two values, the
      // second after the archive was closed.
      LoadValue item = result;
      co_yield item;
      continue;
    }
    if (ready || As<HttpError>(result)) {
      // An archive-ready item whose file did not open is a failed download too.
      DebugLogger::LogInfo(engine::Format("Couldn't load pack {0} : {1} from {2}", assetName, Shown(url), source));
      // As with success, the callback runs before the value is yielded, and the downloader's item
      // comes after it.
      if (onFailed) onFailed();
      LoadValue failure = Failure();
      co_yield failure;
      LoadValue item = result;
      co_yield item;
      continue;
    }
    // Items that are neither a success nor an error go through unchanged.
    LoadValue passed = result;
    co_yield passed;
  }
}

}  // namespace

CloudBundleLoader::CloudBundleLoader(std::string url, std::string assetName, bool ignoreCacheExpired,
                                     bool loadFromServer, int numCachedHours)
    : assetName_(std::move(assetName)),
      url_(std::move(url)),
      ignoreCacheExpired_(ignoreCacheExpired),
      loadFromServer_(loadFromServer),
      numCachedHours_(numCachedHours) {}

CloudBundleLoader::CloudBundleLoader(std::string url, std::string assetName, bool ignoreCacheExpired,
                                     bool loadFromServer)
    : CloudBundleLoader(std::move(url), std::move(assetName), ignoreCacheExpired, loadFromServer,
                        GameConfig::NUM_HOUR_EXPIRE_SONGDATA) {}

std::shared_ptr<engine::AssetArchive> CloudBundleLoader::Bundle() const {
  // The pointer is weak, so keeping a loader does not keep its archive: the result is null before
  // a load, and again once the archive is closed or freed.
  std::shared_ptr<engine::AssetArchive> bundle = assetBundle_->lock();
  return bundle && bundle->IsAlive() ? bundle : nullptr;
}

bool CloudBundleLoader::IsDownloaded() {
  ApplicationClient* services = ApplicationClient::Instance();
  // Without a client the answer is false, the same as for an archive that is not cached.
  return services && services->FileDownloaderClient().IsCached(url_, true, numCachedHours_);
}

LoadRoutine CloudBundleLoader::LoadTyped(const LoadedType& type, LoadSuccessCallback onSuccess,
                                         LoadFailedCallback onFailed) {
  // Routines started from the same loader share assetBundle_, so Bundle() follows the archive that
  // arrived last.
  return LoadFromCloud(url_, assetName_, ignoreCacheExpired_, loadFromServer_, numCachedHours_, type,
                       std::move(onSuccess), std::move(onFailed), assetBundle_);
}

LoadRoutine CloudBundleLoader::LoadObject(LoadSuccessCallback, LoadFailedCallback) {
  throw std::logic_error("CloudBundleLoader::LoadObject is not implemented");
}

}  // namespace game
