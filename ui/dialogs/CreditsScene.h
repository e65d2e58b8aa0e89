#pragma once
// The credits: the shipped roll ("ui/credits/credits-roll", in French
// "...-fr") revealed on the beat, a tap skipping to its next block; the title
// stays once it is over.
// The settings screen shows it over itself; a scene of its own shows it alone.
#include "engine/objects/GameObject.h"

namespace game {

class CreditsScene {
 public:
  static constexpr const char* kSceneName = "Credits";
  static constexpr const char* kRollResource = "ui/credits/credits-roll";
  static void Register();
  // The title and the roll ("CreditsRoll") under `area`.
  static void BuildRoll(engine::Transform* area);
  // The credits under `parent` on an opaque canvas of their own sorted at
  // `sortingOrder`, named "SettingCredits"; `area` gets the canvas's safe
  // area, for the opener's own way back.
  static engine::GameObject* BuildOver(engine::Transform* parent, int sortingOrder, engine::Transform** area);
};

}  // namespace game
