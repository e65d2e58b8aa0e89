#pragma once
// A tab of the free-play tab bars built from templates: a tab with a
// picture, the week and the mod id it stands for.
#include <memory>
#include <string>

#include "engine/image/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/selection_screens/TabHeader.h"

namespace game {

class FreePlayTabHeader : public CopyableComponent<FreePlayTabHeader, TabHeader> {
 public:
  std::string TypeName() const override { return "FreePlayTabHeader"; }

  Ref<Image> icon;
  int week = 0;
  std::string modId;

  // The picture (none keeps the template's), its height refitted either way.
  void SetIcon(std::shared_ptr<Sprite> picture);
};

}  // namespace game
