#pragma once
// The play's way to its lucky items: generation attempts by type, catches by
// a touch on the press line, the score factor and the health protections
// now in force, over every controller of the scene.
#include <string>
#include <vector>

#include "core/play/controller/PlayServices.h"
#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "progression/rewards/LuckyItemController.h"

namespace game {

class LuckyItemManager : public engine::Behaviour, public ILuckyItems {
 public:
  std::string TypeName() const override { return "LuckyItemManager"; }
  // The latest manager; gone with its scene.
  static inline engine::Ref<LuckyItemManager> ins;

  std::vector<engine::Ref<LuckyItemController>> luckyItemsController;

  void Awake() override;

  LuckyItemController* GetListLuckyItemsByType(LuckyItemType type) const;
  void GenerateLuckyItem(LuckyItemType type);
  // At most one item is caught: the lowest in the box, the highest for notes moving up.
  bool HandleTouch(engine::Vector3 point, bool isNoteDownToUp);
  float GetScoreBoost() override;
  bool IsNotLoseHpWhenTouchWrong() override;
  bool IsNotLoseHpWhenMissNote() override;

  // The play's seam.
  bool HandleTouch(float x, float y, int touchIndex, bool noteDownToUp) override;
  void GenerateLuckyItem(int kind) override { GenerateLuckyItem(static_cast<LuckyItemType>(kind)); }

 private:
  template <class Each>
  void ForEachActive(Each each) const;
};

}  // namespace game
