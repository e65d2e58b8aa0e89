#pragma once
// The list of plain custom objects and its cell. It does not know which
// collection it shows: a working list is a subclass that names it (the health
// bar list); a bare one shows nothing and logs why.
#include <memory>

#include "content/resources/CustomObjectCollection.h"
#include "ui/selection/CharacterSelectCell.h"
#include "ui/toolkit/BaseObjectListController.h"

namespace game {

class CustomObjectListController
    : public engine::CopyableComponent<CustomObjectListController,
                                       BaseObjectListController<CustomObjectCollection, CustomObjectResource>> {
 public:
  std::string TypeName() const override { return "CustomObjectListController"; }

 protected:
  // None, with an error: only a subclass knows its collection.
  std::shared_ptr<CustomObjectCollection> GetCollection() override;
};

class CustomObjectSelectCell : public engine::CopyableComponent<CustomObjectSelectCell, CharacterSelectCell> {
 public:
  std::string TypeName() const override { return "CustomObjectSelectCell"; }
};

}  // namespace game
