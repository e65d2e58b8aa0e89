#pragma once
// A challenge play's counts changed (a score update, a missed note): the
// running record, for the handlers that watch a challenge break and the
// live goal text. One pushed before a handler registers waits for it.
#include <memory>

#include "online/play/MatchRecorder.h"
#include "progression/activities/MatchRecordActivity.h"

namespace game {

// What a live update carries: the play's own record, not a copy.
class ChallengeLiveUpdateData {
 public:
  explicit ChallengeLiveUpdateData(std::shared_ptr<MatchRecorder> record) : record_(std::move(record)) {}

  const std::shared_ptr<MatchRecorder>& MatchRecord() const { return record_; }
  // A play that has scored nothing yet, for a goal text shown before the first note.
  static std::shared_ptr<ChallengeLiveUpdateData> CreateEmpty() {
    return std::make_shared<ChallengeLiveUpdateData>(std::make_shared<MatchRecorder>());
  }

 private:
  std::shared_ptr<MatchRecorder> record_;
};

class ChallengeLiveUpdateActivity : public MatchRecordActivity {
 public:
  using MatchRecordActivity::MatchRecordActivity;
  // A new payload on every call, around the same record.
  std::shared_ptr<ChallengeLiveUpdateData> GetData() const {
    return std::make_shared<ChallengeLiveUpdateData>(Record());
  }
};

}  // namespace game
