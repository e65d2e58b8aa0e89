#pragma once
// A consumer of the activity centre. Each handler class lists the activity
// kinds it takes (simple class names, as HandlesActivitiesAttribute compares
// them); the centre hands it only those, and tells handlers apart by Id.
#include <memory>
#include <string>
#include <vector>

namespace game {

class GameActivity;

struct HandlesActivitiesAttribute {
  std::vector<std::string> types;
  // True when a listed name equals the kind's simple name; false for an empty list.
  bool Handles(const std::string& kind) const;
};

class GameActivityHandler {
 public:
  virtual ~GameActivityHandler() = default;
  virtual const std::string& Id() const = 0;
  virtual void Handle(const std::shared_ptr<GameActivity>& activity) = 0;
  // The class's own list, the same object for every handler of the class.
  virtual const HandlesActivitiesAttribute& HandledActivities() const = 0;
};

}  // namespace game
