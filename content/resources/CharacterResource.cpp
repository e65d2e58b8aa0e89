#include "content/resources/CharacterResource.h"

#include "content/resources/SelectedCharacterResource.h"
#include "engine/log/Debug.h"

namespace game {

namespace {
LoadRoutine LoadBuiltIn(std::string id, std::string cloudUrl) {
  if (!cloudUrl.empty()) {
    engine::Debug::LogWarning("Character " + id + " comes from a cloud bundle, which this build cannot load");
    co_return;
  }
  if (engine::GameObject* found = SelectedCharacterResource::Instance().FindCharacter(id)) {
    // Named first: g++ 12 destroys temporaries built in a co_yield twice.
    LoadValue result = LoadSuccessResult{engine::Ref<engine::Object>(found)};
    co_yield result;
  }
}
}  // namespace

LoadRoutine CharacterResource::LoadCharacter(engine::Behaviour* host) {
  (void)host;
  return LoadBuiltIn(Id(), cloudAssetUrl);
}

}  // namespace game
