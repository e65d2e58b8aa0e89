#include "content/songs/SongDataLoaderController.h"

#include <cmath>

#include "content/storage/ApplicationStorageRegistry.h"
#include "content/util/DebugLogger.h"
#include "core/play/config/GameConfig.h"
#include "core/play/level/LevelController.h"
#include "engine/files/File.h"
#include "engine/log/Debug.h"
#include "engine/objects/EngineStatics.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/text/DateTime.h"
#include "engine/text/Number.h"
#include "online/gateway/ApplicationClient.h"
#include "platform/PlatformServices.h"
#include "progression/economy/PlayerDataStore.h"
#include "ui/sceneflow/SceneLoading.h"

namespace game {

using engine::Debug;

namespace {

[[maybe_unused]] const int kResetHook = engine::EngineStatics::OnReset([] {
  SongDataLoaderController::ins = nullptr;
  SongDataLoaderController::isRemoteConfigLoaded = nullptr;
});

const char* TrueFalse(bool v) { return v ? "True" : "False"; }

std::string UrlOf(const std::shared_ptr<SongData>& data, bool ads) {
  if (!data) return "";
  return ads ? data->CloudSongDataAdsUrl() : data->CloudSongDataUrl();
}

IProfileStorage& Times() { return ApplicationStorageRegistry::Instance().PlayerData(); }

}  // namespace

SongDataLoaderController* SongDataLoaderController::EnsureInstance() {
  if (ins) return ins;
  SongData::RegisterResourceLoader();
  engine::GameObject* holder = engine::GameObject::Create(kObjectName);
  auto* loader = holder->AddComponent<SongDataLoaderController>();
  // The built-in catalogues the downloads refresh (there may be no ads one).
  loader->defaultSongData = engine::Resources::Load<SongData>("SongData");
  loader->defaultSongDataAds = engine::Resources::Load<SongData>("SongDataAds");
  return loader;
}

void SongDataLoaderController::Awake() {
  if (ins && ins != this) {
    Destroy(gameObject());
    return;
  }
  ins = this;
  DontDestroyOnLoad(gameObject());
}

void SongDataLoaderController::OnDestroy() {
  if (ins == this) ins = nullptr;
}

bool SongDataLoaderController::RemoteConfigLoaded() {
  if (isRemoteConfigLoaded) return isRemoteConfigLoaded();
  platform::RemoteConfigService& remote = platform::PlatformServices::remoteConfig();
  return remote.IsRemoteConfigsReady() || remote.HasFetchAnswered();
}

bool SongDataLoaderController::IsUnsourcedSong(const Song& song) {
  return !song.isIncludeInBuild && !song.NeedToDownloadAsset();
}

void SongDataLoaderController::Update() {
  if (isDownloadedSongData && isDownloadedSongDataAds) return;
  if (!RemoteConfigLoaded()) return;
  if (GameConfig::IS_CALL_API_REQUEST < 1) {
    isDownloadedSongData = true;
    isDownloadedSongDataAds = true;
    return;
  }
  const std::string url = UrlOf(defaultSongData, false);
  const std::string adsUrl = UrlOf(defaultSongDataAds, true);
  if (url.empty() || GameConfig::ENABLE_TO_LOAD_SONG_DATA < 1) isDownloadedSongData = true;
  if (adsUrl.empty() || GameConfig::ENABLE_TO_LOAD_SONG_DATA_ADS < 1) isDownloadedSongDataAds = true;

  if (GameConfig::ENABLE_TO_LOAD_SONG_DATA >= 1 && !url.empty() && !isStartDownloadSongData) {
    isStartDownloadSongData = true;
    DebugLogger::LogInfo("START DOWNLOAD SONG DATA");
    const bool expired = defaultSongData->IsExpired();
    const bool changed = PlayerDataStore::GetSongDataUrlDownloaded() != url;
    Debug::Log(std::string("SongData Expired: ") + TrueFalse(expired) +
               " - has new song data url ::  " + TrueFalse(changed));
    const bool refresh = expired || changed;
    pendingUrl_ = url;
    engine::Ref<SongDataLoaderController> self(this);
    ApplicationClient::Instance()->AssetClient().Download(
        url, SongData::AbsoluteCachedSongDataAssetPath(),
        [self](bool fromCache) {
          if (auto* s = self.get()) s->OnSongDataLoaded(fromCache);
        },
        [self] {
          if (auto* s = self.get()) s->OnSongDataLoadFailed();
        },
        ShowSongDataProgress, !refresh, defaultSongData->CloudSongDataBackupUrl());
  }

  if (GameConfig::ENABLE_TO_LOAD_SONG_DATA_ADS >= 1 && !adsUrl.empty() && !isStartDownloadSongDataAds &&
      isDownloadedSongData) {
    isStartDownloadSongDataAds = true;
    DebugLogger::LogInfo("START DOWNLOAD SONG DATA ADS");
    const bool expired = defaultSongDataAds->IsSongDataAdsExpired();
    const bool changed = PlayerDataStore::GetSongDataAdsUrlDownloaded() != adsUrl;
    Debug::Log(std::string("SongDataAds Expired: ") + TrueFalse(expired) +
               " - has new song data ads url :: " + TrueFalse(changed));
    pendingAdsUrl_ = adsUrl;
    engine::Ref<SongDataLoaderController> self(this);
    ApplicationClient::Instance()->AssetClient().Download(
        adsUrl, SongData::AbsoluteCachedSongDataAdsAssetPath(),
        [self](bool fromCache) {
          if (auto* s = self.get()) s->OnSongDataAdsLoaded(fromCache);
        },
        [self] {
          if (auto* s = self.get()) s->OnSongDataAdsLoadFailed();
        },
        nullptr, !expired && !changed, defaultSongDataAds->CloudSongDataBackupUrl());
  }
}

std::shared_ptr<SongData> SongDataLoaderController::OpenCatalogue(const std::string& path, const std::string& what) {
  auto bytes = engine::File::ReadAllBytes(path);
  auto archive = bytes ? engine::AssetArchive::LoadFromMemory(std::move(*bytes)) : nullptr;
  if (!archive) return nullptr;
  for (const std::string& name : archive->GetAllAssetNames()) DebugLogger::LogInfo(what + name);
  std::string error;
  auto data = SongData::FromArchive(*archive, &error);
  if (!data) Debug::LogError("Song catalogue " + path + " does not read: " + error);
  // The records are read out; the archive keeps nothing the game uses.
  archive->Unload(false);
  return data;
}

void SongDataLoaderController::OnSongDataLoaded(bool fromCache) {
  const std::string path = SongData::AbsoluteCachedSongDataAssetPath();
  const std::string url = pendingUrl_.empty() ? UrlOf(defaultSongData, false) : pendingUrl_;
  std::shared_ptr<SongData> data = OpenCatalogue(path, "DOWNLOAD SongData COMPLETE ");
  if (!data) {
    Debug::LogError("Load song data failed: " + url);
    // What does not read would be read again on the next start.
    engine::File::Delete(path);
    OnSongDataLoadFailed();
    return;
  }
  data->ResolveAddresses(url);
  int unsourced = 0;
  std::string first;
  for (const auto& s : data->listSong)
    if (s && IsUnsourcedSong(*s) && unsourced++ == 0) first = s->songName;
  if (unsourced > 0) {
    Debug::LogError("Load song data failed song is error: " + url + " - song name : " + first +
                    " - song count error : " + std::to_string(unsourced));
    engine::File::Delete(path);
    OnSongDataLoadFailed();
    return;
  }
  if (LevelController* level = LevelController::ins) level->PrepareListSong(data);
  else Debug::LogWarning("No level controller to take the song catalogue from " + url);
  // Installed: from now on this copy is the catalogue of that address.
  PlayerDataStore::SetSongDataUrlDownloaded(url);
  isDownloadedSongData = true;
  data->ClearExpiredSongAssets();
  if (!fromCache) Times().SetSongDataCachedTime(engine::DateTime::Now());
  onDownloadedSongData.Invoke();
}

void SongDataLoaderController::OnSongDataLoadFailed() {
  isDownloadedSongData = true;
  DebugLogger::LogError("Load song data failed: " + UrlOf(defaultSongData, false));
}

void SongDataLoaderController::OnSongDataAdsLoaded(bool fromCache) {
  const std::string path = SongData::AbsoluteCachedSongDataAdsAssetPath();
  const std::string url = pendingAdsUrl_.empty() ? UrlOf(defaultSongDataAds, true) : pendingAdsUrl_;
  std::shared_ptr<SongData> data = OpenCatalogue(path, "DOWNLOAD SongDataAds COMPLETE ");
  if (!data) {
    engine::File::Delete(path);
    OnSongDataAdsLoadFailed();
    return;
  }
  data->ResolveAddresses(url);
  if (LevelController* level = LevelController::ins) level->UpdateSongDataAds(data);
  PlayerDataStore::SetSongDataAdsUrlDownloaded(url);
  isDownloadedSongDataAds = true;
  data->ClearExpiredSongAssets();
  if (!fromCache) Times().SetSongDataAdsCachedTime(engine::DateTime::Now());
}

void SongDataLoaderController::OnSongDataAdsLoadFailed() {
  isDownloadedSongDataAds = true;
  DebugLogger::LogError("Load song data ads failed: " + UrlOf(defaultSongDataAds, true));
}

std::string SongDataLoaderController::ProgressText(float progress) {
  if (!(progress > 0)) return "";
  return "Loading Song Data: " + engine::Number::ToString(progress * 100.0f, "0.00", engine::Culture::Invariant) + "%";
}

void SongDataLoaderController::ShowSongDataProgress(float progress) {
  const std::string text = ProgressText(progress);
  if (text.empty()) return;
  if (SceneLoading* loading = SceneLoading::instance.get()) loading->ShowCustomLoadingText(text);
}

}  // namespace game
