#pragma once
// Ready button actions: open the game's store page, or first ask the player
// to rate the game and open the store page when they agree.
#include <string>

#include "engine/objects/Behaviour.h"

namespace game {

class UiUtil : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "UiUtil"; }
  static constexpr const char* kRateMessage =
      "Please rate 5 star and add your mod name in review. We will try to add as soon as possible!";
  // Only https, http and store addresses are handed on; others are logged.
  void OpenStore();
  void NoticeAndOpenStore();
};

}  // namespace game
