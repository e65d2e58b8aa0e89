/*
 * Fits the shared custom object collection to touch effects: its records answer Id() from their
 * own id field, and the touch effect kind in SelectedResources.cpp takes its collection name from
 * here.
 */
#pragma once
// The touch effects the player can pick from.
#include <string>

#include "content/resources/BaseCustomObjectCollection.h"
#include "content/resources/CustomObjectResource.h"

namespace game {

class TouchEffectResource : public CustomObjectResource {
 public:
  std::string Id() const override { return id; }
};

class TouchEffectCollection : public BaseCustomObjectCollection<TouchEffectResource> {
 public:
  static inline const std::string kCollectionName = "TouchEffectResourceCollection";
  std::string TypeName() const override { return "TouchEffectCollection"; }
  std::string ConfiguredUrl() const override;
};

}  // namespace game
