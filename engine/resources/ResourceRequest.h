#pragma once
// An asset load that finishes in a later frame (Resources::LoadAsync).
#include <memory>

#include "engine/objects/Object.h"
#include "engine/routines/AsyncOperation.h"

namespace engine {

class ResourceRequest : public AsyncOperation {
 public:
  bool isDone() const override { return done_; }
  float progress() const override { return done_ ? 1.0f : 0.0f; }
  // None until done, and when nothing was found.
  std::shared_ptr<Object> asset;

  template <class T>
  std::shared_ptr<T> Get() const {
    return std::dynamic_pointer_cast<T>(asset);
  }

 private:
  friend class Resources;
  bool done_ = false;
};

// Returned by Resources::UnloadUnusedAssets: the work is done at once; the
// operation is there so routines can wait on it.
class AssetUnloadOperation : public AsyncOperation {
 public:
  bool isDone() const override { return true; }
  int unloadedCount = 0;
};

}  // namespace engine
