#pragma once
// The plain list of custom objects, and the health bars, which are plain
// custom objects.
#include <string>

#include "content/resources/BaseCustomObjectCollection.h"
#include "content/resources/CustomObjectResource.h"

namespace game {

class CustomObjectCollection : public BaseCustomObjectCollection<CustomObjectResource> {
 public:
  std::string TypeName() const override { return "CustomObjectCollection"; }
};

class HealthBarCollection : public CustomObjectCollection {
 public:
  static inline const std::string kCollectionName = "HealthBarResourceCollection";
  std::string TypeName() const override { return "HealthBarCollection"; }
  std::string ConfiguredUrl() const override;
};

}  // namespace game
