/*
 * Binds the generic list controller to the touch-effect collection and resource types; the list
 * behaviour comes from the base, and GetCollection is the hook that names the data source.
 */
#pragma once
// The selection list of the downloaded touch effects.
#include <memory>

#include "content/resources/TouchEffectCollection.h"
#include "ui/toolkit/BaseObjectListController.h"

namespace game {

class TouchEffectListController
    : public engine::CopyableComponent<TouchEffectListController,
                                       BaseObjectListController<TouchEffectCollection, TouchEffectResource>> {
 public:
  std::string TypeName() const override { return "TouchEffectListController"; }

 protected:
  std::shared_ptr<TouchEffectCollection> GetCollection() override;
};

}  // namespace game
