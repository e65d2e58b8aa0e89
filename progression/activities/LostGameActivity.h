#pragma once
// A play that was lost. It leaves the queue after the first pass that
// offers it, whether a handler took it or not.
#include "progression/activities/MatchRecordActivity.h"

namespace game {

class LostGameActivity : public MatchRecordActivity {
 public:
  using MatchRecordActivity::MatchRecordActivity;
  bool DiscardWhenUnhandled() const override { return true; }
};

}  // namespace game
