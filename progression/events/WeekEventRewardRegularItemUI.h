#pragma once
// The reward row after a week of the event scene's list: the week's rewards
// and, once the week is cleared and not yet claimed, a click that claims them.
#include <string>

#include "content/songs/SongCatalogueRecords.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class WeekEventRewardRegularItemUI : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "WeekEventRewardRegularItemUI"; }

  engine::Ref<engine::Image> bg;
  engine::Ref<engine::GameObject> gFinished;
  engine::Ref<engine::GameObject> gNext;
  engine::Ref<engine::Transform> tRewardHolder;
  engine::Ref<engine::GameObject> gPrefabRewardItem;

  void SetData(const std::string& eventId, int index, int count, const EventWeekData& weekData);
  void UpdateReceivedRewardStatus(bool reached, bool received);
  // Takes no further click: the claim button goes at once.
  void RemoveClaimButton();

 private:
  void Claim();
  std::string eventId_;
  EventWeekData weekData_;
};

}  // namespace game
