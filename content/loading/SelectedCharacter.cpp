/*
 * Ties a character resource to its stage role's default id and wraps the resource's load.
 * LoadTemplate steps the inner routine and passes on its waits and values until the first failure
 * or the end.
 */
#include "content/loading/SelectedCharacter.h"

#include "online/stores/ProfileStorage.h"

namespace game {

namespace {

// Both arguments are held by value, so they stay in the frame across waits. Without a resource the
// routine ends at once.
LoadRoutine PassOnUntilFailure(std::shared_ptr<CharacterResource> resource, engine::Ref<engine::Behaviour> bounded) {
  if (!resource) co_return;
  LoadRoutine inner = resource->LoadCharacter(bounded.get());
  while (inner.MoveNext()) {
    if (!inner.HasValue()) {
      engine::Wait step = inner.Current();
      // Waits go on to whoever runs this routine; swallowing them would step the inner load too
      // early.
      co_await step;
      continue;
    }
    if (IsFailure(inner.Value())) co_return;
    LoadValue value = inner.Value();
    co_yield value;
  }
}

}  // namespace

std::shared_ptr<SelectedCharacter> SelectedCharacter::ForHero(std::shared_ptr<CharacterResource> resource) {
  return std::make_shared<SelectedCharacter>(std::move(resource), ProfileStorage::DefaultHero);
}

std::shared_ptr<SelectedCharacter> SelectedCharacter::ForOpponent(std::shared_ptr<CharacterResource> resource) {
  return std::make_shared<SelectedCharacter>(std::move(resource), ProfileStorage::DefaultOpponent);
}

std::shared_ptr<SelectedCharacter> SelectedCharacter::ForPartner(std::shared_ptr<CharacterResource> resource) {
  return std::make_shared<SelectedCharacter>(std::move(resource), ProfileStorage::DefaultPartner);
}

// The qualifier is needed: the bare name would find this member, which takes no argument.
int SelectedCharacter::CoinMultiplier() const { return game::CoinMultiplier(Skills()); }

LoadRoutine SelectedCharacter::LoadTemplate(engine::Behaviour* boundedObject) {
  return PassOnUntilFailure(resource_, engine::Ref<engine::Behaviour>(boundedObject));
}

}  // namespace game
