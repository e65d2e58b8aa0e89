#pragma once
// A condition on the week of the song played, named by number or by week
// id, over the current song list. It lends the week's singer and number to
// an achievement's texts and the week's first opponent icon as the avatar
// picture. The presets give the week that unlocks each extra mode.
#include <memory>
#include <string>

#include "progression/conditions/BaseAchievementFilter.h"

namespace game {

class Song;

class WeekFilter : public BaseAchievementFilter, public IAvatarIconFilter, public IKeywordFilter {
 public:
  int week = 0;
  std::string weekId;
  bool useWeekId = false;

  // New filters on every call: the smaller of the mode's unlock week and
  // the highest week on show, as they stand now.
  static std::shared_ptr<WeekFilter> ChallengeWeekFilter();
  static std::shared_ptr<WeekFilter> TwoDrummelWeekFilter();
  static std::shared_ptr<WeekFilter> NoteUpWeekFilter();
  static std::shared_ptr<WeekFilter> BouncewayWeekFilter();
  static std::shared_ptr<WeekFilter> ShootingWeekFilter();

  bool UseWeekId() const { return useWeekId; }
  // By id: the week of the first song carrying the id (0 when none does).
  int Week() const;
  std::shared_ptr<Song> GetFirstSong() const;

  ::game::AchievementProgress Progress() const override { return ::game::AchievementProgress::None(); }
  bool IsMatched(const IAchievementEvent* event) override;
  // "Play at 3rd week"; a week below 1 is written as its number, an id as it stands.
  std::string Description() const override;
  std::shared_ptr<engine::Sprite> Icon() const final;
  // "~singer~" and "~week~" from the week's first song; unchanged without one.
  std::string ReplaceKeywords(const std::string& text) const final;

  static void DescribeFields(engine::FieldList<WeekFilter>& f) {
    f.Base<BaseAchievementFilter>();
    f.Add("week", &WeekFilter::week);
    f.Add("weekId", &WeekFilter::weekId);
    f.Add("useWeekId", &WeekFilter::useWeekId);
  }

 private:
  static std::shared_ptr<WeekFilter> UnlockWeek(int unlockWeek);
};

}  // namespace game
