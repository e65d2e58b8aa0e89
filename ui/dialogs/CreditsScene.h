#pragma once
// The credits: the shipped roll ("ui/credits/credits-roll") revealed on the
// beat, a tap skipping to its next block; the title stays once it is over.
namespace game {

class CreditsScene {
 public:
  static constexpr const char* kSceneName = "Credits";
  static constexpr const char* kRollResource = "ui/credits/credits-roll";
  static void Register();
};

}  // namespace game
