#pragma once
// A tab of the free-play tab bars built from templates: a tab with a
// picture, the week and the mod id it stands for.
#include <functional>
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
  // A shown copy of templ under parent, its label in the player's language;
  // a press hands the copy to onPress while the copy lives. An empty name
  // keeps the copy's own.
  static FreePlayTabHeader* Copy(FreePlayTabHeader* templ, Transform* parent, const std::string& name,
                                 const std::string& label, std::shared_ptr<Sprite> picture,
                                 std::function<void(FreePlayTabHeader*)> onPress);
};

}  // namespace game
