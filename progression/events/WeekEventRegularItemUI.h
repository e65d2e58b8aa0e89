#pragma once
// One week of the event scene's list: name, difficulty icon, a background
// tinted by the player's progress, finished and next marks, track names.
#include <string>
#include <vector>

#include "content/songs/SongCatalogueRecords.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class WeekEventRegularItemUI : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "WeekEventRegularItemUI"; }

  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::GameObject> iconEasy, iconNormal, iconHard, iconHell;
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::GameObject> gFinished;
  engine::Ref<engine::GameObject> gNext;
  std::vector<engine::Ref<engine::Text>> listTxtTrackName;

  // index: the week's place in the event, count: the event's weeks.
  void SetData(int index, int count, const EventWeekData& weekData);

  void RemapRefs(const engine::RefRemap& remap) override {
    for (auto& t : listTxtTrackName) remap(t);
  }
};

}  // namespace game
