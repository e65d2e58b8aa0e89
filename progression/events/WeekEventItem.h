#pragma once
// A row of an event's week list in one of two kinds: a week (name, the
// difficulty as a word, track names) or a week's rewards with a claim. The
// event scene keeps one as its received-reward panel.
#include <string>
#include <vector>

#include "content/songs/SongCatalogueRecords.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class WeekEventItem : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "WeekEventItem"; }

  enum class RowType : int { week = 0, reward = 1 };

  RowType type = RowType::week;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Text> txtHardMode;
  engine::Ref<engine::GameObject> gGlow;
  engine::Ref<engine::GameObject> gFinished;
  engine::Ref<engine::GameObject> gNext;
  std::vector<engine::Ref<engine::Text>> listTxtTrackName;
  engine::Ref<engine::Transform> tRewardHolder;
  engine::Ref<engine::GameObject> gPrefabRewardItem;
  EventWeekSetting weekSetting;
  std::vector<EventReward> listReward;

  void SetData(const EventWeekSetting& setting);
  // An empty list changes nothing: its first reward decides everything.
  void SetData(const std::vector<EventReward>& rewards);

  // The fixed caption of a reward kind.
  static const char* RewardCaption(EventRewardType type);
  // The difficulty's name in capitals, or its number.
  static std::string HardModeText(Difficulty mode);

  void RemapRefs(const engine::RefRemap& remap) override {
    for (auto& t : listTxtTrackName) remap(t);
  }

 private:
  void Claim();
  bool hasClaim_ = false;
};

}  // namespace game
