#pragma once
// The shared base of the achievement kinds: an authored record with an id,
// pictures, texts with keywords and per-language contents, rewards and its
// condition filters. Before it asks a filter anything it writes its id into
// the filter, since counting filters keep their counts under that id.
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Fields.h"
#include "engine/resources/DataAsset.h"
#include "progression/achievements/IAchievement.h"
#include "progression/conditions/BaseAchievementFilter.h"

namespace game {

class BaseAchievement : public engine::DataAsset, public IAchievement {
 public:
  std::string id;
  std::shared_ptr<engine::Sprite> icon;
  RewardList rewards;
  bool usedSongOrWeekSprite = false;
  std::string title;
  std::string content;
  std::vector<std::string> contents;
  FilterList filters;

  const std::string& Id() const final { return id; }
  std::shared_ptr<engine::Sprite> Icon() const final { return icon; }
  std::shared_ptr<engine::Sprite> SecondaryIcon() const final;
  std::string Title() const final;
  std::string Content() const final;
  bool Collected() const final;
  bool UseAvatarAchievementFilter() const final;
  const RewardList& Rewards() const final { return rewards; }
  ::game::AchievementProgress Progress() override;
  bool IsMatched(const IGameActivity* activity) override = 0;

  // Whether the achievement list shows the record.
  virtual bool Show() const = 0;

  const std::string& ContentOriginal() const { return content; }
  void SetContentOriginal(const std::string& text) { content = text; }
  const FilterList& Filters() const { return filters; }

  std::string TypeName() const override;

  // Pictures, rewards and filters are references, read apart.
  static void DescribeFields(engine::FieldList<BaseAchievement>& f) {
    f.Add("id", &BaseAchievement::id);
    f.Add("usedSongOrWeekSprite", &BaseAchievement::usedSongOrWeekSprite);
    f.Add("title", &BaseAchievement::title);
    f.Add("content", &BaseAchievement::content);
    f.Add("contents", &BaseAchievement::contents);
  }

 protected:
  // The filters that fill the texts' keywords, in order.
  virtual std::vector<const IKeywordFilter*> KeyworkFilters() const;
  // Every filter is asked (counting filters record their matches even when
  // another one fails); true when all matched.
  bool AskAllFilters(const IGameActivity& activity);
  // AskAllFilters, and on a match the collected flag is stored at once.
  bool CollectWhenAllMatch(const IGameActivity& activity);
  // Refuses the tutorial song's finished plays.
  static bool IsTutorialPlay(const IGameActivity& activity);

 private:
  std::string ContentByLanguage() const;
  std::string FillKeywords(std::string text) const;
};

using AchievementPtr = std::shared_ptr<BaseAchievement>;
using AchievementList = std::vector<AchievementPtr>;

}  // namespace game
