#pragma once
// Asks an ordered list of loaders for one object, one after another, until
// one delivers it. Two styles:
// - with callbacks: the walk runs as routines on the host's runner; the
//   loader that succeeds calls onSuccess, and onFailed comes once, after
//   every loader has failed;
// - by results: one routine that tries the loaders within its first step and
//   yields the first success, or logs "LOAD OBJECT FAILED" and yields a
//   failure.
// A loader that ends without calling back and without a success counts as
// failed in both styles, so the walk goes on to the next one.
#include <memory>
#include <optional>
#include <vector>

#include "content/loading/IObjectLoader.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace game {

class ObjectLoaderChain : public std::enable_shared_from_this<ObjectLoaderChain> {
 public:
  static std::shared_ptr<ObjectLoaderChain> Create(engine::Behaviour* host);

  std::vector<std::shared_ptr<IObjectLoader>> Loaders;
  engine::Ref<engine::Behaviour> Host;

  // Appends; returns this same chain.
  ObjectLoaderChain& Add(std::shared_ptr<IObjectLoader> loader);

  void LoadObject(LoadSuccessCallback onSuccess, LoadFailedCallback onFailed);
  void LoadTyped(const LoadedType& type, LoadSuccessCallback onSuccess, LoadFailedCallback onFailed);
  template <class T>
  void Load(std::function<void(Loaded<T>)> onSuccess, LoadFailedCallback onFailed) {
    LoadTyped(LoadedType::Of<T>(), IObjectLoader::Typed<T>(std::move(onSuccess)), std::move(onFailed));
  }

  LoadRoutine LoadObject();
  LoadRoutine LoadTyped(const LoadedType& type);
  template <class T>
  LoadRoutine Load() {
    return LoadTyped(LoadedType::Of<T>());
  }

 private:
  ObjectLoaderChain() = default;
  void StartWalk(std::optional<LoadedType> type, LoadSuccessCallback onSuccess, LoadFailedCallback onFailed);
};

}  // namespace game
