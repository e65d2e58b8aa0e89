#pragma once
// One row of the week lists: a week's icon and name, its lock and clear
// marks, its scale and selection border, and the link lines towards the
// weeks that follow it. A tap on the row reports its week.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/songs/SongCatalogueRecords.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"

namespace game {

class WeekProgressionItem : public engine::CopyableComponent<WeekProgressionItem, engine::RecycledCellView> {
 public:
  std::string TypeName() const override { return "WeekProgressionItem"; }

  struct Line {
    float length = 0;
    int variant = 0;
    bool unlocked = false;
  };

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> weekNameText;
  engine::Ref<engine::GameObject> lockIcon;
  engine::Ref<engine::GameObject> clearIcon;
  engine::Ref<engine::GameObject> selectedBorder;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> lineContainer;

  // The row shown, its week and id.
  std::shared_ptr<WeekInfo> info;
  int week = 0;
  std::string weekId;
  bool unlocked = false;
  bool complete = false;
  bool weekSelected = false;
  std::vector<Line> lines;

  // Where a tap goes (the mod list panel, when one is live).
  static inline std::function<void(int week)> onTap;

  void Awake() override;
  void SetInfo(std::shared_ptr<WeekInfo> row, bool isUnlocked, bool isComplete);
  void SetScale(float scale);
  void SetWeekSelected(bool selected);
  void DrawLine(float length, int variant, bool isUnlocked);
  void DisableAllLine();
  void OnClick();

  // A row view with its parts, for the lists' templates.
  static engine::GameObject* BuildTemplate(engine::GameObject& root);
};

}  // namespace game
