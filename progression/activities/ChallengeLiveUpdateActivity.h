#pragma once
// A challenge play's counts changed (a score update, a missed note): the
// running record, for the handlers that watch a challenge break.
#include "progression/activities/MatchRecordActivity.h"

namespace game {

class ChallengeLiveUpdateActivity : public MatchRecordActivity {
 public:
  using MatchRecordActivity::MatchRecordActivity;
  // Stale once the play moved on: a pass that nobody takes it in drops it.
  bool DiscardWhenUnhandled() const override { return true; }
};

}  // namespace game
