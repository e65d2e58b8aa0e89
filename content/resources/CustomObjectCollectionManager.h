/*
 * Holds four shared pointers side by side, one for each kind of object, so that a single data
 * asset can carry them together. It has no logic of its own, and a null member means that no such
 * collection was given.
 */
#pragma once
// Groups the collections of four kinds of custom object.
#include <memory>

#include "content/resources/ComboTextCollection.h"
#include "content/resources/CountDownStartGameCollection.h"
#include "content/resources/CustomObjectCollection.h"
#include "content/resources/TouchEffectCollection.h"
#include "engine/resources/DataAsset.h"

namespace game {

class CustomObjectCollectionManager : public engine::DataAsset {
 public:
  std::string TypeName() const override { return "CustomObjectCollectionManager"; }
  std::shared_ptr<CustomObjectCollection> healthbarsCollection;
  std::shared_ptr<TouchEffectCollection> touchEffectsCollection;
  std::shared_ptr<ComboTextCollection> comboTextCollection;
  std::shared_ptr<CountDownStartGameCollection> countdownStartGameCollection;
};

}  // namespace game
