#pragma once
// Base record of a chart-event rule: which occurrence it answers, the
// listeners bound to it and how long to wait before firing.
#include <string>

#include "engine/objects/SceneEvent.h"

namespace game {
namespace Kez {
enum class EventType { GENERATE_NOTE = 0, TOUCHED_NOTE = 1, DATA_MUSIC_TRIGGER = 2, MISS_NOTE = 3, NONE = 4 };
const char* EventTypeName(EventType type);
}  // namespace Kez

using NoteEventType = Kez::EventType;

class EventItem {
 public:
  std::string name;
  Kez::EventType eventType = Kez::EventType::NONE;
  engine::SceneEvent<> onTrigger;
  float delayTime = 0;

  virtual ~EventItem() = default;
};

}  // namespace game
