#pragma once
// The questions a condition filter answers. Every filter answers
// IAchievementFilter; the others are capabilities a filter may add:
// filling keywords into an achievement's texts, judging the record of a
// running play, and lending an avatar picture.
#include <memory>
#include <string>

#include "engine/image/Sprite.h"
#include "progression/economy/AchievementProgress.h"
#include "progression/economy/IAchievementEvent.h"

namespace game {

class MatchRecorder;
class MatchRecordEvent;

class IAchievementFilter {
 public:
  virtual ~IAchievementFilter() = default;
  // Progress first, as the filter base declares its slots.
  virtual ::game::AchievementProgress Progress() const = 0;
  // None and kinds the filter does not read answer false. Counting
  // filters record the match, so a call is not free of effects.
  virtual bool IsMatched(const IAchievementEvent* event) = 0;
};

class IKeywordFilter {
 public:
  virtual ~IKeywordFilter() = default;
  // The text with this filter's "~keyword~" names filled; the rest unchanged.
  virtual std::string ReplaceKeywords(const std::string& text) const = 0;
};

class IResultFilter {
 public:
  virtual ~IResultFilter() = default;
  // Whether the record of a play, possibly still running, already rules the
  // condition out however the play goes on.
  virtual bool IsBroken(const MatchRecorder& record) const = 0;
  // One line of rich text: the condition and what the record reached,
  // coloured by whether the record meets it.
  virtual std::string DescribeResult(const MatchRecorder& record) const = 0;
  // The same line for a finished play, coloured by the filter's own
  // IsMatched on the event.
  virtual std::string DescribeResultCondition(const MatchRecordEvent& event) = 0;
};

class IAvatarIconFilter {
 public:
  virtual ~IAvatarIconFilter() = default;
  // The picture of the filter's song or week; none when it has none.
  virtual std::shared_ptr<engine::Sprite> Icon() const = 0;
};

}  // namespace game
