#pragma once
// Lucky items of a play: bonus objects on the play field that the player
// catches with a tap on the press line. A caught item stays active for a
// while on the real-time clock, adding to the score factor and perhaps
// sparing the player's health. This is the base item with its touch box and
// activation timer, and the settings of one item type.
#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace game {

enum class LuckyItemType : int {
  LuckyStar = 0,           // offered when the player loses health
  LuckyStarItemBoost = 1,  // offered by the pre-play boost or an advertising reward
};

class LuckyItem;

struct LuckyItemInfo {
  LuckyItemType type = LuckyItemType::LuckyStar;
  int numberItemMax = -1;     // -1: no limit
  int probabilityActive = 0;  // percent
  float timeActivating = 0;   // seconds, real time
  engine::Ref<LuckyItem> itemTemplate;
  float scoreBoostRate = 0;  // added to the score factor while active
  bool isNotLoseHpWhenTouchWrong = false;
  bool isNotLoseHPWhenMissNote = false;
};

class LuckyItem : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "LuckyItem"; }

  float offsetTouchX = 2.0f;  // half sizes of the touch box, world units
  float offsetTouchY = 2.0f;
  static constexpr float kEdgeRounding = 1e-3f;  // world units a touch on the box's edge may miss it by
  const LuckyItemInfo* info = nullptr;           // the controller's, not owned
  bool isStarted = false;
  bool isActivated = false;
  float timeStartActivating = 0;

  virtual bool IsActivating() const;
  virtual bool CanActivate() const { return true; }
  void Update() override;
  virtual void OnFinishActivating() {}
  // A catch; an active item keeps its timer.
  virtual void OnActivate();
  // Leaves the field uncaught.
  virtual void End();
  virtual void Init(const LuckyItemInfo& settings);

  // Only x and y count; the box edges catch too.
  bool IsTouched(engine::Vector3 point) const;
  bool IsStarted() const { return isStarted; }
  float ScoreBoostRate() const { return info ? info->scoreBoostRate : 0; }
  bool IsNotLoseHpWhenTouchWrong() const { return info && info->isNotLoseHpWhenTouchWrong; }
  bool IsNoteLoseHpWhenMissNote() const { return info && info->isNotLoseHPWhenMissNote; }
};

}  // namespace game
