/*
 * Shows a long list with few views by mapping a scroll position to a range of cells and moving
 * views between active_ and the per-template pools. ReloadData asks the source for count and
 * sizes, builds the layout and sizes the container; RefreshVisible then recycles views out of
 * range and has the source fill the missing cells. Scrolling arrives either from a tween or from
 * the scroll rect moving the container, and Update handles one of the two per frame. position_ is
 * the shared state: set_scrollPosition writes it to the container, ReadScrollRect takes it back.
 * The layout must be built before positions mean anything, so a pending reload goes first.
 */
#include "engine/ui/RecycledList.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {
constexpr int kMaxCells = 1 << 20;  // a source answering more is cut (and logged)

// Maps linear progress to eased progress. easeOutBack runs past 1 before settling: at t 0.5 it
// gives about 1.09, so a scroll from 0 to 100 is then near 109, unless set_scrollPosition clamps
// it at the list's end.
float Ease(RecycledList::TweenType type, float t) {
  switch (type) {
    case RecycledList::TweenType::easeInOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case RecycledList::TweenType::easeOutBack: {
      const float c1 = 1.70158f, c3 = c1 + 1;
      return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    }
    default: return t;
  }
}
}  // namespace

RecycledList::RecycledList(const RecycledList& o)
    : CopyableComponent<RecycledList, Behaviour>(o),
      scrollDirection(o.scrollDirection),
      spacing(o.spacing),
      paddingStart(o.paddingStart),
      paddingEnd(o.paddingEnd),
      lookAhead(o.lookAhead),
      scrollRect(o.scrollRect),
      Container(o.Container),
      source_(o.source_),
      sourceLife_(o.sourceLife_),
      needsReload_(o.source_ != nullptr) {
  // These still point at the other list's views; RemapRefs swaps them for their copies. The key is
  // taken along because a view without an identifier can't tell which template it came from.
  for (const auto& [i, r] : o.active_)
    if (r) adopt_.emplace_back(r, o.origin_.count(r.get()) ? o.origin_.at(r.get()) : o.PoolKey(r.get()));
  for (const auto& [key, views] : o.pool_)
    for (const auto& r : views)
      if (r) adopt_.emplace_back(r, key);
}

IRecycledListDataSource* RecycledList::Delegate() const {
  // A source that is an engine object may be destroyed while source_ still holds its address, so
  // its tracked life decides. A source of another kind has no life reference and must outlive its
  // use here.
  if (sourceLife_.IsSet() && !sourceLife_) return nullptr;
  return source_;
}

void RecycledList::set_Delegate(IRecycledListDataSource* source) {
  source_ = source;
  sourceLife_ = dynamic_cast<Object*>(source);
  needsReload_ = source != nullptr;
}

RectTransform* RecycledList::ContainerRect() const {
  if (auto* c = Container.get()) return c;
  if (auto* s = scrollRect.get()) return s->content.get();
  return nullptr;
}

float RecycledList::ViewSize() const {
  int axis = scrollDirection == ScrollDirection::Vertical ? 1 : 0;
  if (auto* s = scrollRect.get()) return s->ViewSize(axis);
  auto* rt = dynamic_cast<RectTransform*>(transform());
  return rt ? (axis == 1 ? rt->rect().height : rt->rect().width) : 0.0f;
}

float RecycledList::ScrollSize() const { return layout_.ScrollSize(ViewSize()); }

// The '#' form keys a template without an identifier by its instance, such as "#42", so two such
// templates never share views.
std::string RecycledList::PoolKey(const RecycledCellView* v) const {
  return v->cellIdentifier.empty() ? "#" + std::to_string(v->GetInstanceID()) : v->cellIdentifier;
}

RecycledCellView* RecycledList::GetCellView(RecycledCellView* cellTemplate) {
  if (!cellTemplate) {
    Debug::LogError("RecycledList: GetCellView needs a cell template");
    return nullptr;
  }
  std::string key = PoolKey(cellTemplate);
  auto& pool = pool_[key];
  while (!pool.empty()) {
    Ref<RecycledCellView> r = pool.back();
    pool.pop_back();
    // A pooled view may have been destroyed elsewhere; such entries are dropped until a live one
    // turns up.
    if (!r) continue;
    r->gameObject()->SetActive(true);
    return r.get();
  }
  RectTransform* parent = ContainerRect();
  RecycledCellView* copy =
      parent ? Object::Instantiate(cellTemplate, parent, false) : Object::Instantiate(cellTemplate);
  if (!copy) return nullptr;
  if (!copy->gameObject()->activeSelf()) copy->gameObject()->SetActive(true);
  // The copy has an instance id of its own, so without this note a view with no identifier would
  // return to a pool its template never looks in.
  origin_[copy] = key;
  return copy;
}

void RecycledList::Recycle(RecycledCellView* v) {
  if (!v) return;
  v->active = false;
  v->dataIndex = -1;
  if (v->gameObject()->activeSelf()) v->gameObject()->SetActive(false);
  auto it = origin_.find(v);
  // A view the source supplied without GetCellView has no origin entry and is pooled under its own
  // key.
  pool_[it != origin_.end() ? it->second : PoolKey(v)].push_back(v);
}

void RecycledList::ClearActive() {
  // The loop walks a copy with active_ already empty, so whatever a deactivation sets off can't
  // upset the iteration.
  auto views = active_;
  active_.clear();
  for (auto& [i, r] : views)
    if (r) Recycle(r.get());
  activeFirst_ = activeLast_ = -1;
}

void RecycledList::ClearRecycled() {
  for (auto& [key, views] : pool_)
    for (auto& r : views)
      if (r) {
        // origin_ is keyed by address, and a later view could be given the same one; a leftover
        // entry would send it to the wrong pool.
        origin_.erase(r.get());
        Object::Destroy(r->gameObject());
      }
  pool_.clear();
}

size_t RecycledList::recycledCount() const {
  size_t n = 0;
  for (const auto& [key, views] : pool_)
    for (const auto& r : views)
      if (r) ++n;
  return n;
}

void RecycledList::Place(RecycledCellView* v, int dataIndex) {
  auto* rt = dynamic_cast<RectTransform*>(v->transform());
  if (!rt) return;
  float start = layout_.CellStart(dataIndex), size = layout_.CellSize(dataIndex);
  // The cell stretches across the container and is fixed in length along the scroll axis. UI y
  // grows upward, so a vertical cell starting at 110 sits at y -110, while a horizontal one sits
  // at x 110.
  if (scrollDirection == ScrollDirection::Vertical) {
    rt->anchorMin = Vector2(0, 1);
    rt->anchorMax = Vector2(1, 1);
    rt->pivot = Vector2(0.5f, 1);
    rt->anchoredPosition = Vector2(0, -start);
    rt->sizeDelta = Vector2(0, size);
  } else {
    rt->anchorMin = Vector2(0, 0);
    rt->anchorMax = Vector2(0, 1);
    rt->pivot = Vector2(0, 0.5f);
    rt->anchoredPosition = Vector2(start, 0);
    rt->sizeDelta = Vector2(size, 0);
  }
}

void RecycledList::ReloadData(float scrollPositionFactor) {
  if (refreshing_) {
    // Asked from inside a cell fill: the layout is in use, reload next update.
    needsReload_ = true;
    return;
  }
  // Cleared before the refresh below, so a reload asked for during a cell fill sets it again and
  // is kept for the next update.
  needsReload_ = false;
  tween_ = Tween{};
  ClearActive();
  // Views adopted in RemapRefs enter the pool without being switched off, so they are hidden here
  // before new rows appear.
  for (auto& [key, views] : pool_)
    for (auto& r : views)
      if (r && r->gameObject()->activeSelf()) r->gameObject()->SetActive(false);
  IRecycledListDataSource* src = Delegate();
  // Without a live source the count is 0, which builds an empty layout and leaves no rows.
  int count = src ? src->GetNumberOfCells(this) : 0;
  if (count > kMaxCells) {
    Debug::LogError("RecycledList: " + std::to_string(count) + " cells asked, showing " + std::to_string(kMaxCells));
    count = kMaxCells;
  }
  std::vector<float> sizes;
  for (int i = 0; i < count && src; ++i) sizes.push_back(src->GetCellViewSize(this, i));
  layout_.Build(sizes, spacing, paddingStart, paddingEnd);
  if (auto* c = ContainerRect()) {
    if (scrollDirection == ScrollDirection::Vertical) {
      c->anchorMin = Vector2(0, 1);
      c->anchorMax = Vector2(1, 1);
      c->pivot = Vector2(0.5f, 1);
      c->sizeDelta = Vector2(0, layout_.contentSize());
    } else {
      c->anchorMin = Vector2(0, 0);
      c->anchorMax = Vector2(0, 1);
      c->pivot = Vector2(0, 0.5f);
      c->sizeDelta = Vector2(layout_.contentSize(), 0);
    }
  }
  if (std::isnan(scrollPositionFactor)) scrollPositionFactor = 0;
  // With content 1000 long and a view of 400 the scroll size is 600, so a factor of 0.5 starts at
  // 300.
  position_ = Mathf::Clamp01(scrollPositionFactor) * ScrollSize();
  // Records the length these rows are placed for, so FollowViewSize doesn't take it for a resize.
  viewSize_ = ViewSize();
  ApplyScroll();
  RefreshVisible();
}

void RecycledList::ApplyScroll() {
  auto* c = ContainerRect();
  if (!c) return;
  // Scrolling on moves the content up (y grows) or left (x falls), hence the opposite signs;
  // ReadScrollRect has to use the same ones.
  if (scrollDirection == ScrollDirection::Vertical) c->anchoredPosition = Vector2(c->anchoredPosition.x, position_);
  else c->anchoredPosition = Vector2(-position_, c->anchoredPosition.y);
  // Left gliding, the scroll rect would carry the content away from the position just set.
  if (auto* s = scrollRect.get()) s->StopMovement();
}

bool RecycledList::ReadScrollRect() {
  auto* c = ContainerRect();
  if (!c || layout_.count() == 0) return false;
  float p = scrollDirection == ScrollDirection::Vertical ? c->anchoredPosition.y : -c->anchoredPosition.x;
  // What ApplyScroll wrote reads back as position_, so a larger difference means something else
  // moved the container.
  if (std::fabs(p - position_) < 1e-3f) return false;
  position_ = p;  // the view was dragged: follow it (a pull past the ends included)
  RefreshVisible();
  return true;
}

// Turns per-frame movement into one start and one stop event, with freeScrolling_ remembering
// which was raised last.
void RecycledList::FollowFreeScroll(bool moved) {
  if (moved && !freeScrolling_) {
    freeScrolling_ = true;
    scrollingChanged.Invoke(this, true);
    return;
  }
  if (moved || !freeScrolling_) return;
  // A finger held still on the view, or a fling still gliding, is not a stop.
  if (ScrollRect* s = scrollRect.get())
    if (s->isDragging() || s->velocity != Vector2()) return;
  freeScrolling_ = false;
  scrollingChanged.Invoke(this, false);
}

void RecycledList::set_scrollPosition(float p) {
  if (std::isnan(p)) return;
  position_ = Mathf::Clamp(p, 0.0f, ScrollSize());
  ApplyScroll();
  RefreshVisible();
}

void RecycledList::RefreshVisible() {
  if (refreshing_) return;  // a fill moved the list: the running refresh finishes the job
  if (layout_.count() == 0) {
    ClearActive();
    return;
  }
  auto [first, last] = layout_.VisibleRange(position_, ViewSize(), lookAhead);
  // Indices are gathered first because erasing from the map inside its own loop would invalidate
  // the iterator.
  std::vector<int> gone;
  for (auto& [i, r] : active_)
    if (i < first || i > last || !r) gone.push_back(i);
  for (int i : gone) {
    // Taken before the erase, which destroys the map's own reference.
    Ref<RecycledCellView> r = active_[i];
    active_.erase(i);
    if (r) Recycle(r.get());
  }
  IRecycledListDataSource* src = Delegate();
  refreshing_ = true;
  // The destructor lowers the flag however the fill loop ends; a flag left up would block every
  // later refresh and reload.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{refreshing_};
  for (int i = first; i <= last && src; ++i) {
    // A cell that stays in range keeps its view and isn't filled again, so changed data needs
    // RefreshActiveCellViews or a reload.
    if (active_.count(i)) continue;
    RecycledCellView* v = src->GetCellView(this, i, i);
    // A cell the source gives no view for stays blank and is asked for again at the next refresh.
    if (!v) continue;
    v->dataIndex = i;
    v->cellIndex = i;
    v->active = true;
    Place(v, i);
    active_[i] = v;
  }
  activeFirst_ = active_.empty() ? -1 : active_.begin()->first;
  activeLast_ = active_.empty() ? -1 : active_.rbegin()->first;
}

void RecycledList::RefreshActiveCellViews() {
  auto views = ActiveCellViews();
  // Redrawing one view may destroy another; the references let the loop skip those.
  std::vector<Ref<RecycledCellView>> refs(views.begin(), views.end());
  for (auto& r : refs)
    if (r) r->RefreshCellView();
}

std::vector<RecycledCellView*> RecycledList::ActiveCellViews() const {
  std::vector<RecycledCellView*> out;
  for (const auto& [i, r] : active_)
    if (r) out.push_back(r.get());
  return out;
}

RecycledCellView* RecycledList::GetCellViewAtDataIndex(int dataIndex) const {
  auto it = active_.find(dataIndex);
  return it == active_.end() ? nullptr : it->second.get();
}

int RecycledList::firstVisibleIndex() const {
  if (layout_.count() == 0) return -1;
  return layout_.VisibleRange(position_, ViewSize(), 0).first;
}

float RecycledList::GetScrollPositionForDataIndex(int dataIndex, float cellOffset, bool useSpacing) const {
  return layout_.JumpPosition(dataIndex, ViewSize(), 0, cellOffset, useSpacing);
}

void RecycledList::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                   TweenType tweenType, float tweenTime, std::function<void()> onComplete) {
  // The target depends on the current sizes, and a reload left for the next Update would scroll
  // back to the start and undo the jump.
  if (needsReload_) ReloadData();
  float to = layout_.JumpPosition(dataIndex, ViewSize(), scrollerOffset, cellOffset, useSpacing);
  if (tweenType == TweenType::immediate || tweenTime <= 0 || std::isnan(tweenTime)) {
    tween_ = Tween{};
    set_scrollPosition(to);
    if (onComplete) onComplete();
    return;
  }
  // A jump during a drag's glide takes the scroll over: one start, one stop.
  bool was = tween_.active || freeScrolling_;
  freeScrolling_ = false;
  tween_ = Tween{true, position_, to, tweenTime, 0, tweenType, std::move(onComplete)};
  if (!was) scrollingChanged.Invoke(this, true);
}

// With cells of 100, spacing 10 and no padding, the starts are 0, 110 and 220. Position 150 hides
// 40 of cell 1, which stays first, giving 110 - 10 = 100. Position 170 hides 60, more than half,
// so cell 2 starts the view at 210. If the scroll ends before that, the loop below steps back to a
// cell that can still be reached.
float RecycledList::WholeCellPosition(float position) const {
  const float end = ScrollSize();
  if (layout_.count() == 0 || position <= 0) return 0;
  int i = layout_.IndexAt(position);
  const float hidden = position - layout_.CellStart(i);
  // Past the cell's middle (or in the gap after it) the next one starts the view.
  if (hidden > layout_.CellSize(i) / 2 && i + 1 < layout_.count()) ++i;
  // Cell 0 answers 0 rather than its own start, so the padding before it shows.
  auto startOf = [&](int cell) { return cell == 0 ? 0.0f : layout_.CellStart(cell) - layout_.spacing(); };
  while (i > 0 && startOf(i) > end) --i;
  return Mathf::Clamp(startOf(i), 0.0f, end);
}

void RecycledList::FollowViewSize() {
  const float size = ViewSize();
  if (std::fabs(size - viewSize_) < 0.5f) return;
  // A negative stored size means no rows were placed yet: the length is noted and the scroll left
  // alone.
  const bool first = viewSize_ < 0;
  viewSize_ = size;
  // A resized window reshapes the view: the player's rows still start at a
  // whole one, the scroll inside the new end, and the rows it now reaches are made.
  if (!first && layout_.count() > 0) set_scrollPosition(WholeCellPosition(position_));
}

void RecycledList::Update() {
  // Without a live source the flag stays up, and the reload happens once there is one.
  if (needsReload_ && Delegate()) ReloadData();
  // During a tween the container isn't read back and a resize waits until the tween has ended.
  if (!tween_.active) {
    FollowFreeScroll(ReadScrollRect());
    FollowViewSize();
    return;
  }
  tween_.elapsed += Time::deltaTime();
  // The duration is above 0 here, since JumpToDataIndex finishes other jumps at once.
  float t = Mathf::Clamp01(tween_.elapsed / tween_.duration);
  set_scrollPosition(tween_.from + (tween_.to - tween_.from) * Ease(tween_.type, t));
  if (t >= 1) {
    // The callback is moved out and the tween reset before it runs, so it may start another jump
    // without that one being wiped.
    auto done = std::move(tween_.done);
    tween_ = Tween{};
    scrollingChanged.Invoke(this, false);
    if (done) done();
  }
}

void RecycledList::RemapRefs(const RefRemap& remap) {
  remap(scrollRect);
  remap(Container);
  // A source inside the copied tree becomes the copy's.
  remap(sourceLife_);
  // source_ is a plain pointer that remapping can't reach, so it is derived again from the
  // remapped object. A source that isn't an engine object stays shared with the list copied from.
  if (sourceLife_.IsSet()) source_ = dynamic_cast<IRecycledListDataSource*>(sourceLife_.get());
  // Views copied along with the content are reused, not left showing stale rows.
  Transform* root = transform() ? transform()->root() : nullptr;
  for (auto& [view, key] : adopt_) {
    remap(view);
    // Only views under this list's root are pooled, each under its template's key so that
    // GetCellView finds it.
    if (view && root && view->transform()->IsChildOf(root)) {
      pool_[key].push_back(view);
      origin_[view.get()] = key;
    }
  }
  adopt_.clear();
  needsReload_ = true;
}

}  // namespace engine
