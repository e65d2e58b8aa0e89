/*
 * Builds the strip of week nodes, keeps their marks in step with the player's progress and plays
 * the reveal after a week clear. LoadWeekProgression runs once, copies the template for each shown
 * week, applies the state with UpdateState and has the lines drawn a moment later. UpdateState can
 * be repeated at will, since it reads unlocked and cleared afresh from LevelController and
 * PlayerDataStore. HoldReveal masks one cleared and one opened week in that state until one of the
 * two animations lifts the mask. Line lanes are computed by one shared rule, so the animation
 * recolours the same line that was drawn.
 */
#include "progression/rewards/WeekProgressionUI.h"

#include <algorithm>

#include "base/audio/AudioManager2.h"
#include "base/store/PlayerDataStore.h"
#include "core/play/level/LevelController.h"
#include "engine/objects/Instantiate.h"
#include "engine/time/Time.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/WidgetTweens.h"
#include "ui/home/WeekSelect.h"

namespace game {

using namespace engine;

namespace {

const WeekRelationship* WeekMapRelationOf(const LevelController& level, const std::string& weekId) {
  // The result points into the level's own list, so use it at once and don't keep it across a
  // change of that list.
  for (const auto& r : level.listWeekRelationships)
    if (r.weekId == weekId) return &r;
  return nullptr;
}

// Lines of a node whose first following week is not its neighbour all take
// detour lanes, leaving lane 0 empty.
int WeekMapLaneShift(const WeekProgressionUI& map, const WeekProgressionItem& node, const WeekRelationship& rel) {
  if (rel.nextWeeksId.empty()) return 0;
  const WeekProgressionItem* first = map.NodeOfWeekId(rel.nextWeeksId.front());
  // From week 3, a first following week 5 gives 5 - 3 = 2 and a shift of 1, while week 4 gives 0.
  // A first week that has no node also gives 0.
  return first && first->week - node.week > 1 ? 1 : 0;
}

}  // namespace

void WeekProgressionUI::Start() {
  ins = this;
  LoadWeekProgression();
}

WeekProgressionItem* WeekProgressionUI::NodeOfWeek(int week) const {
  for (const auto& n : weekItems)
    if (n && n->week == week) return n.get();
  return nullptr;
}

WeekProgressionItem* WeekProgressionUI::NodeOfWeekId(const std::string& weekId) const {
  for (const auto& n : weekItems)
    if (n && n->weekId == weekId) return n.get();
  return nullptr;
}

void WeekProgressionUI::LoadWeekProgression() {
  // Keeps a second call from adding the nodes twice.
  if (isLoaded) return;
  isLoaded = true;
  const LevelController* level = LevelController::ins;
  WeekProgressionItem* node = weekItemTemplate.get();
  if (!level || !node) return;
  const auto& weeks = level->weeksInfo;
  // A current week without a record starts the strip at the next week that has one.
  size_t start = weeks.size();
  // start equal to weeks.size() means not found yet, and it also ends each loop at its first
  // match.
  for (size_t i = 0; i < weeks.size() && start == weeks.size(); ++i)
    if (weeks[i].week == level->currentWeek) start = i;
  for (size_t i = 0; i < weeks.size() && start == weeks.size(); ++i)
    if (weeks[i].week > level->currentWeek) start = i;
  // With no record at or after the current week, the strip begins at the first record.
  if (start == weeks.size()) start = 0;
  const size_t end = std::min(start + kMaxNodes, weeks.size());
  Transform* parent = weekContainer ? weekContainer.get() : transform();
  // Room before the first node and after the last, so that either can stand
  // in the middle of the strip; nodes that all fit stand whole in its middle,
  // none cut by its edge.
  float pad = 0;
  const float row = static_cast<float>(end - start) * kNodeSpacing;
  if (const ScrollRect* scroll = scrollRect.get())
    if (const RectTransform* view =
            scroll->viewport ? scroll->viewport.get() : dynamic_cast<const RectTransform*>(scroll->transform())) {
      const float width = view->rect().width;
      // In a view 1000 wide, ten nodes make a row of 2400 and a pad of (1000 - 240) / 2 = 380.
      // Three nodes make a row of 720 and a pad of 140.
      pad = std::max(0.0f, (width - (row <= width ? row : kNodeSpacing)) * 0.5f);
    }
  Ref<WeekProgressionUI> self(this);
  for (size_t i = start; i < end; ++i) {
    const WeekInfo& record = weeks[i];
    GameObject* copy = Object::Instantiate(node->gameObject(), parent, false);
    copy->name = "Week_" + record.weekId;  // a name of its own, for scripts and logs
    copy->SetActive(true);
    // Anchored to the left edge at mid height, so the x given below counts from the start of the
    // strip.
    if (auto* rect = dynamic_cast<RectTransform*>(copy->transform())) rect->anchorMin = rect->anchorMax = {0, 0.5f};
    // The half step centres a node in its slot: the first stands at pad + 120, the second at pad +
    // 360.
    WeekProgressionItem::PlaceAt(copy->transform(),
                                 Vector3(pad + (static_cast<float>(i - start) + 0.5f) * kNodeSpacing, 0, 0));
    auto* item = copy->GetComponent<WeekProgressionItem>();
    // Locked and not cleared are placeholders here; UpdateState below sets the real marks.
    item->SetInfo(record.week, record.weekId, record.iconOP, record.weekName, false, false);
    if (Button* b = item->button.get()) {
      const int week = record.week;
      // The listener holds a Ref and a plain week number, so a late tap tests whether the map is
      // still there and needs no record.
      b->onClick.AddListener([self, week] {
        if (WeekProgressionUI* map = self.get()) map->OnWeekItemClick(week);
      });
    }
    weekItems.emplace_back(item);
  }
  // Ten nodes in the 1000 wide view give 2400 + 760 = 3160. Three give 720 + 280 = 1000, exactly
  // the view, so nothing scrolls.
  if (auto* content = dynamic_cast<RectTransform*>(parent))
    content->sizeDelta = Vector2(row + 2 * pad, content->sizeDelta.y);
  UpdateState();
  StartCoroutine(DrawLinesNextFrame(Time::deltaTime()));
}

Routine WeekProgressionUI::DrawLinesNextFrame(float wait) {
  co_await Seconds(wait);
  DrawWeekLines();
}

void WeekProgressionUI::DrawWeekLines() {
  const LevelController* level = LevelController::ins;
  if (!level || weekItems.size() < 2) return;
  for (size_t n = 0; n + 1 < weekItems.size(); ++n) {
    WeekProgressionItem* node = weekItems[n].get();
    if (!node) continue;
    const WeekRelationship* rel = WeekMapRelationOf(*level, node->weekId);
    // The lane shift is measured from the first following week, so without a node for it this week
    // gets no lines at all.
    if (!rel || rel->nextWeeksId.empty() || !NodeOfWeekId(rel->nextWeeksId.front())) continue;
    const int shift = WeekMapLaneShift(*this, *node, *rel);
    for (size_t j = 0; j < rel->nextWeeksId.size(); ++j) {
      const WeekProgressionItem* target = NodeOfWeekId(rel->nextWeeksId[j]);
      // With a shift of 1 the second following week (j = 1) takes lane 2. Lanes at or past
      // LaneCount are not drawn.
      const int lane = static_cast<int>(j) + shift;
      if (target && lane < node->LaneCount()) node->DrawLine(*target, lane);
    }
  }
}

void WeekProgressionUI::UpdateState() {
  const LevelController* level = LevelController::ins;
  UpdateState(level ? level->currentWeek : 0, 0);
}

void WeekProgressionUI::UpdateState(int week, float duration) {
  if (weekItems.empty()) return;
  const LevelController* level = LevelController::ins;
  const GameMode mode = level ? level->gameMode : GameMode::StoryMode;
  size_t selectedIndex = 0;
  for (size_t i = 0; i < weekItems.size(); ++i) {
    WeekProgressionItem* node = weekItems[i].get();
    if (!node) continue;
    // A held week reads as locked even though the level already counts it as unlocked.
    const bool unlocked = level && level->IsWeekUnlocked(mode, node->week) && node->week != heldOpened_;
    const bool cleared = PlayerDataStore::IsWeekCompleted(mode, node->weekId) && node->week != heldCleared_;
    // SetInfo takes the whole record, so the node's present sprite and text are handed back to it
    // unchanged.
    const Image* icon = node->weekIcon.get();
    const Text* name = node->weekName.get();
    node->SetInfo(node->week, node->weekId, icon ? icon->sprite : nullptr, name ? name->text : std::string(), unlocked,
                  cleared);
    const bool selected = node->week == week;
    node->SetScale(selected ? 1.1f : 1.0f);
    node->SetWeekSelected(selected);
    // Lines show for the selected week only.
    for (const auto& path : node->linePaths)
      if (LinePathUI* p = path.get()) p->gameObject()->SetActive(selected);
    if (selected) selectedIndex = i;
  }
  ScrollRect* scroll = scrollRect.get();
  if (!scroll) return;
  // Node 3 of 10 gives 0.3. A week that has no node leaves selectedIndex at 0 and scrolls to the
  // start.
  const float target = std::min(static_cast<float>(selectedIndex) / static_cast<float>(weekItems.size()), 1.0f);
  // A scroll still running would keep moving the position away from the new target.
  Tweens::Kill(scroll);
  if (duration <= 0) scroll->set_horizontalNormalizedPosition(target);
  else Tweens::NormalizedPosH(scroll, target, duration);
}

void WeekProgressionUI::ScrollToCurrent(float duration) {
  const LevelController* level = LevelController::ins;
  ScrollRect* scroll = scrollRect.get();
  if (!level || !scroll) return;
  const int maxWeek = level->GetMaxWeek();
  // Goes by week number over the highest week, unlike UpdateState, which goes by the node's place
  // in the strip.
  const float target =
      maxWeek > 0 ? std::min(static_cast<float>(level->currentWeek) / static_cast<float>(maxWeek), 1.0f) : 1.0f;
  Tweens::Kill(scroll);
  if (duration <= 0) scroll->set_horizontalNormalizedPosition(target);
  else Tweens::NormalizedPosH(scroll, target, duration);
}

void WeekProgressionUI::HoldReveal(int clearedWeek, int openedWeek) {
  heldCleared_ = clearedWeek;
  heldOpened_ = openedWeek;
}

void WeekProgressionUI::PlayAnimUnlockNextWeek() {
  // Lifted before anything is played, so a state update during the animation already shows the
  // true marks.
  HoldReveal(-1, -1);
  const LevelController* level = LevelController::ins;
  if (!level) return;
  SequencePtr sequence = Tweens::Sequence();
  // Held as a Ref because the callback below runs after the fades, when the node may be gone.
  Ref<WeekProgressionItem> current(NodeOfWeek(level->currentWeek));
  if (WeekProgressionItem* c = current.get()) {
    sequence->Append(Tweens::Fade(c->lockIcon.get(), 0, 0.2f));
    sequence->Append(Tweens::Fade(c->clearIcon.get(), 1, 0.2f));
  }
  std::vector<Ref<WeekProgressionItem>> opened;
  const std::vector<int> next = LevelController::GetNextWeeksCanUnlock(level->currentWeek);
  for (const auto& n : weekItems)
    if (n && std::find(next.begin(), next.end(), n->week) != next.end()) {
      // Each lock adds its own 0.2 seconds, so the current week's two fades and two opened weeks
      // come to 0.8 seconds.
      sequence->Append(Tweens::Fade(n->lockIcon.get(), 0, 0.2f));
      opened.push_back(n);
    }
  Ref<WeekProgressionUI> self(this);
  sequence->AppendCallback([self, current, opened] {
    WeekProgressionUI* map = self.get();
    if (!map) return;
    WeekProgressionItem* c = current.get();
    // The enlarged size passes from the cleared week to the opened ones, with the same 1.1 that
    // UpdateState gives a selected node.
    if (c) c->SetScale(1);
    for (const auto& n : opened)
      if (n) n->SetScale(1.1f);
    const LevelController* lc = LevelController::ins;
    const WeekRelationship* rel = c && lc ? WeekMapRelationOf(*lc, c->weekId) : nullptr;
    if (!rel) return;
    // The line to each opened week is on the lane DrawWeekLines gave it.
    const int shift = WeekMapLaneShift(*map, *c, *rel);
    for (const std::string& id : rel->nextWeeksIdCanUnlock) {
      auto at = std::find(rel->nextWeeksId.begin(), rel->nextWeeksId.end(), id);
      if (at == rel->nextWeeksId.end()) continue;
      // An opened week at index 1 of nextWeeksId with a shift of 1 is on lane 2. The size test
      // after it covers lanes that were never drawn.
      const auto lane = static_cast<size_t>(at - rel->nextWeeksId.begin() + shift);
      if (lane < c->linePaths.size())
        if (LinePathUI* path = c->linePaths[lane].get()) path->SetColor(WeekProgressionItem::kOpenLineColor);
    }
  });
  sequence->SetTarget(this);
}

void WeekProgressionUI::PlayAnimClearWeek(int week) {
  // The mask is lifted even when the week has no node or icon to pulse.
  HoldReveal(-1, -1);
  WeekProgressionItem* node = NodeOfWeek(week);
  if (!node || !node->weekIcon) return;
  Transform* icon = node->weekIcon->transform();
  SequencePtr sequence = Tweens::Sequence();
  sequence->Append(Tweens::Scale(icon, 1.5f, 0.2f));
  sequence->Append(Tweens::Scale(icon, 1.0f, 0.2f));
  sequence->SetTarget(this);
}

void WeekProgressionUI::OnWeekItemClick(int week) {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX("clickText", "", -1);
  // The map leaves its own selection alone and only passes the week on, when a WeekSelect exists.
  if (WeekSelect* weeks = WeekSelect::ins) weeks->SelectWeek(week);
}

}  // namespace game
