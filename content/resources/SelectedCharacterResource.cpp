/*
 * Turns the stored character id of each stage role into a handle that can be loaded, and keeps the
 * collections those ids are looked up in. Creating the singleton starts a coroutine that tries the
 * cached manager and then fills the gaps with built-in collections; look-ups that come earlier
 * fill their own role on demand. Entry is the centre: it reads the id, tries GIF characters, then
 * the kept handle, then the collection. Handles stay in cached_ until they are replaced or
 * cleared, so replacing a collection does not by itself change a role already resolved.
 */
#include "content/resources/SelectedCharacterResource.h"

#include "content/resources/CustomCharacterSheet.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "content/characters/CharacterGifData.h"
#include "content/delivery/StageCharacterReader.h"
#include "content/resources/CustomObjectCacheManager.h"
#include "content/resources/EmptyCharacterResource.h"
#include "content/resources/ResourceAssetReader.h"
#include "content/resources/SelectionStore.h"
#include "engine/files/SafePath.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "online/clients/FileDownloaderClient.h"
#include "online/gateway/ApplicationClient.h"
#include "progression/economy/RandomPick.h"

namespace game {
using namespace engine;

namespace {

// Indexed by the integer value of CharacterSlot, so the order must follow the enum. The same
// strings complete the resource path and name the fallback collections.
const char* const kRoleNames[] = {"heroes", "partners", "opponents"};

// A character of GIF animations. A partner-only one keeps its dance and idle
// animations only.
std::shared_ptr<CharacterResource> GifRecord(std::shared_ptr<CharacterGifData> data, bool partnerOnly) {
  auto record = std::make_shared<CharacterResource>();
  record->id = data->id;
  record->Name = data->id;
  // Only the display name changes: id "bob" shows as "Bob", while look-ups keep comparing the
  // exact id. The unsigned char cast is needed because toupper is undefined for negative values.
  if (!record->Name.empty())
    record->Name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(record->Name[0])));
  if (partnerOnly) {
    // Removes from the shared data object itself, not from a copy, so every holder of it loses
    // these animations. Matching ignores case and position: "SingLeft" and "left-miss" go, "idle"
    // stays.
    std::erase_if(data->animations, [](const GifAnimation& a) {
      std::string lower = a.name;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return lower.find("sing") != std::string::npos || lower.find("miss") != std::string::npos;
    });
  }
  // The pointer is moved last because the id and the animations are read through it above.
  record->gifCharacterData = std::move(data);
  record->canUnlockByAds = true;
  return record;
}

std::shared_ptr<SelectedCharacter> Wrap(CharacterSlot slot, std::shared_ptr<CharacterResource> record) {
  switch (slot) {
    case CharacterSlot::Partner: return SelectedCharacter::ForPartner(std::move(record));
    case CharacterSlot::Opponent: return SelectedCharacter::ForOpponent(std::move(record));
    default: return SelectedCharacter::ForHero(std::move(record));
  }
}

// Does not return null: a missing asset is logged and replaced by an empty collection. Callers can
// therefore dereference the result, and GetCollection still finds it because the name is set.
std::shared_ptr<CharacterResourceCollection> BuiltInCollection(const char* role) {
  ResourceAssetReader::Register();
  auto c = Resources::Load<CharacterResourceCollection>(SelectedCharacterResource::kCollectionFolder + role);
  if (c) return c;
  Debug::LogError(std::string("The built-in character collection \"") + role + "\" is missing");
  c = std::make_shared<CharacterResourceCollection>();
  c->name = role;
  return c;
}

}  // namespace

SelectedCharacterResource& SelectedCharacterResource::Instance() {
  SelectedCharacterResource* selected = Singleton<SelectedCharacterResource>::Instance();
  // The accessor returns a reference and cannot report absence, so a null singleton becomes an
  // exception.
  if (!selected) throw std::logic_error("the selected characters are gone: the game is quitting");
  return *selected;
}

void SelectedCharacterResource::OnInstanceCreated() {
  Singleton<SelectedCharacterResource>::OnInstanceCreated();
  // The first step runs now: the built-in manager is in place at once.
  StartCoroutine([](SelectedCharacterResource* self) -> Routine {
    LoadRoutine load = self->LoadResourceManagerCor();
    while (load.MoveNext()) {
      // The value itself is dropped, because LoadResourceManagerCor has already adopted it before
      // yielding. This driver only lets a frame pass before it asks for the next step.
      if (load.HasValue()) {
        co_await NextFrame();
      } else {
        Wait step = load.Current();
        co_await step;
      }
    }
  }(this));
}

// RandomSelect writes a choice under this key and SelectedId reads it through the store's getters,
// so both must refer to the same entry.
std::string SelectedCharacterResource::StoreKey(CharacterSlot slot) {
  switch (slot) {
    case CharacterSlot::Partner: return "PT-InUseCharacter";
    case CharacterSlot::Opponent: return "OP-InUseCharacter";
    default: return "InUseCharacter";
  }
}

std::string SelectedCharacterResource::DefaultId(CharacterSlot slot) {
  switch (slot) {
    case CharacterSlot::Partner: return ProfileStorage::DefaultPartner;
    case CharacterSlot::Opponent: return ProfileStorage::DefaultOpponent;
    default: return ProfileStorage::DefaultHero;
  }
}

std::string SelectedCharacterResource::SelectedId(CharacterSlot slot) const {
  IProfileStorage& store = SelectionStore::Get();
  switch (slot) {
    case CharacterSlot::Partner: return store.GetInUsePartner();
    case CharacterSlot::Opponent: return store.GetInUseOpponent();
    default: return store.GetInUseHero();
  }
}

// Returns a reference to the member, so that callers can fill an empty role in place.
std::shared_ptr<CharacterResourceCollection>& SelectedCharacterResource::CollectionOf(CharacterSlot slot) {
  switch (slot) {
    case CharacterSlot::Partner: return partners;
    case CharacterSlot::Opponent: return opponents;
    default: return heroes;
  }
}

std::shared_ptr<CharacterGifData> SelectedCharacterResource::GetCharacterGifData(const std::string& id) const {
  if (id.empty()) return nullptr;
  // Sheet characters take precedence over saved ones with the same id. The first match ends the
  // search, even when its GIF data is null.
  for (const auto& record : customCharacters)
    if (record && record->Id() == id) return record->gifCharacterData;
  // Stored ids may come from a restored backup: they name files.
  if (!SafePath::IsSafeId(id)) {
    Debug::LogWarning("Character id is not a safe name: " + id);
    return nullptr;
  }
  return CharacterGifData::LoadSavedGifData(id);
}

std::shared_ptr<CharacterResource> SelectedCharacterResource::ResolveInCollection(CharacterSlot slot,
                                                                                  const std::string& id) {
  std::shared_ptr<CharacterResourceCollection>& collection = CollectionOf(slot);
  // The background load may not have reached this role yet, so the built-in collection is put in
  // place now. Partner has value 1 and therefore loads "partners".
  if (!collection) collection = BuiltInCollection(kRoleNames[static_cast<int>(slot)]);
  for (const auto& record : collection->Resources())
    if (record && record->Id() == id) return record;
  // An unknown id gives a placeholder instead of null. The role still gets a handle, and the
  // failure shows up when it is loaded.
  return EmptyCharacterResource::Default();
}

// Follows the same search order as Entry but answers false where Entry would use the placeholder.
// It is not a pure query: it can load the role's built-in collection and look for saved GIF data.
bool SelectedCharacterResource::Knows(CharacterSlot slot, const std::string& id) {
  if (GetCharacterGifData(id)) return true;
  std::shared_ptr<CharacterResourceCollection>& collection = CollectionOf(slot);
  if (!collection) collection = BuiltInCollection(kRoleNames[static_cast<int>(slot)]);
  for (const auto& record : collection->Resources())
    if (record && record->Id() == id) return true;
  return false;
}

std::shared_ptr<SelectedCharacter> SelectedCharacterResource::Entry(CharacterSlot slot) {
  static const char* kLines[] = {"SelectedCharacterResource :: Hero :: inUseCharacter: ",
                                 "SelectedCharacterResource :: Partner :: inUsePartnerCharacter: ",
                                 "SelectedCharacterResource :: Opponent :: inUseOPCharacter: "};
  const int index = static_cast<int>(slot);
  std::shared_ptr<SelectedCharacter>& kept = cached_[index];
  // Only the hero skips the store once resolved. The other two roles read their id again on each
  // call, so a newly chosen GIF character is noticed without a reset.
  if (slot == CharacterSlot::Hero && kept) return kept;
  const std::string id = SelectedId(slot);
  DebugLogger::LogInfo(kLines[index] + id);
  if (std::shared_ptr<CharacterGifData> gif = GetCharacterGifData(id)) {
    // For the partner and opponent this builds a new record and handle on each access, so two
    // calls do not return the same object.
    kept = Wrap(slot, GifRecord(std::move(gif), false));
    return kept;
  }
  // For an id that is not a GIF one, a kept handle wins over the id just read. Code that stores a
  // new collection id must therefore also clear the slot, as RandomSelect and
  // ResetSelectedCharacter do.
  if (kept) return kept;
  kept = Wrap(slot, ResolveInCollection(slot, id));
  return kept;
}

std::shared_ptr<SelectedCharacter> SelectedCharacterResource::Hero() { return Entry(CharacterSlot::Hero); }
std::shared_ptr<SelectedCharacter> SelectedCharacterResource::Partner() { return Entry(CharacterSlot::Partner); }
std::shared_ptr<SelectedCharacter> SelectedCharacterResource::Opponent() { return Entry(CharacterSlot::Opponent); }

std::shared_ptr<CharacterResourceCollection> SelectedCharacterResource::GetCollection(const std::string& name) {
  // Filling first lets a name be found even before the background load has finished.
  FillMissingCollections();
  for (const auto* c : {&heroes, &partners, &opponents})
    if (*c && (*c)->name == name) return *c;
  return nullptr;
}

int SelectedCharacterResource::GetSelectedCharacterType(const std::string& id) {
  // Resolves all three roles as a side effect. The order decides ties: an id used by both hero and
  // opponent gives 0.
  const std::shared_ptr<SelectedCharacter> roles[] = {Hero(), Partner(), Opponent()};
  for (int i = 0; i < 3; ++i)
    if (roles[i] && roles[i]->Resource() && roles[i]->Resource()->Id() == id) return i;
  return -1;
}

// Both layers have to go: the handles here and the loaded objects in the cache manager. The stored
// ids stay, so the next access resolves the same choices again.
void SelectedCharacterResource::ResetSelectedCharacter() {
  for (auto& r : cached_) r.reset();
  CustomObjectCacheManager& cache = CustomObjectCacheManager::Instance();
  cache.hero = nullptr;
  cache.partner = nullptr;
  cache.opponent = nullptr;
}

GameObject* SelectedCharacterResource::FindCharacter(const std::string& id) const {
  // The id can end up naming a file, so it is checked before either source sees it.
  if (!SafePath::IsSafeId(id)) {
    Debug::LogWarning("Character id is not a safe name: " + id);
    return nullptr;
  }
  return builtInCharacter ? builtInCharacter(id) : StageCharacterReader::LoadTemplate(id);
}

bool SelectedCharacterResource::RandomSelect(CharacterSlot slot, int position) {
  std::shared_ptr<CharacterResourceCollection>& collection = CollectionOf(slot);
  if (!collection) collection = BuiltInCollection(kRoleNames[static_cast<int>(slot)]);
  const auto& records = collection->Resources();
  const int n = static_cast<int>(records.size());
  if (position == -1 && n > 1) position = RandomPick::SharedRandom.Next(1, n);  // never the first
  // Positions wrap: with 5 records, 7 picks index 2. A negative position other than -1, or a null
  // record, stores nothing, yet the result is still true because it reports only whether there was
  // a choice.
  if (n > 1 && position >= 0 && records[static_cast<size_t>(position % n)])
    SelectionStore::Get().SetValue(StoreKey(slot), records[static_cast<size_t>(position % n)]->Id());
  // Needed because Entry would otherwise go on returning the kept handle after the stored id has
  // changed.
  cached_[static_cast<int>(slot)].reset();
  return n > 1;
}

// Touches only empty roles, so collections adopted from a manager are kept.
void SelectedCharacterResource::FillMissingCollections() {
  for (CharacterSlot slot : {CharacterSlot::Hero, CharacterSlot::Partner, CharacterSlot::Opponent}) {
    std::shared_ptr<CharacterResourceCollection>& c = CollectionOf(slot);
    if (!c) c = BuiltInCollection(kRoleNames[static_cast<int>(slot)]);
  }
}

void SelectedCharacterResource::DeleteAllDownloadedAssetFiles() {
  // Must come first: the loop below dereferences each collection without a null check.
  FillMissingCollections();
  for (const auto* c : {&heroes, &partners, &opponents})
    for (const auto& record : (*c)->Resources())
      if (record) record->DeleteDownloadedFiles();
  if (resourceManager) resourceManager->DeleteCachedBundle();
}

void SelectedCharacterResource::Adopt(const LoadValue& value) {
  const LoadSuccessResult* success = AsSuccess(value);
  auto manager = success ? std::dynamic_pointer_cast<ResourceManager>(success->keepAlive) : nullptr;
  // A failure, or a success that carries some other object, leaves the current manager and
  // collections as they were.
  if (!manager) return;
  resourceManager = manager;
  // The three pointers are taken as they are, null included. A role the manager lacks is filled
  // later, by FillMissingCollections or by the next look-up. Handles in cached_ are not cleared
  // and keep their old records.
  heroes = manager->heroes;
  partners = manager->partners;
  opponents = manager->opponents;
}

LoadRoutine SelectedCharacterResource::LoadResourceManagerCor() {
  DebugLogger::LogInfo("SelectedCharacterResource :: LoadResourceManagerCor");
  ResourceAssetReader::Register();
  if (!resourceManager) {
    resourceManager = Resources::Load<ResourceManager>(kManagerPath);
    if (!resourceManager) {
      Debug::LogError("The built-in character manager \"" + kManagerPath + "\" is missing");
      // An empty manager is enough here, because its routines work from the configured address and
      // use none of its members.
      resourceManager = std::make_shared<ResourceManager>();
    }
  }
  // Adopt may replace resourceManager while this routine is still running. That works because the
  // routine holds its own url and does not refer to the manager it was started from.
  LoadRoutine inner = resourceManager->LoadCachedRoutine();
  while (inner.MoveNext()) {
    if (!inner.HasValue()) {
      Wait step = inner.Current();
      co_await step;
      continue;
    }
    LoadValue value = inner.Value();
    // Adopting before the yield means that a caller receiving the value already sees the new
    // collections.
    Adopt(value);
    co_yield value;
  }
  // Runs after the cached manager has had its chance, so built-in collections fill only what is
  // still empty. It is reached only if the caller drives the routine to its end.
  FillMissingCollections();
}

LoadRoutine SelectedCharacterResource::DownloadResourceManagerCor() {
  DebugLogger::LogInfo("SelectedCharacterResource :: DownloadResourceManagerCor");
  // Relies on LoadResourceManagerCor having set a manager; without one the routine ends with no
  // value.
  if (!resourceManager) co_return;
  LoadRoutine inner = resourceManager->DownloadRoutine(this);
  while (inner.MoveNext()) {
    if (!inner.HasValue()) {
      Wait step = inner.Current();
      co_await step;
      continue;
    }
    LoadValue value = inner.Value();
    Adopt(value);
    co_yield value;
  }
}

LoadRoutine SelectedCharacterResource::DownloadCustomCharacterCor() {
  const std::string url = GameConfig::CUSTOM_CHARACTER_CLOUD_URL;
  ApplicationClient* services = ApplicationClient::Instance();
  // An unset address or absent client service ends the routine without a value, and
  // customCharacters stays as it is.
  if (url.empty() || !services) co_return;
  // Empty for an address whose path would leave the cache: nothing is fetched then.
  const std::string local = FileDownloaderClient::LocalPathFor(url);
  if (local.empty()) co_return;
  HttpRoutine download =
      services->AssetClient().Download(url, local, GameConfig::NUM_HOUR_EXPIRE_SONGDATA, true, "", false);
  HttpResult last;
  while (download.MoveNext()) {
    if (!download.HasValue()) {
      Wait step = download.Current();
      co_await step;
      continue;
    }
    // Each result is passed on, but only the latest is remembered, so the sheet is parsed once,
    // after the download has ended.
    last = download.Value();
    LoadValue value = last;
    co_yield value;
  }
  // The cast gives null when no result came or the last one is of another type, and then the
  // existing sheet entries stay.
  if (auto* response = dynamic_cast<const HttpClientResponse*>(last.get())) ReadCustomCharacterSheet(response->Text());
}

// The list is swapped as a whole, not merged. A hero already resolved from an old entry keeps that
// entry's data until the selection is reset.
void SelectedCharacterResource::ReadCustomCharacterSheet(const std::string& text) {
  // A rerun replaces the entries; an unreadable sheet keeps the ones there.
  if (auto read = CustomCharacterSheet::Read(text)) customCharacters = std::move(*read);
}

}  // namespace game
