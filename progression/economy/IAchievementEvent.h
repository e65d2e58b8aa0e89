#pragma once
// What the achievement and challenge conditions are asked about. Each kind
// carries one payload; a condition checks the kind first and answers no to
// any kind it does not read.
namespace game {

class IAchievementEvent {
 public:
  virtual ~IAchievementEvent() = default;
};

}  // namespace game
