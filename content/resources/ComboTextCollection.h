/*
 * Fits combo text records to the shared custom object collection by naming the record type it
 * holds.
 */
#pragma once
// The combo text styles the player can pick from.
#include <string>

#include "content/resources/BaseCustomObjectCollection.h"
#include "content/resources/CustomObjectResource.h"

namespace game {

class ComboTextResource : public CustomObjectResource {
 public:
  std::string Id() const override { return id; }
};

class ComboTextCollection : public BaseCustomObjectCollection<ComboTextResource> {
 public:
  // Differs from TypeName, which has no "Resource" in it, so the two cannot stand in for each
  // other.
  static inline const std::string kCollectionName = "ComboTextResourceCollection";
  std::string TypeName() const override { return "ComboTextCollection"; }
  std::string ConfiguredUrl() const override;
};

}  // namespace game
