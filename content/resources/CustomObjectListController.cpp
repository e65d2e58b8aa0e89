/*
 * Answers the request for a collection with a logged error and null, the fallback for lists that
 * override nothing.
 */
#include "content/resources/CustomObjectListController.h"

#include "engine/log/Debug.h"

namespace game {
using namespace engine;

std::shared_ptr<CustomObjectCollection> CustomObjectListController::GetCollection() {
  Debug::LogError("CustomObjectListController shows no collection of its own: use a list of one kind");
  return nullptr;
}

}  // namespace game
