#pragma once
// One entry of the free-play tab strip and the strip's cells: a cell shows
// one set of objects while its entry is marked and another while it is not;
// the search cell keeps one look and searches with its own input.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/image/Sprite.h"
#include "engine/math/Vector.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"

namespace game {

class FreePlayTabHeaderControllerNew;

class FreePlayTabHeaderData {
 public:
  int type = 0;  // a song-list tab value, or one of the strip's own kinds
  std::string text;
  int week = 0;
  std::string modId;
  std::shared_ptr<engine::Sprite> icon;
  bool active = false;
  bool isPinned = false;

  FreePlayTabHeaderData(int type, std::string text, int week, std::string modId, std::shared_ptr<engine::Sprite> icon,
                        bool active, bool isPinned)
      : type(type),
        text(std::move(text)),
        week(week),
        modId(std::move(modId)),
        icon(std::move(icon)),
        active(active),
        isPinned(isPinned) {}
};

class FreePlayTabHeaderNew : public engine::CopyableComponent<FreePlayTabHeaderNew, engine::RecycledCellView> {
 public:
  std::string TypeName() const override { return "FreePlayTabHeaderNew"; }

  std::vector<engine::Ref<engine::GameObject>> listObjectsEnable;
  std::vector<engine::Ref<engine::GameObject>> listObjectsDisable;
  engine::Ref<engine::Image> icon;
  // A mod tab's name under its face; none on the other tabs, whose labels are their own.
  engine::Ref<engine::Text> caption;
  // Where a name too wide for one line in the tabs' type goes on two instead,
  // the face above it smaller to give them room (none: the name is set smaller).
  struct TwoLineLook {
    engine::Vector2 captionAt, captionSize;
    engine::Vector2 iconAt;  // where the face's foot stands: its height follows its picture up from there
    float iconWidth = 0;
  };
  std::optional<TwoLineLook> twoLines;
  std::shared_ptr<FreePlayTabHeaderData> data;

  void SetInfo(FreePlayTabHeaderControllerNew* controller, std::shared_ptr<FreePlayTabHeaderData> entry);
  void RefreshCellView() override;
  virtual void SetTabEnable(bool on);
  // The cell's button.
  void OnClickTabHeader();
  // A copied cell drives its own objects.
  void RemapRefs(const engine::RefRemap& remap) override {
    RecycledCellView::RemapRefs(remap);
    for (auto& o : listObjectsEnable) remap(o);
    for (auto& o : listObjectsDisable) remap(o);
    remap(caption);
  }

 protected:
  engine::Ref<FreePlayTabHeaderControllerNew> ownerController;

 private:
  static constexpr int kSmallestCaption = 12;
  int captionSize_ = 0;  // the caption's designed type, read at the first name
  // The one-line look as designed, read at the first name: a recycled cell starts each name from it.
  engine::Vector2 captionAt_, captionBox_, iconAt_, iconBox_, iconPivot_;
  // Lays the caption on one line or two, and the face above it.
  void LayCaption(engine::Text& name);
};

class FreePlayTabHeaderSearch : public engine::CopyableComponent<FreePlayTabHeaderSearch, FreePlayTabHeaderNew> {
 public:
  std::string TypeName() const override { return "FreePlayTabHeaderSearch"; }

  engine::Ref<engine::InputField> searchInputField;

  // Its look never follows the mark.
  void SetTabEnable(bool) override {}
  // Its input's change: the owner's song list searches the text.
  void OnSearchValueChanged();
};

}  // namespace game
