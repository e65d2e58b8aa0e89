#pragma once
// What the chart event handler asks of the running play: perform the effect
// a timed chart event names (zoom, focus, shake, ...). The play's effects
// link implements it; the play scene hands it down to the handler.
namespace game {

class NoteEventItem;

class IChartEventTarget {
 public:
  virtual ~IChartEventTarget() = default;
  virtual void HandleEvent(NoteEventItem& item) = 0;
};

}  // namespace game
