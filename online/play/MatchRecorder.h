#pragma once
// The record of one song play: what was played, how it went and which lanes
// were pressed. Made by the play controller when a level starts, filled when
// the play ends, then read by the result screens, achievements and challenges.
#include <memory>
#include <string>
#include <vector>

#include "base/config/LevelModes.h"
#include "engine/text/DateTime.h"
#include "progression/economy/IAchievementEvent.h"

namespace game {

class MatchRecorder {
 public:
  MatchRecorder() = default;
  virtual ~MatchRecorder() = default;

  int Score = 0;
  int PerfectCount = 0;
  int GoodCount = 0;
  int CoolCount = 0;
  int MissCount = 0;
  int TopPercent = 0;
  engine::DateTime Date = engine::DateTime::MinValue;
  ::game::Difficulty Difficulty = ::game::Difficulty::easy;
  int Week = 0;
  std::string WeekId;
  bool IsClearWeek = false;
  bool IsTryWeek = false;
  std::string SongId;
  float Accuracy = 0;
  bool IsWin = true;

  // Lane numbers pressed during the play, each once, in first-press order.
  std::vector<int> pressedLanes;

  // Plays the player did not play alone. Their scores, PP and rankings are
  // never posted to a leaderboard; the play controller sets these as the
  // play runs.
  bool isAutoPlay = false;
  bool isBotPlay = false;
  bool usedDebugSkip = false;
  bool CanPostScore() const { return !isAutoPlay && !isBotPlay && !usedDebugSkip; }
  // The custom start and end seconds chosen in the song options (0: none),
  // kept with the play so what judges it later reads this play's choice.
  int startTimeCustom = 0;
  int endTimeCustom = 0;

  // Every reader of the mode goes through here, so a variant can pin it.
  virtual ::game::GameMode GameMode() const { return gameMode_; }
  void SetGameMode(::game::GameMode mode) { gameMode_ = mode; }

  void AddPressedLane(int lane);
  int PressedLaneCount() const;

  // The line the play controller logs when it announces a finished song.
  std::string ToString() const;

 private:
  ::game::GameMode gameMode_ = ::game::GameMode::FreePlay;
};

class IAchievementFilter;

// A play that broke a challenge, with the condition that broke it.
class BrokeChallengeContext : public IAchievementEvent {
 public:
  BrokeChallengeContext(std::shared_ptr<::game::MatchRecorder> matchRecorder,
                        std::shared_ptr<IAchievementFilter> filter)
      : matchRecorder_(std::move(matchRecorder)), filter_(std::move(filter)) {}

  const std::shared_ptr<::game::MatchRecorder>& MatchRecorder() const { return matchRecorder_; }
  const std::shared_ptr<IAchievementFilter>& Filter() const { return filter_; }

 private:
  std::shared_ptr<::game::MatchRecorder> matchRecorder_;
  std::shared_ptr<IAchievementFilter> filter_;
};

}  // namespace game
