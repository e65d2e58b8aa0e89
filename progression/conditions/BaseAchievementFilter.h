#pragma once
// The base of every condition filter: an authored data asset that an
// achievement or a challenge task asks about each game activity. The owner
// writes its id into `achievementId` right before it asks; counting filters
// keep their counts under that id.
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Fields.h"
#include "engine/resources/DataAsset.h"
#include "progression/conditions/FilterInterfaces.h"

namespace game {

class BaseAchievementFilter : public engine::DataAsset, public IAchievementFilter {
 public:
  // Not saved with the asset: the owner stamps it.
  std::string achievementId;

  void SetAchievementId(const std::string& id) { achievementId = id; }

  ::game::AchievementProgress Progress() const override = 0;
  bool IsMatched(const IAchievementEvent* event) override = 0;
  // A readable text of the condition.
  virtual std::string Description() const = 0;
  // Whether an achievement can take an avatar picture through this filter:
  // by default, whether the filter lends one itself.
  virtual bool IsAvatarAchievementFilter() const;

  std::string TypeName() const override;

  static void DescribeFields(engine::FieldList<BaseAchievementFilter>& f) {
    f.Add("achievementId", &BaseAchievementFilter::achievementId).NotSerialized();
  }
};

using FilterPtr = std::shared_ptr<BaseAchievementFilter>;
using FilterList = std::vector<FilterPtr>;

}  // namespace game
