/*
 * Binds the shared object list to combo text styles: the base template receives the collection and
 * item types, and the class itself adds only its name and the collection's source.
 */
#pragma once
// The selection list of the combo text styles.
#include <memory>

#include "content/resources/ComboTextCollection.h"
#include "ui/toolkit/BaseObjectListController.h"

namespace game {

class ComboTextListController
    : public engine::CopyableComponent<ComboTextListController,
                                       BaseObjectListController<ComboTextCollection, ComboTextResource>> {
 public:
  std::string TypeName() const override { return "ComboTextListController"; }

 protected:
  std::shared_ptr<ComboTextCollection> GetCollection() override;
};

}  // namespace game
