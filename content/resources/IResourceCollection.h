#pragma once
// A collection of selectable resources of one kind. IResourceCollection<>
// marks an object as a collection; IResourceCollection<T> also hands out its
// records, which are shared and never copied.
#include <memory>
#include <vector>

#include "content/resources/ICloudAsset.h"

namespace game {

template <class T = void>
class IResourceCollection;

template <>
class IResourceCollection<void> : public ICloudAsset {};

template <class T>
class IResourceCollection : public IResourceCollection<void> {
 public:
  virtual const std::vector<std::shared_ptr<T>>& Collection() const = 0;
  virtual void SetCollection(std::vector<std::shared_ptr<T>> records) = 0;
};

}  // namespace game
