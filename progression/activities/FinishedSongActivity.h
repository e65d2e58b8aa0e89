#pragma once
// A play that reached the end of its song.
#include "progression/activities/MatchRecordActivity.h"

namespace game {

class FinishedSongActivity : public MatchRecordActivity {
 public:
  using MatchRecordActivity::MatchRecordActivity;
};

}  // namespace game
