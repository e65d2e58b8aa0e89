#include <random>

#include "content/characters/CharacterGif.h"
#include "content/characters/CharacterGifData.h"
#include "content/resources/CustomObjectCacheManager.h"
#include "content/resources/CustomObjectResource.h"
#include "content/resources/SelectedCharacterResource.h"
#include "content/resources/SelectedCustomResources.h"
#include "content/resources/SelectionStore.h"
#include "content/delivery/StageCharacterReader.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/files/SafePath.h"
#include "engine/log/Debug.h"
#include "engine/objects/Templates.h"
#include "engine/objects/EngineStatics.h"
#include "content/util/DebugLogger.h"

namespace game {
using namespace engine;

IProfileStorage& SelectionStore::Get() {
  return override ? *override : ApplicationStorageRegistry::Instance().PlayerData();
}

// ---------------------------------------------------------------- characters

namespace {
// Each fresh engine (a test, a boot) starts with no resolved roles and no collections.
[[maybe_unused]] const int kCharacterResetHook = EngineStatics::OnReset([] {
  SelectedCharacterResource& selected = SelectedCharacterResource::Instance();
  selected.ResetSelectedCharacter();
  selected.heroes.clear();
  selected.partners.clear();
  selected.opponents.clear();
});
}  // namespace

SelectedCharacterResource& SelectedCharacterResource::Instance() {
  static SelectedCharacterResource selected;
  return selected;
}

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

std::shared_ptr<CharacterResource> SelectedCharacterResource::Resolve(CharacterSlot slot, const std::string& id) const {
  const auto& collection = slot == CharacterSlot::Partner    ? partners
                           : slot == CharacterSlot::Opponent ? opponents
                                                             : heroes;
  // A character the player made from GIFs is found first.
  if (SafePath::IsSafeId(id))
    if (std::shared_ptr<CharacterGifData> gif = CharacterGifData::LoadSavedGifData(id)) {
      auto made = std::make_shared<CharacterResource>();
      made->id = id;
      made->Name = id;
      made->gifCharacterData = std::move(gif);
      return made;
    }
  for (const auto& record : collection)
    if (record && record->Id() == id) return record;
  // Anything else is a character built into the game; its load tells whether there is one.
  auto builtIn = std::make_shared<CharacterResource>();
  builtIn->id = id;
  builtIn->Name = id;
  return builtIn;
}

std::shared_ptr<SelectedCharacter> SelectedCharacterResource::Entry(CharacterSlot slot) {
  const std::string id = SelectedId(slot);
  std::shared_ptr<SelectedCharacter>& kept = resolved_[static_cast<int>(slot)];
  if (kept && kept->Resource() && kept->Resource()->Id() == id) return kept;
  static const char* kLines[] = {"SelectedCharacterResource :: Hero :: inUseCharacter: ",
                                 "SelectedCharacterResource :: Partner :: inUsePartnerCharacter: ",
                                 "SelectedCharacterResource :: Opponent :: inUseOPCharacter: "};
  DebugLogger::LogInfo(kLines[static_cast<int>(slot)] + id);
  std::shared_ptr<CharacterResource> record = Resolve(slot, id);
  kept = slot == CharacterSlot::Partner    ? SelectedCharacter::ForPartner(record)
         : slot == CharacterSlot::Opponent ? SelectedCharacter::ForOpponent(record)
                                           : SelectedCharacter::ForHero(record);
  return kept;
}

void SelectedCharacterResource::ResetSelectedCharacter() {
  for (auto& r : resolved_) r.reset();
  CustomObjectCacheManager& cache = CustomObjectCacheManager::Instance();
  cache.hero = nullptr;
  cache.partner = nullptr;
  cache.opponent = nullptr;
}

GameObject* SelectedCharacterResource::FindCharacter(const std::string& id) const {
  // Stored ids may come from a restored backup: they name files, so they must be plain ids.
  if (!SafePath::IsSafeId(id)) {
    Debug::LogWarning("Character id is not a safe name: " + id);
    return nullptr;
  }
  return builtInCharacter ? builtInCharacter(id) : StageCharacterReader::LoadTemplate(id);
}

void SelectedCharacterResource::RandomSelect(CharacterSlot slot, int index) {
  if (builtInIds.empty()) return;
  std::mt19937 pick(static_cast<uint32_t>(index));
  const std::string& id = builtInIds[pick() % builtInIds.size()];
  SelectionStore::Get().SetValue(StoreKey(slot), id);
}

// ---------------------------------------------------------------- touch effect, hit text, count-in

LoadRoutine SelectedCustomResource::LoadSelected() {
  const std::string wanted = id();
  co_await NextFrame();
  if (!IsCustom() || !source || !IsAvailable(wanted) || !SafePath::IsSafeId(wanted)) co_return;
  if (GameObject* found = source(wanted)) {
    LoadValue result = LoadSuccessResult{Ref<Object>(found), nullptr};
    co_yield result;
  }
}

SelectedTouchEffectResource& SelectedTouchEffectResource::Instance() {
  static SelectedTouchEffectResource selected;
  return selected;
}
std::string SelectedTouchEffectResource::id() const { return SelectionStore::Get().GetInUseTouchEffect(); }
std::string SelectedTouchEffectResource::defaultId() const { return ProfileStorage::DefaultTouchEffect; }

SelectedComboTextResource& SelectedComboTextResource::Instance() {
  static SelectedComboTextResource selected;
  return selected;
}
std::string SelectedComboTextResource::id() const { return SelectionStore::Get().GetInUseComboText(); }
std::string SelectedComboTextResource::defaultId() const { return ProfileStorage::DefaultComboText; }

SelectedHealthBarResource& SelectedHealthBarResource::Instance() {
  static SelectedHealthBarResource selected;
  return selected;
}
std::string SelectedHealthBarResource::id() const { return SelectionStore::Get().GetInUseHealthBar(); }
std::string SelectedHealthBarResource::defaultId() const { return ProfileStorage::DefaultHealthBar; }

LoadRoutine SelectedHealthBarResource::GetCustomHealthBar() {
  const std::string wanted = id();
  co_await NextFrame();
  if (!IsCustom()) co_return;
  // The id comes from stored settings, which a restored backup may have written.
  if (!SafePath::IsSafeId(wanted)) {
    Debug::LogWarning("Health bar id is not a safe name: " + wanted);
    co_return;
  }
  DebugLogger::LogInfo("Use healthbar: " + wanted);
  if (GameObject* found = source ? source(wanted) : nullptr) {
    LoadValue result = LoadSuccessResult{Ref<Object>(found), nullptr};
    co_yield result;
    co_return;
  }
  // A bar shipped with the game: through the custom object's loader chain.
  CustomObjectResource shipped;
  shipped.id = wanted;
  shipped.prefabFolder = kBuiltInItems.substr(0, kBuiltInItems.size() - 1);
  LoadRoutine load = shipped.LoadCharacter(nullptr);
  while (load.MoveNext()) {
    if (!load.HasValue()) {
      Wait step = load.Current();
      co_await step;
      continue;
    }
    if (IsFailure(load.Value())) co_return;
    LoadValue value = load.Value();
    co_yield value;
  }
}

SelectedNoteResource& SelectedNoteResource::Instance() {
  static SelectedNoteResource selected;
  return selected;
}

std::string SelectedNoteResource::id() const { return SelectionStore::Get().GetInUseNote(); }
std::string SelectedNoteResource::defaultId() const { return ProfileStorage::DefaultNote; }

LoadRoutine SelectedNoteResource::GetInUseNote() {
  if (!source) {
    // Only the shipped skins, until downloads give more.
    source = [](const std::string& id) -> GameObject* {
      return Templates::Has(kBuiltInItems + id) ? Templates::Get(kBuiltInItems + id) : nullptr;
    };
  }
  return LoadSelected();
}

SelectedCountDownStartGameResource& SelectedCountDownStartGameResource::Instance() {
  static SelectedCountDownStartGameResource selected;
  return selected;
}
std::string SelectedCountDownStartGameResource::id() const { return SelectionStore::Get().GetInUseCountDown(); }
std::string SelectedCountDownStartGameResource::defaultId() const { return ProfileStorage::DefaultCountDown; }
bool SelectedCountDownStartGameResource::IsAvailable(const std::string& resourceId) const {
  for (const auto& r : countDownStartGameCollection.collection)
    if (r.Id == resourceId) return true;
  return false;
}

}  // namespace game
