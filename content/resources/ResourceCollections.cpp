// The collection classes of characters and custom objects: their addresses,
// device copies and look-ups.
#include <unordered_set>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "content/resources/CharacterResourceCollection.h"
#include "content/resources/ComboTextCollection.h"
#include "content/resources/CountDownStartGameCollection.h"
#include "content/resources/CustomObjectCollection.h"
#include "content/resources/EmptyCharacterResource.h"
#include "content/resources/ListNoteResourceCollection.h"
#include "content/resources/ResourceManager.h"
#include "content/resources/TouchEffectCollection.h"
#include "content/songs/SongData.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/log/Debug.h"
#include "online/clients/FileDownloaderClient.h"
#include "ui/helpers/CloudBundleLoader.h"

namespace game {

// The device copy's path is derived from the address, so loading and deleting must both take the
// address from here, or a deletion would miss the copy that was loaded.
std::string EffectiveCollectionUrl(const std::string& configured, const ICloudAsset& collection) {
  return configured.empty() ? collection.CloudAssetUrl() : configured;
}

// Deleting goes by address, not by collection object: the file removed is the one LocalPathFor
// gives for this url. An empty address has no copy and is ignored.
void DeleteCollectionCopy(const std::string& url) {
  if (url.empty()) return;
  // Empty for an address whose path would leave the cache.
  const std::string path = FileDownloaderClient::LocalPathFor(url);
  if (path.empty()) return;
  ApplicationStorageRegistry::Instance().FileStore().DeleteFile(path);
}

std::string HealthBarCollection::ConfiguredUrl() const { return GameConfig::HEALTHBAR_CLOUD_URL; }
std::string TouchEffectCollection::ConfiguredUrl() const { return GameConfig::TOUCH_EFFECT_CLOUD_URL; }
std::string ComboTextCollection::ConfiguredUrl() const { return GameConfig::COMBO_TEXT_EFFECT_CLOUD_URL; }
std::string CountDownStartGameCollection::ConfiguredUrl() const { return GameConfig::COUNT_DOWN_START_GAME_CLOUD_URL; }

std::string ListNoteResourceCollection::EffectiveUrl() const {
  return EffectiveCollectionUrl(GameConfig::NOTE_CLOUD_URL, *this);
}
void ListNoteResourceCollection::DeleteDownloadedFile() { DeleteCollectionCopy(EffectiveUrl()); }

// ---------------------------------------------------------------- characters

namespace {
// A record counts only if it is still locked under this prefix, allows ads and has no "default-"
// anywhere in its id. The match is not tied to the start: "default-x" and "my-default-x" are both
// left out, even with canUnlockByAds set.
bool IsAdUnlockableLocked(const CharacterResource& record, const std::string& prefix) {
  if (PlayerDataStore::IsResourceUnlocked(prefix, record.Id())) return false;
  return record.canUnlockByAds && record.Id().find("default-") == std::string::npos;
}
}  // namespace

// Uses the same test as GetAdUnlockableLocked, so it is true exactly when that list would not be
// empty, but it stops at the first match.
bool CharacterResourceCollection::HasAdUnlockableLocked(const std::string& prefix) const {
  for (const auto& r : characterResources)
    if (r && IsAdUnlockableLocked(*r, prefix)) return true;
  return false;
}

std::vector<std::shared_ptr<CharacterResource>> CharacterResourceCollection::GetAdUnlockableLocked(
    const std::string& prefix) const {
  std::vector<std::shared_ptr<CharacterResource>> out;
  for (const auto& r : characterResources)
    if (r && IsAdUnlockableLocked(*r, prefix)) out.push_back(r);
  return out;
}

// Yields one failure and ends, so a caller driving the routine gets a result to react to instead
// of a routine that finishes silently.
LoadRoutine EmptyCharacterResource::LoadCharacter(engine::Behaviour*) {
  LoadValue failure = LoadFailureResult{};
  co_yield failure;
}

// All three collections must be set, because Heroes(), Partners() and Opponents() dereference
// their pointers.
std::vector<std::shared_ptr<CharacterResource>> ResourceManager::SelectedCharacters() const {
  std::vector<std::shared_ptr<CharacterResource>> out;
  std::unordered_set<std::string> listed;
  for (const auto& r : Heroes()) {
    // Heroes are copied unfiltered, null entries and repeated ids included, so callers must check
    // each element.
    out.push_back(r);
    if (r) listed.insert(r->Id());
  }
  // insert().second is true only for an id not seen before. Heroes a, b with partners b, c and
  // opponents c, d give a, b, c, d.
  for (const auto* role : {&Partners(), &Opponents()})
    for (const auto& r : *role)
      if (r && listed.insert(r->Id()).second) out.push_back(r);
  return out;
}

void ResolveRecordAddresses(ResourceManager& manager, const std::string& base) {
  // A delivered manager may lack a role, so a null collection is skipped. The records are changed
  // in place.
  for (const auto* role : {&manager.heroes, &manager.partners, &manager.opponents}) {
    if (!*role) continue;
    for (const auto& record : (*role)->characterResources)
      if (record) record->cloudAssetUrl = SongData::ResolveAddress(record->cloudAssetUrl, base);
  }
}

namespace {
// The manager of the character archive; the address is read at the first step.
LoadRoutine ManagerRoutine(bool fromServer) {
  // The coroutine keeps its own copy, so the load and the later address resolution use the same
  // base even if the configuration changes between steps.
  const std::string url = GameConfig::CHARACTER_CLOUD_URL;
  if (url.empty()) co_return;
  // Only the cached path obeys this switch. Ending here yields no value, which callers see as
  // "nothing found" rather than as a failure.
  if (!fromServer && GameConfig::IS_CALL_API_REQUEST < 1) co_return;
  if (fromServer) engine::Debug::Log("DOWNLOAD CHARACTER: " + url);
  auto loader = std::make_shared<CloudBundleLoader>(url, ResourceManager::kAssetName, !fromServer, fromServer,
                                                    GameConfig::NUM_HOUR_EXPIRE_SONGDATA);
  LoadRoutine inner = loader->Load<ResourceManager>();
  while (inner.MoveNext()) {
    // A step without a value is a wait. It is awaited here so that the pause reaches whoever
    // drives this routine.
    if (!inner.HasValue()) {
      engine::Wait step = inner.Current();
      co_await step;
      continue;
    }
    LoadValue value = inner.Value();
    // The manager's records may name their archives by paths on its own host.
    if (const LoadSuccessResult* success = AsSuccess(value))
      if (auto manager = std::dynamic_pointer_cast<ResourceManager>(success->keepAlive))
        ResolveRecordAddresses(*manager, url);
    // The value goes out after its addresses are resolved, so a consumer that adopts the manager
    // does not meet host-relative paths.
    co_yield value;
  }
}
}  // namespace

// Neither routine reads or changes this manager: the new one travels in the yielded value, and the
// caller decides whether to adopt it.
LoadRoutine ResourceManager::DownloadRoutine(engine::Behaviour*) const { return ManagerRoutine(true); }
LoadRoutine ResourceManager::LoadCachedRoutine() const { return ManagerRoutine(false); }

void ResourceManager::DeleteCachedBundle() const { DeleteCollectionCopy(GameConfig::CHARACTER_CLOUD_URL); }

}  // namespace game
