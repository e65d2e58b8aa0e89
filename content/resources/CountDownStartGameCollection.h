/*
 * Fits the countdown records to the shared custom object collection by naming the record type it
 * holds.
 */
#pragma once
// The start-of-play countdowns the player can pick from.
#include <string>

#include "content/resources/BaseCustomObjectCollection.h"
#include "content/resources/CustomObjectResource.h"

namespace game {

class CountDownStartGameResource : public CustomObjectResource {
 public:
  std::string Id() const override { return id; }
};

// kCollectionName and TypeName are different strings here ("Resource" is in the first alone), so
// keep them apart in lookups.
class CountDownStartGameCollection : public BaseCustomObjectCollection<CountDownStartGameResource> {
 public:
  static inline const std::string kCollectionName = "CountDownStartGameResourceCollection";
  std::string TypeName() const override { return "CountDownStartGameCollection"; }
  std::string ConfiguredUrl() const override;
};

}  // namespace game
