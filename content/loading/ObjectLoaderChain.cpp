/*
 * Walks a list of loaders in order until one delivers. With callbacks, each loader gets its own
 * coroutine on the host, and a shared context carries the chain, the type and the callbacks from
 * one step to the next; a failure starts the step for the following index. By results, a single
 * routine drives the loaders itself and needs no host. Both read the list as they go, so loaders
 * added during a walk are still tried.
 */
#include "content/loading/ObjectLoaderChain.h"

#include <string>

#include "base/log/DebugLogger.h"
#include "engine/log/Debug.h"

namespace game {

namespace {

// One callback-style load: the chain, the caller's callbacks and the kind of load.
struct LoadContext {
  // Keeps the chain alive while a step is pending, even if the caller drops it.
  std::shared_ptr<ObjectLoaderChain> chain;
  // Empty for the plain load, which makes LoadWith call LoadObject.
  std::optional<LoadedType> type;
  LoadSuccessCallback onSuccess;
  LoadFailedCallback onFailed;
};

void StartStep(const std::shared_ptr<LoadContext>& context, size_t index);

LoadRoutine LoadWith(IObjectLoader& loader, const std::optional<LoadedType>& type, LoadSuccessCallback onSuccess,
                     LoadFailedCallback onFailed) {
  return type ? loader.LoadTyped(*type, std::move(onSuccess), std::move(onFailed))
              : loader.LoadObject(std::move(onSuccess), std::move(onFailed));
}

// Tries the loader at `index`, or reports the failure of the whole walk past the end.
engine::Routine Step(std::shared_ptr<LoadContext> context, size_t index) {
  if (index >= context->chain->Loaders.size()) {
    if (context->onFailed) context->onFailed();
    co_await engine::NextFrame();  // the step that hands out the failure
    co_return;
  }
  std::shared_ptr<IObjectLoader> loader = context->chain->Loaders[index];
  // Shared, because the callbacks are copied into the loader's routine and must report back to
  // this step.
  auto heard = std::make_shared<bool>(false);
  // Each call moves on to the loader after the one it last tried.
  auto next = std::make_shared<size_t>(index);
  LoadFailedCallback continuation = [context, next, heard] {
    *heard = true;
    // The count goes up before the start: when loader 0 fails, next turns 1 and loader 1 starts.
    // Another failure call from loader 0 would start loader 2.
    StartStep(context, ++*next);
  };
  LoadSuccessCallback success = [context, heard](const LoadSuccessResult& loaded) {
    *heard = true;
    if (context->onSuccess) context->onSuccess(loaded);
  };
  // An empty slot gives an empty routine, with no value and no callback, so the check after the
  // loop moves on to the next loader.
  LoadRoutine attempt = loader ? LoadWith(*loader, context->type, success, continuation) : LoadRoutine();
  bool succeeded = false;
  while (attempt.MoveNext()) {
    if (attempt.HasValue()) {
      // A yielded success ends the walk too, even if the loader never called back.
      succeeded = succeeded || AsSuccess(attempt.Value()) != nullptr;
      co_await engine::NextFrame();
    } else {
      engine::Wait step = attempt.Current();
      co_await step;
    }
  }
  // A loader that ended without a word failed: the walk must not stall there.
  if (!*heard && !succeeded) continuation();
}

void StartStep(const std::shared_ptr<LoadContext>& context, size_t index) {
  engine::Behaviour* host = context->chain->Host.get();
  // Without a host the walk stops here, and neither callback is called.
  if (!host) {
    engine::Debug::LogWarning("The loader chain has no host to load on");
    return;
  }
  host->StartCoroutine(Step(context, index));
}

LoadRoutine Walk(std::shared_ptr<ObjectLoaderChain> chain, std::optional<LoadedType> type) {
  for (size_t i = 0; i < chain->Loaders.size(); ++i) {
    std::shared_ptr<IObjectLoader> loader = chain->Loaders[i];
    if (!loader) continue;
    // No callbacks are passed, since this style reads the outcome from the yielded values alone.
    LoadRoutine attempt = LoadWith(*loader, type, nullptr, nullptr);
    // Every value but the first success is dropped; waits are not waited for.
    while (attempt.MoveNext()) {
      if (!attempt.HasValue()) continue;
      if (const LoadSuccessResult* success = AsSuccess(attempt.Value())) {
        // Copied out first, because the pointer refers to a value held by the attempt.
        LoadValue found = *success;
        co_yield found;
        co_return;
      }
    }
  }
  engine::Debug::Log("LOAD OBJECT FAILED");
  LoadValue failure = LoadFailureResult{};
  co_yield failure;
}

}  // namespace

std::shared_ptr<ObjectLoaderChain> ObjectLoaderChain::Create(engine::Behaviour* host) {
  // The constructor is private, so make_shared can't reach it. The chain must be owned by a
  // shared_ptr, as every load calls shared_from_this.
  std::shared_ptr<ObjectLoaderChain> chain(new ObjectLoaderChain());
  chain->Host = host;
  return chain;
}

ObjectLoaderChain& ObjectLoaderChain::Add(std::shared_ptr<IObjectLoader> loader) {
  Loaders.push_back(std::move(loader));
  return *this;
}

void ObjectLoaderChain::StartWalk(std::optional<LoadedType> type, LoadSuccessCallback onSuccess,
                                  LoadFailedCallback onFailed) {
  auto context = std::make_shared<LoadContext>(
      LoadContext{shared_from_this(), std::move(type), std::move(onSuccess), std::move(onFailed)});
  DebugLogger::LogInfo("START LOAD OBJECT: " + std::to_string(Loaders.size()));
  // The first step starts at index 0; with an empty list that step goes straight to onFailed.
  StartStep(context, 0);
}

void ObjectLoaderChain::LoadObject(LoadSuccessCallback onSuccess, LoadFailedCallback onFailed) {
  StartWalk(std::nullopt, std::move(onSuccess), std::move(onFailed));
}

void ObjectLoaderChain::LoadTyped(const LoadedType& type, LoadSuccessCallback onSuccess, LoadFailedCallback onFailed) {
  StartWalk(type, std::move(onSuccess), std::move(onFailed));
}

LoadRoutine ObjectLoaderChain::LoadObject() { return Walk(shared_from_this(), std::nullopt); }

LoadRoutine ObjectLoaderChain::LoadTyped(const LoadedType& type) { return Walk(shared_from_this(), type); }

}  // namespace game
