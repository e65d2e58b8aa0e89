#include <random>

#include "content/characters/CharacterGif.h"
#include "content/characters/CharacterGifData.h"
#include "content/resources/SelectedCharacterResource.h"
#include "content/resources/SelectedCustomResources.h"
#include "content/resources/SelectionStore.h"
#include "content/delivery/StageCharacterReader.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/files/SafePath.h"
#include "engine/log/Debug.h"
#include "engine/objects/Templates.h"
#include "content/util/DebugLogger.h"

namespace game {
using namespace engine;

IProfileStorage& SelectionStore::Get() {
  return override ? *override : ApplicationStorageRegistry::Instance().PlayerData();
}

// ---------------------------------------------------------------- characters

std::string SelectedCharacter::key() const {
  switch (slot) {
    case CharacterSlot::Partner: return "PT-InUseCharacter";
    case CharacterSlot::Opponent: return "OP-InUseCharacter";
    default: return "InUseCharacter";
  }
}

std::string SelectedCharacter::defaultId() const {
  switch (slot) {
    case CharacterSlot::Partner: return ProfileStorage::DefaultPartner;
    case CharacterSlot::Opponent: return ProfileStorage::DefaultOpponent;
    default: return ProfileStorage::DefaultHero;
  }
}

std::string SelectedCharacter::id() const {
  IProfileStorage& store = SelectionStore::Get();
  switch (slot) {
    case CharacterSlot::Partner: return store.GetInUsePartner();
    case CharacterSlot::Opponent: return store.GetInUseOpponent();
    default: return store.GetInUseHero();
  }
}

ResourceLoad SelectedCharacter::Load(Behaviour* owner) {
  (void)owner;
  const std::string wanted = id();
  co_await NextFrame();  // a load never ends within the frame that asked for it
  // A character the player made from GIFs is found before the built-in ones.
  if (SafePath::IsSafeId(wanted))
    if (auto gif = CharacterGifData::LoadSavedGifData(wanted))
      if (GameObject* templ = CharacterGif::TemplateFor(std::move(gif))) {
        LoadedObjectResult result{Ref<GameObject>(templ)};
        co_yield result;
        co_return;
      }
  if (GameObject* found = SelectedCharacterResource::Instance().FindCharacter(wanted)) {
    // Named first: g++ 12 destroys temporaries built in a co_yield twice.
    LoadedObjectResult result{Ref<GameObject>(found)};
    co_yield result;
  }
}

SelectedCharacterResource& SelectedCharacterResource::Instance() {
  static SelectedCharacterResource selected;
  return selected;
}

std::shared_ptr<SelectedCharacter> SelectedCharacterResource::Entry(CharacterSlot slot) const {
  switch (slot) {
    case CharacterSlot::Partner: return Partner;
    case CharacterSlot::Opponent: return Opponent;
    default: return Hero;
  }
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
  SelectionStore::Get().SetValue(Entry(slot)->key(), id);
}

// ---------------------------------------------------------------- touch effect, hit text, count-in

ResourceLoad SelectedCustomResource::LoadSelected() {
  const std::string wanted = id();
  co_await NextFrame();
  if (!IsCustom() || !source || !IsAvailable(wanted) || !SafePath::IsSafeId(wanted)) co_return;
  if (GameObject* found = source(wanted)) {
    LoadedObjectResult result{Ref<GameObject>(found)};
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

ResourceLoad SelectedHealthBarResource::GetCustomHealthBar() {
  const std::string wanted = id();
  co_await NextFrame();
  if (!IsCustom()) co_return;
  // The id comes from stored settings, which a restored backup may have written.
  if (!SafePath::IsSafeId(wanted)) {
    Debug::LogWarning("Health bar id is not a safe name: " + wanted);
    co_return;
  }
  DebugLogger::LogInfo("Use healthbar: " + wanted);
  GameObject* found = source ? source(wanted) : nullptr;
  if (!found && Templates::Has(kBuiltInItems + wanted)) found = Templates::Get(kBuiltInItems + wanted);
  if (!found) co_return;
  LoadedObjectResult result{Ref<GameObject>(found)};
  co_yield result;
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
