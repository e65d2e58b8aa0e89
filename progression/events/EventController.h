#pragma once
// The regular event's scene: the event's name, one row per week with a
// reward row after each week that has rewards, Next and Quit. Next claims
// the rewards of the week cleared last when they wait, else plays the next
// week's first song in event mode; Quit leaves event mode for the hub.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/songs/SongCatalogueRecords.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "progression/events/WeekEventItem.h"
#include "progression/events/WeekEventRegularItemUI.h"
#include "progression/events/WeekEventRewardRegularItemUI.h"
#include "ui/toolkit/SceneController.h"

namespace game {

class EventController : public SceneController {
 public:
  std::string TypeName() const override { return "EventController"; }

  static constexpr float kScrollSeconds = 2;
  static constexpr float kRewardPanelSeconds = 3;

  engine::Ref<engine::Transform> tListHolder;
  engine::Ref<engine::GameObject> gWeekItem;
  engine::Ref<engine::GameObject> gRewardItem;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Button> btnNext;
  engine::Ref<engine::Button> btnQuit;
  // The received-reward panel, hidden until a claim shows it.
  engine::Ref<WeekEventItem> gRewardReceive;
  // What the received panel stands on, shown and hidden with it; none: the panel alone.
  engine::Ref<engine::GameObject> gRewardCover;
  // The event record's own rewards of the week cleared last, offered while
  // they wait: a tap claims them through ReceiveReward.
  engine::Ref<WeekEventItem> gEventDataReward;
  // How much of the list's foot the offer takes while it shows.
  float offerRoom = 0;
  // When set, runs as the offer shows in place of the list's making that
  // room: the scene's layouts make it in every shape of the window.
  std::function<void()> onOfferShown;
  engine::Ref<engine::ScrollRect> scrollbar;
  // The room between two rows of the list, half of it at its ends.
  float rowGap = 10;

  // A copy: the scene keeps showing the event it was opened on.
  std::shared_ptr<EventDataMaster> eventDataMaster;
  const EventWeekData* clearedWeekData = nullptr;
  engine::Ref<WeekEventRegularItemUI> clearedWeekItem;
  engine::Ref<WeekEventRewardRegularItemUI> clearedRewardItem;

  void Start() override;
  void BuildWeekList();
  // The list's scroll position it opens at: currentWeek / count, moved the
  // least so that the week it opens on stands whole in the view; the top
  // when the whole list fits.
  float OpeningScroll() const;
  void OnClickNext();
  void OnClickQuit();
  // Grants the week once (mark, rewards, one save); false when nothing was
  // granted (claimed already, or no reward of it is known).
  bool HandleReceiveReward(const std::string& eventId, const EventWeekData& weekData);
  // A week's event rewards claimed from a reward item: the panel shows them,
  // the week is granted once, and 3 s later the scene opens anew.
  void ReceiveReward(const std::vector<EventReward>& rewards, int weekIndex);
  engine::Routine ReloadAfterReward();
  // Shows the event record's rewards of the week cleared last, when they wait.
  void OfferEventDataRewards();

 private:
  // A copy of the template at the list's end, named `name`.
  engine::GameObject* AddRow(engine::GameObject* prefab, const std::string& name);
  // The list's height: every row's own and the gaps.
  float ListHeight() const;
  // Animates the list to its opening position.
  engine::Routine ScrollToCurrentWeek();
  int currentWeek_ = 0;
  float rowsHeight_ = 0;                            // the rows made so far, from the list's foot
  std::vector<std::pair<float, float>> weekSpans_;  // each week row's foot and top, from the list's foot
  bool startingPlay_ = false;
  bool receiving_ = false;
};

}  // namespace game
