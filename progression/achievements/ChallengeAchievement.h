#pragma once
// One playable task of a challenge: a song, a difficulty, the modes it may
// be played in and goal filters a finished play must meet. It judges a play
// (never storing a collected flag), tells a running play that a goal is out
// of reach, describes its goals, and remembers per challenge whether the
// player got over it by playing or by a rewarded advertisement.
#include <memory>
#include <string>
#include <vector>

#include "base/config/LevelModes.h"
#include "progression/achievements/BaseAchievement.h"

namespace game {

class SongFilter;
class MatchRecorder;
class MatchRecordEvent;

class ChallengeAchievement : public BaseAchievement {
 public:
  std::shared_ptr<SongFilter> songFilter;
  Difficulty difficultMode = Difficulty::normal;
  std::vector<GameMode> gameModes;

  bool Show() const override { return true; }
  // Only a finished play; every goal is asked. Nothing is stored.
  bool IsMatched(const IGameActivity* activity) override;

  // The id of the song filter's song; "" when it names none.
  std::string SongId() const;
  // The task's song is on this device's list (SongId is empty otherwise).
  bool HasSong() const { return !SongId().empty(); }
  // The title as the screens show it: while the song that would fill it is
  // not on the list, its song keywords read `kUnknownSong`.
  std::string ShownTitle() const;
  static constexpr const char* kUnknownSong = "???";
  // The task's picture: its song's opponent, or the "no picture" art.
  std::shared_ptr<engine::Sprite> SongIcon() const;
  static constexpr const char* kNoPicturePath = "achievements/icons/no-picture";
  Difficulty DifficultMode() const { return difficultMode; }
  // As authored; free play alone when none is.
  std::vector<GameMode> GameModes() const;
  // Every goal's description, one a line.
  std::string Description() const;
  // Whether a goal judging the record is already out of reach.
  bool IsBroken(const MatchRecorder& record) const;
  // The first goal the running record already rules out; none while all can still be met.
  FilterPtr BreakingFilter(const MatchRecorder& record) const;
  // The coloured line of each result goal, one a line.
  std::string DescribeResult(const MatchRecorder& record) const;
  // "- " and the line of each result goal for a finished play.
  std::string DescribeResultCondition(const MatchRecordEvent& event) const;

  void MarkGotOver(const std::string& challengeId) const;
  void MarkGotOverByAds(const std::string& challengeId) const;
  bool HasGotOver(const std::string& challengeId) const;
  bool HasGotOverByAds(const std::string& challengeId) const;

  static void DescribeFields(engine::FieldList<ChallengeAchievement>& f) {
    f.Base<BaseAchievement>();
    f.Add("difficultMode", &ChallengeAchievement::difficultMode);
    f.Add("gameModes", &ChallengeAchievement::gameModes);
  }

 protected:
  std::vector<const IKeywordFilter*> KeyworkFilters() const override;

 private:
  std::vector<IResultFilter*> ResultFilters() const;
};

using ChallengeAchievementPtr = std::shared_ptr<ChallengeAchievement>;

}  // namespace game
