#pragma once
// One node of the week graph: a week's icon and name, its lock and clear
// marks (shown by their alpha), its scale and selection frame, and the line
// paths towards the weeks that follow it. The week map places nodes side by
// side; the mod list shows them as cells of its recycling list.
#include <string>
#include <vector>

#include "content/songs/SongCatalogueRecords.h"
#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/LinePathUI.h"

namespace game {

class WeekProgressionItem : public engine::CopyableComponent<WeekProgressionItem, engine::RecycledCellView> {
 public:
  std::string TypeName() const override { return "WeekProgressionItem"; }

  static inline const engine::Color kOpenLineColor{0, 0.78431374f, 1, 1};
  static inline const engine::Color kClosedLineColor{0.5f, 0.5f, 0.5f, 1};

  engine::Ref<engine::Transform> container;  // scaled by SetScale
  engine::Ref<engine::Image> weekIcon;
  engine::Ref<engine::Text> weekName;
  engine::Ref<engine::Image> lockIcon;
  engine::Ref<engine::Image> clearIcon;
  int week = 0;
  std::string weekId;
  engine::Ref<engine::GameObject> border;
  // points[0]: where every line leaves or enters; points[k]: the bend of lane k.
  std::vector<engine::Ref<engine::GameObject>> points;
  std::vector<engine::Ref<LinePathUI>> linePaths;  // one per lane
  bool isSelected = false;
  WeekInfo weekInfo;                   // set only by the record form of SetInfo
  engine::Ref<engine::Button> button;  // bound to OnClickWeekItem

  void Awake() override;
  void SetInfo(int weekNumber, const std::string& id, std::shared_ptr<engine::Sprite> icon, const std::string& name,
               bool unlocked, bool cleared);
  void SetInfo(const WeekInfo& info, bool unlocked, bool cleared);
  void SetScale(float s);
  void SetWeekSelected(bool selected);
  void RefreshCellView() override;
  void DisableAllLine();
  // From this node to next's node on lane, coloured by whether next's week is open.
  void DrawLine(const WeekProgressionItem& next, int lane);
  // Towards a point distance to the right of this node.
  void DrawLine(float distance, int lane, bool unlocked);
  void OnClickWeekItem();

  // Lanes this node can draw on: both points and linePaths reach them.
  int LaneCount() const;
  // A node with its marks, frame, points and lanesCount line paths.
  static engine::GameObject* BuildTemplate(engine::GameObject& root, int lanesCount = 3);

  void RemapRefs(const engine::RefRemap& remap) override;
  // Puts t at a local position, its rectangle (if any) drawn there as well.
  static void PlaceAt(engine::Transform* t, engine::Vector3 at);

 private:
  static void SetAlpha(engine::Image* image, float alpha);
  engine::Vector3 PointAt(size_t index) const;
  void AddPoints(int lane, const std::vector<engine::Vector3>& path, const engine::Color& color);
};

}  // namespace game
