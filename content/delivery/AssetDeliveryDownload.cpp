/*
 * Brings a song's stage content to the play. CheckAndDownloadMap fetches the archive, checks it,
 * opens it and makes it the current bundle, while DownloadMap only fetches and checks it for
 * later. GetMap then looks for the stage template in the current bundle and after that among the
 * built-in map files. The current bundle, lastSong and loadedDifficulty together describe what is
 * open, and loadedBundles_ lists what an unload has to free. isDone is lowered by LoadPack and
 * raised when a load ends; the routines wait on it.
 */
#include "content/delivery/AssetDeliveryDownload.h"

#include <cmath>

#include "base/log/DebugLogger.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/delivery/AssetBundleCenter.h"
#include "content/delivery/SongArchiveCheck.h"
#include "content/delivery/StageAssetHold.h"
#include "content/delivery/StageMapBuilder.h"
#include "content/resources/SelectionStore.h"
#include "content/songs/Song.h"
#include "content/songs/SongServices.h"
#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/files/SafePath.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameRun.h"
#include "engine/objects/Transform.h"
#include "engine/routines/Routines.h"
#include "engine/settings/Settings.h"
#include "engine/text/DateTime.h"
#include "engine/text/Format.h"
#include "engine/threads/BackgroundWork.h"
#include "online/clients/AssetClient.h"
#include "ui/sceneflow/SceneLoading.h"

namespace game {

using namespace engine;

namespace {

// Searches depth first in child order: a child is compared before its own descendants, and the
// root itself is not compared. Null when no name matches.
GameObject* FindBelow(GameObject* root, const std::string& name) {
  Transform* t = root->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    GameObject* child = t->GetChild(i)->gameObject();
    if (child->name == name) return child;
    if (GameObject* deeper = FindBelow(child, name)) return deeper;
  }
  return nullptr;
}

// Only a loading screen that is up shows the text: a download must not bring one up.
void ShowLoadingText(const std::string& text) {
  if (SceneLoading* loading = SceneLoading::instance.get()) loading->ShowCustomLoadingText(text);
}

std::string Label(const Song& song) {
  return SceneFlowServices::TranslateContent(song.HasCachedAsset() ? "Loading song from cached" : "Downloading map");
}

std::string SizeNote(const Song& song) {
  // A size of zero or less leaves the note out. The leading blank is part of the note, so the line
  // then ends without one.
  if (song.bundleFileSize <= 0) return "";
  return " " + Format(SceneFlowServices::TranslateContent("of {0}MB"), song.bundleFileSize);
}

// Named for the log and the failure paths below.
struct Addresses {
  std::string url;
  std::string backup;
};

// The main server's address first unless the player chose the backup one.
Addresses PickAddresses(const Song& song) {
  const std::string asset = song.AssetUrl().value_or("");
  const std::string backup = song.BackupAssetUrl().value_or("");
  const bool main = SongServices::IsUseMainServer();
  const std::string& first = main ? asset : backup;
  const std::string& second = main ? backup : asset;
  // An empty first address promotes the other one, which then has no backup. With the main server
  // chosen and no asset address the result is the backup address and an empty second one.
  if (first.empty()) return {second, ""};
  return {first, second};
}

}  // namespace

AssetDeliveryDownload& AssetDeliveryDownload::Instance() { return engine::GameRun::Part<AssetDeliveryDownload>(); }

AssetDeliveryDownload::AssetDeliveryDownload() { Reset(); }

// Lets go of the bundles without unloading archives or destroying templates itself;
// UnloadAllCurrentAssets is the call that does both.
void AssetDeliveryDownload::Reset() {
  isDone = false;
  diagnosticsOn = PlayerDataStore::ThisRun().debugMode;
  loadedDifficulty = Difficulty::normal;
  lastSong.reset();
  currentBundle_.reset();
  loadedBundles_.clear();
}

namespace {
// What an empty client slot answers: an error naming it, then a failed
// download, so the song fails as an unreachable server makes it fail.
class UnsetAssetClient : public IAssetClient {
 public:
  void Download(const std::string&, const std::string&, std::function<void(bool)>, FailedWith onFailed,
                std::function<void(float)>, bool, const std::string&) override {
    Complain();
    if (onFailed) onFailed(kSlot);
  }
  HttpRoutine Download(const std::string&, const std::string&, int, bool, const std::string&, bool) override {
    Complain();
    return Refused();
  }

 private:
  static constexpr const char* kSlot = "AssetDeliveryDownload::assetClient is not installed";
  static void Complain() { Debug::LogError(kSlot); }
  // Yields a single HttpError and ends, so a caller's MoveNext loop takes the same branch as for a
  // failed transfer.
  static HttpRoutine Refused() {
    HttpResult refused = std::make_shared<HttpError>(kSlot);
    co_yield refused;
  }
};
}  // namespace

// The fallback lives in a static, so the reference stays valid and callers need no check for an
// empty slot.
IAssetClient& AssetDeliveryDownload::Client() {
  if (assetClient) return assetClient();
  static UnsetAssetClient unset;
  return unset;
}

std::string AssetDeliveryDownload::DownloadingText(const Song& song, float progress) {
  // Truncated rather than rounded: 0.756 shows as 75, and 100 appears only at full progress.
  const int percent = static_cast<int>(std::trunc(progress * 100.0f));
  return Format("{0} {1}...{2}%", Label(song), song.songName, percent) + SizeNote(song);
}

std::string AssetDeliveryDownload::DownloadedText(const Song& song) {
  return Label(song) + " " + song.songName + "...100%" + SizeNote(song);
}

// Makes the archive the current bundle; a null archive stands for a built-in song. The list and
// currentBundle_ share one Bundle object, so closing it through either is seen by both. All state
// is set before onLoaded runs, so the callback can already ask for the map.
void AssetDeliveryDownload::SetLoadedBundle(const std::shared_ptr<Song>& song, std::function<void()> onLoaded,
                                            std::shared_ptr<AssetArchive> archive) {
  auto bundle = std::make_shared<Bundle>();
  bundle->songId = song->id;
  bundle->archive = std::move(archive);
  currentBundle_ = bundle;
  isDone = true;
  lastSong = song;
  loadedDifficulty = Song::gameDifficultMode();
  loadedBundles_.push_back(bundle);
  if (onLoaded) onLoaded();
  DebugLogger::LogInfo("All asset packs loaded");
}

std::shared_ptr<AssetArchive> AssetDeliveryDownload::CurrentArchive() const {
  return IsCurrentOpen() ? currentBundle_->archive : nullptr;
}

// Accepts only open bundles without an archive, the current one first, so templates from built-in
// files are not filed among those of an archive.
AssetDeliveryDownload::Bundle& AssetDeliveryDownload::BundleFor(const std::string& songId) {
  if (IsCurrentOpen() && !currentBundle_->archive && currentBundle_->songId == songId) return *currentBundle_;
  for (auto& b : loadedBundles_)
    if (b->IsOpen() && !b->archive && b->songId == songId) return *b;
  // Built-in maps asked for without opening the song still count as loaded, so an unload frees them.
  auto bundle = std::make_shared<Bundle>();
  bundle->songId = songId;
  loadedBundles_.push_back(bundle);
  return *bundle;
}

void AssetDeliveryDownload::RecordDownloadTime(const Song& song) {
  SelectionStore::Get().SetSongAssetCachedTime(song.id, DateTime::Now());
}

std::string AssetDeliveryDownload::CheckingText(const Song& song, float progress) {
  const int percent = static_cast<int>(std::trunc(progress * 100.0f));
  return Format("{0} {1}...{2}%", SceneFlowServices::TranslateContent("Checking"), song.songName, percent);
}

// The verdict goes into the shared flag, which the caller reads after awaiting. A file that is not
// there leaves the flag false and records no failure, since before a download that is the normal
// case. A file that does not pass is deleted, which makes the download that follows fetch it
// again.
Routine AssetDeliveryDownload::CheckArchive(std::shared_ptr<Song> song, std::string path,
                                            std::function<void(float)> onProgress, std::shared_ptr<bool> good) {
  *good = false;
  if (!File::Exists(path)) co_return;
  // Hashed and inflated on a worker thread: a large archive holds up no
  // frame, and its progress shows while it is read.
  const std::vector<std::string> maps = SongArchiveCheck::MapNamesOf(*song);
  const std::string sha256 = song->AssetSha256();
  // The worker gets its own copies of the path, the map names and the hash, so it does not touch
  // the Song while the main thread goes on using it.
  auto task = BackgroundWork::Run<SongArchiveCheck::Result>([path, maps, sha256](BackgroundWork::Progress& p) {
    return SongArchiveCheck::Check(path, maps, sha256, [&p](float f) { p.Set(f); });
  });
  while (!task->isDone()) {
    const float progress = task->progress();
    if (onProgress) onProgress(progress);
    ShowLoadingText(CheckingText(*song, progress));
    co_await NextFrame();
  }
  // A task that ended without a result counts as a failed check, with the task's error as the
  // reason.
  const SongArchiveCheck::Result check = task->result().value_or(SongArchiveCheck::Result{false, task->error(), {}});
  if (check) {
    *good = true;
    co_return;
  }
  lastFailure = "the archive of '" + song->id + "' " + check.error;
  lastFailureShown = kShownDamaged;
  Debug::LogError("Song archive " + path + " of " + song->id + " " + check.error +
                  (check.detail.empty() ? "" : " " + check.detail) + "; deleted");
  // IsDownloaded and IsLoaded go by the file's existence, so it has to leave the disk for the song
  // to count as missing again. The recorded download time goes with it.
  File::Delete(path);
  SongServices::ClearSongAssetTime(song->id);
}

const std::string& AssetDeliveryDownload::ShownCause(const HttpError& error) {
  // The status is tested before the message, because a server that answered is a more exact cause:
  // 404 means not on the server, 503 means refused. Without a positive status the message decides,
  // and anything unrecognised is shown as a lost connection.
  if (error.Status == 404) return kShownNotOnServer;
  if (error.Status > 0) return kShownRefused;
  // The file clients' own refusals: the copy could not be kept, or nothing came.
  if (error.Message == HttpError::kCannotWrite || error.Message == HttpError::kRefusedPath) return kShownNotSaved;
  if (error.Message == HttpError::kEmptyFile) return kShownDamaged;
  return kShownNoConnection;
}

void AssetDeliveryDownload::DiscardDelivered(const Song& song, const std::string& reason) {
  // A song that needs no download has no fetched archive to throw away, so the call leaves it and
  // the failure texts alone.
  if (!song.NeedToDownloadAsset()) return;
  lastFailure = "its delivered content does not load: " + reason;
  lastFailureShown = kShownDamaged;
  Debug::LogError("Song '" + song.id + "': " + lastFailure + "; its archive is deleted and fetched again next time");
  // Only the bundle of this song is closed; another song's open bundle stays. Templates are
  // destroyed first, then the archive with what was loaded from it, and the cached file goes last,
  // once nothing here holds it open.
  if (currentBundle_ && currentBundle_->songId == song.id) {
    for (auto& [key, o] : currentBundle_->objects)
      if (o) DestroyImmediate(o.get());
    currentBundle_->objects.clear();
    if (currentBundle_->archive) currentBundle_->archive->Unload(true);
    currentBundle_->open = false;
    // Must come before the reset below: the entry is found by comparing with currentBundle_.
    std::erase(loadedBundles_, currentBundle_);
    currentBundle_.reset();
  }
  // Without this the next CheckAndDownloadMap could still take the discarded song for the last one
  // loaded.
  if (lastSong && lastSong->id == song.id) lastSong.reset();
  song.ClearCachedAssets();
}

// ---------------------------------------------------------------- check and load

Routine AssetDeliveryDownload::CheckAndDownloadMap(std::shared_ptr<Song> song, bool autoUnloadAsset,
                                                   bool unloadAllLoadedObjects, std::function<void(float)> onProgress) {
  if (!song) co_return;
  DebugLogger::LogInfo("CheckAndDownloadMap : last  song id : " + (lastSong ? lastSong->id : std::string("null")) +
                       " song id : " + song->id + " current asset : " + (IsCurrentOpen() ? "True" : "False"));
  const Difficulty now = Song::gameDifficultMode();
  // The same song being open is not enough, because a difficulty can have an archive of its own.
  // The cached paths are compared instead: two difficulties that share one path share the open
  // archive, and different paths lead to a new load.
  if (lastSong && lastSong->id == song->id && IsCurrentOpen() &&
      song->GetCachedAssetPath(now) == song->GetCachedAssetPath(loadedDifficulty)) {
    if (onProgress) onProgress(1);
    co_return;
  }

  // Cleared only past the early return, so the texts read after this routine belong to this
  // attempt.
  lastFailure.clear();
  mapFailure.clear();
  lastFailureShown.clear();
  if (song->NeedToDownloadAsset()) {
    const auto path = song->GetCachedAssetPath(now);
    if (!path) {  // an id that is no file name has no cache (logged)
      lastFailure = "the song id '" + song->id + "' is not a file name";
      lastFailureShown = kShownNotSaved;
      co_return;
    }
    auto good = std::make_shared<bool>(false);
    // A damaged cached copy would be served as it is: it goes, and is fetched again.
    {
      Routine check = CheckArchive(song, *path, nullptr, good);
      co_await std::move(check);
    }
    const Addresses to = PickAddresses(*song);
    HttpRoutine download = Client().Download(to.url, *path, 1, false, to.backup, false);
    // Each step of the client is either a wait to pass on, which has no value, or a value:
    // progress, an error or the response. The value is copied out before the frame wait, and the
    // loop runs until the client has nothing more to say.
    while (download.MoveNext()) {
      if (!download.HasValue()) {
        Wait step = download.Current();
        co_await step;
        continue;
      }
      HttpResult value = download.Value();
      co_await NextFrame();
      if (const auto* progress = As<HttpProgress>(value)) {
        const std::string text = DownloadingText(*song, progress->Progress);
        if (onProgress) onProgress(progress->Progress);
        ShowLoadingText(text);
        continue;
      }
      bool failed = false;
      if (const auto* error = As<HttpError>(value)) {
        failed = true;
        lastFailure = error->Why();
        lastFailureShown = ShownCause(*error);
      }
      if (const auto* response = As<HttpClientResponse>(value)) {
        const bool fromCache = response->IsFromCache;
        ShowLoadingText(DownloadedText(*song));
        {
          // The earlier check covered the copy found on disk; this one covers what the client has
          // just delivered, with its progress shown. A refused file is deleted and its reason
          // recorded there.
          Routine check = CheckArchive(song, *path, onProgress, good);
          co_await std::move(check);
        }
        if (*good) {
          // A shared cell carries the archive from the callback back into this routine.
          auto opened = std::make_shared<std::shared_ptr<AssetArchive>>();
          {
            // Manual release keeps the archive open across scene changes. Closing it is up to
            // LoadPack, DiscardDelivered and UnloadAllCurrentAssets.
            Routine open = AssetBundleCenter::Instance()->LoadLocalAssetBundleAsync(
                *path, true, [opened](std::shared_ptr<AssetArchive> a) { *opened = std::move(a); });
            co_await std::move(open);
          }
          if (*opened) {
            SetLoadedBundle(song, nullptr, *opened);
            // An answer from the cache keeps the earlier time, so the record tells when the
            // content was really fetched.
            if (!fromCache) RecordDownloadTime(*song);
          } else {
            // Checked but not opened (the registry says why): the copy is no good.
            lastFailure = "the archive of '" + song->id + "' does not open";
            lastFailureShown = kShownDamaged;
            File::Delete(*path);
          }
          if (onProgress) onProgress(1);
          // Goes on with the loop instead of returning, so the client's routine runs to its end.
          continue;
        }
        failed = true;  // a download that is not a whole, matching song archive
      }
      if (!failed) continue;
      // A map that is at hand anyway ends the attempt here. The failure texts stay set, so a
      // caller can still tell that the download did not work.
      if (song->isIncludeInBuild || GetMap(*song)) co_return;
      DebugLogger::LogInfo("This song is load from server");
      // LoadPack lowers isDone before it returns and PackRoutine raises it a frame later, which is
      // what ends the wait below.
      LoadPack(song, nullptr, nullptr, autoUnloadAsset, unloadAllLoadedObjects);
      {
        Wait packDone = Until([this] { return isDone; });
        co_await packDone;
      }
      if (onProgress) onProgress(1);
    }
    co_return;
  }

  if (song->isIncludeInBuild) {
    // The id becomes part of a file path, so one that is no plain file name is turned away first.
    // Progress still reaches 1, so a caller waiting for the end of the bar is not left hanging.
    if (!SafePath::IsSafeId(song->id)) {
      Debug::LogError("Song id \"" + song->id + "\" is not a safe file name");
      if (onProgress) onProgress(1);
      co_return;
    }
    DebugLogger::LogInfo("Load from streaming asset : maps/" + song->id);
    // Has to precede GetMap: BundleFor then finds this open bundle without an archive and files
    // the template in it, instead of making a second one.
    SetLoadedBundle(song, nullptr, nullptr);
    GetMap(*song);  // the bundle holds the built map from now on
    if (onProgress) onProgress(1);
    co_return;
  }

  // Neither fetched nor built in: a map found in the open bundle is enough, and otherwise the pack
  // path reports the failure.
  if (GetMap(*song)) {
    lastSong = song;
    if (onProgress) onProgress(1);
    co_return;
  }
  DebugLogger::LogInfo("This song is load from server");
  LoadPack(song, nullptr, nullptr, autoUnloadAsset, unloadAllLoadedObjects);
  {
    Wait packDone = Until([this] { return isDone; });
    co_await packDone;
  }
  if (onProgress) onProgress(1);
}

// ---------------------------------------------------------------- download only

Routine AssetDeliveryDownload::DownloadMap(std::shared_ptr<Song> song, bool autoUnloadAsset,
                                           std::function<void()> onSuccess, std::function<void()> onFail,
                                           std::function<void(float)> onProgress) {
  // Exactly one outcome reaches the caller, whatever path the download takes.
  auto told = std::make_shared<bool>(false);
  // Both closures share one flag and the first call wins. That lets the routine end with a plain
  // fail() on every path: after a success it does nothing.
  auto succeed = [told, onSuccess] {
    if (*told) return;
    *told = true;
    if (onSuccess) onSuccess();
  };
  auto fail = [told, onFail] {
    if (*told) return;
    *told = true;
    if (onFail) onFail();
  };
  if (!song) {
    fail();
    co_return;
  }
  // Three cases follow: a song with an archive to fetch, a song whose map is not at hand and goes
  // to the pack path, and a song that is already there and succeeds at once.
  if (song->NeedToDownloadAsset()) {
    const auto path = song->GetCachedAssetPath(Song::gameDifficultMode());
    if (!path) {
      fail();
      co_return;
    }
    auto good = std::make_shared<bool>(false);
    {
      Routine check = CheckArchive(song, *path, nullptr, good);
      co_await std::move(check);
    }
    // The main-server choice is the play's; the queue always asks the main address first.
    HttpRoutine download =
        Client().Download(song->AssetUrl().value_or(""), *path, 1, false, song->BackupAssetUrl().value_or(""), false);
    while (download.MoveNext()) {
      if (!download.HasValue()) {
        Wait step = download.Current();
        co_await step;
        continue;
      }
      HttpResult value = download.Value();
      co_await NextFrame();
      if (const auto* progress = As<HttpProgress>(value)) {
        if (onProgress) onProgress(progress->Progress);
        continue;
      }
      bool failed = false;
      if (const auto* error = As<HttpError>(value)) {
        failed = true;
        lastFailure = error->Why();
        lastFailureShown = ShownCause(*error);
      }
      if (const auto* response = As<HttpClientResponse>(value)) {
        const bool fromCache = response->IsFromCache;
        {
          Routine check = CheckArchive(song, *path, onProgress, good);
          co_await std::move(check);
        }
        // Whole but not playable (a singer the game lacks, a chart that does not
        // read, no music): the play would call it damaged, so the download fails here.
        if (*good && playableCheck)
          if (const std::string why = playableCheck(*song, *path); !why.empty()) {
            DiscardDelivered(*song, why);
            *good = false;
          }
        if (*good) {
          DebugLogger::LogInfo("Download file completed :: " + song->id);
          isDone = true;
          succeed();
          if (!fromCache) RecordDownloadTime(*song);
          // isDone was raised just above, so this passes unless the success callback or another
          // routine has started a pack in the meantime.
          Wait settled = Until([this] { return isDone; });
          co_await settled;
          continue;
        }
        // Reached when the archive check or the playable check turned the file down; from here it
        // is treated like an error from the client.
        failed = true;
      }
      if (!failed) continue;
      if (song->isIncludeInBuild || GetMap(*song)) break;
      DebugLogger::LogInfo("This song is load from server");
      // The closures go along, so a failed pack tells the caller through fail. The last argument
      // makes LoadPack destroy the templates of a bundle it unloads.
      LoadPack(song, succeed, fail, autoUnloadAsset, true);
      Wait packDone = Until([this] { return isDone; });
      co_await packDone;
    }
  } else if (!song->isIncludeInBuild && !GetMap(*song)) {
    DebugLogger::LogInfo("This song is load from server");
    LoadPack(song, succeed, fail, autoUnloadAsset, true);
    Wait packDone = Until([this] { return isDone; });
    co_await packDone;
  } else {
    succeed();
  }
  // A download that ended without a word (its error came for a song whose
  // map is at hand) did not bring the archive.
  fail();
}

// ---------------------------------------------------------------- packs

void AssetDeliveryDownload::LoadPack(const std::shared_ptr<Song>& song, std::function<void()> onSuccess,
                                     std::function<void()> failCallback, bool autoUnloadAsset,
                                     bool unloadAllLoadedObjects) {
  (void)onSuccess;  // a pack never arrives
  // Lowered before the routine starts, because the callers wait on it right after this call; a
  // true left from an earlier load would end that wait at once.
  isDone = false;
  if (autoUnloadAsset && currentBundle_ && currentBundle_->IsOpen()) {
    DebugLogger::LogInfo("Unload current asset");
    // With unloadAllLoadedObjects false the archive closes but the templates stay alive in the
    // scene; the bundle merely forgets them, and no later unload here will destroy them.
    if (currentBundle_->archive) currentBundle_->archive->Unload(unloadAllLoadedObjects);
    if (unloadAllLoadedObjects)
      for (auto& [key, o] : currentBundle_->objects)
        if (o) DestroyImmediate(o.get());
    currentBundle_->objects.clear();
    currentBundle_->open = false;
    std::erase(loadedBundles_, currentBundle_);
    currentBundle_.reset();
    loadedDifficulty = Difficulty::normal;
  }
  Routines::StartDetached(PackRoutine(song, std::move(failCallback)));
}

Routine AssetDeliveryDownload::PackRoutine(std::shared_ptr<Song> song, std::function<void()> failCallback) {
  // The frame wait keeps the failure callback from running inside the LoadPack call that started
  // this routine.
  co_await NextFrame();
  AssetDeliveryDownload& self = Instance();
  // Raised before the callback, so code called from there already sees the load as ended.
  self.isDone = true;
  Debug::LogError("Couldn't load pack " + (song ? song->weekId : std::string()) + " : Not support asset delivery");
  if (failCallback) failCallback();
}

// ---------------------------------------------------------------- maps

GameObject* AssetDeliveryDownload::GetMap(const Song& song) {
  if (!SafePath::IsSafeId(song.id)) {
    Debug::LogError("Song id \"" + song.id + "\" is not a safe file name");
    return nullptr;
  }
  const Difficulty d = Song::gameDifficultMode();
  // The map for the chosen difficulty comes first. A difficulty other than normal falls back to
  // the map under the plain song id, so a song needs no separate stage for each one.
  if (GameObject* map = FindMapAsset(song.GetDifficultyKey(), song.isIncludeInBuild, song.id)) return map;
  if (d != Difficulty::normal)
    if (GameObject* map = FindMapAsset(song.id, song.isIncludeInBuild, song.id)) return map;
  if (song.isIncludeInBuild) Debug::LogError("Stage map maps/" + song.id + ".json not found");
  return nullptr;
}

GameObject* AssetDeliveryDownload::FindMapAsset(const std::string& name, bool builtIn, const std::string& songId) {
  if (GameObject* found = GetMapAssetFromBunlde(name)) return found;
  // The name is tested before it is joined to a path; the open bundle above is searched without
  // that test, as no file path is made from the name there.
  if (!builtIn || !SafePath::IsSafeId(name)) return nullptr;
  auto file = SafePath::JoinRelative(Application::streamingAssetsPath(), "maps/" + name + ".json");
  if (!file || !File::Exists(*file)) return nullptr;
  GameObject* map = StageMapBuilder::LoadTemplate("maps/" + name);
  if (!map) return nullptr;
  Bundle& bundle = BundleFor(songId.empty() ? name : songId);
  bool known = false;
  // The same name and object are listed once, however often the map is asked for, since the unload
  // loops walk this list.
  for (auto& [key, o] : bundle.objects) known = known || (key == name && o.get() == map);
  if (!known) bundle.objects.emplace_back(name, map);
  return map;
}

GameObject* AssetDeliveryDownload::GetMapAssetFromBunlde(const std::string& name) {
  if (!IsCurrentOpen()) return nullptr;
  Bundle& bundle = *currentBundle_;
  // Templates by their file's id (a difficulty's map file may call its
  // object anything), then an archive's own, then parts of them by name.
  for (auto& [key, o] : bundle.objects)
    if (o && key == name) return o.get();
  if (const auto& archive = bundle.archive; archive && !name.empty()) {
    GameObject* built = nullptr;
    // A text entry for the map wins over a template stored under the plain name. When building
    // from text fails, mapFailure is there to take the reason.
    const std::string mapEntry = StageAssetHold::EntryFor(*archive, "maps/" + name);
    if (!mapEntry.empty() && archive->KindOf(mapEntry) == "text")
      built = StageMapBuilder::BuildFromArchive(archive, mapEntry, &mapFailure);
    else if (archive->KindOf(name) == "template") built = archive->LoadTemplate(name);
    if (built) {
      // Kept in the bundle, so the next request is answered by the first loop without building
      // again, and an unload destroys the template.
      bundle.objects.emplace_back(name, built);
      return built;
    }
  }
  // A part is returned but not added to the list: it belongs to its template and goes when that
  // one is destroyed.
  for (auto& [key, o] : bundle.objects)
    if (o)
      if (GameObject* part = FindBelow(o.get(), name)) return part;
  return nullptr;
}

void AssetDeliveryDownload::UnloadAllCurrentAssets(const Song& song) {
  // When the song asked about is the last one loaded, nothing is freed, so replaying it finds its
  // content still open.
  if (lastSong && lastSong->id == song.id) return;
  for (auto& b : loadedBundles_) {
    for (auto& [key, o] : b->objects)
      if (o) DestroyImmediate(o.get());
    b->objects.clear();
    if (b->archive) b->archive->Unload(true);
    // currentBundle_ may point to this same Bundle and is not reset here; the flag marks it closed
    // there too.
    b->open = false;
  }
  loadedBundles_.clear();
}

bool AssetDeliveryDownload::IsDownloaded(const Song& song) {
  if (song.NeedToDownloadAsset()) {
    auto path = song.GetCachedAssetPath(Song::gameDifficultMode());
    // A missing path and a missing file both answer false. This looks only at the disk and does
    // not check the content; CheckArchive does that before a play.
    return path && File::Exists(*path);
  }
  // A song that needs no download is reported as downloaded only with diagnostics on, and then by
  // its week's stored mark or by being built in.
  if (!diagnosticsOn) return false;
  return Settings::GetInt("IsDownloaded" + song.weekId, 0) >= 1 || song.isIncludeInBuild;
}

bool AssetDeliveryDownload::IsLoaded(const Song& song) {
  if (song.isIncludeInBuild) return true;
  const bool open = IsCurrentOpen() && lastSong && lastSong->id == song.id;
  // An open song counts only if its archive also serves the current difficulty. If it was opened
  // on normal and the chosen difficulty has another path, the answer below depends on whether that
  // other file exists.
  if (open && song.GetCachedAssetPath(Song::gameDifficultMode()) == song.GetCachedAssetPath(loadedDifficulty))
    return true;
  if (song.NeedToDownloadAsset()) {
    auto path = song.GetCachedAssetPath(Song::gameDifficultMode());
    return path && File::Exists(*path);
  }
  return open;
}

// Entries whose object has been destroyed are skipped. The pointers stay owned by the bundle, so
// they are good only until the next unload.
std::vector<GameObject*> AssetDeliveryDownload::CurrentObjects() const {
  std::vector<GameObject*> out;
  if (IsCurrentOpen())
    for (auto& [key, o] : currentBundle_->objects)
      if (o) out.push_back(o.get());
  return out;
}

}  // namespace game
