#pragma once
// The holders of the five cosmetic kinds (note skin, health bar, touch
// effect, combo text, countdown). Each keeps its kind's collection: built
// into the game, replaced by the device copy of a downloaded one when there
// is one, and by a fresh download when a screen asks. Its in-use routine
// resolves the player's stored choice in the collection, else among the
// built-in items (templates under kBuiltInItems + id), loads it and hands
// each load result on once.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "base/singletons/Singleton.h"
#include "content/loading/CloudAssetLoader.h"
#include "content/loading/LoadResults.h"
#include "content/resources/ComboTextCollection.h"
#include "content/resources/CountDownStartGameCollection.h"
#include "content/resources/CustomObjectCollection.h"
#include "content/resources/ListNoteResourceCollection.h"
#include "content/resources/ResourceAssetReader.h"
#include "content/resources/TouchEffectCollection.h"
#include "engine/files/SafePath.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"

namespace game {

// What differs from kind to kind.
struct ResourceKind {
  std::string collectionName;  // asset name in the archive
  std::string builtInPath;     // the built-in collection's resource path
  std::string builtInItems;    // the built-in items' template folder, with "/"
  std::string cacheLine;       // log lines, followed by the address
  std::string downloadLine;
  std::string inUseLine;  // followed by the id; empty: none
  bool plainLog = false;  // the cache and in-use lines go to the ordinary log
};

// Ordinal look-up ignoring letter case.
bool SameResourceId(const std::string& a, const std::string& b);
// The log lines and the stored-id helpers the holders share.
void LogHolderLine(const std::string& line, bool plain);
// Logs that a kind's built-in collection is missing.
void LogMissingCollection(const std::string& path);
// A record's address as the collection at `base` names it: a path without a
// scheme is on that host; any other text stays as it is.
std::string ResolveCollectionAddress(const std::string& address, const std::string& base);

class ISelectedResourceHolder {
 public:
  virtual ~ISelectedResourceHolder() = default;
  virtual std::string id() const = 0;
  virtual std::string defaultId() const = 0;
  bool IsCustom() const { return id() != defaultId(); }
};

template <class Self, class C>
class SelectedResourceHolder : public Singleton<Self>, public ISelectedResourceHolder {
 public:
  using Record = std::remove_cvref_t<decltype(*std::declval<C>().Collection().front())>;

  static Self& Instance() {
    Self* self = Singleton<Self>::Instance();
    if (!self) throw std::logic_error("the selected resources are gone: the game is quitting");
    return *self;
  }

  void OnInstanceCreated() override {
    Singleton<Self>::OnInstanceCreated();
    if (!Held()) Held() = BuiltIn();
    LoadCollectionFromCache();
  }

  // Address of the kind's collection: the configured one, else the collection's own.
  std::string CollectionUrl() const {
    const std::shared_ptr<C>& held = const_cast<SelectedResourceHolder*>(this)->Held();
    return held ? held->EffectiveUrl() : std::string();
  }

  void LoadCollectionFromCache() {
    const std::string url = CollectionUrl();
    LogHolderLine(Kind().cacheLine + url, Kind().plainLog);
    this->StartCoroutine(Drain(
        CloudAssetLoader::LoadFromCache<C>(Held().get(), Kind().collectionName, url, [this, url](std::shared_ptr<C> c) {
          ResolveRecordAddresses(c, url);
          OnCollectionLoadedFromCache(c);
        })));
  }

  LoadRoutine DownloadCollectionCor() {
    const std::string url = CollectionUrl();
    LogHolderLine(Kind().downloadLine + url, false);
    return CloudAssetLoader::DownloadFromServer<C>(Held().get(), Kind().collectionName, url,
                                                   [this, url](std::shared_ptr<C> c) {
                                                     ResolveRecordAddresses(c, url);
                                                     OnCollectionDownloaded(c);
                                                   });
  }

  void OnCollectionLoadedFromCache(std::shared_ptr<C> collection) {
    if (collection) Held() = std::move(collection);
  }
  void OnCollectionDownloaded(std::shared_ptr<C> collection) {
    if (collection) Held() = std::move(collection);
  }

  // Each record's download, in list order, then the collection's device copy.
  void DeleteAllDownloadedAssetFiles() {
    std::shared_ptr<C> held = Held();
    if (!held) return;
    for (const auto& record : held->Collection())
      if (record) DeleteRecordFiles(*record);
    DeleteCollectionFile(*held);
  }

  // The record of the collection in use with that id (letter case aside).
  std::shared_ptr<Record> Find(const std::string& resourceId) {
    const std::shared_ptr<C>& held = Held();
    if (!held) return nullptr;
    for (const auto& record : held->Collection())
      if (record && SameResourceId(record->Id(), resourceId)) return record;
    return nullptr;
  }

 protected:
  virtual std::shared_ptr<C>& Held() = 0;
  virtual const ResourceKind& Kind() const = 0;
  virtual void DeleteRecordFiles(Record& record) { record.DeleteDownloadedFiles(); }
  virtual void DeleteCollectionFile(C& collection) { DeleteCollectionCopy(collection.EffectiveUrl()); }

  std::shared_ptr<C> BuiltIn() const {
    ResourceAssetReader::Register();
    if (auto c = engine::Resources::Load<C>(Kind().builtInPath)) return c;
    LogMissingCollection(Kind().builtInPath);
    return std::make_shared<C>();
  }

  // The record of the id, else a built-in item by that id.
  std::shared_ptr<Record> ResolveRecord(const std::string& resourceId) {
    if (std::shared_ptr<Record> found = Find(resourceId)) return found;
    auto shipped = std::make_shared<Record>();
    shipped->id = resourceId;
    shipped->prefabFolder = Kind().builtInItems.substr(0, Kind().builtInItems.size() - 1);
    return shipped;
  }

  // The in-use routine: nothing while the default is in use.
  LoadRoutine LoadInUse();

  // A delivered collection's records may name their archives by paths on
  // the host it came from (`/skins/dusk-health-bar`): they resolve there.
  static void ResolveRecordAddresses(const std::shared_ptr<C>& collection, const std::string& base) {
    if (!collection) return;
    for (const auto& record : collection->Collection())
      if (record) record->SetCloudAssetUrl(ResolveCollectionAddress(record->CloudAssetUrl(), base));
  }

 private:
  static engine::Routine Drain(LoadRoutine routine) {
    while (routine.MoveNext())
      if (!routine.HasValue()) {
        engine::Wait step = routine.Current();
        co_await step;
      }
  }
};

// The values of a record's load, each once; ends at its end.
LoadRoutine RelayRecordLoad(std::shared_ptr<CharacterResource> record, engine::Behaviour* host);

template <class Self, class C>
LoadRoutine SelectedResourceHolder<Self, C>::LoadInUse() {
  if (!IsCustom()) co_return;
  const std::string wanted = id();
  if (!Kind().inUseLine.empty()) LogHolderLine(Kind().inUseLine + wanted, Kind().plainLog);
  // Stored ids may come from a restored backup: they name files.
  if (!engine::SafePath::IsSafeId(wanted)) {
    engine::Debug::LogWarning("Resource id is not a safe name: " + wanted);
    co_return;
  }
  LoadRoutine load = RelayRecordLoad(ResolveRecord(wanted), this);
  while (load.MoveNext()) {
    if (!load.HasValue()) {
      engine::Wait step = load.Current();
      co_await step;
      continue;
    }
    LoadValue value = load.Value();
    co_yield value;
  }
}

class SelectedHealthBarResource : public SelectedResourceHolder<SelectedHealthBarResource, HealthBarCollection> {
 public:
  static inline const std::string kBuiltInItems = "healthbars/items/";
  std::string TypeName() const override { return "SelectedHealthBarResource"; }
  std::shared_ptr<game::HealthBarCollection> healthBarCollection;
  std::string id() const override;
  std::string defaultId() const override;
  LoadRoutine GetCustomHealthBar() { return LoadInUse(); }

 protected:
  std::shared_ptr<game::HealthBarCollection>& Held() override { return healthBarCollection; }
  const ResourceKind& Kind() const override;
};

class SelectedTouchEffectResource : public SelectedResourceHolder<SelectedTouchEffectResource, TouchEffectCollection> {
 public:
  static inline const std::string kBuiltInItems = "toucheffects/items/";
  std::string TypeName() const override { return "SelectedTouchEffectResource"; }
  std::shared_ptr<game::TouchEffectCollection> touchEffectCollection;
  std::string id() const override;
  std::string defaultId() const override;
  LoadRoutine GetCustomTouchEffect() { return LoadInUse(); }

 protected:
  std::shared_ptr<game::TouchEffectCollection>& Held() override { return touchEffectCollection; }
  const ResourceKind& Kind() const override;
};

class SelectedComboTextResource : public SelectedResourceHolder<SelectedComboTextResource, ComboTextCollection> {
 public:
  static inline const std::string kBuiltInItems = "combotexts/items/";
  std::string TypeName() const override { return "SelectedComboTextResource"; }
  std::shared_ptr<game::ComboTextCollection> comboTextCollection;
  std::string id() const override;
  std::string defaultId() const override;
  LoadRoutine GetCustomComboText() { return LoadInUse(); }

 protected:
  std::shared_ptr<game::ComboTextCollection>& Held() override { return comboTextCollection; }
  const ResourceKind& Kind() const override;
};

class SelectedCountDownStartGameResource
    : public SelectedResourceHolder<SelectedCountDownStartGameResource, CountDownStartGameCollection> {
 public:
  static inline const std::string kBuiltInItems = "countdownstartgame/items/";
  std::string TypeName() const override { return "SelectedCountDownStartGameResource"; }
  std::shared_ptr<game::CountDownStartGameCollection> countDownStartGameCollection;
  std::string id() const override;
  std::string defaultId() const override;
  LoadRoutine GetCountDownStartGame() { return LoadInUse(); }

 protected:
  std::shared_ptr<game::CountDownStartGameCollection>& Held() override { return countDownStartGameCollection; }
  const ResourceKind& Kind() const override;
};

// The note skins; a skin's template carries a NoteThemeData on its root.
class SelectedNoteResource : public SelectedResourceHolder<SelectedNoteResource, ListNoteResourceCollection> {
 public:
  static inline const std::string kBuiltInItems = "notes/";
  std::string TypeName() const override { return "SelectedNoteResource"; }
  std::shared_ptr<ListNoteResourceCollection> noteCollection;
  const std::shared_ptr<ListNoteResourceCollection>& NoteCollection() const { return noteCollection; }
  std::string id() const override;
  std::string defaultId() const override;
  // A skin listed without an address (or not listed) gives its built-in
  // template first, then, when listed, the results of its own load.
  LoadRoutine GetInUseNote();
  // The record in use at once, without a load: the first one when none has the id.
  std::shared_ptr<NoteThemeDataResource> GetCustomNote();

 protected:
  std::shared_ptr<ListNoteResourceCollection>& Held() override { return noteCollection; }
  const ResourceKind& Kind() const override;
  void DeleteRecordFiles(NoteThemeDataResource& record) override;
};

}  // namespace game
