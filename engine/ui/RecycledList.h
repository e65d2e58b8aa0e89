#pragma once
// A scrolling list that keeps views only for the cells in sight (plus a
// small look-ahead) and reuses the views of cells scrolled away. A data
// source answers how many cells there are, how long each one is along the
// scroll axis, and fills a view for a cell; it takes views from the list with
// GetCellView(template), recycled or new copies of that template.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Transform.h"
#include "engine/ui/RecycledListLayout.h"

namespace engine {

class RecycledList;
class RectTransform;
class ScrollRect;

// Base of a cell's view: the list sets the indices before each use.
class RecycledCellView : public Behaviour {
 public:
  // Views made from templates with the same identifier share one pool
  // (empty: the template object itself is the key).
  std::string cellIdentifier;
  int dataIndex = -1;
  int cellIndex = -1;
  bool active = false;
  // Redraws the view from its data; RefreshActiveCellViews calls it.
  virtual void RefreshCellView() {}

 protected:
  RecycledCellView() = default;
  RecycledCellView(const RecycledCellView&) = default;
};

struct IRecycledListDataSource {
  virtual ~IRecycledListDataSource() = default;
  virtual int GetNumberOfCells(RecycledList* list) = 0;
  virtual float GetCellViewSize(RecycledList* list, int dataIndex) = 0;
  virtual RecycledCellView* GetCellView(RecycledList* list, int dataIndex, int cellIndex) = 0;
};

class RecycledList : public CopyableComponent<RecycledList, Behaviour> {
 public:
  enum class ScrollDirection { Vertical, Horizontal };
  enum class TweenType { immediate, linear, easeInOutQuad, easeOutBack };

  RecycledList() = default;
  // A copy keeps the settings and the source, not the views (it reloads).
  RecycledList(const RecycledList& other);

  ScrollDirection scrollDirection = ScrollDirection::Vertical;
  float spacing = 0;
  float paddingStart = 0;  // top or left
  float paddingEnd = 0;    // bottom or right
  float lookAhead = 100;   // extra length kept alive on each side of the view
  Ref<ScrollRect> scrollRect;
  Ref<RectTransform> Container;  // parent of the cell views (the scroll content when none)
  // Raised with true when the list starts scrolling (a jump animation, or a
  // finger's drag, fling or wheel moving its view) and false when it stops.
  Event<RecycledList*, bool> scrollingChanged;

  IRecycledListDataSource* Delegate() const;
  // Setting a source reloads the list at its next update (or at ReloadData).
  void set_Delegate(IRecycledListDataSource* source);

  // Rebuilds from the source: every view is recycled, the sizes are asked
  // again and the list scrolls to factor x its scrollable length (0 start, 1 end).
  void ReloadData(float scrollPositionFactor = 0);
  // Calls RefreshCellView on every view in use.
  void RefreshActiveCellViews();
  // Destroys the views waiting for reuse.
  void ClearRecycled();
  // Recycles every view in use.
  void ClearActive();

  // A view made from the template: one of its pool, else a new copy under the container.
  RecycledCellView* GetCellView(RecycledCellView* cellTemplate);

  // Scrolls so that a point of the cell (cellOffset 0 leading edge .. 1
  // trailing) sits at a point of the view (scrollerOffset 0 .. 1). Animated
  // over tweenTime scaled seconds unless immediate; onComplete runs at the end.
  void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, bool useSpacing = true,
                       TweenType tweenType = TweenType::immediate, float tweenTime = 0,
                       std::function<void()> onComplete = nullptr);

  // Pixels scrolled from the start along the axis.
  float scrollPosition() const { return position_; }
  void set_scrollPosition(float p);
  float ScrollSize() const;
  float ViewSize() const;
  int NumberOfCells() const { return layout_.count(); }
  float GetScrollPositionForDataIndex(int dataIndex, float cellOffset = 0, bool useSpacing = true) const;

  // The cells with views, first to last; -1 when none.
  int StartDataIndex() const { return activeFirst_; }
  int EndDataIndex() const { return activeLast_; }
  // The first cell at least partly inside the view itself.
  int firstVisibleIndex() const;
  // The position nearest this one that starts the view at a whole cell (its
  // spacing in front shown), else the list's start or end.
  float WholeCellPosition(float position) const;
  std::vector<RecycledCellView*> ActiveCellViews() const;
  RecycledCellView* GetCellViewAtDataIndex(int dataIndex) const;
  size_t recycledCount() const;
  bool isTweening() const { return tween_.active; }

  void Update() override;
  void RemapRefs(const RefRemap& remap) override;

 private:
  RectTransform* ContainerRect() const;
  void ApplyScroll();
  void RefreshVisible();
  void Recycle(RecycledCellView* v);
  void Place(RecycledCellView* v, int dataIndex);
  // Follows the view the scroll rect moved; true when it moved.
  bool ReadScrollRect();
  // Raises the scrolling events of a move by the scroll rect: its start, and
  // its stop once the view rests, let go and without speed.
  void FollowFreeScroll(bool moved);
  void FollowViewSize();
  std::string PoolKey(const RecycledCellView* v) const;

  struct Tween {
    bool active = false;
    float from = 0, to = 0, duration = 0, elapsed = 0;
    TweenType type = TweenType::immediate;
    std::function<void()> done;
  };

  IRecycledListDataSource* source_ = nullptr;
  Ref<Object> sourceLife_;  // when the source is an engine object: its life
  bool needsReload_ = false;
  RecycledListLayout layout_;
  float position_ = 0;
  std::map<int, Ref<RecycledCellView>> active_;
  std::map<std::string, std::vector<Ref<RecycledCellView>>> pool_;
  std::map<const RecycledCellView*, std::string> origin_;  // view -> its template's key
  int activeFirst_ = -1, activeLast_ = -1;
  Tween tween_;
  // Views of the list this one was copied from; their copies join this pool.
  std::vector<std::pair<Ref<RecycledCellView>, std::string>> adopt_;
  bool refreshing_ = false;     // inside the source's GetCellView
  float viewSize_ = -1;         // the view's length the rows were last placed for
  bool freeScrolling_ = false;  // the scroll rect moves the view (not a jump)
};

}  // namespace engine
