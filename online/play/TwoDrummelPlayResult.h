#pragma once
// The record of a two-player versus play: whatever mode it stores, it
// reports the versus mode.
#include "online/play/MatchRecorder.h"

namespace game {

class TwoDrummelPlayResult : public MatchRecorder {
 public:
  ::game::GameMode GameMode() const override { return ::game::GameMode::TwoDrummel; }
};

}  // namespace game
