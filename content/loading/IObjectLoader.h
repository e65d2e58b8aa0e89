#pragma once
// The contract every object loader keeps. A load only makes its routine;
// nothing is read or logged before the first step. The routine yields at
// most one result, and calls the matching callback just before it, in the
// same step; a missing callback is skipped. Failures are values, never
// errors: a reset request on a routine is the one thing that throws.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "content/loading/LoadResults.h"
#include "content/loading/LoadedType.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"

namespace game {

// Callbacks get the very result that is yielded after them.
using LoadSuccessCallback = std::function<void(const LoadSuccessResult&)>;
using LoadFailedCallback = std::function<void()>;

// What a typed callback of T takes: the component or template (owned by the
// template store), or a shared data asset.
template <class T>
using Loaded = std::conditional_t<std::is_base_of_v<engine::Component, T> || std::is_same_v<T, engine::GameObject>, T*,
                                  std::shared_ptr<T>>;

class IObjectLoader {
 public:
  virtual ~IObjectLoader() = default;
  // The typed load: `type` names the part of the loaded template (or the
  // asset) that the caller wants back.
  virtual LoadRoutine LoadTyped(const LoadedType& type, LoadSuccessCallback onSuccess, LoadFailedCallback onFailed) = 0;
  // The plain load: the loaded template itself.
  virtual LoadRoutine LoadObject(LoadSuccessCallback onSuccess, LoadFailedCallback onFailed) = 0;

  template <class T>
  LoadRoutine Load(std::function<void(Loaded<T>)> onSuccess = nullptr, LoadFailedCallback onFailed = nullptr) {
    return LoadTyped(LoadedType::Of<T>(), Typed<T>(std::move(onSuccess)), std::move(onFailed));
  }

  // A callback of T that takes what a typed load delivers: none when it is no T.
  template <class T>
  static LoadSuccessCallback Typed(std::function<void(Loaded<T>)> onSuccess) {
    if (!onSuccess) return nullptr;
    return [onSuccess = std::move(onSuccess)](const LoadSuccessResult& result) {
      if constexpr (std::is_pointer_v<Loaded<T>>) onSuccess(result.As<T>());
      else onSuccess(result.As<T>() ? std::dynamic_pointer_cast<T>(result.keepAlive) : nullptr);
    };
  }
};

class IResourceObjectLoader : public IObjectLoader {
 public:
  virtual std::string ResourcePath() const = 0;
};

class IBundleObjectLoader : public IObjectLoader {
 public:
  virtual std::string BundlePath() const = 0;
  virtual std::string AssetName() const = 0;
};

// The base of the loaders. No loader of the game sets HeldAsset, so disposing
// one releases nothing; loaders are simply dropped after use.
class ObjectLoaderBase {
 public:
  ObjectLoaderBase() = default;
  virtual ~ObjectLoaderBase() = default;
  ObjectLoaderBase(const ObjectLoaderBase&) = delete;
  ObjectLoaderBase& operator=(const ObjectLoaderBase&) = delete;

  engine::Ref<engine::Object> HeldAsset;
  // Unloads the held asset, when there is one.
  virtual void Dispose();
};

}  // namespace game
