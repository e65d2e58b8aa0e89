#pragma once
// A scene counter: keeps a number, shows it between a prefix and a suffix
// and as a fill between two bounds, and fires the first range a counting
// step lands in. Driven by events set in the scene.
#include <string>
#include <vector>

#include "core/scoring/GameValueChangeEventHandler.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
using namespace engine;

class GameCounter : public Behaviour {
 public:
  std::string TypeName() const override { return "GameCounter"; }

  std::string counterID;
  Ref<Text> counterText;
  Ref<Image> progressBar;
  float minCount = 0;
  float maxCount = 0;
  float currentCount = 0;
  std::string prefixCounterText;
  std::string afterFixCounterText;
  float offsetCountDisplay = 0;
  std::vector<GameCounterEvent> listEvents;

  void Start() override;
  void RemapRefs(const RefRemap& remap) override;

  void SetCount(float value);
  void Count(float step);
};

}  // namespace game
