/*
 * Fills a week node from plain values or a record, and draws its coloured connection lines. Both
 * DrawLine forms build a list of corner points in this node's space and hand it to AddPoints,
 * which checks the lane and draws. Lane numbers index points and linePaths alike, so the two lists
 * must stay in step; BuildTemplate fills them together. A tap is passed to the mod list with the
 * node's current week number.
 */
#include "ui/selection_screens/WeekProgressionItem.h"

#include "content/delivery/ModListUI.h"
#include "core/play/level/LevelController.h"
#include "ui/helpers/UIUtility.h"

namespace game {

using namespace engine;

void WeekProgressionItem::PlaceAt(Transform* t, Vector3 at) {
  t->localPosition = at;
  // A rectangle is drawn where its anchored position puts it: keep both the same.
  if (auto* rect = dynamic_cast<RectTransform*>(t)) rect->anchoredPosition = Vector2(at.x, at.y);
}

void WeekProgressionItem::Awake() {
  if (Button* b = button.get()) b->onClick.AddListener(this, &WeekProgressionItem::OnClickWeekItem);
}

void WeekProgressionItem::OnClickWeekItem() {
  if (ModListUI* mods = ModListUI::ins.get()) mods->OnClickWeekItem(week);
}

// Changes opacity alone, so a mark keeps its tint and its object stays active while invisible.
void WeekProgressionItem::SetAlpha(Image* image, float alpha) {
  if (!image) return;
  Color c = image->color;
  c.a = alpha;
  image->color = c;
}

void WeekProgressionItem::SetInfo(int weekNumber, const std::string& id, std::shared_ptr<Sprite> icon,
                                  const std::string& name, bool unlocked, bool cleared) {
  weekId = id;
  week = weekNumber;
  if (Image* i = weekIcon.get()) {
    i->sprite = std::move(icon);
    // A week whose picture is missing shows its name alone, not a blank plate.
    i->set_enabled(i->sprite != nullptr);
    UIUtility::FitHeightToSprite(i);
  }
  if (Text* t = weekName.get()) t->text = name;
  SetAlpha(lockIcon.get(), unlocked ? 0.0f : 1.0f);
  SetAlpha(clearIcon.get(), cleared ? 1.0f : 0.0f);
}

void WeekProgressionItem::SetInfo(const WeekInfo& info, bool unlocked, bool cleared) {
  // The other overload leaves weekInfo alone, so a node refilled through it keeps the older
  // record; week and weekId are current after either form.
  weekInfo = info;
  SetInfo(info.week, info.weekId, info.iconOP, info.weekName, unlocked, cleared);
}

void WeekProgressionItem::SetScale(float s) {
  if (Transform* t = container.get()) t->localScale = Vector3(s, s, s);
}

void WeekProgressionItem::SetWeekSelected(bool selected) {
  isSelected = selected;
  if (GameObject* b = border.get()) b->SetActive(selected);
}

// Takes the state from isSelected, so that flag must be set before the refresh; SetWeekSelected by
// itself changes the frame but not the scale.
void WeekProgressionItem::RefreshCellView() {
  SetScale(isSelected ? 1.1f : 1.0f);
  SetWeekSelected(isSelected);
}

void WeekProgressionItem::DisableAllLine() {
  for (const auto& path : linePaths)
    if (LinePathUI* p = path.get()) p->DeleteAllLines();
}

// The shorter list decides: 3 points with 2 paths give 2 lanes, so an accepted lane is a valid
// index into both.
int WeekProgressionItem::LaneCount() const { return static_cast<int>(std::min(points.size(), linePaths.size())); }

// An index past the end or a vanished object gives the zero vector, so callers need no check of
// their own.
Vector3 WeekProgressionItem::PointAt(size_t index) const {
  const GameObject* p = index < points.size() ? points[index].get() : nullptr;
  return p ? p->transform()->localPosition : Vector3();
}

// Ignores a lane outside 0 to LaneCount() - 1, which lets both DrawLine forms pass theirs on
// unchecked. The colour is set last, once DrawLines has run, because the segment template itself
// is clear.
void WeekProgressionItem::AddPoints(int lane, const std::vector<Vector3>& path, const Color& color) {
  if (lane < 0 || lane >= LaneCount()) return;
  LinePathUI* line = linePaths[static_cast<size_t>(lane)].get();
  if (!line) return;
  for (const Vector3& p : path) line->AddPoint(p);
  line->DrawLines();
  line->SetColor(color);
}

void WeekProgressionItem::DrawLine(const WeekProgressionItem& next, int lane) {
  // The next node's points, moved into this node's space (both share a parent).
  const Vector3 shift = next.transform()->localPosition - transform()->localPosition;
  const auto lane_u = static_cast<size_t>(lane);
  // Lane 0 is a straight line of two points. With template points and next 300 to the right, lane
  // 2 runs (0, 0), (0, -154), (300, -154), (300, 0).
  std::vector<Vector3> path{PointAt(0)};
  if (lane >= 1) path.push_back(PointAt(lane_u));
  if (lane >= 1) path.push_back(next.PointAt(lane_u) + shift);
  path.push_back(next.PointAt(0) + shift);
  const LevelController* level = LevelController::ins;
  // With no level controller the line takes the closed colour.
  const bool open = level && level->IsWeekUnlocked(level->gameMode, next.week);
  AddPoints(lane, path, open ? kOpenLineColor : kClosedLineColor);
}

// With no next node to ask, this node's own bend is reused at the far end: distance 250 on lane 1
// gives (0, 0), (0, -132), (250, -132), (250, 0).
void WeekProgressionItem::DrawLine(float distance, int lane, bool unlocked) {
  const Vector3 offset(distance, 0, 0);
  const auto lane_u = static_cast<size_t>(lane);
  std::vector<Vector3> path{PointAt(0)};
  if (lane >= 1) path.push_back(PointAt(lane_u));
  if (lane >= 1) path.push_back(PointAt(lane_u) + offset);
  path.push_back(PointAt(0) + offset);
  AddPoints(lane, path, unlocked ? kOpenLineColor : kClosedLineColor);
}

// Points a copy's lists at its own children; otherwise its lines would be measured and drawn with
// the source node's objects.
void WeekProgressionItem::RemapRefs(const RefRemap& remap) {
  for (auto& p : points) remap(p);
  for (auto& l : linePaths) remap(l);
}

GameObject* WeekProgressionItem::BuildTemplate(GameObject& root, int lanesCount) {
  auto* item = root.AddComponent<WeekProgressionItem>();
  if (auto* rect = dynamic_cast<RectTransform*>(root.transform())) rect->sizeDelta = Vector2(200, 200);
  item->button = root.AddComponent<Button>();
  // The lines lie under the node's face, which is scaled on its own.
  GameObject* lines = GameObject::CreateUI("Lines", root.transform());
  GameObject* pointHolder = GameObject::CreateUI("Points", root.transform());
  // Each pass adds one point and one path, so index k means the same lane in both lists and
  // LaneCount() equals lanesCount.
  for (int k = 0; k < lanesCount; ++k) {
    GameObject* point = GameObject::CreateUI("Point" + std::to_string(k), pointHolder->transform());
    // Lane k > 0 bends below the node, each lane a little lower.
    PlaceAt(point->transform(), k == 0 ? Vector3() : Vector3(0, -110.0f - 22.0f * static_cast<float>(k), 0));
    item->points.emplace_back(point);
    GameObject* pathObject = GameObject::CreateUI("Lane" + std::to_string(k), lines->transform());
    auto* path = pathObject->AddComponent<LinePathUI>();
    GameObject* segment = GameObject::CreateUI("Segment", pathObject->transform());
    // Active but clear: the path's copies of it take their colour when drawn.
    auto* face = segment->AddComponent<Image>();
    face->color = Color(1, 1, 1, 0);
    face->raycastTarget = false;  // taps go to the nodes under the lines
    if (auto* rect = dynamic_cast<RectTransform*>(segment->transform())) rect->sizeDelta = Vector2(0, 0);
    path->lineTemplate = segment->GetComponent<Image>();
    path->container = pathObject->transform();
    path->lineWidth = 6;
    item->linePaths.emplace_back(path);
  }
  GameObject* face = GameObject::CreateUI("Container", root.transform());
  item->container = face->transform();
  item->border = GameObject::CreateUI("Selected", face->transform());
  item->border->SetActive(false);
  item->weekIcon = GameObject::CreateUI("Icon", face->transform())->AddComponent<Image>();
  item->weekName = GameObject::CreateUI("WeekName", face->transform())->AddComponent<Text>();
  item->lockIcon = GameObject::CreateUI("Lock", face->transform())->AddComponent<Image>();
  item->clearIcon = GameObject::CreateUI("Clear", face->transform())->AddComponent<Image>();
  return &root;
}

}  // namespace game
