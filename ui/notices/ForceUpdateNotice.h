#pragma once
// The hub's update check: the operators push players of an old build to
// the store, either once the required story weeks are cleared (switched
// remotely) or by a force-update banner naming this app and a version
// other than this build's. "Remind me later" only closes the popup; the game goes on.
#include <optional>
#include <string>

#include "ui/home/HomeServices.h"

namespace game {

class ForceUpdateNotice : public IUpdateCheck {
 public:
  void CheckForUpdate() override;

  // The first N + 1 story weeks cleared (-1: every week; below 1: none needed).
  static bool HasClearedRequiredWeeks();
  static bool ShouldShowForceUpdate();
  // The address the popup's update button opens, if any is due.
  static std::optional<std::string> DueUpdateUrl();
};

}  // namespace game
