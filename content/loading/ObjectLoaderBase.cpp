/*
 * Hands the held asset to the resources for unloading; HeldAsset isn't cleared here.
 */
#include "content/loading/IObjectLoader.h"
#include "engine/resources/Resources.h"

namespace game {

void ObjectLoaderBase::Dispose() {
  if (engine::Object* held = HeldAsset.get()) engine::Resources::UnloadAsset(held);
}

}  // namespace game
