// The holders of the cosmetic kinds: their kinds, stored ids and in-use loads.
#include <cctype>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "content/resources/SelectedCustomResources.h"
#include "content/resources/SelectionStore.h"
#include "content/songs/SongData.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/log/Debug.h"
#include "engine/objects/Templates.h"

namespace game {
using namespace engine;

// Looked up afresh on each call, so setting override takes effect at the next id() read of every
// holder below. The pointer is not owned: whoever sets it keeps the storage alive until it is
// reset to null, which brings back the player's own data.
IProfileStorage& SelectionStore::Get() {
  return override ? *override : ApplicationStorageRegistry::Instance().PlayerData();
}

// Ids match without regard to letter case, byte by byte. The size test comes first because this
// form of std::equal reads as many characters from b as a has and would run past a shorter b.
// "Note_01" matches "note_01", while "note_1" already fails on size, 6 against 7. The casts are
// needed since std::tolower is undefined for negative char values.
bool SameResourceId(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

void LogHolderLine(const std::string& line, bool plain) {
  if (plain) Debug::Log(line);
  else DebugLogger::LogInfo(line);
}

std::string ResolveCollectionAddress(const std::string& address, const std::string& base) {
  return SongData::ResolveAddress(address, base);
}

void LogMissingCollection(const std::string& path) {
  Debug::LogError("The built-in collection \"" + path + "\" is missing");
}

// Passes on the waits and values of the record's own load. The record is taken by value so that
// the coroutine frame shares ownership: it stays alive across every suspension, even if its
// collection lets go of it meanwhile. A reference parameter could dangle after the first wait. The
// host is a plain pointer and gets no such protection here.
LoadRoutine RelayRecordLoad(std::shared_ptr<CharacterResource> record, Behaviour* host) {
  LoadRoutine load = record->LoadCharacter(host);
  while (load.MoveNext()) {
    // A step without a value carries a wait. It is awaited here, so this routine goes on only when
    // the inner load is due again.
    if (!load.HasValue()) {
      Wait step = load.Current();
      co_await step;
      continue;
    }
    LoadValue value = load.Value();
    co_yield value;
  }
}

namespace {
// The initialisers are positional, here and in the four kinds below, so their order has to follow
// the fields of ResourceKind; swapping two of the log texts would still compile.
const ResourceKind kHealthBar{HealthBarCollection::kCollectionName,
                              "healthbars/HealthBarResourceCollection",
                              SelectedHealthBarResource::kBuiltInItems,
                              "START LOAD HEALTH BAR FROM CACHE: ",
                              "START DOWNLOAD HEALTH BAR FROM SERVER: ",
                              "Use healthbar: ",
                              false};
// kCollectionName is an inline static defined in a header included above, which guarantees that it
// is built before this constant reads it.
const ResourceKind kTouchEffect{TouchEffectCollection::kCollectionName,
                                "toucheffects/TouchEffectResourceCollection",
                                SelectedTouchEffectResource::kBuiltInItems,
                                "START LOAD TOUCH EFFECT COLLECTION FROM CACHE: ",
                                "START DOWNLOAD TOUCH EFFECT COLLECTION FROM SERVER: ",
                                "Use touch effect: ",
                                true};
const ResourceKind kComboText{ComboTextCollection::kCollectionName,
                              "combotexts/ComboTextResourceCollection",
                              SelectedComboTextResource::kBuiltInItems,
                              "START LOAD COMBO TEXT COLLECTION FROM CACHE: ",
                              "START DOWNLOAD COMBO TEXT COLLECTION FROM SERVER: ",
                              "",
                              false};
const ResourceKind kCountDown{CountDownStartGameCollection::kCollectionName,
                              "countdownstartgame/CountDownStartGameResourceCollection",
                              SelectedCountDownStartGameResource::kBuiltInItems,
                              "START LOAD COUNT DOWN COLLECTION FROM CACHE: ",
                              "START DOWNLOAD COUNT DOWN COLLECTION FROM SERVER: ",
                              "",
                              false};
const ResourceKind kNote{ListNoteResourceCollection::kCollectionName,
                         "notes/ListNoteResourceCollection",
                         SelectedNoteResource::kBuiltInItems,
                         "START LOAD NOTE THEME COLLECTION FROM CACHE: ",
                         "START DOWNLOAD NOTE THEME COLLECTION FROM SERVER: ",
                         "",
                         false};
}  // namespace

// Returns a reference to a constant of this file, so it stays valid for as long as the program
// runs.
const ResourceKind& SelectedHealthBarResource::Kind() const { return kHealthBar; }
// Reads the store on every call, so the answer can change between two calls when the player picks
// something else. Code that needs one id throughout takes a copy first, as GetInUseNote does.
std::string SelectedHealthBarResource::id() const { return SelectionStore::Get().GetInUseHealthBar(); }
// Comes from ProfileStorage itself and not through SelectionStore::Get(), so an override changes
// the id in use but not the default.
std::string SelectedHealthBarResource::defaultId() const { return ProfileStorage::DefaultHealthBar; }

const ResourceKind& SelectedTouchEffectResource::Kind() const { return kTouchEffect; }
std::string SelectedTouchEffectResource::id() const { return SelectionStore::Get().GetInUseTouchEffect(); }
std::string SelectedTouchEffectResource::defaultId() const { return ProfileStorage::DefaultTouchEffect; }

const ResourceKind& SelectedComboTextResource::Kind() const { return kComboText; }
std::string SelectedComboTextResource::id() const { return SelectionStore::Get().GetInUseComboText(); }
std::string SelectedComboTextResource::defaultId() const { return ProfileStorage::DefaultComboText; }

const ResourceKind& SelectedCountDownStartGameResource::Kind() const { return kCountDown; }
std::string SelectedCountDownStartGameResource::id() const { return SelectionStore::Get().GetInUseCountDown(); }
std::string SelectedCountDownStartGameResource::defaultId() const { return ProfileStorage::DefaultCountDown; }

const ResourceKind& SelectedNoteResource::Kind() const { return kNote; }
std::string SelectedNoteResource::id() const { return SelectionStore::Get().GetInUseNote(); }
std::string SelectedNoteResource::defaultId() const { return ProfileStorage::DefaultNote; }

// Hands only the downloaded file to the loader; the record stays listed in noteCollection.
void SelectedNoteResource::DeleteRecordFiles(NoteThemeDataResource& record) {
  CloudAssetLoader::DeleteDownloadedFile(record);
}

// Answers at once from the records already in memory and starts no load. An id that is not found
// falls back to the first theme: with themes A and B listed and C stored, the result is A. It is
// null only when there is no collection or its list is empty, so callers have to check.
std::shared_ptr<NoteThemeDataResource> SelectedNoteResource::GetCustomNote() {
  const std::string wanted = id();
  Debug::Log("Use note: " + wanted);
  if (auto found = Find(wanted)) return found;
  return noteCollection && !noteCollection->listNotesThemeData.empty() ? noteCollection->listNotesThemeData.front()
                                                                       : nullptr;
}

// Can yield no value, one or several. A record with an address yields what its own load gives; a
// record without one yields the shipped skin first and then its load; without a record only the
// shipped skin comes. When IsCustom() is false nothing is yielded, so a caller cannot count on a
// result.
LoadRoutine SelectedNoteResource::GetInUseNote() {
  if (!IsCustom()) co_return;
  const std::string wanted = id();
  std::shared_ptr<NoteThemeDataResource> record = Find(wanted);
  DebugLogger::LogInfo("Use note: " + wanted + ", " + (record ? record->CloudAssetUrl() : std::string()));
  // The stored id is about to be joined to a template path, so one that fails this check ends the
  // routine with a warning and no value.
  if (!SafePath::IsSafeId(wanted)) {
    Debug::LogWarning("Note skin id is not a safe name: " + wanted);
    co_return;
  }
  if (!record || record->CloudAssetUrl().empty()) {
    // The skins shipped with the game are templates under kBuiltInItems + id.
    GameObject* shipped = Templates::Has(kBuiltInItems + wanted) ? Templates::Get(kBuiltInItems + wanted) : nullptr;
    // If no template has this name, shipped is null and the result still counts as a success, so
    // receivers test LoadedObject before using it.
    LoadValue builtIn = LoadSuccessResult{Ref<Object>(shipped), nullptr};
    co_yield builtIn;
    if (!record) co_return;
  }
  LoadRoutine load = RelayRecordLoad(record, this);
  while (load.MoveNext()) {
    if (!load.HasValue()) {
      Wait step = load.Current();
      co_await step;
      continue;
    }
    LoadValue value = load.Value();
    // Results other than a success give null here; they skip the log line but are still passed to
    // the caller below.
    if (const LoadSuccessResult* success = AsSuccess(value))
      DebugLogger::LogInfo("LOAD CUSTOM NOTE: " +
                           (success->LoadedObject ? success->LoadedObject->TypeName() : std::string("none")));
    co_yield value;
  }
}

}  // namespace game
