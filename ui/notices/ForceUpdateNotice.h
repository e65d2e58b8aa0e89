#pragma once
// The hub's update check: the operators push players of an old build to
// the store, either once the required story weeks are cleared (switched
// remotely) or by a force-update banner naming this app and a version
// other than this build's. The banner's offer has "Remind me later", which
// only closes the popup; the week-cleared one offers the update alone.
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
