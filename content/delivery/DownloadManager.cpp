/*
 * Fetches songs and characters one at a time from a single queue. Requests are appended by
 * DownloadSong and DownloadCharacter, and Update starts the head whenever isDownloading_ is false.
 * The head stays in the list while it is fetched, so the IsDownloading queries cover waiting and
 * running items alike. Both routines end in Report, which shows the toast, calls the requester
 * back and removes the record. A routine must report its item and clear isDownloading_, or the
 * queue stalls or fetches the same item again.
 */
#include "content/delivery/DownloadManager.h"

#include <algorithm>
#include <exception>

#include "base/log/DebugLogger.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"

namespace game {

namespace {
// The typeid is taken from the dereferenced result, not from its pointer, so the log can name the
// concrete type held. An empty result has nothing to dereference and is named "null".
std::string ValueName(const LoadValue& value) {
  if (std::holds_alternative<LoadSuccessResult>(value)) return "LoadSuccessResult";
  if (std::holds_alternative<LoadFailureResult>(value)) return "LoadFailureResult";
  const HttpResult& item = std::get<HttpResult>(value);
  if (!item) return "null";
  const auto& held = *item;
  return engine::detail::SimpleTypeName(typeid(held));
}
}  // namespace

void DownloadManager::Awake() { Instance = this; }

void DownloadManager::OnDestroy() {
  if (currentRoutine_.IsSet()) StopCoroutine(currentRoutine_);
}

void DownloadManager::Update() {
  if (!listItemDownloads_.empty() && !isDownloading_) StartNextDownload();
}

// A manager found in the scene is recorded here; a newly created one records itself in Awake. The
// new holder survives scene loads, and the queue with it.
DownloadManager* DownloadManager::EnsureInstance() {
  if (DownloadManager* live = Instance.get()) return live;
  if (auto* found = engine::Object::FindObjectOfType<DownloadManager>(true)) {
    Instance = found;
    return found;
  }
  engine::GameObject* holder = engine::GameObject::Create(kObjectName);
  engine::Object::DontDestroyOnLoad(holder);
  return holder->AddComponent<DownloadManager>();
}

void DownloadManager::DownloadSong(std::shared_ptr<Song> song, SongDownloadInfo::Callback onSuccess,
                                   SongDownloadInfo::Callback onFailure, std::function<void(float)> onProgress) {
  // A repeated request is dropped silently: its callbacks are never called, only those of the
  // request already queued.
  if (!song || IsDownloadingSong(song)) return;
  listItemDownloads_.push_back(std::make_shared<SongDownloadInfo>(std::move(song), std::move(onSuccess),
                                                                  std::move(onFailure), std::move(onProgress)));
}

bool DownloadManager::IsDownloadingSong(const std::shared_ptr<Song>& song) const {
  // Compares object identity, not song ids. The cast gives null for queued characters, which are
  // skipped.
  return std::any_of(listItemDownloads_.begin(), listItemDownloads_.end(), [&](const auto& item) {
    auto* info = dynamic_cast<const SongDownloadInfo*>(item.get());
    return info && info->song == song;
  });
}

void DownloadManager::DownloadCharacter(std::shared_ptr<CharacterResource> character,
                                        CharacterDownloadInfo::Callback onSuccess,
                                        CharacterDownloadInfo::Callback onFailure,
                                        std::function<void(float)> onProgress) {
  if (!character || IsDownloadingCharacter(character)) return;
  listItemDownloads_.push_back(std::make_shared<CharacterDownloadInfo>(std::move(character), std::move(onSuccess),
                                                                       std::move(onFailure), std::move(onProgress)));
}

bool DownloadManager::IsDownloadingCharacter(const std::shared_ptr<CharacterResource>& character) const {
  return std::any_of(listItemDownloads_.begin(), listItemDownloads_.end(), [&](const auto& item) {
    auto* info = dynamic_cast<const CharacterDownloadInfo*>(item.get());
    return info && info->characterResource == character;
  });
}

// Matches by id, so it also finds a queued character held in a different object, which
// IsDownloadingCharacter would miss.
bool DownloadManager::IsDownloadingCharacterId(const std::string& id) const {
  return std::any_of(listItemDownloads_.begin(), listItemDownloads_.end(), [&](const auto& item) {
    auto* info = dynamic_cast<const CharacterDownloadInfo*>(item.get());
    return info && info->characterResource && info->characterResource->Id() == id;
  });
}

void DownloadManager::StartNextDownload() {
  // Set before the routine starts, so that a routine finishing inside StartCoroutine could still
  // clear it afterwards.
  isDownloading_ = true;
  std::shared_ptr<ItemDownloadInfo> head = listItemDownloads_.front();
  DebugLogger::LogInfo("START DOWNLOAD :: " + head->ToString());
  if (auto song = std::dynamic_pointer_cast<SongDownloadInfo>(head)) {
    currentRoutine_ = StartCoroutine(DownloadSongRoutine(song));
  } else if (auto character = std::dynamic_pointer_cast<CharacterDownloadInfo>(head)) {
    currentRoutine_ = StartCoroutine(DownloadCharacterRoutine(character));
  } else {
    // Only the two kinds are ever queued; anything else must not block the queue.
    Remove(head);
    isDownloading_ = false;
  }
}

// Searches for the record itself, since it need not be at the front; one that is already gone is
// ignored.
void DownloadManager::Remove(const std::shared_ptr<ItemDownloadInfo>& record) {
  auto it = std::find(listItemDownloads_.begin(), listItemDownloads_.end(), record);
  if (it != listItemDownloads_.end()) listItemDownloads_.erase(it);
}

// The callback runs before the removal, so during it the item still counts as downloading and a
// new request for the same object is ignored.
void DownloadManager::Report(const std::shared_ptr<ItemDownloadInfo>& record, bool success) {
  SceneFlowServices::ShowToast(success ? SceneFlowServices::Translate("text_3005", "Downloaded successfully")
                                       : SceneFlowServices::Translate("text_3006", "Download failed"));
  if (auto* song = dynamic_cast<SongDownloadInfo*>(record.get())) {
    auto& callback = success ? song->OnSuccess : song->OnFailure;
    if (callback) callback(song->song);
  } else if (auto* character = dynamic_cast<CharacterDownloadInfo*>(record.get())) {
    auto& callback = success ? character->OnSuccess : character->OnFailure;
    if (callback) callback(character->characterResource);
  }
  Remove(record);
}

engine::Routine DownloadManager::DownloadSongRoutine(std::shared_ptr<SongDownloadInfo> record) {
  // The delivery may call back from a routine of its own host: nothing here
  // is reached through this frame's locals.
  auto reported = std::make_shared<bool>(false);
  engine::Ref<DownloadManager> self(this);
  // The first outcome wins: the shared flag is set before Report runs, so a later or nested call
  // does nothing. It captures copies and a Ref, so a call arriving after the manager is destroyed
  // finds null and reports nothing.
  auto finish = [self, record, reported](bool success) {
    if (*reported) return;
    *reported = true;
    if (DownloadManager* queue = self.get()) queue->Report(record, success);
  };
  // The local copy keeps the delivery alive across the waits, even if songDelivery is changed
  // meanwhile.
  std::shared_ptr<ISongMapDelivery> delivery = songDelivery;
  if (delivery) {
    engine::Routine run;
    try {
      run = delivery->DownloadMap(
          record->song, true, [finish] { finish(true); }, [finish] { finish(false); }, record->OnProgress);
    } catch (const std::exception& e) {
      engine::Debug::LogException(e);
    }
    // The delivery is stepped by hand so that an exception in it is caught here. It then counts as
    // the end of the delivery, and the code below still reports the item and frees the queue.
    for (;;) {
      bool more = false;
      try {
        more = run.MoveNext();
      } catch (const std::exception& e) {
        engine::Debug::LogException(e);
      }
      if (!more) break;
      engine::Wait step = run.Current();  // named: see the co_await note in Routine.h
      co_await step;
    }
  } else {
    engine::Debug::LogWarning("No song delivery in this build for " + (record->song ? record->song->id : ""));
    co_await engine::NextFrame();
  }
  // A delivery that ended without a word failed: the item must leave the
  // queue, or it would be fetched again every frame.
  if (!*reported) finish(false);
  // Cleared only when the delivery's routine has ended, not when it reports success, so the next
  // item waits for any work left after the callback.
  isDownloading_ = false;
}

// The loader yields either waits, which are passed on to the engine, or values, which are examined
// for an outcome. Ending or throwing without an outcome counts as a failure.
engine::Routine DownloadManager::DownloadCharacterRoutine(std::shared_ptr<CharacterDownloadInfo> record) {
  LoadRoutine loader;
  if (record->characterResource) loader = record->characterResource->LoadCharacter(this);
  bool reported = false;
  for (;;) {
    bool more = false;
    try {
      more = loader.MoveNext();
    } catch (const std::exception& e) {
      engine::Debug::LogException(e);
    }
    if (!more) break;
    if (!loader.HasValue()) {
      engine::Wait step = loader.Current();
      co_await step;
      continue;
    }
    // Values that are neither success nor failure, such as an HTTP result, are only logged, and
    // the loader resumes a frame later.
    const LoadValue value = loader.Value();
    DebugLogger::LogInfo("Loader: " + ValueName(value));
    if (std::holds_alternative<LoadFailureResult>(value)) {
      // A failure that follows a reported success is not reported again and must leave the flag
      // alone, because another item may be using it by then.
      if (!reported) {
        Report(record, false);
        isDownloading_ = false;
      }
      co_return;
    }
    if (std::holds_alternative<LoadSuccessResult>(value) && !reported) {
      reported = true;
      Report(record, true);
      // The loader is drained on: the next item may start meanwhile, and
      // this routine no longer owns the queue's flag.
      isDownloading_ = false;
    }
    co_await engine::NextFrame();
  }
  if (!reported) {
    Report(record, false);
    isDownloading_ = false;
  }
}

}  // namespace game
