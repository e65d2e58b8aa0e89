/*
 * Polls from Update until the main and the ads catalogue are both settled, starting each download
 * at most once from there. The main one goes first, and the ads download waits until it has been
 * installed, given up or skipped. A finished download starts an install coroutine, which has the
 * cached file parsed on a worker thread, builds the records on the main thread and hands the list
 * to the level controller. The isDownloaded flags therefore mean "no longer waited for", not
 * "succeeded": failures set them too.
 */
#include "content/songs/SongDataLoaderController.h"

#include <cmath>
#include <memory>
#include <regex>
#include <unordered_set>
#include <utility>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/net/HttpResults.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "core/play/level/LevelController.h"
#include "engine/files/File.h"
#include "engine/json/JsonView.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/text/DateTime.h"
#include "engine/text/Number.h"
#include "engine/threads/BackgroundWork.h"
#include "online/gateway/ApplicationClient.h"
#include "platform/PlatformServices.h"
#include "ui/sceneflow/SceneLoading.h"

namespace game {

using engine::Debug;

namespace {

const char* TrueFalse(bool v) { return v ? "True" : "False"; }

// A missing catalogue yields an empty address, which Update takes as nothing to download; that is
// how an absent ads catalogue is passed over.
std::string UrlOf(const std::shared_ptr<SongData>& data, bool ads) {
  if (!data) return "";
  return ads ? data->CloudSongDataAdsUrl() : data->CloudSongDataUrl();
}

IProfileStorage& Times() { return ApplicationStorageRegistry::Instance().PlayerData(); }

}  // namespace

SongDataLoaderController* SongDataLoaderController::EnsureInstance() {
  if (ins) return ins;
  // Must come before the Load calls below, which rely on the registered loader to find the
  // built-in catalogue.
  SongData::RegisterResourceLoader();
  engine::GameObject* holder = engine::GameObject::Create(kObjectName);
  auto* loader = holder->AddComponent<SongDataLoaderController>();
  // The built-in catalogues the downloads refresh (there may be no ads one).
  loader->defaultSongData = engine::Resources::Load<SongData>("SongData");
  loader->defaultSongDataAds = engine::Resources::Load<SongData>("SongDataAds");
  return loader;
}

void SongDataLoaderController::Awake() {
  // A second copy removes its own game object and leaves the first in place; the check in
  // OnDestroy then keeps the copy's end from clearing ins.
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
  // With requests switched off both halves settle at once, so nothing is fetched and
  // onDownloadedSongData does not fire.
  if (GameConfig::IS_CALL_API_REQUEST < 1) {
    isDownloadedSongData = true;
    isDownloadedSongDataAds = true;
    return;
  }
  const std::string url = UrlOf(defaultSongData, false);
  const std::string adsUrl = UrlOf(defaultSongDataAds, true);
  // An empty address or a switched-off setting settles that half without a download. When it is
  // the main half, the ads block below can already start in this same call.
  if (url.empty() || GameConfig::ENABLE_TO_LOAD_SONG_DATA < 1) isDownloadedSongData = true;
  if (adsUrl.empty() || GameConfig::ENABLE_TO_LOAD_SONG_DATA_ADS < 1) isDownloadedSongDataAds = true;

  if (GameConfig::ENABLE_TO_LOAD_SONG_DATA >= 1 && !url.empty() && !isStartDownloadSongData) {
    // Set before the download starts, because Update keeps running each frame while it is under
    // way and would start it again.
    isStartDownloadSongData = true;
    DebugLogger::LogInfo("START DOWNLOAD SONG DATA");
    const bool expired = defaultSongData->IsExpired();
    // The stored address is that of the last installed catalogue. The device copy may be used only
    // when it is neither expired nor from another address; either one forces a refresh.
    const bool changed = PlayerDataStore::GetSongDataUrlDownloaded() != url;
    Debug::Log(std::string("SongData Expired: ") + TrueFalse(expired) +
               " - has new song data url ::  " + TrueFalse(changed));
    DownloadSongData(url, expired || changed);
  }

  if (GameConfig::ENABLE_TO_LOAD_SONG_DATA_ADS >= 1 && !adsUrl.empty() && !isStartDownloadSongDataAds &&
      isDownloadedSongData) {
    isStartDownloadSongDataAds = true;
    DebugLogger::LogInfo("START DOWNLOAD SONG DATA ADS");
    const bool expired = defaultSongDataAds->IsSongDataAdsExpired();
    const bool changed = PlayerDataStore::GetSongDataAdsUrlDownloaded() != adsUrl;
    Debug::Log(std::string("SongDataAds Expired: ") + TrueFalse(expired) +
               " - has new song data ads url :: " + TrueFalse(changed));
    // Kept so that the install records the address this download began with, even if the
    // configured address changes meanwhile.
    pendingAdsUrl_ = adsUrl;
    // The answer may come after this component is gone, so the callbacks hold a Ref and do nothing
    // when it yields null.
    engine::Ref<SongDataLoaderController> self(this);
    ApplicationClient::Instance()->AssetClient().Download(
        adsUrl, SongData::AbsoluteCachedSongDataAdsAssetPath(),
        [self](bool fromCache) {
          if (auto* s = self.get()) s->OnSongDataAdsLoaded(fromCache);
        },
        [self](const std::string&) {
          if (auto* s = self.get()) s->OnSongDataAdsLoadFailed();
        },
        nullptr, !expired && !changed, defaultSongDataAds->CloudSongDataBackupUrl());
  }
}

// Called by Update and once more by InstallSongData when a device copy does not read. It needs
// defaultSongData for the backup address; Update guarantees that by calling only with a non-empty
// address, which a null catalogue cannot give.
void SongDataLoaderController::DownloadSongData(const std::string& url, bool refresh) {
  pendingUrl_ = url;
  engine::Ref<SongDataLoaderController> self(this);
  ApplicationClient::Instance()->AssetClient().Download(
      url, SongData::AbsoluteCachedSongDataAssetPath(),
      [self](bool fromCache) {
        if (auto* s = self.get()) s->OnSongDataLoaded(fromCache);
      },
      [self](const std::string& cause) {
        if (auto* s = self.get()) s->OnSongDataLoadFailed(cause);
      },
      ShowSongDataProgress, !refresh, defaultSongData->CloudSongDataBackupUrl());
}

// The path is taken by value so that the coroutine owns it across the wait. The two out pointers
// lead into the caller's frame, so the caller must await this routine to its end before reading
// them.
engine::Routine SongDataLoaderController::OpenCatalogue(std::string path, std::shared_ptr<SongData>* out,
                                                        std::string* why) {
  // Read, unpacked and parsed on a worker thread: a catalogue of many songs
  // holds up no frame. The records are made here, on the main thread.
  struct Read {
    std::shared_ptr<engine::JsonViewDocument> doc;  // shared: a task's result is copied
    std::string error;
  };
  auto task = engine::BackgroundWork::Run<Read>([path](engine::BackgroundWork::Progress&) {
    Read r;
    if (auto doc = SongData::ReadArchiveDocument(path, &r.error))
      r.doc = std::make_shared<engine::JsonViewDocument>(std::move(*doc));
    return r;
  });
  co_await task;
  const std::optional<Read>& read = task->result();
  // No result means the task itself failed, and its own error is used; otherwise the error is the
  // one the archive reader left, which FromView may replace if the records cannot be built.
  std::string error = read ? read->error : task->error();
  std::shared_ptr<SongData> data = read && read->doc ? SongData::FromView(read->doc->Root(), &error) : nullptr;
  if (!data) Debug::LogError("Song catalogue " + path + " does not read: " + error);
  *out = std::move(data);
  *why = std::move(error);
}

void SongDataLoaderController::OnSongDataLoaded(bool fromCache) { StartCoroutine(InstallSongData(fromCache)); }

engine::Routine SongDataLoaderController::InstallSongData(bool fromCache) {
  const std::string path = SongData::AbsoluteCachedSongDataAssetPath();
  const std::string url = pendingUrl_.empty() ? UrlOf(defaultSongData, false) : pendingUrl_;
  std::string why;
  std::shared_ptr<SongData> data;
  {
    engine::Routine open = OpenCatalogue(path, &data, &why);
    co_await std::move(open);
  }
  if (!data) {
    Debug::LogError("Load song data failed: " + url);
    // What does not read would be read again on the next start; a device
    // copy is fetched again now, once, while the host may be there.
    engine::File::Delete(path);
    // The flag stops a loop: the second unreadable copy in a run falls through to the failure
    // below. During the refetch isDownloadedSongData stays false, so the ads catalogue keeps
    // waiting.
    if (fromCache && !refetched_) {
      refetched_ = true;
      Debug::LogWarning("The song catalogue on the device does not read (" + why + "); fetching it again");
      DownloadSongData(url, true);
      co_return;
    }
    OnSongDataLoadFailed("the song catalogue does not read: " + why, kShownDamaged);
    co_return;
  }
  data->ResolveAddresses(url);
  int unsourced = 0;
  std::string first;
  // A single such song rejects the whole catalogue. The counter is tested before it is raised, so
  // with two bad songs the log names the first and reports 2.
  for (const auto& s : data->listSong)
    if (s && IsUnsourcedSong(*s) && unsourced++ == 0) first = s->songName;
  if (unsourced > 0) {
    Debug::LogError("Load song data failed song is error: " + url + " - song name : " + first +
                    " - song count error : " + std::to_string(unsourced));
    // Removed so that the next start cannot take the rejected copy from the device. Unlike an
    // unreadable copy, it is not fetched again in this run.
    engine::File::Delete(path);
    OnSongDataLoadFailed("the song catalogue lists " + std::to_string(unsourced) + " songs without an address",
                         kShownDamaged);
    co_return;
  }
  // Clashes go first. A served download under the practice song's id is dropped when the built-in
  // one is marked as shipped, and KeepPracticeSong then adds the built-in one. The other way
  // round, KeepPracticeSong would find the id taken, and the drop would leave no practice song.
  DropClashingSongs(*data);
  KeepPracticeSong(*data);
  if (LevelController* level = LevelController::ins) level->PrepareListSong(data);
  else Debug::LogWarning("No level controller to take the song catalogue from " + url);
  // Installed: from now on this copy is the catalogue of that address.
  PlayerDataStore::SetSongDataUrlDownloaded(url);
  isDownloadedSongData = true;
  data->ClearExpiredSongAssets();
  // Only a copy from the network renews the cache time; reading the device copy must not make it
  // look younger.
  if (!fromCache) Times().SetSongDataCachedTime(engine::DateTime::Now());
  // Comes last, so listeners find the flag set and the list already handed over.
  onDownloadedSongData.Invoke();
}

void SongDataLoaderController::KeepPracticeSong(SongData& served) const {
  // The practice song ships with the game: a host's catalogue that lacks it
  // must not take the tutorial away.
  if (!defaultSongData) return;
  for (const auto& s : served.listSong)
    if (s && s->id == Song::TutorialId) return;
  // The entry is shared with the built-in catalogue, not cloned, so a change to it shows in both.
  for (const auto& s : defaultSongData->listSong)
    if (s && s->id == Song::TutorialId) served.listSong.push_back(s);
}

void SongDataLoaderController::DropClashingSongs(SongData& served) const {
  // Shipped ids are gathered from both lists before anything is dropped, so the order of entries
  // does not matter. With "a" shipped, a served list of a (download), a (shipped), b, b
  // (downloads) keeps the shipped a and the first b.
  std::unordered_set<std::string> shipped;
  for (const SongData* list :
       {static_cast<const SongData*>(defaultSongData.get()), static_cast<const SongData*>(&served)})
    if (list)
      for (const auto& s : list->listSong)
        if (s && s->isIncludeInBuild) shipped.insert(s->id);
  std::unordered_set<std::string> seen;
  decltype(served.listSong) kept;
  for (const auto& s : served.listSong) {
    if (s && !s->isIncludeInBuild && shipped.count(s->id)) {
      Debug::LogError("Song catalogue entry " + s->id + " (" + s->songName +
                      ") is left out: its id is a shipped song's");
      continue;
    }
    // A shipped song may stand in several weeks (an event's); a served one
    // under an id already served is another song's download clashing.
    if (s && !s->isIncludeInBuild && !seen.insert(s->id).second) {
      Debug::LogError("Song catalogue entry " + s->id + " (" + s->songName +
                      ") is left out: its id is an earlier entry's");
      continue;
    }
    // Null entries pass both tests and stay in the list, so code that walks it must go on checking
    // for them.
    kept.push_back(s);
  }
  served.listSong = std::move(kept);
}

// Exact causes are compared first, then a status is searched for in the text. The digits must
// stand alone: "status 404" gives kShownNotOnServer and "status 503" kShownRefused, while "port
// 4040" holds no status and counts as a lost connection.
const std::string& SongDataLoaderController::ShownFetchCause(const std::string& cause) {
  if (cause == HttpError::kRefusedPath || cause == HttpError::kCannotWrite) return kShownNotSaved;
  if (cause == HttpError::kEmptyFile) return kShownDamaged;
  // An error reply names its status; no answer at all is the connection's fault.
  static const std::regex kStatus("(^|[^0-9])([45][0-9][0-9])([^0-9]|$)");
  std::smatch status;
  if (std::regex_search(cause, status, kStatus)) return status[2] == "404" ? kShownNotOnServer : kShownRefused;
  return kShownNoConnection;
}

void SongDataLoaderController::OnSongDataLoadFailed(const std::string& cause, const std::string& shown) {
  // Failure settles the main half as well, which lets the ads download start; onDownloadedSongData
  // is not fired.
  isDownloadedSongData = true;
  songDataError = cause.empty() ? "the song catalogue could not be loaded" : cause;
  const std::string url = pendingUrl_.empty() ? UrlOf(defaultSongData, false) : pendingUrl_;
  DebugLogger::LogError("Load song data failed: " + url);
  // The player hears the cause, not only that a song is missing afterwards.
  Debug::LogError("Song catalogue from " + url + " failed: " + songDataError);
  // In the window too: the songs to download are missing, and this says why.
  SceneFlowServices::ShowToast(SceneFlowServices::TranslateContent(kFailedToast) + " " +
                               SceneFlowServices::TranslateContent(shown.empty() ? ShownFetchCause(cause) : shown) +
                               ".");
}

void SongDataLoaderController::OnSongDataAdsLoaded(bool fromCache) { StartCoroutine(InstallSongDataAds(fromCache)); }

// Simpler than the main install: an unreadable copy is deleted and given up without a refetch,
// songs are not checked for addresses or clashes, and no event fires. The address is stored only
// after a successful read.
engine::Routine SongDataLoaderController::InstallSongDataAds(bool fromCache) {
  const std::string path = SongData::AbsoluteCachedSongDataAdsAssetPath();
  const std::string url = pendingAdsUrl_.empty() ? UrlOf(defaultSongDataAds, true) : pendingAdsUrl_;
  std::string why;
  std::shared_ptr<SongData> data;
  {
    engine::Routine open = OpenCatalogue(path, &data, &why);
    co_await std::move(open);
  }
  if (!data) {
    engine::File::Delete(path);
    OnSongDataAdsLoadFailed();
    co_return;
  }
  data->ResolveAddresses(url);
  if (LevelController* level = LevelController::ins) level->UpdateSongDataAds(data);
  PlayerDataStore::SetSongDataAdsUrlDownloaded(url);
  isDownloadedSongDataAds = true;
  data->ClearExpiredSongAssets();
  if (!fromCache) Times().SetSongDataAdsCachedTime(engine::DateTime::Now());
}

void SongDataLoaderController::OnSongDataAdsLoadFailed() {
  // Settles the ads half so that Update stops polling; the player is shown nothing.
  isDownloadedSongDataAds = true;
  DebugLogger::LogError("Load song data ads failed: " + UrlOf(defaultSongDataAds, true));
}

std::string SongDataLoaderController::ProgressText(float progress) {
  // Written as a negation so that NaN gives an empty text too, as zero and negative values do. A
  // progress of 0.256 reads "25.60%".
  if (!(progress > 0)) return "";
  return SceneFlowServices::TranslateContent("Loading Song Data") + ": " +
         engine::Number::ToString(progress * 100.0f, "0.00", engine::Culture::Invariant) + "%";
}

void SongDataLoaderController::ShowSongDataProgress(float progress) {
  const std::string text = ProgressText(progress);
  // Without usable progress the loading text already on screen is left alone.
  if (text.empty()) return;
  if (SceneLoading* loading = SceneLoading::instance.get()) loading->ShowCustomLoadingText(text);
}

}  // namespace game
