#pragma once
// The mode screen's way into the regular event running now: shown only while
// there is one and the local banner is off, with the event's name and
// description; a click makes it the current event and opens its scene.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"

namespace game {

struct EventDataMaster;

class LevelController;

class RegularEventButtonController : public engine::CopyableComponent<RegularEventButtonController, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "RegularEventButtonController"; }
  // How much wider than measured a description's line may be drawn.
  static constexpr float kLinesRoom = 1.05f;

  engine::Ref<engine::Text> eventNameText;
  engine::Ref<engine::Text> eventDescriptionText;
  // The level whose event service tells the running event; handed in by the screen's wiring.
  engine::Ref<LevelController> level;

  void Start() override;
  void OnDestroy() override;
  void UpdateInfo();
  void OnClick();

 private:
  // The description's own type size, the largest its lines are set at.
  int linesType_ = -1;
  const EventDataMaster* ActiveRegularEvent() const;
  int loadToken_ = 0;
};

}  // namespace game
