/*
 * Turns a resource path into a template from the built-in resources and hands it out as one load
 * result. Both load methods only make the routine; the lookup, the callback and the yield happen
 * when the caller first steps it. They differ in the type alone: the plain load asks for the
 * template itself.
 */
#include "content/loading/BuiltInResourceLoader.h"

#include "base/log/DebugLogger.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/Resources.h"

namespace game {

namespace {

// All the work happens in the first step: one result, then the end.
LoadRoutine LoadFromResources(std::string path, LoadedType type, LoadSuccessCallback onSuccess,
                              LoadFailedCallback onFailed) {
  DebugLogger::LogInfo("START LOAD OBJECT FROM RESOUCE: " + path);
  std::shared_ptr<engine::GameObject> found = engine::Resources::Load<engine::GameObject>(path);
  if (!found) {
    engine::Debug::LogError("Couldn't not load object from " + path);
    if (onFailed) onFailed();
    LoadValue failure = LoadFailureResult{};
    co_yield failure;
    co_return;
  }
  // A template without the requested component gives null here, and the load still succeeds with
  // an empty LoadedObject. A data asset type has no fromTemplate, so the template itself is passed
  // on.
  engine::Object* loaded = type.fromTemplate ? type.fromTemplate(*found) : found.get();
  LoadSuccessResult result{engine::Ref<engine::Object>(loaded), nullptr};
  if (onSuccess) onSuccess(result);
  LoadValue success = result;
  co_yield success;
}

}  // namespace

LoadRoutine BuiltInResourceLoader::LoadTyped(const LoadedType& type, LoadSuccessCallback onSuccess,
                                             LoadFailedCallback onFailed) {
  return LoadFromResources(resourcePath_, type, std::move(onSuccess), std::move(onFailed));
}

LoadRoutine BuiltInResourceLoader::LoadObject(LoadSuccessCallback onSuccess, LoadFailedCallback onFailed) {
  return LoadFromResources(resourcePath_, LoadedType::Of<engine::GameObject>(), std::move(onSuccess),
                           std::move(onFailed));
}

}  // namespace game
